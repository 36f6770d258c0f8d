// The running program: every program-wide object, created in order and driven by the shell.
#pragma once

#include <functional>

#include "app/command_line.h"

namespace platform {
class Clock;
}

namespace vantrel {

class Shell;

struct ApplicationSetup {
  CommandLine commandLine;
  // The clock the game runs on; null for the system clock. Tests and replays drive their own.
  platform::Clock* clock = nullptr;
  // Called after every frame, e.g. to move a hand-driven clock on.
  std::function<void(Shell&)> afterFrame;
};

// Runs the game from its program folder (the current directory). Returns the exit status.
int RunApplication(const ApplicationSetup& setup);

}  // namespace vantrel
