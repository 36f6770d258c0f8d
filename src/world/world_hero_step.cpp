// The world's steps around the hero: the death sequence, the hero's step with its death checks,
// digging and item use, and what a closing hole crushes.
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

constexpr double kPiecesGoneBelowView = 600;  // pixels below the view's top edge
constexpr double kSparkleInterval = 10;       // ticks between sparkles while the hero appears
constexpr int kSparkleSpread = 50;            // pixels: offsets of -25..24 both ways

// With CameraY at 280, a piece is gone once its y is above 880.
bool FallenOutOfView(const DeathPiece& piece, const GameState& game) {
  return piece.y - game.CameraY > kPiecesGoneBelowView;
}

}  // namespace

// Ends the level after either kind of death: flying pieces after a catch, a blast or giving up, a
// tombstone after being crushed. The life was already taken when the death began, so Lives at 0
// here means that the last one is lost.
void World::DeathSequence() {
  ShellState& shell = context_.shell;
  for (auto& piece : pieces_) {
    if (piece) StepObject(*piece);
  }
  // Both pieces must have left the view, so the slower one decides when the level ends.
  if (pieces_[0] && pieces_[1] && FallenOutOfView(*pieces_[0], game_) &&
      FallenOutOfView(*pieces_[1], game_)) {
    if (shell.Lives <= 0) {
      game_.GameOver = true;
    } else {
      // With the slots empty this branch does not ask again on the next step. CheckHeroDeath also
      // needs both empty before it makes new pieces.
      pieces_ = {};
      RequestRestart();
    }
  }
  for (auto& tombstone : lists_.tombstones) {
    tombstone->Update();
    if (tombstone->Finished) {
      if (shell.Lives <= 0) {
        game_.GameOver = true;
      } else {
        RequestRestart();
      }
    }
    tombstone->Render();
  }
  // A trap's catch ends the level without costing a life.
  if (hero_->HeldByTrap && hero_->TrapTimer <= 0) RequestRestart();
}

void World::RequestRestart() {
  // A restart the interface is already carrying out is not asked for again.
  if (context_.shell.RestartState == 0) context_.shell.RestartState = 1;
}

// Steps the hero and then settles what follows from his new place. The death check comes before
// PublishChaseTarget, so the monsters are told of a death in the same step.
void World::HeroStep() {
  Hero& hero = *hero_;
  RebuildMonsterMarks();
  hero.Update();
  grids_.HeroMark.fill(0);
  // GemStep writes these marks anew, so it has to run after this step; marks made earlier would be
  // wiped here.
  grids_.GemMark.fill(0);
  if (InGrid(hero.column, hero.row))
    grids_.HeroMark[CellIndex(hero.column, hero.row)] = kHeroMarkCode;
  if (hero.Appearing) {
    hero.SparkleTimer -= game_.StepTicks;
    if (hero.SparkleTimer < 0) {
      hero.SparkleTimer = kSparkleInterval;
      // These draws come from the same generator as the bonuses and the respawns, so a change in
      // their number or order changes what is drawn later in the game.
      const int dx = context_.random.Next() % kSparkleSpread - kSparkleSpread / 2;
      const int dy = context_.random.Next() % kSparkleSpread - kSparkleSpread / 2;
      effects_->EmitHeroWave(static_cast<int>(hero.x) + dx, static_cast<int>(hero.y) + dy);
    }
  }
  // A dead hero is not checked again, so one death costs one life.
  if (!hero.Dead) CheckHeroDeath();
  if (hero.LandingDustRequest) {
    effects_->EmitDust(static_cast<int>(hero.x), static_cast<int>(hero.posy_ground));
    hero.LandingDustRequest = false;
  }
  hero.previousX = hero.x;
  hero.previousY = hero.y;
  PublishChaseTarget();
  MakeHeroHole();
  UseHeldItem();
  // A catch sets Fade to 0 and the pieces take over at once; a crushed hero keeps his fade and is
  // still drawn.
  if (!hero.Dead || hero.Fade > 0) hero.Render();
}

void World::CheckHeroDeath() {
  Hero& hero = *hero_;
  // Giving up comes first and heeds no shield. The request is cleared so that it works once.
  if (game_.GiveUpRequest) {
    hero.Dead = true;
    hero.Fade = 0;
    game_.GiveUpRequest = false;
  }
  const bool shielded =
      hero.Exiting || hero.Teleporting || hero.HeldByTrap || hero.Appearing || game_.Invulnerable;
  for (const auto& monster : lists_.monsters) {
    if (hero.Dead || shielded) break;
    if (monster->Appearing || monster->Caught) continue;
    if (MonsterCatches(*monster, hero)) {
      hero.Dead = true;
      hero.Fade = 0;
    }
  }
  // Nothing shields the hero from a blast.
  for (const auto& bomb : lists_.bombs) {
    if (hero.Dead) break;
    // BombStep sets BlastStarted, so the hero can be hit only after the blast has been shown. A
    // bomb in column 10, row 5 reaches column 11, row 6, but not column 12, row 6.
    if (bomb->Exploding && bomb->BlastStarted &&
        WithinBlast(bomb->column, bomb->row, hero.Column(), hero.BodyRow())) {
      hero.Dead = true;
      hero.Fade = 0;
    }
  }
  if (hero.Dead && !pieces_[0] && !pieces_[1]) CreateDeathPieces();
}

