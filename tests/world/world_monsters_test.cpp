// The world's side of the monsters: gem carrying, the cell marks, spacing, blasts and removal.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/chaser_monster.h"
#include "actors/walker_monster.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_contacts.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// Monsters are placed by hand in an open hall with their flags set directly, then the world runs a
// frame or more and the tests check what it makes of those flags: gems carried and put down, cell
// marks, blocked directions, blast deaths, removal and dust. State is arranged through the mutable
// lists and read back from the grids, the score and the recorded effects. A flag or position has
// to be set before the frame that should react to it. The floor is row 5, so a monster in row 4
// stands at y = 200.
const std::vector<std::string> kHall = {
    "........................................",  //
    "P.......................................",  //
    "........................................",  //
    "........................................",  //
    "........................................",  //
    "========================================",  //
};

class MonsterRulesTest : public WorldTest {
 protected:
  // The only gem lies at column 10, row 4, so GemsLeft starts at 1.
  void SetUp() override { Start(kHall, {"", "", "", "", "..........1"}); }
  // The list owns the monster through a unique_ptr, so the returned reference survives later
  // additions to the list but not the monster's own removal.
  Monster& Chaser(int column, int row, int group = 0) {
    lists().monsters.push_back(
        std::make_unique<ChaserMonster>(rec.context, world->Assets(), column, row, group));
    return *lists().monsters.back();
  }
  Monster& Walker(int column, int row) {
    lists().monsters.push_back(std::make_unique<WalkerMonster>(
        rec.context, world->Assets(), column, row, kSpawnWalkerRight, kWalkerKind));
    return *lists().monsters.back();
  }
  int Collide(int column, int row) const { return CollideListAt(rec.grids, column, row); }
  int Walkers(int column, int row) const { return MonsterListAt(rec.grids, column, row); }
};

TEST_F(MonsterRulesTest, AChaserSteppingOntoAGemCarriesItAndPutsItDownElsewhere) {
  Monster& chaser = Chaser(10, 4);
  chaser.CarryingGem = true;  // what the chaser decides when it steps onto the gem
  Frame(1);
  EXPECT_EQ(chaser.CarriedGemCode, 373);
  EXPECT_EQ(rec.grids.ItemLayer[CellIndex(10, 4)], 0);
  ASSERT_EQ(world->Lists().gems.size(), 1u);
  EXPECT_TRUE(world->Lists().gems[0]->Dying) << "carried off";
  EXPECT_EQ(rec.game.GemsLeft, 1) << "still to be collected";
  // ItemLayer is cleared at once, but the mark for the cell still holds the gem's code after this
  // frame.
  EXPECT_EQ(rec.grids.GemMark[CellIndex(10, 4)], 373);
  EXPECT_EQ(effects->Count("MonsterStar"), 1);
  // The first star came on frame 1; frames 2 to 7 bring none and frame 8 brings the second.
  Ticks(6);
  EXPECT_EQ(effects->Count("MonsterStar"), 1) << "every 6 ticks";
  Ticks(1);
  EXPECT_EQ(effects->Count("MonsterStar"), 2);

  // It walks on and puts the gem down two cells further.
  lists().gems[0]->DrawScale = 0;
  // Ground position (500, 200) is column 12, row 4. The item code is written to that cell by hand
  // too, and CarryingGem goes false while CarriedGemCode is still 373, which the next frame takes
  // as a drop.
  chaser.SetPosition(12 * 40 + 20, 5 * 40);
  rec.grids.ItemLayer[CellIndex(12, 4)] = 373;
  chaser.CarryingGem = false;
  Frame(1);
  EXPECT_EQ(chaser.CarriedGemCode, 0);
  ASSERT_EQ(world->Lists().gems.size(), 1u);
  // The carried-off gem was at scale 0 and left the list in this same frame, so index 0 is the new
  // gem, centred in its cell at (500, 180).
  const Gem& dropped = *world->Lists().gems[0];
  EXPECT_FALSE(dropped.Dying);
  EXPECT_EQ(dropped.Code, 373);
  EXPECT_EQ(dropped.x, 12 * 40 + 20);
  EXPECT_EQ(dropped.y, 4 * 40 + 20);
}

