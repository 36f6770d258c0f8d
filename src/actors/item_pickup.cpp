// A key, trap, bomb or fake hero lying in the level for the hero to pick up.
#include "actors/item_pickup.h"

#include <algorithm>

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/random.h"

namespace vantrel {

namespace {

constexpr double kGlowTurn = 0.03;    // radians per tick, clockwise
constexpr double kGrowRate = 0.05;    // scale per tick
constexpr double kShrinkRate = 0.07;  // scale per tick once taken
constexpr int kGlowStartAngles = 10;  // whole radians 0..9 at random

int PickupHeight(const ItemParams& item, int code) {
  switch (code) {
    case kPickupKey:
      return item.Key_Height;
    case kPickupTrap:
      return item.Trap_Height;
    case kPickupBomb:
      return item.Bomb_Height;
    default:
      return item.FakeHero_Height;
  }
}

const AnimatedSprite& PickupSprite(const PickupSprites& sprites, int code) {
  switch (code) {
    case kPickupKey:
      return sprites.Key;
    case kPickupTrap:
      return sprites.Trap;
    case kPickupBomb:
      return sprites.Bomb;
    default:
      return sprites.FakeHero;
  }
}

}  // namespace

ItemPickup::ItemPickup(WorldContext& context, const ObjectAssets& assets, int column, int row,
                       int code)
    : Code(code),
      column(column),
      row(row),
      x(column * 40 + 20),
      y(row * 40 + 40 - PickupHeight(assets.Common().item, code)),
      context_(context),
      assets_(assets),
      sprite_(&PickupSprite(assets.Common().pickupSprites, code)),
      animation_(RandomStart(*sprite_, context.random)),
      light_(assets.Common().effectSprites.ItemLightfield.animation) {
  GlowAngle = context.random.Next() % kGlowStartAngles;
}

void ItemPickup::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (Code == kPickupKey && !Dying && InGrid(column, row)) {
    // The key waits hidden until the last gem is taken; the level map panel shows it with it.
    const bool shown = context_.game.GemsLeft <= 0;
    const uint16_t mark = shown ? kPickupKey : kTileEmpty;
    context_.grids.StaticLevel[CellIndex(column, row)] = mark;
    context_.grids.PanelLevel[CellIndex(column, row)] = mark;
    Takeable = shown;
    if (!shown) DrawScale = 0;
  }
  if (Dying) {
    DrawScale = std::max(0.0, DrawScale - kShrinkRate * dt);
  } else {
    GlowAngle -= kGlowTurn * dt;
    DrawScale = std::min(1.0, DrawScale + kGrowRate * dt);
  }
}

void ItemPickup::Render() {
  if (!Takeable) return;
  StepOrDrawGlow(context_, assets_.Common().effectSprites.ItemLightfield.sheet, light_, x, y,
                 DrawScale, GlowAngle);
  StepOrDraw(context_, sprite_->sheet, animation_, x, y, true, DrawScale);
}

}  // namespace vantrel
