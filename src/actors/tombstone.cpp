// The tombstone that falls on a hero crushed by a closing hole; once settled it ends the life.
#include "actors/tombstone.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

Tombstone::Tombstone(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 - 136),
      RestLine(row * 40 - 16),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the fall, the shake and the RIP animation are still to be written.
void Tombstone::Update() {}
void Tombstone::Render() {}

}  // namespace vantrel
