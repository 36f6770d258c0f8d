// Skies, scenery and clouds. Scenery stays softer and lower in contrast than the blocks in front
// of it, so the playing field always reads first.
#include "assetgen/art/world_backgrounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen {

namespace {

using Stops = std::initializer_list<std::pair<double, uint32_t>>;

// Passes the colour's own alpha on, so a colour made with WithAlpha or with a second argument to
// Hex paints translucent. The gradient helpers below behave differently.
void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The caller owns the returned pattern and must destroy it after setting it as the source. Each
// stop takes its opacity from `alpha`, not from the colour. Outside y0 to y1 cairo extends the end
// colours, so a shape may reach past the range without leaving a gap.
cairo_pattern_t* VerticalPattern(double y0, double y1, Stops stops, double alpha = 1) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const auto& [at, colour] : stops) {
    const Rgb c = Rgb::Hex(colour);
    cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, alpha);
  }
  return pattern;
}

// Fills the current path and uses it up, so a shape needed again has to be built again. Destroying
// the pattern here is fine because the context holds its own reference; it also stays the current
// source until another is set.
void FillVertical(cairo_t* cr, double y0, double y1, Stops stops, double alpha = 1) {
  cairo_pattern_t* pattern = VerticalPattern(y0, y1, stops, alpha);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// A ridge line y(x) from a few waves, closed down to `bottom`.
struct Wave {
  // Amplitude and length are in pixels, phase in radians. Length is a divisor, so it must not be
  // zero.
  double amplitude, length, phase;
};
// The result stays within the base plus or minus the sum of the amplitudes. For base 690 with
// amplitudes 14, 8 and 20 that is 648 to 732, which helps when placing things on or behind a
// ridge.
double Ridge(double x, double base, std::initializer_list<Wave> waves) {
  double y = base;
  for (const Wave& w : waves) y += w.amplitude * std::sin(2 * kArtPi * x / w.length + w.phase);
  return y;
}
// Only builds the path; the caller fills it. The outline starts 2 pixels left of zero and ends 2
// past `width`, so with the canvas width its upright sides and their outline fall outside the
// picture.
void RidgePath(cairo_t* cr, double width, double base, double bottom,
               std::initializer_list<Wave> waves) {
  cairo_move_to(cr, -2, bottom);
  for (double x = -2; x <= width + 2; x += 2) cairo_line_to(cr, x, Ridge(x, base, waves));
  cairo_line_to(cr, width + 2, bottom);
  cairo_close_path(cr);
}
// The light along a ridge's crest.
void RidgeCrest(cairo_t* cr, double width, double base, std::initializer_list<Wave> waves,
                const Rgb& light, double lineWidth) {
  // The line is moved down by half its width so that it lies on the ground instead of sticking out
  // above it. At width 3 the centre runs 1.5 below the ridge. Base and waves must equal those
  // given to RidgePath, or the light leaves the edge.
  cairo_move_to(cr, -2, Ridge(-2, base, waves) + lineWidth / 2);
  for (double x = -2; x <= width + 2; x += 2) {
    cairo_line_to(cr, x, Ridge(x, base, waves) + lineWidth / 2);
  }
  cairo_set_line_width(cr, lineWidth);
  SetSource(cr, light);
  cairo_stroke(cr);
}

// Breaks up the bands of smooth gradients with a one-step speckle.
void Dither(Image& image, uint32_t seed) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& p = image.At(x, y);
      // Fully transparent pixels stay untouched, so the open parts of a near layer gain no stray
      // colour values.
      if ((p >> 24) == 0) continue;
      // The remainder 0, 1 or 2 becomes a step of -1, 0 or 1. All three channels share it, so the
      // speckle changes brightness rather than hue, and the same seed gives the same picture
      // again.
      const int d = static_cast<int>(HashInt(seed, x, y) % 3) - 1;
      // Without the clamp, 0 - 1 or 255 + 1 would spill into the bits of the other channels when
      // the pixel is packed again.
      auto ch = [d](uint32_t c) { return static_cast<uint32_t>(std::clamp(int(c) + d, 0, 255)); };
      p = (p & 0xFF000000u) | ch((p >> 16) & 0xFF) << 16 | ch((p >> 8) & 0xFF) << 8 | ch(p & 0xFF);
    }
  }
}

