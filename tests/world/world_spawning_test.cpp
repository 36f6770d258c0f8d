// Spawning a level's objects from its grids, and a level start's state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

using ::testing::ElementsAre;

// Every spawn code at least once: respawn points of three groups (group 0 twice), chasers of two
// groups and the four walkers, the hero, both exits, a teleport pair, the four pickups, a hidden
// ladder and two bonus drop cells.
const std::vector<std::string> kEveryCode = {
    "....................",  //
    ".)....!....@........",  //
    ".0.3.<.>.{.}.......)",  //
    "====+===============",  //
    "..P..E..D..A..a..K..",  //
    "=====h==T==B==F=====",  //
    "====================",  //
    "..b.........b.......",  //
};
// Gems in blocks under open cells (2,3) and (6,3), one under the hidden ladder (5,6), one in the
// air (3,4) and one in a block under a block (4,6).
const std::vector<std::string> kEveryGem = {
    "", "", "", "..1...2", "...4", "", "....56",
};

class SpawningTest : public WorldTest {};

TEST_F(SpawningTest, EveryCodeMakesItsObjectAndLeavesTheCellAsTheRulesSay) {
  Start(kEveryCode, kEveryGem);
  const WorldLists& made = world->Lists();

  const auto& points = world->RespawnRecords().Points();
  ASSERT_EQ(points[0].size(), 2u);
  EXPECT_EQ((GridCell{points[0][0].column, points[0][0].row}), (GridCell{1, 1}));
  EXPECT_EQ((GridCell{points[0][1].column, points[0][1].row}), (GridCell{19, 2}));
  ASSERT_EQ(points[1].size(), 1u);
  EXPECT_EQ(points[1][0].column, 6);
  ASSERT_EQ(points[2].size(), 1u);
  EXPECT_EQ(points[2][0].column, 11);
  for (int group = 3; group < kRespawnGroups; ++group) EXPECT_TRUE(points[group].empty());
  for (const RespawnPoint& point : points[0]) {
    EXPECT_EQ(point.pending, 0);
    EXPECT_EQ(point.timer, kRespawnDelay);
  }

  // Chasers and walkers share the monster list in scan order.
  ASSERT_EQ(made.monsters.size(), 6u);
  const int kinds[] = {kChaserKind, kChaserKind,        kWalkerKind,
                       kWalkerKind, kSeekingWalkerKind, kSeekingWalkerKind};
  const int columns[] = {1, 3, 5, 7, 9, 11};
  for (int i = 0; i < 6; ++i) {
    const Monster& monster = *made.monsters[i];
    EXPECT_EQ(monster.MonsterKind, kinds[i]) << i;
    EXPECT_EQ(monster.posx, columns[i] * 40 + 20) << i;
    EXPECT_EQ(monster.posy_ground, 3 * 40) << "feet on the floor line of row 2";
  }
  EXPECT_EQ(made.monsters[0]->RespawnGroup, 0);
  EXPECT_EQ(made.monsters[1]->RespawnGroup, 3);
  EXPECT_TRUE(made.monsters[0]->Appearing);
  EXPECT_EQ(made.monsters[2]->MoveDirection, kMoveLeft);
  EXPECT_EQ(made.monsters[3]->MoveDirection, kMoveRight);
  EXPECT_EQ(made.monsters[4]->MoveDirection, kMoveLeft);
  EXPECT_EQ(made.monsters[5]->MoveDirection, kMoveRight);

  // Spawn codes never stay in Level; the hero start leaves the other two grids too, the
  // pickups only Level.
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int code = LevelCode(column, row);
      EXPECT_FALSE(IsChaserSpawn(code) || IsWalkerSpawn(code) || IsRespawnPoint(code) ||
                   IsPickup(code) || code == kTileHeroStart)
          << "code " << code << " left at " << column << ", " << row;
    }
  }
  EXPECT_EQ(StaticCode(2, 4), kTileEmpty);
  EXPECT_EQ(rec.grids.PanelLevel[CellIndex(2, 4)], kTileEmpty);
  EXPECT_EQ(StaticCode(17, 4), kPickupKey);
  EXPECT_EQ(StaticCode(1, 2), kSpawnChaserFirst) << "StaticLevel keeps what Level loses";
  EXPECT_EQ(LevelCode(5, 4), kTileExit);
  EXPECT_EQ(LevelCode(11, 4), kTileTeleportInFirst);
  EXPECT_EQ(LevelCode(5, 5), kTileHiddenLadder) << "gems are left: the ladder stays hidden";

  EXPECT_EQ(hero().x, 2 * 40 + 20);
  EXPECT_EQ(hero().posy_ground, 5 * 40);
  EXPECT_TRUE(hero().Appearing);

  ASSERT_EQ(made.gems.size(), 5u);
  EXPECT_EQ(rec.game.GemsLeft, 5);
  const int gemCodes[] = {373, 374, 376, 377, 378};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(made.gems[i]->Code, gemCodes[i]);
  EXPECT_EQ(made.gems[0]->x, 100);
  EXPECT_EQ(made.gems[0]->y, 140);
  // Markers stand over the gems in blocks whose cell above is open: (2,3), (6,3) and the one
  // under the hidden ladder.
  ASSERT_EQ(made.pointers.size(), 3u);
  EXPECT_EQ(made.pointers[0]->x, 100);
  EXPECT_EQ(made.pointers[0]->y, 100);
  EXPECT_EQ(made.pointers[1]->x, 260);
  EXPECT_EQ(made.pointers[2]->x, 220);
  EXPECT_EQ(made.pointers[2]->y, 220);

  ASSERT_EQ(made.exits.size(), 2u);
  EXPECT_EQ(made.exits[0]->Code, kTileExit);
  EXPECT_EQ(made.exits[1]->Code, kTileLockedExit);
  ASSERT_EQ(made.teleportEntrances.size(), 1u);
  ASSERT_EQ(made.teleportExits.size(), 1u);
  EXPECT_EQ(made.teleportExits[0]->column, 14);
  ASSERT_EQ(made.pickups.size(), 4u);
  EXPECT_EQ(made.pickups[0]->Code, kPickupKey);
  EXPECT_EQ(made.pickups[1]->Code, kPickupTrap);
  EXPECT_EQ(made.pickups[2]->Code, kPickupBomb);
  EXPECT_EQ(made.pickups[3]->Code, kPickupFakeHero);
  EXPECT_THAT(rec.grids.BonusDropCells, ElementsAre(GridCell{2, 7}, GridCell{12, 7}));
  EXPECT_TRUE(made.bonuses.empty());
}

