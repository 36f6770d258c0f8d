// A gem lying in the level.
#include "actors/gem.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

Gem::Gem(WorldContext& context, const ObjectAssets& assets, double x, double y, int code)
    : Code(code),
      x(x),
      y(y),
      column(CellOf(x)),
      row(CellOf(y)),
      Rect(CentredRect(x, y, assets.Bonus().gems.CollideRect_Width,
                       assets.Bonus().gems.CollideRect_Height)),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the gem's shrinking and drawing are still to be written.
void Gem::Update() {}
void Gem::Render() {}

}  // namespace vantrel
