// Cairo drawing of the plain stand-in pictures.
#include "assetgen/plain_art.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace vantrel::assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};

// The top byte is ignored: 0xFF804000 gives about 0.5, 0.25 and 0.
Rgb ToRgb(uint32_t colour) {
  return {((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0};
}

// Cairo keeps premultiplied alpha; the game's files keep it straight.
Image FromSurface(cairo_surface_t* surface) {
  // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows can be padded, so they are stepped by the stride and not by the width.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      auto channel = [&](int shift) -> uint32_t {
        const uint32_t c = (p >> shift) & 0xFF;
        // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. Alpha 0 is handled apart to avoid dividing by zero.
        return a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a);
      };
      image.At(x, y) = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
  return image;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // A larger radius would make opposite corners overlap.
  radius = std::min({radius, w / 2, h / 2});
  // Keeps Cairo from joining the first arc to an earlier point. The arcs then run clockwise, and
  // Cairo adds the straight edges between them.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// One cell at (x, y); `mark` in 0..1 places the frame mark along the cell's bottom.
void DrawCell(cairo_t* cr, double x, double y, double w, double h, PlainStyle style, Rgb c,
              double mark) {
  if (style == PlainStyle::kGlow) {
    const double radius = std::min(w, h) / 2;
    // The gradient reaches alpha 0 at half the shorter side, and Cairo continues that last stop
    // outwards, so the corners of the cell stay transparent.
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    return;
  }
  // Only a box keeps a gap around it. A box cell of 100 by 50 gets an inset of 4, a rim of 3 and a
  // corner radius of 10.
  const double inset = style == PlainStyle::kBox ? std::max(1.0, std::min(w, h) * 0.08) : 0;
  const double rim = std::clamp(std::min(w, h) * 0.06, 1.0, 4.0);
  // A stroke lies half on each side of its path, so the path is moved in by half the rim to keep
  // the outer edge from spilling into the next cell.
  RoundedRect(cr, x + inset + rim / 2, y + inset + rim / 2, w - 2 * inset - rim,
              h - 2 * inset - rim, style == PlainStyle::kBox ? std::min(w, h) * 0.2 : rim);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, rim);
  cairo_set_source_rgba(cr, c.r * 0.5, c.g * 0.5, c.b * 0.5, 1);
  cairo_stroke(cr);
  // A negative mark means none is wanted, and cells under 8 pixels either way get none.
  if (mark >= 0 && w >= 8 && h >= 8) {
    const double size = std::max(2.0, std::min(w, h) * 0.12);
    // Mark 0 touches the rim on the left and mark 1 the rim on the right, as the mark's own size
    // is taken off the way it travels.
    const double left = x + inset + rim + mark * (w - 2 * (inset + rim) - size);
    cairo_rectangle(cr, left, y + h - inset - rim - size * 1.5, size, size);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
  }
}

template <typename Draw>
Image Paint(int width, int height, Draw draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  // The pixels are copied out before the surface that owns them is destroyed.
  Image image = FromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace

uint32_t ColourForName(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a over the lower-case name
  for (char c : name) {
    // Capital ASCII letters are lowered first, so a name keeps its colour however its case is
    // written.
    hash ^= static_cast<uint8_t>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    hash *= 16777619u;
  }
  // A hue from the hash at a fixed, bright saturation and value.
  const double hue = (hash % 360) / 60.0;
  // The whole part of hue picks one of six sectors and f is the place within it. A remainder of 90
  // gives hue 1.5, so case 1 with f = 0.5 and the colour 0.63, 0.9, 0.36.
  const double f = hue - std::floor(hue);
  const double v = 0.9, s = 0.6, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  Rgb rgb{};
  switch (static_cast<int>(hue)) {
    case 0:
      rgb = {v, t, p};
      break;
    case 1:
      rgb = {q, v, p};
      break;
    case 2:
      rgb = {p, v, t};
      break;
    case 3:
      rgb = {p, q, v};
      break;
    case 4:
      rgb = {t, p, v};
      break;
    default:
      rgb = {v, p, q};
      break;
  }
  auto byte = [](double c) { return static_cast<uint32_t>(std::lround(c * 255)); };
  return 0xFF000000u | byte(rgb.r) << 16 | byte(rgb.g) << 8 | byte(rgb.b);
}

Image DrawPlainPicture(int width, int height, int cellWidth, int cellHeight, PlainStyle style,
                       uint32_t colour) {
  if (cellWidth <= 0) cellWidth = width;
  if (cellHeight <= 0) cellHeight = height;
  const int columns = std::max(1, width / cellWidth);
  const int rows = std::max(1, height / cellHeight);
  const int cells = columns * rows;
  return Paint(width, height, [&](cairo_t* cr) {
    for (int i = 0; i < cells; ++i) {
      // Five cells get marks at 0, 0.25, 0.5, 0.75 and 1. A single cell gets -1, which also avoids
      // dividing by zero.
      const double mark = cells > 1 ? double(i) / (cells - 1) : -1;
      DrawCell(cr, (i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight,
               style, ToRgb(colour), mark);
    }
  });
}

Image DrawPlainSheet(const SpriteDeclaration& sprite, uint32_t colour) {
  return Paint(SheetWidth(sprite), SheetHeight(sprite), [&](cairo_t* cr) {
    for (int i = 0; i < sprite.frames; ++i) {
      const FramePlace place = PlaceOfFrame(sprite, i);
      // The mark runs on over all the frames of the sprite and does not restart within it.
      const double mark = sprite.frames > 1 ? double(i) / (sprite.frames - 1) : -1;
      DrawCell(cr, place.x, place.y, sprite.frameWidth, sprite.frameHeight, PlainStyle::kBox,
               ToRgb(colour), mark);
    }
  });
}

}  // namespace vantrel::assetgen
