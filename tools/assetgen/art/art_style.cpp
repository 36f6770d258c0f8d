// The shared palette, shading and sheet helpers of the drawn art.
#include "assetgen/art/art_style.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace vantrel::assetgen {

// Turns Cairo paths and a few base colours into shaded shapes, and drawn canvases into finished
// game images. A path builder adds an outline to the context, and a painter then fills it and uses
// it up. Finished pixels have their rim cleared and their colour spread into the transparent
// surroundings, in that order, for single pictures and for each frame of a sheet alike. The noise
// functions depend only on their arguments, so a texture comes out the same at every run.
Rgb OutlineTone(const Rgb& base) {
  return base.Darker(0.55);
}
Rgb HighlightTone(const Rgb& base) {
  return base.Lighter(0.45);
}
Rgb ShadowTone(const Rgb& base) {
  return base.Darker(0.3);
}

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace

// Paints the path now on the context and leaves the context without one. The path is copied first
// because each stroke and the clip use it up, while the outline, the body and both bevels need it.
// The other drawing state is saved and restored.
void PaintShape(cairo_t* cr, const Shade& shade) {
  cairo_path_t* path = cairo_copy_path(cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (shade.outline > 0) {
    cairo_append_path(cr, path);
    // A stroke lies half on each side of the path, so twice the width leaves `outline` pixels
    // outside; the body then covers the inner half.
    cairo_set_line_width(cr, 2 * shade.outline);
    SetSource(cr, OutlineTone(shade.base));
    cairo_stroke(cr);
  }
  // The body, lighter at the top left and darker at the bottom right.
  cairo_pattern_t* body = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.35, y1);
  const Rgb top = shade.base.Lighter(shade.gradient);
  const Rgb bottom = shade.base.Darker(shade.gradient);
  cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, shade.base.a);
  cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, shade.base.a);
  cairo_append_path(cr, path);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  // The clip takes the path kept by the fill and holds the bevels inside the shape. The outline
  // has to be drawn before this, or its outer half would be cut away.
  cairo_clip(cr);
  // A stroke of the path moved down-right leaves a band inside the upper-left edges; moved
  // up-left, a band inside the lower-right edges.
  if (shade.bevel > 0) {
    cairo_set_line_width(cr, 2 * shade.bevel);
    for (int side = 0; side < 2; ++side) {
      // With a bevel of 2 the first stroke is 4 wide and centred 2 pixels inside the left edge, so
      // it covers the first 4 pixels there. On the right edge the same stroke falls outside the
      // shape and is clipped.
      const double d = side == 0 ? shade.bevel : -shade.bevel;
      cairo_save(cr);
      cairo_translate(cr, d, d);
      cairo_append_path(cr, path);
      cairo_restore(cr);
      const Rgb tone = side == 0 ? HighlightTone(shade.base).WithAlpha(shade.highlight)
                                 : ShadowTone(shade.base).WithAlpha(shade.shadow);
      SetSource(cr, tone);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  cairo_path_destroy(path);
}

void PaintShape(cairo_t* cr, const Rgb& base) {
  PaintShape(cr, Shade{base});
}

// Draws a unit circle under a scale, which makes the round gradient an ellipse. Both radii must be
// nonzero, since Cairo rejects a scale of 0 and the context then stops drawing. No path may be
// pending, as the fill would include it.
void PaintSpecular(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(spot, 0.55, 1, 1, 1, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_set_source(cr, spot);
  cairo_fill(cr);
  cairo_pattern_destroy(spot);
  cairo_restore(cr);
}

// Returns a new pattern that the caller owns and must destroy, for example through FillWith;
// `shape` itself is left to its owner. The group also saves the state, so the changed operator
// ends with it.
cairo_pattern_t* InsideOf(cairo_t* cr, cairo_pattern_t* shape, double inset) {
  cairo_push_group(cr);
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  // Keeping only what the shape also covers when moved `inset` pixels each way wears its rim
  // away by that much.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  // Each pass multiplies the alpha by that of the moved shape. Opaque insides stay as they are,
  // but a shape at half alpha throughout would fade to 0.5 to the ninth power, about 0.002.
  for (int k = 0; k < 8; ++k) {
    const double a = k * kArtPi / 4;
    cairo_save(cr);
    cairo_translate(cr, inset * std::cos(a), inset * std::sin(a));
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  return cairo_pop_group(cr);
}

// The light falls off quickly near the centre and slowly toward the rim: an `alpha` of 0.8 is down
// to 0.44 at 40% of the radius and 0 at its edge.
void PaintGlow(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour, double alpha) {
  if (radius <= 0) return;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 0.4, colour.r, colour.g, colour.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kArtPi);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// The rotations add up, so 12 rays stand 30 degrees apart; `turn` is in radians. All rays are
// filled as one path, which keeps them from brightening where they overlap near the centre.
void PaintRays(cairo_t* cr, double cx, double cy, double radius, int count, double halfWidth,
               double turn, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  for (int i = 0; i < count; ++i) {
    cairo_rotate(cr, 2 * kArtPi / count);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, radius, -halfWidth);
    cairo_line_to(cr, radius, halfWidth);
    cairo_close_path(cr);
  }
  cairo_pattern_t* rays = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.98, 0.9, alpha);
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 1, 1, 0);
  FillWith(cr, rays);
  cairo_restore(cr);
}

