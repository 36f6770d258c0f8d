// The shell's start-up, message handling and frame, driven over recording stand-ins.
#include "app/shell.h"

#include <fstream>

#include "shell_fixture.h"

namespace vantrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A shell that is already past start-up, with the settings a test names.
class FrameTest : public ShellTest {
 protected:
  // InitApp is not run: the settings that a frame needs are put into the shell by hand, so the
  // trace holds no start-up entries and no settings file is read.
  Shell& Ready(int debugCheats = 0, int fullScreen = 0) {
    Shell& s = MakeShell();
    s.MutableConfig().ShowFPS = 0;
    s.MutableConfig().DebugCheats = debugCheats;
    window.SetFullScreen(fullScreen != 0);  // no real window: only the record of the mode
    s.MutableConfig().Depth = 32;
    s.MutableConfig().VSync = 1;
    return s;
  }
  // Starts the game at the given level and runs the level-start frame.
  void InGame(Shell& s, int pack = 0, int level = 0) {
    progress.pack = pack;
    progress.level = level;
    state.GameMode = 1;
    state.LevelStartPending = true;
    s.Frame();
    // Drops the entries of the level start, so a test's expectations begin with what it does next.
    trace.clear();
  }
  // Goes straight to WindowProc without running a frame, so whatever shows in the trace afterwards
  // was done by the key handling itself.
  void Key(Shell& s, int key) {
    platform::WindowEvent e{platform::WindowMessage::kKeyDown};
    e.key = key;
    s.WindowProc(e);
  }
  void Type(Shell& s, const std::string& text) {
    for (char c : text) Key(s, c);
  }
};

// The one test that fixes the whole trace of a level-start frame: loading, one update of each
// part, the layers from back to front, then Present. A reordered call in Frame fails here first.
TEST_F(FrameTest, LevelStartLoadsTheLevelThenDrawsInLayerOrder) {
  Shell& s = Ready();
  progress.pack = 1;
  progress.level = 1;
  state.GameMode = 1;
  // Differs from the 5 expected below, which shows that a new game resets the lives.
  state.Lives = 2;
  s.Frame();
  // The forced music update (1) belongs to the level start and the unforced one (0) to the
  // ordinary frame. Stages 4 to 7 come from RecWorld::Init, which is why they sit directly after
  // World.Init.
  EXPECT_THAT(trace,
              ElementsAre("Stage 1", "Stage 2", "LevelMap.Init", "Stage 3", "World.Init", "Stage 4",
                          "Stage 5", "Stage 6", "Stage 7", "Hud.Init", "Hud.Reset", "Stage 8",
                          "Menu.UpdateMusic 1", "LevelMap.Update", "World.Update", "Hud.Update",
                          "BeginScene", "LevelMap.Render 0", "LevelMap.Render 1", "World.Render 1",
                          "LevelMap.Render 2", "World.Render 0", "World.Render 2", "Hud.Render",
                          "EndScene", "Menu.UpdateMusic 0", "Present"));
  // Pack 1, level 1 gives 100 * 1 + 1 = 101 in the three tile grids, and the gem layer gives 102
  // in word 1.
  EXPECT_EQ(grids.Level[0], 101);
  EXPECT_EQ(grids.StaticLevel[0], 101);
  EXPECT_EQ(grids.PanelLevel[0], 101);
  EXPECT_EQ(grids.ItemLayer[1], 102);
  EXPECT_EQ(state.CurrentWorld, 1);
  EXPECT_EQ(state.CurrentLevelIndex, 1);
  EXPECT_EQ(state.Lives, 5);
  EXPECT_FALSE(state.LevelStartPending);
  EXPECT_EQ(state.LoadingStage, 8);
}

TEST_F(FrameTest, LevelStartAfterAPackAdvanceKeepsLivesAndReusesTheWorld) {
  Shell& s = Ready();
  // Needed for the slice below, which starts at the "Music.Stop" entry.
  sound.hasMusic = true;
  state.GameMode = 1;
  // Marks the start as the continuation of a running game: the lives stay at 3, and the world that
  // already exists is restarted with new sprites instead of being initialised.
  state.PackAdvanced = true;
  state.Lives = 3;
  s.Frame();
  EXPECT_THAT(Slice("Music.Stop", "Stage 8"),
              ElementsAre("Music.Stop", "Stage 1", "Stage 2", "LevelMap.Init", "Stage 3",
                          "Assets.LoadWorldSprites", "World.Restart", "Assets.LoadBonusImages",
                          "Hud.Init", "Hud.Reset", "Stage 8"));
  EXPECT_EQ(Count("World.Init"), 0);
  EXPECT_EQ(state.Lives, 3);
  EXPECT_FALSE(state.PackAdvanced);
}

TEST_F(FrameTest, CompletedLevelMovesToTheNextLevelWithoutLoadingScreen) {
  Shell& s = Ready();
  InGame(s, 0, 0);
  state.LevelCompleted = true;
  s.Frame();
  // Levels 0 and 1 of pack 0 share world 0, so the loaded pictures stay and the parts are only
  // restarted. Progress is recorded before the level is rebuilt.
  EXPECT_THAT(Slice("StepLevel forward", "StopAllSamples"),
              ElementsAre("StepLevel forward", "RecordReachedLevel", "LevelMap.Restart",
                          "World.Restart", "Hud.Reset", "StopAllSamples"));
  EXPECT_EQ(Count("Stage 1"), 0);
  // The new level's tiles were copied: 100 * 0 + 1 = 1.
  EXPECT_EQ(grids.Level[0], 1);
  EXPECT_EQ(state.CurrentLevelIndex, 1);
  EXPECT_FALSE(state.LevelCompleted);
}

