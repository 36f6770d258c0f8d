// The game effects' lists: their update order with the rules that need the level, and their
// drawing order with its blend modes.
#include "effects/effects_manager.h"

#include "effects/effect_rules.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/world_context.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Moves the level's effects on by one step and paints them. Update runs a list's own rule before
// its Step, so a particle the rule has ended can be pruned in the same update. DrawEffects moves
// the animation frames on in the pass that does not draw, and Update's mode 0 pruning reads those
// frames, so the waves need both calls to finish. A bomb's field hands over to a second field,
// whose stages throw the splinters.
constexpr int kFullDepth = 40;         // pixels: a hole dug to the bottom of its cell
constexpr double kBombFieldLife = 35;  // ticks before the field hands over to the chain
constexpr int kBombFieldStages = 9;    // stages of the blast diamond's bursts
constexpr double kOffsetCell = 40;     // pixels between the bursts of a stage

// Offsets are in cells, and only the first count entries of dx and dy are used. Stage 0, {2, {-2,
// 0}, {0, -2}}, bursts at (-2, 0) and (0, -2): for a field at (200, 200) that is (120, 200) and
// (200, 120).
struct Burst {
  int count;
  int dx[2], dy[2];
};
// Each stage's bursts, relative to the field; together they cover the blast diamond's cells.
constexpr Burst kStageBursts[kBombFieldStages] = {
    {2, {-2, 0}, {0, -2}}, {2, {-1, 1}, {-1, -1}}, {2, {-1, 0}, {0, -1}},
    {2, {0, 1}, {0, 0}},   {1, {2, 0}, {0, 0}},    {1, {-1, 0}, {1, 0}},
    {1, {0, 0}, {1, 0}},   {1, {1, 0}, {1, 0}},    {1, {0, 0}, {2, 0}},
};

struct Flags {
  int move, scale, rotate, fade;
};

void Step(ParticleList& list, double dt, Flags flags, int pruneMode) {
  AdvanceParticles(list, dt, flags.move, flags.scale, flags.rotate, flags.fade);
  PruneParticles(list, pruneMode);
}

constexpr Flags kStill{0, 0, 0, 0};
constexpr Flags kSpinning{0, 0, 1, 0};

}  // namespace

// A list added to EffectLists must be added here by hand, or its particles go uncounted.
std::size_t EffectLists::Total() const {
  std::size_t total = EdgeFoam.size() + Foam.size() + GemStar.size() + MonsterStar.size() +
                      Vortex.size() + BigLeaf.size() + TeleportWave1.size() + ExitWave.size() +
                      LifeWave.size() + HeroWave.size() + SmallStar.size() + Dust.size() +
                      BombField.size() + BombField2.size();
  for (const ParticleList& list : Leaf) total += list.size();
  for (int k = 0; k < 4; ++k) total += Splinter[k].size() + SmallSplinter[k].size();
  return total;
}

EffectsManager::EffectsManager(WorldContext& context, const EffectSprites& sprites)
    : context_(&context), sprites_(&sprites) {}

void EffectsManager::Clear() {
  // Swapping with fresh lists also gives back their storage.
  lists_ = EffectLists{};
}