// Background shapes get a softer, thinner outline than the playing pieces.
Shade SceneryShade(const Rgb& base) {
  // Crystals and the icicles in Stalactites pass a Shade of their own, and Pyramid uses flat
  // fills, so a change here does not reach them.
  return Shade{base, 1.5, 2.0, 0.1, 0.55, 0.45};
}

// Two triangles share the edge from the apex to a point a quarter of `half` right of centre. With
// cx 190, half 150 and height 170 on base 565, the apex is at (190, 395) and the faces meet at x
// 227.5.
void Pyramid(cairo_t* cr, double cx, double base, double half, double height, const Rgb& lit,
             const Rgb& shaded) {
  cairo_move_to(cr, cx - half, base);
  cairo_line_to(cr, cx, base - height);
  cairo_line_to(cr, cx + half * 0.25, base);
  cairo_close_path(cr);
  SetSource(cr, lit);
  cairo_fill(cr);
  cairo_move_to(cr, cx, base - height);
  cairo_line_to(cr, cx + half, base);
  cairo_line_to(cr, cx + half * 0.25, base);
  cairo_close_path(cr);
  SetSource(cr, shaded);
  cairo_fill(cr);
}

// `base` is the y of the foot and the column grows upward from it. The footing is 1.4 widths wide
// and the capital 1.5, so leave room for them when spacing columns.
void Column(cairo_t* cr, double cx, double base, double width, double height, const Rgb& stone,
            bool broken) {
  // Shaft with flutes, then base and capital.
  const double top = base - height;
  if (broken) {
    cairo_move_to(cr, cx - width / 2, base);
    // The jagged top runs through top + 10, top, top + 14 and top + 6 from left to right; a broken
    // column gets no capital to cover it.
    cairo_line_to(cr, cx - width / 2, top + 10);
    cairo_line_to(cr, cx - width / 6, top);
    cairo_line_to(cr, cx + width / 5, top + 14);
    cairo_line_to(cr, cx + width / 2, top + 6);
    cairo_line_to(cr, cx + width / 2, base);
    cairo_close_path(cr);
  } else {
    // The shaft starts 8 below the top and the capital is 9 high, so they overlap by one pixel and
    // no gap shows.
    cairo_rectangle(cr, cx - width / 2, top + 8, width, height - 8);
  }
  PaintShape(cr, SceneryShade(stone));
  cairo_set_line_width(cr, 1.5);
  SetSource(cr, stone.Darker(0.18).WithAlpha(0.7));
  for (int i = 1; i < 4; ++i) {
    const double x = cx - width / 2 + width * i / 4;
    // On a broken column the flutes start at 18, below the deepest notch at 14, so none is drawn
    // across the open air.
    cairo_move_to(cr, x, top + (broken ? 18 : 10));
    cairo_line_to(cr, x, base - 4);
  }
  cairo_stroke(cr);
  RoundedRectPath(cr, cx - width * 0.7, base - 8, width * 1.4, 8, 2);
  PaintShape(cr, SceneryShade(stone.Lighter(0.05)));
  if (!broken) {
    RoundedRectPath(cr, cx - width * 0.75, top, width * 1.5, 9, 2);
    PaintShape(cr, SceneryShade(stone.Lighter(0.08)));
  }
}

// The trunk is a closed outline 12 wide at the foot and 6 at the crown. `lean` moves only the
// crown sideways, to the left when negative. The fronds come after the trunk so that they cover
// its top.
void Palm(cairo_t* cr, double x, double base, double height, double lean, const Rgb& trunk,
          const Rgb& leaf) {
  const double topX = x + lean;
  const double topY = base - height;
  cairo_move_to(cr, x - 6, base);
  cairo_curve_to(cr, x - 4, base - height * 0.5, topX - 8, topY + height * 0.3, topX - 3, topY);
  cairo_line_to(cr, topX + 3, topY);
  cairo_curve_to(cr, topX - 2, topY + height * 0.3, x + 4, base - height * 0.5, x + 6, base);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(trunk));
  for (int i = 0; i < 7; ++i) {
    // The fronds fan out around straight up, 0.48 radians apart. The alternating 0.1 keeps the fan
    // from being even: the first ends up almost level to the left, the last a little above level
    // to the right.
    const double a = -kArtPi / 2 + (i - 3) * 0.48 + (i % 2 ? 0.1 : -0.1);
    const double len = 46 + (i % 3) * 8;
    const double ex = topX + len * std::cos(a) * 1.2;
    // Outer fronds droop by 9 more pixels per step from the middle. The first tip ends about 36
    // below the crown, the middle one about 17 above it.
    const double ey = topY + len * std::sin(a) * 0.6 + std::fabs(i - 3) * 9 + 10;
    // nx and ny point across the frond. The outward curve adds them and the returning one
    // subtracts them, which gives the leaf its breadth.
    const double nx = -std::sin(a) * 7;
    const double ny = std::cos(a) * 4;
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, topX + (ex - topX) * 0.4 + nx, topY + (ey - topY) * 0.2 - 14 + ny,
                   ex - nx * 0.3, ey - 6, ex, ey);
    cairo_curve_to(cr, ex - nx * 0.6, ey - 2, topX + (ex - topX) * 0.4 - nx,
                   topY + (ey - topY) * 0.4 - 6, topX, topY + 3);
    cairo_close_path(cr);
    PaintShape(cr, SceneryShade(i % 2 ? leaf : leaf.Lighter(0.08)));
  }
}

