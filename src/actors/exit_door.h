// An exit of the level: a code-9 exit shows once no gem is left, a code-10 exit opens with the key.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class ExitDoor : public GameObject {
 public:
  // At the cell centre (x, y); drawn standing on the cell's floor, the world's exit height up.
  ExitDoor(WorldContext& context, const ObjectAssets& assets, double x, double y, int code);

  // A code-9 exit keeps its cell at 9 while no gem is left and at 0 otherwise, and appears with
  // a growing glow; an unlocked code-10 exit opens and then becomes a way out (9 in Level).
  void Update() override;
  void Render() override;

  int Code;  // 9 or 10
  double x;
  double y;
  int column;
  int row;
  int Height;
  bool Appeared = false;
  bool Unlocked = false;  // a code-10 exit has been opened by the key
  int OpenedOnce = 0;     // 1 when a code-9 exit opens; the world makes it 2 with the wave
  double GlowSize = 0;    // 0..2, the glow's scale

 private:
  void UpdateExit(double dt);
  void UpdateLockedExit(double dt);
  void DrawGlow();

  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation appear_;
  Animation stand_;
  Animation closed_;
  Animation open_;
  Animation glow_;
};

}  // namespace vantrel
