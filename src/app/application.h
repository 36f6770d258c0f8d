// The running program: every program-wide object, created in order and driven by the shell.
#pragma once

#include <memory>

#include "app/command_line.h"

namespace vantrel {

// Runs the game from its program folder (the current directory). Returns the exit status.
int RunApplication(const CommandLine& commandLine);

}  // namespace vantrel