// Both sides bulge through control points up to 16 pixels out, whatever the height, so a taller
// tree looks slimmer.
void Cypress(cairo_t* cr, double x, double base, double height, const Rgb& leaf) {
  cairo_move_to(cr, x, base - height);
  cairo_curve_to(cr, x + 16, base - height * 0.7, x + 14, base - 10, x + 3, base);
  cairo_line_to(cr, x - 3, base);
  cairo_curve_to(cr, x - 14, base - 10, x - 16, base - height * 0.7, x, base - height);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(leaf));
}

// A clump of ice crystals: long lit prisms with a white edge on the left.
void Crystals(cairo_t* cr, double x, double base, double scale, const Rgb& ice, uint32_t seed) {
  // Five prisms fan out around straight up, the middle one half as long again. All variation comes
  // from the seed, so the same seed draws the same clump.
  for (int i = 0; i < 5; ++i) {
    const double a = -kArtPi / 2 + (i - 2) * 0.32 + (HashNoise(seed, i, 0) - 0.5) * 0.2;
    const double len = scale * (30 + HashNoise(seed, i, 1) * 40) * (i == 2 ? 1.5 : 1);
    const double w = scale * (7 + HashNoise(seed, i, 2) * 4);
    // The spacing uses each prism's own width; the middle one stands exactly on x.
    const double bx = x + (i - 2) * w * 0.9;
    const double tx = bx + len * std::cos(a);
    const double ty = base + len * std::sin(a);
    const double px = -std::sin(a) * w / 2;
    const double py = std::cos(a) * w / 2;
    cairo_move_to(cr, bx - px, base - py);
    // The sides narrow to 0.6 of the width and stop 4 pixels short of the tip's height, which
    // leaves a pointed cap. That 4 does not follow `scale`, so the cap looks blunter on large
    // clumps.
    cairo_line_to(cr, tx - px * 0.6, ty - py * 0.6 + 4);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, tx + px * 0.6, ty + py * 0.6 + 4);
    cairo_line_to(cr, bx + px, base + py);
    cairo_close_path(cr);
    PaintShape(cr, Shade{ice.WithAlpha(0.9), 1.5, 1.5, 0.25, 0.9, 0.5});
  }
}

// Hanging rock spikes along the top of the cave.
void Stalactites(cairo_t* cr, double width, const Rgb& rock, const Rgb& ice, uint32_t seed) {
  cairo_move_to(cr, -2, -2);
  double x = -2;
  int i = 0;
  // Spikes are laid side by side until they pass the right edge, so their number follows from the
  // hashed widths. Each width must be positive or the loop would not end.
  while (x < width + 2) {
    const double w = 30 + HashNoise(seed, i, 0) * 50;
    // Every third spike may grow much longer than its neighbours, which breaks up the row.
    const double len = 30 + HashNoise(seed, i, 1) * (i % 3 == 0 ? 150 : 70);
    const double base = 20 + HashNoise(seed, i, 2) * 30;
    cairo_line_to(cr, x, base);
    cairo_curve_to(cr, x + w * 0.3, base + len * 0.4, x + w * 0.45, base + len, x + w * 0.5,
                   base + len);
    cairo_curve_to(cr, x + w * 0.55, base + len, x + w * 0.7, base + len * 0.4, x + w, base);
    x += w;
    ++i;
  }
  cairo_line_to(cr, width + 2, -2);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(rock));
  // Icicles between the spikes.
  for (int k = 0; k < 26; ++k) {
    // The shifted seed draws separate values, so the icicles do not repeat the numbers that shaped
    // the spikes.
    const double ix = HashNoise(seed + 5, k, 0) * width;
    const double il = 12 + HashNoise(seed + 5, k, 1) * 30;
    const double iy = 30 + HashNoise(seed + 5, k, 2) * 20;
    cairo_move_to(cr, ix - 4, iy);
    cairo_line_to(cr, ix, iy + il);
    cairo_line_to(cr, ix + 4, iy);
    cairo_close_path(cr);
    PaintShape(cr, Shade{ice.WithAlpha(0.85), 1.0, 1.0, 0.2, 0.9, 0.4});
  }
}

