// The 8-bit INI files of the program folder: the hand-written values with the generated
// animation keys placed in the sections the game reads them from.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::assetgen {

struct GeneratedKeys {
  std::string section;
  std::vector<std::pair<std::string, std::string>> keys;  // in the order they are written
};

// Copies the hand-written `source` with CR LF line ends, and adds each generated key at the end
// of its section (a section the source lacks is added at the end of the file). Section and key
// names compare without regard to case, as the game reads them. Fails with a reason when a
// hand-written key would be shadowed by, or shadow, a generated one (the sheet and its keys
// must never disagree), or when a line is neither a section, a key=value pair, a ';' comment
// nor blank.
bool MergeIniFile(std::string_view source, const std::vector<GeneratedKeys>& generated,
                  std::string& out, std::string& error);

}  // namespace vantrel::assetgen
