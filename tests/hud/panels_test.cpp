// The in-game panels as the player meets them: opened and closed by keys, mouse and controller,
// with their sounds, and the flags through which they end a level.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "hud_fixture.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

constexpr int kMapKey = 50;  // M, as the shipped controls bind the level map

TEST_F(HudTest, EscapeDoesNothingUntilTheLevelHasFadedIn) {
  Start();
  Frames(10);
  Tap(kEscapeKey);
  EXPECT_LT(hud.Fade(), 100);
  EXPECT_FALSE(hud.EscapePanel().open);
  EXPECT_FALSE(shell.GamePaused);
  EXPECT_EQ(sound.Count(SoundEffect::kEsc), 0);

  FadeIn();
  Tap(kEscapeKey);
  EXPECT_TRUE(hud.EscapePanel().open);
  EXPECT_TRUE(shell.GamePaused);
  EXPECT_EQ(sound.pauses, 1) << "the level's sounds hold while the panel is up";
  EXPECT_EQ(sound.Count(SoundEffect::kEsc), 1);
  EXPECT_TRUE(sound.Playing(SoundEffect::kEsc));
  EXPECT_EQ(input.CursorX(), 400);
  EXPECT_EQ(input.CursorY(), 190);
}

TEST_F(HudTest, ASecondEscapeClosesThePanelOnlyOnceItHasSettled) {
  Start();
  FadeIn();
  Tap(kEscapeKey);
  Tap(kEscapeKey);
  EXPECT_TRUE(hud.EscapePanel().open);
  EXPECT_FALSE(hud.EscapePanel().closing);

  ASSERT_TRUE(
      RunUntil([&] { return hud.EscapePanel().settled && hud.EscapeButton(0)->Opacity() >= 255; }));
  Tap(kEscapeKey);
  EXPECT_TRUE(hud.EscapePanel().closing);
  EXPECT_TRUE(shell.GamePaused) << "the game stays held while the panel shrinks away";
  ASSERT_TRUE(RunUntil([&] { return !hud.EscapePanel().open; }));
  EXPECT_FALSE(shell.GamePaused);
  EXPECT_EQ(sound.resumes, 1);
  EXPECT_EQ(sound.Count(SoundEffect::kEsc), 1);
}

TEST_F(HudTest, ArrowKeysMoveTheSelectionAndWrapAround) {
  Start();
  OpenEscapePanel();
  struct Step {
    int key;
    int selection;
  };
  const Step steps[] = {{kUpKey, 4}, {kLeftKey, 3}, {kDownKey, 4}, {kRightKey, 0}, {kDownKey, 1}};
  for (const Step& step : steps) {
    Tap(step.key);
    EXPECT_EQ(hud.EscapePanel().selection, step.selection) << "key " << step.key;
    EXPECT_EQ(input.CursorX(), 400);
    EXPECT_EQ(input.CursorY(), 190 + 30 * step.selection);
  }
}

// Back from watching a replay chosen at the panel's lower rows, the choice is "Carry on" again.
TEST_F(HudTest, BackFromWatchingThePanelsChoiceIsCarryOn) {
  Start();
  OpenEscapePanel();
  Tap(kUpKey);
  Tap(kUpKey);
  ASSERT_EQ(hud.EscapePanel().selection, 3);
  hud.BackFromWatching();
  EXPECT_EQ(hud.EscapePanel().selection, 0);
  EXPECT_EQ(input.CursorY(), 190);
  Tap(kDownKey);
  EXPECT_EQ(hud.EscapePanel().selection, 1);
}

