// A monster blown out of the level by a bomb, falling off the screen.
#include "actors/flying_body.h"

#include <algorithm>

#include "actors/monster.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr double kSpinDownStep = 0.005;  // pixels per tick per tick
constexpr double kViewHeight = 600;      // pixels: below this under the view's top it is gone

const AnimatedSprite& DeathSprite(const ObjectAssets& assets, int monsterKind) {
  return monsterKind == kChaserKind ? assets.Chaser().sprites.Death : assets.Walker().sprites.Death;
}

}  // namespace

FlyingBody::FlyingBody(WorldContext& context, const ObjectAssets& assets, double x, double y,
                       double vx, double vy, int monsterKind)
    : x(x),
      y(y),
      vx(vx),
      vy(vy),
      MonsterKind(monsterKind),
      SpinDown((context.random.Next() % 2 + 2) * kSpinDownStep),
      context_(context),
      assets_(assets),
      death_(DeathSprite(assets, monsterKind).animation) {}

void FlyingBody::Update() {
  const double dt = context_.game.StepTicks;
  const FallParams& fall = assets_.Common().monsterDeath;
  // The sideways throw dies away but never turns back.
  vx = vx > 0 ? std::max(0.0, vx - SpinDown * dt) : std::min(0.0, vx + SpinDown * dt);
  x += vx * dt;
  vy = std::min(fall.vy_maxfall, vy + fall.vy_fall * dt);
  y += vy * dt;
  // Thrown above the level's top it bounces off it and drops back into view.
  if (y < 0) {
    y = 0;
    vy = 1;
  }
  if (y - context_.game.CameraY > kViewHeight) MarkDead();
}

void FlyingBody::Render() {
  const GameState& game = context_.game;
  const AnimatedSprite& sprite = DeathSprite(assets_, MonsterKind);
  if (!game.DrawingPass) {
    AdvanceAnimation(death_, game.StepTicks, death_.speed, true, true);
    return;
  }
  context_.renderer.DrawAnimationFrame(sprite.sheet, death_, x - game.CameraX, y - game.CameraY, 0,
                                       1, 1, 0, 0, 1, 1);
}

}  // namespace vantrel
