// The menu's machinery on the real progress, input device and mixer in a copy of the program
// folder, drawn on a recording renderer: building, the fade, the flight of the screens, the
// background, the cursor, keys, controller and sounds.
#include "menu/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "menu/menu_test_tools.h"
#include "platform/window.h"
#include "render/renderer.h"

namespace vantrel {
namespace {

using testing::MenuHarness;
using testing::PacksLink;
using testing::ProgramFolderCopy;

using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kReturn;
using platform::vk::kUp;

// Each test starts on a menu already built on the main screen and not yet faded in. The folder
// copy and the packs link are declared before the harness because members are built in that order
// and destroyed in reverse, so the harness has both for its whole life. Tests that need the menu
// at rest call Settle first.
class MenuTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test works on a half-built
  // menu.
  void SetUp() override { ASSERT_EQ(h.menu->Init(), 0); }
  Menu& menu() { return *h.menu; }
  // The quads of one frame drawn with the given texture.
  std::vector<RecordedCommand> FrameQuads(TextureHandle texture) {
    // Dropping the earlier commands leaves just the coming frame on the recorder. That frame has
    // length 0, so looking at the picture doesn't move the fade on.
    h.parts.renderer.Recording().ClearCommands();
    h.Frame(0);
    std::vector<RecordedCommand> found;
    for (const RecordedCommand& c : h.parts.renderer.Recording().Quads()) {
      if (c.state.texture == texture) found.push_back(c);
    }
    return found;
  }
  // Returned as a pair so that it compares directly with the input device's cursor position.
  std::pair<int, int> CentreOf(Menu::Button b) {
    int x = 0;
    int y = 0;
    menu().Get(b).Centre(x, y);
    return {x, y};
  }
  // The limits lie half a screen beyond each edge of the 800 by 600 screen: 800 + 400, 0 - 400, 0
  // - 300 and 600 + 300. Passing one of them is enough, whichever side the panel starts from.
  bool OffScreen() const {
    const double x = h.menu->PanelX();
    const double y = h.menu->PanelY();
    return x >= 1200 || x <= -400 || y <= -300 || y >= 900;
  }

  ProgramFolderCopy folder;
  PacksLink packs;
  MenuHarness h;
};

TEST_F(MenuTest, InitShowsItsStagesAndStartsFadingInOnTheMainScreen) {
  // SetUp has already run Init, so the loading screen's record is complete: each stage once and in
  // rising order.
  EXPECT_EQ(h.loading.stages, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(menu().IsUp());
  EXPECT_FALSE(h.parts.state.MenuReloadPending);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(Menu::kMainPlay));
  EXPECT_EQ(menu().Fade(), 0);
  // The fade gains 3 percent per tick, so 10 ticks give 30.
  h.Frame(10);
  EXPECT_DOUBLE_EQ(menu().Fade(), 30);
  EXPECT_DOUBLE_EQ(h.parts.renderer.Brightness(), 0);  // this frame drew at the old value
  h.Frame(10);
  EXPECT_DOUBLE_EQ(h.parts.renderer.Brightness(), 30);
  // The fade goes from 60 to 90, and the next step, to 120, is held at 100. Brightness trails the
  // fade by one frame, and the remaining frames let it catch up.
  for (int i = 0; i < 5; ++i) h.Frame(10);
  EXPECT_EQ(menu().Fade(), 100);
  EXPECT_EQ(h.parts.renderer.Brightness(), 100);
  // A rebuild keeps the screen it showed.
  menu().DoAction(4);
  h.Settle();
  // Set by hand to show that Init itself clears the request.
  h.parts.state.MenuReloadPending = true;
  ASSERT_EQ(menu().Init(), 0);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHelpScreen);
  EXPECT_FALSE(h.parts.state.MenuReloadPending);
}

