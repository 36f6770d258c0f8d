// Where the proven solution of a shipped level lies in the program folder.
#pragma once

#include <string>

namespace vantrel {

inline constexpr char kSolutionsFolder[] = "Data\\Solutions";

// "Data\Solutions\<category>_<pack>_<NN>.vrp" for level `level` (from 0) of the pack at
// `packPath` ("packs\standard\00_first_steps.lpk" gives "standard_00_first_steps_01.vrp"): the
// pack's folder and file name, the level counted from 1 as the game shows it.
std::string SolutionPath(const std::string& packPath, int level);

class Progress;

// The solution of the level `progress` points at, when the program folder has one; empty if not.
std::string ShippedSolution(const Progress& progress);

}  // namespace vantrel
