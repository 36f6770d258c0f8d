// A monster blown out of the level by a bomb, falling off the screen.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class FlyingBody : public GameObject {
 public:
  // Thrown from (x, y) at (vx, vy) pixels per tick; shows the Death animation of the chaser
  // (kind 1) or of the walker (any other kind). Draws its spin-down from the shared generator.
  FlyingBody(WorldContext& context, const ObjectAssets& assets, double x, double y, double vx,
             double vy, int monsterKind);

  // Flies on under the monsters' death gravity and ends once it has dropped below the view.
  void Update() override;
  void Render() override;

  double x;
  double y;
  double vx;  // pixels per tick
  double vy;
  int MonsterKind;  // which Death animation it shows
  double SpinDown;  // pixels per tick per tick the sideways throw loses

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation death_;
};

}  // namespace vantrel
