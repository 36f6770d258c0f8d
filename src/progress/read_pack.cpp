// Reading a pack file from the disk.
#include <string>

#include "platform/file_read.h"
#include "platform/paths.h"
#include "progress/level_record.h"

namespace vantrel {

namespace {

PackStatus StatusOfRead(const platform::FileRead& read) {
  switch (read.status) {
    case platform::ReadStatus::kRead:
      return PackStatus::kOk;
    case platform::ReadStatus::kMissing:
      return PackStatus::kMissing;
    case platform::ReadStatus::kFolder:
      return PackStatus::kFolder;
    case platform::ReadStatus::kNotAFile:
    case platform::ReadStatus::kFailed:
      break;
  }
  return PackStatus::kUnreadable;
}

}  // namespace

PackStatus ReadPack(std::string_view path, Pack& records) {
  const std::filesystem::path file = platform::ResolvePath(path);
  std::string bytes;
  platform::FileRead read = platform::ReadFileBytes(file, bytes, kPackHeaderBytes);
  if (!read.Ok()) return StatusOfRead(read);
  if (bytes.size() < kPackHeaderBytes) return PackStatus::kShortHeader;
  // Only as many records as the header counts are read, so a count far beyond the file's size
  // costs nothing.
  const uint64_t count = PackLevelCount(bytes);
  read = platform::ReadFileBytes(file, bytes, kPackHeaderBytes + count * kRecordBytes);
  if (!read.Ok()) return StatusOfRead(read);
  return ParsePack(bytes, records);
}

}  // namespace vantrel