// Both curves arrive at the top with a level tangent, so the tip is round and has no crease where
// the halves meet.
void Stalagmite(cairo_t* cr, double x, double base, double width, double height, const Rgb& rock) {
  cairo_move_to(cr, x - width / 2, base);
  cairo_curve_to(cr, x - width * 0.3, base - height * 0.5, x - width * 0.1, base - height, x,
                 base - height);
  cairo_curve_to(cr, x + width * 0.1, base - height, x + width * 0.3, base - height * 0.5,
                 x + width / 2, base);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(rock));
}

// Painted from back to front. Positions such as the sun at (650, 330) are fixed pixels, and width
// and height only extend the sky and the ground, so another size crops or uncovers the scene
// instead of scaling it.
Image DesertFar(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  cairo_rectangle(cr, 0, 0, width, height);
  FillVertical(cr, 0, 560, {{0, 0xC8607E}, {0.45, 0xEE8E62}, {0.8, 0xFFC685}, {1, 0xFFE2A6}});
  PaintGlow(cr, 650, 330, 260, Rgb::Hex(0xFFF0C0), 0.55);
  EllipsePath(cr, 650, 330, 58, 58);
  SetSource(cr, Rgb::Hex(0xFFF3CC));
  cairo_fill(cr);
  // Far mesas in haze, then the pyramids.
  RidgePath(cr, width, 520, height, {{14, 310, 0.4}, {8, 120, 1.3}, {22, 700, 2.0}});
  FillVertical(cr, 480, 620, {{0, 0xE2A08C}, {1, 0xE8B090}});
  Pyramid(cr, 190, 565, 150, 170, Rgb::Hex(0xEDB894), Rgb::Hex(0xC98C80));
  Pyramid(cr, 360, 565, 80, 92, Rgb::Hex(0xEAB896), Rgb::Hex(0xC79084));
  Pyramid(cr, 860, 568, 110, 126, Rgb::Hex(0xEDBA96), Rgb::Hex(0xCA8E82));
  // RidgeCrest below repeats this base and these waves; change both lists together.
  RidgePath(cr, width, 590, height, {{10, 260, 0.2}, {6, 90, 2.1}, {14, 520, 4.0}});
  FillVertical(cr, 570, height, {{0, 0xF0BC84}, {1, 0xE0A06A}});
  RidgeCrest(cr, width, 590, {{10, 260, 0.2}, {6, 90, 2.1}, {14, 520, 4.0}},
             Rgb::Hex(0xFFDCA8, 0.8), 3);
  Image image = canvas.ToImage();
  // Dithering works on finished pixels, so it comes last. Each of the six scenes has its own seed,
  // 11 to 16.
  Dither(image, 11);
  return image;
}

