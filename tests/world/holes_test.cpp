// The hole manager: starting holes, their timeline, the bomb diamond, crushing, the effect hooks.
#include "world/holes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

using ::testing::ElementsAre;

// Drives the hole manager step by step and compares the grids, the records and the outgoing calls
// with a worked timeline. MakeHole and MakeBombHoles add records to a shared list and mark their
// cells in the level grid; Update then digs, holds and regrows them, and finally puts the saved
// tile back and drops the record. Crushing goes to the target passed to Update, effects to a
// recorder given at construction. Tests also edit records in the list directly, and the manager
// picks that up in its next step.
class CrushRecorder : public HoleCrushTarget {
 public:
  void CrushInCell(int column, int row) override { cells.push_back({column, row}); }
  // Filled in call order and not cleared between steps, so a test compares the size before and
  // after a step to see whether that step crushed.
  std::vector<GridCell> cells;
};

class HolesTest : public ::testing::Test {
 protected:
  HolesTest() {
    // A floor of blocks in rows 10 to 14, the second kind in column 20.
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 10; row < 15; ++row) {
        // Column 20 has another kind of block, so a hole there shows that the saved tile comes
        // back and not one fixed kind.
        grids.Level[CellIndex(column, row)] = column == 20 ? kTileBlock2 : kTileBlock;
      }
    }
  }
  // `count` world steps of `dt`.
  void Steps(int count, double dt = 1) {
    // A dt of 0 stands for a paused step.
    for (int i = 0; i < count; ++i) holes.Update(dt, crush);
  }
  int Code(int column, int row) const { return grids.Level[CellIndex(column, row)]; }
  int Depth(int column, int row) const { return grids.HoleDepth[CellIndex(column, row)]; }

  LevelGrids grids;
  HoleList list;
  RecordingEffects effects;
  platform::GameRandom random{7};
  CrushRecorder crush;
  // Declared last: members are built in declaration order, and this one is built from the four
  // stores above.
  Holes holes{list, grids, effects, random};
};

TEST_F(HolesTest, MakeHoleTakesOnlyDiggableBlocksInsideTheGrid) {
  const uint16_t refused[] = {kTileEmpty,
                              kTileConcrete,
                              kTileIce,
                              kTileFalseBlock,
                              kTileLadder,
                              kTileHiddenLadder,
                              kTileHBar,
                              kTileExit,
                              kTileLockedExit,
                              kTileHeroStart,
                              kTileTeleportInFirst,
                              kTileTeleportOutLast,
                              kTileHoleOpen,
                              kTileHoleClosing,
                              kTileLadderAppearing,
                              kSpawnChaserFirst,
                              kPickupKey};
  for (uint16_t code : refused) {
    // One cell above the floor is reused for every code. A refusal must return false and leave the
    // code as it was.
    grids.Level[CellIndex(5, 5)] = code;
    EXPECT_FALSE(holes.MakeHole(5, 5, kHeroDigSpeed, kHeroHoldTime, true)) << code;
    EXPECT_EQ(Code(5, 5), code);
  }
  // Outside the grid the Level query answers "block", but there is no cell to dig.
  EXPECT_FALSE(holes.MakeHole(-1, 12, 1.5, 470, true));
  // Columns and rows count from 0, so kColumns and kRows are the first values past the edge.
  EXPECT_FALSE(holes.MakeHole(kColumns, 12, 1.5, 470, true));
  EXPECT_FALSE(holes.MakeHole(3, kRows, 1.5, 470, true));
  // A refusal must not leave a record behind either; Update would work on it later.
  EXPECT_TRUE(list.empty());

  ASSERT_TRUE(holes.MakeHole(20, 10, 1.5, 470, true));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].savedTile, kTileBlock2);
  // The last argument marks the hole as the hero's, which brings the start delay; the holes made
  // with false below start digging in their first step.
  EXPECT_EQ(list[0].startDelay, kHeroDigDelay);
  EXPECT_EQ(list[0].holdTimer, 470);
  // The code changes at once, before the delay has run and while the depth is still 0.
  EXPECT_EQ(Code(20, 10), kTileHoleOpen);
  // A cell that is already a hole is not dug twice.
  EXPECT_FALSE(holes.MakeHole(20, 10, 1.5, 470, true));
  EXPECT_EQ(list.size(), 1u);
}

