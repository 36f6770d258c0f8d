// The hero's life-cycle steps: appearing, teleports, the exit, the trap's hold and digging.
#include <algorithm>

#include "actors/hero.h"
#include "actors/movement.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

constexpr double kExitCentreSpeed = 5;  // pixels per tick: walking into the exit
constexpr double kDigSettleSpeed = 7;   // pixels per tick: the hero squares up to dig
constexpr int kTeleportSnapX = 10;      // pixels from the entrance's centre that start a teleport
constexpr int kTeleportSnapY = 14;

SoundEffect DigSound(int world) {
  if (world == 1) return SoundEffect::kHeroDig2;
  if (world == 2) return SoundEffect::kHeroDig3;
  return SoundEffect::kHeroDig;
}

}  // namespace

void Hero::StepAppearing(double dt) {
  if (!Appearing) return;
  AppearDelay -= dt;
  if (AppearDelay < 0) AppearDelay = -1;
  if (!AppearSoundPlayed) {
    Play(SoundEffect::kHeroAppear);
    AppearSoundPlayed = true;
  }
  InputLocked = true;
  if (AppearDelay < 0 && appear_.currentFrame >= appear_.frameCount) {
    Appearing = false;
    InputLocked = false;
  }
}

void Hero::StepTeleport() {
  if (!Teleporting) {
    const int code = CellCode(column, row);
    if (IsTeleportIn(static_cast<unsigned>(code)) &&
        CellCentreOffset(column, x, 0) < kTeleportSnapX &&
        CellCentreOffset(row, y, 0) < kTeleportSnapY) {
      Teleporting = Vanishing = true;
      EntranceMarked = false;
      teleport_.currentFrame = 0;
      teleportCode_ = code;
      SetPosition(column * kCellSize + 20, row * kCellSize + kCellSize);
      Stop(SoundEffect::kHeroFall);
    }
  }
  if (Teleporting && Vanishing && teleport_.currentFrame >= teleport_.frameCount) {
    // The first exit of the pair in reading order; without one the hero waits, vanished.
    const int target = teleportCode_ + kTeleportPairOffset;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        if (CellCode(c, r) != target) continue;
        SetPosition(c * kCellSize + 20, r * kCellSize + kCellSize);
        return;
      }
    }
  }
  if (Teleporting && !Vanishing && teleport_.currentFrame <= 0) Teleporting = false;
}

void Hero::StepExit(double dt) {
  if (context_.game.GemsLeft != 0 || !OnGround) return;
  if (CellCode(CellOf(x), CellOf(posy_ground - 1)) != kTileExit) return;
  if (!Exiting) Play(SoundEffect::kHeroExit);
  InputLocked = true;
  x = movement::CentreOnCell(x, kExitCentreSpeed, dt);
  Exiting = true;
}

void Hero::StepTrap(double dt) {
  if (!HeldByTrap) return;
  TrapTimer = std::max(0.0, TrapTimer - dt);
  InputLocked = true;
}

void Hero::StepDig(double dt) {
  if (!DigLeft && !DigRight) return;
  InputLocked = true;
  x = movement::CentreOnCell(x, kDigSettleSpeed, dt);
  posy_ground = movement::AlignToRow(posy_ground, kDigSettleSpeed, dt);
  SyncY();
  for (std::size_t i = 0; i < digs_.size(); ++i) {
    if (DigAnimationFrames[i] >= digs_[i].frameCount) {
      DigLeft = DigRight = false;
      InputLocked = false;
      return;
    }
  }
}

void Hero::Dig(bool left) {
  if (left ? DigRight : DigLeft) return;
  // The animation plays and locks the controls whether or not a hole will come of it.
  (left ? DigLeft : DigRight) = true;
  const LevelGrids& grids = context_.grids;
  const int r = CellOf(posy_ground - 20);
  const int c = column + (left ? -1 : 1);
  const int side = CellCode(c, r);
  const int below = CellCode(c, r + 1);
  const bool sideFree = !IsSolid(side, 1) && side != kTileHBar && side != kTileHoleClosing;
  const bool diggable = below == kTileBlock || below == kTileBlock2;
  const bool noMonster =
      CollideListAt(grids, c, row) != kMonsterMark && MonsterListAt(grids, c, row) != kMonsterMark;
  if (!sideFree || !diggable || !noMonster) return;
  DigConfirmed = true;
  FacingLeft = left;
  MovingLeft = MovingRight = false;
  Play(DigSound(context_.shell.CurrentWorld));
}

}  // namespace vantrel
