// One of the two pieces a hero killed by a monster or a bomb flies apart into.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class DeathPiece : public GameObject {
 public:
  DeathPiece(WorldContext& context, const ObjectAssets& assets, double x, double y, double vx,
             double vy, int piece);

  void Update() override;
  void Render() override;

  double x;
  double y;
  double vx;  // pixels per tick
  double vy;
  int Piece;  // 0 shows the Death animation, 1 DeathHammer

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