TEST_F(MenuTest, AFadeThatLandsOnAHundredEndsAtFullBrightness) {
  // Steps of exactly 1 percent reach 100 without passing it.
  for (int i = 0; i < 120; ++i) h.Frame(1.0 / 3);
  EXPECT_EQ(menu().Fade(), 100);
  EXPECT_EQ(h.parts.renderer.Brightness(), 100);
}

TEST_F(MenuTest, EachBuildMovesTheMusicOnExceptForADepthChange) {
  ASSERT_TRUE(h.parts.sound.HasMusic());
  // With a single track the next one would be the same, and the last check could not tell a change
  // from none.
  ASSERT_GT(h.progress.MusicPlaylist().size(), 1u);
  const int track = h.parts.sound.LastTrack();
  // The request must stand through both Release and Init, since it is what marks this rebuild as a
  // depth change and keeps the track playing.
  h.parts.state.DepthToggleRequested = true;
  menu().Release();
  ASSERT_EQ(menu().Init(), 0);
  EXPECT_EQ(h.parts.sound.LastTrack(), track);
  h.parts.state.DepthToggleRequested = false;
  ASSERT_EQ(menu().Init(), 0);
  EXPECT_NE(h.parts.sound.LastTrack(), track);
}

TEST_F(MenuTest, AScreenStartsOutsideAndFliesInPushingTheOldOneOut) {
  h.Settle();
  // Twelve changes, so that one lucky start proves little. The last one, i = 11, goes to the main
  // screen, which makes the switch to the exit question below a real change.
  for (int i = 0; i < 12; ++i) {
    menu().SwitchScreen(i % 2 == 0 ? Menu::kExitScreen : Menu::kMainScreen);
    EXPECT_TRUE(OffScreen()) << menu().PanelX() << ", " << menu().PanelY();
    h.Settle();
  }
  menu().SwitchScreen(Menu::kExitScreen);
  // The places are read before the first frame of the flight, so the differences below are exactly
  // one tick's movement.
  const double startX = menu().PanelX();
  const double startY = menu().PanelY();
  const double backgroundX = menu().BackgroundX();
  const double backgroundY = menu().BackgroundY();
  h.Frame(1);
  const double dx = menu().PanelX() - startX;
  const double dy = menu().PanelY() - startY;
  // Panel speed 12: 24 pixels per tick toward the centre.
  EXPECT_NEAR(std::hypot(dx, dy), 24, 0.5);
  // The old screen was at rest at (400, 300), so its offset from there must equal the new screen's
  // step. The background moves half as far: a step of 24 pixels shifts it by 12.
  EXPECT_NEAR(menu().PreviousPanelX() - 400, dx, 1e-9);
  EXPECT_NEAR(menu().PreviousPanelY() - 300, dy, 1e-9);
  EXPECT_NEAR(menu().BackgroundX() - backgroundX, dx / 2, 1e-9);
  EXPECT_NEAR(menu().BackgroundY() - backgroundY, dy / 2, 1e-9);
  h.Settle();
  EXPECT_EQ(menu().PanelX(), 400);
  EXPECT_EQ(menu().PanelY(), 300);
  h.Frame();  // the first frame at rest forgets where the old screen went
  EXPECT_EQ(menu().PreviousPanelX(), 400);
}

TEST_F(MenuTest, AChangeDuringTheFlightRestartsOutsideAndDropsTheOldScreen) {
  h.Settle();
  menu().DoAction(5);  // to the exit question
  // Five ticks at 24 pixels bring the panel 120 pixels inward: far enough to be in view, too
  // little to have arrived. The two assertions make sure of both.
  for (int i = 0; i < 5; ++i) h.Frame(1);
  ASSERT_FALSE(OffScreen());
  ASSERT_NE(menu().PanelX(), 400);
  // Taken before the second change, because from then on PanelX and PanelY belong to the incoming
  // screen.
  const double wasX = menu().PanelX();
  const double wasY = menu().PanelY();
  menu().DoAction(6);  // back before it has arrived
  EXPECT_TRUE(OffScreen());
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_EQ(menu().PreviousScreen(), Menu::kExitScreen);  // the main screen it left is gone
  // The exit question goes on from where it had got to.
  EXPECT_EQ(menu().PreviousPanelX(), wasX);
  EXPECT_EQ(menu().PreviousPanelY(), wasY);
}

