// The shell test fixture.
#include "shell_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vantrel::testing {

// The section header is written here, so a caller passes only key lines. Binary mode keeps their
// \r\n endings exactly as given.
void ShellTest::WriteConfig(const std::string& body) {
  std::ofstream out(folder_ / "Data" / "Config" / "Config.ini", std::ios::binary);
  out << "[CONFIG]\r\n" << body;
}

std::string ShellTest::ReadFile(const std::string& path) const {
  std::ifstream in(folder_ / path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Shell& ShellTest::MakeShell(RunOptions options) {
  ShellParts parts{log,      window, clock, renderer, input, sound,
                   progress, menu,   world, levelMap, hud,   loading};
  // A second call destroys the earlier shell, so references to it dangle; state, grids and trace
  // carry over.
  shell = std::make_unique<Shell>(state, grids, parts, options);
  return *shell;
}

int ShellTest::Count(const std::string& what) const {
  return static_cast<int>(std::count(trace.begin(), trace.end(), what));
}

// An absent `from` gives an empty trace, an absent `to` runs to the end. The search for `to`
// starts at `from` itself, so equal names give one entry.
Trace ShellTest::Slice(const std::string& from, const std::string& to) const {
  auto begin = std::find(trace.begin(), trace.end(), from);
  if (begin == trace.end()) return {};
  auto end = std::find(begin, trace.end(), to);
  return Trace(begin, end == trace.end() ? end : end + 1);
}

}  // namespace vantrel::testing