TEST_F(HudTest, HelpOpensFromTheEscapePanelAndEscapeClosesIt) {
  Start();
  OpenEscapePanel();
  PointAt(*hud.EscapeButton(3));
  Click();
  EXPECT_EQ(sound.Count(SoundEffect::kClickButton), 1);
  EXPECT_TRUE(hud.EscapePanel().closing);
  EXPECT_FALSE(hud.HelpPanel().open) << "help waits until the Escape panel has gone";

  ASSERT_TRUE(RunUntil([&] { return hud.HelpPanel().open; }));
  EXPECT_TRUE(shell.GamePaused);
  EXPECT_EQ(sound.Count(SoundEffect::kEsc), 2);
  EXPECT_EQ(input.CursorY(), 450);
  ASSERT_TRUE(
      RunUntil([&] { return hud.HelpPanel().settled && hud.HelpOkButton()->Opacity() >= 255; }));
  Tap(kEscapeKey);
  EXPECT_TRUE(hud.HelpPanel().closing);
  EXPECT_FALSE(hud.EscapePanel().open) << "the key closes help and opens nothing";
  ASSERT_TRUE(RunUntil([&] { return !hud.HelpPanel().open; }));
  EXPECT_FALSE(shell.GamePaused);
}

TEST_F(HudTest, TheHelpButtonClosesHelpWithOneClick) {
  Start();
  OpenEscapePanel();
  Tap(kUpKey);
  Tap(kUpKey);  // Help, two up from Carry on
  Tap(kReturnKey);
  ASSERT_TRUE(
      RunUntil([&] { return hud.HelpPanel().settled && hud.HelpOkButton()->Opacity() >= 255; }));
  PointAt(*hud.HelpOkButton());
  Click();
  EXPECT_TRUE(hud.HelpPanel().closing);
  EXPECT_EQ(sound.Count(SoundEffect::kClickButton), 2);
}

// The help panel puts the cursor at (400, 450); the shipped OK caption must lie under it, or
// Return would press nothing there.
TEST_F(HudTest, ReturnAloneClosesHelpOnItsOkCaption) {
  Start();
  OpenEscapePanel();
  Tap(kUpKey);
  Tap(kUpKey);
  Tap(kReturnKey);
  ASSERT_TRUE(
      RunUntil([&] { return hud.HelpPanel().settled && hud.HelpOkButton()->Opacity() >= 255; }));
  Tap(kReturnKey);
  EXPECT_TRUE(hud.HelpPanel().closing);
}

TEST_F(HudTest, TheLevelMapOpensOnItsKeyAndAKeyClosesItButNotTheMouse) {
  Start();
  FadeIn();
  Tap(kMapKey);
  Frame();
  ASSERT_TRUE(hud.MapPanel().open);
  EXPECT_TRUE(shell.GamePaused);
  ASSERT_TRUE(RunUntil([&] { return hud.MapPanel().settled; }));
  Click();
  EXPECT_FALSE(hud.MapPanel().closing) << "a mouse button does not send the map away";
  Tap(kSpaceKey);
  EXPECT_TRUE(hud.MapPanel().closing);
  ASSERT_TRUE(RunUntil([&] { return !hud.MapPanel().open; }));
  EXPECT_FALSE(shell.GamePaused);
}

TEST_F(HudTest, TheMapKeyDoesNothingWhileTheEscapePanelIsUp) {
  Start();
  OpenEscapePanel();
  Tap(kMapKey);
  Frames(5);
  EXPECT_FALSE(hud.MapPanel().open);
}

TEST_F(HudTest, AKeyHeldAsTheLevelIsWonDoesNotSendThePanelAwayBeforeItSettles) {
  Start();
  FadeIn();
  keys.PressKey(kSpaceKey);
  game.LevelWon = true;
  Frame();
  ASSERT_TRUE(hud.LevelCompletePanel().open);
  EXPECT_GE(sound.stops, 1);
  EXPECT_EQ(sound.Count(SoundEffect::kLevelCompleted), 1);
  EXPECT_TRUE(sound.Playing(SoundEffect::kLevelCompleted));
  Frames(40);
  keys.ReleaseKey(kSpaceKey);
  ASSERT_TRUE(RunUntil([&] { return hud.LevelCompletePanel().settled; }));
  EXPECT_FALSE(hud.LevelCompletePanel().closing);
  Tap(kEscapeKey);
  EXPECT_TRUE(hud.LevelCompletePanel().closing);
  EXPECT_FALSE(hud.EscapePanel().open) << "Escape does nothing once the level is won";

  ASSERT_TRUE(RunUntil([&] { return hud.LevelCompletePanel().FadedOut(); }));
  EXPECT_FALSE(shell.LevelCompleted) << "the screen fades out first";
  ASSERT_TRUE(RunUntil([&] { return shell.LevelCompleted; }));
  EXPECT_EQ(hud.Fade(), 0);
  EXPECT_EQ(game.FadePercent, 0);
  EXPECT_FALSE(hud.LevelCompletePanel().open);
  EXPECT_FALSE(hud.FadesInterface()) << "the status panel stays while the level fades";
  EXPECT_EQ(sound.Count(SoundEffect::kLevelCompleted), 1);
}