Image DesertNear(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  // Named once so that the path and its crest line cannot drift apart. The lists refer to arrays
  // that live only as long as these locals, so they may be passed down but not kept.
  const std::initializer_list<Wave> back = {{18, 420, 0.5}, {9, 170, 2.0}, {26, 900, 1.0}};
  const std::initializer_list<Wave> front = {{14, 360, 2.5}, {8, 140, 0.7}, {20, 760, 3.3}};
  // The temple on the far dune: an obelisk and a colonnade with its roof beam.
  const Rgb stone = Rgb::Hex(0xE8BC82);
  // The temple is drawn before the back dune, which then covers its feet. Around x 256 that ridge
  // lies near y 544, hiding the lowest 16 pixels of the obelisk.
  cairo_move_to(cr, 236, 560);
  cairo_line_to(cr, 244, 352);
  cairo_line_to(cr, 256, 334);
  cairo_line_to(cr, 268, 352);
  cairo_line_to(cr, 276, 560);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(stone));
  for (int i = 0; i < 4; ++i) {
    Column(cr, 600 + i * 58, 556, 26, 150 - (i == 3 ? 50 : 0), stone, i == 3);
  }
  // The beam spans 396 to 412 across the whole columns, whose tops are at 406. It ends at x 726,
  // so the broken fourth column at 774 stands free.
  RoundedRectPath(cr, 576, 396, 150, 16, 3);
  PaintShape(cr, SceneryShade(stone.Lighter(0.05)));
  RidgePath(cr, width, 560, height, back);
  cairo_pattern_t* fill = VerticalPattern(520, height, {{0, 0xE3A868}, {1, 0xC8864E}});
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  RidgeCrest(cr, width, 560, back, Rgb::Hex(0xFFD9A0, 0.9), 3);
  // The palms stand between the dunes: after the back crest, before the front dune that may
  // overlap them. Their opposite leans tip both crowns towards the middle of the picture.
  Palm(cr, 96, 650, 190, 26, Rgb::Hex(0xA8743E), Rgb::Hex(0x6E9A3E));
  Palm(cr, 940, 660, 160, -22, Rgb::Hex(0xA8743E), Rgb::Hex(0x6A9440));
  RidgePath(cr, width, 690, height, front);
  fill = VerticalPattern(650, height, {{0, 0xDCA062}, {1, 0xB8733E}});
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  RidgeCrest(cr, width, 690, front, Rgb::Hex(0xF8CC90, 0.9), 3);
  Image image = canvas.ToImage();
  Dither(image, 12);
  return image;
}

Image SeaFar(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double horizon = 500;
  // The sky runs one pixel below the horizon and the sea is painted over it later, so no seam
  // opens between them.
  cairo_rectangle(cr, 0, 0, width, horizon + 1);
  FillVertical(cr, 0, horizon, {{0, 0x3A8CE0}, {0.6, 0x8ACEF6}, {1, 0xD6F2FF}});
  PaintGlow(cr, 160, 120, 300, Rgb::Hex(0xFFFBE0), 0.6);
  // Islands on the horizon, one with a little temple.
  RidgePath(cr, 420, horizon - 40, horizon + 1, {{18, 300, 1.0}, {6, 80, 0.2}});
  cairo_pattern_t* haze = VerticalPattern(horizon - 70, horizon, {{0, 0x9CC4D8}, {1, 0xB8D8E6}});
  cairo_set_source(cr, haze);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);
  cairo_save(cr);
  // Moves only x, so the ridge and temple below use island coordinates while gradient heights stay
  // those of the canvas. The first shaft at 118 lands at 738. The restore further down must follow
  // before the sea is drawn.
  cairo_translate(cr, 620, 0);
  RidgePath(cr, 300, horizon - 26, horizon + 1, {{12, 240, 2.0}, {5, 60, 1.0}});
  haze = VerticalPattern(horizon - 50, horizon, {{0, 0xA6CADC}, {1, 0xBEDCE8}});
  cairo_set_source(cr, haze);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 118 + i * 12, horizon - 62, 5, 22);
  }
  cairo_rectangle(cr, 114, horizon - 66, 50, 5);
  SetSource(cr, Rgb::Hex(0xC6DEE8));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, horizon, width, height - horizon);
  FillVertical(cr, horizon, height, {{0, 0x58B8DA}, {0.35, 0x2F92C6}, {1, 0x1A62A0}});
  // Glitter on the water: short light dashes, denser near the horizon.
  for (int i = 0; i < 420; ++i) {
    // The power pulls the values towards the horizon: a noise of 0.5 lands at about a third of the
    // depth. Dashes stay between 4 below the horizon and 4 above the bottom edge.
    const double y = horizon + 4 + std::pow(HashNoise(21, i, 0), 1.6) * (height - horizon - 8);
    const double x = HashNoise(21, i, 1) * width;
    // Dashes grow by a pixel for every 20 below the horizon, so nearer water looks nearer. Each is
    // stroked separately because each has its own opacity.
    const double len = 6 + (y - horizon) * 0.05 + HashNoise(21, i, 2) * 10;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18 + 0.25 * HashNoise(21, i, 3));
    cairo_stroke(cr);
  }
  Image image = canvas.ToImage();
  Dither(image, 13);
  return image;
}

