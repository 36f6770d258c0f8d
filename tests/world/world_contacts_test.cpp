// The hero's contacts with pickups, traps, decoys and teleports, its digging and item use.
#include "world/world_contacts.h"

#include <gtest/gtest.h>

#include "actors/chaser_monster.h"
#include "actors/walker_monster.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// The hero stands in cell (4, 2) on a floor of blocks; a pickup of each kind lies beside it.
const std::vector<std::string> kRoom = {
    "....................",  //
    "..........D.........",  //
    "....P.TBFK..........",  //
    "====================",  //
    "====================",  //
};

class ContactTest : public WorldTest {
 protected:
  void SetUp() override {
    Start(kRoom, {"", "", "..........1"});
    hero().Appearing = false;
  }
  // Puts the hero standing centred in the cell.
  void HeroTo(int column, int row) { hero().SetPosition(column * 40 + 20, row * 40 + 40); }
  ItemPickup& PickupAt(int column) {
    for (const auto& pickup : lists().pickups) {
      if (pickup->column == column) return *pickup;
    }
    ADD_FAILURE() << "no pickup in column " << column;
    return *lists().pickups.front();
  }
};

TEST_F(ContactTest, TheHandHoldsOneItemAndAKeyOnlyOnceNoGemIsLeft) {
  HeroTo(6, 2);  // the trap
  Frame(1);
  EXPECT_EQ(rec.game.HeldItem, kPickupTrap);
  EXPECT_TRUE(PickupAt(6).Dying);
  EXPECT_EQ(StaticCode(6, 2), kTileEmpty);
  EXPECT_EQ(rec.grids.PanelLevel[CellIndex(6, 2)], kTileEmpty);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kGetItem), 1);

  HeroTo(7, 2);  // the bomb, with a trap in hand
  Frame(1);
  EXPECT_EQ(rec.game.HeldItem, kPickupTrap);
  EXPECT_FALSE(PickupAt(7).Dying);
  EXPECT_EQ(StaticCode(7, 2), kPickupBomb);

  HeroTo(9, 2);  // the key, while a gem is left
  Frame(1);
  EXPECT_FALSE(PickupAt(9).Dying);
  rec.game.GemsLeft = 0;
  Frame(1);
  EXPECT_TRUE(PickupAt(9).Dying) << "a key is taken whatever the hand holds";
  EXPECT_EQ(rec.game.HeldItem, kPickupTrap);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kExitOpen), 1);
  ASSERT_EQ(world->Lists().exits.size(), 1u);
  EXPECT_TRUE(world->Lists().exits[0]->Unlocked);
  Frame(1);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kExitOpen), 1) << "taken once";

  PickupAt(9).DrawScale = 0;  // faded out
  Frame(1);
  EXPECT_EQ(world->Lists().pickups.size(), 3u);
}

TEST_F(ContactTest, AnUntakeablePickupStays) {
  PickupAt(8).Takeable = false;
  HeroTo(8, 2);
  Frame(1);
  EXPECT_EQ(rec.game.HeldItem, 0);
}

TEST_F(ContactTest, UsingTheHeldItemPlacesItInTheHerosCell) {
  const struct {
    int item;
    SoundEffect sound;
  } cases[] = {{kPickupFakeHero, SoundEffect::kUseFakeHero},
               {kPickupTrap, SoundEffect::kUseTrap},
               {kPickupBomb, SoundEffect::kUseBomb}};
  for (const auto& c : cases) {
    rec.game.HeldItem = c.item;
    hero().ItemRequest = true;
    Frame(1);
    EXPECT_EQ(rec.game.HeldItem, 0);
    EXPECT_FALSE(hero().ItemRequest);
    EXPECT_EQ(rec.sound.Count(c.sound), 1);
  }
  ASSERT_EQ(world->Lists().decoys.size(), 1u);
  ASSERT_EQ(world->Lists().traps.size(), 1u);
  ASSERT_EQ(world->Lists().bombs.size(), 1u);
  EXPECT_EQ(world->Lists().bombs[0]->column, 4);
  EXPECT_EQ(world->Lists().bombs[0]->row, 2);
  // With nothing in hand the request is only cleared.
  hero().ItemRequest = true;
  Frame(1);
  EXPECT_FALSE(hero().ItemRequest);
  EXPECT_EQ(world->Lists().traps.size(), 1u);
}

