// Filling, preparing and querying the level grids.
#include "level/level_grids.h"

#include <cmath>

#include "level/tile_codes.h"

namespace vantrel {

namespace {

constexpr int kMinUsedColumnSpan = 19;  // last - first: at least the 20 columns of one screen
constexpr int kMinUsedRowSpan = 14;     // at least the 15 rows of one screen
constexpr int kFirstRespawnRow = 2;     // empty cells above this row are never respawn cells
constexpr int kGlintWaitMin = 180;      // ticks
constexpr int kGlintWaitMax = 600;      // ticks
constexpr int kGlintOffsetX = -10;      // pixels from the cell's left
constexpr int kGlintOffsetY = -12;      // pixels from the cell's top

// Lets callers ask about neighbours of an edge cell without checking the bounds themselves; each
// query below chooses what the outside counts as.
template <typename Grid>
int CellOrOutside(const Grid& grid, int column, int row, int outside) {
  if (!InGrid(column, row)) return outside;
  return static_cast<int>(grid[CellIndex(column, row)]);
}

// Anything but an empty tile counts, including a bonus drop marker, which is still in the grid
// when PrepareLevel measures the area.
bool ColumnUsed(const LayerGrid& level, int column) {
  for (int row = 0; row < kRows; ++row) {
    if (level[CellIndex(column, row)] != kTileEmpty) return true;
  }
  return false;
}

bool RowUsed(const LayerGrid& level, int row) {
  for (int column = 0; column < kColumns; ++column) {
    if (level[CellIndex(column, row)] != kTileEmpty) return true;
  }
  return false;
}

// Widens [first, last] to at least `span` + 1 cells, moving first and last outward in turn (first
// first) while each can still move.
void Widen(int& first, int& last, int span, int limit) {
  // Columns 5..10 with a span of 19 go to 4..11, 3..12 and so on to 0..15, and then only the last
  // one moves, ending at 0..19. The limit must be at least the span, or the loop would never end.
  while (last - first < span) {
    if (first > 0) {
      --first;
      // Without this check a span one short would grow by two cells: 4..22 must become 3..22, not
      // 3..23.
      if (last - first >= span) return;
    }
    if (last < limit) ++last;
  }
}

}  // namespace

CellArea FindUsedArea(const LayerGrid& level) {
  CellArea area;
  int firstColumn = 0;
  while (firstColumn < kColumns && !ColumnUsed(level, firstColumn)) ++firstColumn;
  // A wholly empty level gives the default area. Past this point some cell is known to be filled,
  // so the three searches below need no bounds of their own.
  if (firstColumn == kColumns) return area;
  int lastColumn = kColumns - 1;
  while (!ColumnUsed(level, lastColumn)) --lastColumn;
  int firstRow = 0;
  while (!RowUsed(level, firstRow)) ++firstRow;
  int lastRow = kRows - 1;
  while (!RowUsed(level, lastRow)) --lastRow;
  Widen(firstColumn, lastColumn, kMinUsedColumnSpan, kColumns - 1);
  Widen(firstRow, lastRow, kMinUsedRowSpan, kRows - 1);
  return CellArea{firstColumn, lastColumn, firstRow, lastRow};
}

namespace {

// Written to both grids so that they agree on the border; PanelLevel keeps the tiles as loaded.
void PlaceBorderCell(LevelGrids& grids, int column, int row) {
  grids.Level[CellIndex(column, row)] = kTileConcrete;
  grids.StaticLevel[CellIndex(column, row)] = kTileConcrete;
}

// Concrete just outside the used area, where the grid has room for it; the corners outside
// both spans stay as they are.
void PlaceBorder(LevelGrids& grids) {
  const CellArea& area = grids.UsedArea;
  for (int row = area.firstRow; row <= area.lastRow; ++row) {
    if (area.firstColumn > 0) PlaceBorderCell(grids, area.firstColumn - 1, row);
    if (area.lastColumn < kColumns - 1) PlaceBorderCell(grids, area.lastColumn + 1, row);
  }
  for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
    if (area.firstRow > 0) PlaceBorderCell(grids, column, area.firstRow - 1);
    if (area.lastRow < kRows - 1) PlaceBorderCell(grids, column, area.lastRow + 1);
  }
}

// Goes row by row, which sets the order of BonusDropCells. Only Level loses the marker; the two
// other copies of the tiles keep it.
void CollectBonusDrops(LevelGrids& grids) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      uint16_t& cell = grids.Level[CellIndex(column, row)];
      if (cell != kBonusDropMarker) continue;
      grids.BonusDropCells.push_back(GridCell{column, row});
      cell = kTileEmpty;
    }
  }
}