// Running into the exit with a key (or a button) still down must not send the level-complete
// or game-over panel away the moment it settles: only a press made after it has settled does.
TEST_F(HudTest, AnInputHeldFromPlayNeverDismissesAnEndOfLevelPanel) {
  enum class Device { kKey, kControllerButton, kMouseButton };
  struct Case {
    const char* name;
    Device device;
    bool gameOver;
  };
  const Case cases[] = {
      {"key, level complete", Device::kKey, false},
      {"key, game over", Device::kKey, true},
      {"controller button, level complete", Device::kControllerButton, false},
      {"controller button, game over", Device::kControllerButton, true},
      {"mouse button, level complete", Device::kMouseButton, false},
      {"mouse button, game over", Device::kMouseButton, true},
  };
  keys.PlugJoystick(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hold = [&](bool down) {
      switch (c.device) {
        case Device::kKey:
          down ? keys.PressKey(kSpaceKey) : keys.ReleaseKey(kSpaceKey);
          break;
        case Device::kControllerButton:
          keys.SetJoystickButton(2, down);
          break;
        case Device::kMouseButton:
          keys.SetMouseButton(0, down);
          break;
      }
    };
    Start();
    FadeIn();
    const Panel& panel = c.gameOver ? hud.GameOverPanel() : hud.LevelCompletePanel();
    hold(true);
    Frame();
    (c.gameOver ? game.GameOver : game.LevelWon) = true;
    Frame();
    ASSERT_TRUE(panel.open);
    ASSERT_TRUE(RunUntil([&] { return panel.settled; }));
    Frames(200);
    EXPECT_FALSE(panel.closing) << "held through the opening and long after";
    hold(false);
    Frames(3);
    EXPECT_FALSE(panel.closing) << "letting go is no press";
    hold(true);
    Frame();
    EXPECT_TRUE(panel.closing) << "a press after settling sends it away";
    hold(false);
    Frame();
  }
}

// A press made while the panel is still opening counts as held, not as a press after settling.
TEST_F(HudTest, APressDuringTheOpeningDoesNotDismissOnceSettled) {
  Start();
  FadeIn();
  game.LevelWon = true;
  Frames(5);
  ASSERT_FALSE(hud.LevelCompletePanel().settled);
  keys.PressKey(kSpaceKey);
  ASSERT_TRUE(RunUntil([&] { return hud.LevelCompletePanel().settled; }));
  Frames(10);
  EXPECT_FALSE(hud.LevelCompletePanel().closing);
  keys.ReleaseKey(kSpaceKey);
  Frame();
  EXPECT_FALSE(hud.LevelCompletePanel().closing);
  Tap(kSpaceKey);
  EXPECT_TRUE(hud.LevelCompletePanel().closing);
}

TEST_F(HudTest, TheGameOverPanelLeadsBackToTheMenu) {
  Start();
  FadeIn();
  platform::GameRandom next = random;
  const SoundEffect expected =
      next.Next() % 2 == 0 ? SoundEffect::kGameOver : SoundEffect::kGameOver2;
  game.GameOver = true;
  const int stopsBefore = sound.stops;
  Frame();
  ASSERT_TRUE(hud.GameOverPanel().open);
  EXPECT_EQ(sound.stops, stopsBefore + 1);
  EXPECT_EQ(sound.Count(expected), 1);
  EXPECT_EQ(sound.Count(SoundEffect::kGameOver) + sound.Count(SoundEffect::kGameOver2), 1);
  ASSERT_TRUE(RunUntil([&] { return hud.GameOverPanel().settled; }));
  Click();  // not paused: a mouse button sends it away
  EXPECT_TRUE(hud.GameOverPanel().closing);
  ASSERT_TRUE(RunUntil([&] { return shell.ReturnToMenuRequested; }));
  EXPECT_TRUE(shell.MenuReloadPending);
  EXPECT_TRUE(hud.FadesInterface()) << "the status panel fades out with the level";
  EXPECT_EQ(hud.Fade(), 0);
  EXPECT_EQ(sound.stops, stopsBefore + 2);
}

