// The per-step rules of the game effects that need nothing but their own list: each visits the
// list in order and runs before the list is advanced and pruned.
#pragma once

#include "effects/particle.h"

namespace platform {
class GameRandom;
}

namespace vantrel {

// Hole puffs grow to their size, then shrink at a random rate and vanish.
void FoamRule(ParticleList& list, platform::GameRandom& random);
// Gem stars circle their start on a radius that swells and falls back, then shrink.
void GemStarRule(ParticleList& list, double dt);
// A star carried along by a monster's gem shrinks once it is old enough (params[1]).
void ShrinkRule(ParticleList& list, double dt);
// The bonus vortex swells along a sine and ends when its phase is through.
void VortexRule(ParticleList& list, double dt);
// What a falling particle ends with once it is older than its start age.
enum class FallEnd { kShrink, kFade };
// Leaves, splinters and dust drift under gravity and friction (motion[2..4]); `startParam` is
// the params index of the age at which the ending starts.
void FallingRule(ParticleList& list, double dt, int startParam, FallEnd end);
// Sparkles wobble sideways across their direction and fade after their delay.
void SmallStarRule(ParticleList& list, double dt);

}  // namespace vantrel
