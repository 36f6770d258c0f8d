// The tombstone that falls on a hero crushed by a closing hole; once settled it ends the life.
#include "actors/tombstone.h"

#include <algorithm>

#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Takes the tombstone through its fall, one run of its animation and a final wait. Update handles
// movement, fading and the wait, while Render advances the animation outside the drawing pass.
// Update reads the frame Render has reached, so the wait depends on both being called.
constexpr double kOpacityGrowth = 10;  // per tick
constexpr int kShakeSlot = 0;
constexpr double kShakeAmplitude = 10;  // pixels
constexpr double kShakeDecay = 0.5;     // pixels per change

}  // namespace

// For column 3, row 5 it starts at x 140, y 64 and rests at y 184, a fall of 120 pixels.
Tombstone::Tombstone(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 - 136),
      RestLine(row * 40 - 16),
      context_(context),
      assets_(assets),
      animation_(assets.Common().heroSprites.RIP.animation) {}

void Tombstone::Update() {
  const double dt = context_.game.StepTicks;
  const FallParams& fall = assets_.Common().rip;
  if (!Rested) {
    // The outer test leaves a speed already above the limit alone: with a vy_maxfall of 0.1 the
    // starting speed of 2 stays 2.
    if (vy < fall.vy_maxfall) vy = std::min(vy + fall.vy_fall * dt, fall.vy_maxfall);
    y += vy * dt;
    if (y >= RestLine) {
      y = RestLine;
      Rested = true;
      // Rested blocks this branch from then on, so the shake starts once.
      context_.renderer.SetShake(kShakeSlot, kShakeAmplitude, kShakeDecay);
    }
  }
  Opacity = std::min(255.0, Opacity + kOpacityGrowth * dt);
  if (Rested && animation_.currentFrame >= animation_.frameCount) {
    RestTimer -= dt;
    if (RestTimer <= 0) Finished = true;
  }
}

void Tombstone::Render() {
  const GameState& game = context_.game;
  if (!game.DrawingPass) {
    if (Rested) AdvanceAnimation(animation_, game.StepTicks, animation_.speed, true, false);
    return;
  }
  // Opacity fills the top byte over plain white; 127.5 is cut to 127, giving 0x7FFFFFFF.
  const uint32_t colour = static_cast<uint32_t>(Opacity) << 24 | 0x00FFFFFFu;
  Renderer& renderer = context_.renderer;
  renderer.BeginShake(kShakeSlot);
  renderer.DrawAnimationFrame(assets_.Common().heroSprites.RIP.sheet, animation_, x - game.CameraX,
                              y - game.CameraY, 0, 1, 0, 0, 0, 1, 1, colour);
  renderer.EndShake();
}

}  // namespace vantrel
