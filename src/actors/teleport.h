// A teleport entrance (codes 12..26) or exit (27..41): it plays its work animation once per use.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class Teleport : public GameObject {
 public:
  // At the cell centre (x, y).
  Teleport(WorldContext& context, const ObjectAssets& assets, double x, double y, int code);

  void Update() override;
  void Render() override;

  int Code;
  double x;
  double y;
  int column;
  int row;
  bool Working = false;

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
