// The world's frame: steps of at most one tick, the death sequence and what it decides, the end
// of a level, the drawing layers' veil.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "actors/chaser_monster.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Runs small levels frame by frame and checks what the steps decide: whether contact, a blast, a
// closing hole or giving up kills the hero, and whether a restart, game over or a won level
// follows. The tests call Start first, then set hero, monster, bomb or timer state by hand,
// advance with Frame or Ticks, and read the outcome from the shared game and shell records. A
// death has two stages: the life is taken in the step that kills, but the outcome waits until the
// death pieces have left the view or the tombstone has finished.
const std::vector<std::string> kFloor = {
    "....................",  //
    "....................",  //
    "....P...............",  //
    "====================",  //
};

class WorldStepTest : public WorldTest {
 protected:
  // A chaser standing where its rectangle holds the hero's point.
  Monster& ChaserOnHero() {
    // Column 4, row 2 is the cell of the P in kFloor, so a level used with this helper needs its
    // hero there.
    lists().monsters.push_back(
        std::make_unique<ChaserMonster>(rec.context, world->Assets(), 4, 2, 0));
    // The list holds pointers, so this reference survives the list growing, but not the chaser's
    // removal.
    Monster& chaser = *lists().monsters.back();
    chaser.Appearing = false;
    // A body big enough to cover the hero's point: the chaser rebuilds its rectangle every step.
    chaser.CollideWidth = 20;
    chaser.CollideHeight = 40;
    // With the hero at x 180, y 117 this gives 170, 107, 190, 127. It is set by hand because
    // contact is tested against the rectangle before the chaser's own step rebuilds it.
    chaser.Rect = {int(hero().x) - 10, int(hero().y) - 10, int(hero().x) + 10, int(hero().y) + 10};
    return chaser;
  }
  // A hero that is still appearing cannot be killed by contact, so tests that need such a kill
  // call this first.
  void HeroReady() { hero().Appearing = false; }
  // Both pieces below the view, far enough that their next step up keeps them there.
  void DropPieces() {
    for (int slot = 0; slot < 2; ++slot) world->Piece(slot)->y = rec.game.CameraY + 700;
  }
};

TEST_F(WorldStepTest, AFrameIsCutIntoStepsOfAtMostOneTick) {
  Start(kFloor);
  // A whole number of ticks leaves no empty step at the end, yet a frame of 0 still makes one step
  // of 0. The remainders compare exactly because 2.5 - 1 - 1 is exactly 0.5 and 0.7 is passed on
  // uncut.
  const struct {
    double frame;
    std::vector<double> steps;
  } cases[] = {
      {2.5, {1, 1, 0.5}}, {3.0, {1, 1, 1}}, {0, {0}},
      {0.7, {0.7}},       {1, {1}},         {6, {1, 1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    effects->updateSteps.clear();
    Frame(c.frame);
    EXPECT_THAT(effects->updateSteps, ElementsAreArray(c.steps)) << "frame of " << c.frame;
  }
}

TEST_F(WorldStepTest, TheCodeCheckRunsOncePerFrameAlsoWhilePaused) {
  Start(kFloor);
  int checks = 0;
  world->SetWorldCodeCheck([&] { ++checks; });
  // This frame makes three steps and the next one a single step of 0, so a check per step would
  // count 4.
  Frame(2.5);
  Frame(0);
  EXPECT_EQ(checks, 2);
}

TEST_F(WorldStepTest, KilledByAMonsterWithTheLastLifeTheGameEndsOnceThePiecesHaveFallen) {
  Start(kFloor);
  HeroReady();
  rec.shell.Lives = 1;
  ChaserOnHero();
  Frame(1);
  EXPECT_TRUE(hero().Dead);
  EXPECT_EQ(hero().Fade, 0);
  EXPECT_EQ(rec.shell.Lives, 0);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroDeath), 1);
  ASSERT_NE(world->Piece(0), nullptr);
  ASSERT_NE(world->Piece(1), nullptr);
  EXPECT_EQ(world->Piece(0)->Piece, 0);
  EXPECT_EQ(world->Piece(1)->Piece, 1);
  EXPECT_TRUE(rec.game.HeroDying);
  for (int slot = 0; slot < 2; ++slot) {
    const DeathPiece& piece = *world->Piece(slot);
    // Negative vy is upwards: the pieces first fly up at 4 to 6 and sideways at 2 to 4 in either
    // direction.
    EXPECT_GE(piece.vy, -6);
    EXPECT_LE(piece.vy, -4);
    EXPECT_GE(std::abs(piece.vx), 2);
    EXPECT_LE(std::abs(piece.vx), 4);
  }
  Ticks(3);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroDeath), 1) << "one death, one set of pieces";
  EXPECT_FALSE(rec.game.GameOver);
  // The view is 600 high, so only piece 0 is moved below it; piece 1 is still near the hero and
  // holds the game over back.
  world->Piece(0)->y = rec.game.CameraY + 601;
  Frame(1);
  EXPECT_FALSE(rec.game.GameOver) << "both pieces must be out of view";
  DropPieces();
  Frame(1);
  EXPECT_TRUE(rec.game.GameOver);
  EXPECT_EQ(rec.shell.RestartState, 0);
}