TEST_F(SpawningTest, TheViewStartsOnTheHero) {
  std::vector<std::string> tiles(30, std::string(40, '.'));
  tiles[0][0] = 'X';
  tiles[29] = std::string(40, '=');
  tiles[20][30] = 'P';
  Start(tiles);
  // Hero at x 1220, y 840 - 3: the view's left edge would be 820, but the used area ends with
  // column 39 (edge 800); vertically it fits.
  EXPECT_EQ(rec.game.CameraTargetX, 800);
  EXPECT_EQ(rec.game.CameraX, 800);
  EXPECT_EQ(rec.game.CameraTargetY, 837 - 300);
  EXPECT_EQ(rec.game.CameraY, 537);
  EXPECT_EQ(rec.game.HeroScreenOffsetX, 20) << "the clamp's overshoot moves the hero instead";
  EXPECT_EQ(rec.game.HeroScreenOffsetY, 0);
}

TEST_F(SpawningTest, ARestartBuildsTheLevelAgainFromTheReloadedGrids) {
  Start(kEveryCode, kEveryGem);
  rec.game.HeldItem = kPickupBomb;
  rec.game.GiveUpRequest = true;
  world->MakeHole(0, 3, kHeroDigSpeed, kHeroHoldTime, true);
  LoadFixtureLevel(rec.grids, rec.random, kEveryCode, kEveryGem);
  const int clearsBefore = effects->clears;
  world->Restart();
  EXPECT_EQ(world->Lists().monsters.size(), 6u) << "not twelve";
  EXPECT_EQ(world->Lists().gems.size(), 5u);
  EXPECT_EQ(world->RespawnRecords().Points()[0].size(), 2u);
  EXPECT_TRUE(world->HoleManager().List().empty());
  EXPECT_EQ(rec.game.GemsLeft, 5);
  EXPECT_EQ(rec.game.HeldItem, 0);
  EXPECT_FALSE(rec.game.GiveUpRequest) << "a stale give-up would cost the next life";
  EXPECT_EQ(effects->clears, clearsBefore + 1);
}

