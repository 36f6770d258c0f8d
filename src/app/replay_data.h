// The game data a replay depends on: which files change how a run plays, their fingerprints,
// and how a replay's list compares with this game's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "input/replay_file.h"

namespace vantrel {

class Progress;

// FNV-1a (64 bits) over the file's bytes; nothing when it cannot be read.
std::optional<uint64_t> HashFile(const std::filesystem::path& path);

// A path as a replay names it: with '/', and relative to the program folder (the current one)
// when it lies inside it, so that a replay plays in any copy of the game.
std::string ReplayPath(const std::string& path);

// The files whose content decides how this run plays, with their hashes: every INI of
// Data\Config but Config.ini and Controls.ini (what matters of them travels in the header), then
// the packs — only the starting pack when the game starts straight in one, otherwise every pack
// of the library. `withControls` keeps Controls.ini, for a replay from before the controls
// travelled with it. A file that cannot be read, or whose name holds a control character, is
// left out.
std::vector<ReplayDataFile> GameDataFingerprint(const Progress& progress,
                                                bool withControls = false);

// The same for a replay that starts in `pack` (a path as the replay names it; empty: in the
// menu, with every pack of the library), as it would be fingerprinted running here.
std::vector<ReplayDataFile> GameDataFingerprint(const Progress& progress, const std::string& pack,
                                                bool withControls);

// Whether the controls file belongs to the data a replay is checked against: only for a replay
// without its own controls that names the file among its data (one from before the controls
// travelled with it, which played with the player's file as it then was).
bool ChecksControlsFile(const ReplayHeader& recorded);

// Empty when both lists name the same files (letter case aside) with the same hashes; otherwise
// what differs, naming the first such file.
std::string CompareGameData(const std::vector<ReplayDataFile>& recorded,
                            const std::vector<ReplayDataFile>& here);

}  // namespace vantrel
