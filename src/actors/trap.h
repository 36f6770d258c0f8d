// The trap the hero places: it holds the first chaser, or the hero himself once armed.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Trap : public GameObject {
 public:
  // In the hero's cell.
  Trap(WorldContext& context, const ObjectAssets& assets, int column, int row);

  void Update() override;
  void Render() override;

  double x;
  double y;
  int column;
  int row;
  bool Appearing = true;
  double ArmingTimer;  // ticks until it can catch the hero
  bool Triggered = false;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