TEST_F(HudTest, MainMenuFadesEverythingOutAndAsksForTheMenu) {
  Start();
  OpenEscapePanel();
  PointAt(*hud.EscapeButton(4));
  Click();
  EXPECT_TRUE(hud.EscapePanel().closing);
  EXPECT_EQ(sound.Count(SoundEffect::kClickButton), 1);
  ASSERT_TRUE(RunUntil([&] { return shell.ReturnToMenuRequested; }));
  EXPECT_TRUE(shell.MenuReloadPending);
  EXPECT_TRUE(hud.FadesInterface());
  EXPECT_TRUE(hud.EscapePanel().open) << "it stays until the shell tears the level down";
  EXPECT_TRUE(shell.GamePaused);
}

// Watch again and Save replay: off until the shell has an attempt, Save replay off once it is
// saved; each asks the shell and leaves the panel up, the run held, for the player to come back to.
TEST_F(HudTest, WatchAgainAndSaveReplayAskTheShellOnlyWhenThereIsAnAttempt) {
  constexpr int kWatchAgain = 6;
  constexpr int kSaveReplay = 7;
  Start();
  OpenEscapePanel();
  EXPECT_FALSE(hud.EscapeButton(kWatchAgain)->Enabled());
  EXPECT_FALSE(hud.EscapeButton(kSaveReplay)->Enabled());
  PointAt(*hud.EscapeButton(kWatchAgain));
  Click();
  EXPECT_FALSE(shell.WatchAgainRequested) << "a button that is off does nothing";

  shell.AttemptAvailable = true;
  Frame();
  ASSERT_TRUE(hud.EscapeButton(kWatchAgain)->Enabled());
  ASSERT_TRUE(hud.EscapeButton(kSaveReplay)->Enabled());
  PointAt(*hud.EscapeButton(kWatchAgain));
  Click();
  EXPECT_TRUE(shell.WatchAgainRequested);
  PointAt(*hud.EscapeButton(kSaveReplay));
  Click();
  EXPECT_TRUE(shell.SaveReplayRequested);
  EXPECT_EQ(sound.Count(SoundEffect::kClickButton), 2);
  EXPECT_FALSE(hud.EscapePanel().closing);
  EXPECT_TRUE(shell.GamePaused);

  shell.AttemptSaved = true;
  Frame();
  EXPECT_TRUE(hud.EscapeButton(kWatchAgain)->Enabled());
  EXPECT_FALSE(hud.EscapeButton(kSaveReplay)->Enabled());
}

// The level-complete and game-over panels, up and settled, with an attempt recorded.
class HudEndPanelTest : public HudTest {
 protected:
  const Panel& Open(bool gameOver) {
    Start();
    FadeIn();
    shell.AttemptAvailable = true;
    (gameOver ? game.GameOver : game.LevelWon) = true;
    const Panel& panel = gameOver ? hud.GameOverPanel() : hud.LevelCompletePanel();
    EXPECT_TRUE(RunUntil([&] { return panel.settled; }));
    return panel;
  }
  void NoRequests() {
    shell.WatchAgainRequested = false;
    shell.SaveReplayRequested = false;
  }
  bool ControllerTap(int button) {
    keys.SetJoystickButton(button, true);
    Frame();
    keys.SetJoystickButton(button, false);
    Frame();
    return true;
  }
  void StickDown() {
    keys.SetJoystickAxes(0, 1000);
    Frame();
    keys.SetJoystickAxes(0, 0);
    Frame();
  }
};

