// An exit of the level: a code-9 exit shows once no gem is left, a code-10 exit opens with the key.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class ExitDoor : public GameObject {
 public:
  // At the cell centre (x, y).
  ExitDoor(WorldContext& context, const ObjectAssets& assets, double x, double y, int code);

  void Update() override;
  void Render() override;

  int Code;  // 9 or 10
  double x;
  double y;
  int column;
  int row;
  bool Appeared = false;
  bool Unlocked = false;  // a code-10 exit has been opened by the key
  int OpenedOnce = 0;     // 1 when a code-9 exit opens; the world makes it 2 with the wave

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
};

}  // namespace vantrel