TEST_F(SpawningTest, ALevelWithoutAHeroStartStillPlacesTheHero) {
  Start({"....", "....", "....", "====="});
  // The first free cell of the used area at row 2 or below.
  EXPECT_EQ(hero().x, 0 * 40 + 20);
  EXPECT_EQ(hero().posy_ground, 3 * 40);
  EXPECT_FALSE(hero().Dead);
  EXPECT_NE(rec.LogText().find("no hero start"), std::string::npos);
}

TEST_F(SpawningTest, InitDealsTheFirstBonusCounters) {
  rec.game.ForceLife = true;
  rec.game.LevelsSinceLife = 7;
  Start(kEveryCode, kEveryGem);
  EXPECT_FALSE(rec.game.ForceLife);
  EXPECT_EQ(rec.game.LevelsSinceLife, 0);
  EXPECT_GE(rec.game.DropsBeforeLife, 2);
  EXPECT_LE(rec.game.DropsBeforeLife, 4);
  EXPECT_GE(rec.game.LevelsBeforeLife, 2);
  EXPECT_LE(rec.game.LevelsBeforeLife, 3);
}

// With no gem in the level the hidden ladders fade in from the first step: 22 steps brightening
// past full, 8 settling back, then the cell is a real ladder.
TEST_F(SpawningTest, ALevelWithoutGemsShowsItsHiddenLaddersAndExitsAtOnce) {
  Start({"....E.....", "..h.P.....", "..h.......", "=========="});
  EXPECT_EQ(rec.game.GemsLeft, 0);
  const ExitDoor& exit = *lists().exits[0];
  Frame(1);
  EXPECT_EQ(LevelCode(4, 0), kTileExit) << "a way out from the first step";
  EXPECT_TRUE(exit.Appeared);
  EXPECT_EQ(LevelCode(2, 1), kTileLadderAppearing);
  EXPECT_EQ(LevelCode(2, 2), kTileLadderAppearing);
  ASSERT_EQ(world->Lists().ladders.size(), 2u);
  EXPECT_EQ(effects->Count("LadderSparkle"), 2);
  const auto sparkle =
      std::find_if(effects->calls.begin(), effects->calls.end(),
                   [](const EffectCall& call) { return call.name == "LadderSparkle"; });
  EXPECT_EQ(*sparkle, (EffectCall{"LadderSparkle", 100, 60}));
  EXPECT_EQ(*(sparkle + 1), (EffectCall{"LadderSparkle", 100, 100}));
  EXPECT_EQ(effects->Count("ExitWave"), 1);
  EXPECT_EQ(exit.OpenedOnce, 2);
  Ticks(28);
  EXPECT_EQ(LevelCode(2, 1), kTileLadderAppearing);
  EXPECT_EQ(world->Lists().ladders.size(), 2u);
  Ticks(1);
  EXPECT_EQ(LevelCode(2, 1), kTileLadder);
  EXPECT_EQ(StaticCode(2, 2), kTileLadder);
  EXPECT_TRUE(world->Lists().ladders.empty());
  EXPECT_EQ(effects->Count("LadderSparkle"), 2) << "each ladder appears once";
  EXPECT_EQ(effects->Count("ExitWave"), 1);
}

}  // namespace
}  // namespace vantrel::testing