bool Inside(const CellArea& area, int column, int row) {
  return column >= area.firstColumn && column <= area.lastColumn && row >= area.firstRow &&
         row <= area.lastRow;
}

// Each ice cell takes two random numbers, first for the wait and then for the sheet, so the order
// of the loops and of these calls decides which glint gets which values.
void ScanCells(LevelGrids& grids, platform::GameRandom& random) {
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int index = CellIndex(column, row);
      grids.HoleDepth[index] = 0;
      const uint16_t code = grids.Level[index];
      if (code == kTileIce) {
        IceGlintSeed glint;
        glint.x = column * kCellSize + kGlintOffsetX;
        glint.y = row * kCellSize + kGlintOffsetY;
        glint.waitTimer = RandomRange(kGlintWaitMin, kGlintWaitMax, 1, random);
        glint.sheet = random.Next() % 2;
        grids.IceGlints.push_back(glint);
      }
      // Cells outside the used area are empty as well, but lie beyond the concrete border, so they
      // must not be offered for respawning.
      if (row >= kFirstRespawnRow && code == kTileEmpty && Inside(grids.UsedArea, column, row)) {
        grids.EmptyCells.push_back(GridCell{column, row});
      }
    }
  }
}

}  // namespace

// Must run before PrepareLevel, which works on these copies. Hole depths are not reset here but in
// ScanCells.
void LoadLevelGrids(LevelGrids& grids, const LayerGrid& tiles, const LayerGrid& gems) {
  grids.Level = tiles;
  grids.StaticLevel = tiles;
  grids.PanelLevel = tiles;
  grids.ItemLayer = gems;
}

// The order matters. The area is measured while the markers still count as used, the border needs
// the area, and the markers must be gone before the scan so that their cells can become respawn
// cells. Clearing the lists first lets it run again for the next level.
void PrepareLevel(LevelGrids& grids, platform::GameRandom& random) {
  grids.BonusDropCells.clear();
  grids.EmptyCells.clear();
  grids.IceGlints.clear();
  grids.UsedArea = FindUsedArea(grids.Level);
  PlaceBorder(grids);
  CollectBonusDrops(grids);
  ScanCells(grids, random);
}

// Outside the grid everything reads as a block, so a level that reaches the grid's edge, where no
// border fits, is still closed.
int LevelAt(const LevelGrids& grids, int column, int row) {
  return CellOrOutside(grids.Level, column, row, kTileBlock);
}
int StaticLevelAt(const LevelGrids& grids, int column, int row) {
  return CellOrOutside(grids.StaticLevel, column, row, kTileBlock);
}
int HoleDepthAt(const LevelGrids& grids, int column, int row) {
  return CellOrOutside(grids.HoleDepth, column, row, 0);
}
int CollideListAt(const LevelGrids& grids, int column, int row) {
  return CellOrOutside(grids.CollideList, column, row, 0);
}
int MonsterListAt(const LevelGrids& grids, int column, int row) {
  return CellOrOutside(grids.MonsterList, column, row, 0);
}

// Mode 0 asks for solid blocks, mode 1 counts ladders too, and with any other mode nothing is
// solid. Negative codes are sorted out before the cast to unsigned.
bool IsSolid(int code, int mode) {
  const bool block = code >= 0 && IsSolidBlock(static_cast<unsigned>(code));
  if (mode == 0) return block;
  if (mode == 1) return block || code == kTileLadder;
  return false;
}

// The factor is 1/40: 79 gives 1 and 80 gives 2. The cast cuts toward zero, so -10 also lands in
// cell 0, not -1.
int CellOf(double coordinate) {
  return static_cast<int>(coordinate * 0.025);
}

// Both ends can come up if the step reaches max: 100..220 by 50 has 120 / 50 + 1 = 3 choices, 100,
// 150 and 200. The early returns take no random number, and the first also avoids dividing by
// zero.
int RandomRange(int min, int max, int step, platform::GameRandom& random) {
  if (step == 0) return min;
  const int choices = (max - min) / step + 1;
  if (choices <= 0) return min;
  return min + step * (random.Next() % choices);
}

// Mode 0 is the distance, mode 1 is signed and positive when the coordinate lies before the
// centre. Fractions are cut, so less than a pixel off counts as centred.
int CellCentreOffset(int cellIndex, double coordinate, int mode) {
  const double centre = cellIndex * kCellSize + kCellSize / 2;
  if (mode == 0) return static_cast<int>(std::fabs(centre - coordinate));
  if (mode == 1) return static_cast<int>(centre - coordinate);
  return 0;
}

}  // namespace vantrel