TEST_F(MonsterRulesTest, ChasersAndWalkersMarkTheirCellsInTheirOwnGrids) {
  Monster& chaser = Chaser(3, 4);
  Monster& walker = Walker(6, 4);
  Monster& caught = Chaser(9, 4);
  caught.Caught = true;
  Monster& climber = Chaser(12, 4);
  // Climbing out to the left marks three cells: its own, the one above it and the one up and to
  // the left. The cell up and to the right stays free.
  climber.ClimbingOut = true;
  climber.MoveDirection = kMoveLeft;
  Frame(1);
  EXPECT_EQ(Collide(3, 4), kMonsterMark);
  EXPECT_EQ(Walkers(3, 4), 0);
  EXPECT_EQ(Walkers(6, 4), kMonsterMark);
  EXPECT_EQ(Collide(6, 4), 0) << "walkers are not stood on";
  EXPECT_EQ(Collide(9, 4), 0) << "a trapped chaser is no floor";
  EXPECT_EQ(Collide(12, 4), kMonsterMark);
  EXPECT_EQ(Collide(12, 3), kMonsterMark) << "the rim it climbs to";
  EXPECT_EQ(Collide(11, 3), kMonsterMark);
  EXPECT_EQ(Collide(13, 3), 0);

  // The marks follow the monsters: nothing stays behind.
  chaser.SetPosition(20 * 40 + 20, 5 * 40);
  walker.SetPosition(22 * 40 + 20, 5 * 40);
  climber.ClimbingOut = false;
  Frame(1);
  EXPECT_EQ(Collide(3, 4), 0);
  EXPECT_EQ(Walkers(6, 4), 0);
  EXPECT_EQ(Collide(12, 3), 0);
  EXPECT_EQ(Collide(20, 4), kMonsterMark);
  EXPECT_EQ(Walkers(22, 4), kMonsterMark);
  // Counting over the whole grid finds stale marks in cells not probed above. The two left are the
  // chaser at (20, 4) and the climber at (12, 4).
  int marks = 0;
  for (int32_t mark : rec.grids.CollideList) marks += mark == kMonsterMark;
  EXPECT_EQ(marks, 2);
}

TEST_F(MonsterRulesTest, AChaserDoesNotWalkIntoAnotherAheadOfIt) {
  Monster& behind = Chaser(10, 4);
  Monster& ahead = Chaser(11, 4);
  behind.MoveDirection = kMoveRight;
  ahead.posx = behind.posx + 40;  // just within reach
  Frame(1);
  EXPECT_FALSE(behind.MoveAllowed[kMoveRight]);
  EXPECT_TRUE(behind.MoveAllowed[kMoveLeft]);
  EXPECT_TRUE(ahead.MoveAllowed[kMoveRight]) << "nothing ahead of the first";

  // dx and dy are the other monster's offset from the mover, with y growing downwards. It blocks
  // only when it lies in the direction of movement and within reach: 40 upwards blocks, 41 to the
  // right does not, and 20 to the left does not stop a move to the right.
  const struct {
    int direction;
    double dx, dy;
    bool blocked;
  } cases[] = {
      {kMoveRight, 41, 0, false}, {kMoveRight, -20, 0, false}, {kMoveLeft, -30, 0, true},
      {kMoveUp, 0, -40, true},    {kMoveUp, 0, 10, false},     {kMoveDown, 0, 35, true},
      {kMoveDown, 0, 45, false},  {kMoveNone, 10, 0, false},
  };
  for (const auto& c : cases) {
    Monster& mover = *lists().monsters[0];
    Monster& other = *lists().monsters[1];
    mover.SetPosition(15 * 40 + 20, 4 * 40 + 40);
    other.SetPosition(mover.posx + c.dx, mover.posy_ground + c.dy);
    other.y = other.posy_ground - other.Height;
    mover.MoveDirection = c.direction;
    // The same two monsters serve each case, so a refusal left by the one before must be wiped
    // first.
    mover.MoveAllowed = {true, true, true, true};
    other.MoveDirection = kMoveNone;
    Frame(1);
    // kMoveNone is no index into MoveAllowed. Its case is checked by the loop below, which then
    // covers all four directions.
    if (c.direction >= 0) {
      EXPECT_EQ(!mover.MoveAllowed[c.direction], c.blocked)
          << c.direction << " " << c.dx << " " << c.dy;
    }
    for (int d = 0; d < 4; ++d) {
      if (d != c.direction) {
        EXPECT_TRUE(mover.MoveAllowed[d]);
      }
    }
  }
}

