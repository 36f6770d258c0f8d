// Blocks, ladders, hand bars and ice glints of the three worlds.
//
// Every block texture repeats every 40 pixels and puts the same material on both sides of a cell
// edge (half a mortar joint, half a groove), so that joined blocks run on without a seam. Bricks
// mean diggable in every world; riveted slabs mean the stone that never gives way.
#include "assetgen/art/world_blocks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen {

namespace {

constexpr int kCell = kBlockSize;

using Texel = std::function<Rgb(int x, int y)>;

Image MakeTexture(const Texel& texel) {
  Image image(kCell, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) image.At(x, y) = ToArgb(texel(x, y).WithAlpha(1));
  }
  return image;
}

// Fine grain of stone: a smooth mottle plus a per-pixel speck, both repeating every cell.
double Grain(uint32_t seed, int x, int y, double mottle, double speck) {
  const double m = ValueNoise(seed, x / 5.0, y / 5.0, kCell / 5) - 0.5;
  const double s = HashNoise(seed + 17, x, y) - 0.5;
  return m * mottle + s * speck;
}

Rgb Tone(const Rgb& c, double amount) {
  return amount >= 0 ? c.Lighter(amount) : c.Darker(-amount);
}

// Bricks of two courses per cell: a whole brick above, a joint in the middle below, mortar half
// on each side of every cell edge.
Rgb BrickTexel(int x, int y, const Rgb& brick, const Rgb& mortar, uint32_t seed, double wear) {
  const bool lower = y >= 20;
  const bool mortarRow = y == 0 || y == 39 || y == 19 || y == 20;
  const bool joint = lower ? (x == 19 || x == 20) : (x == 0 || x == 39);
  if (mortarRow || joint) return Tone(mortar, Grain(seed + 5, x, y, 0.08, 0.06));
  const int top = lower ? 21 : 1;
  const int bottom = lower ? 38 : 18;
  double light = lower ? -0.03 : 0.03;
  light += Grain(seed, x, y, 0.10, 0.05);
  if (y == top) light += 0.30;
  if (y == top + 1) light += 0.12;
  if (y == bottom) light -= 0.22;
  if (y == bottom - 1) light -= 0.08;
  const bool leftEdge = lower ? x == 21 : x == 1;
  const bool rightEdge = lower ? x == 18 : x == 38;
  if (leftEdge) light += 0.18;
  if (rightEdge) light -= 0.15;
  // Worn pits and chips: what makes a brick look like it would give to a spade.
  if (HashNoise(seed + 31, x, y) < wear) light -= 0.22;
  return Tone(brick, light);
}

// A slab that fills the cell inside a groove along its edges: bevelled, speckled and riveted.
Rgb SlabTexel(int x, int y, const Rgb& stone, uint32_t seed, double veins) {
  const int edge = std::min({x, y, 39 - x, 39 - y});
  if (edge == 0) return stone.Darker(0.55);
  double light = Grain(seed, x, y, 0.08, 0.10);
  if (veins > 0) {
    // Marble veins along a slanting wave, repeating every cell.
    const double v = ValueNoise(seed + 3, x / 8.0, y / 8.0, kCell / 8);
    light += std::fabs(std::sin(2 * kArtPi * (2 * x + y) / 40.0 + v * 6)) < 0.14 ? veins : 0;
  }
  if (edge <= 2) {
    const bool upperLeft = (x <= 2 && x <= y && x <= 39 - y) || (y <= 2 && y <= x && y <= 39 - x);
    light += upperLeft ? 0.38 : -0.32;
  } else if (edge <= 4) {
    const bool upperLeft = (x <= 4 && x <= y && x <= 39 - y) || (y <= 4 && y <= x && y <= 39 - x);
    light += upperLeft ? 0.14 : -0.12;
  }
  return Tone(stone, light);
}

