// The command line: options, values and mistakes.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(CommandLineTest, OptionsAreTaken) {
  const CommandLine c =
      ParseCommandLine({"--headless", "--fullscreen", "--frames", "12", "--pack", "x/../my.lpk"},
                       "/home/player/levels");
  EXPECT_TRUE(c.error.empty());
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.fullScreen, 1);
  EXPECT_EQ(c.frames, 12);
  // Relative to where the command was started, although the game then runs in its own folder.
  EXPECT_EQ(c.pack, "/home/player/levels/my.lpk");
}

TEST(CommandLineTest, LevelAndSeedAreTaken) {
  const CommandLine c =
      ParseCommandLine({"--pack", "a.lpk", "--level", "7", "--seed", "4294967295"}, "/tmp");
  EXPECT_TRUE(c.error.empty()) << c.error;
  EXPECT_EQ(c.level, 7);
  EXPECT_EQ(c.seed, 4294967295L);
  EXPECT_EQ(ParseCommandLine({}, "/tmp").level, 0);
  EXPECT_EQ(ParseCommandLine({}, "/tmp").seed, -1);
}

TEST(CommandLineTest, TheEditorOpensAFileFromTheStartingFolderAtALevel) {
  const CommandLine c = ParseCommandLine({"--edit", "mine/../made.lpk", "--level", "3"}, "/tmp");
  EXPECT_TRUE(c.error.empty()) << c.error;
  EXPECT_EQ(c.edit, "/tmp/made.lpk");
  EXPECT_EQ(c.level, 3);
}

TEST(CommandLineTest, DefaultsWithoutOptions) {
  const CommandLine c = ParseCommandLine({}, "/tmp");
  EXPECT_TRUE(c.error.empty());
  EXPECT_FALSE(c.help);
  EXPECT_FALSE(c.headless);
  EXPECT_EQ(c.fullScreen, -1);
  EXPECT_EQ(c.frames, -1);
  EXPECT_TRUE(c.pack.empty());
}

TEST(CommandLineTest, AbsolutePackStaysAsGiven) {
  EXPECT_EQ(ParseCommandLine({"--pack", "/srv/a.lpk"}, "/tmp").pack, "/srv/a.lpk");
  EXPECT_EQ(ParseCommandLine({"--screenshot", "shots/a.png"}, "/tmp").screenshot,
            "/tmp/shots/a.png");
  EXPECT_EQ(ParseCommandLine({"--record", "runs/a.vrp"}, "/tmp").record, "/tmp/runs/a.vrp");
  EXPECT_EQ(ParseCommandLine({"--replay", "../a.vrp"}, "/tmp/x").replay, "/tmp/a.vrp");
  EXPECT_EQ(ParseCommandLine({"--windowed"}, "/tmp").fullScreen, 0);
  EXPECT_TRUE(ParseCommandLine({"--help"}, "/tmp").help);
  EXPECT_TRUE(ParseCommandLine({"--version"}, "/tmp").version);
  EXPECT_FALSE(ParseCommandLine({}, "/tmp").version);
}

TEST(CommandLineTest, ACheckedReplayRunsHeadless) {
  const CommandLine c = ParseCommandLine({"--check", "--replay", "a.vrp"}, "/tmp");
  EXPECT_TRUE(c.error.empty()) << c.error;
  EXPECT_TRUE(c.check);
  EXPECT_TRUE(c.headless);
  EXPECT_FALSE(ParseCommandLine({"--replay", "a.vrp"}, "/tmp").check);
}

class CommandLineErrorTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CommandLineErrorTest, MistakesAreRefused) {
  EXPECT_FALSE(ParseCommandLine(GetParam(), "/tmp").error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineErrorTest,
    ::testing::Values(std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--frames"},
                      std::vector<std::string>{"--frames", "ten"},
                      std::vector<std::string>{"--frames", "-3"},
                      std::vector<std::string>{"--frames", "5x"},
                      std::vector<std::string>{"--pack"}, std::vector<std::string>{"--screenshot"},
                      std::vector<std::string>{"--record"}, std::vector<std::string>{"--replay"},
                      // A replay brings its own pack and is not recorded.
                      std::vector<std::string>{"--replay", "a", "--record", "b"},
                      std::vector<std::string>{"--pack", "p", "--replay", "a"},
                      std::vector<std::string>{"windowed"},
                      // A level is a level of the pack the game starts in.
                      std::vector<std::string>{"--level", "2"},
                      std::vector<std::string>{"--pack", "p", "--level", "-1"},
                      // Levels count from 1, as the game shows them.
                      std::vector<std::string>{"--pack", "p", "--level", "0"},
                      std::vector<std::string>{"--seed", "4294967296"},
                      std::vector<std::string>{"--seed", "1", "--replay", "a"},
                      // The editor edits a pack; it does not play one or a replay.
                      std::vector<std::string>{"--edit"},
                      std::vector<std::string>{"--edit", "a", "--pack", "p"},
                      std::vector<std::string>{"--edit", "a", "--replay", "r"},
                      // Only a replay is checked, and a check draws nothing to take a picture of.
                      std::vector<std::string>{"--check"},
                      std::vector<std::string>{"--check", "--replay", "a", "--screenshot", "s"}));

}  // namespace
}  // namespace vantrel
