// The particle operations.
#include "effects/particle.h"

#include <algorithm>

#include "render/renderer.h"

namespace vantrel {

// Carries effect particles from emission to removal: EmitParticle fills a new record,
// AdvanceParticles changes it, PruneParticles drops it once Finished says so, and DrawParticles
// paints it or moves its animation on. Finished can compare with exact end values because
// AdvanceScale and AdvanceOpacity clamp to them. Its mode 0 depends on the frame that drawing
// advances.
void EmitParticle(ParticleList& list, const Animation& anim, double x, double y,
                  const ParticleMotion& motion, const ParticleScale& scale,
                  const ParticleRotation& rotation, const ParticleOpacity& opacity, int32_t loop,
                  int32_t flip, uint32_t colour, const ParticleParams& params) {
  // Growing the list may move its records, so references into it, including an anim taken from it,
  // are not valid after this line.
  Particle& p = list.emplace_back();
  p.x = p.startX = x;
  p.y = p.startY = y;
  p.motion = {motion.vx, motion.vy, motion.motion2, motion.motion3, motion.motion4};
  p.scale = scale.scale;
  p.scaleRate = scale.rate;
  p.scaleLimit = scale.limit;
  p.scaleDirection = scale.direction;
  p.angle = rotation.angle;
  p.spin = rotation.spin;
  p.opacity = opacity.value;
  p.opacityRate = opacity.rate;
  p.opacityDirection = opacity.direction;
  p.colour = colour;
  p.flip = flip;
  p.loop = loop;
  p.params = params;
  p.anim = anim;
}

namespace {

void AdvanceScale(Particle& p, double dt) {
  if (p.scaleDirection == 1) {
    // With limit 1, rate 0.1 and dt 1, a scale of 0.95 goes to 1.05 and is set back to 1. A scale
    // that starts past its limit jumps to it on the first call.
    if (p.scale < p.scaleLimit) p.scale += dt * p.scaleRate;
    if (p.scale > p.scaleLimit) p.scale = p.scaleLimit;
  } else if (p.scaleDirection == -1) {
    if (p.scale > p.scaleLimit) p.scale -= dt * p.scaleRate;
    if (p.scale < p.scaleLimit) p.scale = p.scaleLimit;
  }
}

void AdvanceOpacity(Particle& p, double dt) {
  if (p.opacityDirection == 1) {
    p.opacity = std::min(255.0, p.opacity + dt * p.opacityRate);
  } else if (p.opacityDirection == -1) {
    p.opacity = std::max(0.0, p.opacity - dt * p.opacityRate);
  }
}

bool Finished(const Particle& p, int mode) {
  switch (mode) {
    case 0:
      return p.anim.currentFrame == p.anim.frameCount && p.loop == 0;
    case 1:
      // The default scale record, 1 with limit 1 and direction 1, already counts as finished, so
      // lists pruned by mode 1 need another one at emission.
      return (p.scaleDirection == 1 && p.scale >= p.scaleLimit) ||
             (p.scaleDirection == -1 && p.scale <= p.scaleLimit);
    case 2:
      return (p.opacityDirection == 1 && p.opacity == 255) ||
             (p.opacityDirection == -1 && p.opacity == 0);
    default:
      return false;
  }
}

}  // namespace

void AdvanceParticles(ParticleList& list, double dt, int move, int scale, int rotate, int fade) {
  for (Particle& p : list) {
    if (move) {
      p.x += dt * p.motion[0];
      p.y += dt * p.motion[1];
    }
    if (scale) AdvanceScale(p, dt);
    if (rotate) p.angle += dt * p.spin;
    if (fade) AdvanceOpacity(p, dt);
  }
}

void PruneParticles(ParticleList& list, int mode) {
  std::erase_if(list, [mode](const Particle& p) { return Finished(p, mode); });
}

void DrawParticles(Renderer& renderer, ParticleList& list, const SpriteSheet& sheet, double dt,
                   int draw, int filter, double cameraX, double cameraY) {
  for (Particle& p : list) {
    // The fraction is dropped and only the low byte kept, so opacity must stay within 0..255: 256
    // would draw as 0.
    const uint32_t alpha = static_cast<uint32_t>(static_cast<int64_t>(p.opacity)) & 0xFF;
    p.colour = (p.colour & 0x00FFFFFF) | (alpha << 24);
    // A camera at 100.7 counts as 100, so scrolling shifts all particles by the same whole number
    // of pixels.
    const double x = p.x - static_cast<double>(static_cast<int64_t>(cameraX));
    const double y = p.y - static_cast<double>(static_cast<int64_t>(cameraY));
    const float scale[2] = {static_cast<float>(p.scale), static_cast<float>(p.scale)};
    renderer.DrawAnimationFrame(sheet, p.anim, x, y, dt, draw, p.loop, -1, p.flip, 1, 1, p.colour,
                                nullptr, scale, nullptr, static_cast<float>(p.angle), filter,
                                nullptr);
  }
}

}  // namespace vantrel