void AddStop(cairo_pattern_t* pattern, double offset, const Rgb& colour) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

// Takes over the pattern and destroys it, so the caller must not use or destroy it afterwards. The
// current path is used up too.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// The rim is cleared before the colour is spread, because clearing also wipes the colour. The
// other way round, the rim would stay transparent black and could darken the edges when the
// picture is filtered.
Image FinishPicture(Canvas& canvas, bool clearRim) {
  Image image = canvas.ToImage();
  if (clearRim) ClearBorder(image, 0, 0, image.width, image.height);
  BleedColour(image);
  return image;
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is held to half the shorter side: a 40 by 10 box asked for 8 gets 5, which makes
  // its ends half circles. A negative radius becomes 0.
  radius = std::max(0.0, std::min({radius, w / 2, h / 2}));
  // Without a new subpath, Cairo would join the first arc to the point where an earlier shape
  // ended.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kArtPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kArtPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kArtPi / 2, kArtPi);
  cairo_arc(cr, x + radius, y + radius, radius, kArtPi, 3 * kArtPi / 2);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kArtPi);
  cairo_close_path(cr);
  // The scale is undone while the path stays, because Cairo stores points already transformed. A
  // later stroke therefore keeps an even width round the ellipse.
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Corners alternate between the two radii, starting straight up when `rotation` is 0. Five
    // points give ten corners, 36 degrees apart.
    const double a = rotation - kArtPi / 2 + i * kArtPi / points;
    const double x = cx + r * std::cos(a);
    const double y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

// `size` is a scale and not a width: at 1 the heart is 30 pixels wide, its tip 13 below the centre
// and its notch 7 above. The right half mirrors the left, so a change to one needs the same in the
// other.
void HeartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 13 * s);
  cairo_curve_to(cr, cx - 4 * s, cy + 8 * s, cx - 15 * s, cy + 2 * s, cx - 15 * s, cy - 5 * s);
  cairo_curve_to(cr, cx - 15 * s, cy - 12 * s, cx - 5 * s, cy - 15 * s, cx, cy - 7 * s);
  cairo_curve_to(cr, cx + 5 * s, cy - 15 * s, cx + 15 * s, cy - 12 * s, cx + 15 * s, cy - 5 * s);
  cairo_curve_to(cr, cx + 15 * s, cy + 2 * s, cx + 4 * s, cy + 8 * s, cx, cy + 13 * s);
  cairo_close_path(cr);
}

// Relies on unsigned arithmetic wrapping round, which also makes negative coordinates valid.
// Changing a constant or shift changes every texture built on it.
uint32_t HashInt(uint32_t seed, int x, int y) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
               static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Both 0 and 1 can come out, as the divisor is the largest 32-bit value.
double HashNoise(uint32_t seed, int x, int y) {
  return HashInt(seed, x, y) / 4294967295.0;
}

