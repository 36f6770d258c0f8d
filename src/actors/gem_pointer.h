// The marker above a gem buried in a block: it vanishes when the block is dug.
#pragma once

#include "render/texture.h"
#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class GemPointer : public GameObject {
 public:
  // At the centre (x, y) of the cell above the gem; it floats the world's pointer height above
  // that cell's floor.
  GemPointer(WorldContext& context, const ObjectAssets& assets, double x, double y);

  // Once the block below is dug it plays its vanishing, then it is finished.
  void Update() override;
  void Render() override;

  double x;
  double y;
  int Height;
  bool Visible = true;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation stand_;
  Animation death_;
};

}  // namespace vantrel