void EffectsManager::Update() {
  // A manager made by the default constructor has no context and does nothing here.
  if (!context_) return;
  const double dt = context_->game.StepTicks;
  platform::GameRandom& random = context_->random;
  EffectLists& l = lists_;

  EdgeFoamRule();
  // Mode 2 tests for an opacity of exactly 0, which the rule sets; it removes such a particle only
  // if its opacity direction is -1.
  Step(l.EdgeFoam, dt, {0, 1, 0, 0}, 2);
  FoamRule(l.Foam, random);
  Step(l.Foam, dt, {1, 1, 0, 0}, 2);
  GemStarRule(l.GemStar, dt);
  Step(l.GemStar, dt, kSpinning, 1);
  VortexRule(l.Vortex, dt);
  Step(l.Vortex, dt, kSpinning, 1);

  for (ParticleList& leaf : l.Leaf) FallingRule(leaf, dt, 4, FallEnd::kShrink);
  FallingRule(l.BigLeaf, dt, 4, FallEnd::kShrink);
  Step(l.BigLeaf, dt, kSpinning, 1);
  // Step only turns the leaves, so the scale that mode 1 tests has to be changed by FallingRule.
  for (ParticleList& leaf : l.Leaf) Step(leaf, dt, kSpinning, 1);

  // The waves have no rule: each stays until its animation has played to the end, and one that
  // loops stays until Clear.
  Step(l.TeleportWave1, dt, kStill, 0);
  Step(l.ExitWave, dt, kStill, 0);
  Step(l.LifeWave, dt, kStill, 0);

  SmallStarRule(l.SmallStar, dt);
  Step(l.SmallStar, dt, {1, 1, 1, 0}, 2);
  FallingRule(l.Dust, dt, 1, FallEnd::kFade);
  Step(l.Dust, dt, {0, 1, 1, 0}, 2);
  // This order lets a second field be timed in the update that emits it, and lets new splinters
  // start falling before the update ends.
  BombFieldRule(dt);
  Step(l.BombField, dt, kStill, 2);
  BombField2Rule(dt);
  Step(l.BombField2, dt, kStill, 2);

  for (ParticleList& splinter : l.Splinter) FallingRule(splinter, dt, 1, FallEnd::kShrink);
  for (ParticleList& splinter : l.SmallSplinter) FallingRule(splinter, dt, 1, FallEnd::kShrink);
  for (int k = 0; k < 4; ++k) {
    Step(l.Splinter[k], dt, kSpinning, 1);
    Step(l.SmallSplinter[k], dt, kSpinning, 1);
  }

  Step(l.HeroWave, dt, kStill, 0);
  ShrinkRule(l.MonsterStar, dt);
  Step(l.MonsterStar, dt, {1, 0, 0, 0}, 1);
}

void EffectsManager::DrawEffects(int layer) {
  if (!context_ || layer != 0) return;
  Renderer& renderer = context_->renderer;
  const GameState& game = context_->game;
  const int draw = game.DrawingPass ? 1 : 0;
  // A list drawn twice, such as GemStar, is given this dt twice in the pass that only advances, so
  // adding or dropping a pass over a list changes its animation speed.
  const double dt = draw ? 0 : game.StepTicks;
  const EffectSprites& fx = *sprites_;
  EffectLists& l = lists_;
  auto drawList = [&](ParticleList& list, const SpriteSheet& sheet) {
    DrawParticles(renderer, list, sheet, dt, draw, 1, game.CameraX, game.CameraY);
  };

  renderer.BeginShake(0);
  drawList(l.EdgeFoam, fx.EdgeFoam.sheets[0]);
  drawList(l.Foam, fx.Foam.sheets[0]);
  drawList(l.EdgeFoam, fx.EdgeFoam.sheets[1]);
  drawList(l.Foam, fx.Foam.sheets[1]);
  renderer.EndShake();

  renderer.SetBlend(kGlowBlend);
  drawList(l.GemStar, fx.GemStarField.sheet);
  drawList(l.MonsterStar, fx.MonsterStarField.sheet);

  renderer.SetBlend(kNormalBlend);
  drawList(l.GemStar, fx.GemStar.sheet);
  drawList(l.MonsterStar, fx.MonsterStar.sheet);
  drawList(l.Vortex, fx.Vortex.sheet);
  drawList(l.BigLeaf, fx.BigLeaf.sheet);
  for (int k = 0; k < 9; ++k) drawList(l.Leaf[k], fx.Leaf.sheets[k]);
  drawList(l.TeleportWave1, fx.TeleportWave1.sheet);
  drawList(l.LifeWave, fx.LifeWave.sheet);
  drawList(l.Dust, fx.Dust.sheet);

  renderer.SetBlend(kGlowBlend);
  drawList(l.ExitWave, fx.ExitWave.sheet);
  drawList(l.SmallStar, fx.SmallStar.sheet);
  drawList(l.HeroWave, fx.HeroWave.sheet);

  // Normal blend is also the mode left set for whatever is drawn after the effects.
  renderer.SetBlend(kNormalBlend);
  drawList(l.BombField, fx.BombField.sheet);
  drawList(l.BombField2, fx.BombField2.sheet);
  for (int k = 0; k < 4; ++k) {
    drawList(l.Splinter[k], fx.SplinterIce.sheets[k]);
    drawList(l.SmallSplinter[k], fx.SplinterIce.sheets[k]);
  }
}