// Every way to the next or the previous level of a pack, when that level is set in another world.
struct WorldChangeCase {
  const char* name;
  // Decides which keys count: the typed skip code works at 0, the single keys N and B at 1.
  int debugCheats;
  int startLevel;
  const char* keys;  // typed at once; empty: the level is won
  int nextLevel;
};

class WorldChangeTest : public FrameTest, public ::testing::WithParamInterface<WorldChangeCase> {};

TEST_P(WorldChangeTest, ALevelOfAnotherWorldLoadsThatWorldBehindItsLoadingScreen) {
  const WorldChangeCase c = GetParam();
  // Levels 0, 1 and 2 lie in worlds 0, 2 and 0, so a step in either direction from any of them
  // changes the world.
  progress.worlds = {{{0, 0}, 0}, {{0, 1}, 2}, {{0, 2}, 0}};
  sound.hasMusic = true;
  Shell& s = Ready(c.debugCheats);
  InGame(s, 0, c.startLevel);
  // Neither the starting value nor the 5 of a new game, so a reset would show.
  state.Lives = 3;
  // A won level is handled by the next frame, while typed keys act inside WindowProc, so that path
  // runs no frame here.
  if (*c.keys == '\0') {
    state.LevelCompleted = true;
    s.Frame();
  } else {
    Type(s, c.keys);
  }
  // World.Release is missing on purpose: the world object lives on and gives up its sprites, to be
  // restarted once the new ones are loaded.
  EXPECT_THAT(Slice("StopAllSamples", "Assets.ReleaseWorldSprites"),
              ElementsAre("StopAllSamples", "LevelMap.Release", "Hud.Release",
                          "Assets.ReleaseWorldSprites"));
  EXPECT_EQ(Count("LevelMap.Restart"), 0) << "the old world's pictures are not reused";
  EXPECT_TRUE(state.LevelStartPending);
  // The world number is already the new one before loading starts, so the loading frame can go by
  // it.
  EXPECT_EQ(state.CurrentWorld, progress.WorldIndex());
  EXPECT_EQ(state.CurrentLevelIndex, c.nextLevel);

  trace.clear();
  s.Frame();
  // The same loading path as after a pack change: sprites are loaded before World.Restart, and
  // there is no World.Init.
  EXPECT_THAT(Slice("Music.Stop", "Menu.UpdateMusic 1"),
              ElementsAre("Music.Stop", "Stage 1", "Stage 2", "LevelMap.Init", "Stage 3",
                          "Assets.LoadWorldSprites", "World.Restart", "Assets.LoadBonusImages",
                          "Hud.Init", "Hud.Reset", "Stage 8", "Menu.UpdateMusic 1"));
  EXPECT_EQ(grids.Level[0], c.nextLevel);
  EXPECT_EQ(state.CurrentWorld, c.nextLevel == 1 ? 2 : 0);
  EXPECT_EQ(state.Lives, 3) << "the game goes on";
  EXPECT_FALSE(state.PackAdvanced);
}

// The lambda makes the case name the test's suffix, so names must be unique and consist of
// letters, digits or underscores. The typed cases pair their keys with the cheat setting under
// which they count.
INSTANTIATE_TEST_SUITE_P(Paths, WorldChangeTest,
                         ::testing::Values(WorldChangeCase{"Won", 0, 0, "", 1},
                                           WorldChangeCase{"WonAgain", 0, 1, "", 2},
                                           WorldChangeCase{"SkipCode", 0, 0, "SKIPAHEADZ", 1},
                                           WorldChangeCase{"DebugNext", 1, 1, "N", 2},
                                           WorldChangeCase{"DebugBack", 1, 1, "B", 0}),
                         [](const ::testing::TestParamInfo<WorldChangeCase>& info) {
                           return info.param.name;
                         });

// How a level ends is the interface's to show: a won level, a lost life and a lost game change
// nothing in the shell until the interface raises LevelCompleted, RestartState 2 or
// ReturnToMenuRequested. So a recorded or replayed run ends with the win it is checked for.
TEST_F(FrameTest, AnEndedLevelWaitsForTheInterface) {
  Shell& s = Ready();
  // The middle level of pack 0, from which a step would be possible, so a wrong advance would
  // change CurrentLevelIndex.
  InGame(s, 0, 1);
  game.LevelWon = true;
  s.Frame();
  // Each ending is taken back before the next is set, so the three frames test them one at a time.
  game.LevelWon = false;
  game.GameOver = true;
  state.Lives = 0;
  s.Frame();
  game.GameOver = false;
  state.RestartState = 1;
  state.Lives = 3;
  s.Frame();
  EXPECT_EQ(Count("World.Restart"), 0);
  EXPECT_EQ(Count("StepLevel forward"), 0);
  EXPECT_EQ(state.CurrentLevelIndex, 1);
  EXPECT_EQ(state.RestartState, 1) << "the interface fades out first";
  EXPECT_EQ(state.Lives, 3);
  EXPECT_EQ(state.GameMode, 1);
}