Image SeaNear(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const Rgb grass = PaletteOf(1).near;
  const Rgb rock = Rgb::Hex(0xCDBA94);
  const Rgb marble = Rgb::Hex(0xF2EAD6);
  // A headland on the left and an islet with the ruins on the right; the sea shows between them
  // and below, where this layer stays open.
  const std::initializer_list<Wave> cliff = {{10, 200, 0.0}, {5, 70, 1.0}};
  // The cubic keeps the left part nearly level and lets the right fall steeply. Before the waves
  // are added, the top is at 440 for x 0, 467.5 for x 215 and 660 for x 430.
  auto cliffTop = [&](double x) { return Ridge(x, 440 + std::pow(x / 430.0, 3) * 220, cliff); };
  cairo_move_to(cr, -2, height + 2);
  for (double x = -2; x <= 430; x += 2) cairo_line_to(cr, x, cliffTop(x));
  cairo_curve_to(cr, 450, 690, 470, 730, 480, height + 2);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(rock));
  // Strata in the cliff face.
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.55, 0.45, 0.32, 0.35);
  for (int i = 0; i < 5; ++i) {
    const double y = 520 + i * 55;
    cairo_move_to(cr, -2, y);
    cairo_curve_to(cr, 120, y - 12, 260, y + 10, 400 - i * 6, y + 18);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, -2, cliffTop(-2) - 3);
  for (double x = -2; x <= 440; x += 2) cairo_line_to(cr, x, cliffTop(x) - 3);
  // Walks back from right to left so that the turf is one closed strip. Its lower edge hangs 6 to
  // 14 pixels below the cliff top.
  for (double x = 440; x >= -2; x -= 2) {
    cairo_line_to(cr, x, cliffTop(x) + 10 + 4 * std::sin(x * 0.21));
  }
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(grass));
  // The trees are painted over the turf, so the extra 6 pixels set their feet within the green
  // strip and not on its upper edge.
  Cypress(cr, 70, cliffTop(70) + 6, 130, Rgb::Hex(0x3F7A4C));
  Cypress(cr, 116, cliffTop(116) + 6, 96, Rgb::Hex(0x467F50));
  Cypress(cr, 300, cliffTop(300) + 6, 80, Rgb::Hex(0x427C4E));
  // The islet and its temple.
  const std::initializer_list<Wave> islet = {{8, 260, 1.2}, {4, 90, 0.4}};
  // Rises from 690 at x 600 to 580 at x 680 and is level beyond, before the waves. The easing has
  // no slope left at 680, so the shore meets the plateau without a kink: halfway, at 640, the base
  // is 607.5.
  auto isletTop = [&](double x) {
    const double edge = std::clamp((x - 600) / 80.0, 0.0, 1.0);
    return Ridge(x, 690 - 110 * edge * (2 - edge), islet);
  };
  // The columns come before the islet's rock, which then covers the 6 pixels they reach below the
  // ground line.
  for (int i = 0; i < 4; ++i) {
    Column(cr, 720 + i * 64, isletTop(720 + i * 64) + 6, 28,
           170 - (i == 1 ? 70 : 0) - (i == 3 ? 30 : 0), marble, i == 1 || i == 3);
  }
  // The beam rests on the first column and runs on above the second, whose broken top is 70 pixels
  // lower.
  RoundedRectPath(cr, 694, isletTop(720) - 170, 94, 18, 3);
  PaintShape(cr, SceneryShade(marble));
  cairo_move_to(cr, 590, height + 2);
  for (double x = 590; x <= width + 2; x += 2) cairo_line_to(cr, x, isletTop(x));
  cairo_line_to(cr, width + 2, height + 2);
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(rock.Darker(0.05)));
  cairo_move_to(cr, 612, isletTop(612) - 2);
  for (double x = 612; x <= width + 2; x += 2) cairo_line_to(cr, x, isletTop(x) - 2);
  for (double x = width + 2; x >= 612; x -= 2) {
    cairo_line_to(cr, x, isletTop(x) + 8 + 3 * std::sin(x * 0.19));
  }
  cairo_close_path(cr);
  PaintShape(cr, SceneryShade(grass));
  Cypress(cr, 985, isletTop(985) + 6, 140, Rgb::Hex(0x3C7448));
  // Surf where the sea meets the rocks, and a few boulders in front.
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  for (auto [x0, x1] : {std::pair{440.0, 490.0}, {570.0, 620.0}}) {
    // The surf sits at fixed heights around 750 and does not follow `height`, unlike the boulders
    // below.
    cairo_move_to(cr, x0, 752);
    cairo_curve_to(cr, x0 + 15, 746, x1 - 15, 758, x1, 750);
  }
  cairo_stroke(cr);
  for (auto [x, w, h] :
       {std::tuple{150.0, 90.0, 40.0}, {520.0, 70.0, 26.0}, {880.0, 110.0, 44.0}}) {
    // The boulders' feet lie 2 pixels below the picture, so the bottom of their outline is cut
    // off.
    cairo_move_to(cr, x - w / 2, height + 2);
    cairo_curve_to(cr, x - w / 2, height - h, x + w / 3, height - h * 1.2, x + w / 2, height + 2);
    cairo_close_path(cr);
    PaintShape(cr, SceneryShade(Rgb::Hex(0xB49C78)));
  }
  Image image = canvas.ToImage();
  Dither(image, 14);
  return image;
}