void PaintRivet(cairo_t* cr, double cx, double cy, const Rgb& metal) {
  EllipsePath(cr, cx, cy, 2.2, 2.2);
  PaintShape(cr, Shade{metal, 1.0, 0.8, 0.2, 0.9, 0.7});
  PaintSpecular(cr, cx - 0.8, cy - 0.9, 1.1, 0.9, 0.9);
}

Image SlabTexture(int world, uint32_t seed) {
  const WorldPalette& palette = PaletteOf(world);
  const Image stone = MakeTexture(
      [&](int x, int y) { return SlabTexel(x, y, palette.concrete, seed, world == 1 ? 0.3 : 0); });
  Canvas canvas(kCell, kCell);
  cairo_t* cr = canvas.Cr();
  PaintImage(cr, stone, 0, 0);
  // An engraved plate in the middle: dark on its upper-left cut, light on its lower-right.
  const Rgb dark = palette.concrete.Darker(0.4).WithAlpha(0.8);
  const Rgb light = palette.concrete.Lighter(0.3).WithAlpha(0.7);
  cairo_set_line_width(cr, 1);
  for (int pass = 0; pass < 2; ++pass) {
    const double d = pass == 0 ? 0 : 1;
    canvas.SetColour(pass == 0 ? dark : light);
    cairo_move_to(cr, 20 + d, 11.5 + d);
    cairo_line_to(cr, 28.5 + d, 20 + d);
    cairo_line_to(cr, 20 + d, 28.5 + d);
    cairo_line_to(cr, 11.5 + d, 20 + d);
    cairo_close_path(cr);
    cairo_stroke(cr);
  }
  for (double cx : {8.0, 32.0}) {
    for (double cy : {8.0, 32.0}) PaintRivet(cr, cx, cy, palette.rivet);
  }
  return canvas.ToImage();
}

// Sediment in wavy layers with embedded pebbles (the desert's second diggable kind).
Rgb StrataTexel(int x, int y, const Rgb& base, uint32_t seed) {
  const double wave =
      1.6 * std::sin(2 * kArtPi * x / 40.0) + 0.8 * std::sin(4 * kArtPi * x / 40.0 + 1);
  // The layers' dark lines fall between the cell edges, never on them.
  const double band = std::fmod(y + wave + 45, 10.0);
  double light = Grain(seed, x, y, 0.10, 0.07);
  const int layer = static_cast<int>(std::floor((y + wave + 45) / 10.0)) % 2;
  light += layer == 0 ? 0.06 : -0.05;
  if (band < 1.0) light -= 0.16;
  if (band >= 1.0 && band < 2.0) light += 0.10;
  return Tone(base, light);
}

// Earth with stones and roots (the sea world's second kind).
Rgb EarthTexel(int x, int y, const Rgb& base, uint32_t seed) {
  double light = Grain(seed, x, y, 0.16, 0.10);
  const double root =
      std::sin(x * 0.55 + 3 * std::sin(y * 0.21)) + 0.6 * std::sin(y * 0.9 + x * 0.1);
  if (std::fabs(root) < 0.07) light -= 0.15;
  return Tone(base, light);
}

// Packed snow in soft layers with a few frozen glints (the ice world's second kind).
Rgb SnowTexel(int x, int y, const Rgb& base, uint32_t seed) {
  const double wave = 1.2 * std::sin(2 * kArtPi * x / 40.0 + 0.5);
  const double band = std::fmod(y + wave + 40, 13.333);
  double light = Grain(seed, x, y, 0.08, 0.03);
  if (band < 1.2) light -= 0.13;
  if (HashNoise(seed + 9, x, y) > 0.985) light += 0.5;
  return Tone(base, light);
}

// Round stones set into a texture; placed away from the cell edges so they never cut a seam.
void PaintPebbles(cairo_t* cr, const Rgb& stone, uint32_t seed, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = 7 + HashNoise(seed, i, 1) * 26;
    const double y = 8 + HashNoise(seed, i, 2) * 24;
    const double r = 1.6 + HashNoise(seed, i, 3) * 1.6;
    EllipsePath(cr, x, y, r * 1.3, r);
    PaintShape(cr,
               Shade{Tone(stone, (HashNoise(seed, i, 4) - 0.5) * 0.3), 1.0, 0.7, 0.15, 0.9, 0.6});
  }
}

