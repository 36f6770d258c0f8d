// A monster blown out of the level by a bomb, falling off the screen.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class FlyingBody : public GameObject {
 public:
  FlyingBody(WorldContext& context, const ObjectAssets& assets, double x, double y, double vx,
             double vy, int monsterKind);

  void Update() override;
  void Render() override;

  double x;
  double y;
  double vx;  // pixels per tick
  double vy;
  int MonsterKind;  // which Death animation it shows

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
