// The state of the running level: its grids, filled from the current level record at every
// (re)start, the lists its preparation builds, and the queries every rule of the game asks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "progress/level_record.h"

namespace vantrel {

constexpr int kCellSize = 40;  // world pixels per cell, both ways

// Per-cell numbers (hole depths in pixels, monster marks), column-major like LayerGrid.
using CountGrid = std::array<int32_t, kCells>;

struct GridCell {
  int column = 0;
  int row = 0;

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The columns and rows the camera keeps the view inside, bounds inclusive. It is at least the
// 20 by 15 cells of one screen.
struct CellArea {
  int firstColumn = 0;
  int lastColumn = kColumns - 1;
  int firstRow = 0;
  int lastRow = kRows - 1;

  friend bool operator==(const CellArea&, const CellArea&) = default;
};

// Where an ice cell's glint shows and when it first flashes; the level map gives each one its
// animation.
struct IceGlintSeed {
  double x = 0;          // world pixels: cell left - 10
  double y = 0;          // world pixels: cell top - 12
  double waitTimer = 0;  // ticks until the first flash
  int sheet = 0;         // 0 "Ice1", 1 "Ice2"
};

// One set exists for the running program; a restart refills it from the same record.
struct LevelGrids {
  LayerGrid Level{};        // live tile codes
  LayerGrid StaticLevel{};  // the level as loaded plus lasting changes; holes never appear here
  LayerGrid PanelLevel{};   // the level for the overview: no hero start, no items taken
  LayerGrid ItemLayer{};    // gems, cleared as they are taken or carried off
  CountGrid HoleDepth{};    // pixels 0..40, written every step by the holes
  CountGrid CollideList{};  // kMonsterMark where a chaser stands; rebuilt every step
  CountGrid MonsterList{};  // kMonsterMark where a walker stands; rebuilt every step
  LayerGrid HeroMark{};     // kHeroMarkCode at the hero's cell; rebuilt every step
  LayerGrid GemMark{};      // each gem's code at its cell or its carrier's; rebuilt every step

  CellArea UsedArea;
  std::vector<GridCell> BonusDropCells;  // where bonuses pop up once the last gem is taken
  std::vector<GridCell> EmptyCells;  // free cells of the used area, for respawns without a point
  std::vector<IceGlintSeed> IceGlints;
};

// Level, StaticLevel and PanelLevel get copies of the tile layer; ItemLayer gets the gem layer.
void LoadLevelGrids(LevelGrids& grids, const LayerGrid& tiles, const LayerGrid& gems);
// The rows and columns the tiles use, widened to at least one screen: where the camera may go.
CellArea FindUsedArea(const LayerGrid& tiles);

// Run after LoadLevelGrids and before anything spawns: finds the used area and walls it in with
// concrete, collects and clears the bonus drop markers, zeroes the hole depths and lists the
// empty cells and the ice glints. `random` is the game's shared generator (the glints draw from
// it). A level with nothing in it keeps the whole grid as its used area.
void PrepareLevel(LevelGrids& grids, platform::GameRandom& random);

constexpr bool InGrid(int column, int row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// Outside the grid Level and StaticLevel answer 1 (a block), so probes may look one cell past
// the edge and find a wall.
int LevelAt(const LevelGrids& grids, int column, int row);
int StaticLevelAt(const LevelGrids& grids, int column, int row);
// Outside the grid these answer 0.
int HoleDepthAt(const LevelGrids& grids, int column, int row);
int CollideListAt(const LevelGrids& grids, int column, int row);
int MonsterListAt(const LevelGrids& grids, int column, int row);

// Mode 0: blocks, concrete and ice (walls, floors, ceilings). Mode 1: the same plus ladders (the
// side cell of a dig, monster decisions). Any other mode: nothing is solid.
bool IsSolid(int code, int mode);

// The cell a world coordinate falls in: its integer part times 1/40.
int CellOf(double coordinate);

// min + step * (r mod ((max - min) / step + 1)) for the next value r of `random`: a whole number
// from min to max in steps. A step of 0 or a max below min gives min without drawing.
int RandomRange(int min, int max, int step, platform::GameRandom& random);

// How far `coordinate` lies from the centre of cell `cellIndex` (a column or a row), truncated:
// mode 0 the distance, mode 1 centre minus coordinate, any other mode 0.
int CellCentreOffset(int cellIndex, double coordinate, int mode);

}  // namespace vantrel
