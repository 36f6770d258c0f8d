// A Cairo drawing surface that becomes one of the generator's pictures, and the small drawing
// vocabulary every piece of art shares (colours, outlines, light from the top left).
#pragma once

#include <cairo.h>

#include <cstdint>

#include "assetgen/image.h"

namespace vantrel::assetgen {

// An opaque or translucent colour as Cairo takes it, built from 0xRRGGBB.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static Rgb Hex(uint32_t rrggbb, double alpha = 1.0);
  // Towards white (amount > 0) or black (amount < 0), by the fraction |amount|.
  Rgb Lighter(double amount) const;
  Rgb Darker(double amount) const { return Lighter(-amount); }
  Rgb WithAlpha(double alpha) const { return Rgb{r, g, b, alpha}; }
  Rgb Mix(const Rgb& other, double t) const;
};

class Canvas {
 public:
  Canvas(int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  cairo_t* Cr() { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void SetColour(const Rgb& colour);
  // The picture as straight-alpha ARGB, as the writers take it.
  Image ToImage();

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Copies `frame` into `sheet` with its top-left corner at (x, y); pixels outside are dropped.
void Blit(const Image& frame, Image& sheet, int x, int y);

}  // namespace vantrel::assetgen
