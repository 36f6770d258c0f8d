// The items' and collectibles' own rules as the world steps them: gem scores and the last gem,
// the hidden key and the locked exits, the trap's arming, the bomb's fuse and blast, the decoy's
// life, pointers, teleports and exits. The objects run on the built-in values (an empty folder):
// every animation has one frame, a trap arms in 3 ticks, a bomb's fuse and a decoy's life are 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"
#include "world/world_messages.h"

namespace vantrel::testing {
namespace {

class RecordingMessages : public WorldMessages {
 public:
  void ShowMessage(const std::u16string& text, double, double, int) override {
    shown.push_back(text);
  }
  void UpdateMessages() override {}
  void DrawLetters() override {}
  void Clear() override {}
  std::vector<std::u16string> shown;
};

class ItemsTest : public WorldTest {
 protected:
  ItemsTest() {
    WorldParts parts;
    auto recording = std::make_unique<RecordingEffects>();
    effects = recording.get();
    parts.effects = std::move(recording);
    auto shown = std::make_unique<RecordingMessages>();
    messages = shown.get();
    parts.messages = std::move(shown);
    world = std::make_unique<World>(rec.context, std::move(parts));
  }
  void Begin(const std::vector<std::string>& tiles, const std::vector<std::string>& gems = {}) {
    Start(tiles, gems);
    hero().Appearing = false;
    rec.shell.CurrentLevelIndex = 4;
  }
  // The hero standing with its point on (x, y).
  void HeroPointTo(double x, double y) { hero().SetPosition(x, y + hero().Height); }
  void HeroTo(int column, int row) { hero().SetPosition(column * 40 + 20, row * 40 + 40); }
  int Played(SoundEffect effect) const { return rec.sound.Count(effect); }

  RecordingMessages* messages = nullptr;
};

TEST_F(ItemsTest, EachGemKindScoresItsOwnAmount) {
  Begin({"P.............", "", "==============", "..b.b........."}, {"", ".123456"});
  ASSERT_EQ(rec.game.GemsLeft, 6);
  const int scores[] = {100, 130, 160, 190, 220, 250};
  for (int kind = 0; kind < 6; ++kind) {
    SCOPED_TRACE(kind);
    const Gem& gem = *lists().gems[kind];
    ASSERT_EQ(gem.Code, kGemFirst + kind);
    rec.game.Score = 0;
    HeroPointTo(gem.x, gem.y);
    Frame(1);
    EXPECT_TRUE(gem.Dying);
    EXPECT_EQ(rec.game.GemsLeft, 5 - kind);
    EXPECT_EQ(rec.grids.ItemLayer[CellIndex(gem.column, gem.row)], 0);
    EXPECT_EQ(rec.grids.GemMark[CellIndex(gem.column, gem.row)], 0);
    // The last also brings the level bonus: 100 per level index.
    EXPECT_EQ(rec.game.Score, scores[kind] + (kind == 5 ? 400 : 0));
  }
  EXPECT_EQ(effects->Count("GemStars"), 6);
  EXPECT_EQ(Played(SoundEffect::kLastGem), 1);
  EXPECT_EQ(lists().bonuses.size(), 2u) << "one per drop cell";
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0], world->Assets().Hints().Exit[0]) << "a way-out hint";
}

TEST_F(ItemsTest, ATakenGemShrinksAwayAndIsRemoved) {
  Begin({"P.....", "", "======"}, {"", "..1"});
  Gem& gem = *lists().gems[0];
  HeroPointTo(gem.x, gem.y);
  Frame(1);
  ASSERT_TRUE(gem.Dying);
  Ticks(13);
  EXPECT_NEAR(gem.DrawScale, 1 - 13 * 0.07, 1e-9) << "0.07 a tick from the step after";
  Ticks(1);
  EXPECT_EQ(lists().gems.size(), 1u);
  Ticks(1);
  EXPECT_TRUE(lists().gems.empty()) << "gone at scale 0";
}

