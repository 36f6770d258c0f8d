// The real program, headless, in a copy of the program folder: the player clicks through the
// menu into a game, which then runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/application.h"
#include "app/shell.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "progress/progress.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

TEST(MenuPlayTest, ClickingPlayNormalAndGoStartsTheFirstLevel) {
  testing::ProgramFolderCopy folder;
  std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                            "packs");
  platform::ManualClock clock(1);
  ScriptedInputSource mouse;
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.frames = 600;
  setup.clock = &clock;
  setup.input = &mouse;
  // The buttons to click, in turn, each once its screen has come to rest.
  const Menu::Button route[] = {Menu::kMainPlay, Menu::kNormalGame, Menu::kPlayStart};
  std::size_t next = 0;
  bool pressed = false;
  int gameFrames = 0;
  bool levelStarted = false;
  int menuFramesAfterStart = 0;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    Menu& menu = shell.Parts().menu;
    if (shell.State().GameMode == 1) {
      ++gameFrames;
      levelStarted = levelStarted || !shell.State().LevelStartPending;
      return;
    }
    if (next == std::size(route)) {
      ++menuFramesAfterStart;
      return;
    }
    if (pressed) {
      mouse.SetMouseButton(0, false);
      pressed = false;
      ++next;
      return;
    }
    if (!menu.Built() || menu.Fade() < 100 || menu.PanelX() != 400 || menu.PanelY() != 300) return;
    int x = 0;
    int y = 0;
    menu.Get(route[next]).Centre(x, y);
    shell.Parts().input.SetCursor(x, y);
    mouse.SetMouseButton(0, true);
    pressed = true;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(next, std::size(route));
  // The fade-out takes a few frames; the rest is play.
  EXPECT_LT(menuFramesAfterStart, 30);
  EXPECT_GT(gameFrames, 400);
  EXPECT_TRUE(levelStarted);
}

}  // namespace
}  // namespace vantrel