// Blends the noise of the four whole-number points around (x, y). A positive `period` makes the
// pattern repeat after that many units, so a texture can tile without a seam; 0 or less leaves it
// unbounded.
double ValueNoise(uint32_t seed, double x, double y, int period) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  int x0 = static_cast<int>(fx);
  int y0 = static_cast<int>(fy);
  int x1 = x0 + 1;
  int y1 = y0 + 1;
  if (period > 0) {
    // The second step brings negative remainders into range: with a period of 8, -1 becomes 7.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    x0 = wrap(x0);
    x1 = wrap(x1);
    y0 = wrap(y0);
    y1 = wrap(y1);
  }
  // The curve is flat at 0 and 1, so no creases show along the grid lines; 0.25 becomes about
  // 0.156.
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double a = HashNoise(seed, x0, y0);
  const double b = HashNoise(seed, x1, y0);
  const double c = HashNoise(seed, x0, y1);
  const double d = HashNoise(seed, x1, y1);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

uint32_t ToArgb(const Rgb& c) {
  // Clamping keeps a value outside 0 to 1 from spilling into the neighbouring channel. Rounding
  // turns 0.5 into 128.
  auto byte = [](double v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Rgb FromArgb(uint32_t argb) {
  return Rgb{((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
             (argb >> 24) / 255.0};
}

// Copies the image into a temporary Cairo surface and paints it with its top left at (x, y). The
// context's source is replaced and not put back.
void PaintImage(cairo_t* cr, const Image& image, double x, double y) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < image.height; ++row) {
    // Rows are found through the stride, since Cairo may make them longer than the image is wide.
    auto* out = reinterpret_cast<uint32_t*>(data + std::ptrdiff_t(row) * stride);
    for (int col = 0; col < image.width; ++col) {
      // Cairo wants colour premultiplied by alpha.
      const uint32_t p = image.At(col, row);
      const uint32_t a = p >> 24;
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
      auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
      out[col] = a << 24 | mul((p >> 16) & 0xFF) << 16 | mul((p >> 8) & 0xFF) << 8 | mul(p & 0xFF);
    }
  }
  // Cairo must be told that the pixels were written directly, or it may paint from stale data.
  cairo_surface_mark_dirty(surface);
  cairo_set_source_surface(cr, surface, x, y);
  cairo_paint(cr);
  cairo_surface_destroy(surface);
}

// Gives transparent pixels the mean colour of their known neighbours while their alpha stays 0.
// Each pass reaches one pixel further out, so 2 passes colour a band two pixels wide.
void BleedColour(Image& image, int passes) {
  const int w = image.width;
  const int h = image.height;
  // Pixels that already carry a colour worth spreading: visible ones at first.
  std::vector<uint8_t> known(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) known[i] = (image.pixels[i] >> 24) != 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Pixels filled in this pass count only from the next one, so the result does not depend on
    // the scanning order.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t i = std::size_t(y) * w + x;
        if (known[i]) continue;
        uint32_t r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const std::size_t j = std::size_t(ny) * w + nx;
            if (!known[j]) continue;
            const uint32_t p = image.pixels[j];
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
            ++n;
          }
        }
        // No neighbour has a colour yet; a later pass may reach this pixel. This also keeps the
        // mean from dividing by zero.
        if (n == 0) continue;
        image.pixels[i] = (r / n) << 16 | (g / n) << 8 | (b / n);
        next[i] = 1;
      }
    }
    known.swap(next);
  }
}

// Replaces each colour by what it would look like over white and keeps the alpha. At alpha 128 a
// channel of 100 becomes 177; at 0 it becomes 255, which overwrites any spread colour. A second
// call would lighten the picture again.
void MakeGlowPicture(Image& image) {
  for (uint32_t& p : image.pixels) {
    const uint32_t a = p >> 24;
    auto lift = [a](uint32_t c) { return 255 - ((255 - c) * a + 127) / 255; };
    p = a << 24 | lift((p >> 16) & 0xFF) << 16 | lift((p >> 8) & 0xFF) << 8 | lift(p & 0xFF);
  }
}

// Wipes a frame one pixel wide just inside the rectangle, colour and alpha both; parts outside the
// image are skipped.
void ClearBorder(Image& image, int x, int y, int width, int height) {
  auto clear = [&image](int px, int py) {
    if (px >= 0 && py >= 0 && px < image.width && py < image.height) image.At(px, py) = 0;
  };
  for (int i = 0; i < width; ++i) {
    clear(x + i, y);
    clear(x + i, y + height - 1);
  }
  for (int i = 0; i < height; ++i) {
    clear(x, y + i);
    clear(x + width - 1, y + i);
  }
}

