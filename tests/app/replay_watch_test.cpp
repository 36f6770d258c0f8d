// A shipped solution watched with the viewer's controls: pausing and stepping change nothing of the
// run, and taking over hands the game to the player at exactly the state the replay had reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "actors/hero.h"
#include "actors/monster.h"
#include "app/application.h"
#include "app/replay_run.h"
#include "app/replay_watch.h"
#include "app/shell.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "platform/clock.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel {
namespace {

constexpr char kSolution[] = "standard_00_first_steps_03.vrp";
constexpr long long kHandOver = 150;  // frames into the solution, the hero on a floor
constexpr int kLeftKey = 0xCB;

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
                ScriptedInputSource* devices = nullptr, platform::ManualClock* clock = nullptr) {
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

}  // namespace
}  // namespace vantrel
