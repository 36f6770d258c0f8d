// Loaded pictures: a single picture, a tall strip cut into square pages, and frame sequences.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

// A device texture of the renderer's backend; 0 is "none".
using TextureHandle = uint32_t;

// One picture (or a rectangle cut from one) in the top-left corner of a square texture of side S,
// the smallest power of two (at least 2) not below its larger side; the rest is transparent black.
struct Texture {
  TextureHandle texture = 0;
  int32_t width = 0;
  int32_t height = 0;
  float extentU = 0;  // width / S: texture coordinate of the picture's right edge
  float extentV = 0;  // height / S
  int32_t bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom: (0, 0, width, height)
};

// A tall strip of frames cut into square pages of the strip's width.
struct SpriteSheet {
  std::vector<TextureHandle> pages;  // page i holds rows i*W .. (i+1)*W - 1
  int32_t pageWidth = 0;
  int32_t pageHeight = 0;
};

// How frames lie on a sheet and how fast they play.
struct Animation {
  int32_t frameCount = 0;     // index of the last frame
  int32_t framesInLine = 0;   // frames in one row of a page
  double currentFrame = 0;    // advanced while drawing
  int32_t frameWidth = 0;     // pixels
  int32_t frameHeight = 0;    // pixels
  double speed = 0;           // frames per tick
};

}  // namespace vantrel
