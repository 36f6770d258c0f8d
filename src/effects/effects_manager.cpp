// Game effects. The lists and their rules come with the particle system; until then every
// emitter is silent and nothing is drawn.
#include "effects/effects_manager.h"

namespace vantrel {

void EffectsManager::Clear() {}
void EffectsManager::Update() {}
void EffectsManager::DrawEffects(int) {}

void EffectsManager::HoleDebris(int, int, double, int) {}
void EffectsManager::HoleDust(int, int, double, bool) {}
void EffectsManager::EmitGemStars(int, int) {}
void EffectsManager::EmitMonsterStar(int, int) {}
void EffectsManager::EmitBonusVortex(int, int, int) {}
void EffectsManager::EmitBonusLeaves(int, int, int) {}
void EffectsManager::EmitLifeWave(int, int) {}
void EffectsManager::EmitBonusGlitter(int, int) {}
void EffectsManager::EmitLadderSparkle(int, int) {}
void EffectsManager::EmitExitWave(int, int) {}
void EffectsManager::EmitTeleportWave(int, int) {}
void EffectsManager::EmitHeroWave(int, int) {}
void EffectsManager::EmitDust(int, int) {}
void EffectsManager::EmitBombField(int, int) {}
void EffectsManager::EmitSplinters(int, int) {}

}  // namespace vantrel