// The hero's hole, step by step with whole ticks: 10 ticks of delay, 27 of digging at 1.5 pixels
// per tick, 470 fully open, 10 of delay, 27 of regrowth. It crushes only while closing below 15.
TEST_F(HolesTest, AHeroHoleRunsItsTimelineAndCrushesOnlyWhileClosingBelow15) {
  ASSERT_TRUE(holes.MakeHole(20, 10, kHeroDigSpeed, kHeroHoldTime, true));
  // The expected state after the given step. Depths in the grid are whole pixels, cut down from
  // the record's fraction: 1.5 shows as 1 after step 10.
  struct Moment {
    int step;
    int code;
    int depth;
  };
  // Digging covers steps 10 to 36: 27 times 1.5 is 40.5, capped at 40. Step 36 already counts as
  // held, so 470 ticks end with step 505. The regrow delay then lets the first 1.5 pixels go in
  // step 515, leaving 38.5. Step 530 leaves 16 and step 531 leaves 14.5, the first depth below 15.
  const std::vector<Moment> timeline = {
      {9, kTileHoleOpen, 0},       {10, kTileHoleOpen, 1},      {35, kTileHoleOpen, 39},
      {36, kTileHoleOpen, 40},     {504, kTileHoleOpen, 40},    {505, kTileHoleClosing, 40},
      {514, kTileHoleClosing, 40}, {515, kTileHoleClosing, 38}, {530, kTileHoleClosing, 16},
      {531, kTileHoleClosing, 14}, {540, kTileHoleClosing, 1},
  };
  int step = 0;
  std::vector<int> crushSteps;
  for (const Moment& moment : timeline) {
    // Single steps between the checked moments, so that each crush gets its exact step number.
    while (step < moment.step) {
      const std::size_t before = crush.cells.size();
      holes.Update(1, crush);
      ++step;
      if (crush.cells.size() > before) crushSteps.push_back(step);
    }
    EXPECT_EQ(Code(20, 10), moment.code) << "after step " << step;
    EXPECT_EQ(Depth(20, 10), moment.depth) << "after step " << step;
  }
  // The closing step is taken apart from the loop because it removes the record: 1 pixel less 1.5
  // is below 0. It still crushes, which makes 541 the last expected step.
  const std::size_t before = crush.cells.size();
  holes.Update(1, crush);
  if (crush.cells.size() > before) crushSteps.push_back(541);
  EXPECT_EQ(Code(20, 10), kTileBlock2) << "the block is back";
  EXPECT_TRUE(list.empty());
  std::vector<int> expected;
  for (int s = 531; s <= 541; ++s) expected.push_back(s);
  EXPECT_EQ(crushSteps, expected);
  for (const GridCell& cell : crush.cells) EXPECT_EQ(cell, (GridCell{20, 10}));
}

TEST_F(HolesTest, TheHoldCountsDownOnlyWhileTheHoleIsFullyOpen) {
  ASSERT_TRUE(holes.MakeHole(4, 11, 0.5, 100, false));
  Steps(79);  // 0.5 pixels per tick: 40 pixels after 80 ticks
  // After 79 steps the depth is 39.5, so the hold has not begun.
  EXPECT_EQ(list[0].holdTimer, 100);
  Steps(1);
  EXPECT_EQ(list[0].depth, 40);
  // The step that reaches full depth already takes its tick from the hold.
  EXPECT_EQ(list[0].holdTimer, 99);
  // 99 less 98 leaves 1, so the hole is still open; the next step uses up the last tick and turns
  // it to closing.
  Steps(98);
  EXPECT_EQ(Code(4, 11), kTileHoleOpen);
  Steps(1);
  EXPECT_EQ(Code(4, 11), kTileHoleClosing);
  EXPECT_EQ(list[0].startDelay, kRegrowDelay);
}

TEST_F(HolesTest, APausedStepChangesNothing) {
  ASSERT_TRUE(holes.MakeHole(4, 11, kHeroDigSpeed, kHeroHoldTime, true));
  // Past the 10-tick delay and halfway through digging, at 16.5 pixels, where a normal step would
  // change the depth.
  Steps(20);
  // A copy, since Update changes the record in place.
  const HoleRecord before = list[0];
  Steps(5, 0);
  EXPECT_EQ(list[0].depth, before.depth);
  EXPECT_EQ(list[0].startDelay, before.startDelay);
  EXPECT_EQ(list[0].holdTimer, before.holdTimer);
}

