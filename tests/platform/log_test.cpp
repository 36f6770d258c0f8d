// The log file: start and finish lines, the message limit, and writers on several threads.
#include "platform/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace platform {
namespace {

using test_util::ReadBytes;
using test_util::TempDir;

// The pattern has to match the whole file, so text written after Close() would fail the test, as
// would a missing finish line.
TEST(LogTest, StartAndFinishLinesFrameTheMessages) {
  TempDir dir;
  {
    Log log("Vantrel.log");
    ASSERT_TRUE(log.IsOpen());
    log.Write("Value = %d\n", 42);
    log.Close();
    log.Write("after the close\n");  // ignored
  }
  EXPECT_THAT(ReadBytes("Vantrel.log"),
              ::testing::MatchesRegex("Started: [0-9:]{8}, [0-9]{2}/[0-9]{2}/[0-9]{4}\n\n"
                                      "Value = 42\n"
                                      "\nFinished: [0-9:]{8}, [0-9]{2}/[0-9]{2}/[0-9]{4}\n"));
}

TEST(LogTest, TimestampIsTimeCommaDate) {
  // The day comes before the month: the second group may begin only with 0 or 1, so a day such as
  // 25 would not fit there.
  EXPECT_THAT(Log::Timestamp(), ::testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}, "
                                                        "[0-3][0-9]/[01][0-9]/[0-9]{4}"));
}

TEST(LogTest, LongMessageIsCutToTheLimit) {
  TempDir dir;
  Log log("cut.log");
  // Both reads happen while the log is open, so a message has to be in the file as soon as Write()
  // returns. Taking off the start line's size leaves the message alone: 5000 characters go in,
  // kMessageLimit - 1 come out.
  const std::string start = ReadBytes("cut.log");
  log.Write("%s", std::string(5000, 'x').c_str());
  EXPECT_EQ(ReadBytes("cut.log").size() - start.size(), Log::kMessageLimit - 1);
}

TEST(LogTest, UncreatableFileSwitchesLoggingOff) {
  TempDir dir;
  Log log("no/such/folder/Vantrel.log");
  EXPECT_FALSE(log.IsOpen());
  log.Write("nothing %d", 1);
  log.Close();
}

TEST(LogTest, SecondStartTruncates) {
  TempDir dir;
  {
    Log log("Vantrel.log");
    log.Write("%s\n", std::string(500, 'a').c_str());
  }
  Log again("Vantrel.log");
  EXPECT_LT(ReadBytes("Vantrel.log").size(), 100u);
}

TEST(LogTest, MessagesFromSeveralThreadsNeverInterleave) {
  TempDir dir;
  {
    Log log("threads.log");
    std::vector<std::thread> writers;
    for (char c = 'a'; c < 'e'; ++c) {
      // The letter is captured by value because the loop changes c while the threads run. The log
      // is shared by reference, so the threads are joined before it goes out of scope.
      writers.emplace_back([&log, c] {
        const std::string line = std::string(200, c) + "\n";
        for (int i = 0; i < 200; ++i) log.Write("%s", line.c_str());
      });
    }
    for (std::thread& t : writers) t.join();
  }
  const std::string text = ReadBytes("threads.log");
  std::size_t lines = 0;
  // The walk starts after the blank line that ends the start line and steps 201 bytes, 200 equal
  // letters and a newline. Four writers with 200 messages each make 800 steps. Close() is not
  // called here, and a finish line at the end would fail the comparison.
  for (std::size_t at = text.find("\n\n") + 2; at < text.size(); at += 201, ++lines) {
    const std::string line = text.substr(at, 201);
    ASSERT_EQ(line, std::string(200, line[0]) + "\n");
  }
  EXPECT_EQ(lines, 800u);
}

}  // namespace
}  // namespace platform
