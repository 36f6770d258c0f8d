// Entry point: parse the command line, move into the game folder, run the game.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/replay_run.h"
#include "platform/game_folder.h"
#include "platform/player_folders.h"

namespace {

// Enters the folder holding the game's data, found from the executable wherever the game was
// started from. Installed, the player's own files go to their XDG folders from now on.
bool EnterGameFolder(std::string& error) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    error = "cannot find the executable: " + ec.message();
    return false;
  }
  const std::optional<platform::GameFolder> game = platform::FindGameFolder(
      exe.parent_path(), VANTREL_INSTALLED_DATA_RELATIVE, VANTREL_INSTALLED_DATA_DIR);
  if (!game) {
    error = "cannot find the game's data beside " + exe.parent_path().string() + " or in " +
            VANTREL_INSTALLED_DATA_DIR;
    return false;
  }
  std::filesystem::current_path(game->folder, ec);
  if (ec) {
    error = "cannot enter the game folder " + game->folder.string() + ": " + ec.message();
    return false;
  }
  if (!game->installed) return true;
  const std::optional<platform::PlayerFolders> folders =
      platform::PlayerFoldersFrom(platform::ProcessEnvironment(), &error);
  if (!folders || !platform::PreparePlayerFolders(*folders, &error)) return false;
  platform::SetPlayerFolders(*folders);
  return true;
}

// Blocks at least this large are given back to the system as soon as they are freed.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

int main(int argc, char** argv) {
  // A picture is decoded into large buffers that live only until its texture is made. glibc
  // raises its threshold for mapping blocks of their own past each one freed, so later pictures
  // came from the heap, whose pages then stayed with the game: a fixed threshold gives them back.
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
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
  if (commandLine.version) {
    std::printf("Pelko: Vantrel %s\n", VANTREL_VERSION);
    return 0;
  }
  std::string error;
  if (!EnterGameFolder(error)) {
    std::fprintf(stderr, "vantrel: %s\n", error.c_str());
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
