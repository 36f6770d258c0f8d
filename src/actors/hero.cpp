// The hero: placing, positioning, the order of its step, and what the world reads of it.
#include "actors/hero.h"

#include <algorithm>

#include "actors/object_assets.h"
#include "audio/sound_system.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

// Drives the hero one step at a time and publishes its place to the rest of the game. Place resets
// the state for a new start and hands over to SetPosition, which derives the cell, rectangle and
// chase target from the feet. Update then runs the timed states, input and physics in a fixed
// order, and DoAction passes a chosen action to its handler.
constexpr double kDeadFadeSpeed = 0.05;  // scale per tick: a crushed hero shrinks away

}  // namespace

Hero::Hero(WorldContext& context, const ObjectAssets& assets, const GameBindings& bindings)
    : context_(context), assets_(assets), bindings_(bindings) {}

void Hero::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  vx = 0;
  // A dead hero only shrinks, from 1 to 0 in 20 ticks; input, physics and the rectangle stay as
  // they were.
  if (Dead) {
    Fade = std::max(0.0, Fade - kDeadFadeSpeed * dt);
    return;
  }
  column = CellOf(x);
  // Measured 20 pixels above the feet, so a hero sunk slightly into the next row still counts in
  // the upper one: feet at 210 give row 4, while RecomputeCell gives row 5.
  row = CellOf(posy_ground - 20);
  StepAppearing(dt);
  StepTeleport();
  // The steps below work with the cell under the feet, taken after StepTeleport has run.
  RecomputeCell();
  if (!context_.shell.GamePaused) ReadMouse();
  if (!Teleporting && OnGround) ReadControls(dt);
  StepExit(dt);
  StepTrap(dt);
  StepDig(dt);
  if (InputLocked) MouseWalk = false;
  // Cleared once no dig runs, or DigPassedFrame would go on answering for the finished one.
  if (!DigLeft && !DigRight) DigAnimationFrames = {0, 0, 0};
  if (!Teleporting && !Appearing) Physics(dt);
  // Comes last so that the rectangle matches the position Physics leaves.
  UpdateRect();
}

void Hero::Place(int placeColumn, int placeRow) {
  ResetAnimations();
  DigLeft = DigRight = DigConfirmed = false;
  DigAnimationFrames = {0, 0, 0};
  Exiting = Teleporting = Vanishing = EntranceMarked = HeldByTrap = LandingDustRequest = false;
  ItemRequest = false;
  Dead = false;
  Fade = 1;
  Opacity = 255;
  InputLocked = false;
  MouseWalk = false;
  ItemCooldown = 0;
  TrapTimer = kHeroTrapTime;
  SparkleTimer = 0;
  teleportCode_ = 0;
  Appearing = true;
  AppearDelay = kHeroAppearDelay;
  AppearSoundPlayed = false;
  // Params and Height must be loaded before SetPosition, which uses them for the head position,
  // the starting fall speed and the rectangle.
  Params = assets_.Common().hero;
  Height = Params.Height;
  GameState& game = context_.game;
  game.Invulnerable = false;
  game.HeroDying = false;
  game.HeroNotMoved = true;
  // Column 3, row 4 gives x 140, the cell's middle, and feet at 200, its floor line.
  SetPosition(placeColumn * 40 + 20, placeRow * 40 + 40);
}

void Hero::SetPosition(double newX, double feet) {
  x = newX;
  posy_ground = feet;
  y = feet - Height;
  // The previous position is set to the new one, so the jump does not look like movement.
  previousX = x;
  previousY = y;
  vx = 0;
  vy = Params.vy_startfall;
  UpdateRect();
  groundLine = static_cast<int>(feet);
  ceilingLine = static_cast<int>(y);
  column = CellOf(x);
  // Feet on the floor line at 200 already belong to row 5; one pixel less keeps the hero in row 4.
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
  HeadBumped = OnLadder = OnHBar = false;
  MovingLeft = MovingRight = FacingLeft = ClimbingUp = ClimbingDown = false;
}

void Hero::DoAction(HeroAction action) {
  if (action == HeroAction::kNone) return;
  const double dt = context_.game.StepTicks;
  // Cleared for any real action, even one whose handler then finds the way blocked.
  context_.game.HeroNotMoved = false;
  switch (action) {
    case HeroAction::kLeft:
      RunAction(true, dt);
      break;
    case HeroAction::kRight:
      RunAction(false, dt);
      break;
    case HeroAction::kUp:
      UpAction(dt);
      break;
    case HeroAction::kDown:
      DownAction(dt);
      break;
    case HeroAction::kDigLeft:
      Dig(true);
      break;
    case HeroAction::kDigRight:
      Dig(false);
      break;
    case HeroAction::kNone:
      break;
  }
}

// True as soon as one of the stored positions is strictly past the frame; being exactly on it does
// not count.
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

// Computed from the current feet, so it can differ from the row field, which RecomputeCell takes
// one pixel above them.
int Hero::BodyRow() const {
  return CellOf(posy_ground - 20);
}

void Hero::UpdateRect() {
  // Centred on x and standing on the feet, two pixels short of the floor line.
  const int halfWidth = Params.CollideRect_Width / 2;
  Rect = {static_cast<int>(x - halfWidth),
          static_cast<int>(posy_ground - Params.CollideRect_Height),
          static_cast<int>(x + halfWidth), static_cast<int>(posy_ground - 2)};
}

void Hero::RecomputeCell() {
  column = CellOf(x);
  row = CellOf(posy_ground - 1);
}

int Hero::CellCode(int c, int r) const {
  return LevelAt(context_.grids, c, r);
}

void Hero::Play(SoundEffect effect) {
  context_.sound.PlayEffect(effect, false, 0, kCentredPanDivisor, true);
}

void Hero::Stop(SoundEffect effect) {
  context_.sound.StopEffect(effect);
}

}  // namespace vantrel