TEST_F(ContactTest, TheHoleIsMadeOnceTheDigAnimationHasPassedItsFrame) {
  Animation dig;  // long enough not to end the dig while the test holds its frames
  dig.frameCount = 10;
  for (HeroDig which : {HeroDig::kGround, HeroDig::kLadder, HeroDig::kHBar}) {
    hero().SetDigAnimation(which, dig);
  }
  hero().DigRight = true;
  hero().DigConfirmed = true;
  hero().DigAnimationFrames = {0, 3, 0};  // DigFrame is 3: not passed yet
  Frame(1);
  EXPECT_EQ(LevelCode(5, 3), kTileBlock);
  hero().DigAnimationFrames = {0, 3.5, 0};
  Frame(1);
  EXPECT_EQ(LevelCode(5, 3), kTileHoleOpen);
  EXPECT_FALSE(hero().DigConfirmed);
  ASSERT_EQ(world->HoleManager().List().size(), 1u);
  const HoleRecord& hole = world->HoleManager().List()[0];
  EXPECT_TRUE(hole.dugByHero);
  EXPECT_EQ(hole.digSpeed, kHeroDigSpeed);
  EXPECT_EQ(hole.holdTimer, kHeroHoldTime);
  Frame(1);
  EXPECT_EQ(world->HoleManager().List().size(), 1u) << "one hole per dig";

  hero().DigRight = false;
  hero().DigLeft = true;  // a dig that was not confirmed makes no hole
  Frame(1);
  EXPECT_EQ(LevelCode(3, 3), kTileBlock);
}

TEST_F(ContactTest, MonstersChaseTheFirstDecoyPlaced) {
  Frame(1);
  EXPECT_FALSE(rec.game.TargetIsDecoy);
  EXPECT_EQ(rec.game.ChaseTargetX, hero().x);
  EXPECT_EQ(rec.game.ChaseTargetColumn, 4);
  EXPECT_EQ(rec.game.ChaseTargetRow, 2);
  lists().decoys.push_back(std::make_unique<FakeHero>(rec.context, world->Assets(), 12, 2));
  lists().decoys.push_back(std::make_unique<FakeHero>(rec.context, world->Assets(), 15, 2));
  Frame(1);
  EXPECT_TRUE(rec.game.TargetIsDecoy);
  EXPECT_EQ(rec.game.ChaseTargetX, 12 * 40 + 20);
  EXPECT_EQ(rec.game.ChaseTargetColumn, 12);
  lists().decoys[0]->MarkDead();
  Ticks(2);  // removed in the decoys' step, after this step's target was published
  EXPECT_EQ(rec.game.ChaseTargetColumn, 15) << "the first placed is gone";
}

TEST_F(ContactTest, AWalkerEndsADecoyItTouches) {
  lists().decoys.push_back(std::make_unique<FakeHero>(rec.context, world->Assets(), 12, 2));
  FakeHero& decoy = *lists().decoys[0];
  decoy.Appearing = false;
  decoy.Life = 100;
  lists().monsters.push_back(
      std::make_unique<ChaserMonster>(rec.context, world->Assets(), 12, 2, 0));
  lists().monsters.back()->Rect = {0, 0, 800, 200};
  Frame(1);
  EXPECT_EQ(decoy.Life, 99) << "chasers only wait at a decoy";
  lists().monsters.push_back(std::make_unique<WalkerMonster>(rec.context, world->Assets(), 12, 2,
                                                             kSpawnWalkerLeft, kWalkerKind));
  // A walker works out its rectangle from its size each step: one large enough to hold the decoy.
  lists().monsters.back()->CollideWidth = 20;
  lists().monsters.back()->CollideHeight = 20;
  Frame(1);
  EXPECT_EQ(decoy.Life, 0);
}

