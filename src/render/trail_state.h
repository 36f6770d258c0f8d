// The fading copies a sprite leaves behind it while it moves: the flying letters' trail.
#pragma once

#include <cstdint>
#include <vector>

#include "render/texture.h"

namespace vantrel {

// How a sprite was drawn at one recorded point of its trail.
struct TrailPoint {
  double x = 0;
  double y = 0;
  double age = 0;  // ticks since the point was recorded
  Texture texture;
  int flip = 0;
  int centred = 0;
  uint32_t colour = 0xFFFFFFFF;  // its RGB is kept; the trail sets the opacity
  bool hasSource = false;
  int32_t source[4] = {0, 0, 0, 0};
  bool hasScale = false;
  float scale[2] = {1, 1};
  bool hasPivot = false;
  float pivot[2] = {0, 0};
  float rotation = 0;
  int filter = 0;
  bool hasCornerOffsets = false;
  float cornerOffsets[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

// A point of age a is drawn at opacity baseOpacity - a / ageDivisor x fadeFactor (truncated);
// once that is below 0 the point is dropped.
struct TrailState {
  double baseOpacity = 74;
  double ageDivisor = 0.9;
  double fadeFactor = 3.5;
  int maxPoints = 9;
  double minDistance = 15;         // pixels the sprite moves before a new point is recorded
  int drawSprite = 1;              // also draw the sprite itself after its trail
  std::vector<TrailPoint> points;  // oldest first
};

}  // namespace vantrel
