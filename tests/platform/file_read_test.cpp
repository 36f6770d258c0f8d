// Whole-file reads: what is read, and the clear refusals for what is not a file.
#include "platform/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace platform {
namespace {

TEST(ReadFileBytesTest, ReadsARegularFileWholeOrUpToTheLimit) {
  test_util::TempDir dir;
  const std::string content(200000, 'x');  // larger than one read, so the reads are joined
  std::ofstream(dir.Path() / "file", std::ios::binary) << content << "end";
  chmod((dir.Path() / "file").c_str(), 0640);

  std::string whole;
  const FileRead read = ReadFileBytes(dir.Path() / "file", whole);
  EXPECT_TRUE(read.Ok());
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.mode, 0640u);
  EXPECT_EQ(whole, content + "end");

  std::vector<uint8_t> some;
  EXPECT_TRUE(ReadFileBytes(dir.Path() / "file", some, 3).Ok());
  EXPECT_EQ(some, (std::vector<uint8_t>{'x', 'x', 'x'}));

  std::ofstream(dir.Path() / "empty", std::ios::binary);
  std::string none = "old";
  EXPECT_TRUE(ReadFileBytes(dir.Path() / "empty", none).Ok());
  EXPECT_EQ(none, "");
}

// A folder, a pipe with no writer and a device are refused at once, each with its reason, and
// what the caller held is left alone.
TEST(ReadFileBytesTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  test_util::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "folder");
  ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0600), 0);
  const struct {
    std::filesystem::path path;
    ReadStatus status;
    std::string says;
  } cases[] = {
      {dir.Path() / "folder", ReadStatus::kFolder, " is a folder"},
      {dir.Path() / "pipe", ReadStatus::kNotAFile, " is not a regular file"},
      {"/dev/zero", ReadStatus::kNotAFile, " is not a regular file"},
      {dir.Path() / "missing", ReadStatus::kMissing, " cannot be opened: No such file"},
      {dir.Path() / "missing" / "below", ReadStatus::kMissing, " cannot be opened: No such"},
  };
  for (const auto& c : cases) {
    std::string bytes = "kept";
    const FileRead read = ReadFileBytes(c.path, bytes);
    EXPECT_EQ(read.status, c.status) << c.path;
    EXPECT_EQ(read.error.rfind(c.path.string() + c.says, 0), 0u) << read.error;
    EXPECT_EQ(bytes, "kept") << c.path;
  }
}

}  // namespace
}  // namespace platform
