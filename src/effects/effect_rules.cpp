// The per-step rules of the game effects.
#include "effects/effect_rules.h"

#include <algorithm>
#include <cmath>

#include "level/level_grids.h"

namespace vantrel {

namespace {

// The swell shared by the stars, the vortex and the wobble: 0 at phase 0.5, 1 near 2, back to
// 0 near 5.28 (the game's own rounded constants).
double Swell(double phase) {
  // Phase 2 gives (6.28 - 1.57) * 0.33 = 1.55, nearly a quarter turn, so the sine is close to 1.
  // Past about 3.5 the value is negative, near -0.97 at 5.28, so a caller that needs a size has to
  // clamp it.
  return std::sin((phase * 3.14 - 1.57) * 0.33);
}

void ShrinkBy(Particle& p, double dt) {
  p.scale = std::max(0.0, p.scale - dt * p.scaleRate);
}
void FadeBy(Particle& p, double dt) {
  p.opacity = std::max(0.0, p.opacity - dt * p.opacityRate);
}

constexpr double kVortexPhaseEnd = 5.28;
constexpr double kVortexRateFall = 0.01;  // phase rate lost per tick
constexpr double kVortexRateMin = 0.1;    // phase per tick

}  // namespace

void FoamRule(ParticleList& list, platform::GameRandom& random) {
  for (Particle& p : list) {
    if (p.params[0] == 0) {
      if (p.scale >= p.scaleLimit) {
        // Growth turns into shrinking once per puff. params[0] records the turn, so the new rate,
        // about 0.025 to 0.04, is not drawn again at each step.
        p.scaleDirection = -1;
        p.scaleLimit = 0;
        p.scaleRate = RandomRange(250, 400, 1, random) * 0.0001;
        p.params[0] = 1;
      }
    } else if (p.scale <= 0) {
      p.opacity = 0;
    }
  }
}

void GemStarRule(ParticleList& list, double dt) {
  for (Particle& p : list) {
    p.params[1] += (p.params[3] == 0 ? -0.01 : 0.01) * dt;
    p.params[2] += 0.03 * dt;
    const double radius = p.motion[0] * Swell(p.params[2]);
    // Worked out afresh from the start point, so the orbit cannot drift away. The sine is
    // subtracted because y grows downwards.
    p.x = p.startX + radius * std::cos(p.params[1]);
    p.y = p.startY - radius * std::sin(p.params[1]);
    p.params[0] += dt;
    if (p.params[0] > p.params[4]) ShrinkBy(p, dt);
  }
}

void ShrinkRule(ParticleList& list, double dt) {
  for (Particle& p : list) {
    p.params[0] += dt;
    if (p.params[0] > p.params[1]) ShrinkBy(p, dt);
  }
}

void VortexRule(ParticleList& list, double dt) {
  for (Particle& p : list) {
    double& phase = p.params[0];
    if (phase < kVortexPhaseEnd) {
      phase += dt * p.params[3];
      if (phase > kVortexPhaseEnd) {
        phase = kVortexPhaseEnd;
        // With the direction no longer 1, the test below skips this swirl from now on and its size
        // stays 0.
        p.scale = 0;
        p.scaleDirection = -1;
        p.scaleLimit = 0;
      }
    }
    if (p.scaleDirection != 1) continue;
    p.params[3] = std::max(kVortexRateMin, p.params[3] - kVortexRateFall * dt);
    const double base = p.params[2] == 0 ? 0.3 : 0.2;
    // With params[1] at 0.3 and the base 0.3, the size peaks at 0.6 and comes close to 0 at both
    // ends of the phase.
    p.scale = std::max(0.0, p.params[1] * Swell(phase) + base);
    p.opacity = std::min(255.0, p.scale * 255);
  }
}

void FallingRule(ParticleList& list, double dt, int startParam, FallEnd end) {
  for (Particle& p : list) {
    double& vx = p.motion[0];
    double& vy = p.motion[1];
    const double friction = dt * p.motion[4];
    p.x += dt * vx;
    if (vx > 0) {
      // Friction stops at standstill: 0.03 less 0.05 gives 0, not a drift the other way.
      vx = std::max(0.0, vx - friction);
    } else if (vx < 0) {
      vx = std::min(0.0, vx + friction);
    }
    vy = std::min(p.motion[3], vy + dt * p.motion[2]);
    p.y += dt * vy;
    p.params[0] += dt;
    if (p.params[0] <= p.params[startParam]) continue;
    if (end == FallEnd::kShrink) {
      ShrinkBy(p, dt);
    } else {
      FadeBy(p, dt);
    }
  }
}

void SmallStarRule(ParticleList& list, double dt) {
  for (Particle& p : list) {
    p.params[1] += 0.05 * dt;
    const double wobble = 0.5 * Swell(p.params[1]);
    // Adding 1.57, a quarter turn, to the heading in params[2] gives the sideways direction.
    p.x += wobble * std::cos(p.params[2] + 1.57) * dt;
    p.y += wobble * std::sin(p.params[2] + 1.57) * dt;
    p.params[0] += dt;
    if (p.params[0] > p.params[3]) FadeBy(p, dt);
  }
}

}  // namespace vantrel