void World::CreateDeathPieces() {
  Hero& hero = *hero_;
  // The count stops at 0, the value DeathSequence reads as game over.
  if (context_.shell.Lives > 0) context_.shell.Lives -= 1;
  Play(SoundEffect::kHeroDeath);
  for (int slot = 0; slot < 2; ++slot) {
    platform::GameRandom& random = context_.random;
    // Upward speed is 4 to 6 and sideways speed 2 to 4, to either side. Each draw has its own
    // statement, which fixes their order; as arguments of one call they could be evaluated in any
    // order.
    const double vy = -(4 + random.Next() % 3);  // pixels per tick, upward
    double vx = 2 + random.Next() % 3;
    if (random.Next() % 2 == 1) vx = -vx;
    pieces_[slot] = std::make_unique<DeathPiece>(context_, *assets_, hero.x, hero.y, vx, vy, slot);
  }
}

void World::PublishChaseTarget() {
  const Hero& hero = *hero_;
  // Set ahead of the decoy branch, which returns early, so both flags are current even while a
  // decoy draws the monsters.
  game_.HeroDying = hero.Dead;
  game_.HeroInExit = hero.Exiting;
  if (!lists_.decoys.empty()) {
    // Every monster goes for the first decoy placed, as long as it stands.
    const FakeHero& decoy = *lists_.decoys.front();
    game_.ChaseTargetX = decoy.x;
    game_.ChaseTargetY = decoy.y;
    game_.ChaseTargetColumn = decoy.column;
    game_.ChaseTargetRow = decoy.row;
    game_.TargetIsDecoy = true;
    return;
  }
  game_.ChaseTargetX = hero.x;
  game_.ChaseTargetY = hero.y;
  game_.ChaseTargetColumn = hero.Column();
  game_.ChaseTargetRow = hero.BodyRow();
  game_.TargetIsDecoy = false;
}

// Waits until the dig animation has passed its digging frame, then makes one hole.
void World::MakeHeroHole() {
  Hero& hero = *hero_;
  if (!(hero.DigLeft || hero.DigRight) || !hero.DigConfirmed) return;
  if (!hero.DigPassedFrame(assets_->Common().hero.DigFrame)) return;
  // Without this the next steps of the same animation would ask for the hole again.
  hero.DigConfirmed = false;
  // The hole lies beside and below the hero: from column 7, row 4, digging left opens column 6,
  // row 5.
  const int column = hero.Column() + (hero.DigLeft ? -1 : 1);
  MakeHole(column, hero.BodyRow() + 1, kHeroDigSpeed, kHeroHoldTime, true);
}

void World::UseHeldItem() {
  Hero& hero = *hero_;
  if (!hero.ItemRequest) return;
  // The request is used up even with an empty hand, so it cannot fire later when an item is picked
  // up.
  hero.ItemRequest = false;
  const int column = hero.Column();
  const int row = hero.BodyRow();
  switch (game_.HeldItem) {
    case kPickupFakeHero:
      lists_.decoys.push_back(std::make_unique<FakeHero>(context_, *assets_, column, row));
      Play(SoundEffect::kUseFakeHero);
      break;
    case kPickupTrap:
      lists_.traps.push_back(std::make_unique<Trap>(context_, *assets_, column, row));
      Play(SoundEffect::kUseTrap);
      break;
    case kPickupBomb:
      lists_.bombs.push_back(std::make_unique<Bomb>(context_, *assets_, column, row));
      Play(SoundEffect::kUseBomb);
      break;
    default:
      return;
  }
  game_.HeldItem = 0;
}

// Being crushed has its own path: it takes the life here and sets Dead, so CheckHeroDeath is
// skipped and makes no flying pieces. None of the hero's shields is asked about.
void World::CrushInCell(int column, int row) {
  Hero& hero = *hero_;
  if (!hero.Dead && hero.Column() == column && hero.BodyRow() == row) {
    lists_.tombstones.push_back(std::make_unique<Tombstone>(context_, *assets_, column, row));
    Play(SoundEffect::kHeroDeath2);
    if (context_.shell.Lives > 0) context_.shell.Lives -= 1;
    // The fade stays: the hero shrinks away under the falling tombstone.
    hero.Dead = true;
  }
  for (const auto& monster : lists_.monsters) {
    // Only chasers are crushed, and one already climbing out is spared. The Dying test keeps a
    // second respawn from being scheduled for the same chaser.
    if (!monster->IsChaser() || monster->Dying || monster->ClimbingOut) continue;
    if (monster->Column() != column || monster->BodyRow() != row) continue;
    ScheduleRespawn(*monster);
    monster->Dying = true;
    PlayAt(SoundEffect::kMonsterSmartDeath, monster->posx);
  }
}

void World::ScheduleRespawn(const Monster& chaser) {
  respawns_.Schedule(chaser.RespawnGroup, grids_.EmptyCells, context_.random);
}

}  // namespace vantrel