TEST_F(ItemsTest, TheKeyHidesUntilTheLastGemAndThenOpensEveryLockedExit) {
  Begin({"P..K.D.D..", "", "=========="}, {"", "........1"});
  ItemPickup& key = *lists().pickups[0];
  HeroTo(3, 0);
  Ticks(3);
  EXPECT_FALSE(key.Takeable);
  EXPECT_LE(key.DrawScale, 0.05);
  EXPECT_FALSE(key.Dying) << "not takeable while a gem is left";
  EXPECT_EQ(StaticCode(3, 0), kTileEmpty);
  EXPECT_EQ(rec.grids.PanelLevel[CellIndex(3, 0)], kTileEmpty);

  HeroPointTo(lists().gems[0]->x, lists().gems[0]->y);
  Frame(1);
  ASSERT_EQ(rec.game.GemsLeft, 0);
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0], world->Assets().Hints().Key) << "an exit is locked";
  EXPECT_TRUE(key.Takeable) << "in the same step";
  EXPECT_EQ(StaticCode(3, 0), kPickupKey);
  EXPECT_EQ(rec.grids.PanelLevel[CellIndex(3, 0)], kPickupKey);
  EXPECT_NEAR(key.DrawScale, 0.1, 1e-9) << "growing in";

  HeroTo(3, 0);
  Frame(1);
  EXPECT_TRUE(key.Dying);
  EXPECT_EQ(Played(SoundEffect::kExitOpen), 1);
  EXPECT_EQ(messages->shown.size(), 2u);
  for (const auto& exit : lists().exits) EXPECT_TRUE(exit->Unlocked);
  Frame(1);
  EXPECT_EQ(StaticCode(3, 0), kTileEmpty) << "a taken key leaves the overview";
  EXPECT_EQ(rec.grids.PanelLevel[CellIndex(3, 0)], kTileEmpty);
  EXPECT_EQ(LevelCode(5, 0), kTileExit) << "the opened exit is a way out";
  EXPECT_EQ(LevelCode(7, 0), kTileExit);
}

TEST_F(ItemsTest, ACodeNineExitIsAWayOutOnlyWhileNoGemIsLeft) {
  Begin({"P...E.....", "", "=========="}, {"", "........1"});
  const ExitDoor& exit = *lists().exits[0];
  Frame(1);
  EXPECT_EQ(LevelCode(4, 0), kTileEmpty);
  EXPECT_EQ(StaticCode(4, 0), kTileEmpty);
  EXPECT_EQ(exit.OpenedOnce, 0);
  HeroPointTo(lists().gems[0]->x, lists().gems[0]->y);
  Frame(1);
  EXPECT_EQ(LevelCode(4, 0), kTileExit);
  EXPECT_EQ(rec.grids.PanelLevel[CellIndex(4, 0)], kTileExit);
  EXPECT_EQ(exit.OpenedOnce, 2);
  EXPECT_TRUE(exit.Appeared);
  Ticks(3);
  EXPECT_EQ(effects->Count("ExitWave"), 1);
}

TEST_F(ItemsTest, APlacedTrapCatchesTheHeroOnlyOnceArmed) {
  Begin({"P.........", "==========", "=========="});
  rec.game.HeldItem = kPickupTrap;
  hero().ItemRequest = true;
  Frame(1);  // placed in the hero's cell, where the hero stays; it appears at once
  ASSERT_EQ(lists().traps.size(), 1u);
  Trap& trap = *lists().traps[0];
  EXPECT_FALSE(trap.Appearing);
  EXPECT_EQ(trap.ArmingTimer, 3);
  Ticks(3);
  EXPECT_EQ(trap.ArmingTimer, 0);
  EXPECT_FALSE(hero().HeldByTrap) << "still arming";
  Frame(1);
  EXPECT_EQ(trap.ArmingTimer, -1);
  EXPECT_TRUE(hero().HeldByTrap);
  EXPECT_TRUE(trap.Triggered);
  Ticks(3);
  EXPECT_EQ(trap.ArmingTimer, -1) << "it stops at -1";
}

