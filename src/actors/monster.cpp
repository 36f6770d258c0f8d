// The monsters' shared layout.
#include "actors/monster.h"

#include "actors/chaser_route.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel {

// Sets up a monster's sizes and kind, puts it into a standing state at a given spot, and tells
// whether a row can be walked from one column to another; SetPosition builds the reference point
// and collide rectangle from the sizes stored here.
Monster::Monster(WorldContext& context, int kind, int height, int collideWidth, int collideHeight)
    : MonsterKind(kind),
      Height(height),
      CollideWidth(collideWidth),
      CollideHeight(collideHeight),
      context_(context) {}

void Monster::SetTeleportFrame(double frame) {
  TeleportFrame = frame;
}

void Monster::SetPosition(double x, double feet) {
  posx = x;
  posy_ground = feet;
  y = feet - Height;
  // The width is halved as an integer: x 100 with a width of 25 spans 88 to 112.
  Rect = {static_cast<int>(x - CollideWidth / 2), static_cast<int>(feet - CollideHeight),
          static_cast<int>(x + CollideWidth / 2), static_cast<int>(feet)};
  vx = 0;
  column = CellOf(x);
  row = CellOf(feet - 1);
  previousColumn = column;
  previousRow = row;
  OnGround = true;
  OnLadder = false;
  OnHBar = false;
  MovingLeft = MovingRight = FacingLeft = ClimbingUp = ClimbingDown = false;
}

bool ClearRowTo(const LevelGrids& grids, int fromColumn, int row, double x, double targetX,
                int targetColumn) {
  const int step = x > targetX ? -1 : 1;
  // Cells outside the grid read as blocks, so a walk that never meets the target ends at the edge.
  for (int column = fromColumn;; column += step) {
    if (!RouteSupported(grids, column, row)) return false;
    const int here = StaticLevelAt(grids, column, row);
    // Relies on the solid codes and the false block forming one unbroken range.
    if (here >= kTileBlock && here <= kTileFalseBlock) return false;
    // Checked last, so the target's own cell has to pass both tests.
    if (column == targetColumn) return true;
  }
}

}  // namespace vantrel
