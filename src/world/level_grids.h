// The grids of the running level, filled from the current level record at every (re)start.
#pragma once

#include "progress/level_record.h"

namespace vantrel {

struct LevelGrids {
  LayerGrid Level{};
  LayerGrid StaticLevel{};
  LayerGrid PanelLevel{};
  LayerGrid ItemLayer{};
};

// Level, StaticLevel and PanelLevel get copies of the tile layer; ItemLayer gets the gem layer.
void LoadLevelGrids(LevelGrids& grids, const LayerGrid& tiles, const LayerGrid& gems);

}  // namespace vantrel
