// The chasing monster.
#include "actors/chaser_monster.h"

#include "actors/object_assets.h"

namespace vantrel {

ChaserMonster::ChaserMonster(WorldContext& context, const ObjectAssets& assets, int column, int row,
                             int group)
    : Monster(context, kChaserKind, assets.Chaser().params.Height,
              assets.Chaser().params.CollideRect_Width, assets.Chaser().params.CollideRect_Height),
      assets_(assets) {
  RespawnGroup = group;
  Appearing = true;
  SetPosition(column * 40 + 20, row * 40 + 40);
}

// Does nothing yet: the chaser's route search, movement and holes are still to be written, so it
// stands where it appeared.
void ChaserMonster::Update() {}
void ChaserMonster::Render() {}

}  // namespace vantrel