TEST_F(FrameTest, CompletedLastLevelAdvancesToTheNextPack) {
  Shell& s = Ready();
  // Pack 0 has three levels, so index 2 is its last.
  InGame(s, 0, 2);
  state.LevelCompleted = true;
  state.Lives = 4;
  s.Frame();
  // The step forward becomes a choice of pack 1, level 0. The level's parts are released but the
  // world object is kept, as for a change of world.
  EXPECT_THAT(Slice("SelectLevel 1 0", "Assets.ReleaseWorldSprites"),
              ElementsAre("SelectLevel 1 0", "RecordReachedLevel", "LevelMap.Release",
                          "Hud.Release", "Assets.ReleaseWorldSprites"));
  EXPECT_TRUE(state.PackAdvanced);
  EXPECT_TRUE(state.LevelStartPending);
  EXPECT_EQ(state.CurrentWorld, 1);
  EXPECT_EQ(state.GameMode, 1);

  trace.clear();
  s.Frame();  // the new pack's first level loads with the loading screen; lives carry over
  EXPECT_EQ(Count("Stage 1"), 1);
  EXPECT_EQ(Count("World.Restart"), 1);
  // Pack 1, level 0 gives 100 * 1 + 0 = 100.
  EXPECT_EQ(grids.Level[0], 100);
  EXPECT_EQ(state.Lives, 4);
}

TEST_F(FrameTest, CompletedLastLevelOfLastPackReturnsToTheMenu) {
  Shell& s = Ready();
  // The last level of the last pack: pack 1 has two levels.
  InGame(s, 1, 1);
  state.LevelCompleted = true;
  s.Frame();
  // SelectLevel refuses pack 2, and that refusal leads to the menu. Here the world is released as
  // well, unlike on the way to another pack, because no game goes on.
  EXPECT_THAT(Slice("SelectLevel 2 0", "Clear FF000000"),
              ElementsAre("SelectLevel 2 0", "LevelMap.Release", "Hud.Release", "World.Release",
                          "Clear FF000000"));
  EXPECT_EQ(state.GameMode, 0);
  EXPECT_TRUE(state.MenuReloadPending);
  EXPECT_FALSE(state.LevelCompleted);
  // The refused choice left the current pack alone.
  EXPECT_EQ(progress.pack, 1);

  trace.clear();
  s.Frame();  // the menu is rebuilt behind the loading screen
  EXPECT_THAT(Slice("Clear FF000000", "Menu.Init"),
              ElementsAre("Clear FF000000", "Stage 1", "Menu.Init"));
  EXPECT_FALSE(state.MenuReloadPending);
}

TEST_F(FrameTest, RestartStateTwoRebuildsTheLevel) {
  Shell& s = Ready();
  InGame(s, 0, 1);
  // A value that the level data does not hold. The restart must copy the tiles again, which brings
  // back 100 * 0 + 1 = 1.
  grids.Level[0] = 6;  // the running level changed its grid
  state.RestartState = 2;
  s.Frame();
  EXPECT_THAT(Slice("LevelMap.Restart", "StopAllSamples"),
              ElementsAre("LevelMap.Restart", "World.Restart", "Hud.Reset", "StopAllSamples"));
  EXPECT_EQ(grids.Level[0], 1);
  EXPECT_EQ(state.RestartState, 0);
}

TEST_F(FrameTest, ReturnToMenuTearsTheLevelDown) {
  Shell& s = Ready();
  InGame(s);
  state.ReturnToMenuRequested = true;
  s.Frame();
  // The level is torn down after EndScene, so everything it had to draw was drawn while still
  // loaded. The clear comes before Present.
  EXPECT_THAT(Slice("Hud.Render", "Present"),
              ElementsAre("Hud.Render", "EndScene", "LevelMap.Release", "Hud.Release",
                          "World.Release", "Clear FF000000", "Menu.UpdateMusic 0", "Present"));
  EXPECT_EQ(state.GameMode, 0);
  EXPECT_FALSE(state.ReturnToMenuRequested);
}

// Leaving for the menu in the frame that also moved on to a level of another world: the next game
// from the menu is a new game, not the rest of the old one.
TEST_F(FrameTest, AGameLeftForTheMenuStartsAfreshFromIt) {
  // Level 0 has no entry and falls back to world 0, so completing it crosses into world 2 and
  // makes the shell prepare a continued game.
  progress.worlds = {{{0, 1}, 2}};
  Shell& s = Ready();
  InGame(s, 0, 0);
  state.Lives = 2;
  state.LevelCompleted = true;
  // Both requests fall in the same frame. If the mark of a continued game outlived the return to
  // the menu, the next start would restart a released world and keep the 2 lives.
  state.ReturnToMenuRequested = true;
  s.Frame();
  ASSERT_EQ(state.GameMode, 0);
  state.GameMode = 1;  // Go! in the menu
  state.LevelStartPending = true;
  trace.clear();
  s.Frame();
  EXPECT_EQ(Count("World.Init"), 1);
  EXPECT_EQ(Count("World.Restart"), 0);
  EXPECT_EQ(state.Lives, 5);
}

TEST_F(FrameTest, MenuFrameDrawsTheMenuAndTheFrameRateWhenAsked) {
  Shell& s = Ready();
  s.MutableConfig().ShowFPS = 1;
  s.Frame();
  // The frame rate is drawn after the menu and before EndScene, so it lies on top and within the
  // same scene.
  EXPECT_THAT(trace, ElementsAre("BeginScene", "Menu.UpdateAndDraw", "Menu.UpdateMusic 0",
                                 "DrawFPS", "EndScene", "Present"));
}

TEST_F(FrameTest, LostDeviceSkipsTheWholeFrame) {
  Shell& s = Ready();
  // Makes CheckDevice return true. The frame must then end before anything is updated, drawn or
  // presented.
  renderer.deviceLost = true;
  clock.Advance(16);
  s.Frame();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(s.Timer().PanelStep(), 0.0);
}