// With the keys alone: the arrows go from the prompt to Watch again and Save replay and round
// again, Return chooses the one reached, and the panel stays up for the player to come back to.
TEST_F(HudEndPanelTest, TheArrowsAndReturnReachBothButtonsOnBothPanels) {
  for (const bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "game over" : "level complete");
    const Panel& panel = Open(gameOver);
    NoRequests();
    const int clicks = sound.Count(SoundEffect::kClickButton);
    EXPECT_EQ(hud.EndSelection(), 0) << "the choice starts on the prompt";
    Tap(kDownKey);
    EXPECT_EQ(hud.EndSelection(), 1);
    int x = 0;
    int y = 0;
    hud.EndButton(0)->Centre(x, y);
    EXPECT_EQ(input.CursorX(), x);
    EXPECT_EQ(input.CursorY(), y);
    Tap(kReturnKey);
    EXPECT_TRUE(shell.WatchAgainRequested);
    EXPECT_FALSE(shell.SaveReplayRequested);
    EXPECT_FALSE(panel.closing);
    EXPECT_EQ(hud.EndSelection(), 0) << "after a choice Return goes on";
    Frame();  // the frame back from watching takes what is held as held

    Tap(kRightKey);
    Tap(kRightKey);
    EXPECT_EQ(hud.EndSelection(), 2);
    Tap(kReturnKey);
    EXPECT_TRUE(shell.SaveReplayRequested);
    EXPECT_FALSE(panel.closing);
    EXPECT_EQ(sound.Count(SoundEffect::kClickButton), clicks + 2);

    // Saved once, Save replay is passed over: up from the prompt wraps round to Watch again.
    shell.AttemptSaved = true;
    Frame();
    EXPECT_FALSE(hud.EndButton(1)->Enabled());
    Tap(kUpKey);
    EXPECT_EQ(hud.EndSelection(), 1);
    Tap(kLeftKey);
    EXPECT_EQ(hud.EndSelection(), 0);
    Tap(kReturnKey);
    EXPECT_TRUE(panel.closing) << "Return on the prompt goes on";
    shell.AttemptSaved = false;
  }
}

// The panel's old way on still works for a player who wants neither button: any key but the
// arrows, a click beside the buttons, a controller button that is not dig.
TEST_F(HudEndPanelTest, AnyOtherKeyButtonOrClickStillGoesOn) {
  keys.PlugJoystick(true);
  struct Case {
    const char* what;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"Escape", [&] { Tap(kEscapeKey); }},
      {"Space", [&] { Tap(kSpaceKey); }},
      {"a click on the prompt", [&] { Click(); }},
      {"the controller's Escape button", [&] { ControllerTap(4); }},
      {"dig with the choice on the prompt", [&] { ControllerTap(0); }},
  };
  for (const bool gameOver : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (gameOver ? ", game over" : ", level complete"));
      const Panel& panel = Open(gameOver);
      NoRequests();
      c.press();
      EXPECT_TRUE(panel.closing);
      EXPECT_FALSE(shell.WatchAgainRequested || shell.SaveReplayRequested);
    }
  }
}

TEST_F(HudEndPanelTest, TheMouseAndTheControllerReachBothButtons) {
  keys.PlugJoystick(true);
  for (const bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "game over" : "level complete");
    const Panel& panel = Open(gameOver);
    NoRequests();
    PointAt(*hud.EndButton(1));
    Click();
    EXPECT_TRUE(shell.SaveReplayRequested);
    PointAt(*hud.EndButton(0));
    Click();
    EXPECT_TRUE(shell.WatchAgainRequested);
    EXPECT_FALSE(panel.closing);
    Frame();

    NoRequests();
    StickDown();
    StickDown();
    EXPECT_EQ(hud.EndSelection(), 2);
    ControllerTap(0);  // dig confirms
    EXPECT_TRUE(shell.SaveReplayRequested);
    StickDown();
    ControllerTap(1);
    EXPECT_TRUE(shell.WatchAgainRequested);
    EXPECT_FALSE(panel.closing);
  }
}