Image KindTexture(int world, BlockKind kind) {
  const WorldPalette& palette = PaletteOf(world);
  const uint32_t seed = 101u + static_cast<uint32_t>(world) * 7 + static_cast<uint32_t>(kind) * 3;
  if (kind == BlockKind::kConcrete) return SlabTexture(world, seed);
  if (kind == BlockKind::kBlock) {
    const Rgb mortar = world == 0   ? palette.block.Darker(0.42)
                       : world == 1 ? Rgb::Hex(0x8E8E86)
                                    : Rgb::Hex(0x3A4768);
    const double wear = world == 2 ? 0.012 : 0.025;
    Image bricks = MakeTexture(
        [&](int x, int y) { return BrickTexel(x, y, palette.block, mortar, seed, wear); });
    if (world != 2) return bricks;
    // Frost crystals on the frozen bricks.
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        if (HashNoise(seed + 77, x, y) > 0.975) bricks.At(x, y) = ToArgb(Rgb::Hex(0xF2FAFF));
      }
    }
    return bricks;
  }
  Canvas canvas(kCell, kCell);
  cairo_t* cr = canvas.Cr();
  switch (world) {
    case 0:
      PaintImage(cr,
                 MakeTexture([&](int x, int y) { return StrataTexel(x, y, palette.block2, seed); }),
                 0, 0);
      PaintPebbles(cr, Rgb::Hex(0xE9C48A), seed, 3);
      break;
    case 1:
      PaintImage(cr,
                 MakeTexture([&](int x, int y) { return EarthTexel(x, y, palette.block2, seed); }),
                 0, 0);
      PaintPebbles(cr, Rgb::Hex(0xB8B0A0), seed, 4);
      break;
    default:
      PaintImage(cr,
                 MakeTexture([&](int x, int y) { return SnowTexel(x, y, palette.block2, seed); }),
                 0, 0);
      break;
  }
  return canvas.ToImage();
}

// The colour of a kind's outline and bevel.
Rgb KindColour(int world, BlockKind kind) {
  const WorldPalette& palette = PaletteOf(world);
  switch (kind) {
    case BlockKind::kBlock:
      return palette.block;
    case BlockKind::kBlock2:
      return world == 2 ? palette.block2.Darker(0.25) : palette.block2;
    case BlockKind::kConcrete:
      break;
  }
  return palette.concrete;
}

// A rectangle with a separate corner radius at each corner (0 for a square corner).
void CornerRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double tl, double tr,
                    double br, double bl) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0 + tl, y0);
  cairo_line_to(cr, x1 - tr, y0);
  if (tr > 0) cairo_arc(cr, x1 - tr, y0 + tr, tr, -kArtPi / 2, 0);
  cairo_line_to(cr, x1, y1 - br);
  if (br > 0) cairo_arc(cr, x1 - br, y1 - br, br, 0, kArtPi / 2);
  cairo_line_to(cr, x0 + bl, y1);
  if (bl > 0) cairo_arc(cr, x0 + bl, y1 - bl, bl, kArtPi / 2, kArtPi);
  cairo_line_to(cr, x0, y0 + tl);
  if (tl > 0) cairo_arc(cr, x0 + tl, y0 + tl, tl, kArtPi, 3 * kArtPi / 2);
  cairo_close_path(cr);
}

// The shape of a frame, `inset` pixels inside its open sides; joined sides run well past the
// frame so that nothing drawn along the shape's rim shows on them.
void FrameShapePath(cairo_t* cr, const BlockJoins& j, double inset, double radius) {
  const double far = 12;
  const double x0 = j.left ? -far : inset;
  const double x1 = j.right ? kCell + far : kCell - inset;
  const double y0 = j.up ? -far : inset;
  const double y1 = j.down ? kCell + far : kCell - inset;
  auto corner = [radius](bool a, bool b) { return a || b ? 0.0 : radius; };
  CornerRectPath(cr, x0, y0, x1, y1, corner(j.up, j.left), corner(j.up, j.right),
                 corner(j.down, j.right), corner(j.down, j.left));
}