struct DepthCase {
  // Applied to the window rather than to the settings, because the toggle goes by the window's
  // mode.
  int fullScreen;
  int gameMode;
  bool toggles;
};

class DepthToggleTest : public FrameTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthToggleTest, OnlyInFullScreenAndInTheMenu) {
  const DepthCase c = GetParam();
  WriteConfig("Depth=32\r\nVSync=1\r\n");
  Shell& s = Ready(0, c.fullScreen);
  if (c.gameMode == 1) InGame(s);
  state.DepthToggleRequested = true;
  s.Frame();
  // A request that cannot be met is kept rather than dropped, and the settings in memory and on
  // disk stay untouched.
  if (!c.toggles) {
    EXPECT_TRUE(state.DepthToggleRequested);  // kept pending, nothing written
    EXPECT_EQ(s.Config().Depth, 32);
    EXPECT_EQ(ReadFile("Data/Config/Config.ini"), "[CONFIG]\r\nDepth=32\r\nVSync=1\r\n");
    // Adding both counts rules out a device reset to either depth.
    EXPECT_EQ(Count("ReInitD3D 32 1") + Count("ReInitD3D 16 1"), 0);
    return;
  }
  // What was made on the old device goes first: menu and loading images are released, the device
  // is set up anew at 16 bits, then the images are loaded before the menu, whose rebuilding shows
  // the loading stages.
  EXPECT_THAT(Slice("Menu.Release", "Stage 8"),
              ElementsAre("Menu.Release", "Loading.ReleaseImages", "ReInitD3D 16 1",
                          "Loading.LoadImages", "Menu.Init", "Stage 2", "Stage 3", "Stage 4",
                          "Stage 5", "Stage 6", "Stage 7", "Stage 8"));
  EXPECT_FALSE(state.DepthToggleRequested);
  EXPECT_FALSE(state.MenuReloadPending);
  // The value is replaced in place; the other lines and the \r\n endings survive.
  EXPECT_EQ(ReadFile("Data/Config/Config.ini"), "[CONFIG]\r\nDepth=16\r\nVSync=1\r\n");

  state.DepthToggleRequested = true;  // and back again
  s.Frame();
  EXPECT_EQ(s.Config().Depth, 32);
  EXPECT_EQ(ReadFile("Data/Config/Config.ini"), "[CONFIG]\r\nDepth=32\r\nVSync=1\r\n");
}

// Of the two refused cases, one lacks full screen and the other lacks the menu, so each condition
// is tested alone.
INSTANTIATE_TEST_SUITE_P(Modes, DepthToggleTest,
                         ::testing::Values(DepthCase{1, 0, true}, DepthCase{0, 0, false},
                                           DepthCase{1, 1, false}));

// The settings chose how the window opened; Alt+Enter switches the window, and from then on the
// depth toggle follows the window, both ways.
TEST_F(FrameTest, TheDepthToggleFollowsAltEnter) {
  WriteConfig("Depth=32\r\nVSync=1\r\n");
  Shell& s = Ready(0, 0);
  // Contradicts the window, which is full screen after the next line, so a toggle that followed
  // the setting would be refused and fail here.
  s.MutableConfig().FullScreen = 0;
  window.ToggleFullScreen();  // what Alt+Enter does
  state.DepthToggleRequested = true;
  s.Frame();
  EXPECT_FALSE(state.DepthToggleRequested);
  EXPECT_EQ(Count("ReInitD3D 16 1"), 1);

  // The opposite contradiction: the setting says full screen while the window is not, and the
  // request must stay pending.
  s.MutableConfig().FullScreen = 1;
  window.ToggleFullScreen();  // and back into the window
  trace.clear();
  state.DepthToggleRequested = true;
  s.Frame();
  EXPECT_TRUE(state.DepthToggleRequested);
  EXPECT_EQ(Count("ReInitD3D 32 1"), 0);
  EXPECT_EQ(ReadFile("Data/Config/Config.ini"), "[CONFIG]\r\nDepth=16\r\nVSync=1\r\n");
}

TEST_F(FrameTest, DebugKeysChangeLevelsAtOnce) {
  Shell& s = Ready(1);
  InGame(s, 0, 0);

  Key(s, 'B');  // at level 0 there is no previous level
  EXPECT_EQ(Count("StepLevel back"), 0);

  Key(s, 'N');
  // The trace is complete without a call to Frame, so the key itself carried out the change.
  EXPECT_THAT(trace, ElementsAre("StepLevel forward", "RecordReachedLevel", "LevelMap.Restart",
                                 "World.Restart", "Hud.Reset", "StopAllSamples"));
  EXPECT_EQ(state.CurrentLevelIndex, 1);
  EXPECT_EQ(grids.Level[0], 1);

  trace.clear();
  Key(s, 'B');
  // Going back records no reached level, unlike going forward.
  EXPECT_THAT(trace, ElementsAre("StepLevel back", "LevelMap.Restart", "World.Restart", "Hud.Reset",
                                 "StopAllSamples"));
  EXPECT_EQ(state.CurrentLevelIndex, 0);

  trace.clear();
  // A changed cell, so that R can be seen to restore the level's own tiles: 100 * 0 + 0 = 0.
  grids.Level[0] = 9;
  Key(s, 'R');
  EXPECT_THAT(trace,
              ElementsAre("LevelMap.Restart", "World.Restart", "Hud.Reset", "StopAllSamples"));
  EXPECT_EQ(grids.Level[0], 0);

  // Set in progress alone, while CurrentLevelIndex is still 0, so the refusal has to come from
  // asking progress whether this is the last level.
  progress.level = 2;  // last level: N does nothing
  trace.clear();
  Key(s, 'N');
  EXPECT_TRUE(trace.empty());
}

