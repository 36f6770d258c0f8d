// One of the two pieces a hero killed by a monster or a bomb flies apart into.
#include "actors/death_piece.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

DeathPiece::DeathPiece(WorldContext& context, const ObjectAssets& assets, double x, double y,
                       double vx, double vy, int piece)
    : x(x), y(y), vx(vx), vy(vy), Piece(piece), context_(context), assets_(assets) {}

// Does nothing yet: the flight and the drawing are still to be written.
void DeathPiece::Update() {}
void DeathPiece::Render() {}

}  // namespace vantrel
