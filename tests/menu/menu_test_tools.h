// What the menu's pieces are built with in tests: a recording renderer, the shared state, and a
// sound system that remembers every effect asked for and plays it on the real (dummy) mixer.
#pragma once

#include <algorithm>
#include <vector>

#include <filesystem>
#include <memory>
#include <string>
#include "audio/sound_system.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progress/progress.h"
#include "render/recording_backend.h"
#include "world/recording_context.h"

namespace vantrel::testing {

class PlayingSound : public SoundSystem {
 public:
  void PlayEffect(SoundEffect effect, bool loop, int panNumerator, int panDivisor,
                  bool restart) override {
    played.push_back(effect);
    SoundSystem::PlayEffect(effect, loop, panNumerator, panDivisor, restart);
  }
  int Count(SoundEffect effect) const {
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
  }
  std::vector<SoundEffect> played;
};

// Built inside a program folder (the log is its "Vantrel.log").
struct MenuParts {
  MenuParts() { log.Open("Vantrel.log"); }
  platform::Log log;
  RecordingRenderer renderer{log};
  ShellState state;
  PlayingSound sound;
};

class RecordingStages : public LoadingStages {
 public:
  void ShowLoadingStage(int stage) override { stages.push_back(stage); }
  std::vector<int> stages;
};

// Links the program folder's packs into the current folder (a ProgramFolderCopy has only Data).
struct PacksLink {
  PacksLink() {
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                              "packs", ec);
    EXPECT_FALSE(ec) << ec.message();
  }
};

// A whole menu in the program folder copy: the real progress (packs and save file of the copy),
// a recording renderer, the real mixer, and the real input device over a scripted source.
class MenuHarness {
 public:
  MenuHarness() {
    parts.state.PanelStep = 1;
    menu = std::make_unique<Menu>(
        parts.state, loading, progress, parts.sound,
        MenuDevices{parts.renderer, input, game, random, clock, [this] { ++quits; },
                    [this](const std::string& target) {
                      opened.push_back(target);
                      return true;
                    },
                    [this](const std::string& solution) {
                      watched.push_back(solution);
                      return true;
                    },
                    [this] { return shelf; }});
    menu->SetVideoSettings({&depth, &vsync, [this] { return fullScreen != 0; }});
  }
  ~MenuHarness() { menu.reset(); }

  // One menu frame of `ticks` interface time.
  void Frame(double ticks = 1) {
    parts.state.PanelStep = ticks;
    clock.Advance(static_cast<uint32_t>(ticks * 11.76));
    menu->UpdateAndDraw();
  }
  // Frames until the screen is at rest and faded in.
  void Settle() {
    for (int i = 0;
         i < 400 && (menu->PanelX() != 400 || menu->PanelY() != 300 || menu->Fade() < 100); ++i) {
      Frame(2);
    }
  }
  // Moves the mouse so that the cursor lands on (x, y) (the menu doubles the motion).
  void MoveTo(int x, int y) {
    const int dx = x - input.CursorX();
    const int dy = y - input.CursorY();
    source.MoveMouse(dx / 2, dy / 2);
    Frame();
    if (input.CursorX() != x || input.CursorY() != y) input.SetCursor(x, y);
  }
  void Click(int x, int y) {
    MoveTo(x, y);
    source.SetMouseButton(0, true);
    Frame();
    source.SetMouseButton(0, false);
    Frame();
  }
  void ClickButton(Menu::Button button) {
    int x = 0;
    int y = 0;
    menu->Get(button).Centre(x, y);
    Click(x, y);
  }
  void Key(int key) {
    menu->OnKeyDown(key, 1);
    menu->OnKeyUp(key);
  }

  MenuParts parts;
  RecordingStages loading;
  Progress progress;
  ScriptedInputSource source;
  InputDevice input{source};
  GameState game;
  platform::GameRandom random{7};
  platform::ManualClock clock;
  int depth = 32;
  int vsync = 1;
  int fullScreen = 1;
  int quits = 0;
  std::vector<std::string> opened;   // what the menu handed to the desktop, in order
  std::vector<std::string> watched;  // the solutions the menu asked to show, in order
  std::vector<SavedReplay> shelf;    // what the Replays screen finds in the replays folder
  std::unique_ptr<Menu> menu;
};

}  // namespace vantrel::testing
