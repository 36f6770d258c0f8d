// The program folder is written only where bytes change, into folders whatever their letter case.
#include "assetgen/output_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <unistd.h>

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

// Runs OutputFolder against a real temporary folder and checks the depfile text of SourceLog. The
// fixture creates the folder before each test and removes it afterwards, so no test sees another's
// files, and the process number in its name keeps test programs running side by side apart.
class OutputFolderTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(root_); }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_ = fs::temp_directory_path() / ("output_folder_test_" + std::to_string(::getpid()));
};

TEST_F(OutputFolderTest, UnchangedBytesKeepTheFileAsItWas) {
  std::string error;
  {
    OutputFolder out(root_);
    ASSERT_TRUE(out.Write("Data\\Config\\Hero.ini", {'a', 'b'}, error)) << error;
    EXPECT_EQ(out.WrittenCount(), 1);
  }
  const fs::path file = root_ / "Data" / "Config" / "Hero.ini";
  const auto before = fs::last_write_time(file);
  // Without the pause, a rewrite could get the same time stamp and pass unnoticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // A new object plays the part of a second run; the first one would refuse the path as made
  // twice.
  OutputFolder again(root_);
  ASSERT_TRUE(again.Write("Data\\Config\\Hero.ini", {'a', 'b'}, error));
  EXPECT_EQ(again.UnchangedCount(), 1);
  EXPECT_EQ(fs::last_write_time(file), before);
  ASSERT_TRUE(again.Write("Data\\Config\\Other.ini", {'c'}, error));
  EXPECT_EQ(again.WrittenCount(), 1);
}

TEST_F(OutputFolderTest, ReusesAFolderSpelledOtherwise) {
  std::string error;
  OutputFolder out(root_);
  ASSERT_TRUE(out.Write("Data\\Game\\Effects\\a.dds", {'1'}, error));
  ASSERT_TRUE(out.Write("data\\game\\effects\\b.dds", {'2'}, error));
  EXPECT_TRUE(fs::exists(root_ / "Data" / "Game" / "Effects" / "b.dds"));
  // This needs a file system that tells letter case apart; elsewhere the lower-case spelling would
  // exist too.
  EXPECT_FALSE(fs::exists(root_ / "data"));
}

TEST_F(OutputFolderTest, OneFileMadeTwiceIsAnError) {
  std::string error;
  OutputFolder out(root_);
  ASSERT_TRUE(out.Write("Data\\x.dds", {'1'}, error));
  // Claims are compared in lower case, so this is the same file as the one above.
  EXPECT_FALSE(out.Write("DATA\\X.DDS", {'2'}, error));
  EXPECT_NE(error.find("twice"), std::string::npos);
}

TEST(SourceLogTest, DepfileNamesEverySourceOnce) {
  SourceLog log;
  log.Note("/data/a b.txt");
  log.Note("/data/a b.txt");
  log.Note("/data/c.txt");
  EXPECT_EQ(log.Depfile("/out/step.stamp"),
            "/out/step.stamp: \\\n  /data/a\\ b.txt \\\n  /data/c.txt\n");
}

}  // namespace
}  // namespace vantrel::assetgen
