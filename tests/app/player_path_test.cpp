// The real program, headless, played the way a new player plays it: from the main menu with the
// keys alone or the controller alone, into the first level, through it to the next one, and back
// out to the menu and away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/shell.h"
#include "hud/hud.h"
#include "input/frame_input.h"
#include "input/input_device.h"
#include "input/replay_file.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "progress/progress.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel {
namespace {

using platform::WindowMessage;

// A key as the window names it and as the keyboard state holds it.
struct Key {
  int vk;
  int dik;
};
constexpr Key kReturn{13, 28};
constexpr Key kEscape{27, 1};
constexpr Key kUp{38, 200};
constexpr Key kDown{40, 208};
constexpr Key kLeft{37, 203};
constexpr Key kRight{39, 205};
constexpr int kDigLeftDik = 44;
constexpr int kDigRightDik = 45;
constexpr int kUseItemDik = 57;

// The shipped controller bindings: button 0 confirms (and digs left), button 4 goes back.
constexpr int kJoyConfirm = 0;
constexpr int kJoyBack = 4;
constexpr int kStickFull = 1000;

// One frame of a recorded solution: how long it took and the keys held in it.
struct SolutionFrame {
  uint32_t elapsedMs = 0;
  KeyboardState keys{};
};

std::vector<SolutionFrame> ReadSolution(const std::string& name) {
  std::ifstream in(std::filesystem::path(VANTREL_GAME_DIR) / "Data" / "Solutions" / name);
  ReplayReader reader(in);
  std::vector<SolutionFrame> frames;
  if (!reader.ReadHeader()) {
    ADD_FAILURE() << name << ": " << reader.Error();
    return frames;
  }
  FrameInput input = ApplyChanges(FrameInput{}, reader.Startup());
  ReplayFrame frame;
  while (reader.ReadFrame(frame) == ReplayReader::Next::kFrame) {
    input = ApplyChanges(input, frame);
    frames.push_back({frame.elapsedMs, input.keys});
    frame = ReplayFrame{};
  }
  return frames;
}

// The steps of a player's way through the game, each taken once the game is ready for it.
class PlayerPath {
 public:
  struct Step {
    std::string what;
    std::function<bool(Shell&)> ready;
    std::function<void(Shell&)> act;
  };

  PlayerPath() {
    setup_.commandLine.headless = true;
    setup_.commandLine.frames = 6000;  // a bound: the path closes the window long before
    setup_.clock = &clock_;
    setup_.input = &input_;
    std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                              "packs");
    // Only what this walk saves.
    std::filesystem::remove_all("Data/Replays");
  }

