// The walkers in a running world: edges, walls, the seeking turn, speeds and the holes they close.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/walker_monster.h"
#include "level/game_state.h"
#include "level/hole_record.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// Runs walkers through small levels drawn as text, where each character is a 40-pixel cell and a
// cell's centre is at column * 40 + 20. Each test starts a level, fetches its walkers through the
// helper, which replaces their speeds with round numbers, and then steps frames. Distances can
// therefore be worked out by hand and compared with the walker's position. The helper must be
// called after the level is started, as it reads the live monster list.
class WalkerTest : public WorldTest {
 protected:
  // The level's walkers in spawn order, walking at `speed` pixels per tick on ground and on ice.
  WalkerMonster& Walker(std::size_t index, double speed = 1) {
    // The cast is unchecked, so `index` must name a monster that is a walker; `at` throws when it
    // is past the end.
    auto& walker = static_cast<WalkerMonster&>(*lists().monsters.at(index));
    walker.vx_run_ground = speed;
    walker.vx_run_ice = 2 * speed;
    return walker;
  }
};

TEST_F(WalkerTest, ItTurnsAtTheCentreOfTheLastCellOfItsFloorAndNeverFalls) {
  Start({"P.......................................",  //
         "........................................",  //
         "........................................",  //
         "........................................",  //
         "........>...............................",  //
         ".....======.............................",  //
         "========================================"});
  // The floor covers columns 5 to 10 and the walker starts at column 8. Going right to 420 and
  // back to 220 is about 280 pixels, or 400 ticks at 0.7, so 600 ticks reach both ends.
  WalkerMonster& walker = Walker(0, 0.7);
  double least = walker.posx;
  double most = walker.posx;
  for (int tick = 0; tick < 600; ++tick) {
    Frame(1);
    least = std::min(least, walker.posx);
    most = std::max(most, walker.posx);
    // 200 is the top of row 5, the height of the floor it stands on.
    ASSERT_EQ(walker.posy_ground, 5 * 40) << "on its floor at tick " << tick;
  }
  // The turn comes once it is within a pixel of the centre (the offset is whole pixels).
  EXPECT_NEAR(most, 10 * 40 + 20, 1) << "turned at the last cell's centre";
  EXPECT_NEAR(least, 5 * 40 + 20, 1);
}

TEST_F(WalkerTest, AtAWallItStandsForTheTurnAndThenRunsFromTheFirstFrame) {
  Start({"P.......................................",  //
         "...............>.X......................",  //
         "========================================"});
  WalkerMonster& walker = Walker(0, 1);
  // The run begins on frame 7 so that finding it at 0.25 later proves it was set back to 0 and
  // advanced once. With 1000 frames it cannot wrap round during the test.
  Animation run;
  run.frameCount = 1000;
  run.speed = 0.25;
  run.currentFrame = 7;
  Animation turn;
  turn.frameCount = 8;
  turn.speed = 0.5;  // 16 ticks from facing right to facing left
  walker.SetAnimations(run, turn);
  ASSERT_EQ(walker.TurnState().currentFrame, 0) << "facing right";
  // One counter bounds both loops, at 200 and then at 400, so a walker that fails to turn ends in
  // a failed check and not in an endless loop.
  int tick = 0;
  while (walker.MoveDirection == kMoveRight && tick++ < 200) Frame(1);
  ASSERT_EQ(walker.MoveDirection, kMoveLeft) << "the wall turned it";
  EXPECT_EQ(walker.posx, 16 * 40 + 20) << "stopped at the centre of the cell before the wall";
  Frame(1);  // the first step of the new way starts the turn
  const double turnedAt = walker.posx;
  Frame(1);
  ASSERT_TRUE(walker.Waiting);
  while (walker.Waiting && tick++ < 400) {
    // The check comes before the frame, so the frame that clears Waiting is not held to it: that
    // one already takes a step and advances the run.
    EXPECT_EQ(walker.posx, turnedAt) << "stands while turning";
    Frame(1);
  }
  EXPECT_EQ(walker.TurnState().currentFrame, 8) << "now faces left";
  EXPECT_TRUE(walker.FacingLeft);
  EXPECT_DOUBLE_EQ(walker.RunState().currentFrame, 0.25) << "one step from the first frame";
  EXPECT_LT(walker.posx, turnedAt) << "walks away from the wall";
}

