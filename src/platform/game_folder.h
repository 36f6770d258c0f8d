// Where the game finds its data: beside the executable (the program folder, which the game may
// write in) or in the data folder of an installation (read-only; each player's files go to their
// own folders).
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

struct GameFolder {
  std::filesystem::path folder;  // holds Data\ and packs\; the game runs in it
  bool installed = false;
};

// The game folder for an executable in `exeFolder`: the program folder when a Data folder lies
// beside it, otherwise the installation's data folder, `exeFolder / installedRelative` (the
// installed executable's way to its data, "../share/games/vantrel") or else `installedFallback`
// (where the build installs it). Whether a folder is writable does not decide: the system's
// administrator can write anywhere. nullopt when none of them holds a Data folder.
std::optional<GameFolder> FindGameFolder(const std::filesystem::path& exeFolder,
                                         const std::filesystem::path& installedRelative,
                                         const std::filesystem::path& installedFallback);

}  // namespace platform
