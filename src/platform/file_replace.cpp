// Whole-file replacement through a temporary file and a rename; moves that never replace.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

bool Fail(std::string* error, std::string_view what, int code) {
  if (error) *error = std::string(what) + ": " + std::strerror(code);
  return false;
}

// Writes everything or reports why not; `limit` cuts the write short with ENOSPC, as a full disk
// would.
bool WriteAll(int fd, std::string_view bytes, std::size_t limit, int& code) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    std::size_t chunk = bytes.size() - written;
    if (written >= limit) {
      code = ENOSPC;
      return false;
    }
    if (limit - written < chunk) chunk = limit - written;
    const ssize_t put = write(fd, bytes.data() + written, chunk);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      code = put < 0 ? errno : EIO;
      return false;
    }
    written += static_cast<std::size_t>(put);
  }
  return true;
}

// The rename is only lasting once the folder's entry is on the disk too; a failure here changes
// nothing about which content the file has, so it is not reported.
void SyncFolder(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, std::size_t failAfterBytes,
                         std::optional<unsigned> permissions) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp.string(), errno);
  int code = 0;
  bool ok = WriteAll(fd, bytes, failAfterBytes, code);
  if (ok && permissions && fchmod(fd, static_cast<mode_t>(*permissions)) != 0) {
    code = errno;
    ok = false;
  }
  if (ok && fsync(fd) != 0) {
    code = errno;
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    code = errno;
    ok = false;
  }
  if (ok && rename(temp.c_str(), path.c_str()) != 0) {
    code = errno;
    ok = false;
  }
  if (!ok) {
    unlink(temp.c_str());
    return Fail(error, "cannot write " + path.string(), code);
  }
  SyncFolder(path);
  return true;
}

MoveResult MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string* error) {
  // A hard link is made only where no name is, so nothing that lies there can be lost to a race.
  if (link(from.c_str(), to.c_str()) == 0) {
    if (unlink(from.c_str()) == 0) return MoveResult::kMoved;
    const int code = errno;
    unlink(to.c_str());
    Fail(error, "cannot move " + from.string(), code);
    return MoveResult::kFailed;
  }
  if (errno == EEXIST) return MoveResult::kTaken;
  // File systems without hard links: look first, then rename.
  struct stat there {};
  if (lstat(to.c_str(), &there) == 0) return MoveResult::kTaken;
  if (rename(from.c_str(), to.c_str()) == 0) return MoveResult::kMoved;
  Fail(error, "cannot move " + from.string() + " to " + to.string(), errno);
  return MoveResult::kFailed;
}

}  // namespace platform
