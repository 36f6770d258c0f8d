// One of the two pieces a hero killed by a monster or a bomb flies apart into.
#include "actors/death_piece.h"

#include <algorithm>

#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Flies one piece as a damped projectile. The constructor draws the sideways drag once, Update
// integrates speed and position from the step's ticks, and Render either advances the looping
// animation or, on a drawing pass, draws it relative to the camera.
constexpr double kDrags[] = {0.010, 0.015};  // pixels per tick per tick
constexpr double kBounceSpeed = 1;           // pixels per tick down after touching the top

const AnimatedSprite& SpriteOf(const ObjectAssets& assets, int piece) {
  const HeroSprites& sprites = assets.Common().heroSprites;
  return piece == 0 ? sprites.Death : sprites.DeathHammer;
}

}  // namespace

DeathPiece::DeathPiece(WorldContext& context, const ObjectAssets& assets, double x, double y,
                       double vx, double vy, int piece)
    : x(x),
      y(y),
      vx(vx),
      vy(vy),
      Piece(piece),
      Drag(kDrags[context.random.Next() % 2]),
      context_(context),
      assets_(assets),
      animation_(SpriteOf(assets, piece).animation) {}

void DeathPiece::Update() {
  const double dt = context_.game.StepTicks;
  if (vx > 0) {
    // Clamping at zero stops drag from reversing a slow piece: 0.012 minus 0.015 over one tick
    // gives 0, not -0.003.
    vx = std::max(0.0, vx - Drag * dt);
  } else if (vx < 0) {
    vx = std::min(0.0, vx + Drag * dt);
  }
  x += vx * dt;
  const FallParams& fall = assets_.Common().heroDeath;
  // A piece already faster than the limit keeps its speed, because the min alone would slow it at
  // once.
  if (vy < fall.vy_maxfall) vy = std::min(vy + fall.vy_fall * dt, fall.vy_maxfall);
  y += vy * dt;
  // The upward speed is replaced, not mirrored, so every touch of the top leaves at the same slow
  // fall.
  if (y < 0) {
    y = 0;
    vy = kBounceSpeed;
  }
}

void DeathPiece::Render() {
  const GameState& game = context_.game;
  if (!game.DrawingPass) {
    AdvanceAnimation(animation_, game.StepTicks, animation_.speed, true, true);
    return;
  }
  context_.renderer.DrawAnimationFrame(SpriteOf(assets_, Piece).sheet, animation_, x - game.CameraX,
                                       y - game.CameraY, 0, 1, 1, 0, 0, 1, 1);
}

}  // namespace vantrel