// The wall is computed pixel by pixel, then painted onto a canvas so that cairo shapes can be
// drawn over it.
Image CaveFar(int width, int height) {
  const Rgb top = PaletteOf(2).skyTop;
  const Rgb bottom = PaletteOf(2).skyBottom;
  Image wall(width, height);
  for (int y = 0; y < height; ++y) {
    const Rgb row = top.Mix(bottom, double(y) / height);
    for (int x = 0; x < width; ++x) {
      // Big rock masses, with darker cracks where the noise crosses its middle.
      const double n =
          ValueNoise(31, x / 90.0, y / 70.0) * 0.65 + ValueNoise(32, x / 30.0, y / 24.0) * 0.35;
      // Noise above one half lightens the rock, but only at half strength, so hollows read
      // stronger than bulges. A noise of 0.8 gives Lighter(0.0525), one of 0.2 gives
      // Darker(0.105).
      const double light = (n - 0.5) * 0.35;
      wall.At(x, y) = ToArgb(light >= 0 ? row.Lighter(light * 0.5) : row.Darker(-light));
    }
  }
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  PaintImage(cr, wall, 0, 0);
  // An opening high up shows the northern night, an aurora over it.
  EllipsePath(cr, 760, 90, 150, 70);
  FillVertical(cr, 20, 160, {{0, 0x0A1A3A}, {1, 0x183060}});
  cairo_save(cr);
  EllipsePath(cr, 760, 90, 150, 70);
  // The clip holds the stars and the aurora inside the opening, whose ellipse is built again
  // because the fill used it up. Without the restore below, the rest of the cave would be clipped
  // too.
  cairo_clip(cr);
  for (int i = 0; i < 40; ++i) {
    EllipsePath(cr, 620 + HashNoise(41, i, 0) * 280, 25 + HashNoise(41, i, 1) * 130, 1.2, 1.2);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, 600, 120);
  cairo_curve_to(cr, 680, 40, 780, 140, 920, 60);
  cairo_set_line_width(cr, 26);
  cairo_set_source_rgba(cr, 0.35, 1.0, 0.7, 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
  EllipsePath(cr, 760, 90, 150, 70);
  cairo_set_line_width(cr, 6);
  // Drawn after the restore, so the rim shows at its full width and covers the edge of the clip.
  SetSource(cr, top.Darker(0.4));
  cairo_stroke(cr);
  // Glowing ice far back in the dark.
  const Rgb ice = PaletteOf(2).glow;
  for (auto [x, y, s] : {std::tuple{150.0, 520.0, 0.9},
                         {470.0, 600.0, 0.7},
                         {880.0, 560.0, 1.0},
                         {330.0, 300.0, 0.5}}) {
    PaintGlow(cr, x, y - 30 * s, 120 * s, ice, 0.22);
    // The seed is the clump's x, so moving a clump sideways also changes its shape. The glow goes
    // first to stay behind the crystals.
    Crystals(cr, x, y, s, Rgb::Hex(0x6FB0D8), static_cast<uint32_t>(x));
  }
  RidgePath(cr, width, 650, height + 2, {{16, 300, 0.5}, {10, 110, 1.5}});
  FillVertical(cr, 620, height, {{0, 0x243262}, {1, 0x182248}});
  Image image = canvas.ToImage();
  Dither(image, 15);
  return image;
}

Image CaveNear(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const Rgb rock = PaletteOf(2).far;
  const Rgb ice = Rgb::Hex(0xA8E4FF);
  Stalactites(cr, width, rock, ice, 51);
  // Stalagmites and ice crystals rising from the floor.
  for (auto [x, w, h] : {std::tuple{70.0, 80.0, 200.0},
                         {260.0, 60.0, 130.0},
                         {520.0, 90.0, 240.0},
                         {760.0, 70.0, 160.0},
                         {960.0, 100.0, 210.0}}) {
    Stalagmite(cr, x, height - 120, w, h, rock.Lighter(0.05));
  }
  // The floor hangs on the bottom edge: its waves keep it between 170 and 90 pixels above it. It
  // is painted after the stalagmites so that it overlaps their feet.
  RidgePath(cr, width, height - 130, height + 2, {{14, 260, 0.5}, {8, 90, 1.1}, {18, 700, 2.2}});
  PaintShape(cr, SceneryShade(rock.Darker(0.1)));
  // Drawn after the floor so that the clumps stand in front of it.
  Crystals(cr, 180, height - 118, 1.1, ice, 61);
  Crystals(cr, 640, height - 126, 1.3, ice, 62);
  Crystals(cr, 880, height - 112, 0.9, ice, 63);
  Image image = canvas.ToImage();
  Dither(image, 16);
  return image;
}

}  // namespace

