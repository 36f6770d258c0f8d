// The bomb the hero places: after its fuse it blasts a diamond of holes and kills what stands near.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Bomb : public GameObject {
 public:
  // In the hero's cell.
  Bomb(WorldContext& context, const ObjectAssets& assets, int column, int row);

  // Appears, burns its fuse, then explodes; the world starts the blast and makes the holes.
  void Update() override;
  // Nothing while it explodes: the blast's effects take its place.
  void Render() override;

  double x;
  double y;
  int column;
  int row;
  bool Appearing = true;
  double Fuse;             // ticks to the explosion
  double BlastTimer = 12;  // ticks from the blast's start to the holes
  bool Exploding = false;
  bool BlastStarted = false;  // set by the world with the blast's first effects

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation stand_;
  Animation appear_;
};

}  // namespace vantrel