// What lies on an open top: grass on the sea world's earth, snow on the cave's bricks, drifted
// sand on the desert's sediment. The wave repeats every cell so neighbouring tops line up.
void PaintTopCover(cairo_t* cr, int world, BlockKind kind) {
  if (kind == BlockKind::kConcrete) return;
  Rgb cover;
  double depth = 0;
  double ripple = 0;
  if (world == 0 && kind == BlockKind::kBlock2) {
    cover = Rgb::Hex(0xF0C878);
    depth = 5;
    ripple = 1.2;
  } else if (world == 1 && kind == BlockKind::kBlock2) {
    cover = Rgb::Hex(0x74C043);
    depth = 8;
    ripple = 1.8;
  } else if (world == 2 && kind == BlockKind::kBlock) {
    cover = Rgb::Hex(0xF4FAFF);
    depth = 7;
    ripple = 2.2;
  } else {
    return;
  }
  auto edge = [&](double x) {
    return depth + ripple * std::sin(2 * kArtPi * x / 20.0) +
           0.6 * ripple * std::sin(2 * kArtPi * x / 40.0 * 3 + 0.7);
  };
  cairo_move_to(cr, -12, -12);
  cairo_line_to(cr, 52, -12);
  for (double x = 52; x >= -12; x -= 1) cairo_line_to(cr, x, edge(x) + 1.5);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, cover.Darker(0.45).r, cover.Darker(0.45).g, cover.Darker(0.45).b, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, -12, -12);
  cairo_line_to(cr, 52, -12);
  for (double x = 52; x >= -12; x -= 1) cairo_line_to(cr, x, edge(x));
  cairo_close_path(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, depth + ripple);
  AddStop(fill, 0, cover.Lighter(0.35));
  AddStop(fill, 1, cover);
  FillWith(cr, fill);
  if (world == 1) {
    // Blades of grass: short darker strokes rising from the turf's edge.
    cairo_set_line_width(cr, 1);
    const Rgb blade = cover.Darker(0.25);
    cairo_set_source_rgb(cr, blade.r, blade.g, blade.b);
    for (int i = 0; i < 8; ++i) {
      const double x = i * 5 + 2.5;
      cairo_move_to(cr, x, edge(x) - 0.5);
      cairo_line_to(cr, x + 1, edge(x) - 3.5);
    }
    cairo_stroke(cr);
  }
}

Image DrawBlockFrame(int world, BlockKind kind, const Image& texture, const BlockJoins& joins) {
  Canvas canvas(kCell, kCell);
  cairo_t* cr = canvas.Cr();
  const Rgb colour = KindColour(world, kind);
  const double radius = kind == BlockKind::kConcrete ? 4 : 6;
  // The outline fills the 2 pixels inside the clear margin.
  FrameShapePath(cr, joins, 1, radius);
  canvas.SetColour(OutlineTone(colour));
  cairo_fill(cr);
  FrameShapePath(cr, joins, 3, radius - 2);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  PaintImage(cr, texture, 0, 0);
  if (!joins.up) PaintTopCover(cr, world, kind);
  cairo_path_t* inner = nullptr;
  FrameShapePath(cr, joins, 3, radius - 2);
  inner = cairo_copy_path(cr);
  cairo_new_path(cr);
  // Light along the open upper-left sides, shade along the open lower-right ones.
  struct Band {
    double offset, width, alpha;
    bool light;
  };
  for (const Band& band : {Band{2.0, 4.0, 0.30, true}, Band{1.0, 2.0, 0.45, true},
                           Band{-2.0, 4.0, 0.22, false}, Band{-1.0, 2.0, 0.35, false}}) {
    cairo_save(cr);
    cairo_translate(cr, band.offset, band.offset);
    cairo_append_path(cr, inner);
    cairo_restore(cr);
    const Rgb tone = band.light ? HighlightTone(colour) : ShadowTone(colour).Darker(0.2);
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, band.alpha);
    cairo_set_line_width(cr, band.width);
    cairo_stroke(cr);
  }
  cairo_path_destroy(inner);
  cairo_restore(cr);
  Image frame = canvas.ToImage();
  // Joined sides are solid to the edge; Cairo's coverage there is already full, but rounding in
  // the unpremultiply must not leave a pixel a shade short of opaque.
  for (uint32_t& p : frame.pixels) {
    if ((p >> 24) >= 250) p |= 0xFF000000u;
  }
  return frame;
}

