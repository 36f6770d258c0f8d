// The chaser's route search on small levels drawn in text.
#include "actors/chaser_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/monster.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel {
namespace {

// '=' block, 'X' concrete, 'H' ladder, '-' hand bar, '?' false block, 'T' the first teleport
// entrance and 't' its exit, anything else empty; rows
// from row 0. Only the lasting grid is filled: the searches read nothing else.
LevelGrids Level(const std::vector<std::string>& rows) {
  LevelGrids grids;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      uint16_t code = kTileEmpty;
      switch (rows[r][c]) {
        case '=':
          code = kTileBlock;
          break;
        case 'X':
          code = kTileConcrete;
          break;
        case 'H':
          code = kTileLadder;
          break;
        case '-':
          code = kTileHBar;
          break;
        case '?':
          code = kTileFalseBlock;
          break;
        case 'T':
          code = kTileTeleportInFirst;
          break;
        case 't':
          code = kTileTeleportOutFirst;
          break;
        default:
          break;
      }
      grids.StaticLevel[CellIndex(static_cast<int>(c), static_cast<int>(r))] = code;
    }
  }
  return grids;
}

// One ladder in column 4 from row 1 down to the floor, with blocks beside it at rows 5 and 3:
// its ends are rows 5 and 3 (rungs beside a floor) and 0 (above its top).
const std::vector<std::string> kTallLadder = {
    "..........",  //
    "....H.....",  //
    "....H.....",  //
    "....H=....",  //
    "....H.....",  //
    "....H=....",  //
    "....H.....",  //
    "....H.....",  //
    "==========",  //
};

TEST(ChaserRouteTest, ClimbingUpEndsAtTheRungNearestTheTargetsRowOrAtTheTop) {
  const LevelGrids grids = Level(kTallLadder);
  RouteScratch scratch;
  const struct {
    int targetRow;
    RouteKind kind;
    int endRow;
  } cases[] = {
      {4, RouteKind::kToTarget, 3},  // the lowest end at or above the target's row
      {5, RouteKind::kToTarget, 5}, {6, RouteKind::kToTarget, 5}, {2, RouteKind::kToTarget, 0},
      {0, RouteKind::kToTarget, 0}, {2, RouteKind::kShortest, 5},  // the shortest climb, wherever
                                                                   // the target is
  };
  for (const auto& c : cases) {
    const RouteChoice choice = SearchUp({grids, 2, 7, c.targetRow}, c.kind, scratch);
    ASSERT_TRUE(choice.found) << c.targetRow;
    EXPECT_EQ(choice.targetRow, c.endRow) << c.targetRow;
    EXPECT_EQ(choice.targetColumn, 4);
    EXPECT_EQ(choice.direction, kMoveRight) << "walks to the ladder first";
  }
  EXPECT_EQ(SearchUp({grids, 4, 7, 0}, RouteKind::kToTarget, scratch).direction, kMoveUp)
      << "at the ladder it climbs";
}

TEST(ChaserRouteTest, AShortLadderBelowTheTargetTakesTheHighestEnd) {
  const LevelGrids grids = Level({
      "..........",  //
      "..........",  //
      "....=.....",  //
      "....H.....",  //
      "....H=....",  //
      "....H.....",  //
      "==========",  //
  });
  RouteScratch scratch;
  const RouteChoice choice = SearchUp({grids, 7, 5, 0}, RouteKind::kToTarget, scratch);
  ASSERT_TRUE(choice.found);
  EXPECT_EQ(choice.targetRow, 2) << "the cell above the top, under the block";
  EXPECT_EQ(choice.direction, kMoveLeft);
  EXPECT_EQ(scratch.up.size(), 2u);
}

