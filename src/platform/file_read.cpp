// Whole-file reads through the system calls, so that a read error is a value to look at.
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;  // bytes asked for per read once the size is passed

FileRead Refuse(ReadStatus status, std::string error) {
  FileRead result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

FileRead SystemError(const std::filesystem::path& path, std::string_view what, int code) {
  const ReadStatus status =
      code == ENOENT || code == ENOTDIR ? ReadStatus::kMissing : ReadStatus::kFailed;
  return Refuse(status, path.string() + " " + std::string(what) + ": " + std::strerror(code));
}

// Reads up to `limit` bytes of the open file; the size from fstat is only a first guess, as the
// file may grow or shrink while it is read.
template <typename Bytes>
bool ReadAll(int fd, std::size_t sizeHint, std::size_t limit, Bytes& out, int& code) {
  out.resize(std::min(limit, sizeHint));
  std::size_t done = 0;
  while (done < limit) {
    if (done == out.size()) out.resize(std::min(limit, done + kChunkBytes));
    const ssize_t got = read(fd, out.data() + done, out.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      code = errno;
      return false;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  return true;
}

template <typename Bytes>
FileRead Read(const std::filesystem::path& path, Bytes& bytes, std::size_t limit) {
  // Non-blocking, so that opening a pipe with no writer returns at once; the type check below
  // then refuses it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return SystemError(path, "cannot be opened", errno);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int code = errno;
    close(fd);
    return SystemError(path, "cannot be examined", code);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    if (S_ISDIR(info.st_mode)) return Refuse(ReadStatus::kFolder, path.string() + " is a folder");
    return Refuse(ReadStatus::kNotAFile, path.string() + " is not a regular file");
  }
  Bytes read;
  int code = 0;
  const bool ok = ReadAll(fd, static_cast<std::size_t>(info.st_size), limit, read, code);
  close(fd);
  if (!ok) return SystemError(path, "cannot be read", code);
  bytes = std::move(read);
  FileRead result;
  result.status = ReadStatus::kRead;
  result.mode = info.st_mode & 07777;
  return result;
}

}  // namespace

FileRead ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
  return Read(path, bytes, limit);
}

FileRead ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                       std::size_t limit) {
  return Read(path, bytes, limit);
}

}  // namespace platform
