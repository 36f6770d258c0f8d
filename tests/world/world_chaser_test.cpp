// The chasers in a running world: waiting, the chase along rows, holes, gems and spacing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "actors/chaser_monster.h"
#include "level/game_state.h"
#include "level/hole_record.h"
#include "level/tile_codes.h"
#include "world/world_hero_fixture.h"

namespace vantrel::testing {
namespace {

class ChaserTest : public HeroTest {
 protected:
  ChaserTest() {
    // Round numbers for the chaser; its pictures stay unloaded (no frames), so every one-shot
    // animation counts as played and the climb out of a hole starts moving at once.
    std::ofstream("Data/Config/Monster_Mummy.ini")
        << "[Mummy]\nHeight=20\nCollideRect_Width=20\nCollideRect_Height=30\nvx_run_ground=1\n"
           "vx_run_ice=2\nvy_climbup=1\nvy_climbdown=1\nvy_maxfall=4\nvy_fall=0.5\n"
           "vy_startfall=0.5\njump_speed=2\njump_frame=-1\n";
  }
  ChaserMonster& Chaser(std::size_t index) {
    return static_cast<ChaserMonster&>(*lists().monsters.at(index));
  }
  // As if the hero had already taken his first step.
  void HeroHasMoved() { rec.game.HeroNotMoved = false; }
  // Steps until `done` holds, at most `limit` ticks; false when it never did.
  template <typename Done>
  bool TicksUntil(Done done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame(1);
    }
    return done();
  }
};

const std::vector<std::string> kCorridor = {
    "........................................",  //
    "P.....................0.................",  //
    "========================================",  //
    "========================================",  //
};

TEST_F(ChaserTest, NothingMovesUntilTheHerosFirstStep) {
  Start(kCorridor);
  ChaserMonster& chaser = Chaser(0);
  const double start = chaser.posx;
  Ticks(200);
  EXPECT_EQ(chaser.posx, start);
  EXPECT_TRUE(chaser.Waiting);
  EXPECT_FALSE(chaser.Appearing) << "its appearing has played out meanwhile";
  Hold(kKeyRight, 1);
  Ticks(40);
  EXPECT_FALSE(chaser.Waiting);
  EXPECT_EQ(chaser.MoveDirection, kMoveLeft);
  EXPECT_NEAR(chaser.posx, start - 40, 1) << "straight at the hero along the clear row";
}

TEST_F(ChaserTest, ItWaitsCentredOnADecoysCellUntilTheDecoyIsGone) {
  Start(kCorridor);
  HeroHasMoved();
  lists().decoys.push_back(std::make_unique<FakeHero>(context, world->Assets(), 15, 1));
  lists().decoys[0]->Life = 1e9;
  ChaserMonster& chaser = Chaser(0);
  ASSERT_TRUE(TicksUntil([&] { return chaser.Waiting; }));
  EXPECT_EQ(chaser.Column(), 15);
  EXPECT_LT(std::abs(chaser.posx - (15 * 40 + 20)), 5);
  const double waitedAt = chaser.posx;
  Ticks(300);
  EXPECT_EQ(chaser.posx, waitedAt);
  lists().decoys.clear();
  Ticks(40);
  EXPECT_LT(chaser.posx, waitedAt - 30) << "after the hero again";
}

// The hero beyond a wall on the chaser's row, within reach only from the floor below (the ladder
// at the far side): a drop of any depth comes only after a way up.
TEST_F(ChaserTest, BehindAWallItLooksDownThenUpThenForAnyDrop) {
  const struct {
    std::vector<std::string> level;
    int goesTo;  // the column it heads for
  } cases[] = {
      {{"........................................",  //
        "........................................",  //
        "P...X................0..................",  //
        "==H======================.==============",  //
        "..H.....................................",  //
        "========================================"},
       25},
      {{"........................................",  //
        "..........H.............................",  //
        "P...X.....H..........0..................",  //
        "==H======================.==============",  //
        "..H.....................................",  //
        "========================================"},
       10},
  };
  for (const auto& c : cases) {
    Start(c.level);
    HeroHasMoved();
    ChaserMonster& chaser = Chaser(0);
    Frame(1);
    EXPECT_EQ(chaser.Route.targetColumn, c.goesTo);
    ASSERT_TRUE(TicksUntil([&] { return chaser.Column() == c.goesTo; }, 800)) << c.goesTo;
  }
}

// The hero on a ledge behind a wall: the ladder brings the chaser up to the ledge's floor, but
// never to him. Rather than climb up and down that ladder for ever, it settles where it is, and
// sets off once the hero stands where it can follow.
TEST_F(ChaserTest, WithNoWayToTheHeroItSettlesUntilHeComesWithinReach) {
  Start({"........................................",  //
         "P.....X.................................",  //
         "============H===========================",  //
         "............H.......0...................",  //
         "========================================"});
  HeroHasMoved();
  ChaserMonster& chaser = Chaser(0);
  Ticks(20);
  const double settledX = chaser.posx;
  const double settledFeet = chaser.posy_ground;
  for (int tick = 0; tick < 1500; ++tick) {
    Frame(1);
    ASSERT_EQ(chaser.posx, settledX) << "tick " << tick;
    ASSERT_EQ(chaser.posy_ground, settledFeet) << "tick " << tick;
  }
  EXPECT_EQ(chaser.MoveDirection, kMoveNone);
  hero().SetPosition(9 * 40 + 20, 2 * 40);  // on the ledge's floor, this side of the wall
  ASSERT_TRUE(TicksUntil([&] { return chaser.Column() == 12; }, 400)) << "off to the ladder";
  EXPECT_TRUE(TicksUntil([&] { return chaser.BodyRow() == 1; }, 400)) << "and up it";
}

TEST_F(ChaserTest, AnOpenHoleSwallowsItHoldsItUnderTheHeroAndLetsItClimbOutItsWay) {
  Start(kCorridor);
  HeroHasMoved();
  world->MakeHole(18, 2, 100, 5000, false);
  ChaserMonster& chaser = Chaser(0);
  const int score = rec.game.Score;
  ASSERT_TRUE(TicksUntil([&] { return chaser.InHole; }));
  EXPECT_EQ(rec.game.Score, score + 5);
  EXPECT_EQ(chaser.HoleTimer, 300 - 1) << "the hold starts running in the step it falls in";
  ASSERT_TRUE(TicksUntil([&] { return chaser.OnGround; }));
  EXPECT_EQ(chaser.posy_ground, 3 * 40) << "on the hole's bottom";
  EXPECT_EQ(chaser.posx, 18 * 40 + 20);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kMonsterSmartLanding), 1);
  EXPECT_EQ(effects->Count("Dust"), 0) << "a landing in a hole raises no dust";

  // The hero standing on it keeps it down.
  HeroTo(18, 1);
  Frame(1);
  const double held = chaser.HoleTimer;
  Ticks(400);
  EXPECT_EQ(chaser.HoleTimer, held);
  EXPECT_FALSE(chaser.ClimbingOut);

  // The hero goes off to the right: it climbs out that way once its time is up.
  HeroTo(30, 1);
  ASSERT_TRUE(TicksUntil([&] { return chaser.ClimbingOut; }, 400));
  EXPECT_EQ(chaser.HoleTimer, 0);
  EXPECT_EQ(chaser.MoveDirection, kMoveRight);
  EXPECT_FALSE(chaser.FacingLeft);
  ASSERT_TRUE(TicksUntil([&] { return !chaser.InHole; }, 100));
  EXPECT_FALSE(chaser.ClimbingOut);
  EXPECT_EQ(chaser.posy_ground, 2 * 40) << "on the rim";
  // About 28 pixels along the arc, and the first step of its run on in the same tick.
  EXPECT_NEAR(chaser.posx, 18 * 40 + 20 + 28 + 1, 1) << "beside the hole";
}

