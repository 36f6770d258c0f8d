// One of the two pieces a hero killed by a monster or a bomb flies apart into.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class DeathPiece : public GameObject {
 public:
  // Flies from (x, y) at (vx, vy) pixels per tick; piece 0 shows the Death animation, 1 the
  // DeathHammer one. Draws its drag from the context's generator.
  DeathPiece(WorldContext& context, const ObjectAssets& assets, double x, double y, double vx,
             double vy, int piece);

  // Drag slows it sideways, Hero.ini [HERODEATH] gravity pulls it down; it never leaves the top
  // of the world.
  void Update() override;
  // Drawn at its place in the view.
  void Render() override;

  double x;
  double y;
  double vx;  // pixels per tick
  double vy;
  int Piece;    // 0 shows the Death animation, 1 DeathHammer
  double Drag;  // pixels per tick per tick taken off vx

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation animation_;
};

}  // namespace vantrel
