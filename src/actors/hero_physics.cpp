// The hero's movement: the four direction actions and the physics of a step (ladders, running
// into walls, gravity, the ceiling and the landing).
#include <cmath>

#include "actors/hero.h"
#include "actors/movement.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

constexpr double kCentreSpeed = 3;  // pixels per tick: climbing, falling and rising centre the hero

}  // namespace

void Hero::RunAction(bool left, double dt) {
  FacingLeft = left;
  MovingLeft = left;
  MovingRight = !left;
  if (OnLadder) {
    AdvanceWalk(HeroAnimation::kClimbSide, dt);
  } else if (OnHBar) {
    AdvanceWalk(HeroAnimation::kScramble, dt);
  } else {
    AdvanceWalk(HeroAnimation::kRun, dt);
  }
  // Ice speeds up only a hero standing on it, not one in the air or on a ladder above it.
  const bool onIce = OnGround && CellCode(column, row + 1) == kTileIce;
  const double speed = onIce ? Params.vx_run_ice : Params.vx_run_ground;
  vx = left ? -speed : speed;
}

void Hero::UpAction(double dt) {
  ClimbingUp = true;
  ClimbingDown = false;
  const bool aboveFree = !IsSolid(CellCode(column, row - 1), 0);
  if (OnLadder && aboveFree) AdvanceWalk(HeroAnimation::kClimbUp, dt);
  if (CellCode(column, row) != kTileLadder) return;
  OnLadder = true;
  if (aboveFree) {
    posy_ground -= dt * Params.vy_climbup;
    SyncY();
    x = movement::CentreOnCell(x, kCentreSpeed, dt);
  }
  RecomputeCell();
}

void Hero::DownAction(double dt) {
  ClimbingDown = true;
  ClimbingUp = false;
  const bool belowSolid = IsSolid(CellCode(column, row + 1), 0);
  if (OnLadder && (!belowSolid || groundLine > posy_ground)) {
    AdvanceWalk(HeroAnimation::kClimbDown, dt);
  }
  const double floorLine = row * kCellSize + kCellSize;
  if (!OnLadder && CellCode(column, row + 1) == kTileLadder && posy_ground >= floorLine) {
    // Steps onto the ladder below: one pixel into its cell makes it the hero's cell.
    OnLadder = true;
    posy_ground += 1;
    SyncY();
  }
  if (OnLadder && CellCode(column, row) == kTileLadder) {
    posy_ground += dt * Params.vy_climbdown;
    SyncY();
    x = movement::CentreOnCell(x, kCentreSpeed, dt);
  }
  if (OnHBar && !belowSolid) {
    // Lets go of the bar: one pixel below the line the bar holds it on, the fall begins.
    OnHBar = false;
    if (posy_ground == floorLine) {
      posy_ground += 1;
      SyncY();
    }
  }
}

void Hero::Physics(double dt) {
  const LevelGrids& grids = context_.grids;
  RecomputeCell();
  if (CellCode(column, row) == kTileLadder) OnLadder = OnGround = true;
  OnHBar = CellCode(column, row) == kTileHBar;
  if (OnLadder) {
    if (CellCode(column, row) != kTileLadder) {
      // Off the ladder: the feet settle on a whole pixel, and on top of a block they entered.
      OnLadder = false;
      posy_ground = std::floor(posy_ground);
      SyncY();
      RecomputeCell();
      if (IsSolid(CellCode(column, row), 0)) {
        posy_ground = row * kCellSize;
        SyncY();
        RecomputeCell();
      }
    }
    if (CellCode(column, row) == kTileLadder && IsSolid(CellCode(column, row + 1), 0) &&
        posy_ground == row * kCellSize + kCellSize) {
      OnLadder = false;  // at the foot of the ladder: standing on the floor
    }
    if (OnLadder) vy = Params.vy_startfall;
  }
  if (movement::MoveRight(grids, x, posy_ground, vx, movement::kWorldRight, dt)) {
    MovingRight = MovingLeft = false;
  }
  SyncY();
  if (movement::MoveLeft(grids, x, posy_ground, vx, movement::kWorldLeft, dt)) {
    MovingRight = MovingLeft = false;
  }
  SyncY();
  RecomputeCell();
  if (CellCode(column, row) == kTileLadder) OnLadder = OnGround = true;
  OnHBar = CellCode(column, row) == kTileHBar;
  if (vy < Params.vy_maxfall) vy = std::min(vy + dt * Params.vy_fall, Params.vy_maxfall);
  if (vy < 0) {
    // Only a configuration with a negative start or gravity moves the hero up.
    double head = posy_ground - Height;
    HeadBumped =
        movement::CeilingProbe(grids, column, head, vy, movement::kWorldBottom, dt, ceilingLine);
    if (!HeadBumped) x = movement::CentreOnCell(x, kCentreSpeed, dt);
    OnGround = false;
    posy_ground = head + Height;
    SyncY();
  }
  if (vy > 0 && !OnLadder) Land();
  RecomputeCell();
}

void Hero::Land() {
  const double dt = context_.game.StepTicks;
  const bool landed = movement::LandingProbe(context_.grids, context_.game.Holes, x, posy_ground,
                                             vy, movement::kWorldBottom, dt, groundLine);
  if (landed) {
    if (!OnGround) {
      Stop(SoundEffect::kHeroFall);
      if (!OnHBar) {
        Play(SoundEffect::kHeroLanding);
        const int cell = CellCode(CellOf(x), CellOf(posy_ground - 1));
        if (cell != kTileHoleOpen && cell != kTileHoleClosing) LandingDustRequest = true;
      }
    }
    OnGround = true;
    HeadBumped = false;
    SyncY();
    vy = Params.vy_startfall;
  } else {
    if (OnGround) Play(SoundEffect::kHeroFall);
    OnGround = false;
    HeadBumped = false;
    SyncY();
    // No steering in the air: a falling hero drifts to the centre of its column.
    x = movement::CentreOnCell(x, kCentreSpeed, dt);
  }
  if (OnGround && groundLine < posy_ground) {
    posy_ground = groundLine;
    SyncY();
  }
}

}  // namespace vantrel
