// A key, trap, bomb or fake hero lying in the level for the hero to pick up.
#pragma once

#include "level/game_object.h"
#include "level/object_sprites.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class ItemPickup : public GameObject {
 public:
  ItemPickup(WorldContext& context, const ObjectAssets& assets, int column, int row, int code);

  // A key shows (and marks its cell) only while no gem is left; a pickup grows to full size,
  // and shrinks away once taken.
  void Update() override;
  // Only while takeable: its light behind it, then the item.
  void Render() override;

  int Code;  // 268 key, 269 trap, 271 bomb, 272 fake hero
  int column;
  int row;
  double x;
  double y;
  bool Takeable = true;
  double DrawScale = 1;
  bool Dying = false;  // taken: fades, then the world removes it
  double GlowAngle;    // radians

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  const AnimatedSprite* sprite_;
  Animation animation_;
  Animation light_;
};

}  // namespace vantrel
