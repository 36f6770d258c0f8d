// A key, trap, bomb or fake hero lying in the level for the hero to pick up.
#include "actors/item_pickup.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"
#include "world/tile_codes.h"

namespace vantrel {

namespace {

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

}  // namespace

ItemPickup::ItemPickup(WorldContext& context, const ObjectAssets& assets, int column, int row,
                       int code)
    : Code(code),
      column(column),
      row(row),
      x(column * 40 + 20),
      y(row * 40 + 40 - PickupHeight(assets.Common().item, code)),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the key's showing, the glow and the drawing are still to be written.
void ItemPickup::Update() {}
void ItemPickup::Render() {}

}  // namespace vantrel
