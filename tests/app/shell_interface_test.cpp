// The real program, headless, in a copy of the program folder: the in-game interface ends levels
// through the shell as a player sees it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/application.h"
#include "app/shell.h"
#include "app/test_pack.h"
#include "audio/sound.h"
#include "audio/sound_system.h"
#include "hud/hud.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "progress/progress.h"
#include "world/level_map.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel::testing {
namespace {

constexpr int kEscapeKey = 1;
constexpr int kReturnKey = 28;
constexpr int kSpaceKey = 57;
constexpr int kDownKey = 208;

class ShellInterfaceTest : public ::testing::Test {
 protected:
  ShellInterfaceTest() {
    WriteHeroPack("two.lpk", 2);
    setup.commandLine.headless = true;
    setup.commandLine.pack = "two.lpk";
    setup.commandLine.frames = 600;
    setup.clock = &clock;
    setup.input = &input;
  }
  // Runs the game; `each` sees every frame's end with its number and says when the test has seen
  // enough (the window then closes).
  template <class Each>
  int Run(Each each) {
    bool closing = false;
    setup.afterFrame = [&](Shell& shell) {
      if (each(shell, shell.FramesRun()) && !closing) {
        closing = true;
        shell.Parts().window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
      }
      clock.Advance(16);
    };
    return RunApplication(setup);
  }
  // Down on frame `frame`, up two frames later.
  void Tap(long now, long frame, int key) {
    if (now == frame) input.PressKey(key);
    if (now == frame + 2) input.ReleaseKey(key);
  }