TEST(ChaserRouteTest, TheScansStopAtWallsAndGapsAndFindNothingThere) {
  RouteScratch scratch;
  // The ladder lies beyond a wall (up) and beyond a gap (up); down, only a pit beyond a wall.
  const LevelGrids walled = Level({
      "..........",  //
      "......H...",  //
      "......H...",  //
      "..=...H...",  //
      "===.======",  //
      "==========",  //
  });
  EXPECT_FALSE(SearchUp({walled, 1, 3, 0}, RouteKind::kToTarget, scratch).found);
  EXPECT_EQ(SearchUp({walled, 1, 3, 0}, RouteKind::kToTarget, scratch).direction, kMoveNone);
  EXPECT_FALSE(SearchDown({walled, 1, 3, 9}, RouteKind::kShortest, scratch).found);
  const LevelGrids gap = Level({
      "..........",  //
      "......H...",  //
      "......H...",  //
      "......H...",  //
      "==.=======",  //
  });
  EXPECT_FALSE(SearchUp({gap, 0, 3, 0}, RouteKind::kToTarget, scratch).found);
  EXPECT_TRUE(SearchUp({gap, 3, 3, 0}, RouteKind::kToTarget, scratch).found);
}

TEST(ChaserRouteTest, ADropCountsOnlyWhenItLandsAtOrAboveTheTargetsRow) {
  // A gap in the floor at column 5; the fall through it lands on row 6.
  const LevelGrids grids = Level({
      "..........",  //
      "..........",  //
      "..........",  //
      "..........",  //
      "=====.====",  //
      "..........",  //
      "..........",  //
      "==========",  //
  });
  RouteScratch scratch;
  const struct {
    int targetRow;
    RouteKind kind;
    bool found;
  } cases[] = {
      {3, RouteKind::kToTarget, false},  // the target beyond the gap on the same row
      {5, RouteKind::kToTarget, false},  // the drop would go past it
      {6, RouteKind::kToTarget, true},  {9, RouteKind::kToTarget, true},
      {3, RouteKind::kShortest, true},  // the fallback takes any drop
  };
  for (const auto& c : cases) {
    const RouteChoice choice = SearchDown({grids, 2, 3, c.targetRow}, c.kind, scratch);
    EXPECT_EQ(choice.found, c.found) << c.targetRow;
    if (!choice.found) continue;
    EXPECT_EQ(choice.targetColumn, 5);
    EXPECT_EQ(choice.targetRow, 6);
    EXPECT_EQ(choice.direction, kMoveRight);
  }
  EXPECT_EQ(SearchDown({grids, 5, 3, 9}, RouteKind::kToTarget, scratch).direction, kMoveDown);
}

TEST(ChaserRouteTest, OfEquallyNearEndsTheRightHandOneWins) {
  const LevelGrids grids = Level({
      "..........",  //
      "...H...H..",  //
      "...H...H..",  //
      "...H...H..",  //
      "==========",  //
  });
  RouteScratch scratch;
  const struct {
    int column;
    int direction;
    int ladder;
  } cases[] = {{5, kMoveRight, 7}, {4, kMoveLeft, 3}, {6, kMoveRight, 7}};
  for (const auto& c : cases) {
    const RouteChoice choice = SearchUp({grids, c.column, 3, 0}, RouteKind::kToTarget, scratch);
    EXPECT_EQ(choice.targetColumn, c.ladder) << c.column;
    EXPECT_EQ(choice.direction, c.direction) << c.column;
  }
  // Two drops of the same depth, two columns either side.
  const LevelGrids pits = Level({
      "..........",  //
      "===.===.==",  //
      "..........",  //
      "==========",  //
  });
  const RouteChoice drop = SearchDown({pits, 5, 0, 2}, RouteKind::kToTarget, scratch);
  EXPECT_EQ(drop.targetColumn, 7);
  EXPECT_EQ(drop.targetRow, 2);
}

