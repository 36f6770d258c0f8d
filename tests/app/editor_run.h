// What the editor's tests of the real program share: the keys they press, a headless run of the
// game in the test's copy of the program folder, and the game program as the proofs' checker.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "editor/palette.h"
#include "input/scripted_input_source.h"
#include "platform/clock.h"

namespace vantrel::editor_run {

inline constexpr int kDown = 0x28, kUp = 0x26, kRight = 0x27, kLeft = 0x25, kPageDown = 0x22,
                     kEnter = 0x0D, kTab = 0x09, kSpace = 0x20, kCtrl = 0x11, kEscape = 0x1B;
inline constexpr int kScanRight = 0xCD, kScanReturn = 0x1C;

// The real program, headless, in the program folder copy made by the test (with the game's packs),
// on a hand-driven clock and scripted devices, for `frames` frames.
inline ApplicationSetup HeadlessRun(platform::ManualClock& clock, ScriptedInputSource& devices,
                                    long frames) {
  std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                            "packs");
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.frames = frames;
  setup.clock = &clock;
  setup.input = &devices;
  return setup;
}

// The editor's proof checker in a test: the game program itself, started with --replay FILE
// --check (this test program cannot be started again as the game).
inline int CheckWithTheGame(const std::string& replay) {
  std::string program = std::string(VANTREL_GAME_DIR) + "/vantrel";
  std::vector<std::string> args = {program, "--replay", replay, "--check", "--headless"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

inline int PaletteIndex(uint16_t code, editor::Brush::Kind kind = editor::Brush::Kind::kTile) {
  return editor::PaletteIndexOf({kind, code});
}

}  // namespace vantrel::editor_run