  void Then(std::string what, std::function<bool(Shell&)> ready, std::function<void(Shell&)> act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act)});
  }

  // A key pressed now and let go on the next frame, as the window and the keyboard see it.
  void Tap(Shell& shell, Key key) {
    shell.Parts().window.Post({WindowMessage::kKeyDown, key.vk});
    input_.PressKey(key.dik);
    releaseKey_ = key;
  }
  // A controller button pressed now and let go a few frames later.
  void Button(int button) {
    input_.SetJoystickButton(button, true);
    releaseButton_ = button;
    holdFrames_ = kHoldFrames;
  }
  // The stick pushed now and let go a few frames later.
  void Stick(int x, int y) {
    input_.SetJoystickAxes(x, y);
    releaseStick_ = true;
    holdFrames_ = kHoldFrames;
  }
  // Plays the recorded keys of a solution from the next frame on, each with its own time; on the
  // controller instead when `onPad`: the arrows as the stick, the dig and item keys as buttons.
  void PlaySolution(std::vector<SolutionFrame> frames, bool onPad = false) {
    solution_ = std::move(frames);
    solutionAt_ = 0;
    solutionOnPad_ = onPad;
  }
  void StopSolution() {
    solution_.clear();
    input_.ReleaseAllKeys();
    input_.Joystick() = JoyState{};
  }
  ScriptedInputSource& Input() { return input_; }
  // Frames since the last step was taken.
  long Since(const Shell& shell) const { return shell.FramesRun() - lastActFrame_; }

  // Runs the game until the window closes; the steps not reached are named in `missed`.
  int Run(std::vector<std::string>& missed) {
    setup_.afterFrame = [this](Shell& shell) { AfterFrame(shell); };
    const int status = RunApplication(setup_);
    for (std::size_t i = next_; i < steps_.size(); ++i) missed.push_back(steps_[i].what);
    return status;
  }

 private:
  static constexpr int kHoldFrames = 12;  // frames of 16 ms: past the controller's repeat delay
  static constexpr uint32_t kFrameMs = 16;

  void AfterFrame(Shell& shell) {
    if (solutionAt_ < solution_.size()) {
      const SolutionFrame& frame = solution_[solutionAt_++];
      if (solutionOnPad_) {
        HoldOnPad(frame.keys);
      } else {
        input_.ReleaseAllKeys();
        for (std::size_t k = 0; k < frame.keys.size(); ++k) {
          if (IsDown(frame.keys[k])) input_.PressKey(static_cast<int>(k));
        }
      }
      clock_.Advance(frame.elapsedMs);
      return;
    }
    clock_.Advance(kFrameMs);
    if (releaseKey_) {
      shell.Parts().window.Post({WindowMessage::kKeyUp, releaseKey_->vk});
      input_.ReleaseKey(releaseKey_->dik);
      releaseKey_.reset();
      return;
    }
    if (holdFrames_ > 0 && --holdFrames_ == 0) {
      if (releaseButton_) input_.SetJoystickButton(*releaseButton_, false);
      if (releaseStick_) input_.SetJoystickAxes(0, 0);
      releaseButton_.reset();
      releaseStick_ = false;
    }
    if (holdFrames_ > 0 || next_ >= steps_.size()) return;
    if (!steps_[next_].ready(shell)) return;
    lastActFrame_ = shell.FramesRun();
    steps_[next_++].act(shell);
  }

  // The shipped bindings: the arrows, Z and X to dig, Space for the item; buttons 0, 1 and 2.
  void HoldOnPad(const KeyboardState& keys) {
    auto down = [&keys](int dik) { return IsDown(keys[static_cast<std::size_t>(dik)]); };
    const int x = down(kLeft.dik) ? -kStickFull : down(kRight.dik) ? kStickFull : 0;
    const int y = down(kUp.dik) ? -kStickFull : down(kDown.dik) ? kStickFull : 0;
    input_.SetJoystickAxes(x, y);
    input_.SetJoystickButton(0, down(kDigLeftDik));
    input_.SetJoystickButton(1, down(kDigRightDik));
    input_.SetJoystickButton(2, down(kUseItemDik));
  }

  testing::ProgramFolderCopy folder_;
  platform::ManualClock clock_{1};
  ScriptedInputSource input_;
  ApplicationSetup setup_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  long lastActFrame_ = 0;
  std::optional<Key> releaseKey_;
  std::optional<int> releaseButton_;
  bool releaseStick_ = false;
  int holdFrames_ = 0;
  std::vector<SolutionFrame> solution_;
  std::size_t solutionAt_ = 0;
  bool solutionOnPad_ = false;
};

// The menu is on `screen`, at rest and taking input.
bool MenuAt(Shell& shell, int screen) {
  const Menu& menu = shell.Parts().menu;
  return shell.State().GameMode == 0 && menu.Built() && menu.InputEnabled() &&
         menu.CurrentScreen() == screen && menu.Fade() >= 100 && menu.PanelX() == 400 &&
         menu.PanelY() == 300;
}

bool CursorOn(Shell& shell, Menu::Button button) {
  const InputDevice& input = shell.Parts().input;
  return shell.Parts().menu.Get(button).Contains(input.CursorX(), input.CursorY());
}

// A level of the pack is in play: loaded, its fade done, nothing pausing it.
bool Playing(Shell& shell, int level) {
  const ShellState& state = shell.State();
  return state.GameMode == 1 && !state.LevelStartPending && !state.GamePaused &&
         shell.Parts().progress.LevelIndex() == level &&
         shell.Parts().world.Game().FadePercent >= 100;
}

bool PanelAtRest(const Panel& panel) {
  return panel.open && panel.settled;
}

// How the player works the game: the keys, or the controller alone.
struct Controls {
  std::function<void(Shell&)> confirm;  // Enter; the first button
  std::function<void(Shell&)> back;     // Escape; the back button
  std::function<void(Shell&)> up;       // the arrows; the stick
  std::function<void(Shell&)> down;
  std::function<void(Shell&)> left;
  bool pad = false;  // the hero is steered with the controller too
};

Controls Keys(PlayerPath& path) {
  auto tap = [&path](Key key) { return [&path, key](Shell& s) { path.Tap(s, key); }; };
  return {tap(kReturn), tap(kEscape), tap(kUp), tap(kDown), tap(kLeft), false};
}

Controls Pad(PlayerPath& path) {
  path.Input().PlugJoystick(true);
  auto button = [&path](int b) { return [&path, b](Shell&) { path.Button(b); }; };
  auto stick = [&path](int x, int y) { return [&path, x, y](Shell&) { path.Stick(x, y); }; };
  return {button(kJoyConfirm),  button(kJoyBack),      stick(0, -kStickFull),
          stick(0, kStickFull), stick(-kStickFull, 0), true};
}