TEST_F(WorldStepTest, KilledWithLivesLeftTheLevelRestarts) {
  Start(kFloor);
  HeroReady();
  rec.shell.Lives = 3;
  ChaserOnHero();
  Frame(1);
  EXPECT_EQ(rec.shell.Lives, 2);
  DropPieces();
  Frame(1);
  EXPECT_EQ(rec.shell.RestartState, 1);
  EXPECT_FALSE(rec.game.GameOver);
  // Deciding on the restart also removes the pieces.
  EXPECT_EQ(world->Piece(0), nullptr);
}

TEST_F(WorldStepTest, AMonsterKillsOnlyWithTheHeroPointStrictlyInsideAndUnshielded) {
  Start(kFloor);
  HeroReady();
  Monster& chaser = ChaserOnHero();
  chaser.Rect.left = int(hero().x);  // the point on the edge, for the next contact test
  Frame(1);
  EXPECT_FALSE(hero().Dead);
  EXPECT_EQ(chaser.Rect.left, int(hero().x) - 10) << "its own body again";
  // The hero keeps these shields up for the step: a vanishing teleport, a running appear delay.
  hero().Vanishing = true;
  hero().AppearDelay = kHeroAppearDelay;
  // Each shield is lowered again before the next is raised, so each must protect the hero alone.
  for (bool* shield : {&hero().Exiting, &hero().Teleporting, &hero().HeldByTrap, &hero().Appearing,
                       &rec.game.Invulnerable}) {
    *shield = true;
    Frame(1);
    EXPECT_FALSE(hero().Dead);
    *shield = false;
  }
  chaser.Caught = true;
  Frame(1);
  EXPECT_FALSE(hero().Dead) << "a caught monster is harmless";
  chaser.Caught = false;
  // The same chaser kills once nothing shields the hero, which shows that the earlier steps were
  // survived through the shields and not because it had moved off. Vanishing is still set here, so
  // it is no shield by itself.
  Frame(1);
  EXPECT_TRUE(hero().Dead);
}

TEST_F(WorldStepTest, ABlastKillsThroughEveryShieldWithinTwoCells) {
  Start(kFloor);
  HeroReady();
  hero().Exiting = true;
  rec.game.Invulnerable = true;
  // The hero stands in cell (4, 2): (5, 1) is two steps away, (6, 1) three.
  lists().bombs.push_back(std::make_unique<Bomb>(rec.context, world->Assets(), 6, 1));
  Bomb& bomb = *lists().bombs.back();
  // Both flags are set by hand so that the blast is under way without waiting for the bomb.
  bomb.Exploding = true;
  bomb.BlastStarted = true;
  Frame(1);
  EXPECT_FALSE(hero().Dead);
  bomb.column = 5;
  Frame(1);
  EXPECT_TRUE(hero().Dead);
  EXPECT_NE(world->Piece(0), nullptr);
}

TEST_F(WorldStepTest, GivingUpKillsTheHeroOnce) {
  Start(kFloor);
  rec.shell.Lives = 2;
  // HeroReady is not called: giving up kills even a hero that is still appearing.
  rec.game.GiveUpRequest = true;
  Frame(1);
  EXPECT_TRUE(hero().Dead);
  EXPECT_FALSE(rec.game.GiveUpRequest);
  EXPECT_EQ(rec.shell.Lives, 1);
}