// A rail or a bar that continues into the next cell: lit by its bands only, since a gradient
// along its length would break at the cell's edge.
void PaintVertical(cairo_t* cr, double x, double width, double y0, double y1, const Rgb& colour) {
  RoundedRectPath(cr, x, y0, width, y1 - y0, width / 2);
  PaintShape(cr, Shade{colour, 1.5, 1.0, 0.0, 0.85, 0.7});
}

// Ladder rails sit at the same place in the ladder and its knob so they run on into each other.
constexpr double kRailLeft = 8;
constexpr double kRailRight = 28;
constexpr double kRailWidth = 4.5;

void PaintRung(cairo_t* cr, double y, const Rgb& wood) {
  RoundedRectPath(cr, kRailLeft + 2, y, kRailRight - kRailLeft, 3.5, 1.5);
  PaintShape(cr, Shade{wood.Lighter(0.08), 1.5, 0.8, 0.1, 0.9, 0.6});
}

void PaintRailGrain(cairo_t* cr, int world, double x, double y0, double y1) {
  if (world == 2) return;
  cairo_set_line_width(cr, 0.8);
  cairo_set_source_rgba(cr, 0.25, 0.12, 0.04, 0.35);
  // Two marks a cell, so stacked ladder cells keep the pattern.
  for (double y = y0; y < y1; y += 20) {
    cairo_move_to(cr, x + 1.5, y);
    cairo_line_to(cr, x + 1.5, y + 3);
  }
  cairo_stroke(cr);
}

}  // namespace

BlockJoins JoinsOfFrame(int frame) {
  // Up, left, right and down for each frame, as the level map numbers them.
  static constexpr bool kTable[kBlockFrames][4] = {
      {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {1, 0, 1, 0},
      {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 1, 1, 0},
      {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}};
  const auto& row = kTable[std::clamp(frame, 0, kBlockFrames - 1)];
  return BlockJoins{row[0], row[1], row[2], row[3]};
}

Image DrawBlockFrames(int world, BlockKind kind) {
  const Image texture = KindTexture(world, kind);
  Image strip(kCell * kBlockFrames, kCell);
  for (int i = 0; i < kBlockFrames; ++i) {
    Blit(DrawBlockFrame(world, kind, texture, JoinsOfFrame(i)), strip, i * kCell, 0);
  }
  return strip;
}

Image DrawLadder(int world) {
  const WorldPalette& palette = PaletteOf(world);
  Canvas canvas(kCell, kCell);
  cairo_t* cr = canvas.Cr();
  // Two rungs a cell, 20 pixels apart, so stacked ladders keep the step.
  PaintRung(cr, 8, palette.wood);
  PaintRung(cr, 28, palette.wood);
  for (double x : {kRailLeft, kRailRight}) {
    PaintVertical(cr, x, kRailWidth, -10, kCell + 10, palette.wood);
    PaintRailGrain(cr, world, x, 4, 40);
  }
  if (world == 0) {
    // Rope lashings where rungs meet rails.
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.93, 0.82, 0.58);
    for (double y : {8.0, 28.0}) {
      for (double x : {kRailLeft, kRailRight}) {
        cairo_move_to(cr, x - 0.5, y + 0.5);
        cairo_line_to(cr, x + kRailWidth + 0.5, y + 2.5);
        cairo_move_to(cr, x - 0.5, y + 2.5);
        cairo_line_to(cr, x + kRailWidth + 0.5, y + 4.5);
      }
    }
    cairo_stroke(cr);
  }
  return FinishPicture(canvas, false);
}

