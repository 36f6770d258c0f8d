// The trap the hero places: it holds the first chaser, or the hero himself once armed.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Trap : public GameObject {
 public:
  // In the hero's cell.
  Trap(WorldContext& context, const ObjectAssets& assets, int column, int row);

  // Appears, then counts its arming time down to -1.
  void Update() override;
  // Nothing once it has caught someone: a caught chaser shows the trap shut on it.
  void Render() override;

  double x;
  double y;
  int column;
  int row;
  bool Appearing = true;
  double ArmingTimer;  // ticks until it can catch the hero; it holds at -1
  bool Triggered = false;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation stand_;
  Animation appear_;
};

}  // namespace vantrel
