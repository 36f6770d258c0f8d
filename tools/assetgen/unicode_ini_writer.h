// The game's UTF-16 text files (unistring.ini, gamestring.ini) made from UTF-8 sources.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::assetgen {

// Longest line the game's text reader keeps, in UTF-16 units before the line end.
constexpr std::size_t kTextLineUnits = 253;

// Turns a UTF-8 text source into the bytes of a UTF-16 little-endian file with a byte-order mark
// and CR LF after every line. Source lines are "[Section]", "key=value", blank, or comments
// starting with "#"; blank lines and comments are left out, since the game's reader has no
// comments. Trailing spaces are kept: they belong to the value. Fails with a reason naming the
// line for invalid UTF-8, a line the reader would cut (past 253 units), a key line without "=",
// a value that starts with a space (the reader would swallow it), a section given twice or a
// key given twice in a section (only the first would ever be read).
bool EncodeUnicodeIni(std::string_view utf8Source, std::vector<uint8_t>& out, std::string& error);

}  // namespace vantrel::assetgen