TEST_F(FrameTest, NoLevelChangeWhileTheNextLevelWaitsToBeLoaded) {
  // Both settings are needed, since N and R count only with debug cheats and the skip code only
  // without them.
  for (int debugCheats : {1, 0}) {
    Shell& s = Ready(debugCheats);
    InGame(s, 0, 0);
    // While a start is pending the parts may already be released, so restarting or stepping here
    // would work on a level that is no longer loaded.
    state.LevelStartPending = true;  // a pack change has released the level
    trace.clear();
    Key(s, 'N');
    Key(s, 'R');
    Type(s, "SKIPAHEADZ");
    EXPECT_TRUE(trace.empty()) << debugCheats;
    EXPECT_EQ(state.CurrentLevelIndex, 0);
  }
}

TEST_F(FrameTest, WithoutDebugCheatsTheKeysAreOnlyTyped) {
  Shell& s = Ready(0);
  InGame(s);
  Type(s, "RNB");
  EXPECT_TRUE(trace.empty());
  Type(s, "SKIPAHEADZ");
  // The code ends in the same sequence as the N key: step, record, restart of the parts, silence.
  EXPECT_THAT(trace, ElementsAre("StepLevel forward", "RecordReachedLevel", "LevelMap.Restart",
                                 "World.Restart", "Hud.Reset", "StopAllSamples"));
  trace.clear();
  Type(s, "SKIPAHEADZ");  // typed twice, skips twice
  EXPECT_EQ(Count("StepLevel forward"), 1);
  EXPECT_EQ(state.CurrentLevelIndex, 2);
  trace.clear();
  // The first two codes moved from level 0 to 1 and then to 2, the last of pack 0.
  Type(s, "SKIPAHEADZ");  // at the last level the code does nothing
  EXPECT_EQ(Count("StepLevel forward"), 0);
}

// The world tests the typed codes at the start of its update, with the run's cheat setting.
TEST_F(FrameTest, TheWorldTestsTheTypedCodesOfTheCheatSettingInForce) {
  Shell& s = Ready(0);
  InGame(s);
  state.Lives = 2;
  Type(s, "EXTRAHEARTS");
  // The qualified call reaches the real update, because the override in RecWorld only records.
  world.World::Update();
  Type(s, "L");
  world.World::Update();
  // The long code gave one life (2 to 3), and L gave none while debug cheats are off. After the
  // switch below, L gives one, making 4.
  EXPECT_EQ(state.Lives, 3);
  s.MutableConfig().DebugCheats = 1;
  Type(s, "L");
  world.World::Update();
  EXPECT_EQ(state.Lives, 4);
}

TEST_F(FrameTest, DebugModeIgnoresTheSkipCode) {
  Shell& s = Ready(1);
  InGame(s);
  // With debug cheats on, the skip code neither steps on nor restarts anything, although its
  // letters include neither N, B nor R.
  Type(s, "SKIPAHEADZ");
  EXPECT_TRUE(trace.empty());
}

struct UnlockCase {
  int debugCheats;
  std::string typed;
  bool unlocks;
};

class UnlockCodeTest : public FrameTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockCodeTest, MenuCodeUnlocksEveryLevel) {
  const UnlockCase c = GetParam();
  Shell& s = Ready(c.debugCheats);
  // No game has been started, so the keys go to the menu.
  Type(s, c.typed);
  EXPECT_EQ(Count("UnlockAllLevels"), c.unlocks ? 1 : 0);
  // The menu still receives the keys of a code. A count of 1 holds because the last letter of each
  // listed code does not occur earlier in it; a new case must keep to that.
  EXPECT_EQ(Count("Menu.KeyDown " + std::to_string(c.typed.back())), 1);
}

// Each cheat setting has a code of its own: XYLAURELS without debug cheats, OP with them. The
// other two cases show a code failing under the wrong setting.
INSTANTIATE_TEST_SUITE_P(Codes, UnlockCodeTest,
                         ::testing::Values(UnlockCase{0, "XYLAURELS", true},
                                           UnlockCase{0, "OP", false}, UnlockCase{1, "OP", true},
                                           UnlockCase{1, "LAURELS", false}));

TEST_F(FrameTest, KeyThatStartsAGameIsAlsoTypedInTheGame) {
  Shell& s = Ready(1);
  // R is also the debug restart key, so one press could both start the game and restart a level
  // that is not loaded.
  menu.startGameOnKey = 'R';
  Key(s, 'R');
  // The menu started the game and the key is typed in it too; its level is not loaded yet, so
  // the debug restart waits for a key press in the running level.
  EXPECT_THAT(trace, ElementsAre("Menu.KeyDown 82"));
  EXPECT_EQ(s.Parts().input.TypedKeys().back(), 'R');
}

TEST_F(FrameTest, KeyUpReachesOnlyTheMenu) {
  Shell& s = Ready();
  platform::WindowEvent up{platform::WindowMessage::kKeyUp};
  up.key = 27;
  s.WindowProc(up);
  // InGame clears the trace, so the count of 0 further down covers the second key-up alone.
  EXPECT_EQ(Count("Menu.KeyUp 27"), 1);
  InGame(s);
  s.WindowProc(up);
  EXPECT_EQ(Count("Menu.KeyUp 27"), 0);
}

