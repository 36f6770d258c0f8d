// A monster blown out of the level by a bomb, falling off the screen.
#include "actors/flying_body.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

FlyingBody::FlyingBody(WorldContext& context, const ObjectAssets& assets, double x, double y,
                       double vx, double vy, int monsterKind)
    : x(x), y(y), vx(vx), vy(vy), MonsterKind(monsterKind), context_(context), assets_(assets) {}

// Does nothing yet: the flight and the drawing are still to be written.
void FlyingBody::Update() {}
void FlyingBody::Render() {}

}  // namespace vantrel
