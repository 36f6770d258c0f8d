// What keeps a level from being played or shared, each with the cell the view jumps to.
#pragma once

#include <string>
#include <vector>

#include "editor/level_document.h"

namespace vantrel::editor {

struct LevelProblem {
  std::string message;  // for the player, naming the cell ("No exit", "Column 4, row 7: ...")
  int column = -1;      // -1 when the problem has no one cell (no hero start, no gem)
  int row = -1;
};

// Every problem of the level, in a fixed order: the hero start, gems, exits, keys, teleports,
// gems that can never be reached, codes the game does not know.
std::vector<LevelProblem> CheckLevel(const LevelDocument& level);

// True when the tile code is one the game knows how to place.
bool KnownTileCode(uint16_t code);

}  // namespace vantrel::editor