TEST_F(ItemsTest, ABombBurnsItsFuseBlastsForTwelveTicksThenDigsItsDiamond) {
  Begin({"..........", "P.........", "==========", "=========="});
  rec.game.HeldItem = kPickupBomb;
  hero().ItemRequest = true;
  Frame(1);  // it appears at once
  ASSERT_EQ(lists().bombs.size(), 1u);
  Bomb& bomb = *lists().bombs[0];
  EXPECT_EQ(bomb.row, 1);
  EXPECT_EQ(Played(SoundEffect::kBombStand), 1);
  HeroTo(8, 1);  // out of the blast
  Ticks(3);
  EXPECT_FALSE(bomb.Exploding);
  Frame(1);
  EXPECT_TRUE(bomb.Exploding);
  EXPECT_TRUE(bomb.BlastStarted);
  EXPECT_EQ(Played(SoundEffect::kBombExplode), 1);
  EXPECT_EQ(effects->Count("BombField"), 1);
  EXPECT_EQ(effects->Count("Splinters"), 1);
  Ticks(12);
  EXPECT_EQ(lists().bombs.size(), 1u) << "still blasting";
  EXPECT_EQ(LevelCode(0, 2), kTileBlock);
  Frame(1);
  EXPECT_TRUE(lists().bombs.empty());
  EXPECT_EQ(LevelCode(0, 2), kTileHoleOpen) << "the cell below the bomb";
  EXPECT_EQ(LevelCode(0, 3), kTileHoleOpen) << "two below";
  EXPECT_EQ(LevelCode(1, 3), kTileBlock) << "not diagonally two away";
  EXPECT_EQ(Played(SoundEffect::kBombExplode), 1);
  EXPECT_FALSE(hero().Dead);
}

TEST_F(ItemsTest, TheDecoyHumsWhileItLivesThenDisappearsWithItsSound) {
  Begin({"P.........", "=========="});
  rec.game.HeldItem = kPickupFakeHero;
  hero().ItemRequest = true;
  Frame(1);  // it appears at once
  ASSERT_EQ(lists().decoys.size(), 1u);
  FakeHero& decoy = *lists().decoys[0];
  EXPECT_FALSE(decoy.Appearing);
  EXPECT_EQ(rec.sound.looped, std::vector<SoundEffect>{SoundEffect::kFakeHeroStand});
  Ticks(2);
  EXPECT_TRUE(rec.game.TargetIsDecoy);
  EXPECT_EQ(decoy.Life, 1);
  EXPECT_TRUE(rec.sound.stopped.empty());
  Frame(1);
  EXPECT_EQ(Played(SoundEffect::kFakeHeroDisappear), 1);
  EXPECT_EQ(rec.sound.stopped, std::vector<SoundEffect>{SoundEffect::kFakeHeroStand});
  EXPECT_TRUE(lists().decoys.empty()) << "its one-frame vanishing is over";
  Frame(1);
  EXPECT_FALSE(rec.game.TargetIsDecoy) << "the monsters go back to the hero";
}

