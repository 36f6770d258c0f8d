// ShellOpen through posix_spawnp.
#include "platform/shell_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace platform {

bool ShellOpen(std::string_view target) {
  if (target.empty()) return false;
  std::string program = "xdg-open";
  std::string argument(target);
  // A target that starts with '-' would be read as an option by the opener.
  if (argument[0] == '-') argument = "./" + argument;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open returns quickly after handing over; reap it so no zombie stays behind.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