TEST_F(FrameTest, TypedTextReachesOnlyTheMenuAndTheCheatCodesStayWithTheKeys) {
  Shell& s = Ready();
  platform::WindowEvent text{platform::WindowMessage::kText};
  // 0xE9 is 233 in decimal, the number that the menu entry shows.
  text.key = 0xE9;
  s.WindowProc(text);
  EXPECT_EQ(Count("Menu.Text 233"), 1);
  // The text of a key is not typed as a key: the cheat codes see only the key codes.
  const std::size_t typed = s.Parts().input.TypedKeys().size();
  // L is itself a code with debug cheats on, so text that was also taken as a key press could
  // trigger it twice.
  text.key = 'L';
  s.WindowProc(text);
  EXPECT_EQ(s.Parts().input.TypedKeys().size(), typed);
  EXPECT_EQ(Count("Menu.Text 76"), 1);
  InGame(s);
  s.WindowProc(text);
  EXPECT_EQ(Count("Menu.Text 76"), 0);  // nothing in the game takes text
}

TEST_F(FrameTest, ActivationResumesMusicAndMinimisingStopsFrames) {
  Shell& s = Ready();
  sound.hasMusic = true;
  // Neither active nor minimised, as the event's fields are left at their defaults.
  platform::WindowEvent lost{platform::WindowMessage::kActivate};
  s.WindowProc(lost);
  EXPECT_TRUE(state.AppRunning);  // deactivated but visible: frames go on
  platform::WindowEvent minimised{platform::WindowMessage::kActivate};
  minimised.minimized = true;
  s.WindowProc(minimised);
  EXPECT_FALSE(state.AppRunning);
  platform::WindowEvent back{platform::WindowMessage::kActivate};
  back.active = true;
  s.WindowProc(back);  // the menu is not up yet: the music stays paused
  menu.Init();
  trace.clear();
  s.WindowProc(back);
  // In the menu the track resumes looped, in the game (below) unlooped. In both cases restart=0
  // makes it go on instead of beginning again.
  EXPECT_THAT(trace, ElementsAre("Music.Play loop=1 restart=0", "Input.Acquire"));
  InGame(s);
  s.WindowProc(back);
  EXPECT_THAT(trace, ElementsAre("Music.Play loop=0 restart=0", "Input.Acquire"));
  EXPECT_EQ(Count("Music.Pause"), 0);
}

TEST_F(FrameTest, TimerStepsAreSharedWithEveryPart) {
  Shell& s = Ready();
  s.Frame();
  EXPECT_EQ(state.FrameStep, 0.0);  // the first frame measures nothing
  clock.Advance(20);
  state.GamePaused = true;
  s.Frame();
  EXPECT_EQ(state.FrameStep, 0.0);
  // Pausing stops FrameStep but not PanelStep, so panels still move in a paused game. The 20 ms
  // are turned into ticks by kTicksPerMs.
  EXPECT_DOUBLE_EQ(state.PanelStep, 20 * FrameTimer::kTicksPerMs);
}

class StartupTest : public ShellTest {};

TEST_F(StartupTest, InitAppRunsInOrderAndHoldsTheTitleThreeSeconds) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\n");
  Shell& s = MakeShell();
  ASSERT_EQ(s.InitApp(), 0);
  // The sounds load before the device is set up, and input is created only once the first stages
  // are on screen. The start-up images go last, after the title has been held.
  EXPECT_THAT(trace,
              ElementsAre("Sound.Load", "InitD3D 32 0", "Loading.LoadImages", "Loading.LoadStartup",
                          "Stage 0", "Stage 1", "Input.Create", "Input.Acquire", "ResetShake",
                          "Menu.Init", "Stage 2", "Stage 3", "Stage 4", "Stage 5", "Stage 6",
                          "Stage 7", "Stage 8", "Stage 8", "Loading.ReleaseStartup"));
  // The clock moves only when told to, so loading takes no time here and the full hold is waited
  // out.
  EXPECT_EQ(clock.Milliseconds(), 1000u + Shell::kStartupHoldMs);
  EXPECT_EQ(state.LoadingStage, 0);
  EXPECT_EQ(s.Config().FullScreen, 0);
  EXPECT_EQ(s.Config().VSync, 0);
  // The file names neither DebugCheats nor LoadingLog, so 0 and 3 are the values used for absent
  // keys.
  EXPECT_EQ(s.Config().DebugCheats, 0);
  EXPECT_EQ(s.Config().LoadingLog, 3);
}

TEST_F(StartupTest, RunStrStartSkipsTheMenu) {
  // Set before InitApp, so start-up already finds a game chosen and does not build the menu.
  state.GameMode = 1;
  Shell& s = MakeShell();
  ASSERT_EQ(s.InitApp(), 0);
  EXPECT_EQ(Count("Menu.Init"), 0);
}

// Settings that would not start (no file: full screen at a depth no screen offers) fall back to a
// window at 32 bits, and the file says so afterwards; the rest of a file stays as it was.
struct SettingsCase {
  const char* name;
  const char* file;  // null: no settings file at all
  int fullScreen;    // what the start used
  int depth;
  const char* after;   // the file afterwards
  const char* logged;  // the log's word on it, empty for none
};

