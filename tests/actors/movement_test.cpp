// The shared movement probes on small hand-filled grids.
#include "actors/movement.h"

#include <gtest/gtest.h>

#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel {
namespace {

using namespace movement;

class MovementTest : public ::testing::Test {
 protected:
  void Set(int column, int row, uint16_t code) { grids.Level[CellIndex(column, row)] = code; }
  LevelGrids grids;
  HoleList holes;
};

// The target is the centre of the cell that holds the start: 50 lies in cell 1, centre 60, and
// moves to 53. A step longer than the distance left ends on the centre, as 61 at speed 7 gives 60.
TEST(CentreOnCellTest, MovesTowardTheCentreWithoutPassingIt) {
  const struct {
    double from, speed, to;
  } cases[] = {{50, 3, 53}, {59, 3, 60}, {75, 3, 72}, {61, 7, 60}, {60, 3, 60}, {0.5, 7, 7.5}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(CentreOnCell(c.from, c.speed, 1), c.to) << c.from << " at " << c.speed;
  }
  EXPECT_DOUBLE_EQ(CentreOnCell(50, 3, 0.5), 51.5) << "scaled by the step";
}

// 125 is nearer to 120 and falls to 122, while 155 is nearer to 160 and rises to 158. At 140,
// midway between two lines, nothing moves.
TEST(AlignToRowTest, SettlesOnTheNearerRowLine) {
  const struct {
    double from, to;
  } cases[] = {{121, 120}, {125, 122}, {159, 160}, {155, 158}, {140, 140}, {120, 120}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(AlignToRow(c.from, 3, 1), c.to) << c.from;
}

TEST_F(MovementTest, RunsStopAtTheCentreBeforeTheFirstWallWhateverTheSpeed) {
  Set(9, 2, kTileConcrete);
  Set(0, 2, kTileBlock);
  Set(1, 2, kTileIce);
  // At 400 one step from 140 would reach 540, beyond the wall that starts at 360, so testing just
  // the end position would miss it.
  for (double speed : {0.5, 19.0, 39.9, 400.0}) {
    double x = 140;
    double feet = 120;
    int steps = 0;
    // The step limit ends the loop if a run never reports a stop; at 0.5 the 200 units right take
    // about 400 steps.
    while (!MoveRight(grids, x, feet, speed, kWorldRight, 1) && steps++ < 1000) {
    }
    EXPECT_EQ(x, 8 * 40 + 20) << speed;
    EXPECT_TRUE(MoveRight(grids, x, feet, speed, kWorldRight, 1)) << "blocked at once";
    steps = 0;
    while (!MoveLeft(grids, x, feet, -speed, kWorldLeft, 1) && steps++ < 1000) {
    }
    EXPECT_EQ(x, 2 * 40 + 20) << "before a wall two cells thick at " << speed;
  }
  double x = 20;
  double feet = 120;
  Set(0, 2, kTileEmpty);
  Set(1, 2, kTileEmpty);
  EXPECT_TRUE(MoveLeft(grids, x, feet, -5, kWorldLeft, 1)) << "the grid's left edge";
  EXPECT_EQ(x, 20);
  x = 39 * 40 + 10;
  EXPECT_TRUE(MoveRight(grids, x, feet, 50, kWorldRight, 1)) << "the grid's right edge";
  EXPECT_EQ(x, 39 * 40 + 20);
  // x already stands at the right-hand stop, yet a negative speed is not reported as blocked.
  EXPECT_FALSE(MoveRight(grids, x, feet, -5, kWorldRight, 1)) << "a leftward speed";
}

TEST_F(MovementTest, ARunSettlesTheFeetOnARowLine) {
  double x = 100;
  double feet = 125;
  EXPECT_FALSE(MoveRight(grids, x, feet, 2, kWorldRight, 1));
  EXPECT_EQ(x, 102);
  // The feet close by 3 per tick, not by the run's speed of 2, which would leave them at 123.
  EXPECT_EQ(feet, 122);
}

struct FloorCase {
  const char* name;
  uint16_t cell;   // in (3, 5), under the feet at line 200
  uint16_t above;  // in (3, 4)
  bool monster;    // a chaser's mark on (3, 5)
  int holeDepth;   // -1: no hole record
  bool floor;
};

TEST_F(MovementTest, TheLandingProbeFindsEveryKindOfFloor) {
  const FloorCase cases[] = {
      {"block", kTileBlock, 0, false, -1, true},
      {"ice", kTileIce, 0, false, -1, true},
      {"ladder top", kTileLadder, 0, false, -1, true},
      {"hand bar above the line", 0, kTileHBar, false, -1, true},
      {"exit above the line", 0, kTileExit, false, -1, true},
      {"monster in an open hole", kTileHoleOpen, 0, true, 40, true},
      {"closing hole past half grown", kTileHoleClosing, 0, false, 19, true},
      {"closing hole still deep", kTileHoleClosing, 0, false, 20, false},
      {"open hole", kTileHoleOpen, 0, false, 40, false},
      {"false block", kTileFalseBlock, 0, false, -1, false},
  };
  for (const FloorCase& c : cases) {
    // The cases share one fixture, so marks and holes of the previous case must go first.
    grids = LevelGrids{};
    holes.clear();
    Set(3, 5, c.cell);
    Set(3, 4, c.above);
    if (c.monster) grids.CollideList[CellIndex(3, 5)] = kMonsterMark;
    if (c.holeDepth >= 0) {
      HoleRecord hole;
      hole.column = 3;
      hole.row = 5;
      hole.depth = c.holeDepth;
      holes.push_back(hole);
    }
    double feet = 195;
    int ground = 0;
    const bool landed = LandingProbe(grids, holes, 3 * 40 + 20, feet, 6, kWorldBottom, 1, ground);
    EXPECT_EQ(landed, c.floor) << c.name;
    // The ground line is written even without a landing: with no floor at 200 it is the world's
    // bottom, 1200, and the feet go on to 195 + 6 = 201.
    EXPECT_EQ(ground, c.floor ? 200 : 1200) << c.name;
    EXPECT_EQ(feet, c.floor ? 200 : 201) << c.name;
  }
}

TEST_F(MovementTest, NothingBelowMakesTheWorldsBottomTheFloor) {
  double feet = 1197;
  int ground = 0;
  EXPECT_TRUE(LandingProbe(grids, holes, 100, feet, 6, kWorldBottom, 1, ground));
  EXPECT_EQ(feet, 1200);
  EXPECT_TRUE(LandingProbe(grids, holes, 100, feet, 6, kWorldBottom, 1, ground)) << "stays there";
  EXPECT_EQ(feet, 1200);
}

TEST_F(MovementTest, TheCeilingProbeStopsTheHeadUnderAWall) {
  Set(2, 1, kTileConcrete);
  double head = 83;
  // Starting at -1 shows that the probe wrote the 0 expected for an open column.
  int ceiling = -1;
  EXPECT_FALSE(CeilingProbe(grids, 2, head, -2, kWorldBottom, 1, ceiling));
  EXPECT_EQ(ceiling, 80);
  EXPECT_EQ(head, 81);
  // From 81 a step of 2 would reach 79, so the head is held at 80, the underside of row 1.
  EXPECT_TRUE(CeilingProbe(grids, 2, head, -2, kWorldBottom, 1, ceiling));
  EXPECT_EQ(head, 80);
  head = 83;
  EXPECT_FALSE(CeilingProbe(grids, 3, head, -2, kWorldBottom, 1, ceiling));
  EXPECT_EQ(ceiling, 0) << "no wall above in that column";
}

}  // namespace
}  // namespace vantrel
