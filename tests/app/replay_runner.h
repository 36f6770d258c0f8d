// Plays a replay headless in this process, through the real program, and says how it ended:
// the way the test suite checks solution replays.
#pragma once

#include <filesystem>
#include <functional>

#include "app/replay_run.h"

namespace vantrel {

class Shell;

struct ReplayRunResult {
  int exitStatus = 0;
  ReplayReport report;
};

// Played through OpenGL, or checked without drawing on a screen (--check).
enum class ReplayWay { kOnOpenGl, kChecked };

// Runs in the current folder as the program folder. `afterFrame` (may be empty) is called after
// every frame, to look at the game; it must not change what the game is handed.
ReplayRunResult RunReplayHeadless(const std::filesystem::path& file,
                                  const std::function<void(Shell&)>& afterFrame = {},
                                  ReplayWay way = ReplayWay::kOnOpenGl);

}  // namespace vantrel