// The arc rises 40 pixels at 145 degrees: its sideways part moves only while the rise is still
// short of the rim, so the step that completes the rise adds none and the body never ends up
// farther out than the arc itself (40 x tan 35 degrees, about 28 pixels).
TEST_F(ChaserTest, TheClimbOutOfAHoleMovesSidewaysOnlyWhileItRises) {
  Start(kCorridor);
  HeroHasMoved();
  world->MakeHole(18, 2, 100, 5000, false);
  ChaserMonster& chaser = Chaser(0);
  ASSERT_TRUE(TicksUntil([&] { return chaser.InHole && chaser.OnGround; }));
  HeroTo(30, 1);
  ASSERT_TRUE(TicksUntil([&] { return chaser.ClimbingOut; }, 400));
  double sidewaysBefore = 0;
  bool rimReached = false;
  for (int tick = 0; tick < 100 && !rimReached; ++tick) {
    sidewaysBefore = chaser.ClimbOffsetX;
    Frame(1);
    rimReached = chaser.ClimbOffsetY == -40;
  }
  ASSERT_TRUE(rimReached);
  EXPECT_EQ(chaser.ClimbOffsetX, sidewaysBefore) << "no sideways move in the step onto the rim";
  EXPECT_LT(chaser.ClimbOffsetX, 40 * std::tan(35 * 3.14159 / 180));
  EXPECT_GT(chaser.ClimbOffsetX, 26);
}

