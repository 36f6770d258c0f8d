// Entry point: parse the command line, move into the program folder, run the game.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/replay_run.h"

int main(int argc, char** argv) {
  std::error_code ec;
  const std::string startFolder = std::filesystem::current_path(ec).string();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const vantrel::CommandLine commandLine = vantrel::ParseCommandLine(args, startFolder);
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "vantrel: %s\n%s", commandLine.error.c_str(),
                 vantrel::UsageText().c_str());
    return 2;
  }
  if (commandLine.help) {
    std::printf("%s", vantrel::UsageText().c_str());
    return 0;
  }
  // The game finds Data\ and packs\ beside itself, wherever it was started from.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) std::filesystem::current_path(exe.parent_path(), ec);
  if (ec) {
    std::fprintf(stderr, "vantrel: cannot enter the program folder: %s\n", ec.message().c_str());
    return 1;
  }
  vantrel::ApplicationSetup setup;
  setup.commandLine = commandLine;
  // A watched replay the viewer restarts is played again from its start, as a new run.
  int status = 0;
  do {
    status = vantrel::RunApplication(setup);
  } while (status == vantrel::kReplayRestart);
  return status;
}
