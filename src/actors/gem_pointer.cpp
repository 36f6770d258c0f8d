// The marker above a gem buried in a block.
#include "actors/gem_pointer.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

GemPointer::GemPointer(WorldContext& context, const ObjectAssets& assets, double x, double y)
    : x(x), y(y), context_(context), assets_(assets) {}

// Does nothing yet: its animation and drawing are still to be written.
void GemPointer::Update() {}
void GemPointer::Render() {}

}  // namespace vantrel