TEST_F(ChaserTest, AClosingHoleKillsItInsideAndItShrinksAway) {
  Start(kCorridor);
  HeroHasMoved();
  world->MakeHole(18, 2, 100, 150, false);
  ChaserMonster& chaser = Chaser(0);
  ASSERT_TRUE(TicksUntil([&] { return chaser.Dying; }));
  EXPECT_TRUE(chaser.InHole);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kMonsterSmartDeath), 1);
  ASSERT_EQ(world->RespawnRecords().Queue().size(), 1u) << "no points: a queued return";
  const int score = rec.game.Score;
  Ticks(19);
  ASSERT_EQ(world->Lists().monsters.size(), 1u) << "shrinking for 20 ticks";
  EXPECT_NEAR(chaser.DrawScale, 0.05, 1e-9);
  Ticks(1);
  EXPECT_TRUE(world->Lists().monsters.empty());
  EXPECT_EQ(rec.game.Score, score + 15);
}

TEST_F(ChaserTest, AHoleStillBeingDugClosesUnderItAndItWalksOn) {
  Start(kCorridor);
  HeroHasMoved();
  world->MakeHole(18, 2, 0.05, 5000, false);  // 780 ticks to 39 pixels
  ChaserMonster& chaser = Chaser(0);
  bool fell = false;
  bool closing = false;
  ASSERT_TRUE(TicksUntil([&] {
    fell = fell || chaser.InHole || !chaser.OnGround;
    closing = closing || LevelCode(18, 2) == kTileHoleClosing;
    return chaser.posx < 16 * 40;
  }));
  EXPECT_FALSE(fell);
  EXPECT_TRUE(closing);
  EXPECT_EQ(LevelCode(18, 2), kTileBlock) << "grown back meanwhile";
}

TEST_F(ChaserTest, ItCarriesAGemOffAndPutsItDownAboveAHole) {
  Start(kCorridor, {"", ".................1"});
  HeroHasMoved();
  world->MakeHole(16, 2, 100, 5000, false);
  ChaserMonster& chaser = Chaser(0);
  ASSERT_TRUE(TicksUntil([&] { return chaser.CarryingGem; }));
  EXPECT_EQ(chaser.Column(), 17);
  EXPECT_EQ(chaser.CarriedGemCode, 373);
  EXPECT_EQ(rec.grids.ItemLayer[CellIndex(17, 1)], 0);
  EXPECT_TRUE(world->Lists().gems[0]->Dying);
  ASSERT_TRUE(TicksUntil([&] { return !chaser.CarryingGem; }));
  EXPECT_EQ(chaser.Column(), 16) << "the first new cell, the one above the hole";
  EXPECT_EQ(chaser.CarriedGemCode, 0);
  EXPECT_EQ(rec.grids.ItemLayer[CellIndex(16, 1)], 373);
  const Gem& dropped = *world->Lists().gems.back();
  EXPECT_FALSE(dropped.Dying);
  EXPECT_EQ(dropped.x, 16 * 40 + 20);
  EXPECT_EQ(dropped.y, 1 * 40 + 20);
}

