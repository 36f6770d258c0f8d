// A teleport entrance (codes 12..26) or exit (27..41).
#include "actors/teleport.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

Teleport::Teleport(WorldContext& context, const ObjectAssets& assets, double x, double y, int code)
    : Code(code),
      x(x),
      y(y),
      column(CellOf(x)),
      row(CellOf(y)),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the teleport's animations are still to be written.
void Teleport::Update() {}
void Teleport::Render() {}

}  // namespace vantrel
