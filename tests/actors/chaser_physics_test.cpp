// Where a chaser's fall ends: the landing search on small hand-filled grids.
#include <gtest/gtest.h>

#include "actors/chaser_monster.h"
#include "level/hole_record.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel {
namespace {

constexpr double kX = 5 * 40 + 20;  // the middle of column 5

class ChaserLandingTest : public ::testing::Test {
 protected:
  void Set(int column, int row, uint16_t code) { grids.Level[CellIndex(column, row)] = code; }
  void Mark(int column, int row) { grids.CollideList[CellIndex(column, row)] = kMonsterMark; }
  HoleRecord& Hole(int row, uint16_t code, double depth) {
    Set(5, row, code);
    HoleRecord hole;
    hole.column = 5;
    hole.row = row;
    hole.depth = depth;
    hole.holdTimer = 100;
    hole.startDelay = 10;
    holes.push_back(hole);
    return holes.back();
  }
  // The floor line found for feet at `feet` in column 5, without moving (no fall).
  int FloorBelow(double feet, bool inHole = false, int ownRow = -1) {
    double f = feet;
    return ChaserLanding(grids, holes, kX, f, 0, inHole, 5, ownRow).floorLine;
  }
  LevelGrids grids;
  HoleList holes;
};

TEST_F(ChaserLandingTest, FloorsAreWallsLaddersBarsAboveAndOtherChasers) {
  const struct {
    uint16_t code;
    int row;
    int floor;  // the line found from feet at 40
  } cases[] = {
      {kTileBlock, 3, 120},       {kTileIce, 3, 120},
      {kTileLadder, 3, 120},      {kTileHBar, 3, 160},  // hanging under the bar: the line below it
      {kTileFalseBlock, 3, 1200}, {kTileHiddenLadder, 3, 1200},
  };
  for (const auto& c : cases) {
    grids = LevelGrids{};
    Set(5, c.row, c.code);
    EXPECT_EQ(FloorBelow(40), c.floor) << c.code;
  }
  grids = LevelGrids{};
  Mark(5, 6);
  EXPECT_EQ(FloorBelow(40), 240) << "another chaser's head";
  EXPECT_EQ(FloorBelow(0), 1200) << "feet on the top edge find none";
}

TEST_F(ChaserLandingTest, ItFallsByTheStepAndLandsOnTheLineWithinIt) {
  Set(5, 3, kTileBlock);
  double feet = 100;
  EXPECT_FALSE(ChaserLanding(grids, holes, kX, feet, 5, false, 5, 2).landed);
  EXPECT_EQ(feet, 105);
  EXPECT_TRUE(ChaserLanding(grids, holes, kX, feet, 20, false, 5, 2).landed);
  EXPECT_EQ(feet, 120);
  feet = 1250;  // below the world: the bottom is the floor, and it keeps falling
  const LandingResult below = ChaserLanding(grids, holes, kX, feet, 2, false, 5, 31);
  EXPECT_EQ(below.floorLine, 1200);
  EXPECT_EQ(feet, 1252);
  // The level's last row is a floor like any other.
  grids = LevelGrids{};
  Set(5, 29, kTileBlock);
  double bottomRow = 29 * 40;
  EXPECT_TRUE(ChaserLanding(grids, holes, kX, bottomRow, 0.5, false, 5, 28).landed);
  EXPECT_EQ(bottomRow, 29 * 40) << "it stands on the bottom row's blocks";
  double edge = 100;
  EXPECT_EQ(ChaserLanding(grids, holes, -30, edge, 0, false, 0, 2).floorLine, 1200)
      << "x left of the grid reads column 0";
}

TEST_F(ChaserLandingTest, HolesBearItOnlyInTheirOwnWays) {
  const struct {
    uint16_t code;
    double depth;
    bool inHole;
    bool ownMarkAbove;  // the chaser stands right above the hole
    int floor;
    bool startsClosing;
  } cases[] = {
      {kTileHoleOpen, 40, false, true, 200, false},      // deep: it falls in, to the floor below
      {kTileHoleOpen, 38, false, true, 160, true},       // still being dug: it closes and bears it
      {kTileHoleOpen, 38, false, false, 200, false},     // not under the chaser: no weight on it
      {kTileHoleClosing, 19, false, false, 160, false},  // more than half grown back
      {kTileHoleClosing, 25, false, false, 200, false},
      {kTileHoleOpen, 40, true, false, 200, false},  // in it: its bottom line
  };
  for (const auto& c : cases) {
    grids = LevelGrids{};
    holes.clear();
    Set(5, 5, kTileBlock);
    HoleRecord& hole = Hole(4, c.code, c.depth);
    const int floor = FloorBelow(c.inHole ? 181 : 160, c.inHole, c.ownMarkAbove ? 3 : -1);
    EXPECT_EQ(floor, c.floor) << c.code << " " << c.depth;
    EXPECT_EQ(grids.Level[CellIndex(5, 4)] == kTileHoleClosing && c.code == kTileHoleOpen,
              c.startsClosing)
        << c.depth;
    if (c.startsClosing) {
      EXPECT_EQ(hole.holdTimer, 0);
      EXPECT_EQ(hole.startDelay, 0);
    }
  }
  // Without a block under it, the hole's bottom still holds the chaser inside.
  grids = LevelGrids{};
  holes.clear();
  Hole(4, kTileHoleOpen, 40);
  EXPECT_EQ(FloorBelow(181, true), 200);
  EXPECT_EQ(FloorBelow(181, false), 1200);
  Mark(5, 4);
  EXPECT_EQ(FloorBelow(150, false), 160) << "a chaser held in the hole is a floor";
}

}  // namespace
}  // namespace vantrel
