// The walking monster.
#include "actors/walker_monster.h"

#include <algorithm>

#include "actors/movement.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/hole_record.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr double kSeekerFastest = 0.9;  // share of the INI speed
constexpr int kSeekerSpread = 1500;     // steps of kSeekerSpreadStep below the fastest
constexpr double kSeekerSpreadStep = 0.0001;
constexpr double kShallowHole = 39;  // pixels: a hole shallower than this grows shut underfoot

}  // namespace

WalkerMonster::WalkerMonster(WorldContext& context, const ObjectAssets& assets, int column, int row,
                             int code, int kind)
    : Monster(context, kind, assets.Walker().params.Height,
              assets.Walker().params.CollideRect_Width, assets.Walker().params.CollideRect_Height),
      vx_run_ground(assets.Walker().params.vx_run_ground),
      vx_run_ice(assets.Walker().params.vx_run_ice),
      assets_(assets),
      run_(assets.Walker().sprites.Run.animation),
      turn_(assets.Walker().sprites.Turn.animation) {
  platform::GameRandom& random = context.random;
  if (kind == kSeekingWalkerKind) {
    SpeedFactor = kSeekerFastest - (random.Next() % kSeekerSpread) * kSeekerSpreadStep;
  }
  run_.speed *= SpeedFactor;
  turn_.speed *= SpeedFactor;
  // An animation without frames (not loaded) has no frame to start on.
  run_.currentFrame = run_.frameCount > 0 ? random.Next() % run_.frameCount : 0;
  const bool left = code == kSpawnWalkerLeft || code == kSpawnSeekerLeft;
  MoveDirection = left ? kMoveLeft : kMoveRight;
  turn_.currentFrame = left ? turn_.frameCount : 0;
  SetPosition(column * 40 + 20, row * 40 + 40);
  // It starts already facing its way, so no turn plays at level start.
  MovingLeft = FacingLeft = left;
  MovingRight = !left;
}

void WalkerMonster::SetAnimations(const Animation& run, const Animation& turn) {
  run_ = run;
  turn_ = turn;
  turn_.currentFrame = FacingLeft ? turn_.frameCount : 0;
}

void WalkerMonster::Update() {
  column = Column();
  row = FootRow();
  // While the turn plays the walker stands; its run starts afresh when the turn is done.
  if (turn_.currentFrame > 0 && turn_.currentFrame < turn_.frameCount) {
    Waiting = true;
  } else {
    if (Waiting) run_.currentFrame = 0;
    Waiting = false;
  }
  if (context_.game.StepTicks != 0) {
    vx = 0;
    if (!Dying) {
      column = Column();
      row = BodyRow();
      if (OnGround) Decide(column, FootRow());
      Walk();
    }
  }
  Rect = {static_cast<int>(posx) - CollideWidth / 2, static_cast<int>(posy_ground) - CollideHeight,
          static_cast<int>(posx) + CollideWidth / 2, static_cast<int>(posy_ground)};
  previousColumn = Column();
  previousRow = BodyRow();
}

// Turns toward a target it sees behind it (the seeking kind only) and at the end of its floor,
// then walks on in the direction it faces.
void WalkerMonster::Decide(int column, int footRow) {
  if (Waiting) return;
  const LevelGrids& grids = context_.grids;
  const bool seeks = MonsterKind == kSeekingWalkerKind && footRow == context_.game.ChaseTargetRow;
  // The signed offset is the centre minus posx: 0 or more once a left walker is at the centre.
  const int offset = CellCentreOffset(column, posx, 1);
  if (MoveDirection == kMoveLeft) {
    if (seeks && TargetBehind(column)) MoveDirection = kMoveRight;
    if (!IsSolid(LevelAt(grids, column - 1, footRow + 1), 1) && offset >= 0) {
      MoveDirection = kMoveRight;
    }
  } else if (MoveDirection == kMoveRight) {
    if (seeks && TargetBehind(column)) MoveDirection = kMoveLeft;
    if (!IsSolid(LevelAt(grids, column + 1, footRow + 1), 1) && offset <= 0) {
      MoveDirection = kMoveLeft;
    }
  }
  Step(MoveDirection);
}

void WalkerMonster::Step(int direction) {
  const bool left = direction == kMoveLeft;
  FacingLeft = left;
  MovingLeft = left;
  MovingRight = !left;
  const double dt = context_.game.StepTicks;
  AdvanceAnimation(run_, dt, run_.speed, true, true);
  const bool onIce = OnGround && LevelAt(context_.grids, Column(), FootRow() + 1) == kTileIce;
  const double speed = SpeedFactor * (onIce ? vx_run_ice : vx_run_ground);
  vx = left ? -speed : speed;
}

bool WalkerMonster::TargetBehind(int column) const {
  const GameState& game = context_.game;
  const bool behind =
      MoveDirection == kMoveLeft ? game.ChaseTargetX > posx : game.ChaseTargetX < posx;
  return behind && ClearRowTo(context_.grids, column, FootRow(), posx, game.ChaseTargetX,
                              game.ChaseTargetColumn);
}

// Runs by vx; a wall turns it, and the next decision walks the new way.
void WalkerMonster::Walk() {
  const LevelGrids& grids = context_.grids;
  const double dt = context_.game.StepTicks;
  if (vx > 0 && movement::MoveRight(grids, posx, posy_ground, vx, movement::kWorldRight, dt)) {
    MoveDirection = kMoveLeft;
  } else if (vx < 0 && movement::MoveLeft(grids, posx, posy_ground, vx, movement::kWorldLeft, dt)) {
    MoveDirection = kMoveRight;
  }
  y = posy_ground - Height;
  column = Column();
  row = FootRow();
  CloseHoleUnderfoot(column, row);
}

// Its weight closes a hole that is not yet deep at once; a deeper one it simply walks over.
void WalkerMonster::CloseHoleUnderfoot(int column, int footRow) {
  const int below = LevelAt(context_.grids, column, footRow + 1);
  if (below != kTileHoleOpen && below != kTileHoleClosing) return;
  HoleRecord* hole = FindHole(context_.game.Holes, column, footRow + 1);
  if (hole != nullptr && hole->depth < kShallowHole) BeginRegrowth(*hole, context_.grids, 0);
}

void WalkerMonster::Render() {
  const GameState& game = context_.game;
  const double dt = game.DrawingPass ? 0 : game.StepTicks;
  const WalkerSprites& sprites = assets_.Walker().sprites;
  const AnimatedSprite* sprite = nullptr;
  Animation* shown = nullptr;
  bool turning = false;
  if (MovingRight) {
    turning = turn_.currentFrame != 0;
    if (turning) turn_.currentFrame = std::max(0.0, turn_.currentFrame - dt * turn_.speed);
  } else if (MovingLeft) {
    const double last = turn_.frameCount;
    turning = turn_.currentFrame < last;
    if (turning) turn_.currentFrame = std::min(last, turn_.currentFrame + dt * turn_.speed);
  } else {
    return;
  }
  sprite = turning ? &sprites.Turn : &sprites.Run;
  shown = turning ? &turn_ : &run_;
  if (!game.DrawingPass) return;
  const float scale[2] = {static_cast<float>(DrawScale), static_cast<float>(DrawScale)};
  const int flip = !turning && MovingLeft ? 1 : 0;
  context_.renderer.DrawAnimationFrame(sprite->sheet, *shown, posx - game.CameraX, y - game.CameraY,
                                       0, 1, turning ? 0 : 1, 0, flip, 1, 1, 0xFFFFFFFF, nullptr,
                                       scale);
}

}  // namespace vantrel