TEST_F(MenuTest, TheBackgroundCoversTheScreenAndRepeatsEvery1024Pixels) {
  h.Settle();
  const TextureHandle tile = menu().Background()->Picture().texture;
  ASSERT_NE(tile, 0u);
  const int size = menu().Background()->Picture().width;
  ASSERT_EQ(size, 1024);
  // Gives the top-left corners of the background tiles for one position. A set ignores drawing
  // order and repeats, so two positions compare equal when their tiles lie in the same places.
  auto placed = [&](double x, double y) {
    menu().SetBackground(x, y);
    std::set<std::pair<float, float>> corners;
    for (const RecordedCommand& c : FrameQuads(tile)) {
      corners.insert({c.quad.corners[0].x, c.quad.corners[0].y});
    }
    return corners;
  };
  for (auto [x, y] : {std::pair{400.0, 300.0},
                      {100.0, 50.0},
                      {-500.0, 1100.0},
                      {1300.0, -500.0},
                      {287.5, 87.5},
                      {512.5, 512.5}}) {
    const auto corners = placed(x, y);
    // A shift by one whole tile, right or up, must give the same picture, so the background can
    // drift without limit and show no jump.
    EXPECT_EQ(corners, placed(x + 1024, y)) << x << ", " << y;
    EXPECT_EQ(corners, placed(x, y - 1024)) << x << ", " << y;
    // The centres of the four corner pixels and the middle of the screen. A tile is larger than
    // the screen, so a missing one uncovers a corner.
    for (const auto& point : {std::pair{0.5f, 0.5f},
                              {799.5f, 0.5f},
                              {0.5f, 599.5f},
                              {799.5f, 599.5f},
                              {400.0f, 300.0f}}) {
      // Named copies: not every compiler we build with lets a lambda capture a structured binding.
      const float px = point.first;
      const float py = point.second;
      // Left and top edges belong to a tile, right and bottom ones do not: a tile at x = -112
      // covers -112 up to, but not including, 912.
      const bool covered = std::any_of(corners.begin(), corners.end(), [&](const auto& c) {
        return c.first <= px && px < c.first + size && c.second <= py && py < c.second + size;
      });
      EXPECT_TRUE(covered) << "background at " << x << ", " << y << " leaves " << px << ", " << py;
    }
  }
}

TEST_F(MenuTest, TheCursorStaysOnTheScreenAndIsDrawnByItsTopLeft) {
  const TextureHandle page = menu().CursorSheet().pages.at(0);
  h.source.MoveMouse(5000, 5000);
  auto quads = FrameQuads(page);
  // The limits are inclusive: 800 and 600 lie one past the last pixel, and the cursor is still
  // drawn there, as a single quad.
  EXPECT_EQ(h.input.CursorX(), 800);
  EXPECT_EQ(h.input.CursorY(), 600);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].quad.corners[0].x, 800);
  EXPECT_EQ(quads[0].quad.corners[0].y, 600);
  h.source.MoveMouse(-9000, -9000);
  quads = FrameQuads(page);
  EXPECT_EQ(h.input.CursorX(), 0);
  EXPECT_EQ(h.input.CursorY(), 0);
  EXPECT_EQ(quads.at(0).quad.corners[0].x, 0);
}