TEST_F(HolesTest, ABombOpensItsDiamondTopDownAndTheBlocksReturnBottomUp) {
  holes.MakeBombHoles(10, 12);
  struct Cell {
    int column, row;
    double speed, hold;
  };
  // Rows from top to bottom, each from left to right. The hold falls by 25 per cell, from 600 down
  // to 600 - 12 * 25 = 300. Both speeds exceed 40 pixels per tick, so one step opens all of them.
  const std::vector<Cell> expected = {
      {10, 10, 100000, 600}, {9, 11, 100000, 575}, {10, 11, 10000, 550}, {11, 11, 10000, 525},
      {8, 12, 10000, 500},   {9, 12, 10000, 475},  {10, 12, 10000, 450}, {11, 12, 10000, 425},
      {12, 12, 10000, 400},  {9, 13, 10000, 375},  {10, 13, 10000, 350}, {11, 13, 10000, 325},
      {10, 14, 10000, 300},
  };
  ASSERT_EQ(list.size(), expected.size());
  // The order in the list matters, because the hold of a cell follows from its place in the scan.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list[i].column, expected[i].column) << i;
    EXPECT_EQ(list[i].row, expected[i].row) << i;
    EXPECT_EQ(list[i].digSpeed, expected[i].speed) << i;
    EXPECT_EQ(list[i].holdTimer, expected[i].hold) << i;
    EXPECT_EQ(list[i].startDelay, 0) << i;
    EXPECT_FALSE(list[i].dugByHero) << i;
  }
  Steps(1);
  for (const Cell& cell : expected) EXPECT_EQ(Depth(cell.column, cell.row), 40);
  EXPECT_EQ(effects.Count("HoleDust"), 0) << "only the hero's holes puff while deepening";

  // The lowest cell, held 300 ticks, grows back first; the top one, held 600, last.
  std::vector<GridCell> closingOrder;
  // The longest hold is 600 ticks, so 700 steps are enough; the limit ends the loop if a cell
  // never closes.
  for (int step = 0; step < 700 && closingOrder.size() < expected.size(); ++step) {
    Steps(1);
    for (const Cell& cell : expected) {
      const GridCell at{cell.column, cell.row};
      // A cell stays in the closing state for many steps, so it is noted only the first time. The
      // holds lie 25 ticks apart, so no two cells start closing in the same step and the order is
      // clear.
      if (Code(cell.column, cell.row) == kTileHoleClosing &&
          std::find(closingOrder.begin(), closingOrder.end(), at) == closingOrder.end()) {
        closingOrder.push_back(at);
      }
    }
  }
  ASSERT_EQ(closingOrder.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Index 12 is the last of the 13 cells, so this compares against the digging order read
    // backwards.
    EXPECT_EQ(closingOrder[i], (GridCell{expected[12 - i].column, expected[12 - i].row}));
  }
}

TEST_F(HolesTest, ABombAtTheEdgeDigsOnlyTheCellsInsideAndOnlyBlocks) {
  // Of the 13 cells four fall outside the grid, and this one is refused for its tile, which leaves
  // eight.
  grids.Level[CellIndex(0, 11)] = kTileConcrete;
  holes.MakeBombHoles(0, 12);
  // (0,10) (0,11 concrete) (1,11) (0,12) (1,12) (2,12) (0,13) (1,13) (0,14); the left half is
  // outside the grid.
  EXPECT_EQ(list.size(), 8u);
  for (const HoleRecord& hole : list) EXPECT_TRUE(InGrid(hole.column, hole.row));
  EXPECT_EQ(Code(0, 11), kTileConcrete);
}

TEST_F(HolesTest, TwoBombsSideBySideSkipTheCellsAlreadyOpen) {
  holes.MakeBombHoles(10, 12);
  // Long enough to change the first holds, for example from 600 to 550, yet short of the shortest,
  // 300. A bomb that reset them would show.
  Steps(50);
  // A copy of the records, to compare after the second bomb has extended the list.
  const HoleList first = list;
  holes.MakeBombHoles(11, 12);
  // The second diamond shares eight cells with the first: only five new holes.
  ASSERT_EQ(list.size(), 18u);
  // New records go to the end, so the first 13 keep their places and can be compared by index.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(list[i].holdTimer, first[i].holdTimer) << "the first blast's holes keep their hold";
  }
  std::vector<std::pair<int, int>> added;
  for (std::size_t i = first.size(); i < list.size(); ++i) {
    added.push_back({list[i].column, list[i].row});
  }
  // The right-hand rim of the second diamond, one cell per row, in the same top-down scan.
  EXPECT_THAT(added, ElementsAre(std::pair{11, 10}, std::pair{12, 11}, std::pair{13, 12},
                                 std::pair{12, 13}, std::pair{11, 14}));
}

