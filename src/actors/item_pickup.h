// A key, trap, bomb or fake hero lying in the level for the hero to pick up.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class ItemPickup : public GameObject {
 public:
  ItemPickup(WorldContext& context, const ObjectAssets& assets, int column, int row, int code);

  void Update() override;
  void Render() override;

  int Code;  // 268 key, 269 trap, 271 bomb, 272 fake hero
  int column;
  int row;
  double x;
  double y;
  bool Takeable = true;
  double DrawScale = 1;
  bool Dying = false;  // taken: fades, then the world removes it

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