Image DrawLadderKnob(int world) {
  const WorldPalette& palette = PaletteOf(world);
  Canvas canvas(kCell, kCell / 2);
  cairo_t* cr = canvas.Cr();
  PaintRung(cr, 10, palette.wood);
  for (double x : {kRailLeft, kRailRight}) {
    PaintVertical(cr, x, kRailWidth, 4, kCell, palette.wood);
    // A round cap on each rail top.
    EllipsePath(cr, x + kRailWidth / 2, 4.5, 2.8, 2.3);
    PaintShape(cr, Shade{world == 2 ? palette.rivet : palette.wood.Lighter(0.15), 1.0, 0.8, 0.15,
                         0.9, 0.6});
  }
  return FinishPicture(canvas, false);
}

Image DrawHBar(int world, int width, int height) {
  const WorldPalette& palette = PaletteOf(world);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  // The bar's middle is at row 7, level with the centres of its end knobs.
  RoundedRectPath(cr, -10, 5, width + 20, 5, 2.5);
  PaintShape(cr, Shade{palette.bar, 1.5, 1.0, 0.0, 0.9, 0.7});
  cairo_set_line_width(cr, 1);
  const Rgb twist = palette.bar.Darker(0.35);
  cairo_set_source_rgba(cr, twist.r, twist.g, twist.b, world == 0 ? 0.7 : 0.35);
  // A rope's twist in the desert, the seams of a pipe elsewhere; period 5 fits the cell.
  for (int x = -5; x < width + 5; x += world == 0 ? 5 : 10) {
    cairo_move_to(cr, x, 10);
    cairo_line_to(cr, x + 3, 5);
  }
  cairo_stroke(cr);
  return FinishPicture(canvas, false);
}

Image DrawHBarKnob(int world, int width, int height) {
  const WorldPalette& palette = PaletteOf(world);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  EllipsePath(cr, cx, cy, width / 2.0 - 3.2, height / 2.0 - 3.2);
  PaintShape(cr, Shade{world == 0 ? palette.wood : palette.rivet, 2.0, 1.0, 0.2, 0.9, 0.7});
  PaintSpecular(cr, cx - 1.2, cy - 1.3, 1.6, 1.2, 0.8);
  return FinishPicture(canvas, true);
}

Image DrawIceGlint(const SpriteDeclaration& sprite, int variant) {
  // The glint is drawn centred 10 pixels left of and 12 above its ice cell's corner, so the cell
  // begins 42 and 44 pixels into a 64-pixel frame; the sparkle sits on the cell's upper part.
  const double cx = sprite.frameWidth / 2.0 + 10 + (variant == 0 ? 12 : 5);
  const double cy = sprite.frameHeight / 2.0 + 12 + (variant == 0 ? 4 : 11);
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
    // Frame 0 is shown while the glint waits, so it stays empty.
    if (frame == 0) return;
    const double t = double(frame) / (frames - 1);
    const double size = std::sin(t * kArtPi);
    if (size <= 0.02) return;
    PaintGlow(cr, cx, cy, 9 * size, Rgb::Hex(0xDFF6FF), 0.7 * size);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t * kArtPi / 2);
    StarPath(cr, 0, 0, 8 * size, 1.4 * size, 4, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    // A sheen sliding down-right across the ice.
    const double sweep = -12 + 28 * t;
    cairo_move_to(cr, cx + sweep - 3, cy - 6);
    cairo_line_to(cr, cx + sweep + 1, cy - 6);
    cairo_line_to(cr, cx + sweep - 5, cy + 8);
    cairo_line_to(cr, cx + sweep - 9, cy + 8);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35 * size);
    cairo_fill(cr);
  });
}

}  // namespace vantrel::assetgen