TEST_F(WalkerTest, OnlyTheSeekingKindTurnsTowardTheHeroItSeesBehindIt) {
  // The walker starts at column 20 facing left, with the hero behind it at column 30. Apart from
  // the ordinary walker, the cases differ in what lies between the two on their row or in the
  // floor below.
  const struct {
    const char* walkerRow;  // the hero stands at column 30 of this row
    const char* floor;
    bool turns;
    const char* what;
  } cases[] = {
      {"....................{.........P.........", "========================================", true,
       "seeker, clear floor"},
      {"....................<.........P.........",
       "========================================", false, "ordinary walker"},
      {"....................{.........P.........",
       "=========================.==============", false, "a gap in the floor between them"},
      {"....................{....X....P.........",
       "========================================", false, "a wall between them"},
      {"....................{.....H...P.........", "==========================.=============", true,
       "a ladder bridges the gap"},
      {"....................{.....-...P.........", "==========================.=============", true,
       "so does a hand bar"},
      {"....................{.....?...P.........",
       "========================================", false, "a false block between them"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start({"........................................", c.walkerRow, c.floor, std::string(40, '=')});
    WalkerMonster& walker = Walker(0, 1);
    const double start = walker.posx;
    Ticks(3);
    // Both the direction and the position are checked, since a change of direction alone would not
    // show that it walks toward the hero.
    EXPECT_EQ(walker.MoveDirection == kMoveRight, c.turns);
    EXPECT_EQ(walker.posx > start, c.turns);
  }
}

TEST_F(WalkerTest, SeekingWalkersWalkAtTheirOwnSlowerSpeeds) {
  Start({"P.......................................",  //
         "..{...}.....>...........................",  //
         "~~~~~~~~~~~~============================"});
  WalkerMonster& seekerA = Walker(0, 1);
  WalkerMonster& seekerB = Walker(1, 1);
  WalkerMonster& ordinary = Walker(2, 1);
  EXPECT_EQ(ordinary.SpeedFactor, 1);
  for (const WalkerMonster* seeker : {&seekerA, &seekerB}) {
    EXPECT_GE(seeker->SpeedFactor, 0.7501);
    EXPECT_LE(seeker->SpeedFactor, 0.9);
  }
  // Two seekers in the same level must not share one factor.
  EXPECT_NE(seekerA.SpeedFactor, seekerB.SpeedFactor);
  const double a = seekerA.posx;
  const double b = seekerB.posx;
  const double o = ordinary.posx;
  // At a factor of 0.9 a seeker covers 18 pixels in ten ticks, less than the 20 from a cell's
  // centre to its edge, so both stay on ice. The ordinary walker starts at column 12, the first
  // cell of plain ground.
  Ticks(10);
  // On ice each walks at twice its ground speed (the fixture's ice speed).
  EXPECT_NEAR(a - seekerA.posx, 10 * 2 * seekerA.SpeedFactor, 1e-9);
  EXPECT_NEAR(seekerB.posx - b, 10 * 2 * seekerB.SpeedFactor, 1e-9);
  EXPECT_NEAR(ordinary.posx - o, 10, 1e-9);
}

TEST_F(WalkerTest, AShallowHoleUnderItStartsClosingAtOnceAndADeepOneIsWalkedOver) {
  Start({"P.......................................",  //
         ".........>..............................",  //
         "========================================",  //
         "========================================"});
  WalkerMonster& walker = Walker(0, 0.5);
  // 38.9 and 39.0 pin the limit from both sides: below 39 the hole starts closing, at 39 it stays
  // open.
  for (const double depth : {30.0, 38.9, 39.0}) {
    SCOPED_TRACE(depth);
    // The slow opening rate of 0.01 keeps the depth set below from growing past the limit within
    // the one frame tested.
    world->MakeHole(9, 2, 0.01, 1000, false);  // opening under the walker
    HoleRecord* hole = FindHole(rec.game.Holes, 9, 2);
    ASSERT_NE(hole, nullptr);
    hole->depth = depth;
    walker.posx = 9 * 40 + 20;
    Frame(1);
    // The record is looked up again because the frame may have changed the list that the old
    // pointer points into.
    hole = FindHole(rec.game.Holes, 9, 2);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(LevelCode(9, 2), depth < 39 ? kTileHoleClosing : kTileHoleOpen);
    EXPECT_EQ(hole->holdTimer == 0, depth < 39);
    EXPECT_EQ(walker.posy_ground, 2 * 40);
    // Both the record and the tile are put back, so that the next depth starts from a whole block.
    rec.game.Holes.clear();
    rec.grids.Level[CellIndex(9, 2)] = kTileBlock;
  }

  // A hole opened at once to its full depth ahead of it is not closed, and it walks over it.
  world->MakeHole(11, 2, 100, 1000, false);
  walker.posx = 9 * 40 + 20;
  Frame(1);
  ASSERT_EQ(LevelCode(11, 2), kTileHoleOpen);
  walker.posx = 11 * 40 + 5;  // past the edge test: it is on the hole
  // Twenty ticks at 0.5 move it 10 pixels, from 445 to 455, so it is still over the hole, which
  // spans 440 to 480.
  Ticks(20);
  EXPECT_EQ(LevelCode(11, 2), kTileHoleOpen) << "too deep to close";
  EXPECT_EQ(walker.posy_ground, 2 * 40) << "a walker never falls";
  EXPECT_GT(walker.posx, 11 * 40 + 5);
}

}  // namespace
}  // namespace vantrel::testing