  ProgramFolderCopy folder;
  platform::ManualClock clock{1};
  ScriptedInputSource input;
  ApplicationSetup setup;
};

TEST_F(ShellInterfaceTest, AWonLevelGoesOnOnceItsPanelIsSentAway) {
  long nextLevelAt = -1;
  bool panelShown = false;
  const int status = Run([&](Shell& shell, long frame) {
    GameState& game = shell.Parts().world.Game();
    if (frame == 60) game.LevelWon = true;  // the hero has walked out through the exit
    panelShown = panelShown || shell.Parts().hud.LevelCompletePanel().open;
    Tap(frame, 150, kSpaceKey);
    if (nextLevelAt < 0 && shell.State().CurrentLevelIndex == 1) nextLevelAt = frame;
    return nextLevelAt >= 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(panelShown);
  ASSERT_GT(nextLevelAt, 150) << "the level waits for the player to send its panel away";
  EXPECT_LT(nextLevelAt, 250) << "then the screen fades out and the next level starts";
}

// A pack whose second level is set in the seaside ruins: once the first is won, the second is
// drawn with that world's pictures and plays that world's track.
TEST_F(ShellInterfaceTest, TheNextLevelOfAnotherWorldLoadsThatWorld) {
  WriteHeroPack("worlds.lpk", 2, {0, 1});
  setup.commandLine.pack = "worlds.lpk";
  bool secondRuns = false;
  std::size_t wonAt = 0;  // the log's length when the first level was won
  std::string loadedSince;
  int world = -1;
  std::string track;
  std::string wanted;
  bool mapLoaded = false;
  const int status = Run([&](Shell& shell, long frame) {
    GameState& game = shell.Parts().world.Game();
    if (frame == 60) {
      game.LevelWon = true;
      wonAt = folder.Read("Vantrel.log").size();
    }
    Tap(frame, 150, kSpaceKey);
    if (shell.State().CurrentLevelIndex != 1 || shell.State().LevelStartPending) return false;
    // The second level has run a frame of its own.
    secondRuns = true;
    loadedSince = folder.Read("Vantrel.log").substr(wonAt);
    world = shell.State().CurrentWorld;
    Sound* music = shell.Parts().sound.Music();
    track = music != nullptr ? music->Path() : "";
    wanted = shell.Parts().progress.MusicPlaylist().at(1);
    mapLoaded = shell.Parts().levelMap.Pictures().backBackground.texture != 0;
    return true;
  });
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(secondRuns);
  EXPECT_EQ(world, 1);
  EXPECT_TRUE(mapLoaded);
  for (const char* picture : {"Data\\Game\\Worlds\\2\\BackGround\\BackGround1.dds Loaded   OK",
                              "Data\\Game\\Worlds\\2\\Blocks\\Block.tga Loaded   OK",
                              "Data\\Game\\Worlds\\2\\Gems\\Gem1.dds Loaded   OK",
                              "Data\\Game\\Interface\\StatusPanel2.dds Loaded   OK"}) {
    EXPECT_NE(loadedSince.find(picture), std::string::npos) << picture << "\n" << loadedSince;
  }
  EXPECT_EQ(loadedSince.find("Worlds\\1\\"), std::string::npos) << loadedSince;
  EXPECT_EQ(track, wanted);
}

TEST_F(ShellInterfaceTest, MainMenuOnTheEscapePanelReturnsToTheMenu) {
  long menuAt = -1;
  bool paused = false;
  const int status = Run([&](Shell& shell, long frame) {
    Tap(frame, 60, kEscapeKey);
    if (frame == 70) paused = shell.State().GamePaused;
    for (int i = 0; i < 4; ++i) Tap(frame, 160 + 10 * i, kDownKey);  // down to Main menu
    Tap(frame, 210, kReturnKey);
    if (menuAt < 0 && shell.State().GameMode == 0) menuAt = frame;
    return menuAt >= 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(paused);
  EXPECT_GT(menuAt, 212);
}

// Keys pressed and let go between two frames, as a quick tap on a fast machine is: the pause
// panel opens and is worked, and the hero digs.
TEST_F(ShellInterfaceTest, KeysTappedBetweenTwoFramesAreEachTakenOnce) {
  WriteHeroPack("dig.lpk", 1);
  {
    // A diggable block in the floor left of the hero, the cell a dig to the left opens.
    std::fstream pack("dig.lpk", std::ios::in | std::ios::out | std::ios::binary);
    pack.seekp(12 + 2 * (10 + 6 * 40 + 2));
    pack.put(1);
  }
  setup.commandLine.pack = "dig.lpk";
  constexpr int kDigLeftKey = 44;
  bool paused = false;
  bool resumed = false;
  int dugCode = 0;
  long menuAt = -1;
  const int status = Run([&](Shell& shell, long frame) {
    if (frame == 60) input.TapKey(kEscapeKey);
    if (frame == 70) paused = shell.State().GamePaused;
    if (frame == 160) input.TapKey(kEscapeKey);  // and away again, once it has opened
    if (frame == 220) resumed = !shell.State().GamePaused;
    if (frame == 230) input.TapKey(kDigLeftKey);
    if (frame == 270) dugCode = LevelAt(shell.Grids(), 2, 6);
    if (frame == 280) input.TapKey(kEscapeKey);
    for (int i = 0; i < 4; ++i) {
      if (frame == 380 + 10 * i) input.TapKey(kDownKey);  // down to Main menu
    }
    if (frame == 430) input.TapKey(kReturnKey);
    if (menuAt < 0 && shell.State().GameMode == 0) menuAt = frame;
    return menuAt >= 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(paused);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(dugCode, 101);  // an open hole
  EXPECT_GT(menuAt, 430);
}

// A quick tap of M, as a real key gives it, shows the level map (it once showed nothing here); a
// tap of any key sends it away.
TEST_F(ShellInterfaceTest, TheMapKeyTappedShowsTheMapAndAnyKeyTappedSendsItAway) {
  std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                            "packs");
  setup.commandLine.pack =
      (std::filesystem::current_path() / "packs/kids/02_treasure_hunts.lpk").string();
  setup.commandLine.level = 2;
  constexpr int kMapKey = 50;
  bool pausedBefore = true;
  bool shown = false;
  bool away = false;
  const int status = Run([&](Shell& shell, long frame) {
    const Panel& map = shell.Parts().hud.MapPanel();
    if (frame == 99) pausedBefore = shell.State().GamePaused;
    if (frame == 100) input.TapKey(kMapKey);
    if (frame == 160) shown = map.open && map.settled && shell.State().GamePaused;
    if (frame == 170) input.TapKey(kSpaceKey);
    if (frame == 260) away = !map.open && !shell.State().GamePaused;
    return frame == 260;
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(pausedBefore);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(away);
}

}  // namespace
}  // namespace vantrel::testing
