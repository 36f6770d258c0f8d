// The world's steps over the collectibles, exits, teleports and placed items: each list is
// stepped, the hero's contacts with its objects are tested and their consequences carried out.
#include <cmath>

#include "actors/object_assets.h"
#include "audio/sound_system.h"
#include "effects/effects_manager.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "world/world.h"
#include "world/world_contacts.h"

namespace vantrel {

namespace {

constexpr int kGemBaseScore = 100;  // code 373; each further kind is worth 30 more
constexpr int kGemKindScore = 30;
constexpr int kTrapCatchScore = 50;
constexpr double kTrapReach = 5;             // pixels from the trap's column centre
constexpr double kTeleportReturnFrame = 15;  // the Teleport animation plays back from here
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The sounds of a group must follow each other without a gap in SoundEffect: kGetGem1 with offsets
// 0 to 3 picks one of four.
SoundEffect OneOf(SoundEffect first, int offset) {
  return static_cast<SoundEffect>(static_cast<int>(first) + offset);
}

bool SameCell(int column, int row, int otherColumn, int otherRow) {
  return column == otherColumn && row == otherRow;
}

// Column 3 gives 3 * 40 + 20 = 140. Cells are square, so it serves for rows too.
double ColumnCentre(int column) {
  return column * kCellSize + kCellSize / 2;
}

}  // namespace

// Works in two passes: the first steps the gems, lets the hero take them and marks those still
// lying; the second drops the taken ones once they have shrunk away.
void World::GemStep() {
  const HeroPoint point = PointOf(*hero_);
  for (const auto& gem : lists_.gems) {
    StepObject(*gem);
    if (gem->Dying) continue;
    if (gem->Rect.Contains(point.x, point.y)) TakeGem(*gem);
    // Asked again because TakeGem may just have set Dying; a taken gem must leave no mark.
    if (!gem->Dying && InGrid(gem->column, gem->row)) {
      grids_.GemMark[CellIndex(gem->column, gem->row)] = static_cast<uint16_t>(gem->Code);
    }
  }
  for (const auto& gem : lists_.gems) {
    if (!gem->Dying || gem->DrawScale > 0) continue;
    // A chaser may have put its gem down in the cell while this one shrank; its mark stays.
    if (InGrid(gem->column, gem->row) && !GemLiesAt(gem->column, gem->row)) {
      grids_.ItemLayer[CellIndex(gem->column, gem->row)] = 0;
    }
    gem->MarkDead();
  }
  // Objects are only flagged inside the loop and removed after it, so the list does not change
  // while it is being walked.
  RemoveDead(lists_.gems);
}

// Shrinking gems do not count, so the gem being removed never finds itself.
bool World::GemLiesAt(int column, int row) const {
  for (const auto& gem : lists_.gems) {
    if (!gem->Dying && gem->column == column && gem->row == row) return true;
  }
  return false;
}

void World::TakeGem(Gem& gem) {
  // Code 375 is two kinds above the first: 100 + 2 * 30 = 160 points.
  game_.Score += kGemBaseScore + kGemKindScore * (gem.Code - kGemFirst);
  // Tested before the count goes down, so the step from 1 to 0 sets off the last gem's bonuses
  // once.
  if (game_.GemsLeft == 1) LastGemTaken(true);
  if (game_.GemsLeft > 0) game_.GemsLeft -= 1;
  gem.Dying = true;
  // At once, so that a passing chaser cannot pick up a gem the hero has taken.
  if (InGrid(gem.column, gem.row)) grids_.ItemLayer[CellIndex(gem.column, gem.row)] = 0;
  effects_->EmitGemStars(static_cast<int>(gem.x), static_cast<int>(gem.y));
  game_.GemPulse = true;
  Play(OneOf(SoundEffect::kGetGem1, context_.random.Next() % 4));
}

// A gem lost with its carrier counts as collected, or GemsLeft could not reach 0 and the hidden
// ladders would not appear. The gem itself scores nothing, but as the last one it still brings the
// level bonus and the drops, only without a hint.
void World::GemGivenUp(Monster& carrier) {
  if (game_.GemsLeft == 1) LastGemTaken(false);
  if (game_.GemsLeft > 0) game_.GemsLeft -= 1;
  carrier.CarryingGem = false;
  carrier.CarriedGemCode = 0;
  game_.GemPulse = true;
}

void World::LadderAndExitStep() {
  // This runs on every step after the last gem. Changing the tile code is what makes each hidden
  // ladder appear just once.
  if (game_.GemsLeft <= 0) {
    for (const GridCell& cell : hiddenLadders_) {
      uint16_t& code = grids_.Level[CellIndex(cell.column, cell.row)];
      if (code != kTileHiddenLadder) continue;
      code = kTileLadderAppearing;
      lists_.ladders.push_back(
          std::make_unique<AppearingLadder>(context_, *assets_, cell.column, cell.row));
      effects_->EmitLadderSparkle(static_cast<int>(ColumnCentre(cell.column)),
                                  static_cast<int>(ColumnCentre(cell.row)));
    }
  }
  for (const auto& exit : lists_.exits) {
    StepObject(*exit);
    // Moving from 1 to 2 keeps the wave from being sent out again on later steps.
    if (exit->OpenedOnce == 1) {
      effects_->EmitExitWave(static_cast<int>(exit->x), static_cast<int>(exit->y));
      exit->OpenedOnce = 2;
    }
  }
}

void World::TeleportStep() {
  Hero& hero = *hero_;
  // The view's middle plus the hero's offset from it. An offset of 450 gives 850, beyond the
  // 800-pixel width, so he stays hidden until the camera has caught up.
  const double screenX = 400 + game_.HeroScreenOffsetX;
  const double screenY = 300 + game_.HeroScreenOffsetY;
  // The hero comes out only where the player can see it arrive.
  const bool heroOnScreen =
      screenX >= 0 && screenX <= kScreenWidth && screenY >= 0 && screenY <= kScreenHeight;
  for (const auto& exit : lists_.teleportExits) {
    StepObject(*exit);
    if (hero.Teleporting && hero.Vanishing && heroOnScreen &&
        SameCell(hero.column, hero.row, exit->column, exit->row)) {
      // Clearing the flag makes the arrival happen once; the exit does not react again while the
      // animation plays back.
      hero.Vanishing = false;
      hero.SetTeleportFrame(kTeleportReturnFrame);
      exit->Working = true;
      effects_->EmitTeleportWave(static_cast<int>(exit->x), static_cast<int>(exit->y));
      PlayAt(SoundEffect::kTeleportOut, exit->x);
    }
    for (const auto& monster : lists_.monsters) {
      // Chasers come out whether or not they are in view, and without the arrival sound.
      if (!monster->IsChaser() || !monster->Teleporting || !monster->TeleportPhaseIn) continue;
      if (!SameCell(monster->Column(), monster->BodyRow(), exit->column, exit->row)) continue;
      monster->TeleportPhaseIn = false;
      monster->SetTeleportFrame(kTeleportReturnFrame);
      exit->Working = true;
      effects_->EmitTeleportWave(static_cast<int>(exit->x), static_cast<int>(exit->y));
    }
  }
  for (const auto& entrance : lists_.teleportEntrances) {
    StepObject(*entrance);
    // Each actor's mark makes an entrance react once per teleport; the actor clears it when it
    // is moved to the exit.
    if (hero.Teleporting && SameCell(hero.column, hero.row, entrance->column, entrance->row)) {
      if (!hero.EntranceMarked) {
        // An entrance already working, perhaps for a chaser, does not play its sound again.
        if (!entrance->Working) PlayAt(SoundEffect::kTeleportIn, entrance->x);
        entrance->Working = true;
      }
      hero.EntranceMarked = true;
    }
    for (const auto& monster : lists_.monsters) {
      if (!monster->IsChaser() || !monster->Teleporting) continue;
      if (!SameCell(monster->Column(), monster->BodyRow(), entrance->column, entrance->row)) {
        continue;
      }
      if (!monster->EntranceReacted) entrance->Working = true;
      monster->EntranceReacted = true;
    }
  }
}

void World::BonusStep() {
  const HeroPoint point = PointOf(*hero_);
  for (const auto& bonus : lists_.bonuses) {
    StepObject(*bonus);
    // The glitter waits for the bonus's own delay, so it comes when the bonus pops up and not when
    // it is created.
    if (bonus->Delay <= 0 && !bonus->AppearEffectShown) {
      effects_->EmitBonusGlitter(static_cast<int>(bonus->x), static_cast<int>(bonus->y));
      bonus->AppearEffectShown = true;
    }
    // Only a bonus at its full size can be taken.
    if (!HeroAlive() || !bonus->Available || bonus->DrawScale != 1 ||
        !bonus->Rect.Contains(point.x, point.y)) {
      continue;
    }
    // The bonus may stay in the list for some steps yet; without this it would pay out on each of
    // them.
    bonus->Available = false;
    const int x = static_cast<int>(bonus->x);
    const int y = static_cast<int>(bonus->y);
    if (bonus->Kind == kLifeBonus) {
      context_.shell.Lives += 1;
      Play(SoundEffect::kGetLifeBonus);
      effects_->EmitLifeWave(x, y);
    } else {
      // Kind 1 gives 200 points and kind 9 gives 1000.
      game_.Score += 100 * (bonus->Kind + 1);
      Play(OneOf(SoundEffect::kGetScoreBonus1, context_.random.Next() % 4));
      effects_->EmitBonusVortex(x, y, bonus->Kind);
      effects_->EmitBonusLeaves(x, y, bonus->Kind);
    }
  }
  RemoveDead(lists_.bonuses);
}

void World::PickupStep() {
  const Hero& hero = *hero_;
  for (const auto& pickup : lists_.pickups) {
    StepObject(*pickup);
    if (!SameCell(hero.column, hero.row, pickup->column, pickup->row)) continue;
    if (!pickup->Takeable || pickup->Dying) continue;
    const bool key = pickup->Code == kPickupKey;
    // The hand holds one item, but a key can always be taken, and only once no gem is left.
    if (key ? game_.GemsLeft <= 0 : game_.HeldItem == 0) TakePickup(*pickup);
  }
  for (const auto& pickup : lists_.pickups) {
    // A taken pickup stays in the list until it has shrunk to nothing, and its Dying flag keeps it
    // from being taken twice.
    if (pickup->Dying && pickup->DrawScale <= 0) pickup->MarkDead();
  }
  RemoveDead(lists_.pickups);
}

void World::TakePickup(ItemPickup& pickup) {
  pickup.Dying = true;
  Play(SoundEffect::kGetItem);
  // A taken key leaves its cell too, so the level map panel no longer shows it.
  if (InGrid(pickup.column, pickup.row)) {
    const int index = CellIndex(pickup.column, pickup.row);
    grids_.StaticLevel[index] = kTileEmpty;
    grids_.PanelLevel[index] = kTileEmpty;
  }
  // Other items go into the hand; a key is used on the spot and leaves HeldItem as it was.
  if (pickup.Code != kPickupKey) {
    game_.HeldItem = pickup.Code;
    return;
  }
  Play(SoundEffect::kExitOpen);
  ShowExitHint();
  // One key opens every locked exit of the level.
  for (const auto& exit : lists_.exits) {
    if (exit->Code == kTileLockedExit) exit->Unlocked = true;
  }
}

void World::DecoyStep() {
  for (const auto& decoy : lists_.decoys) {
    StepObject(*decoy);
    const int x = static_cast<int>(decoy->x);
    const int y = static_cast<int>(decoy->y);
    for (const auto& monster : lists_.monsters) {
      // Walkers trample a decoy; chasers only wait at it.
      if (!monster->IsChaser() && !monster->Appearing && monster->Rect.Contains(x, y)) {
        decoy->Life = 0;
      }
    }
  }
  // The decoys share one standing sound, so it is stopped only when the single decoy left runs
  // out. This comes before RemoveDead, which may drop that decoy from the list.
  if (lists_.decoys.size() == 1 && !lists_.decoys.front()->Appearing &&
      lists_.decoys.front()->Life <= 0) {
    context_.sound.StopEffect(SoundEffect::kFakeHeroStand);
  }
  RemoveDead(lists_.decoys);
}

void World::TrapStep() {
  Hero& hero = *hero_;
  for (const auto& trap : lists_.traps) {
    StepObject(*trap);
    if (trap->Appearing || trap->Triggered) continue;
    const double centre = ColumnCentre(trap->column);
    for (const auto& monster : lists_.monsters) {
      Monster& chaser = *monster;
      // A chaser is caught only while standing; one on a ladder or a bar passes over the trap.
      if (!chaser.IsChaser() || chaser.Appearing || !chaser.OnGround || chaser.OnLadder ||
          chaser.OnHBar) {
        continue;
      }
      if (!SameCell(chaser.Column(), chaser.BodyRow(), trap->column, trap->row)) continue;
      if (std::abs(chaser.posx - centre) > kTrapReach) continue;
      // A chaser that is already caught brings no second score.
      if (!chaser.Caught) game_.Score += kTrapCatchScore;
      PlayAt(SoundEffect::kTrapCatchMonster, trap->x);
      trap->Triggered = true;
      chaser.Caught = true;
      if (chaser.CarryingGem && chaser.CarriedGemCode != 0) GemGivenUp(chaser);
      // One trap holds one chaser, even if two stand on it in the same step.
      break;
    }
    // The trap holds the hero only once it is armed.
    if (trap->Triggered || trap->ArmingTimer >= 0 || !HeroAlive()) continue;
    if (!hero.OnGround || hero.OnLadder || hero.OnHBar) continue;
    if (!SameCell(hero.Column(), hero.BodyRow(), trap->column, trap->row)) continue;
    // In column 3, with its centre at 140, the hero is caught from x 135 to 145.
    if (std::abs(hero.x - centre) > kTrapReach) continue;
    Play(SoundEffect::kTrapCatchHero);
    trap->Triggered = true;
    // HeldByTrap also shields him from monsters in CheckHeroDeath, and DeathSequence asks for the
    // restart when TrapTimer has run out.
    hero.HeldByTrap = true;
  }
  RemoveDead(lists_.traps);
}

void World::BombStep() {
  for (const auto& bomb : lists_.bombs) {
    StepObject(*bomb);
    if (!bomb->Exploding) continue;
    // The effects are shown once, on the first exploding step. CheckHeroDeath waits for the same
    // flag before the blast can kill.
    if (!bomb->BlastStarted) {
      effects_->EmitBombField(static_cast<int>(bomb->x), static_cast<int>(bomb->y));
      effects_->EmitSplinters(static_cast<int>(bomb->x), static_cast<int>(bomb->y));
      bomb->BlastStarted = true;
    }
    // The holes open when the blast is over, not when it starts. The bomb is only flagged here, so
    // its cell can still be read on the next line, and its removal below keeps the holes from
    // being made twice.
    if (bomb->BlastTimer < 0) {
      bomb->MarkDead();
      holes_.MakeBombHoles(bomb->column, bomb->row);
    }
  }
  RemoveDead(lists_.bombs);
}

}  // namespace vantrel
