// The hero.
#include "actors/hero.h"

#include "actors/object_assets.h"
#include "world/game_state.h"
#include "world/level_grids.h"
#include "world/world_context.h"

namespace vantrel {

Hero::Hero(WorldContext& context, const ObjectAssets& assets, const GameBindings& bindings)
    : context_(context), assets_(assets), bindings_(bindings) {}

// Does nothing yet: the hero's controls, movement, digging and drawing are still to be written,
// so it stays where it was placed.
void Hero::Update() {}
void Hero::Render() {}

void Hero::Place(int column, int row) {
  const CommonAssets& common = assets_.Common();
  teleport_ = common.heroSprites.Teleport.animation;
  exit_ = common.heroSprites.Exit.animation;
  DigLeft = DigRight = DigConfirmed = false;
  DigAnimationFrames = {0, 0, 0};
  Exiting = Teleporting = Vanishing = EntranceMarked = HeldByTrap = LandingDustRequest = false;
  ItemRequest = false;
  Dead = false;
  Fade = 1;
  TrapTimer = kHeroTrapTime;
  SparkleTimer = 0;
  Appearing = true;
  AppearDelay = kHeroAppearDelay;
  Height = common.hero.Height;
  GameState& game = context_.game;
  game.Invulnerable = false;
  game.HeroDying = false;
  game.HeroNotMoved = true;
  SetPosition(column * 40 + 20, row * 40 + 40);
}

void Hero::SetPosition(double newX, double feet) {
  const CommonAssets& common = assets_.Common();
  x = newX;
  posy_ground = feet;
  y = feet - Height;
  previousX = x;
  previousY = y;
  vx = 0;
  vy = common.hero.vy_startfall;
  const int halfWidth = common.hero.CollideRect_Width / 2;
  Rect = {static_cast<int>(x - halfWidth), static_cast<int>(feet - common.hero.CollideRect_Height),
          static_cast<int>(x + halfWidth), static_cast<int>(feet - 2)};
  column = CellOf(x);
  row = CellOf(feet - 1);
  GameState& game = context_.game;
  game.ChaseTargetX = x;
  game.ChaseTargetY = y;
  game.ChaseTargetColumn = column;
  game.ChaseTargetRow = row;
  game.HeroDying = false;
  game.HeroInExit = false;
  game.TargetIsDecoy = false;
  OnGround = true;
  OnLadder = OnHBar = false;
}

bool Hero::DigPassedFrame(int frame) const {
  for (double position : DigAnimationFrames) {
    if (position > frame) return true;
  }
  return false;
}

bool Hero::ExitAnimationDone() const {
  return exit_.currentFrame >= exit_.frameCount;
}

int Hero::Column() const {
  return CellOf(x);
}

int Hero::BodyRow() const {
  return CellOf(posy_ground - 20);
}

}  // namespace vantrel
