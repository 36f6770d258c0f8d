// The real program, headless, on a hand-driven clock.
#include "app/application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/shell.h"
#include "app/test_pack.h"
#include "platform/clock.h"
#include "progress/progress.h"

namespace vantrel {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("vantrel_app_" + std::to_string(::getpid()))),
        previous_(std::filesystem::current_path()) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Data" / "Config");
    std::ofstream(folder_ / "Data" / "Config" / "Config.ini")
        << "[CONFIG]\r\nFullScreen=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=1\r\n";
    std::filesystem::current_path(folder_);
  }
  ~ApplicationTest() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::string Log() const {
    std::ifstream in(folder_ / "Vantrel.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST_F(ApplicationTest, RunsFramesOnAManualClockAndEndsCleanly) {
  // Uncapped, so that the clock moves only by the frames' own time.
  std::ofstream(folder_ / "Data" / "Config" / "Config.ini", std::ios::app) << "MaxFps=0\r\n";
  platform::ManualClock clock(1);
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.frames = 10;
  setup.clock = &clock;
  long frames = 0;
  setup.afterFrame = [&](Shell& shell) {
    frames = shell.FramesRun();
    clock.Advance(16);
  };
  EXPECT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(frames, 11);  // ten, and the closing frame
  // Start-up held the title for three seconds of game time, then ten frames of 16 ms passed.
  EXPECT_EQ(clock.Milliseconds(), 1u + 3000u + 11u * 16u);
  const std::string log = Log();
  EXPECT_NE(log.find("Pelko: Vantrel"), std::string::npos);
  EXPECT_NE(log.find("Finished: "), std::string::npos) << log;
  EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
}

TEST_F(ApplicationTest, StartsAtTheLevelAskedForOrRefusesOneThePackLacks) {
  testing::WriteHeroPack(folder_ / "two.lpk", 2);
  platform::ManualClock clock(1);
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.frames = 3;
  setup.commandLine.pack = (folder_ / "two.lpk").string();
  setup.commandLine.level = 2;  // the second, counted as the game shows it
  setup.clock = &clock;
  int level = -1;
  setup.afterFrame = [&](Shell& shell) {
    level = shell.Parts().progress.LevelIndex();
    clock.Advance(16);
  };
  EXPECT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(level, 1);

  level = -1;
  setup.commandLine.level = 3;
  EXPECT_EQ(RunApplication(setup), 2);
  EXPECT_EQ(level, -1);  // no frame ran
}

// A mistyped or wrong --pack says on the terminal which file and why, and runs no frame.
TEST_F(ApplicationTest, APackThatCannotBePlayedEndsTheRunWithTheReason) {
  std::ofstream(folder_ / "notes.lpk") << "not a pack at all";
  struct Case {
    std::string file;
    std::string why;
  };
  const Case cases[] = {{"standrad.lpk", "no such file"},
                        {"notes.lpk", "not a level pack (bad magic)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    platform::ManualClock clock(1);
    ApplicationSetup setup;
    setup.commandLine.headless = true;
    setup.commandLine.frames = 3;
    setup.commandLine.pack = (folder_ / c.file).string();
    setup.clock = &clock;
    long frames = 0;
    setup.afterFrame = [&](Shell& shell) { frames = shell.FramesRun(); };
    ::testing::internal::CaptureStderr();
    const int status = RunApplication(setup);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(err, "vantrel: cannot play the pack " + setup.commandLine.pack + ": " + c.why + "\n");
  }
}

// A disk that refuses the last save (here a folder stands where its temporary file goes, which no
// permission can get past) is told in the log and on stderr, and the old save stays.
TEST_F(ApplicationTest, ASaveRefusedAtExitIsToldInTheLogAndOnStderr) {
  platform::ManualClock clock(1);
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.frames = 3;
  setup.clock = &clock;
  const std::filesystem::path save = folder_ / "Data" / "data.prf";
  std::string before;
  setup.afterFrame = [&](Shell&) {
    if (before.empty()) {
      std::ifstream in(save, std::ios::binary);
      before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      std::filesystem::create_directories(folder_ / "Data" / "data.prf.tmp");
    }
    clock.Advance(16);
  };
  ::testing::internal::CaptureStderr();
  const int status = RunApplication(setup);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(before.empty());
  const std::string line = "Save file Data\\data.prf not written: cannot create";
  EXPECT_NE(Log().find(line), std::string::npos) << Log();
  EXPECT_NE(stderrText.find(line), std::string::npos) << stderrText;
  std::ifstream in(save, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            before);
}

struct PaceCase {
  const char* name;
  const char* maxFps;  // as written in Config.ini; null: not written
  uint32_t frameMs;    // what each frame costs on the clock
  long framesIn2s;     // frames drawn over two seconds of the run
  bool sleeps;         // whether the loop slept to hold the pace
};

class FramePaceTest : public ApplicationTest, public ::testing::WithParamInterface<PaceCase> {};

// The real program, headless (no vertical sync there), over two seconds of a hand-driven clock
// that moves only by what each frame costs and by what the frame cap sleeps.
TEST_P(FramePaceTest, FramesOverTwoSecondsFollowTheCap) {
  const PaceCase& c = GetParam();
  if (c.maxFps != nullptr) {
    std::ofstream(folder_ / "Data" / "Config" / "Config.ini", std::ios::app)
        << "MaxFps=" << c.maxFps << "\r\n";
  }
  platform::ManualClock clock(1);
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.clock = &clock;
  // Counted from the second frame on: the first follows the start-up, and is late by design.
  uint32_t start = 0;
  long sleepsBefore = 0;
  long framesBefore = -1;
  long frames = 0;
  setup.afterFrame = [&](Shell& shell) {
    if (shell.FramesRun() == 2) {
      start = clock.Milliseconds();
      sleepsBefore = clock.SleepsUntil();
      framesBefore = shell.FramesRun();
    }
    // The frames that began in the two seconds: each frame's end here is its start on this clock.
    // A loop that never sleeps would never reach the two seconds at no cost a frame: it ends
    // well past any cap, and the count says so.
    const bool runaway = shell.FramesRun() == 1000;
    if (framesBefore >= 0 && frames == 0 && (clock.Milliseconds() - start >= 2000 || runaway)) {
      frames = shell.FramesRun() - framesBefore;
      shell.Parts().window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
    }
    clock.Advance(c.frameMs);
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(frames, c.framesIn2s);
  EXPECT_EQ(clock.SleepsUntil() > sleepsBefore, c.sleeps) << clock.SleepsUntil() - sleepsBefore;
}

INSTANTIATE_TEST_SUITE_P(
    Caps, FramePaceTest,
    ::testing::Values(PaceCase{"ShippedCapIsSixty", nullptr, 0, 120, true},
                      PaceCase{"Thirty", "30", 0, 60, true},
                      PaceCase{"SixtyWithFramesCostingTen", "60", 10, 120, true},
                      // Frames slower than the cap are never held back, nor hurried after.
                      PaceCase{"SixtyWithFramesCostingTwentyFive", "60", 25, 80, false},
                      PaceCase{"NoCap", "0", 20, 100, false},
                      PaceCase{"BelowZeroIsTheShippedCap", "-5", 0, 120, true}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
