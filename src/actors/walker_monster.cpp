// The walking monster.
#include "actors/walker_monster.h"

#include "actors/object_assets.h"
#include "world/tile_codes.h"

namespace vantrel {

WalkerMonster::WalkerMonster(WorldContext& context, const ObjectAssets& assets, int column, int row,
                             int code, int kind)
    : Monster(context, kind, assets.Walker().params.Height,
              assets.Walker().params.CollideRect_Width, assets.Walker().params.CollideRect_Height),
      assets_(assets) {
  const bool left = code == kSpawnWalkerLeft || code == kSpawnSeekerLeft;
  MoveDirection = left ? kMoveLeft : kMoveRight;
  SetPosition(column * 40 + 20, row * 40 + 40);
}

// Does nothing yet: the walk, the turns and the closing of holes are still to be written.
void WalkerMonster::Update() {}
void WalkerMonster::Render() {}

}  // namespace vantrel
