// Game effects.
#include "effects/effects_manager.h"

namespace vantrel {

void EffectsManager::Clear() {}
void EffectsManager::Update() {}
void EffectsManager::Render(int) {}

}  // namespace vantrel
