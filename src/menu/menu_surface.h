// A picture of the menu at a fixed place: panels, titles' companions, pages, knobs.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/texture.h"

namespace vantrel {

class Renderer;

class MenuSurface {
 public:
  // Loads the whole picture; a missing one shows the loader's "Can't load - " box and the
  // surface then draws nothing. Centred: (x, y) is the picture's centre, else its top-left.
  MenuSurface(Renderer& renderer, double x, double y, std::string_view path, bool centred);
  ~MenuSurface();
  MenuSurface(const MenuSurface&) = delete;
  MenuSurface& operator=(const MenuSurface&) = delete;

  // At (x + offsetX, y + offsetY), in its colour, unscaled, point sampled.
  void Draw(double offsetX, double offsetY) const;

  // Only red, green and blue change; the surface stays opaque.
  void SetTint(uint8_t red, uint8_t green, uint8_t blue);

  double x = 0;
  double y = 0;
  bool centred = false;
  uint32_t colour = 0xFFFFFFFF;

  bool Loaded() const { return texture_.texture != 0; }
  const Texture& Picture() const { return texture_; }

 private:
  Renderer& renderer_;
  Texture texture_;
};

}  // namespace vantrel
