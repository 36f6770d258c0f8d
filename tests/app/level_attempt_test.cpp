// The player's own attempt at a level, recorded in memory inside a running game: played back on
// its own, it reaches exactly the world the game was in, across a level entered from the one
// before and a life lost on the way; saved, it plays back to the same outcome, and damaged it is
// refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/application.h"
#include "app/level_attempts.h"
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

using platform::test_util::ReadBytes;
using platform::test_util::WriteBytes;

constexpr char kPack[] = "packs/standard/01_deep_country.lpk";
constexpr int kEscape = 0x01;  // scan codes
constexpr int kDown = 0xD0;
constexpr int kReturn = 0x1C;
constexpr int kRight = 0xCD;
constexpr int kLeft = 0xCB;

// A scripted player: walks, skips to the next level with the typed code, gives a life up
// through the Escape panel's Restart, and walks on.
void Play(long frame, ScriptedInputSource& keys, platform::Window& window) {
  auto press = [&](int code, long at) {
    if (frame == at) keys.PressKey(code);
    if (frame == at + 2) keys.ReleaseKey(code);
  };
  if (frame == 20) keys.PressKey(kRight);
  if (frame == 90) keys.ReleaseKey(kRight);
  if (frame == 100) {
    for (const char c : std::string("SKIPAHEADZ")) {
      platform::WindowEvent event{platform::WindowMessage::kKeyDown};
      event.key = c;
      window.Post(event);
    }
  }
  if (frame == 130) keys.PressKey(kLeft);
  if (frame == 200) keys.ReleaseKey(kLeft);
  press(kEscape, 210);
  press(kDown, 300);
  press(kReturn, 320);
  if (frame == 420) keys.PressKey(kRight);
}

class LevelAttemptTest : public ::testing::Test {
 protected:
  LevelAttemptTest() {
    std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                              "packs");
  }

  // Plays the script for `frames` frames; after each frame in `cuts`, keeps the attempt so far
  // and the world's digest.
  void PlayLive(long frames, const std::vector<long>& cuts) {
    ScriptedInputSource keys;
    platform::ManualClock clock(1);
    LevelAttempts* attempts = nullptr;
    ApplicationSetup setup;
    setup.commandLine.headless = true;
    setup.commandLine.check = true;
    setup.commandLine.pack = kPack;
    setup.commandLine.level = 4;
    setup.commandLine.frames = frames;
    setup.commandLine.seed = seed_;
    setup.clock = &clock;
    setup.input = &keys;
    setup.attempts = &attempts;
    setup.afterFrame = [&](Shell& shell) {
      const long frame = shell.FramesRun();
      for (const long cut : cuts) {
        if (cut != frame) continue;
        const ShellParts& parts = shell.Parts();
        cut_[cut] = Cut{attempts->Replay(),
                        WorldDigest(parts.world, shell.Grids(), shell.State(), *parts.random),
                        shell.State().Lives, shell.State().CurrentLevelIndex,
                        parts.world.Lists().monsters.size()};
      }
      Play(frame, keys, shell.Parts().window);
      clock.Advance(16 + static_cast<uint32_t>(frame % 3));  // uneven frames
    };
    ASSERT_EQ(RunApplication(setup), 0);
    ASSERT_NE(attempts, nullptr);
  }

  struct Cut {
    std::string replay;
    uint64_t digest = 0;
    int lives = 0;
    int level = 0;
    std::size_t monsters = 0;
  };

  testing::ProgramFolderCopy folder_;
  std::map<long, Cut> cut_;
  long seed_ = 1;
};

class LevelAttemptSeedTest : public LevelAttemptTest, public ::testing::WithParamInterface<long> {};

// The generator's seed decides when the sky's clouds and other random things come: each seed
// meets the carried state at other moments.
TEST_P(LevelAttemptSeedTest, AnAttemptPlayedBackEndsInTheWorldTheGameWasIn) {
  // In the first level; in the level skipped to; with the Escape panel up; after the life given
  // up, in the next life.
  const std::vector<long> cuts = {60, 160, 260, 380, 480};
  seed_ = GetParam();
  PlayLive(500, cuts);
  ASSERT_EQ(cut_.size(), cuts.size());
  EXPECT_EQ(cut_[60].level, 3);
  EXPECT_EQ(cut_[160].level, 4);
  EXPECT_GT(cut_[160].monsters, 0u);
  EXPECT_LT(cut_[480].lives, cut_[160].lives) << "the Restart did not cost a life";
  for (const long at : cuts) {
    SCOPED_TRACE("cut after frame " + std::to_string(at));
    const Cut& cut = cut_[at];
    ASSERT_NE(cut.replay.find("\nentry lives="), std::string::npos) << cut.replay;
    WriteBytes("attempt.vrp", cut.replay);
    const ReplayRunResult run = RunReplayHeadless("attempt.vrp", {}, ReplayWay::kChecked);
    EXPECT_EQ(run.exitStatus, 0) << run.report.message;
    EXPECT_TRUE(run.report.message.empty()) << run.report.message;
    EXPECT_EQ(run.report.worldDigest, cut.digest);
  }
  // The level entered from the one before starts its attempt there, not at the program's start.
  EXPECT_LT(cut_[160].replay.size(), cut_[60].replay.size() * 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelAttemptSeedTest, ::testing::Values(1, 4, 6, 9));

}  // namespace
}  // namespace vantrel
