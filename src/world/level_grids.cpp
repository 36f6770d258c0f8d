// Filling the level grids.
#include "world/level_grids.h"

namespace vantrel {

void LoadLevelGrids(LevelGrids& grids, const LayerGrid& tiles, const LayerGrid& gems) {
  grids.Level = tiles;
  grids.StaticLevel = tiles;
  grids.PanelLevel = tiles;
  grids.ItemLayer = gems;
}

}  // namespace vantrel