// Both neighbours start 40 away, a distance at which a free chaser would block, so it is their
// kind or state that lets the move through.
TEST_F(MonsterRulesTest, CaughtChasersAndWalkersKeepNoDistance) {
  Monster& behind = Chaser(10, 4);
  Monster& walker = Walker(11, 4);
  Monster& caught = Chaser(9, 4);
  caught.Caught = true;
  behind.MoveDirection = kMoveRight;
  caught.MoveDirection = kMoveRight;
  Frame(1);
  EXPECT_TRUE(behind.MoveAllowed[kMoveRight]) << "walkers pass through chasers";
  walker.posx = 0;
  behind.MoveDirection = kMoveLeft;
  Frame(1);
  EXPECT_TRUE(behind.MoveAllowed[kMoveLeft]) << "a trapped chaser is not in the way";
}

// The placements fit a blast reaching cells whose column and row distances from (20, 3) add up to
// at most 2: (20, 1) and (22, 3) give 2, (19, 3) gives 1, but (21, 1) gives 1 + 2 = 3.
TEST_F(MonsterRulesTest, ABlastKillsEveryMonsterInItsDiamond) {
  lists().bombs.push_back(std::make_unique<Bomb>(rec.context, world->Assets(), 20, 3));
  Bomb& bomb = *lists().bombs[0];
  Chaser(20, 1, 4);                   // two cells straight up
  Monster& diagonal = Chaser(21, 1);  // (c + 1, r - 2): outside
  Walker(22, 3);                      // two to the right
  Monster& caught = Chaser(19, 3);
  caught.Caught = true;
  caught.CarryingGem = true;
  caught.CarriedGemCode = 373;
  lists().traps.push_back(std::make_unique<Trap>(rec.context, world->Assets(), 19, 3));
  lists().traps[0]->Triggered = true;
  // Both flags together put the bomb past its fuse, so the very next frame deals out the blast.
  bomb.Exploding = true;
  bomb.BlastStarted = true;
  rec.game.Score = 0;
  Frame(1);
  // Three killed, each +50 for the blast and +15 when removed; they are removed at once since
  // a blast leaves nothing to shrink.
  EXPECT_EQ(rec.game.Score, 3 * 65);
  ASSERT_EQ(world->Lists().monsters.size(), 1u);
  EXPECT_EQ(world->Lists().monsters[0].get(), &diagonal);
  EXPECT_EQ(world->Lists().flyingBodies.size(), 3u);
  // The bodies have flown one tick already: spun down by at most 0.015, pulled down by 0.1.
  for (const auto& body : world->Lists().flyingBodies) {
    // Slowing down only lowers the sideways speed, so its lower bound gives way; the pull raises
    // vy, so there the upper bound moves, from -4 to -3.9.
    EXPECT_GE(std::abs(body->vx), 2 - 0.015);
    EXPECT_LE(std::abs(body->vx), 4);
    EXPECT_GE(body->vy, -6);
    EXPECT_LE(body->vy, -4 + 0.1);
  }
  EXPECT_TRUE(world->Lists().traps.empty()) << "the trap goes with its chaser";
  EXPECT_EQ(rec.game.GemsLeft, 0) << "the carried gem counts as collected";
  // Two chasers come back; the walker does not. Group 4 has no point: a queued return.
  EXPECT_EQ(world->RespawnRecords().Queue().size(), 2u);
}

TEST_F(MonsterRulesTest, AMonsterIsRemovedOnlyOnceItHasShrunkAway) {
  Monster& chaser = Chaser(10, 4);
  chaser.Dying = true;
  chaser.DrawScale = 0.4;
  rec.game.Score = 0;
  Frame(1);
  EXPECT_EQ(world->Lists().monsters.size(), 1u);
  chaser.DrawScale = 0;
  Frame(1);
  EXPECT_TRUE(world->Lists().monsters.empty());
  // Exactly 15 over both frames means the removal score is paid once, and without the 50 that a
  // blast adds.
  EXPECT_EQ(rec.game.Score, 15);
}

TEST_F(MonsterRulesTest, AMonsterThatHasJustLandedRaisesDust) {
  Monster& chaser = Chaser(10, 4);
  // The frame that raises the dust also clears this flag, so one landing gives one puff, on the
  // floor line at (10 * 40 + 20, 5 * 40).
  chaser.JustLanded = true;
  Frame(1);
  EXPECT_EQ(effects->Count("Dust"), 1);
  EXPECT_FALSE(chaser.JustLanded);
  EXPECT_EQ(effects->calls.back(), (EffectCall{"Dust", 420, 200}));
}

}  // namespace
}  // namespace vantrel::testing
