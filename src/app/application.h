// The running program: every program-wide object, created in order and driven by the shell.
#pragma once

#include <functional>
#include <string>

#include "app/command_line.h"

namespace platform {
class Clock;
}

namespace vantrel {

class InputSource;
class LevelAttempts;
class ReplayWatch;
class Shell;
struct ReplayReport;

struct ApplicationSetup {
  CommandLine commandLine;
  // The clock the game runs on; null for the system clock. Tests and replays drive their own.
  platform::Clock* clock = nullptr;
  // Called after every frame, e.g. to move a hand-driven clock on.
  std::function<void(Shell&)> afterFrame;
  // What the game reads instead of the machine's devices (a test's script); null for the devices.
  // A replay brings its own.
  InputSource* input = nullptr;
  // Filled at the end of a --replay run with how it went.
  ReplayReport* replayReport = nullptr;
  // A --replay run is watched with the viewer's controls even headless; `watch` is then set to
  // them for the run (a test's hand on the controls).
  bool watched = false;
  ReplayWatch** watch = nullptr;
  // Set to the recording of the player's attempts for the run (in a watched replay: those after
  // its take-over; none in a replay played unwatched).
  LevelAttempts** attempts = nullptr;
  // Shows an attempt's replay file for Watch again in place of this game started once more (a
  // test's viewer); returns the exit status that game would have ended with.
  std::function<int(const std::string&)> showAttempt;
  // Plays a replay file with the fast checker and returns the exit status, for the editor's
  // proofs (a test's game program); null: this game started once more with --replay --check.
  std::function<int(const std::string&)> checkReplay;
  // False for a tool that plays levels to prove them (the solver): a won level then leaves no run
  // among the player's replays in the program folder.
  bool keepWonRuns = true;
};

// Runs the game from its program folder (the current directory). Returns the exit status; a
// replay that is refused or does not end as recorded gives kReplayMismatch.
int RunApplication(const ApplicationSetup& setup);

// What the panel says of a replay saved under `fileName` among the player's replays: the name
// short enough for the panel, and the folder it went to.
std::string SavedReplayNote(const std::string& fileName);

}  // namespace vantrel
