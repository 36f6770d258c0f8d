// A picture being made by the generator: straight-alpha ARGB pixels, the layout the game's
// decoders hand to the texture loaders.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::assetgen {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row-major, top row first, alpha not premultiplied

  Image() = default;
  Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

  uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

}  // namespace vantrel::assetgen