// Without a recorded attempt (a replay being played) the buttons stay off and every way on works.
TEST_F(HudEndPanelTest, WithoutAnAttemptTheButtonsAreOffAndPassedOver) {
  const Panel& panel = Open(true);
  shell.AttemptAvailable = false;
  Frame();
  EXPECT_FALSE(hud.EndButton(0)->Enabled());
  EXPECT_FALSE(hud.EndButton(1)->Enabled());
  Tap(kDownKey);
  EXPECT_EQ(hud.EndSelection(), 0);
  PointAt(*hud.EndButton(0));
  Click();
  EXPECT_FALSE(shell.WatchAgainRequested);
  EXPECT_TRUE(panel.closing) << "a click on a button that is off goes on";
}

TEST_F(HudTest, SoundsPausedByTheEscapePanelDoNotOutliveTheGameLeftForTheMenu) {
  Start();
  FadeIn();
  sound.PlayEffect(SoundEffect::kLevelCompleted, false, 0, 10, true);  // a long one
  OpenEscapePanel();
  ASSERT_TRUE(sound.Effect(SoundEffect::kLevelCompleted)->IsPaused());
  PointAt(*hud.EscapeButton(4));
  Click();
  ASSERT_TRUE(RunUntil([&] { return shell.ReturnToMenuRequested; }));
  sound.ResumeAllEffects();  // as the next game's Escape panel does when it closes
  EXPECT_FALSE(sound.Playing(SoundEffect::kLevelCompleted));
}

TEST_F(HudTest, ARestartWaitsForTheScreenToFadeOut) {
  Start();
  FadeIn();
  shell.RestartState = 1;
  Frames(10);
  EXPECT_EQ(shell.RestartState, 1);
  EXPECT_LT(game.FadePercent, 100);
  EXPECT_GT(game.FadePercent, 0);
  ASSERT_TRUE(RunUntil([&] { return shell.RestartState == 2; }));
  EXPECT_EQ(game.FadePercent, 0);

  shell.RestartState = 0;
  hud.Reset();
  EXPECT_EQ(hud.Fade(), 0);
  EXPECT_EQ(hud.FadeTarget(), 100);
  Frames(25);
  EXPECT_DOUBLE_EQ(game.FadePercent, 50) << "a level fades in over 50 ticks";
}

TEST_F(HudTest, TheControllerOpensNavigatesAndClicks) {
  keys.PlugJoystick(true);
  Start();
  FadeIn();
  keys.SetJoystickButton(4, true);  // JoyESC in the shipped controls
  Frame();
  keys.SetJoystickButton(4, false);
  Frame();
  ASSERT_TRUE(hud.EscapePanel().open);
  ASSERT_TRUE(
      RunUntil([&] { return hud.EscapePanel().settled && hud.EscapeButton(0)->Opacity() >= 255; }));
  for (int i = 0; i < 4; ++i) {  // the stick pushed down and let go, four times: Main menu
    keys.SetJoystickAxes(0, 1000);
    Frame();
    keys.SetJoystickAxes(0, 0);
    Frame();
  }
  EXPECT_EQ(hud.EscapePanel().selection, 4);
  keys.SetJoystickButton(0, true);  // JoyDigLeft confirms
  Frame();
  keys.SetJoystickButton(0, false);
  Frame();
  EXPECT_TRUE(hud.EscapePanel().closing);
  ASSERT_TRUE(RunUntil([&] { return shell.ReturnToMenuRequested; }));
}

// Whatever opens it, a panel has begun to appear by the end of the frame that opened it, so none
// lags a frame behind the others.
TEST_F(HudTest, EveryPanelTakesItsFirstStepInTheFrameThatOpensIt) {
  shell.IntroPack = true;
  shell.CurrentLevelIndex = 0;
  Start();
  ASSERT_TRUE(RunUntil([&] { return hud.HintPanel().open; }));
  EXPECT_DOUBLE_EQ(hud.HintPanel().alpha, Panel::kAlphaSpeed) << "hint";

  Tap(kMapKey);
  ASSERT_TRUE(hud.MapPanel().open);
  EXPECT_DOUBLE_EQ(hud.MapPanel().alpha, Panel::kAlphaSpeed) << "level map";
  ASSERT_TRUE(RunUntil([&] { return hud.MapPanel().settled; }));
  Tap(kSpaceKey);
  ASSERT_TRUE(RunUntil([&] { return !hud.MapPanel().open; }));

  OpenEscapePanel();
  PointAt(*hud.EscapeButton(3));
  Click();
  ASSERT_TRUE(RunUntil([&] { return hud.HelpPanel().open; }));
  EXPECT_DOUBLE_EQ(hud.HelpPanel().alpha, Panel::kAlphaSpeed) << "help";
}