TEST_F(MenuTest, ClickingAButtonRunsItsActionWithTheSwitchSound) {
  h.parts.sound.LoadSoundEffects();
  h.Settle();
  h.ClickButton(Menu::kMainHelp);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHelpScreen);
  // Any of the three variants may be played, so the sum is checked: one change of screen, one
  // sound.
  const int switches = h.parts.sound.Count(SoundEffect::kSwitchScreen1) +
                       h.parts.sound.Count(SoundEffect::kSwitchScreen2) +
                       h.parts.sound.Count(SoundEffect::kSwitchScreen3);
  EXPECT_EQ(switches, 1);
  // Pressed on one button and let go on another: nothing.
  h.Settle();
  auto [okX, okY] = CentreOf(Menu::kHelpOk);
  h.MoveTo(okX, okY);
  h.source.SetMouseButton(0, true);
  h.Frame();
  h.MoveTo(10, 10);
  h.source.SetMouseButton(0, false);
  h.Frame();
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHelpScreen);
}

TEST_F(MenuTest, TheKeysWalkTheMainButtonsAndEnterClicks) {
  h.Settle();
  struct Step {
    int key;
    Menu::Button lands;
  };
  // The walk starts on Play. The seventh Down stays on Exit and the seventh Up stays on Play, so
  // the list stops at its ends and does not wrap round.
  for (const Step& s :
       {Step{kDown, Menu::kMainHighscore}, Step{kDown, Menu::kMainOptions},
        Step{kDown, Menu::kMainHelp}, Step{kDown, Menu::kMainReplays},
        Step{kDown, Menu::kMainEditor}, Step{kDown, Menu::kMainExit}, Step{kDown, Menu::kMainExit},
        Step{kUp, Menu::kMainEditor}, Step{kUp, Menu::kMainReplays}, Step{kUp, Menu::kMainHelp},
        Step{kUp, Menu::kMainOptions}, Step{kUp, Menu::kMainHighscore}, Step{kUp, Menu::kMainPlay},
        Step{kUp, Menu::kMainPlay}}) {
    menu().OnKeyDown(s.key, 1);
    // The keys move the real cursor to the button's centre, which is why Enter can click whatever
    // lies under it.
    EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(s.lands));
  }
  menu().OnKeyDown(kDown, 1);
  h.Key(kReturn);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  // On the new screen the cursor waits on its OK.
  EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(Menu::kHighscoreOk));
  h.Settle();
  h.Key(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

TEST_F(MenuTest, EscapeLeavesTheHelpOnce) {
  h.Settle();
  menu().DoAction(4);
  h.Settle();
  // Counted after the help has settled, so the sound of opening it is left out. Handling the same
  // press twice would show as a further sound or another screen.
  const auto before = h.parts.sound.played.size();
  h.Key(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_EQ(menu().PreviousScreen(), Menu::kHelpScreen);
  EXPECT_EQ(h.parts.sound.played.size(), before + 1);  // one screen change, one sound
}

TEST_F(MenuTest, TheControllerConfirmsOnceAndMovesAtMostEvery151Ms) {
  h.source.PlugJoystick(true);
  h.Settle();
  // The shipped bindings: button 0 digs left (a confirm button), button 4 is Escape.
  h.source.SetJoystickAxes(0, 1000);  // down
  // The interval is measured on the harness clock, which the test advances itself; frames of
  // length 0 leave the timing to those calls.
  h.Frame(0);
  EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(Menu::kMainHighscore));
  h.Frame(0);  // too soon for another step
  EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(Menu::kMainHighscore));
  h.clock.Advance(151);
  h.Frame(0);
  EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(Menu::kMainOptions));
  // Stick centred and interval run out, so the button press is tested alone.
  h.source.SetJoystickAxes(0, 0);
  h.clock.Advance(151);
  h.source.SetJoystickButton(0, true);
  h.Frame(0);
  EXPECT_TRUE(menu().Get(Menu::kMainOptions).Pressed());
  // Held: the stick is not taken meanwhile, and the press does not repeat.
  h.source.SetJoystickAxes(0, 1000);
  // 500 ms is well past the 151 ms interval, so it is the held button that keeps the cursor where
  // it is.
  h.clock.Advance(500);
  h.Frame(0);
  EXPECT_EQ(std::make_pair(h.input.CursorX(), h.input.CursorY()), CentreOf(Menu::kMainOptions));
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  // The stick is centred before the button is let go, so no step can carry the cursor off Options.
  // The action runs on release, not on the press.
  h.source.SetJoystickAxes(0, 0);
  h.source.SetJoystickButton(0, false);
  h.Frame(0);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
  h.Settle();
  h.clock.Advance(200);
  h.source.SetJoystickButton(4, true);
  h.Frame(0);
  h.source.SetJoystickButton(4, false);
  h.Frame(0);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

