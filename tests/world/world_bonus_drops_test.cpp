// The bonus drop rule, and what taking the last gem sets off.
#include "world/world_bonus_drops.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

using ::testing::UnorderedElementsAre;

// One generator serves all the rows, so a life is checked by the ranges of its newly drawn
// counters and a score by its range of kinds, not by exact values. Adding or moving a row shifts
// the draws of those after it, which these ranges tolerate.
TEST(BonusDropRuleTest, ALifeComesOnlyOnceEnoughLevelsAndDropsHavePassed) {
  platform::GameRandom random(5);
  const struct {
    int levelsSince, levelsBefore, dropsBefore;
    bool forceLife;
    bool life;
    int dropsAfter;  // when no life is dropped
  } cases[] = {
      {0, 2, 1, false, false, 1},  // too few levels: the drop count waits
      {2, 2, 3, false, false, 2},  // enough levels: it counts down
      {2, 2, 1, false, true, 0},   // and reaching 0 drops the life
      {3, 2, -5, false, true, 0},  // long overdue
      {1, 3, 0, false, false, 0},  // no drops left but too few levels: still score
      {2, 2, 7, true, true, 0},    // the cheat skips the drops
      {0, 2, 7, true, false, 0},   // but not the levels
  };
  for (const auto& c : cases) {
    // A fresh state for each row: a dropped life rewrites all three counters, which must not carry
    // over into the next case.
    GameState game;
    game.LevelsSinceLife = c.levelsSince;
    game.LevelsBeforeLife = c.levelsBefore;
    game.DropsBeforeLife = c.dropsBefore;
    game.ForceLife = c.forceLife;
    const int kind = NextBonusKind(game, 1, random);
    if (c.life) {
      // Dropping a life starts the wait over: the levels passed go back to 0, and both thresholds
      // are dealt again, 2 to 3 levels and 4 to 8 drops.
      EXPECT_EQ(kind, kLifeBonus);
      EXPECT_EQ(game.LevelsSinceLife, 0);
      EXPECT_GE(game.LevelsBeforeLife, 2);
      EXPECT_LE(game.LevelsBeforeLife, 3);
      EXPECT_GE(game.DropsBeforeLife, 4);
      EXPECT_LE(game.DropsBeforeLife, 8);
    } else {
      EXPECT_GE(kind, 4) << "world 1 drops scores 4 to 6";
      EXPECT_LE(kind, 6);
      // In the last row the cheat brings the count from 7 to 0 although no life falls, because 0
      // of 2 levels have passed; the next drop after enough levels would then be due.
      EXPECT_EQ(game.DropsBeforeLife, c.dropsAfter);
      EXPECT_EQ(game.LevelsSinceLife, c.levelsSince);
    }
  }
}

TEST(BonusDropRuleTest, EachWorldDropsItsOwnThreeScoreKinds) {
  platform::GameRandom random(9);
  for (int world = 0; world < 3; ++world) {
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
      GameState game;
      // The level requirement keeps the life bonus out of these draws; a single one would add a
      // fourth kind to the set.
      game.LevelsBeforeLife = 2;
      seen.push_back(NextBonusKind(game, world, random));
    }
    // std::unique removes only neighbouring duplicates, so the kinds must be sorted first.
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{3 * world + 1, 3 * world + 2, 3 * world + 3}));
  }
}

TEST(BonusDropRuleTest, TheDelaysAreDealtOnePerCellInRandomOrder) {
  platform::GameRandom random(11);
  std::vector<double> delays = DealDropDelays(6, random);
  EXPECT_THAT(delays, UnorderedElementsAre(5, 10, 15, 20, 25, 30));
  // A fair shuffle of six delays comes out in ascending order once in 720 deals, so one sorted
  // deal proves nothing; the loop deals up to 20 times and stops at the first that differs.
  bool shuffledOnce = false;
  for (int i = 0; i < 20 && !shuffledOnce; ++i) {
    shuffledOnce = DealDropDelays(6, random) != std::vector<double>{5, 10, 15, 20, 25, 30};
  }
  EXPECT_TRUE(shuffledOnce);
  EXPECT_TRUE(DealDropDelays(0, random).empty());
}