// Figures of the shipped size: 34 pixels of body, 24 wide for the monster. A monster reaches as
// far above the hero as below him, measured between the feet lines (monster's minus hero's).
TEST_F(ContactTest, AMonsterCatchesTheHeroAsFarAboveAsBelowHim) {
  hero().Params.Height = hero().Height = 32;
  hero().Params.CollideRect_Height = 34;
  const double heroFeet = 3 * 40;
  hero().SetPosition(4 * 40 + 20, heroFeet);
  ChaserMonster chaser(rec.context, world->Assets(), 4, 2, 0);
  chaser.CollideWidth = 24;
  chaser.CollideHeight = 34;
  const struct {
    double dx, dy;
    bool caught;
  } cases[] = {
      {0, 0, true},    {0, -16, true}, {0, 16, true},  // within half a body either way
      {0, -20, false}, {0, 20, false},                 // beyond it either way
      {0, -30, false}, {0, 10, true},                  // falling onto him; climbing under him
      {11, 0, true},   {-11, 0, true}, {13, 0, false}, {-13, 0, false},
  };
  for (const auto& c : cases) {
    chaser.SetPosition(hero().x + c.dx, heroFeet + c.dy);
    EXPECT_EQ(MonsterCatches(chaser, hero()), c.caught) << "dx " << c.dx << ", dy " << c.dy;
  }
}

// In the world's step: a monster a third of a body below the hero (a chaser climbing up under
// him) catches him; one most of a body above him (about to land on him) not yet. A walker stands
// for both, as it keeps the height it is put at.
TEST_F(ContactTest, TheWorldsStepCatchesTheHeroFromBelowAsFromAbove) {
  const struct {
    double dy;
    bool caught;
  } cases[] = {{12, true}, {-28, false}};
  for (const auto& c : cases) {
    hero().Dead = false;
    hero().Params.Height = hero().Height = 32;
    hero().Params.CollideRect_Height = 34;
    hero().SetPosition(4 * 40 + 20, 3 * 40);
    lists().monsters.clear();
    lists().monsters.push_back(std::make_unique<WalkerMonster>(rec.context, world->Assets(), 4, 2,
                                                               kSpawnWalkerLeft, kWalkerKind));
    Monster& walker = *lists().monsters.back();
    walker.CollideWidth = 24;
    walker.CollideHeight = 34;
    walker.SetPosition(hero().x, 3 * 40 + c.dy);
    Frame(1);
    EXPECT_EQ(hero().Dead, c.caught) << "dy " << c.dy;
  }
}

TEST_F(ContactTest, ATrapCatchesAChaserAtOnceAndTheHeroOnlyOnceArmed) {
  lists().traps.push_back(std::make_unique<Trap>(rec.context, world->Assets(), 12, 2));
  Trap& trap = *lists().traps[0];
  trap.Appearing = false;
  trap.ArmingTimer = 20;
  lists().monsters.push_back(
      std::make_unique<ChaserMonster>(rec.context, world->Assets(), 12, 2, 0));
  Monster& chaser = *lists().monsters[0];
  chaser.Appearing = false;
  chaser.posx += 6;  // more than 5 pixels from the centre
  rec.game.Score = 0;
  Frame(1);
  EXPECT_FALSE(chaser.Caught);
  chaser.posx -= 1;
  Frame(1);
  EXPECT_TRUE(chaser.Caught);
  EXPECT_TRUE(trap.Triggered);
  EXPECT_EQ(rec.game.Score, 50);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kTrapCatchMonster), 1);

  lists().traps.push_back(std::make_unique<Trap>(rec.context, world->Assets(), 4, 2));
  Trap& second = *lists().traps[1];
  second.Appearing = false;
  second.ArmingTimer = 1;
  Frame(1);
  EXPECT_EQ(second.ArmingTimer, 0);
  EXPECT_FALSE(hero().HeldByTrap) << "not armed until its timer is below 0";
  Frame(1);
  EXPECT_EQ(second.ArmingTimer, -1);
  EXPECT_TRUE(hero().HeldByTrap);
  EXPECT_TRUE(second.Triggered);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kTrapCatchHero), 1);
}

TEST_F(ContactTest, AChaserCaughtWithAGemGivesItUp) {
  lists().traps.push_back(std::make_unique<Trap>(rec.context, world->Assets(), 12, 2));
  lists().traps[0]->Appearing = false;
  lists().monsters.push_back(
      std::make_unique<ChaserMonster>(rec.context, world->Assets(), 12, 2, 0));
  Monster& chaser = *lists().monsters[0];
  chaser.Appearing = false;
  chaser.CarryingGem = true;
  chaser.CarriedGemCode = 373;
  ASSERT_EQ(rec.game.GemsLeft, 1);
  Frame(1);
  EXPECT_TRUE(chaser.Caught);
  EXPECT_FALSE(chaser.CarryingGem);
  EXPECT_EQ(rec.game.GemsLeft, 0);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kLastGem), 1) << "it was the last gem";
}

