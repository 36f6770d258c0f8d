// The marker above a gem buried in a block: it vanishes while the block is dug and comes back
// when the block has grown shut over the gem again, until the gem is taken.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class GemPointer : public GameObject {
 public:
  // At the centre (x, y) of the cell above the gem; it floats the world's pointer height above
  // that cell's floor.
  GemPointer(WorldContext& context, const ObjectAssets& assets, double x, double y);

  // While the block below is dug (or growing back) it plays its vanishing and stays hidden; once
  // the block is whole again over the gem it shows again. When the gem is gone it vanishes and is
  // finished.
  void Update() override;
  void Render() override;

  double x;
  double y;
  int Height;
  bool Visible = true;
  // Whether the gem it marks still lies in the block below; the world says so before each step.
  bool GemLeft = true;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation stand_;
  Animation death_;
};

}  // namespace vantrel
