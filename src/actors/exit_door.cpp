// An exit of the level.
#include "actors/exit_door.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

ExitDoor::ExitDoor(WorldContext& context, const ObjectAssets& assets, double x, double y, int code)
    : Code(code),
      x(x),
      y(y),
      column(CellOf(x)),
      row(CellOf(y)),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the exit's opening, glow and drawing are still to be written.
void ExitDoor::Update() {}
void ExitDoor::Render() {}

}  // namespace vantrel
