// The game's effect lists: advanced and pruned once per world step, drawn in fixed order; and the
// emitters the world, the holes and the objects call at their events.
#pragma once

#include <array>

#include "effects/particle.h"
#include "level/game_object.h"
#include "level/object_sprites.h"

namespace vantrel {

struct WorldContext;

// Every list of the running level, one per effect and picture.
struct EffectLists {
  ParticleList EdgeFoam, Foam, GemStar, MonsterStar, Vortex, BigLeaf;
  std::array<ParticleList, 9> Leaf;  // blue, bluered, green, orange, red, white, white2, yellow,
                                     // yellowred
  ParticleList TeleportWave1, ExitWave, LifeWave, HeroWave, SmallStar, Dust, BombField, BombField2;
  std::array<ParticleList, 4> Splinter;       // a bomb's first burst, by picture
  std::array<ParticleList, 4> SmallSplinter;  // the blast diamond's later bursts, by picture

  // Particles in every list.
  std::size_t Total() const;
};

class EffectsManager : public GameObject {
 public:
  // Reads the grids, the camera, the step and the drawing pass from the context and draws from
  // its shared generator; draws with `sprites`, which the world's assets load later. Both must
  // outlive the manager.
  EffectsManager(WorldContext& context, const EffectSprites& sprites);

  // Empties every effect list (level restart and release).
  virtual void Clear();
  // Advances and prunes every list by the world step: each list's own rule, then its advance
  // flags, then its prune mode.
  void Update() override;
  // Drawing goes through DrawEffects.
  void Render() override {}
  // Layer 0 holds every list; layer 1 is empty. With the drawing pass off only animations
  // advance, by the world step; in the drawing pass nothing advances.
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
  // A bomb's blast: the field that starts the chain of later bursts, and its first splinters.
  virtual void EmitBombField(int x, int y);
  virtual void EmitSplinters(int x, int y);
  // The chain's later links, started by the fields' own rules.
  void EmitBombField2(int x, int y);
  void EmitSmallSplinters(int x, int y);

  const EffectLists& Lists() const { return lists_; }

 protected:
  // For stand-ins that override every operation: the base then emits and draws nothing.
  EffectsManager() = default;

 private:
  // The own rules, each over its list in order.
  void EdgeFoamRule();
  void BombFieldRule(double dt);
  void BombField2Rule(double dt);
  void SplinterBurst(int x, int y, ParticleList* group, double speedMin, double speedMax,
                     double gravity, int count);
  void Sparkles(int x, int y, int count, int step, double fadeDelay, double fadeRate);
  void Wave(ParticleList& list, const Animation& anim, int x, int y, double scale);
  int Rand();
  int Range(int min, int max);

  WorldContext* context_ = nullptr;
  const EffectSprites* sprites_ = nullptr;
  EffectLists lists_;
};

}  // namespace vantrel
