// Reading a whole file from the disk, every failure an answer and never an exception: a folder,
// a pipe or a device where a file is expected is refused at once instead of read for ever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace platform {

enum class ReadStatus {
  kRead,
  kMissing,   // nothing at the path
  kFolder,    // a folder where a file is expected
  kNotAFile,  // a pipe, a device or a socket
  kFailed,    // the system refused the open or a read
};

struct FileRead {
  ReadStatus status = ReadStatus::kFailed;
  std::string error;  // for the log, naming the path ("... is a folder"); empty when read
  unsigned mode = 0;  // the file's permission bits (st_mode & 07777), to keep on a rewrite

  bool Ok() const { return status == ReadStatus::kRead; }
};

inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// Reads the regular file at `path` into `bytes`, at most `limit` bytes of it (the rest is left
// unread). `bytes` is only changed when the read succeeds.
FileRead ReadFileBytes(const std::filesystem::path& path, std::string& bytes,
                       std::size_t limit = kWholeFile);
FileRead ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                       std::size_t limit = kWholeFile);

}  // namespace platform
