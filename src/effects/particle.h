// Particles: the small value records behind every short-lived visual of a level, and the four
// operations that emit, advance, prune and draw a list of them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/texture.h"

namespace vantrel {

class Renderer;

constexpr int kParticleParams = 20;
using ParticleParams = std::array<double, kParticleParams>;

struct Particle {
  double x = 0, y = 0;            // world pixels: the centre
  double startX = 0, startY = 0;  // where it was emitted
  // [0], [1] the velocity in pixels per tick; [2..4] free for the effect's own rule.
  std::array<double, 5> motion{};
  double scale = 1;
  double scaleRate = 0;  // per tick
  double scaleLimit = 1;
  int32_t scaleDirection = 1;  // 1 grows to the limit, -1 shrinks to it, other values: left alone
  double angle = 0;            // radians
  double spin = 0;             // radians per tick
  double opacity = 255;        // 0..255
  double opacityRate = 0;      // per tick
  int32_t opacityDirection = -1;  // 1 rises to 255, -1 falls to 0, other values: left alone
  uint32_t colour = 0xFFFFFFFF;   // ARGB; the alpha byte is the opacity at every draw
  int32_t flip = 0;
  int32_t loop = 0;  // 0 plays the animation once and holds its last frame
  ParticleParams params{};
  Animation anim;  // the particle's own copy
};

using ParticleList = std::vector<Particle>;

// The optional parts of an emission; a default-made record is the value used when it is absent.
struct ParticleMotion {
  double vx = 0, vy = 0;  // pixels per tick
  double motion2 = 0, motion3 = 0, motion4 = 0;
};
struct ParticleScale {
  double scale = 1, rate = 0, limit = 1;
  int32_t direction = 1;
};
struct ParticleRotation {
  double angle = 0, spin = 0;
};
struct ParticleOpacity {
  double value = 255, rate = 0;
  int32_t direction = -1;
};

// Appends one particle at (x, y), which is also its start; the animation is copied as it is,
// its current frame included.
void EmitParticle(ParticleList& list, const Animation& anim, double x, double y,
                  const ParticleMotion& motion = {}, const ParticleScale& scale = {},
                  const ParticleRotation& rotation = {}, const ParticleOpacity& opacity = {},
                  int32_t loop = 0, int32_t flip = 0, uint32_t colour = 0xFFFFFFFF,
                  const ParticleParams& params = {});

// Applies the enabled integrations over dt ticks to every particle, in list order. Scale and
// opacity stop exactly at their limits, so that the prune modes see the end values.
void AdvanceParticles(ParticleList& list, double dt, int move, int scale, int rotate, int fade);

// Removes the finished particles, keeping the order of the rest. Mode 0: a one-shot animation
// has ended; 1: the scale has reached its limit; 2: the opacity has reached its end. Other modes
// remove nothing.
void PruneParticles(ParticleList& list, int mode);

// Draws every particle oldest first (later ones on top) at its position less the truncated
// camera, centred, with its opacity as alpha; with draw 0 only advances the animations by dt
// (-1: the frame's FrameStep). Filter non-zero samples bilinearly.
void DrawParticles(Renderer& renderer, ParticleList& list, const SpriteSheet& sheet, double dt,
                   int draw, int filter, double cameraX, double cameraY);

}  // namespace vantrel
