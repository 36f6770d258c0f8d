// The tombstone that falls on a hero crushed by a closing hole; once settled it ends the life.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Tombstone : public GameObject {
 public:
  // Above the hole cell (column, row) the hero died in.
  Tombstone(WorldContext& context, const ObjectAssets& assets, int column, int row);

  void Update() override;
  void Render() override;

  double x;
  double y;
  double RestLine;        // y where it comes to rest
  double vy = 2;          // pixels per tick
  bool Finished = false;  // settled and shown: the world restarts the level or ends the game

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