// Pickups are staged without walking: a test sets a gem's rectangle, puts the hero's point inside
// it and runs a frame.
class LastGemTest : public WorldTest {
 protected:
  void StartWithTwoGems(const std::string& exitRow = "....E...............") {
    // The hero starts in column 2 of row 2, the same cell as the first gem; the second gem is one
    // column to the right.
    Start({exitRow, "....................", "..P.................",
           "====================", "....b.....b....b...."},
          {"", "", "..12"});
    // The level index enters the score for the last gem: 3 adds 300 points.
    rec.shell.CurrentLevelIndex = 3;
    rec.shell.CurrentWorld = 0;
  }
  // The hero's point in the gem's rectangle.
  void TouchGem(const Gem& gem) {
    hero().x = gem.x;
    hero().y = gem.y;
  }
};

TEST_F(LastGemTest, TakingTheLastGemScoresDropsTheBonusesAndCountsDown) {
  StartWithTwoGems();
  ASSERT_EQ(rec.game.GemsLeft, 2);
  // Without this the hero, who starts in this gem's cell, could take it in the same frame as the
  // second one and set off the last-gem bonuses too early.
  lists().gems[0]->Rect = {0, 0, 0, 0};  // out of reach
  Gem& second = *lists().gems[1];
  second.Rect = {120, 60, 160, 140};
  TouchGem(second);
  rec.game.Score = 0;
  Frame(1);
  EXPECT_EQ(rec.game.Score, 130) << "code 374";
  EXPECT_EQ(rec.game.GemsLeft, 1);
  EXPECT_TRUE(second.Dying);
  EXPECT_EQ(rec.grids.ItemLayer[CellIndex(3, 2)], 0) << "cleared at once";
  EXPECT_TRUE(rec.game.GemPulse);
  EXPECT_EQ(effects->Count("GemStars"), 1);
  EXPECT_TRUE(world->Lists().bonuses.empty());

  Gem& first = *lists().gems[0];
  first.Rect = {60, 60, 140, 140};
  TouchGem(first);
  rec.game.Score = 0;
  Frame(1);
  // The gem itself brings 100 and the level 100 times its index of 3, so 400 in all.
  EXPECT_EQ(rec.game.Score, 100 + 100 * 3) << "the gem and the level bonus";
  EXPECT_EQ(rec.game.GemsLeft, 0);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kLastGem), 1);
  const auto& bonuses = world->Lists().bonuses;
  ASSERT_EQ(bonuses.size(), 3u);
  std::vector<double> delays;
  for (std::size_t i = 0; i < bonuses.size(); ++i) {
    // A bonus stands centred in its cell with its feet on the cell's lower edge: column 4, row 4
    // would give x 180 and ground 200.
    EXPECT_EQ(bonuses[i]->x, rec.grids.BonusDropCells[i].column * 40 + 20);
    EXPECT_EQ(bonuses[i]->posy_ground, rec.grids.BonusDropCells[i].row * 40 + 40);
    EXPECT_EQ(bonuses[i]->vy, 0);
    EXPECT_TRUE(bonuses[i]->OnGround) << "Init has run";
    delays.push_back(bonuses[i]->Delay);
  }
  // Dealt 5, 10 and 15 ticks; each has already counted down the step it was dropped in.
  EXPECT_THAT(delays, UnorderedElementsAre(4, 9, 14));
  int gemSounds = 0;
  // Which of the gem sounds plays is left open; the range test relies on kGetGem1 to kGetGem4
  // standing in order in the enum.
  for (SoundEffect effect : rec.sound.played) {
    gemSounds += effect >= SoundEffect::kGetGem1 && effect <= SoundEffect::kGetGem4;
  }
  EXPECT_EQ(gemSounds, 2);
}

TEST_F(LastGemTest, TakenGemsShrinkAwayAndAreRemoved) {
  StartWithTwoGems();
  Gem& gem = *lists().gems[0];
  gem.Rect = {60, 60, 140, 140};
  TouchGem(gem);
  Frame(1);
  ASSERT_TRUE(gem.Dying);
  Frame(1);
  EXPECT_EQ(world->Lists().gems.size(), 2u) << "still shrinking";
  // Skips the rest of the shrinking; the next frame finds the scale at 0 and removes the gem.
  gem.DrawScale = 0;
  Frame(1);
  EXPECT_EQ(world->Lists().gems.size(), 1u);
}

