// The game's effect lists: advanced and pruned once per world step, drawn in fixed order; and the
// emitters the world, the holes and the objects call at their events.
#pragma once

#include "world/game_object.h"

namespace vantrel {

class EffectsManager : public GameObject {
 public:
  // Empties every effect list (level restart and release).
  virtual void Clear();
  // Advances and prunes every list by the world step.
  void Update() override;
  // Drawing goes through DrawEffects.
  void Render() override {}
  // Layer 0 holds every list; layer 1 is empty. With the drawing pass off only animations advance.
  virtual void DrawEffects(int layer);

  // Emitters. Positions are world pixels; a hole's depth is pixels dug (0..40).
  // Foam along the hole's edges: phase 0 walls while digging, 1 the hole complete, 2 regrowth has
  // started, 3 the first debris of a new hole, 4 the block whole again.
  virtual void HoleDebris(int column, int row, double depth, int phase);
  // Puffs from a hole deepening (closing false) or regrowing.
  virtual void HoleDust(int column, int row, double depth, bool closing);
  virtual void EmitGemStars(int x, int y);
  virtual void EmitMonsterStar(int x, int y);
  // kind: the score bonus taken, 1..9.
  virtual void EmitBonusVortex(int x, int y, int kind);
  virtual void EmitBonusLeaves(int x, int y, int kind);
  virtual void EmitLifeWave(int x, int y);
  virtual void EmitBonusGlitter(int x, int y);
  virtual void EmitLadderSparkle(int x, int y);
  virtual void EmitExitWave(int x, int y);
  virtual void EmitTeleportWave(int x, int y);
  virtual void EmitHeroWave(int x, int y);
  virtual void EmitDust(int x, int y);
  virtual void EmitBombField(int x, int y);
  virtual void EmitSplinters(int x, int y);
};

}  // namespace vantrel
