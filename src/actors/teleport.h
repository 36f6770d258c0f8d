// A teleport entrance (codes 12..26) or exit (27..41): it plays its work animation once per use.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Teleport : public GameObject {
 public:
  // At the cell centre (x, y); drawn standing on the cell's floor, the world's entrance or exit
  // height up.
  Teleport(WorldContext& context, const ObjectAssets& assets, double x, double y, int code);

  // Stops working once the work animation has played through.
  void Update() override;
  void Render() override;

  int Code;
  double x;
  double y;  // where it stands: Height above the floor line of its cell
  int column;
  int row;
  int Height;
  bool Working = false;  // set by the world when an actor goes in or comes out

 private:
  bool IsEntrance() const;

  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation stand_;
  Animation work_;
};

}  // namespace vantrel