TEST_F(LastGemTest, AGemTouchedOnItsEdgeIsNotTaken) {
  StartWithTwoGems();
  Gem& gem = *lists().gems[0];
  // The hero's x equals the rectangle's left side while his y lies well inside, so only the strict
  // comparison on x decides.
  gem.Rect = {int(gem.x), 60, 140, 140};
  TouchGem(gem);
  Frame(1);
  EXPECT_FALSE(gem.Dying);
}

// The bonus dropped where the hero stands: the hero's point is the bonus's own point.
TEST_F(LastGemTest, ABonusIsTakenOnlyAtFullSizeByTheLivingHero) {
  StartWithTwoGems();
  world->DropBonus(hero().x, hero().posy_ground, 5);
  Bonus& bonus = *lists().bonuses.back();
  // A fixed kind makes the score predictable, 500 here, and the long life keeps the bonus from
  // expiring during the test.
  bonus.Kind = 4;
  bonus.Life = 1000;
  Ticks(4);
  EXPECT_EQ(bonus.DrawScale, 0) << "still waiting out its delay";
  EXPECT_EQ(effects->Count("BonusGlitter"), 0);
  Frame(1);
  EXPECT_EQ(effects->Count("BonusGlitter"), 1) << "it shows itself once its delay is over";
  // It grows by 0.05 a tick: 20 ticks to full size, and only then can it be taken.
  Ticks(18);
  // The tick that ended the delay already grew it once, so 1 + 18 steps make 0.95; the next frame
  // completes the twentieth.
  EXPECT_LT(bonus.DrawScale, 1);
  EXPECT_TRUE(bonus.Available);
  // He must be dead before the frame that brings full size, since his point is already on the
  // bonus.
  hero().Dead = true;
  Frame(1);
  EXPECT_EQ(bonus.DrawScale, 1);
  EXPECT_TRUE(bonus.Available) << "not by a dead hero";
  hero().Dead = false;
  rec.game.Score = 0;
  Frame(1);
  EXPECT_FALSE(bonus.Available);
  EXPECT_EQ(rec.game.Score, 500);
  EXPECT_EQ(effects->Count("BonusVortex"), 1);
  EXPECT_EQ(effects->Count("BonusLeaves"), 1);
  EXPECT_EQ(effects->Count("BonusGlitter"), 1);
  Frame(1);
  EXPECT_EQ(rec.game.Score, 500) << "taken once";
  // Taken, it shrinks away by 0.03 a tick and is removed.
  Ticks(40);
  EXPECT_TRUE(lists().bonuses.empty());
}

TEST_F(LastGemTest, TheLifeBonusGivesALife) {
  StartWithTwoGems();
  world->DropBonus(hero().x, hero().posy_ground, 0);
  Bonus& bonus = *lists().bonuses.back();
  bonus.Kind = kLifeBonus;
  bonus.Life = 1000;
  rec.shell.Lives = 2;
  // With no delay, 20 ticks grow it to full size and the rest leave time for the pickup; exactly
  // one life is added however many ticks follow.
  Ticks(25);
  EXPECT_EQ(rec.shell.Lives, 3);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kGetLifeBonus), 1);
  EXPECT_EQ(effects->Count("LifeWave"), 1);
}

TEST_F(LastGemTest, ABonusNobodyTakesShrinksAwayAtTheEndOfItsLife) {
  StartWithTwoGems();
  world->DropBonus(500, 120, 0);
  Bonus& bonus = *lists().bonuses.back();
  // Life runs while the bonus is still growing: 20 of these 30 ticks go into reaching full size,
  // so it is whole at tick 29 and shrinking by tick 34.
  bonus.Life = 30;
  rec.game.Score = 0;
  Ticks(29);
  EXPECT_EQ(bonus.DrawScale, 1);
  Ticks(5);
  EXPECT_LT(bonus.DrawScale, 1) << "shrinking";
  // Under the hero now, but no longer at full size: it cannot be taken.
  hero().SetPosition(bonus.x, bonus.posy_ground);
  Ticks(40);
  EXPECT_TRUE(lists().bonuses.empty());
  EXPECT_EQ(rec.game.Score, 0);
  EXPECT_EQ(effects->Count("BonusVortex"), 0);
}

}  // namespace
}  // namespace vantrel::testing
