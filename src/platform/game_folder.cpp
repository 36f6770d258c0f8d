// Finding the program folder or the installed data folder.
#include "platform/game_folder.h"

#include <system_error>

#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool HoldsData(const fs::path& folder) {
  // With an error code given, a folder that is missing or cannot be examined counts as holding no
  // data instead of throwing, so the search goes on.
  std::error_code ec;
  return fs::is_directory(ResolveComponentsUnder(folder, {"Data"}), ec);
}

}  // namespace

std::optional<GameFolder> FindGameFolder(const fs::path& exeFolder,
                                         const fs::path& installedRelative,
                                         const fs::path& installedFallback) {
  if (HoldsData(exeFolder)) return GameFolder{exeFolder, false};
  // Folded as text, without asking the disk: "/usr/bin" with "../share/games/vantrel" gives
  // "/usr/share/games/vantrel".
  const fs::path beside = (exeFolder / installedRelative).lexically_normal();
  if (HoldsData(beside)) return GameFolder{beside, true};
  // An empty fallback means there is no third candidate, so it is never probed.
  if (!installedFallback.empty() && HoldsData(installedFallback)) {
    return GameFolder{installedFallback, true};
  }
  return std::nullopt;
}

}  // namespace platform