class SettingsFallbackTest : public StartupTest,
                             public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFallbackTest, SettingsThatCannotStartFallBackToAWindowAt32Bits) {
  const SettingsCase c = GetParam();
  // The fixture has already created this folder. Removing it lets the null case start without even
  // the directory, which the shell must then make itself.
  std::filesystem::remove_all(folder_ / "Data");
  if (c.file != nullptr) {
    std::filesystem::create_directories(folder_ / "Data" / "Config");
    // Written directly because WriteConfig would add the section header, which the garbage case
    // must not have.
    std::ofstream(folder_ / "Data" / "Config" / "Config.ini", std::ios::binary) << c.file;
  }
  RunOptions options;
  options.frames = 1;
  Shell& s = MakeShell(options);
  ASSERT_EQ(s.Main(), 0);
  EXPECT_EQ(s.Config().FullScreen, c.fullScreen);
  EXPECT_EQ(window.IsFullScreen(), c.fullScreen != 0);
  EXPECT_EQ(s.Config().Depth, c.depth);
  // Compares the whole file, so lines that were added, lost or moved are noticed as well as wrong
  // values.
  EXPECT_EQ(ReadFile("Data/Config/Config.ini"), c.after);
  const std::string text = ReadFile("Vantrel.log");
  // An empty text asks for more than no match: usable settings must leave no "Config:" line in the
  // log at all.
  if (*c.logged == '\0') {
    EXPECT_THAT(text, Not(HasSubstr("Config:")));
  } else {
    EXPECT_THAT(text, HasSubstr(c.logged));
  }
}

// Repairs touch only what is unusable. A missing key is added at the end of its section, a bad
// Depth is replaced in place while FullScreen=1 stays, text without a section gets one after it,
// and a usable file is left byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFallbackTest,
    ::testing::Values(
        SettingsCase{
            "Missing", nullptr, 0, 32,
            "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=1\r\nMaxFps=60\r\n"
            "ShowFPS=0\r\nDebugCheats=0\r\nDefaultVolume=50\r\nRunStr=\r\n"
            "ScoreBoard=0\r\nGameSpeed=100\r\n",
            "Config: Data\\Config\\Config.ini is missing: written anew"},
        SettingsCase{"NoFullScreen", "[CONFIG]\r\nDepth=16\r\nVsync=0\r\n", 0, 16,
                     "[CONFIG]\r\nDepth=16\r\nVsync=0\r\nFullScreen=0\r\n",
                     "has no FullScreen: written anew"},
        SettingsCase{"DepthThree", "[CONFIG]\r\nFullScreen=1\r\nDepth=3\r\nVsync=1\r\n", 1, 32,
                     "[CONFIG]\r\nFullScreen=1\r\nDepth=32\r\nVsync=1\r\n",
                     "has no usable Depth: written anew"},
        SettingsCase{"Garbage", "\x01\x02not a settings file", 0, 32,
                     "\x01\x02not a settings file\r\n[CONFIG]\r\nFullScreen=0\r\nDepth=32\r\n",
                     "has no FullScreen and no usable Depth: written anew"},
        SettingsCase{"Usable", "[CONFIG]\r\nFullScreen=0\r\nDepth=16\r\nVsync=1\r\n", 0, 16,
                     "[CONFIG]\r\nFullScreen=0\r\nDepth=16\r\nVsync=1\r\n", ""}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

TEST_F(StartupTest, SlowLoadingIsNotHeldLonger) {
  Shell& s = MakeShell();
  struct SlowMenu : RecMenu {
    using RecMenu::RecMenu;
    platform::ManualClock* clock = nullptr;
    int Init() override {
      // Building the menu now takes five seconds, longer than the three for which the title is
      // held.
      clock->Advance(5000);
      return RecMenu::Init();
    }
  };
  SlowMenu slow(state, loading, progress, sound, trace);
  slow.clock = &clock;
  // The same list as in MakeShell, with `slow` in the menu's place; the members are matched by
  // position, so the order must stay in step.
  ShellParts parts{log,      window, clock, renderer, input, sound,
                   progress, slow,   world, levelMap, hud,   loading};
  Shell slowShell(state, grids, parts);
  ASSERT_EQ(slowShell.InitApp(), 0);
  // 1000 + 5000 = 6000: the hold counts from the start of loading and adds nothing once it has
  // passed.
  EXPECT_EQ(clock.Milliseconds(), 6000u);
  (void)s;
}

struct SyncCase {
  const char* name;
  bool vsyncInForce;
  const char* settings;
  uint32_t framesMs;  // the clock's move over the ten frames after the first
};

class FrameSyncTest : public StartupTest, public ::testing::WithParamInterface<SyncCase> {};

// The display's own sync holds the frames when the driver gives it; only without it does the
// frame cap sleep. The loading frames and the game's frames are held alike.
TEST_P(FrameSyncTest, TheCapSleepsOnlyWithoutVerticalSync) {
  const SyncCase& c = GetParam();
  WriteConfig(c.settings);
  // Set before the shell starts, because the loading frames already depend on it.
  renderer.vsyncInForce = c.vsyncInForce;
  RunOptions options;
  options.frames = 11;
  uint32_t first = 0;
  uint32_t last = 0;
  // The first call sets `first` and later ones overwrite `last`, so the difference leaves out
  // start-up and the first frame.
  options.afterFrame = [&](Shell& shell) {
    (shell.FramesRun() == 1 ? first : last) = clock.Milliseconds();
  };
  const uint32_t before = clock.Milliseconds();
  ASSERT_EQ(MakeShell(options).Main(), 0);
  EXPECT_EQ(last - first, c.framesMs);
  // Start-up: the title's three seconds, plus the cap on the loading frames when it applies.
  EXPECT_GE(first - before, Shell::kStartupHoldMs);
  // Sleeps are counted for the whole run. Where no cap applies the count must be zero, so the hold
  // at start-up may not go through the same kind of sleep.
  EXPECT_EQ(clock.SleepsUntil() > 0, c.framesMs > 0);
}

// Ten frames at 60 per second take 166.7 ms, which the whole-millisecond clock shows as 166; at 50
// they take 10 * 20 = 200. MaxFps=0 means no cap, and with vertical sync in force the cap of 60 is
// not applied.
INSTANTIATE_TEST_SUITE_P(
    Sync, FrameSyncTest,
    ::testing::Values(
        SyncCase{"VsyncHoldsTheFrames", true, "FullScreen=0\r\nDepth=32\r\nMaxFps=60\r\n", 0},
        SyncCase{"CapWithoutVsync", false, "FullScreen=0\r\nDepth=32\r\nMaxFps=60\r\n", 166},
        SyncCase{"CapOfFifty", false, "FullScreen=0\r\nDepth=32\r\nMaxFps=50\r\n", 200},
        SyncCase{"NoCap", false, "FullScreen=0\r\nDepth=32\r\nMaxFps=0\r\n", 0}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return info.param.name; });

TEST_F(StartupTest, LogHasStartBannerAndFinishLines) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\n");
  RunOptions options;
  options.frames = 3;
  Shell& s = MakeShell(options);
  EXPECT_EQ(s.Main(), 0);
  // Three frames, then the close, which like every close runs one last frame.
  EXPECT_EQ(s.FramesRun(), 4);
  const std::string text = ReadFile("Vantrel.log");
  // MatchesRegex must match the whole text, so one extra line in the log, such as a settings
  // message, fails the test. Only the times and dates are left open.
  EXPECT_THAT(text, ::testing::MatchesRegex(
                        "Started: [0-9]{2}:[0-9]{2}:[0-9]{2}, [0-9]{2}/[0-9]{2}/[0-9]{4}\n\n"
                        "={52}\nPelko: Vantrel\n={52}\n\n"
                        "Music & Sounds Loading   OK\n\n"
                        "\nFinished: [0-9]{2}:[0-9]{2}:[0-9]{2}, [0-9]{2}/[0-9]{2}/[0-9]{4}\n"));
  EXPECT_EQ(Count("Input.Release"), 1);
  EXPECT_EQ(Count("Cleanup"), 1);
}