TEST_F(MenuTest, StartingAGameFadesOutThenHandsOverToTheGame) {
  h.parts.sound.LoadSoundEffects();
  h.Settle();
  menu().DoAction(40);  // the standard packs
  h.Settle();
  // A score left from before, to show that the handover resets it to 0.
  h.game.Score = 1234;
  menu().DoAction(10);
  EXPECT_EQ(h.parts.sound.Count(SoundEffect::kClickButton), 1);
  // Without an audio device the effect cannot be playing, so there the count above has to do.
  if (h.parts.sound.HasDevice()) {
    EXPECT_TRUE(h.parts.sound.Effect(SoundEffect::kClickButton)->IsPlaying());
  }
  EXPECT_TRUE(menu().FadingOut());
  EXPECT_FALSE(menu().InputEnabled());
  menu().DoAction(6);  // nothing runs while fading out
  EXPECT_EQ(menu().CurrentScreen(), Menu::kLevelScreen);
  // Cleared so that the check after the fade sees the flag set by the handover and not one left
  // from earlier.
  h.parts.state.LevelStartPending = false;
  h.Frame(10);
  EXPECT_DOUBLE_EQ(menu().Fade(), 70);
  EXPECT_EQ(h.parts.state.GameMode, 0);
  // The fade falls from 70 to 40 and 10, and the third step takes it past 0, which hands over to
  // the game.
  for (int i = 0; i < 3; ++i) h.Frame(10);
  EXPECT_EQ(h.parts.state.GameMode, 1);
  EXPECT_TRUE(h.parts.state.LevelStartPending);
  EXPECT_EQ(h.game.Score, 0);
  EXPECT_FALSE(menu().Built());
  EXPECT_FALSE(menu().IsUp());
  // The handover releases the menu, and the count of live buttons shows that none outlives it.
  EXPECT_EQ(MenuButton::LiveButtons(), 0);
  // The menu is left on the high scores with the name entry open, ready for the build that follows
  // the game.
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  EXPECT_FALSE(menu().EntryFinished());
  EXPECT_EQ(h.progress.LastPack(kStandardCategory), h.progress.CurrentPack());
  const auto& commands = h.parts.renderer.Recording().Commands();
  ASSERT_FALSE(commands.empty());
  // The last thing drawn is a clear to opaque black, and the brightness is back at 100, so the
  // game does not start darkened by the menu's fade.
  EXPECT_EQ(commands.back().kind, RecordedCommand::Kind::kClear);
  EXPECT_EQ(commands.back().colour, 0xFF000000u);
  EXPECT_EQ(h.parts.renderer.Brightness(), 100);
}

TEST_F(MenuTest, TheExitQuestionsYesEndsTheProgram) {
  h.Settle();
  menu().DoAction(5);
  h.Settle();
  h.ClickButton(Menu::kExitYes);
  EXPECT_EQ(h.quits, 1);
  EXPECT_EQ(h.parts.sound.Count(SoundEffect::kClickButton), 1);
}

TEST_F(MenuTest, AFrameWithoutTheMenuBuiltAsksForItsRebuild) {
  menu().Release();
  // Cleared after Release, so that only the frame below can have set it.
  h.parts.state.MenuReloadPending = false;
  h.Frame();
  EXPECT_TRUE(h.parts.state.MenuReloadPending);
  menu().OnKeyDown(kReturn, 1);  // nothing to press, nothing breaks
  menu().OnKeyUp(kReturn);
}

}  // namespace
}  // namespace vantrel