// Main menu, Play, Easy, Go!; the first level played through with its shipped solution; the
// level-complete panel sent away; in the second level the pause panel, Main menu; the new best
// score named; and Escape on the main menu, Yes. Returns the level that came after the first.
int WalkTheWay(PlayerPath& path, const Controls& c) {
  int levelShown = -1;
  path.Then(
      "Play", [](Shell& s) { return MenuAt(s, Menu::kMainScreen); }, c.confirm);
  path.Then(
      "up to Easy", [](Shell& s) { return MenuAt(s, Menu::kPacksScreen); }, c.up);
  path.Then(
      "Easy", [](Shell& s) { return CursorOn(s, Menu::kEasyGame); }, c.confirm);
  path.Then(
      "Go!",
      [](Shell& s) { return MenuAt(s, Menu::kLevelScreen) && CursorOn(s, Menu::kPlayStart); },
      c.confirm);
  // The first level is played with the keys of its shipped solution, from the frame it starts.
  path.Then(
      "the first level's solution",
      [](Shell& s) { return s.State().GameMode == 1 && s.State().LevelStartPending; },
      [&path, &c](Shell&) {
        path.PlaySolution(ReadSolution("kids_00_first_steps_01.vrp"), c.pad);
      });
  path.Then(
      "the level won", [](Shell& s) { return s.Parts().world.Game().LevelWon; },
      [&path](Shell&) { path.StopSolution(); });
  // On the level-complete panel the choice goes down from the prompt to Watch again and to Save
  // replay, which is chosen; it then comes back to the prompt, where confirming goes on.
  for (int selection = 0; selection < 2; ++selection) {
    path.Then(
        "down to Save replay",
        [&path, selection](Shell& s) {
          const Hud& hud = s.Parts().hud;
          return PanelAtRest(hud.LevelCompletePanel()) && hud.EndSelection() == selection &&
                 path.Since(s) > 10;
        },
        c.down);
  }
  path.Then(
      "Save replay",
      [&path](Shell& s) { return s.Parts().hud.EndSelection() == 2 && path.Since(s) > 10; },
      c.confirm);
  path.Then(
      "the level-complete panel sent away",
      [&path](Shell& s) {
        return s.State().AttemptSaved && s.Parts().hud.EndSelection() == 0 && path.Since(s) > 10;
      },
      c.confirm);
  path.Then(
      "pause in the second level", [](Shell& s) { return Playing(s, 1); },
      [&levelShown, &c](Shell& s) {
        levelShown = s.Parts().progress.LevelIndex();
        c.back(s);
      });
  // Down to Main menu: the rows take the keys once their buttons have faded in.
  for (int i = 0; i < 8; ++i) {
    path.Then(
        "down to Main menu",
        [&path](Shell& s) {
          return PanelAtRest(s.Parts().hud.EscapePanel()) && path.Since(s) > 30;
        },
        [&c](Shell& s) {
          if (s.Parts().hud.EscapePanel().selection != 4) c.down(s);
        });
  }
  path.Then(
      "Main menu", [](Shell& s) { return s.Parts().hud.EscapePanel().selection == 4; }, c.confirm);
  // The level's score is among the best: the name is the player's already, confirming keeps it.
  path.Then(
      "the best score's name",
      [](Shell& s) {
        return MenuAt(s, Menu::kHighScoreScreen) &&
               s.Parts().menu.HighScoreTableLine() != s.Parts().menu.Get(Menu::kEasyGame).Caption();
      },
      c.confirm);
  path.Then(
      "OK on the best scores", [](Shell& s) { return CursorOn(s, Menu::kHighscoreOk); }, c.confirm);
  path.Then(
      "back on the main menu", [](Shell& s) { return MenuAt(s, Menu::kMainScreen); }, c.back);
  path.Then(
      "left to Yes", [](Shell& s) { return MenuAt(s, Menu::kExitScreen); }, c.left);
  path.Then(
      "Yes", [](Shell& s) { return CursorOn(s, Menu::kExitYes); }, c.confirm);

  std::vector<std::string> missed;
  EXPECT_EQ(path.Run(missed), 0);
  EXPECT_TRUE(missed.empty()) << "stuck before: " << missed.front();
  int saved = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("Data/Replays", ec)) {
    saved += entry.path().extension() == ".vrp" ? 1 : 0;
  }
  EXPECT_EQ(saved, 1) << "Save replay on the level-complete panel wrote no replay";
  return levelShown;
}

TEST(PlayerPathTest, KeysOnlyFromTheMenuThroughTheFirstLevelToTheNextAndOut) {
  PlayerPath path;
  const Controls keys = Keys(path);
  EXPECT_EQ(WalkTheWay(path, keys), 1);
}

// The same way with a controller alone: the stick walks the buttons and steers the hero, the
// first button answers and digs, the back button opens the pause panel and asks to leave.
TEST(PlayerPathTest, ControllerOnlyFromTheMenuThroughTheFirstLevelToTheNextAndOut) {
  PlayerPath path;
  const Controls pad = Pad(path);
  EXPECT_EQ(WalkTheWay(path, pad), 1);
}

}  // namespace
}  // namespace vantrel
