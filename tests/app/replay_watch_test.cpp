// A shipped solution watched with the viewer's controls: pausing and stepping change nothing of the
// run, and taking over hands the game to the player at exactly the state the replay had reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "actors/hero.h"
#include "actors/monster.h"
#include "app/application.h"
#include "app/level_attempts.h"
#include "app/replay_run.h"
#include "app/replay_watch.h"
#include "app/shell.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "platform/clock.h"
#include "platform/temp_dir.h"
#include "replay_runner.h"
#include "world/recording_context.h"
#include "world/world.h"
#include "world/world_digest.h"

namespace vantrel {
namespace {

constexpr char kSolution[] = "standard_00_first_steps_03.vrp";
constexpr long long kHandOver = 150;  // frames into the solution, the hero on a floor
constexpr int kLeftKey = 0xCB;
constexpr int kEscapeKey = 0x01;  // scan codes
constexpr int kDownKey = 0xD0;
constexpr int kReturnKey = 0x1C;

// What decides how the level goes on: the hero, the monsters, the gems, lives and score.
std::string Digest(Shell& shell) {
  World& world = shell.Parts().world;
  std::string text = "score " + std::to_string(world.Game().Score) + " gems " +
                     std::to_string(world.Game().GemsLeft) + " lives " +
                     std::to_string(shell.State().Lives);
  if (const Hero* hero = world.GetHero()) {
    text += " hero " + std::to_string(hero->x) + "," + std::to_string(hero->posy_ground);
  }
  for (const auto& monster : world.Lists().monsters) {
    text +=
        " monster " + std::to_string(monster->posx) + "," + std::to_string(monster->posy_ground);
  }
  return text;
}

class ReplayWatchTest : public ::testing::Test {
 protected:
  ReplayWatchTest() {
    std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                              "packs");
  }

  struct Watched {
    int status = 0;
    ReplayReport report;
  };

  // Plays the solution with the controls in hand; `step` sees every frame's end with them.
  Watched Watch(const std::function<void(Shell&, WatchControls&)>& step,
                ScriptedInputSource* devices = nullptr, platform::ManualClock* clock = nullptr,
                LevelAttempts** attempts = nullptr) {
    Watched result;
    ReplayWatch* watch = nullptr;
    ApplicationSetup setup;
    setup.commandLine.headless = true;
    setup.commandLine.replay =
        (std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / "replays" / kSolution).string();
    setup.watched = true;
    setup.watch = &watch;
    setup.input = devices;
    setup.clock = clock;
    setup.replayReport = &result.report;
    setup.attempts = attempts;
    setup.afterFrame = [&](Shell& shell) { step(shell, watch->Controls()); };
    result.status = RunApplication(setup);
    return result;
  }

