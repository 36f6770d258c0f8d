// The marker above a gem buried in a block: it vanishes when the block is dug.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class GemPointer : public GameObject {
 public:
  // At the centre (x, y) of the cell above the gem.
  GemPointer(WorldContext& context, const ObjectAssets& assets, double x, double y);

  void Update() override;
  void Render() override;

  double x;
  double y;
  bool Visible = true;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
