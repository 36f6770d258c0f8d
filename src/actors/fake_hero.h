// The decoy the hero places: chasers go for it instead of the hero until it has disappeared.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class FakeHero : public GameObject {
 public:
  // In the hero's cell.
  FakeHero(WorldContext& context, const ObjectAssets& assets, int column, int row);

  // Appears, then hums while its life runs down; at 0 it disappears and is finished.
  void Update() override;
  void Render() override;

  double x;
  double y;  // reference point, Height above the cell's floor line
  int column;
  int row;
  bool Appearing = true;
  double Life;  // ticks left; a walker's touch sets it to 0
  bool DisappearSoundPlayed = false;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation stand_;
  Animation appear_;
  Animation disappear_;
};

}  // namespace vantrel
