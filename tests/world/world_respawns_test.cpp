// Respawn points and the respawn queue: where and when killed chasers come back.
#include "world/world_respawns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/chaser_monster.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// Schedule books a killed chaser on a point of its group or, when the group has none, in a queue
// with a random empty cell; Update counts the time and reports each return through a callback. The
// first tests drive this bookkeeping alone and stamp each callback with its step, so that place,
// group and time are compared together. The later ones follow the same path through the world,
// from a closing hole to the new monster.
struct Spawned {
  int column, row, group;
  int step;
  bool operator==(const Spawned&) const = default;
};

class RespawnsTest : public ::testing::Test {
 protected:
  // The counter rises before Update and carries on across calls, so the first update is step 1,
  // and Run(149) then Run(151) end at step 300.
  void Run(int steps, double dt = 1) {
    for (int i = 0; i < steps; ++i) {
      ++step;
      respawns.Update(dt, [&](int c, int r, int g) { spawned.push_back({c, r, g, step}); });
    }
  }
  Respawns respawns;
  // A fixed seed makes the random picks repeat from run to run.
  platform::GameRandom random{3};
  std::vector<GridCell> emptyCells = {{4, 2}, {5, 2}, {6, 7}};
  std::vector<Spawned> spawned;
  int step = 0;
};

TEST_F(RespawnsTest, APointBringsItsPendingChasersBackOneEvery150Ticks) {
  respawns.AddPoint(2, 8, 3);
  respawns.Schedule(2, emptyCells, random);
  respawns.Schedule(2, emptyCells, random);
  EXPECT_EQ(respawns.Points()[2][0].pending, 2);
  Run(149);
  EXPECT_TRUE(spawned.empty());
  Run(151);
  // Both were scheduled together, yet the second waits its own 150 ticks after the first has left.
  EXPECT_EQ(spawned, (std::vector<Spawned>{{8, 3, 2, 150}, {8, 3, 2, 300}}));
  EXPECT_EQ(respawns.Points()[2][0].pending, 0);
  Run(500);
  EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(RespawnsTest, AGroupWithSeveralPointsSpreadsItsChasersAtRandom) {
  respawns.AddPoint(0, 1, 1);
  respawns.AddPoint(0, 2, 1);
  for (int i = 0; i < 40; ++i) respawns.Schedule(0, emptyCells, random);
  const auto& points = respawns.Points()[0];
  EXPECT_EQ(points[0].pending + points[1].pending, 40);
  EXPECT_GT(points[0].pending, 0);
  EXPECT_GT(points[1].pending, 0);
  EXPECT_TRUE(respawns.Queue().empty());
}

TEST_F(RespawnsTest, AGroupWithoutPointsQueuesARandomEmptyCell) {
  // A point of another group must not be borrowed: (9, 9) is not among the empty cells checked
  // below.
  respawns.AddPoint(1, 9, 9);
  respawns.Schedule(4, emptyCells, random);
  respawns.Schedule(12, emptyCells, random);  // a chaser back from the queue: no such list
  ASSERT_EQ(respawns.Queue().size(), 2u);
  Run(150);
  ASSERT_EQ(spawned.size(), 2u);
  // The group is the entry's place in the queue when it is due; the first leaves before the
  // second is counted.
  EXPECT_EQ(spawned[0].group, 0);
  EXPECT_EQ(spawned[1].group, 0);
  for (const Spawned& s : spawned) {
    // The pick is random, so any listed cell will do, even the same one twice.
    EXPECT_NE(std::find(emptyCells.begin(), emptyCells.end(), GridCell{s.column, s.row}),
              emptyCells.end());
  }
  EXPECT_TRUE(respawns.Queue().empty());
}

TEST_F(RespawnsTest, ALevelWithoutEmptyCellsHasNowhereToBringAChaserBack) {
  respawns.Schedule(3, {}, random);
  EXPECT_TRUE(respawns.Queue().empty());
  Run(300);
  EXPECT_TRUE(spawned.empty());
}

class WorldRespawnTest : public WorldTest {};

// A chaser crushed by a closing hole comes back at its group's point 150 ticks later, appearing,
// with the appear sound.
TEST_F(WorldRespawnTest, ACrushedChaserComesBackAtItsGroupsPoint) {
  Start({"....................", ".P.....2..........@.",
         "====================", "===================="});
  ASSERT_EQ(world->Lists().monsters.size(), 1u);
  Monster& chaser = *lists().monsters[0];
  // y = 120 is the floor line of row 2, the cell the hole is made in.
  chaser.SetPosition(7 * 40 + 20, 3 * 40);  // down in the cell it fell into
  world->MakeHole(7, 2, 100, 1, false);
  // Stopping on the tick of death fixes the start of the wait. That tick counts as the first, so 1
  // + 1 + 147 = 149 ticks bring nothing and the next one is the 150th.
  for (int i = 0; i < 40 && !chaser.Dying; ++i) Frame(1);
  ASSERT_TRUE(chaser.Dying);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kMonsterSmartDeath), 1);
  EXPECT_EQ(world->RespawnRecords().Points()[2][0].pending, 1);
  chaser.DrawScale = 0;  // shrunk away
  const int score = rec.game.Score;
  Frame(1);
  EXPECT_TRUE(world->Lists().monsters.empty());
  EXPECT_EQ(rec.game.Score, score + 15);
  Ticks(147);
  EXPECT_TRUE(world->Lists().monsters.empty());
  Ticks(1);
  ASSERT_EQ(world->Lists().monsters.size(), 1u);
  const Monster& back = *world->Lists().monsters[0];
  EXPECT_EQ(back.posx, 18 * 40 + 20);
  // The new monster keeps its group, which is what ties a chaser to its point.
  EXPECT_EQ(back.RespawnGroup, 2);
  EXPECT_TRUE(back.Appearing);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kMonsterSmartAppear), 1);
}

TEST_F(WorldRespawnTest, AChaserClimbingOutAndAWalkerSurviveAClosingHole) {
  Start({"....................", ".P.....2.<..........",
         "====================", "===================="});
  Monster& chaser = *lists().monsters[0];
  Monster& walker = *lists().monsters[1];
  chaser.SetPosition(7 * 40 + 20, 3 * 40);
  // Apart from this flag the chaser is placed just like the crushed one above.
  chaser.ClimbingOut = true;
  walker.SetPosition(9 * 40 + 20, 3 * 40);
  world->MakeHole(7, 2, 100, 1, false);
  world->MakeHole(9, 2, 100, 1, false);
  Ticks(40);
  EXPECT_FALSE(chaser.Dying);
  EXPECT_FALSE(walker.Dying);
  // Without this check the two could have survived merely because the holes were still open.
  EXPECT_TRUE(world->HoleManager().List().empty()) << "both holes have closed";
}

}  // namespace
}  // namespace vantrel::testing
