// RunSelf through posix_spawn.
#include "platform/child_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Starts the running executable again with the caller's environment, then alternates between
// polling the child and calling back until it ends.
extern char** environ;

namespace platform {

namespace {
constexpr char kSelf[] = "/proc/self/exe";
constexpr useconds_t kWaitStepUs = 20'000;
}  // namespace

int RunSelf(const std::vector<std::string>& args, const std::function<void()>& whileWaiting,
            std::string& error) {
  // The child is named as this program is, not by the link it is started through.
  char resolved[4096] = {};
  const ssize_t length = readlink(kSelf, resolved, sizeof resolved - 1);
  std::string program =
      length > 0 ? std::string(resolved, static_cast<std::size_t>(length)) : kSelf;
  // argv needs writable, null-terminated strings, so it points into these copies, which must stay
  // unchanged until the spawn returns.
  std::vector<std::string> owned(args);
  std::vector<char*> argv;
  argv.push_back(program.data());
  for (std::string& arg : owned) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The error comes back as the result, not in errno.
  const int failed = posix_spawn(&pid, kSelf, nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    error = std::string("cannot start the game again: ") + std::strerror(failed);
    return -1;
  }
  int status = 0;
  for (;;) {
    // WNOHANG gives 0 while the child still runs, so the callback gets its turn; an interrupted
    // call just waits another step.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      error = std::string("lost the game started again: ") + std::strerror(errno);
      return -1;
    }
    if (whileWaiting) whileWaiting();
    usleep(kWaitStepUs);
  }
  if (!WIFEXITED(status)) {
    error = "the game started again did not end by itself";
    return -1;
  }
  // An exit status is 0 to 255, so it cannot be mistaken for the -1 of a failure.
  return WEXITSTATUS(status);
}

}  // namespace platform
