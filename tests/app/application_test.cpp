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

}  // namespace
}  // namespace vantrel
