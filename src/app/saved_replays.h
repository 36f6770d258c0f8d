// Reading the player's replays folder for the Replays screen: every replay in it and its
// sub-folders, what it says of its run, and whether this game can play it.
#pragma once

#include <vector>

#include "menu/saved_replay.h"

namespace vantrel {

class Progress;

// Bounds on the work one look at the folder may take.
inline constexpr int kMaxSavedReplays = 1000;  // files listed
inline constexpr int kMaxReplayFolderDepth = 4;

// The `.vrp` files (any letter case) of Data\Replays and its sub-folders, newest first. Each is
// read in full: one that is refused is listed as damaged with the reason, one made with other
// level data as not playable, naming the file that differs. Nothing here changes a file.
std::vector<SavedReplay> ListSavedReplays(const Progress& progress);

}  // namespace vantrel