  testing::ProgramFolderCopy folder_;
};

TEST_F(ReplayWatchTest, PausingAndSteppingLeaveTheSolutionAsRecorded) {
  std::string plain;
  const Watched straight = Watch([&](Shell& shell, WatchControls&) { plain = Digest(shell); });
  ASSERT_EQ(straight.status, 0) << straight.report.message;
  ASSERT_TRUE(straight.report.played.won);

  std::string held;
  const Watched paused = Watch([&](Shell& shell, WatchControls& controls) {
    held = Digest(shell);
    // Paused at frame 100, stepped five frames, then on at four times the pace.
    if (shell.FramesRun() == 100) controls.OnKey(' ');
    if (shell.FramesRun() >= 100 && shell.FramesRun() < 105) controls.OnKey(0xBE);
    if (shell.FramesRun() == 105) {
      EXPECT_TRUE(controls.Paused());
      controls.OnKey(' ');
      controls.OnKey('4');
    }
  });
  EXPECT_EQ(paused.status, 0) << paused.report.message;
  EXPECT_EQ(paused.report.played, straight.report.played);
  EXPECT_EQ(held, plain);
}

TEST_F(ReplayWatchTest, TakingOverGivesThePlayerTheGameAtTheReplaysState) {
  std::string atHandOver;
  std::string recordedLater;
  const Watched straight = Watch([&](Shell& shell, WatchControls&) {
    if (shell.FramesRun() == kHandOver) atHandOver = Digest(shell);
    if (shell.FramesRun() == kHandOver + 40) recordedLater = Digest(shell);
  });
  ASSERT_FALSE(atHandOver.empty());

  ScriptedInputSource devices;
  platform::ManualClock clock(1);
  std::string handedOver;
  double heroX = 0;
  double ranTo = 0;
  const Watched taken = Watch(
      [&](Shell& shell, WatchControls& controls) {
        const long frame = shell.FramesRun();
        if (frame == kHandOver) {
          handedOver = Digest(shell);
          controls.OnKey('T');
        }
        if (frame == kHandOver + 1) {
          heroX = shell.Parts().world.GetHero()->x;
          devices.PressKey(kLeftKey);
        }
        clock.Advance(16);  // the machine's clock, which the game follows from the hand-over
        if (frame == kHandOver + 40) {
          ranTo = shell.Parts().world.GetHero()->x;
          EXPECT_NE(Digest(shell), recordedLater);
          shell.Parts().window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
        }
      },
      &devices, &clock);
  EXPECT_EQ(handedOver, atHandOver);
  EXPECT_EQ(taken.status, 0) << taken.report.message;
  EXPECT_EQ(taken.report.takenOverAt, kHandOver);  // the last frame the recording played
  // The player's key moves the hero, not the recording.
  EXPECT_LT(ranTo, heroX - 20);
}

// After the take-over the run is a normal game of the level: the level after it (skipped to with
// the typed code) offers Show me how, and the player's attempt at it is recorded and plays back
// to the world the game was in; the Escape panel's Main menu ends the watch with the status that
// sends the waiting game to its menu as well.
TEST_F(ReplayWatchTest, AGameTakenOverGoesOnAsANormalGameUntilTheMenu) {
  ScriptedInputSource devices;
  platform::ManualClock clock(1);
  LevelAttempts* attempts = nullptr;
  constexpr long kLook = kHandOver + 120;
  std::string attempt;
  uint64_t digest = 0;
  bool solutionOffered = false;
  bool attemptOffered = false;
  int level = -1;
  const Watched taken = Watch(
      [&](Shell& shell, WatchControls& controls) {
        const long frame = shell.FramesRun();
        const auto tap = [&](int code, long at) {
          if (frame == at) devices.PressKey(code);
          if (frame == at + 2) devices.ReleaseKey(code);
        };
        if (frame == kHandOver) controls.OnKey('T');
        if (frame == kHandOver + 5) {
          for (const char c : std::string("SKIPAHEADZ")) {
            platform::WindowEvent event{platform::WindowMessage::kKeyDown};
            event.key = c;
            shell.Parts().window.Post(event);
          }
        }
        if (frame == kHandOver + 40) devices.PressKey(kLeftKey);
        if (frame == kLook) {
          devices.ReleaseKey(kLeftKey);
          level = shell.State().CurrentLevelIndex;
          solutionOffered = shell.State().LevelSolutionAvailable;
          attemptOffered = shell.State().AttemptAvailable;
          attempt = attempts != nullptr ? attempts->Replay() : std::string();
          const ShellParts& parts = shell.Parts();
          digest = WorldDigest(parts.world, shell.Grids(), shell.State(), *parts.random);
        }
        // Escape, then down four rows to Main menu.
        tap(kEscapeKey, kLook + 10);
        for (int row = 0; row < 4; ++row) tap(kDownKey, kLook + 100 + 10 * row);
        tap(kReturnKey, kLook + 150);
        clock.Advance(16);
        // Should the menu never come, the run still ends.
        if (frame == kLook + 1000) {
          shell.Parts().window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
        }
      },
      &devices, &clock, &attempts);
  EXPECT_EQ(taken.status, kReplayToMenu) << taken.report.message;
  EXPECT_EQ(taken.report.takenOverAt, kHandOver);
  EXPECT_EQ(level, 3) << "the typed code did not skip to the next level";
  EXPECT_TRUE(solutionOffered);
  EXPECT_TRUE(attemptOffered);
  ASSERT_FALSE(attempt.empty());
  platform::test_util::WriteBytes("attempt.vrp", attempt);
  const ReplayRunResult run = RunReplayHeadless("attempt.vrp", {}, ReplayWay::kChecked);
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_EQ(run.report.worldDigest, digest);
}

}  // namespace
}  // namespace vantrel
