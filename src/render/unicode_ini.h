// The reader of the game's UTF-16 text files (unistring.ini, gamestring.ini): the words shown to
// the player, looked up by section and key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Longest line the reader keeps, in UTF-16 units before its CR LF; a longer line keeps only its
// first kUnicodeIniLineUnits units and loses its line end.
constexpr std::size_t kUnicodeIniLineUnits = 253;

// The value of `key` in the first section named `section` of the UTF-16 LE file `file` (a game
// path: backslashes, any letter case), read afresh at every call.
//
// The file must start with the byte-order mark; lines end at a line feed that follows a carriage
// return. A section line starts with "[" and its name runs to the next "]"; a key is a line's first
// character and what follows up to a space or "="; after the key come spaces and at most one "=",
// then the value: the rest of the line, its CR LF included. Names compare exactly (letter case
// counts), each UTF-16 unit reduced to its low byte. A NUL ends a line's text. There are no
// comments: a ";" line is just a key that nobody asks for.
//
// The result is what a caller's buffer of `size` characters would hold: the value when shorter
// than `size`, otherwise the default when shorter than `size`, otherwise nothing. A missing file,
// a file without the byte-order mark, a missing section or key also give the default (when
// shorter than `size`). A trailing odd byte is ignored.
std::u16string ReadUnicodeIni(std::string_view section, std::string_view key,
                              std::u16string_view defaultValue, std::size_t size,
                              std::string_view file);

}  // namespace vantrel