// Foam stays while the edge it sits on exists: wall foam until both the hole and the wall cell
// have passed its depth the same way, floor foam while the hole is whole and nothing is dug below
// it, the foam of a block's top or underside while the block is partly there.
void EffectsManager::EdgeFoamRule() {
  const LevelGrids& grids = context_->grids;
  for (Particle& p : lists_.EdgeFoam) {
    const int c = static_cast<int>(p.params[0]);
    const int r = static_cast<int>(p.params[1]);
    const double depth = p.params[2];
    const int here = HoleDepthAt(grids, c, r);
    bool ends = false;
    switch (static_cast<int>(p.params[3])) {
      case 0: {
        if (p.params[5] != 0) break;
        const int wall = HoleDepthAt(grids, p.params[4] == 0 ? c - 1 : c + 1, r);
        // Foam at depth 20 stays while the hole is at 24 and the wall cell at 0, as the edge lies
        // between them; once the hole is back at 16, both are below 20 and the foam ends. An equal
        // depth on either side keeps it.
        ends = (wall < depth && here < depth) || (wall > depth && here > depth);
        if (ends) p.params[5] = 1;
        break;
      }
      case 1:
        ends = here < kFullDepth || HoleDepthAt(grids, c, r + 1) > 0;
        break;
      case 2:
      case 3:
        ends = here == 0 || HoleDepthAt(grids, c, r - 1) == kFullDepth;
        break;
      default:
        break;
    }
    if (ends) p.opacity = 0;
  }
}

void EffectsManager::BombFieldRule(double dt) {
  for (Particle& p : lists_.BombField) {
    p.params[0] += dt;
    if (p.params[0] > kBombFieldLife) {
      // The loop holds a reference into BombField, so this emitter must append to another list.
      // Counting from 0 with dt 1, the handover comes in the 36th update, as 35 is not above the
      // limit.
      EmitBombField2(static_cast<int>(p.x), static_cast<int>(p.y));
      p.opacity = 0;
    }
  }
}

void EffectsManager::BombField2Rule(double dt) {
  for (Particle& p : lists_.BombField2) {
    p.params[2] += dt;
    if (p.params[2] > p.params[3]) {
      // params[2] is the time since the last stage and params[3] the wait. Restarting from 0 drops
      // the overshoot, and at most one stage fires per update however large dt is.
      p.params[2] = 0;
      const int stage = static_cast<int>(p.params[4]);
      if (stage >= 0 && stage < kBombFieldStages) {
        const Burst& burst = kStageBursts[stage];
        for (int i = 0; i < burst.count; ++i) {
          EmitSmallSplinters(static_cast<int>(p.x + burst.dx[i] * kOffsetCell),
                             static_cast<int>(p.y + burst.dy[i] * kOffsetCell));
        }
      }
      p.params[4] += 1;
    }
    p.params[0] += dt;
    // Firing stage 8, the last, raises the counter to 9, which ends the field in the same update.
    if (p.params[4] > kBombFieldStages - 1) p.opacity = 0;
  }
}

}  // namespace vantrel
