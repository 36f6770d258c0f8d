// The Replays screen in the real menu: the keys alone, the controller alone and the mouse each
// reach every row of a list longer than the screen, play a playable one, and get back; a row that
// cannot be played is refused.
#include "menu/replays_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_test_tools.h"
#include "platform/window.h"

namespace vantrel {
namespace {

using testing::MenuHarness;
using testing::PacksLink;
using testing::ProgramFolderCopy;

using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kReturn;
using platform::vk::kUp;

constexpr int kJoyConfirm = 0;  // the shipped bindings: button 0 digs left, button 4 is Escape
constexpr int kJoyBack = 4;
constexpr int kRows = 13;       // more than the screen shows at once
constexpr int kForeignRow = 5;  // made with other level data
constexpr int kRowX = 400;      // the middle of a row, and of the first one's height
constexpr int kFirstRowY = 146;
constexpr int kRowStep = 32;

std::vector<SavedReplay> Shelf() {
  std::vector<SavedReplay> rows(kRows);
  for (int i = 0; i < kRows; ++i) {
    rows[i].file = "Data/Replays/run" + std::to_string(i) + ".vrp";
    rows[i].name = "run" + std::to_string(i) + ".vrp";
    rows[i].level = "first steps " + std::to_string(i + 1);
    rows[i].won = i % 2 == 0;
    rows[i].lengthMs = 1000 * i;
  }
  rows[kForeignRow].state = SavedReplay::State::kOtherData;
  rows[kForeignRow].reason = "Data/Config/Hero.ini differs from the replay's";
  return rows;
}

class ReplaysScreenTest : public ::testing::Test {
 protected:
  ReplaysScreenTest() {
    h.shelf = Shelf();
    EXPECT_EQ(menu().Init(), 0);
    h.Settle();
  }
  Menu& menu() { return *h.menu; }
  ReplaysScreen& screen() { return *menu().Replays(); }
  void Press(int key) {
    h.Key(key);
    h.Frame();
    h.Settle();
  }
  bool On(Menu::Button b) { return menu().Get(b).Contains(h.input.CursorX(), h.input.CursorY()); }
  bool OnBack() {
    return screen().Button("ReplaysBack")->Contains(h.input.CursorX(), h.input.CursorY());
  }
  // The controller: a stick move held past the repeat delay and let go; a button pressed and let
  // go.
  void Stick(int y) {
    h.source.SetJoystickAxes(0, y);
    h.Frame(13);
    h.source.SetJoystickAxes(0, 0);
    h.Frame(13);
  }
  void JoyButton(int button) {
    h.source.SetJoystickButton(button, true);
    h.Frame(13);
    h.source.SetJoystickButton(button, false);
    h.Frame(13);
    h.Settle();
  }

  ProgramFolderCopy folder;
  PacksLink packs;
  MenuHarness h;
};

TEST_F(ReplaysScreenTest, TheKeysAloneReachEveryRowAndBackAndPlayTheChosenOne) {
  for (int i = 0; i < 4; ++i) Press(kDown);
  ASSERT_TRUE(On(Menu::kMainReplays));
  Press(kReturn);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kReplaysScreen);
  EXPECT_EQ(screen().Chosen(), 0);
  for (int row = 1; row < kRows; ++row) {
    Press(kDown);
    EXPECT_EQ(screen().Chosen(), row);
  }
  // The list scrolled to keep the last row in sight, and the cursor stands on it.
  EXPECT_EQ(screen().FirstShown(), kRows - ReplaysScreen::kVisibleRows);
  EXPECT_EQ(screen().RowAt(h.input.CursorX(), h.input.CursorY()), kRows - 1);
  Press(kDown);
  EXPECT_EQ(screen().Chosen(), -1);
  EXPECT_TRUE(OnBack());
  Press(kUp);
  EXPECT_EQ(screen().Chosen(), kRows - 1);
  while (screen().Chosen() > kForeignRow) Press(kUp);

  // Why it cannot be played is in the log too.
  EXPECT_NE(folder.Read("Vantrel.log")
                .find("Replays: run5.vrp was made with other game data: Data/Config/Hero.ini"),
            std::string::npos);
  const int refusals = h.parts.sound.Count(SoundEffect::kError);
  Press(kReturn);
  EXPECT_TRUE(h.watched.empty());
  EXPECT_EQ(h.parts.sound.Count(SoundEffect::kError), refusals + 1);
  Press(kUp);
  Press(kReturn);
  EXPECT_EQ(h.watched, std::vector<std::string>{"Data/Replays/run4.vrp"});
  EXPECT_EQ(menu().CurrentScreen(), Menu::kReplaysScreen);  // back where the player was
  EXPECT_EQ(screen().Chosen(), kForeignRow - 1);

  Press(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_TRUE(On(Menu::kMainReplays));
}

TEST_F(ReplaysScreenTest, TheControllerAloneReachesARowPlaysItAndGoesBack) {
  h.source.PlugJoystick(true);
  for (int i = 0; i < 4; ++i) Stick(1000);
  JoyButton(kJoyConfirm);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kReplaysScreen);
  for (int i = 0; i < kRows; ++i) Stick(1000);
  EXPECT_TRUE(OnBack());
  Stick(-1000);
  Stick(-1000);
  JoyButton(kJoyConfirm);
  EXPECT_EQ(h.watched, std::vector<std::string>{"Data/Replays/run11.vrp"});
  JoyButton(kJoyBack);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

TEST_F(ReplaysScreenTest, TheMouseScrollsClicksARowToPlayItAndGoesBack) {
  menu().DoAction(Menu::kReplaysAction);
  h.Settle();
  h.Click(kRowX, kFirstRowY + kRowStep * 2);
  EXPECT_EQ(h.watched, std::vector<std::string>{"Data/Replays/run2.vrp"});
  // The rows past the screen come up with the Down button, and Up takes them back.
  ASSERT_FALSE(screen().Button("ReplaysUp")->Enabled());
  int x = 0, y = 0;
  screen().Button("ReplaysDown")->Centre(x, y);
  h.Click(x, y);
  EXPECT_EQ(screen().FirstShown(), kRows - ReplaysScreen::kVisibleRows);
  h.Click(kRowX, kFirstRowY + kRowStep * (kRows - 1 - screen().FirstShown()));
  EXPECT_EQ(h.watched.back(), "Data/Replays/run12.vrp");
  screen().Button("ReplaysUp")->Centre(x, y);
  h.Click(x, y);
  EXPECT_EQ(screen().FirstShown(), 0);
  screen().Button("ReplaysBack")->Centre(x, y);
  h.Click(x, y);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

// Without saved replays the screen says so and Enter goes back.
TEST_F(ReplaysScreenTest, AnEmptyListLeavesOnlyBack) {
  h.shelf.clear();
  for (int i = 0; i < 4; ++i) Press(kDown);
  Press(kReturn);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kReplaysScreen);
  EXPECT_TRUE(OnBack());
  Press(kUp);
  EXPECT_TRUE(OnBack());
  Press(kReturn);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_TRUE(h.watched.empty());
}

}  // namespace
}  // namespace vantrel