TEST(ChaserRouteTest, DownTheLadderOrOffABarOntoTheTargetsRow) {
  // A ladder down from the floor to row 5, with floor beside its foot at row 6.
  const LevelGrids grids = Level({
      "..........",  //
      "..........",  //
      "===H======",  //
      "...H......",  //
      "...H......",  //
      "...H......",  //
      "==========",  //
  });
  RouteScratch scratch;
  const RouteChoice down = SearchDown({grids, 1, 1, 5}, RouteKind::kToTarget, scratch);
  ASSERT_TRUE(down.found);
  EXPECT_EQ(down.targetColumn, 3);
  EXPECT_EQ(down.targetRow, 5);
  EXPECT_EQ(down.direction, kMoveRight);
  // A bar row: hanging from the bar beside, it can reach a target on the bar's row.
  const LevelGrids bars = Level({
      "..........",  //
      "===H======",  //
      "...H----..",  //
      "...H......",  //
      "==========",  //
  });
  const RouteChoice ontoBar = SearchDown({bars, 1, 0, 2}, RouteKind::kToTarget, scratch);
  ASSERT_TRUE(ontoBar.found);
  EXPECT_EQ(ontoBar.targetRow, 2);
}

TEST(ChaserRouteTest, SearchesNearTheEdgesReadTheBorderAsWall) {
  RouteScratch scratch;
  LevelGrids empty;
  // No floor anywhere: every column is a drop to the bottom border, the scans stop at once.
  const RouteChoice fall = SearchDown({empty, 0, 0, 29}, RouteKind::kToTarget, scratch);
  ASSERT_TRUE(fall.found);
  EXPECT_EQ(fall.targetRow, kRows - 1);
  const RouteChoice edge = SearchDown({empty, kColumns - 1, 28, 29}, RouteKind::kShortest, scratch);
  EXPECT_TRUE(edge.found);
  for (const RouteCandidate& c : scratch.down) {
    EXPECT_GE(c.column, 0);
    EXPECT_LT(c.column, kColumns);
  }
  EXPECT_FALSE(SearchUp({empty, kColumns - 1, 0, 0}, RouteKind::kShortest, scratch).found);
}

// Whether a chaser can ever come to the target's cell: the ways a chaser moves, one way at a time.
TEST(ChaserRouteTest, TheReachTestFollowsFloorsLaddersBarsDropsAndTeleportsOneWay) {
  using Rows = std::vector<std::string>;
  const Rows floor = {"........", "========"};
  const Rows wall = {"...X....", "========"};
  const Rows falseBlock = {"...?....", "========"};
  const Rows ladder = {"........", "=====H==", ".....H..", "========"};
  const Rows gap = {"........", "===.====", "........", "========"};
  const Rows bar = {"..----..", "==....==", "........", "========"};
  const Rows teleport = {"t..X...T", "========"};
  const struct {
    const char* what;
    const Rows& level;
    int fromColumn, fromRow, toColumn, toRow;
    bool reached;
  } cases[] = {
      {"along the floor", floor, 7, 0, 0, 0, true},
      {"not through a wall", wall, 7, 0, 0, 0, false},
      {"through a false block", falseBlock, 7, 0, 0, 0, true},
      {"up a ladder to the floor above it", ladder, 7, 2, 0, 0, true},
      {"no way up without a ladder", gap, 7, 2, 0, 0, false},
      {"down a drop", gap, 0, 0, 7, 2, true},
      {"along a bar over a gap", bar, 7, 0, 0, 0, true},
      {"off a bar onto the floor below", bar, 7, 0, 4, 2, true},
      {"through a teleport", teleport, 7, 0, 0, 0, true},
      {"not back through a teleport's exit", teleport, 0, 0, 7, 0, false},
      {"a target inside a block (a hole being fallen through)", wall, 7, 0, 2, 1, true},
      {"a target outside the grid", wall, 7, 0, 2, -1, true},
  };
  RouteScratch scratch;
  for (const auto& c : cases) {
    const LevelGrids grids = Level(c.level);
    EXPECT_EQ(RouteReaches({grids, c.fromColumn, c.fromRow, c.toRow}, c.toColumn, scratch),
              c.reached)
        << c.what;
  }
}

}  // namespace
}  // namespace vantrel
