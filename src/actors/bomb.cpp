// The bomb the hero places.
#include "actors/bomb.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

Bomb::Bomb(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 + 40 - assets.Common().item.Bomb_Height),
      column(column),
      row(row),
      Fuse(assets.Common().bomb.ExplodeDelay),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the fuse, the blast timer and the drawing are still to be written.
void Bomb::Update() {}
void Bomb::Render() {}

}  // namespace vantrel
