// What the editor's tests of the real program share: the keys they press, a headless run of the
// game in the test's copy of the program folder, and the game program as the proofs' checker.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/shell.h"
#include "editor/palette.h"
#include "input/scripted_input_source.h"
#include "level/shell_state.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/window.h"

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

// Walks from the main menu to its Editor button with the arrow keys, one message a frame, as a
// player would. Call it first in each frame: true while the frame is its own, until the editor
// has come up.
class MenuToEditor {
 public:
  bool Step(Shell& shell) {
    if (!keys_.empty()) {
      shell.Parts().window.Post(keys_.front());
      keys_.pop_front();
      return true;
    }
    if (queued_) {
      // The frame the menu hands over in is still the menu's: the editor comes up in the next.
      if (shell.State().GameMode != 0 && !handedOver_) {
        handedOver_ = true;
        return true;
      }
      return !handedOver_;
    }
    const Menu& menu = shell.Parts().menu;
    if (shell.State().GameMode == 0 && menu.Built() && menu.Fade() >= 100 && menu.PanelX() == 400) {
      // Up to Play from wherever the cursor is, then down past Replays.
      for (const int key :
           {kUp, kUp, kUp, kUp, kUp, kUp, kDown, kDown, kDown, kDown, kDown, kEnter}) {
        keys_.push_back({platform::WindowMessage::kKeyDown, key});
        keys_.push_back({platform::WindowMessage::kKeyUp, key});
      }
      queued_ = true;
    }
    return true;
  }

 private:
  std::deque<platform::WindowEvent> keys_;
  bool queued_ = false;
  bool handedOver_ = false;
};

// A level written as text: the hero on a floor of blocks, a gem, then the exit; Right alone wins
// it.
inline void WriteDigLevel(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::string text = "name: Dig and die\nworld: 0\n\ntiles:\n";
  for (int row = 0; row < 27; ++row) text += std::string(40, '.') + "\n";
  text += "..P......E" + std::string(30, '.') + "\n";
  text += std::string(40, '=') + "\n" + std::string(40, 'X') + "\n\ngems:\n";
  for (int row = 0; row < 30; ++row) {
    text += (row == 27 ? "......1" + std::string(33, '.') : std::string(40, '.')) + "\n";
  }
  std::FILE* file = std::fopen((folder / "01.lvl").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

// Window messages a test queues up, posted one a frame as a player's keys would come.
class KeyQueue {
 public:
  void Tap(int key) {
    events_.push_back({platform::WindowMessage::kKeyDown, key});
    events_.push_back({platform::WindowMessage::kKeyUp, key});
  }
  void Push(const platform::WindowEvent& event) { events_.push_back(event); }
  // Tab presses from the palette entry `from` on to `to`, round the end if need be.
  void TabsTo(int from, int to) {
    const int count = static_cast<int>(editor::Palette().size());
    for (int i = ((to - from) % count + count) % count; i > 0; --i) Tap(kTab);
  }
  // Posts the next message: true when one was waiting, and the frame is the queue's.
  bool PostNext(Shell& shell) {
    if (events_.empty()) return false;
    shell.Parts().window.Post(events_.front());
    events_.pop_front();
    return true;
  }

 private:
  std::deque<platform::WindowEvent> events_;
};

inline int PaletteIndex(uint16_t code, editor::Brush::Kind kind = editor::Brush::Kind::kTile) {
  return editor::PaletteIndexOf({kind, code});
}

}  // namespace vantrel::editor_run
