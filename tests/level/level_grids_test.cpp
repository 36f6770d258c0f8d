// Loading and preparing the level grids, and the queries on them.
#include "level/level_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/tile_codes.h"

namespace vantrel {
namespace {

// A tile layer from rows of text starting at (column, row): '#' block, '~' ice, 'b' bonus drop
// marker, '.' empty.
LayerGrid Tiles(const std::vector<std::string>& rows, int column = 0, int row = 0) {
  LayerGrid grid{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      uint16_t code = kTileEmpty;
      switch (rows[r][c]) {
        case '#':
          code = kTileBlock;
          break;
        case '~':
          code = kTileIce;
          break;
        case 'b':
          code = kBonusDropMarker;
          break;
        case 'P':
          code = kTileHeroStart;
          break;
        default:
          break;
      }
      // The text position is shifted by the starting cell: with the start at (0, 10), the last 'b'
      // of "b...b" in the second row has c = 4 and r = 1 and lands in cell (4, 11). Nothing here
      // checks the range, so the rows must fit in the 40 x 30 grid.
      grid[CellIndex(column + static_cast<int>(c), row + static_cast<int>(r))] = code;
    }
  }
  return grid;
}

// Loading comes first because preparation works on the layers it copies in. The fixed seed makes
// two calls with the same layers give equal results.
LevelGrids Prepared(const LayerGrid& tiles, const LayerGrid& gems = LayerGrid{}) {
  LevelGrids grids;
  LoadLevelGrids(grids, tiles, gems);
  platform::GameRandom random(1);
  PrepareLevel(grids, random);
  return grids;
}

TEST(LevelGridsTest, LoadingCopiesTheTileLayerThriceAndTheGemLayerOnce) {
  LevelGrids grids;
  grids.HoleDepth[5] = 17;
  LayerGrid tiles{};
  tiles[7] = kTileLadder;
  LayerGrid gems{};
  gems[8] = kGemFirst;
  LoadLevelGrids(grids, tiles, gems);
  EXPECT_EQ(grids.Level, tiles);
  EXPECT_EQ(grids.StaticLevel, tiles);
  EXPECT_EQ(grids.PanelLevel, tiles);
  EXPECT_EQ(grids.ItemLayer, gems);
}

TEST(LevelGridsTest, EveryQueryAnswersItsOutsideValue) {
  LevelGrids grids;
  // Each grid is filled with one marker value, so an index that ran past a row's end into a
  // neighbouring cell would return the marker instead of the outside answer.
  grids.Level.fill(kTileLadder);
  grids.StaticLevel.fill(kTileLadder);
  grids.HoleDepth.fill(40);
  grids.CollideList.fill(kMonsterMark);
  grids.MonsterList.fill(kMonsterMark);
  const std::pair<int, int> outside[] = {{-1, 5}, {40, 5}, {3, -1}, {3, 30}, {-1, -1}, {40, 30}};
  for (auto [column, row] : outside) {
    SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
    // Outside the grid the level reads as 1, a code IsSolid accepts in mode 0, so the edge counts
    // as solid.
    EXPECT_EQ(LevelAt(grids, column, row), 1);
    EXPECT_EQ(StaticLevelAt(grids, column, row), 1);
    EXPECT_EQ(HoleDepthAt(grids, column, row), 0);
    EXPECT_EQ(CollideListAt(grids, column, row), 0);
    EXPECT_EQ(MonsterListAt(grids, column, row), 0);
  }
  for (auto [column, row] : {std::pair{0, 0}, {39, 29}, {39, 0}, {0, 29}}) {
    EXPECT_EQ(LevelAt(grids, column, row), kTileLadder);
    EXPECT_EQ(StaticLevelAt(grids, column, row), kTileLadder);
    EXPECT_EQ(HoleDepthAt(grids, column, row), 40);
    EXPECT_EQ(CollideListAt(grids, column, row), kMonsterMark);
    EXPECT_EQ(MonsterListAt(grids, column, row), kMonsterMark);
  }
}

TEST(LevelGridsTest, SolidityByMode) {
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 41, 101, 102, 10007}) {
    SCOPED_TRACE(code);
    const bool block = code >= 1 && code <= 4;
    EXPECT_EQ(IsSolid(code, 0), block);
    EXPECT_EQ(IsSolid(code, 1), block || code == kTileLadder);
    EXPECT_FALSE(IsSolid(code, 2));
    EXPECT_FALSE(IsSolid(code, -1));
  }
}

