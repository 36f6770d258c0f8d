// A pack's source folder (one ".lvl" file per level, in file-name order, and an optional
// "pack.txt") compiled into the bytes of an ".lpk" file, and an ".lpk" file taken back apart.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levelsource/level_source.h"

namespace lpkc {

struct PackSource {
  uint32_t reserved = 0;  // header bytes 4..7, which the game does not read
  std::vector<LevelSource> levels;
};

// Reads every "*.lvl" of `folder` (byte order of the names) and its "pack.txt". Refusals and
// warnings go to `diagnostics`; the pack is usable only when no error was added.
PackSource ReadPackFolder(const std::filesystem::path& folder,
                          std::vector<Diagnostic>& diagnostics);

// The ".lpk" bytes: the header, the records, and, when any level has a name, the names after the
// last record (where the game stops reading).
std::string BuildPackBytes(const PackSource& pack);

// Takes ".lpk" bytes apart. A file that is not a pack, or is cut short, is refused.
PackSource ParsePackBytes(std::string_view bytes, const std::string& fileName,
                          std::vector<Diagnostic>& diagnostics);

// The files of a pack's source folder, by name: "01.lvl", "02.lvl", ..., and "pack.txt" when the
// header's reserved value is not 0.
std::vector<std::pair<std::string, std::string>> PackFolderFiles(const PackSource& pack);

}  // namespace lpkc