TEST_F(WorldStepTest, ACrushedHeroEndsTheLevelWhenTheTombstoneHasSettled) {
  Start({"....................", "....P...............",
         "====================", "===================="});
  HeroReady();
  rec.shell.Lives = 1;
  // The hero stands in a hole in the cell it occupies, which is closing.
  hero().SetPosition(4 * 40 + 20, 3 * 40);
  ASSERT_EQ(hero().BodyRow(), 2);
  world->MakeHole(4, 2, 100, 1, false);
  Ticks(2);
  ASSERT_EQ(LevelCode(4, 2), kTileHoleClosing);
  Ticks(24);
  EXPECT_FALSE(hero().Dead) << "still 15 pixels or more";
  Ticks(1);
  EXPECT_TRUE(hero().Dead);
  EXPECT_EQ(hero().Fade, 1) << "it shrinks away under the tombstone";
  EXPECT_EQ(rec.shell.Lives, 0);
  ASSERT_EQ(world->Lists().tombstones.size(), 1u);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroDeath2), 1);
  EXPECT_EQ(world->Piece(0), nullptr) << "no flying pieces for a crushed hero";
  Ticks(5);
  EXPECT_FALSE(rec.game.GameOver);
  // Finished by hand; with no lives left the next step ends the game rather than restarting.
  lists().tombstones[0]->Finished = true;
  Frame(1);
  EXPECT_TRUE(rec.game.GameOver);
}

TEST_F(WorldStepTest, ATrapHoldsTheHeroAndRestartsWithoutCostingALife) {
  Start(kFloor);
  rec.shell.Lives = 3;
  hero().HeldByTrap = true;
  hero().TrapTimer = 5;
  Frame(1);
  EXPECT_EQ(rec.shell.RestartState, 0);
  // The restart is asked for when the timer has run out, not when the trap catches the hero.
  hero().TrapTimer = 0;
  Frame(1);
  EXPECT_EQ(rec.shell.RestartState, 1);
  EXPECT_EQ(rec.shell.Lives, 3);
  rec.shell.RestartState = 2;  // the interface has faded out and asks the shell to restart
  Frame(1);
  EXPECT_EQ(rec.shell.RestartState, 2) << "a restart under way is not asked for again";
}

TEST_F(WorldStepTest, TheLevelIsWonWhenTheLivingHeroHasPlayedItsExit) {
  Start(kFloor);
  Frame(1);
  EXPECT_FALSE(rec.game.LevelWon);
  hero().Exiting = true;  // with no exit animation loaded, it has played at once
  // Exiting alone is not enough: a dead hero must not win the level.
  hero().Dead = true;
  Frame(1);
  EXPECT_FALSE(rec.game.LevelWon);
  hero().Dead = false;
  Frame(1);
  EXPECT_TRUE(rec.game.LevelWon);
}

TEST_F(WorldStepTest, TheHeroAppearsWithASparkleEveryTenTicks) {
  Start(kFloor);
  Ticks(25);
  // The gap is eleven steps, as a new wave comes only on the step after ten ticks have passed.
  EXPECT_EQ(effects->Count("HeroWave"), 3);  // steps 1, 12 and 23
  for (const EffectCall& call : effects->calls) {
    if (call.name != "HeroWave") continue;
    EXPECT_GE(call.a, int(hero().x) - 25);
    EXPECT_LE(call.a, int(hero().x) + 24);
    EXPECT_GE(call.b, int(hero().y) - 25);
    EXPECT_LE(call.b, int(hero().y) + 24);
  }
}

TEST_F(WorldStepTest, Layer2EndsWithTheFadeVeil) {
  Start(kFloor);
  const struct {
    double percent;
    int quads;
    // The veil is black with its opacity in the top byte: at 50 percent, half of 255 is 127.5, cut
    // down to 127, or 0x7F. At 100 percent no quad is drawn.
    uint32_t colour;
  } cases[] = {{100, 0, 0}, {0, 1, 0xFF000000}, {50, 1, 0x7F000000}};
  for (const auto& c : cases) {
    rec.game.FadePercent = c.percent;
    rec.renderer.Recording().ClearCommands();
    world->RenderLayer(2);
    const auto quads = rec.renderer.Recording().Quads();
    ASSERT_EQ(static_cast<int>(quads.size()), c.quads) << c.percent;
    if (c.quads == 0) continue;
    EXPECT_EQ(quads[0].quad.corners[0].colour, c.colour) << c.percent;
    EXPECT_EQ(quads[0].state.blend, kNormalBlend);
    EXPECT_EQ(quads[0].quad.corners[2].x, 800);
    EXPECT_EQ(quads[0].quad.corners[2].y, 600);
  }
  // Read after RenderLayer has returned, so a layer that raises this flag has to lower it again.
  EXPECT_FALSE(rec.game.DrawingPass) << "the steps run with the drawing pass off";
}

}  // namespace
}  // namespace vantrel::testing