TEST(LevelGridsTest, UsedAreaGrowsToOneScreen) {
  struct Case {
    int firstColumn, lastColumn, firstRow, lastRow;  // content
    CellArea used;
  };
  // The used area must span at least 20 columns and 15 rows. For columns 5..10 the ends go to 4
  // and 11, 3 and 12, and on to 0 and 15, then the last runs alone to 19. For 36..39 the last is
  // already at the edge, so the first moves alone down to 20. For 10..14 the 15 missing columns
  // split into 8 moves of the first and 7 of the last, giving 2..21.
  const Case cases[] = {
      // first and last move outward in turn until first reaches 0, then last alone grows
      {5, 10, 3, 5, CellArea{0, 19, 0, 14}},
      {0, 3, 0, 2, CellArea{0, 19, 0, 14}},
      {36, 39, 27, 29, CellArea{20, 39, 15, 29}},
      // an even gap stops right after first moves, an odd one after last moves
      {10, 14, 10, 12, CellArea{2, 21, 4, 18}},
      {10, 15, 10, 13, CellArea{3, 22, 4, 18}},
      {2, 37, 1, 28, CellArea{2, 37, 1, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstColumn) + ".." + std::to_string(c.lastColumn));
    LayerGrid tiles{};
    tiles[CellIndex(c.firstColumn, c.firstRow)] = kTileBlock;
    tiles[CellIndex(c.lastColumn, c.lastRow)] = kTileLadder;
    EXPECT_EQ(Prepared(tiles).UsedArea, c.used);
  }
}

TEST(LevelGridsTest, TheBorderWallsInTheUsedAreaWhereThereIsRoom) {
  // Content in columns 5..10, rows 3..5: used columns 0..19, rows 0..14.
  const LevelGrids grids = Prepared(Tiles({"#.....", "......", ".....P"}, 5, 3));
  // Column 20 is the first one right of the used area and row 15 the first one below it. There is
  // no room for a wall on the left or above, because the area starts at cell (0, 0). PanelLevel
  // stays without the wall.
  for (int row = 0; row < kRows; ++row) {
    const uint16_t expected = row <= 14 ? kTileConcrete : kTileEmpty;
    EXPECT_EQ(grids.Level[CellIndex(20, row)], expected) << row;
    EXPECT_EQ(grids.StaticLevel[CellIndex(20, row)], expected) << row;
    EXPECT_EQ(grids.PanelLevel[CellIndex(20, row)], kTileEmpty) << row;
  }
  for (int column = 0; column < kColumns; ++column) {
    const uint16_t expected = column <= 19 ? kTileConcrete : kTileEmpty;
    EXPECT_EQ(grids.Level[CellIndex(column, 15)], expected) << column;
  }
  EXPECT_EQ(grids.Level[CellIndex(20, 15)], kTileEmpty);  // the corner outside both spans
  EXPECT_EQ(grids.Level[CellIndex(5, 3)], kTileBlock);
}

TEST(LevelGridsTest, ContentTouchingColumnZeroGetsNoLeftBorder) {
  LayerGrid tiles{};
  // The floor spans columns 0 to 39 and the ladder sets the top row to 10, so the content is
  // already 40 x 20 cells and does not grow.
  for (int column = 0; column < kColumns; ++column) tiles[CellIndex(column, 29)] = kTileBlock;
  tiles[CellIndex(0, 10)] = kTileLadder;
  const LevelGrids grids = Prepared(tiles);
  EXPECT_EQ(grids.UsedArea, (CellArea{0, 39, 10, 29}));
  EXPECT_EQ(grids.Level[CellIndex(0, 9)], kTileConcrete);  // only the row above is walled
  EXPECT_EQ(grids.Level[CellIndex(39, 9)], kTileConcrete);
  // One full row makes 40 concrete cells; a wall on a second side would raise the count.
  int concrete = 0;
  for (uint16_t code : grids.Level) concrete += code == kTileConcrete;
  EXPECT_EQ(concrete, kColumns);
}

TEST(LevelGridsTest, BonusMarkersBecomeDropCellsRowsFirst) {
  const LevelGrids grids = Prepared(Tiles({"..b..", "b...b", "#####"}, 0, 10));
  // The order is by row, then column: scanning by column would put (0, 11) ahead of (2, 10).
  EXPECT_EQ(grids.BonusDropCells, (std::vector<GridCell>{{2, 10}, {0, 11}, {4, 11}}));
  EXPECT_EQ(grids.Level[CellIndex(2, 10)], kTileEmpty);
  // Only Level loses them.
  EXPECT_EQ(grids.StaticLevel[CellIndex(2, 10)], kBonusDropMarker);
}

TEST(LevelGridsTest, EmptyCellsAreTheFreeCellsOfTheUsedAreaFromRowTwo) {
  LayerGrid tiles{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) tiles[CellIndex(column, row)] = kTileBlock;
  }
  for (const GridCell cell : {GridCell{3, 1}, GridCell{3, 2}, GridCell{7, 29}, GridCell{8, 5}}) {
    tiles[CellIndex(cell.column, cell.row)] = kTileEmpty;
  }
  tiles[CellIndex(9, 9)] = kBonusDropMarker;  // cleared before the empty cells are listed
  const LevelGrids grids = Prepared(tiles);
  // This list runs column by column, unlike the bonus drop cells: by rows, (7, 29) would come
  // last. Cell (3, 1) is missing because it lies above row 2.
  EXPECT_EQ(grids.EmptyCells, (std::vector<GridCell>{{3, 2}, {7, 29}, {8, 5}, {9, 9}}));
}