// The hint shows on these levels of the first pack of each category.
TEST_F(HudTest, HintsShowOnTheIntroductionLevels) {
  Start();
  struct Case {
    bool intro;
    bool kids;
    int level;
    bool hint;
  };
  const Case cases[] = {{true, true, 0, true},   {true, true, 1, false},  {true, true, 2, true},
                        {true, true, 4, true},   {true, true, 6, false},  {true, false, 0, true},
                        {true, false, 1, true},  {true, false, 2, false}, {true, false, 3, true},
                        {true, false, 4, true},  {true, false, 6, true},  {true, false, 8, true},
                        {true, false, 9, false}, {false, false, 0, false}};
  for (const Case& c : cases) {
    shell.IntroPack = c.intro;
    FadeInLevel(c.kids, c.level);
    EXPECT_EQ(hud.HintPanel().open, c.hint)
        << "kids " << c.kids << ", level " << c.level << ", intro " << c.intro;
  }
}

TEST_F(HudTest, TheHintLeavesWhileTheEscapePanelIsUpAndComesBack) {
  shell.IntroPack = true;
  shell.CurrentLevelIndex = 1;
  Start();
  FadeIn();
  Frame();
  ASSERT_TRUE(hud.HintPanel().open);
  OpenEscapePanel();
  EXPECT_FALSE(hud.HintPanel().open);
  Tap(kEscapeKey);
  ASSERT_TRUE(RunUntil([&] { return !hud.EscapePanel().open; }));
  Frame();
  EXPECT_TRUE(hud.HintPanel().open);
}

// A whole level in the world, for what the interface sets off there.
class HudWorldTest : public HudTest {
 protected:
  void WorldFrame() {
    shell.PanelStep = 1;
    shell.FrameStep = shell.GamePaused ? 0 : 1;
    renderer.SetFrameStep(shell.FrameStep);
    world.Update();
    hud.Update();
    hud.Render();
  }
  // A small level with the hero on the floor and `lives` lives left.
  void StartWithLives(int lives) {
    LoadFixtureLevel(grids, random,
                     {
                         "....................",  //
                         "....................",  //
                         "...P................",  //
                         "XXXXXXXXXXXXXXXXXXXX",  //
                     });
    ASSERT_EQ(world.Init(), 0);
    Start();
    shell.Lives = lives;
  }
  void StartOnTheLastLife() { StartWithLives(1); }
  // The same level, and "Restart level" clicked on its Escape panel.
  void ClickRestartWith(int lives) {
    StartWithLives(lives);
    OpenEscapePanel();
    PointAt(*hud.EscapeButton(1));
    Click();
  }
};

// "Restart level" from the Escape panel, played until the shell is asked to rebuild the level:
// the lives left then.
class HudRestartTest : public HudWorldTest {
 protected:
  int LivesAfterRestart(bool kids) {
    shell.KidsMode = kids;
    ClickRestartWith(3);
    for (int i = 0; i < 3000 && shell.RestartState != 2; ++i) WorldFrame();
    EXPECT_EQ(shell.RestartState, 2) << "the level starts again";
    EXPECT_FALSE(game.GameOver);
    return shell.Lives;
  }
};

TEST_F(HudRestartTest, RestartingCostsALifeAsGivingUpDoes) {
  EXPECT_EQ(LivesAfterRestart(false), 2);
}

TEST_F(HudRestartTest, RestartingInTheKidsPacksIsFree) {
  EXPECT_EQ(LivesAfterRestart(true), 3);
  EXPECT_FALSE(world.GetHero()->Dead) << "the level only fades out";
}