TEST_F(ContactTest, TheHeroArrivesAtATeleportExit) {
  lists().teleportExits.push_back(
      std::make_unique<Teleport>(rec.context, world->Assets(), 6 * 40 + 20, 2 * 40 + 20, 27));
  Teleport& exit = *lists().teleportExits[0];
  HeroTo(6, 2);
  hero().Teleporting = true;
  hero().Vanishing = true;
  Frame(1);
  EXPECT_FALSE(hero().Vanishing);
  EXPECT_EQ(hero().TeleportFrame(), 15) << "the animation plays back from here";
  EXPECT_TRUE(exit.Working);
  EXPECT_EQ(effects->Count("TeleportWave"), 1);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kTeleportOut), 1);
  Frame(1);
  EXPECT_EQ(effects->Count("TeleportWave"), 1);
}

TEST_F(ContactTest, AChaserArrivesAtATeleportExitWithoutSound) {
  lists().teleportExits.push_back(
      std::make_unique<Teleport>(rec.context, world->Assets(), 12 * 40 + 20, 2 * 40 + 20, 27));
  lists().monsters.push_back(
      std::make_unique<ChaserMonster>(rec.context, world->Assets(), 12, 2, 0));
  Monster& chaser = *lists().monsters[0];
  chaser.Teleporting = true;
  chaser.TeleportPhaseIn = true;
  Frame(1);
  EXPECT_FALSE(chaser.TeleportPhaseIn);
  EXPECT_EQ(chaser.TeleportFrame, 15);
  EXPECT_TRUE(lists().teleportExits[0]->Working);
  EXPECT_EQ(effects->Count("TeleportWave"), 1);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kTeleportOut), 0);
}

TEST_F(ContactTest, AnEntranceReactsOncePerTeleport) {
  lists().teleportEntrances.push_back(
      std::make_unique<Teleport>(rec.context, world->Assets(), 4 * 40 + 20, 2 * 40 + 20, 12));
  Teleport& entrance = *lists().teleportEntrances[0];
  Frame(1);
  EXPECT_FALSE(entrance.Working) << "standing there without teleporting";
  hero().Teleporting = true;
  hero().Vanishing = true;
  Frame(1);
  EXPECT_TRUE(entrance.Working);
  EXPECT_TRUE(hero().EntranceMarked);
  entrance.Working = false;
  Frame(1);
  EXPECT_FALSE(entrance.Working);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kTeleportIn), 1);
}

class FarTeleportTest : public WorldTest {};

// A teleport across a wide level: the view needs many steps to catch up, and until the hero's
// drawn place is back on the screen the exit does not let it out.
TEST_F(FarTeleportTest, TheHeroComesOutOnlyOnceTheViewShowsIt) {
  std::vector<std::string> tiles(15, std::string(40, '.'));
  tiles[14] = std::string(40, '=');
  tiles[13][1] = 'P';
  Start(tiles);
  hero().Appearing = false;
  lists().teleportExits.push_back(
      std::make_unique<Teleport>(rec.context, world->Assets(), 38 * 40 + 20, 13 * 40 + 20, 27));
  hero().SetPosition(38 * 40 + 20, 14 * 40);
  hero().Teleporting = true;
  hero().Vanishing = true;
  Frame(1);
  EXPECT_GT(400 + rec.game.HeroScreenOffsetX, 800);
  EXPECT_TRUE(hero().Vanishing);
  int steps = 1;
  while (hero().Vanishing && steps < 1000) {
    Frame(1);
    ++steps;
  }
  EXPECT_LE(400 + rec.game.HeroScreenOffsetX, 800);
  EXPECT_GT(steps, 50);
  EXPECT_LT(steps, 1000);
}

TEST(BlastTest, TheDiamondReachesTwoStepsAlongRowsAndColumns) {
  EXPECT_TRUE(WithinBlast(10, 10, 10, 8));
  EXPECT_TRUE(WithinBlast(10, 10, 12, 10));
  EXPECT_TRUE(WithinBlast(10, 10, 11, 9));
  EXPECT_FALSE(WithinBlast(10, 10, 11, 8));
  EXPECT_FALSE(WithinBlast(10, 10, 7, 10));
}

}  // namespace
}  // namespace vantrel::testing