TEST(LevelGridsTest, IceCellsGetGlintsAndHoleDepthsAreCleared) {
  LevelGrids grids;
  grids.HoleDepth.fill(33);
  LoadLevelGrids(grids, Tiles({"~..", "..~"}, 4, 6), LayerGrid{});
  platform::GameRandom random(7);
  PrepareLevel(grids, random);
  EXPECT_EQ(grids.HoleDepth, CountGrid{});
  ASSERT_EQ(grids.IceGlints.size(), 2u);
  // Cells are 40 pixels wide, and a glint starts 10 left of and 12 above its cell's corner: the
  // ice at (4, 6) gives (150, 228).
  EXPECT_EQ(grids.IceGlints[0].x, 4 * 40 - 10);
  EXPECT_EQ(grids.IceGlints[0].y, 6 * 40 - 12);
  EXPECT_EQ(grids.IceGlints[1].x, 6 * 40 - 10);
  EXPECT_EQ(grids.IceGlints[1].y, 7 * 40 - 12);
  // A second generator with the same seed replays the draws. It matches while preparation draws
  // the wait first and the sheet second for each glint, with no other draw before or between them;
  // 421 is the number of values from 180 to 600.
  platform::GameRandom same(7);
  for (const IceGlintSeed& glint : grids.IceGlints) {
    EXPECT_EQ(glint.waitTimer, 180 + same.Next() % 421);
    EXPECT_EQ(glint.sheet, same.Next() % 2);
  }
}

TEST(LevelGridsTest, ARestartRebuildsTheListsFromScratch) {
  const LayerGrid tiles = Tiles({"~b", "##"}, 0, 20);
  LevelGrids grids = Prepared(tiles);
  platform::GameRandom random(3);
  // Loading again restores in Level the bonus marker that the first preparation cleared. If
  // preparation appended to the old lists instead of emptying them, the two sizes below would be
  // 2.
  LoadLevelGrids(grids, tiles, LayerGrid{});
  PrepareLevel(grids, random);
  EXPECT_EQ(grids.IceGlints.size(), 1u);
  EXPECT_EQ(grids.BonusDropCells.size(), 1u);
  EXPECT_EQ(grids.EmptyCells, Prepared(tiles).EmptyCells);
}

TEST(LevelGridsTest, AnEmptyLevelKeepsTheWholeGrid) {
  const LevelGrids grids = Prepared(LayerGrid{});
  EXPECT_EQ(grids.UsedArea, CellArea{});
  EXPECT_EQ(grids.EmptyCells.size(), static_cast<std::size_t>(kColumns * (kRows - 2)));
}

TEST(LevelGridsTest, RandomRangeCoversItsRangeAndRefusesNothing) {
  platform::GameRandom random(42);
  bool seen[2] = {false, false};
  for (int i = 0; i < 200; ++i) {
    const int value = RandomRange(4, 5, 1, random);
    ASSERT_TRUE(value == 4 || value == 5);
    seen[value - 4] = true;
    const int wait = RandomRange(180, 600, 1, random);
    ASSERT_GE(wait, 180);
    ASSERT_LE(wait, 600);
    EXPECT_EQ(RandomRange(0, 10, 5, random) % 5, 0);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  platform::GameRandom a(9), b(9);
  // The possible values are 10, 13 and so on up to 40, which makes (40 - 10) / 3 + 1 = 11 of them,
  // and one draw modulo 11 picks among them.
  EXPECT_EQ(RandomRange(10, 40, 3, a), 10 + 3 * (b.Next() % 11));
  EXPECT_EQ(RandomRange(7, 3, 1, a), 7);  // no range: the minimum
  EXPECT_EQ(RandomRange(7, 9, 0, a), 7);  // no step: the minimum
}

TEST(LevelGridsTest, CellCentreOffsetByMode) {
  // Column 2 runs from 80 to 120. Mode 0 gives the distance without a sign, cut to a whole number:
  // 4.5 and 4.9 both become 4.
  EXPECT_EQ(CellCentreOffset(2, 95.5, 0), 4);  // centre 100
  EXPECT_EQ(CellCentreOffset(2, 104.9, 0), 4);
  EXPECT_EQ(CellCentreOffset(2, 95.5, 1), 4);
  // Mode 1 keeps the sign and cuts toward zero: 100 - 104.9 = -4.9 becomes -4, where rounding down
  // would give -5.
  EXPECT_EQ(CellCentreOffset(2, 104.9, 1), -4);
  EXPECT_EQ(CellCentreOffset(2, 50, 2), 0);
  // A cell takes in its left edge but not its right: 39.99 is still cell 0, 40 is cell 1, and 1599
  // falls in the last of the 40 columns.
  EXPECT_EQ(CellOf(39.99), 0);
  EXPECT_EQ(CellOf(40), 1);
  EXPECT_EQ(CellOf(1599), 39);
}

}  // namespace
}  // namespace vantrel