TEST_F(StartupTest, FailedStartLogsFailureWithoutFinishLine) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\n");
  // The device set-up fails after the sounds have loaded, which is why their line still precedes
  // the failure in the log.
  renderer.initResult = kFail;
  Shell& s = MakeShell();
  EXPECT_NE(s.Main(), 0);
  const std::string text = ReadFile("Vantrel.log");
  EXPECT_TRUE(text.ends_with("Music & Sounds Loading   OK\n\nInitApp   FAILED")) << text;
  EXPECT_THAT(text, Not(HasSubstr("Finished")));
  // Start-up stops at the renderer and does not go on to the input device.
  EXPECT_EQ(Count("Input.Create"), 0);
}

TEST_F(StartupTest, InputFailureReleasesInputAndFails) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\n");
  input.createResult = -5;
  Shell& s = MakeShell();
  // The input device's own code is handed on unchanged.
  EXPECT_EQ(s.InitApp(), -5);
  // Release is called although Create failed.
  EXPECT_EQ(Count("Input.Release"), 1);
  EXPECT_EQ(Count("Menu.Init"), 0);
}

TEST_F(StartupTest, SecondRunTruncatesTheLog) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\n");
  RunOptions options;
  options.frames = 1;
  MakeShell(options).Main();
  const std::string first = ReadFile("Vantrel.log");
  MakeShell(options).Main();
  // Sizes are compared because the two runs may carry different times, whose width is fixed. An
  // appended log would be about twice as long.
  EXPECT_EQ(ReadFile("Vantrel.log").size(), first.size());
}

TEST_F(StartupTest, MessagesQueuedBeforeAFrameAreHandledFirst) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\n");
  RunOptions options;
  options.frames = 2;
  Shell& s = MakeShell(options);
  // Main is split into InitApp and MessageLoop here, so that an event can be queued and the trace
  // cleared between the two.
  ASSERT_EQ(s.InitApp(), 0);
  platform::WindowEvent key{platform::WindowMessage::kKeyDown};
  key.key = 'Q';
  window.Post(key);
  trace.clear();
  s.MessageLoop();
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], "Input.Acquire");  // the window's activation on showing
  EXPECT_EQ(trace[1], "Menu.KeyDown 81");
  // The two frames asked for, plus the last one that closing runs.
  EXPECT_EQ(Count("Present"), 3);
}

TEST_F(StartupTest, ClosingWhileMinimisedRunsOneLastFrame) {
  WriteConfig("FullScreen=0\r\nDepth=32\r\n");
  Shell& s = MakeShell();
  ASSERT_EQ(s.InitApp(), 0);
  platform::WindowEvent drop;
  // Empties the queue of what start-up posted. The activation left there would otherwise be
  // handled in the loop and could set the application running again.
  while (window.Poll(drop)) {
  }
  // With this false the loop runs no ordinary frames, so the single Present below belongs to the
  // close.
  state.AppRunning = false;
  window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
  trace.clear();
  s.MessageLoop();
  EXPECT_EQ(Count("Present"), 1);
}

}  // namespace
}  // namespace vantrel::testing