TEST_F(HudWorldTest, GivingUpTheLastLifeEndsTheGame) {
  ClickRestartWith(1);
  EXPECT_TRUE(game.GiveUpRequest);
  for (int i = 0; i < 3000 && !hud.GameOverPanel().open; ++i) WorldFrame();
  EXPECT_TRUE(game.GameOver);
  EXPECT_TRUE(hud.GameOverPanel().open);
  EXPECT_EQ(shell.Lives, 0);
  EXPECT_EQ(shell.RestartState, 0);
}

// The dead hero reads no mouse, so the game-over panel takes its own reading of the buttons.
TEST_F(HudWorldTest, AClickSendsTheGameOverPanelAwayAfterTheLastLife) {
  StartOnTheLastLife();
  for (int i = 0; i < 200 && hud.Fade() < 100; ++i) WorldFrame();
  game.GiveUpRequest = true;
  for (int i = 0; i < 3000 && !hud.GameOverPanel().settled; ++i) WorldFrame();
  ASSERT_TRUE(hud.GameOverPanel().settled);
  keys.SetMouseButton(0, true);
  WorldFrame();
  keys.SetMouseButton(0, false);
  WorldFrame();
  EXPECT_TRUE(hud.GameOverPanel().closing);
}

// The interface holds each of its large pictures once: the panels' texts are written in the font
// the buttons' captions share, not in a copy of it. (The level map's small tiles of the three
// worlds are alike by their art, not loaded twice.)
TEST_F(HudTest, NoLargePictureOfTheInterfaceIsLoadedTwice) {
  constexpr int kLarge = 256 * 256;  // texels
  const auto& textures = renderer.Recording().Textures();
  std::set<uint32_t> before;
  for (const auto& [handle, texture] : textures) before.insert(handle);
  Start();
  for (auto a = textures.begin(); a != textures.end(); ++a) {
    if (before.count(a->first) != 0 || a->second.width * a->second.height < kLarge) continue;
    for (auto b = std::next(a); b != textures.end(); ++b) {
      const RecordedTexture& first = a->second;
      const RecordedTexture& second = b->second;
      EXPECT_FALSE(first.width == second.width && first.height == second.height &&
                   first.pixels == second.pixels)
          << "textures " << a->first << " and " << b->first << " hold the same " << first.width
          << " x " << first.height << " picture";
    }
  }
}

// The map's and the help's pictures are read when their panel first opens, once, and drawn.
TEST_F(HudTest, TheMapAndTheHelpReadTheirPicturesWhenFirstOpened) {
  const char* const kMapPictures[] = {"Data\\Menu\\Surfaces\\Panel_level_preview.dds",
                                      "Data\\Menu\\Surfaces\\Panel_medium.dds",
                                      "Data\\Menu\\Fonts\\Title_Font.dds"};
  const char kHelpPicture[] = "Data\\Game\\Interface\\Panel_Help.dds";
  Start();
  FadeIn();
  for (const char* file : kMapPictures) EXPECT_EQ(TexturesHolding(renderer.Recording(), file), 0);
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kHelpPicture), 0);
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Tap(kMapKey);
    Frame();
    ASSERT_TRUE(hud.MapPanel().open);
    ASSERT_NE(hud.MapPanel().image.texture, 0u);
    ASSERT_NE(hud.MapPanel().second.texture, 0u);
    renderer.Recording().ClearCommands();
    Frame();
    bool drawn = false;
    for (const RecordedCommand& command : Quads()) {
      drawn |= command.state.texture == hud.MapPanel().second.texture;
    }
    EXPECT_TRUE(drawn);
    for (const char* file : kMapPictures) {
      EXPECT_EQ(TexturesHolding(renderer.Recording(), file), 1) << file;
    }
    ASSERT_TRUE(RunUntil([&] { return hud.MapPanel().settled; }));
    Tap(kSpaceKey);
    ASSERT_TRUE(RunUntil([&] { return !hud.MapPanel().open; }));
  }
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kHelpPicture), 0);
  OpenEscapePanel();
  PointAt(*hud.EscapeButton(3));
  Click();
  ASSERT_TRUE(RunUntil([&] { return hud.HelpPanel().open; }));
  EXPECT_NE(hud.HelpPanel().image.texture, 0u);
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kHelpPicture), 1);
}

}  // namespace
}  // namespace vantrel::testing