Image DrawFrames(const SpriteDeclaration& sprite, const FrameArt& art) {
  Image sheet(SheetWidth(sprite), SheetHeight(sprite));
  for (int i = 0; i < sprite.frames; ++i) {
    // Each frame has its own canvas, so neither its drawing nor its spread colour can run into the
    // neighbouring cell.
    Canvas canvas(sprite.frameWidth, sprite.frameHeight);
    // The last argument stops short of 1, at 0.875 for the last of 8 frames, so a looping motion
    // does not show its first pose twice.
    art(canvas.Cr(), i, sprite.frames, double(i) / sprite.frames);
    Image frame = canvas.ToImage();
    ClearBorder(frame, 0, 0, frame.width, frame.height);
    BleedColour(frame);
    const FramePlace place = PlaceOfFrame(sprite, i);
    Blit(frame, sheet, place.x, place.y);
  }
  return sheet;
}

// Gives a world index from 0 to 2, so a path with "Worlds\2" gives 1. Only one digit is read, and
// a path without a digit from 1 to 3 there falls back to 0.
int WorldOfPath(std::string_view path) {
  std::string lower(path);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view folder : {"worlds\\", "worlds/"}) {
    const std::size_t at = lower.find(folder);
    if (at == std::string::npos || at + folder.size() >= lower.size()) continue;
    const char digit = lower[at + folder.size()];
    if (digit >= '1' && digit <= '3') return digit - '1';
  }
  return 0;
}

// The colours are matched to the fields of WorldPalette by position, so reordering either one
// alone would mix them up. The table is built once, and the reference stays valid while the
// program runs.
const WorldPalette& PaletteOf(int world) {
  static const WorldPalette kPalettes[3] = {
      // Desert temple: peach sky, sandstone bricks, ochre sediment, dark plum granite slabs
      // with gold rivets so the undiggable stone never reads as sand.
      {Rgb::Hex(0xF29A5E), Rgb::Hex(0xFFE4A8), Rgb::Hex(0xE7A978), Rgb::Hex(0xD99A5E),
       Rgb::Hex(0xE8B868), Rgb::Hex(0xC7773F), Rgb::Hex(0x7A5A74), Rgb::Hex(0xF2C24A),
       Rgb::Hex(0xA0673A), Rgb::Hex(0xC08A3C), Rgb::Hex(0x3FB6B0), Rgb::Hex(0xFFD870),
       Rgb::Hex(0xC99452)},
      // Sunlit ruins by the sea: blue sky and sea, cream limestone, grassy earth, blue-grey
      // marble with bronze rivets.
      {Rgb::Hex(0x4AA8EE), Rgb::Hex(0xCDEFFF), Rgb::Hex(0x8EC3D8), Rgb::Hex(0x7FB46A),
       Rgb::Hex(0xEADFC2), Rgb::Hex(0xA0734A), Rgb::Hex(0x7F93AE), Rgb::Hex(0xD7914A),
       Rgb::Hex(0x9C6B40), Rgb::Hex(0x8C9AA8), Rgb::Hex(0xE0584A), Rgb::Hex(0xFFF2B0),
       Rgb::Hex(0x6F9CC0)},
      // Northern ice cave: near-black blue, frozen grey-blue bricks, packed snow, dark basalt
      // slabs with iron rivets.
      {Rgb::Hex(0x10162E), Rgb::Hex(0x2A3868), Rgb::Hex(0x34457A), Rgb::Hex(0x415A8C),
       Rgb::Hex(0x8FA3C4), Rgb::Hex(0xCFE4F4), Rgb::Hex(0x4C5670), Rgb::Hex(0xA9C2D8),
       Rgb::Hex(0x7C6A5E), Rgb::Hex(0x9AB8D0), Rgb::Hex(0x7AD8FF), Rgb::Hex(0x9EF0FF),
       Rgb::Hex(0x4E6890)},
  };
  // An index outside 0 to 2 gets the first palette.
  return kPalettes[world >= 0 && world < 3 ? world : 0];
}

}  // namespace vantrel::assetgen