// Worlds count from zero. Zero and any number without a case get the desert; DrawNearBackground
// must keep the same mapping, or the two layers would show different worlds.
Image DrawFarBackground(int world, int width, int height) {
  switch (world) {
    case 1:
      return SeaFar(width, height);
    case 2:
      return CaveFar(width, height);
    default:
      return DesertFar(width, height);
  }
}

Image DrawNearBackground(int world, int width, int height) {
  switch (world) {
    case 1:
      return SeaNear(width, height);
    case 2:
      return CaveNear(width, height);
    default:
      return DesertNear(width, height);
  }
}

Image DrawCloud(int world, int variant, int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  // Puffs along a flat bottom, the biggest in the middle; each variant its own outline.
  struct Puff {
    double x, y, r;
  };
  static const Puff kShapes[3][6] = {
      {{0.22, 0.66, 0.20},
       {0.40, 0.48, 0.28},
       {0.62, 0.44, 0.30},
       {0.80, 0.62, 0.18},
       {0.50, 0.70, 0.20},
       {0.30, 0.72, 0.16}},
      {{0.18, 0.70, 0.15},
       {0.34, 0.56, 0.22},
       {0.56, 0.50, 0.26},
       {0.76, 0.60, 0.20},
       {0.88, 0.72, 0.11},
       {0.52, 0.74, 0.18}},
      {{0.28, 0.64, 0.22},
       {0.50, 0.52, 0.32},
       {0.72, 0.62, 0.22},
       {0.40, 0.74, 0.16},
       {0.62, 0.76, 0.16},
       {0.15, 0.76, 0.11}},
  };
  // A variant below 0 uses the first outline, one above 2 the last.
  const Puff* puffs = kShapes[std::clamp(variant, 0, 2)];
  const double w = width;
  const double h = height;
  auto path = [&](double grow) {
    for (int i = 0; i < 6; ++i) {
      EllipsePath(cr, puffs[i].x * w, puffs[i].y * h, puffs[i].r * h * 1.25 + grow,
                  puffs[i].r * h + grow);
    }
  };
  // Keep everything inside the frame with a clear margin.
  cairo_rectangle(cr, 2, 2, w - 4, h - 4);
  cairo_clip(cr);
  const Rgb shade = world == 0 ? Rgb::Hex(0xF0C8B8) : Rgb::Hex(0xC8DCEE);
  const Rgb rim = shade.Darker(0.12);
  // The puffs overlap, and the winding rule merges them into one shape; the even-odd rule would
  // cut holes where two of them meet.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The puffs are filled first 2 pixels larger in the rim colour, then at their own size, so only
  // a thin outline is left around the whole cloud and none between the puffs.
  path(2);
  SetSource(cr, rim);
  cairo_fill(cr);
  path(0);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, h * 0.2, 0, h * 0.9);
  cairo_pattern_add_color_stop_rgb(body, 0, 1, 1, 1);
  // White holds down to 0.585 of the height, and only the underside shades off into the world's
  // tint.
  cairo_pattern_add_color_stop_rgb(body, 0.55, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(body, 1, shade.r, shade.g, shade.b);
  FillWith(cr, body);
  return FinishPicture(canvas, false);
}

}  // namespace vantrel::assetgen
