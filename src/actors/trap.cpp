// The trap the hero places.
#include "actors/trap.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

Trap::Trap(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 + 40 - assets.Common().trap.Height),
      column(column),
      row(row),
      ArmingTimer(assets.Common().trap.AppearDelay),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the trap's appearing, arming and drawing are still to be written.
void Trap::Update() {}
void Trap::Render() {}

}  // namespace vantrel