TEST_F(ItemsTest, APointerHidesWhileItsBlockIsDugAndStaysUntilTheGemIsTaken) {
  Begin({"P.........", "==========", "=========="}, {"", "...1"});
  ASSERT_EQ(lists().pointers.size(), 1u);
  const GemPointer& pointer = *lists().pointers[0];
  EXPECT_EQ(pointer.y, 20) << "in the cell above the gem";
  Ticks(2);
  EXPECT_TRUE(pointer.Visible);
  world->MakeHole(3, 1, 1.5, 40, true);
  Frame(1);
  ASSERT_EQ(lists().pointers.size(), 1u) << "the gem is still there";
  EXPECT_FALSE(pointer.Visible);
  // The hole grows shut over the gem: the marker is back, and stays while the gem is buried.
  for (int tick = 0; tick < 2000 && LevelCode(3, 1) != kTileBlock; ++tick) Frame(1);
  ASSERT_EQ(LevelCode(3, 1), kTileBlock);
  Frame(1);
  ASSERT_EQ(lists().pointers.size(), 1u);
  EXPECT_TRUE(pointer.Visible);
  // Dug a second time: hidden again, not gone.
  world->MakeHole(3, 1, 1.5, 40, true);
  Ticks(3);
  ASSERT_EQ(lists().pointers.size(), 1u);
  EXPECT_FALSE(pointer.Visible);
  // Taken from the open hole: the marker vanishes for good.
  HeroPointTo(lists().gems[0]->x, lists().gems[0]->y);
  Frame(1);
  Frame(1);
  EXPECT_TRUE(lists().pointers.empty());
}

TEST_F(ItemsTest, ATeleportWorksForOneRunOfItsAnimation) {
  Begin({"P.A...a...", "=========="});
  Teleport& entrance = *lists().teleportEntrances[0];
  entrance.Working = true;
  Frame(1);
  EXPECT_FALSE(entrance.Working);
}

// The wave rings the teleport where it stands: at its picture's centre, its height above the
// floor of its cell, not at the cell's centre.
TEST_F(ItemsTest, ArrivingAtATeleportExitRingsItWhereItStands) {
  Begin({"P.A...a...", "=========="});
  const Teleport& exit = *lists().teleportExits[0];
  HeroTo(6, 0);
  hero().Teleporting = true;
  hero().Vanishing = true;
  Frame(1);
  ASSERT_FALSE(hero().Vanishing);
  ASSERT_EQ(effects->Count("TeleportWave"), 1);
  const EffectCall& wave = effects->calls.back();
  EXPECT_EQ(wave.a, 6 * 40 + 20);
  EXPECT_EQ(wave.b, 40 - exit.Height);
}

// A gem the hero took is still shrinking when a chaser puts its own gem down in that cell: the
// shrunk gem's removal must leave the new gem's mark for the chasers.
TEST_F(ItemsTest, ARemovedGemLeavesTheGemPutDownInItsCell) {
  Begin({"P.....", "", "======"}, {"", "..1"});
  Gem& taken = *lists().gems[0];
  HeroPointTo(taken.x, taken.y);
  Frame(1);
  ASSERT_TRUE(taken.Dying);
  HeroTo(5, 1);
  const int cell = CellIndex(2, 1);
  rec.grids.ItemLayer[cell] = kGemFirst + 1;
  lists().gems.push_back(
      std::make_unique<Gem>(rec.context, world->Assets(), 2 * 40 + 20, 1 * 40 + 20, kGemFirst + 1));
  Ticks(20);
  ASSERT_EQ(lists().gems.size(), 1u) << "the taken gem has shrunk away";
  EXPECT_EQ(rec.grids.ItemLayer[cell], kGemFirst + 1);
  EXPECT_EQ(rec.grids.GemMark[cell], kGemFirst + 1);
}

TEST_F(ItemsTest, APausedStepChangesNoItem) {
  Begin({"P..K.E....", "", "=========="}, {"", "........1"});
  world->DropBonus(300, 80, 0);
  Bonus& bonus = *lists().bonuses.back();
  const double life = bonus.Life;
  lists().decoys.push_back(std::make_unique<FakeHero>(rec.context, world->Assets(), 7, 0));
  Frame(0);
  EXPECT_EQ(bonus.Life, life);
  EXPECT_EQ(bonus.DrawScale, 0);
  EXPECT_TRUE(lists().decoys[0]->Appearing);
  EXPECT_EQ(lists().pickups[0]->DrawScale, 1) << "the key is only hidden by a running step";
}

}  // namespace
}  // namespace vantrel::testing