TEST_F(HolesTest, RemovingARecordDoesNotSkipTheOneAfterIt) {
  // At 100 pixels per tick one step digs all three to 40 and takes the first tick of their hold.
  for (int column : {3, 4, 5}) ASSERT_TRUE(holes.MakeHole(column, 10, 100, 50, false));
  Steps(1);
  // A walker over the first two: they start closing at once from their depth.
  for (int i = 0; i < 2; ++i) {
    list[i].depth = 1;
    // With a depth of 1 and no delay, both finish in the next step, so two neighbouring records
    // leave the list in one pass. Moving on to the next index after a removal would miss the
    // record that slid into the gap.
    BeginRegrowth(list[i], grids, 0);
  }
  Steps(1);
  EXPECT_EQ(Code(3, 10), kTileBlock);
  EXPECT_EQ(Code(4, 10), kTileBlock);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].column, 5);
  // 50 less one tick for each of the two steps; 49 would mean that the pass skipped it.
  EXPECT_EQ(list[0].holdTimer, 48) << "the third still counts its hold";
}

TEST_F(HolesTest, AHoleClosedBeforeItWasDugIsRestoredAtOnce) {
  ASSERT_TRUE(holes.MakeHole(6, 10, kHeroDigSpeed, kHeroHoldTime, true));
  // Still within the 10-tick delay, so the depth is 0.
  Steps(3);
  BeginRegrowth(list[0], grids, 0);
  Steps(1);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Code(6, 10), kTileBlock);
  // Depth 0 is below 15, yet a hole that never opened must not crush anything.
  EXPECT_TRUE(crush.cells.empty());
}

// The hooks of a hero's hole: dust every 5 whole-tick steps while it deepens and while it
// regrows, the first debris once it is over 1 pixel deep, wall debris in jumps of 4 or 5 pixels,
// the completion once, the start of regrowth once, the whole block once.
TEST_F(HolesTest, AHeroHoleFiresItsEffectsAtTheirMoments) {
  ASSERT_TRUE(holes.MakeHole(20, 10, kHeroDigSpeed, kHeroHoldTime, true));
  // Each effect call with the step that made it, since the recorder keeps only the order.
  std::vector<std::pair<int, EffectCall>> calls;
  for (int step = 1; !list.empty(); ++step) {
    const std::size_t before = effects.calls.size();
    holes.Update(1, crush);
    for (std::size_t i = before; i < effects.calls.size(); ++i) {
      calls.push_back({step, effects.calls[i]});
    }
    // The hole is gone after step 541; the assertion ends the test if the record is never removed.
    ASSERT_LT(step, 600);
  }
  std::vector<int> openDust;
  std::vector<int> closeDust;
  // Indexed by the phase of a debris call: 0 wall debris, 1 complete, 2 start of regrowth, 3 first
  // debris, 4 whole block.
  std::vector<int> phaseSteps[5];
  std::vector<double> openingWall;
  std::vector<double> closingWall;
  for (const auto& [step, call] : calls) {
    EXPECT_EQ(call.a, 20);
    EXPECT_EQ(call.b, 10);
    // Dust uses the phase differently: zero while deepening, anything else while regrowing.
    if (call.name == "HoleDust") {
      (call.phase ? closeDust : openDust).push_back(step);
      continue;
    }
    ASSERT_EQ(call.name, "HoleDebris");
    phaseSteps[call.phase].push_back(step);
    // Wall debris has the same phase in both directions, so the step tells them apart: the hole
    // turns to closing in step 505.
    if (call.phase == 0) (step < 505 ? openingWall : closingWall).push_back(call.depth);
  }
  // The first puff comes in step 1, so dust also rises during the start delay; the last falls on
  // the step that completes the hole.
  EXPECT_THAT(openDust, ElementsAre(1, 6, 11, 16, 21, 26, 31, 36));
  ASSERT_FALSE(closeDust.empty());
  EXPECT_GT(closeDust.front(), 505);
  for (std::size_t i = 1; i < closeDust.size(); ++i) EXPECT_EQ(closeDust[i] - closeDust[i - 1], 5);
  EXPECT_THAT(phaseSteps[3], ElementsAre(10)) << "first debris at 1.5 pixels";
  EXPECT_THAT(phaseSteps[1], ElementsAre(36)) << "complete";
  EXPECT_THAT(phaseSteps[2], ElementsAre(515)) << "regrowth starts after its delay";
  EXPECT_THAT(phaseSteps[4], ElementsAre(541)) << "the block is whole";
  // The jumps vary between 4 and 5 pixels, so the exact depths are not fixed; the count, the order
  // and the end are checked instead.
  ASSERT_GE(openingWall.size(), 7u);
  EXPECT_TRUE(std::is_sorted(openingWall.begin(), openingWall.end()));
  EXPECT_LE(openingWall.back(), 37);
  ASSERT_GE(closingWall.size(), 7u);
  // Sorted when read backwards, that is, the depths fall as the hole closes.
  EXPECT_TRUE(std::is_sorted(closingWall.rbegin(), closingWall.rend()));
  EXPECT_GE(closingWall.back(), 3);
}

}  // namespace
}  // namespace vantrel::testing
