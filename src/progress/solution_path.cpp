// Naming a level's solution.
#include "progress/solution_path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/paths.h"
#include "progress/progress.h"

namespace vantrel {

// Derives a solution's game path from the pack path and level alone, so ShippedSolution can build
// it for the current level and return it if a regular file lies there.
std::string SolutionPath(const std::string& packPath, int level) {
  std::string slashed = packPath;
  // Outside Windows std::filesystem does not split at backslashes, so the folder and stem would
  // not be found.
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::filesystem::path pack(slashed);
  char number[16];
  std::snprintf(number, sizeof number, "%02d", level + 1);
  return std::string(kSolutionsFolder) + "\\" + pack.parent_path().filename().string() + "_" +
         pack.stem().string() + "_" + number + ".vrp";
}

std::string ShippedSolution(const Progress& progress) {
  const std::vector<std::string>& packs = progress.PackNames(progress.Category());
  const int pack = progress.CurrentPack();
  if (pack < 0 || pack >= static_cast<int>(packs.size())) return {};
  const std::string solution =
      SolutionPath(packs[static_cast<std::size_t>(pack)], progress.LevelIndex());
  std::error_code ec;
  // The path is resolved only for this test; the caller gets the game path.
  if (!std::filesystem::is_regular_file(platform::ResolvePath(solution), ec)) return {};
  return solution;
}

}  // namespace vantrel
