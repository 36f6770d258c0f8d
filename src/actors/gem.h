// A gem lying in the level: taken by the hero, carried off by chasers.
#pragma once

#include "actors/collide_rect.h"
#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Gem : public GameObject {
 public:
  // At a cell centre (x, y); a code outside 373..378 makes a gem that draws nothing.
  Gem(WorldContext& context, const ObjectAssets& assets, double x, double y, int code);

  void Update() override;
  void Render() override;

  int Code;  // 373..378, the gem kind
  double x;
  double y;
  int column;
  int row;
  CollideRect Rect;
  double DrawScale = 1;
  bool Dying = false;  // taken or carried off: shrinks away, then the world removes it

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation animation_;  // of its own kind
};

}  // namespace vantrel
