// The chaser's fall, climb and run against the level, and where its falls end.
#include <cmath>

#include "actors/chaser_monster.h"
#include "actors/movement.h"
#include "audio/sound_system.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

constexpr double kHalfGrown = 20;    // pixels: a closing hole shallower than this bears weight
constexpr double kShallowHole = 39;  // pixels: a hole shallower than this closes under a chaser

bool IsHole(int code) {
  return code == kTileHoleOpen || code == kTileHoleClosing;
}

bool IsFloor(LevelGrids& grids, HoleList& holes, int c, int d, bool inHole, int ownColumn,
             int ownRow) {
  const auto marked = [&](int mc, int md) {
    return (mc == ownColumn && md == ownRow) || CollideListAt(grids, mc, md) == kMonsterMark;
  };
  const int code = LevelAt(grids, c, d);
  if (!InGrid(c, d) || IsSolidBlock(code) || code == kTileLadder) return true;
  const int above = LevelAt(grids, c, d - 1);
  if (above == kTileHBar) return true;       // it hangs from the bar
  if (inHole && IsHole(above)) return true;  // the bottom of its own hole
  HoleRecord* hole = IsHole(code) ? FindHole(holes, c, d) : nullptr;
  if (hole != nullptr && code == kTileHoleClosing && hole->depth < kHalfGrown) return true;
  if (marked(c, d)) return true;  // a chaser, also one held in a hole
  // Its weight on a hole still being dug makes it grow shut at once; it walks on over it.
  if (hole != nullptr && marked(c, d - 1) && hole->depth < kShallowHole) {
    BeginRegrowth(*hole, grids, 0);
    return true;
  }
  return false;
}

}  // namespace

LandingResult ChaserLanding(LevelGrids& grids, HoleList& holes, double x, double& feet, double fall,
                            bool inHole, int ownMarkColumn, int ownMarkRow) {
  const int bottom = static_cast<int>(movement::kWorldBottom);
  LandingResult result;
  result.floorLine = bottom;
  if (feet > 0 && feet < bottom) {
    const int c = static_cast<int>(x * 0.025);
    // One line per cell from the feet down; only lines at or below the feet can be floors. The
    // probe that reaches the bottom still looks at the last row, so its blocks bear a chaser.
    for (int t = static_cast<int>(feet);; t += kCellSize) {
      const int d = (t - 1) / kCellSize;
      if (d * kCellSize >= feet && IsFloor(grids, holes, c, d, inHole, ownMarkColumn, ownMarkRow)) {
        result.floorLine = d * kCellSize;
        break;
      }
      if (t >= bottom) break;
    }
  }
  if (fall > 0 && feet <= result.floorLine && result.floorLine <= feet + fall) {
    feet = result.floorLine;
    result.landed = true;
  } else if (fall > 0) {
    feet += fall;
  }
  return result;
}

// Ladders and bars hold it, the cells it runs into stop it, and gravity does the rest.
void ChaserMonster::SupportFromCell() {
  CellAndFootRow();
  const int here = LevelAt(context_.grids, column, row);
  if (here == kTileLadder) OnLadder = OnGround = true;
  OnHBar = here == kTileHBar;
}

void ChaserMonster::Physics() {
  LevelGrids& grids = context_.grids;
  GameState& game = context_.game;
  const double dt = game.StepTicks;
  SupportFromCell();
  if (OnLadder) {
    if (LevelAt(grids, column, row) != kTileLadder) {
      // Off the top of the ladder: onto whole pixels, and onto a block it has climbed into.
      OnLadder = false;
      posy_ground = std::floor(posy_ground);
      CellAndFootRow();
      if (IsSolid(LevelAt(grids, column, row), 0)) posy_ground = row * kCellSize;
    } else if (IsSolid(LevelAt(grids, column, row + 1), 0) &&
               posy_ground == (row + 1) * kCellSize) {
      OnLadder = false;  // at the ladder's foot
    }
    if (OnLadder) vy = vy_startfall;
  }
  if (movement::MoveRight(grids, posx, posy_ground, vx, movement::kWorldRight, dt)) {
    MovingRight = MovingLeft = false;
  }
  if (movement::MoveLeft(grids, posx, posy_ground, vx, movement::kWorldLeft, dt)) {
    MovingRight = MovingLeft = false;
  }
  SupportFromCell();
  if (vy < vy_maxfall) vy = std::min(vy + vy_fall * dt, vy_maxfall);
  if (vy < 0) {
    // Only a kind whose fall starts upward rises: its head stops at a ceiling.
    double head = posy_ground - Height;
    int ceiling = 0;
    HitCeiling =
        movement::CeilingProbe(grids, Column(), head, vy, movement::kWorldBottom, dt, ceiling);
    if (!HitCeiling) PullToColumnCentre(dt);
    OnGround = false;
    posy_ground = head + Height;
  }
  if (vy > 0 && !OnLadder) {
    CellAndFootRow();
    ownMarkColumn_ = column;
    ownMarkRow_ = row;
    const bool wasStanding = OnGround || OnHBar;
    const LandingResult landing = ChaserLanding(grids, game.Holes, posx, posy_ground, vy * dt,
                                                InHole, ownMarkColumn_, ownMarkRow_);
    FloorLine = landing.floorLine;
    if (!landing.landed) {
      OnGround = false;
      HitCeiling = false;
      PullToColumnCentre(dt);
    } else {
      if (!wasStanding) {
        if (IsHole(LevelAt(grids, Column(), FootRow()))) {
          context_.sound.PlayEffect(SoundEffect::kMonsterSmartLanding, false, 0, kCentredPanDivisor,
                                    true);
        } else {
          JustLanded = true;
        }
      }
      OnGround = true;
      HitCeiling = false;
      vy = vy_startfall;
    }
    if (OnGround && FloorLine < posy_ground) posy_ground = FloorLine;
  }
  y = posy_ground - Height;
  CellAndFootRow();
}

}  // namespace vantrel
