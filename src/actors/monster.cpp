// The monsters' shared layout.
#include "actors/monster.h"

#include "world/level_grids.h"

namespace vantrel {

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

}  // namespace vantrel
