// Cairo surfaces to pictures.
#include "assetgen/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace vantrel::assetgen {

// Does the colour arithmetic, owns the surface and context that art is drawn on, and copies
// finished pixels. ToImage converts what was drawn through the context into a separate picture,
// and Blit places one picture inside another. The context a Canvas hands out is destroyed with it,
// so it must not be used after that.
Rgb Rgb::Hex(uint32_t rrggbb, double alpha) {
  return Rgb{((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0,
             (rrggbb & 0xFF) / 255.0, alpha};
}

Rgb Rgb::Lighter(double amount) const {
  const double target = amount >= 0 ? 1.0 : 0.0;
  // Amounts beyond 1 stop at pure white or black. A channel of 0.4 becomes 0.7 at 0.5 and 0.2 at
  // -0.5.
  const double t = std::min(1.0, std::fabs(amount));
  return Rgb{r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
}

Rgb Rgb::Mix(const Rgb& other, double t) const {
  return Rgb{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
             a + (other.a - a) * t};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::SetColour(const Rgb& colour) {
  cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
}

Image Canvas::ToImage() {
  cairo_surface_flush(surface_);
  Image image(width_, height_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    // The stride counts bytes and may include padding, so the row offset is added before the cast.
    const auto* row = reinterpret_cast<const uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width_; ++x) {
      // Cairo keeps colour premultiplied by alpha; the game's pictures carry it straight.
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) {
        image.At(x, y) = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128. The cap keeps a
      // channel from spilling into its neighbour.
      auto unmultiply = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      image.At(x, y) = (a << 24) | (unmultiply((p >> 16) & 0xFF) << 16) |
                       (unmultiply((p >> 8) & 0xFF) << 8) | unmultiply(p & 0xFF);
    }
  }
  return image;
}

void Blit(const Image& frame, Image& sheet, int x, int y) {
  for (int row = 0; row < frame.height; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= sheet.height) continue;
    for (int col = 0; col < frame.width; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= sheet.width) continue;
      // Replaces the pixel, alpha included, without blending, so clear frame pixels erase what the
      // sheet held.
      sheet.At(tx, ty) = frame.At(col, row);
    }
  }
}

}  // namespace vantrel::assetgen
