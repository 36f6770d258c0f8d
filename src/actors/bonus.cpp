// Bonuses.
#include "actors/bonus.h"

#include <algorithm>

#include "actors/item_drawing.h"
#include "actors/movement.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/random.h"

namespace vantrel {

namespace {

constexpr double kGlowTurn = 0.03;    // radians per tick
constexpr double kGrowRate = 0.05;    // scale per tick
constexpr double kShrinkRate = 0.03;  // scale per tick, taken or expired
constexpr double kAirborneScale = 0.5;
constexpr int kGlowStartAngles = 10;  // whole radians 0..9 at random
constexpr int kScoreKindsPerWorld = 3;

// The first score kind of the world; worlds without bonuses of their own drop world 0's.
int FirstScoreKind(int world) {
  return (world >= 0 && world <= 2 ? world : 0) * kScoreKindsPerWorld + 1;
}

}  // namespace

Bonus::Bonus(WorldContext& context, const ObjectAssets& assets, double x, double feet, double vy,
             int height, double delay, int kind)
    : Kind(kind),
      x(x),
      posy_ground(feet),
      y(feet - height),
      Height(height),
      vy(vy),
      Delay(delay),
      context_(context),
      assets_(assets) {
  const BonusParams& params = assets_.Bonus().bonus;
  Rect = CentredRect(x, y, params.CollideRect_Width, params.CollideRect_Height);
  GlowAngle = context.random.Next() % kGlowStartAngles;
}

int Bonus::Init() {
  const BonusSprites& sprites = assets_.Bonus().bonusSprites;
  Life = assets_.Bonus().bonus.Life;
  animation_ = sprites.Life.animation;
  // The world's three score pictures each start on a frame of their own.
  const int first = FirstScoreKind(context_.shell.CurrentWorld);
  for (int kind = first; kind < first + kScoreKindsPerWorld; ++kind) {
    const Animation start = RandomStart(sprites.Score[kind - 1], context_.random);
    if (kind == Kind) animation_ = start;
  }
  if (Kind > kLifeBonus && Kind <= static_cast<int>(sprites.Score.size()) &&
      (Kind < first || Kind >= first + kScoreKindsPerWorld)) {
    animation_ = sprites.Score[Kind - 1].animation;
  }
  light_ = assets_.Common().effectSprites.ItemLightfield.animation;
  vy_maxfall_ = assets_.Common().hero.vy_maxfall;
  vy_fall_ = assets_.Common().hero.vy_fall;
  // Dropped with no speed it stands on its floor and grows in from nothing after its delay.
  OnGround = vy == 0;
  DrawScale = OnGround ? 0 : kAirborneScale;
  return 0;
}

void Bonus::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  const BonusParams& params = assets_.Bonus().bonus;
  Rect = CentredRect(x, y, params.CollideRect_Width, params.CollideRect_Height);
  GlowAngle -= kGlowTurn * dt;
  if (!IsDead()) Life -= dt;
  if (Life <= 0 || !Available) {
    DrawScale -= kShrinkRate * dt;
    if (DrawScale < 0) {
      DrawScale = 0;
      MarkDead();
    }
  } else {
    Delay -= dt;
    if (Delay <= 0) DrawScale = std::min(1.0, DrawScale + kGrowRate * dt);
  }
  if (!OnGround) Fall(dt);
}

// Falls like the hero, and lands on the first floor below.
void Bonus::Fall(double dt) {
  vy = std::min(vy + vy_fall_ * dt, vy_maxfall_);
  if (vy > 0) {
    int groundLine = 0;
    if (movement::LandingProbe(context_.grids, context_.game.Holes, x, posy_ground, vy,
                               movement::kWorldBottom, dt, groundLine)) {
      OnGround = true;
      vy = 0;
    }
  } else {
    posy_ground += vy * dt;
  }
  y = posy_ground - Height;
}

void Bonus::Render() {
  const BonusSprites& sprites = assets_.Bonus().bonusSprites;
  const AnimatedSprite* sprite = &sprites.Life;
  if (Kind > kLifeBonus && Kind <= static_cast<int>(sprites.Score.size())) {
    sprite = &sprites.Score[Kind - 1];
  } else if (Kind != kLifeBonus) {
    return;
  }
  StepOrDrawGlow(context_, assets_.Common().effectSprites.ItemLightfield.sheet, light_, x, y,
                 DrawScale, GlowAngle);
  StepOrDraw(context_, sprite->sheet, animation_, x, y, true, DrawScale);
}

}  // namespace vantrel
