// Where a sprite's four corners land on the logical screen: position, centring, corner offsets,
// pivot, scale, flip and rotation, measured the way the game's pictures were placed.
#pragma once

#include <cstdint>

#include "render/render_backend.h"

namespace vantrel {

// One sprite as DrawSprite and DrawAnimationFrame describe it, after shake and brightness.
struct SpriteGeometry {
  double x = 0;  // top-left corner, or centre when centred; screen pixels, y downward
  double y = 0;
  int width = 0;  // the drawn rectangle (source rectangle or frame cell), pixels
  int height = 0;
  bool flip = false;
  bool centred = false;
  const float* scale = nullptr;          // sx, sy; null is (1, 1)
  const float* pivot = nullptr;          // from the top-left corner, x right, y up; null: centre
  float rotation = 0;                    // radians, counter-clockwise on screen
  const float* cornerOffsets = nullptr;  // 4 x (dx, dy), y up, TL TR BR BL, before the transform
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates of the top-left and bottom-right
  uint32_t colours[4] = {0, 0, 0, 0};    // TL, TR, BR, BL
};

// The corners for a screen of screenWidth x screenHeight. The sprite is placed in a y-up space
// centred on the screen, with whole-pixel halves, so that a sprite drawn at (0, 0) covers the
// top-left pixels one texel each.
Quad BuildSpriteQuad(const SpriteGeometry& sprite, int screenWidth, int screenHeight);

// Each of red, green and blue becomes the integer part of c x percent / 100, low 8 bits kept;
// alpha is untouched.
uint32_t ScaleBrightness(uint32_t argb, double percent);

}  // namespace vantrel