TEST_F(ChaserTest, OnFloorItPutsTheGemDownInOneNewCellOfSeven) {
  Start(kCorridor);
  HeroHasMoved();
  ChaserMonster& chaser = Chaser(0);
  chaser.CarryingGem = true;  // what the world completes after a pickup
  chaser.CarriedGemCode = 374;
  // The chaser's drop chance is the only draw from the generator here: one per new cell.
  platform::GameRandom predict = rec.random;
  int expected = 21;
  while (predict.Next() % 7 != 0) --expected;
  ASSERT_GT(expected, 1) << "the seed must let it drop before the hero's column";
  ASSERT_TRUE(TicksUntil([&] { return !chaser.CarryingGem; }));
  EXPECT_EQ(chaser.Column(), expected);
  EXPECT_EQ(rec.grids.ItemLayer[CellIndex(expected, 1)], 374);
  for (int c = 0; c < kColumns; ++c) {
    if (c != expected) {
      EXPECT_EQ(rec.grids.ItemLayer[CellIndex(c, 1)], 0) << c;
    }
  }
}

TEST_F(ChaserTest, AChaserBehindAnotherKeepsItsDistanceAndGoesOnWhenTheWayIsClear) {
  Start({"........................................",  //
         "P...................0..1................",  //
         "========================================"});
  HeroHasMoved();
  ChaserMonster& front = Chaser(0);
  ChaserMonster& behind = Chaser(1);
  front.vx_run_ground = 0;  // stuck where it stands
  Ticks(200);
  const double gap = behind.posx - front.posx;
  EXPECT_GT(gap, 38);
  EXPECT_LE(gap, 41);
  EXPECT_EQ(behind.MoveDirection, kMoveLeft);
  front.vx_run_ground = 1;
  Ticks(100);
  EXPECT_LT(behind.posx, 23 * 40 + 20 - 40 - 60) << "follows the first one";
  EXPECT_GT(behind.posx - front.posx, 38);
}

TEST_F(ChaserTest, ItClimbsALadderToTheHerosFloor) {
  Start({"........................................",  //
         "P.................................=.....",  //
         "=====================H==================",  //
         ".....................H..................",  //
         "..............0......H..................",  //
         "========================================"});
  HeroHasMoved();
  ChaserMonster& chaser = Chaser(0);
  ASSERT_TRUE(TicksUntil([&] { return chaser.MoveDirection == kMoveUp; }));
  EXPECT_EQ(chaser.Column(), 21);
  EXPECT_TRUE(chaser.OnLadder);
  ASSERT_TRUE(TicksUntil([&] { return chaser.BodyRow() == 1 && !chaser.OnLadder; }));
  EXPECT_EQ(chaser.MoveDirection, kMoveLeft);
  EXPECT_EQ(chaser.posy_ground, 2 * 40) << "on the upper floor";
  ASSERT_TRUE(TicksUntil([&] { return hero().Dead; }));
}

TEST_F(ChaserTest, ItTakesATeleportOnItsWayAndWalksOnFromTheExit) {
  Start({"........................................",  //
         "P..........a..........A.....0...........",  //
         "========================================"});
  HeroHasMoved();
  ChaserMonster& chaser = Chaser(0);
  chaser.Anim.Teleport.frameCount = 15;
  chaser.Anim.Teleport.speed = 1;
  ASSERT_TRUE(TicksUntil([&] { return chaser.Teleporting; }));
  EXPECT_TRUE(chaser.TeleportPhaseIn);
  EXPECT_EQ(chaser.posx, 22 * 40 + 20) << "snapped onto the entrance";
  const int waves = effects->Count("TeleportWave");
  ASSERT_TRUE(TicksUntil([&] { return chaser.Column() != 22; }, 40));
  EXPECT_EQ(chaser.posx, 11 * 40 + 20);
  EXPECT_EQ(chaser.posy_ground, 2 * 40);
  EXPECT_FALSE(chaser.TeleportPhaseIn) << "the exit has taken it over";
  EXPECT_GT(effects->Count("TeleportWave"), waves);
  ASSERT_TRUE(TicksUntil([&] { return !chaser.Teleporting; }, 40));
  Ticks(40);
  EXPECT_LT(chaser.posx, 11 * 40 + 20 - 30) << "on after the hero";
  EXPECT_FALSE(chaser.Teleporting);
}

}  // namespace
}  // namespace vantrel::testing
