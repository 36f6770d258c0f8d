// The trap the hero places.
#include "actors/trap.h"

#include <algorithm>

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

// Plays the trap's appearance and then counts down its arming time. Update moves it from one stage
// to the next, and Render picks the sprite for the current stage.
constexpr double kArmed = -1;  // where the arming timer stops

}  // namespace

Trap::Trap(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 + 40 - assets.Common().trap.Height),
      column(column),
      row(row),
      ArmingTimer(assets.Common().trap.AppearDelay),
      context_(context),
      assets_(assets),
      stand_(assets.Common().trapSprites.Stand.animation),
      appear_(assets.Common().trapSprites.Appear.animation) {}

void Trap::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (Appearing) {
    if (Finished(appear_)) Appearing = false;
    // The arming time does not run during the appearance, not even in the update that ends it.
    return;
  }
  // With a delay of 3 and one tick per step it goes 2, 1, 0, -1 and stays there.
  ArmingTimer = std::max(kArmed, ArmingTimer - dt);
}

void Trap::Render() {
  const TrapSprites& sprites = assets_.Common().trapSprites;
  if (Appearing) {
    StepOrDraw(context_, sprites.Appear.sheet, appear_, x, y, false);
  } else if (!Triggered) {
    StepOrDraw(context_, sprites.Stand.sheet, stand_, x, y, true);
  }
}

}  // namespace vantrel
