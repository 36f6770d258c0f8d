// The game speed of the options: it slows or hastens the game's clock, not the rules, and a run
// recorded at a speed plays back exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "actors/hero.h"
#include "app/application.h"
#include "app/shell.h"
#include "input/game_speed.h"
#include "input/scripted_input_source.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "replay_runner.h"
#include "test_pack.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel {
namespace {

constexpr int kRightKey = 0xCD;  // the shipped Run right
// Frames at the normal speed, of the level's start before the hero can run and of running; at
// another speed as many frames as give the same game time.
constexpr int kWaitFrames = 60;
constexpr int kHeldFrames = 60;
constexpr uint32_t kFrameMs = 16;

struct SpeedRun {
  std::string positions;  // the hero's x after every frame of play
  double travelled = 0;   // pixels run while the key was held
};

class GameSpeedTest : public ::testing::Test {
 protected:
  GameSpeedTest() { testing::WriteHeroPack("hero.lpk", 1); }

  void SetSpeed(int percent) {
    platform::WritePrivateProfileStringA("CONFIG", "GameSpeed", std::to_string(percent),
                                         "Data\\Config\\Config.ini");
  }

  // Starts in the hero pack at `percent`, holds Run right for kHeldFrames frames' worth of game
  // time, then closes.
  SpeedRun Run(int percent, const std::string& record = {}) {
    SetSpeed(percent);
    const int waitFrames = kWaitFrames * 100 / percent;
    const int heldFrames = kHeldFrames * 100 / percent;
    ScriptedInputSource keys;
    platform::ManualClock clock(1);
    ApplicationSetup setup;
    setup.commandLine.headless = true;
    setup.commandLine.pack = "hero.lpk";
    setup.commandLine.record = record;
    setup.clock = &clock;
    setup.input = &keys;
    SpeedRun run;
    int played = -waitFrames;
    double startX = 0;
    setup.afterFrame = [&](Shell& shell) {
      clock.Advance(kFrameMs);
      if (shell.State().GameMode != 1 || shell.State().LevelStartPending) return;
      const Hero* hero = shell.Parts().world.GetHero();
      if (hero == nullptr || played == heldFrames) return;
      if (++played <= 0) return;
      if (played == 1) {
        startX = hero->x;
        keys.PressKey(kRightKey);
      }
      run.positions += std::to_string(hero->x) + "\n";
      run.travelled = hero->x - startX;
      if (played == heldFrames) {
        shell.Parts().window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
      }
    };
    EXPECT_EQ(RunApplication(setup), 0);
    EXPECT_EQ(played, heldFrames);
    return run;
  }

  testing::ProgramFolderCopy folder_;
};

// In the same game time the hero runs as far at every speed, in as many more (or fewer) frames
// as the speed asks: the clock changed, not the rules.
TEST_F(GameSpeedTest, TheHeroRunsAsFarInTheSameGameTimeAtEverySpeed) {
  const double normal = Run(100).travelled;
  ASSERT_GT(normal, 40);
  for (const int percent : {50, 75, 125}) {
    EXPECT_NEAR(Run(percent).travelled, normal, 3.0) << percent << " %";
  }
}

TEST_F(GameSpeedTest, ARunRecordedAtHalfSpeedPlaysBackExactly) {
  const SpeedRun recorded = Run(50, std::filesystem::absolute("half.vrp").string());
  EXPECT_NE(folder_.Read("half.vrp").find("\nspeed 50\n"), std::string::npos);
  // Played back where the settings say otherwise: the replay's own speed rules.
  SetSpeed(125);
  std::string replayed;
  int played = 0;
  const ReplayRunResult result = RunReplayHeadless("half.vrp", [&](Shell& shell) {
    if (shell.State().GameMode != 1 || shell.State().LevelStartPending) return;
    const Hero* hero = shell.Parts().world.GetHero();
    if (hero != nullptr && ++played > 2 * kWaitFrames &&
        played <= 2 * (kWaitFrames + kHeldFrames)) {
      replayed += std::to_string(hero->x) + "\n";
    }
  });
  EXPECT_EQ(result.exitStatus, 0) << result.report.message;
  EXPECT_EQ(result.report.played, result.report.recorded);
  EXPECT_EQ(replayed, recorded.positions);
  // And the player's setting is not changed by watching.
  EXPECT_EQ(platform::GetPrivateProfileIntA("CONFIG", "GameSpeed", 0, "Data\\Config\\Config.ini"),
            125);
}

// A replay plays at its own speed: whatever the options are set to, a solution recorded at 100 %
// still plays to its win.
TEST_F(GameSpeedTest, EverySpeedSettingLeavesTheSolutionsAsRecorded) {
  std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                            "packs");
  const std::filesystem::path solution =
      std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / "replays" / "kids_00_first_steps_02.vrp";
  for (const int percent : kGameSpeeds) {
    SetSpeed(percent);
    const ReplayRunResult result = RunReplayHeadless(solution);
    EXPECT_EQ(result.exitStatus, 0) << percent << " %: " << result.report.message;
    EXPECT_TRUE(result.report.played.won) << percent << " %";
  }
}

}  // namespace
}  // namespace vantrel
