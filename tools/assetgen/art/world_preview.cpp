// Miniature tiles of the level preview. At ten pixels a cell, blocks are set pixel by pixel so
// their outlines stay crisp; the small icons are drawn with Cairo like everything else.
#include "assetgen/art/world_preview.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/world_blocks.h"
#include "assetgen/art/world_objects.h"

namespace vantrel::assetgen {

namespace {

// Turns a tile's file name and world into a small picture, and a sprite declaration into a strip
// of animation frames. DrawPreviewTile lower-cases the name, drops its extension and picks a
// branch: the two block names go to PreviewBlocks, which sets pixels through PreviewBlockFrame and
// returns at once, while the other known names draw on a shared Canvas that FinishPicture turns
// into an image. The hero and exit instead hand DrawFrames a painter that depends on the time t.
// Cairo keeps the current colour and path between calls, so the order of calls inside a branch
// matters.
void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// One miniature block frame: outlined and bevelled on its open sides like the level's blocks,
// running to the edge on its joined ones. Bricks keep their mortar lines; slabs are each framed.
Image PreviewBlockFrame(const BlockJoins& j, int size, const Rgb& base, bool slab) {
  // Pixels skipped in the loop below are never set, so they keep whatever a new Image holds.
  Image cell(size, size);
  // A joined side counts as immensely far away, so it never wins the minimum and gets neither gap,
  // outline nor bevel.
  const int far = std::numeric_limits<int>::max() / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int left = j.left ? far : x;
      const int right = j.right ? far : size - 1 - x;
      const int up = j.up ? far : y;
      const int down = j.down ? far : size - 1 - y;
      // Distance to the nearest open side: 0 is left as a gap, 1 is the outline, 2 the bevel and
      // more the plain face. With no joins at size 10, pixel (2, 6) has distances 2, 7, 6 and 3,
      // so it falls on the bevel.
      const int edge = std::min({left, right, up, down});
      // Round the open corners by one pixel.
      const bool corner = (std::min(left, up) <= 1 && std::max(left, up) <= 1) ||
                          (std::min(right, up) <= 1 && std::max(right, up) <= 1) ||
                          (std::min(left, down) <= 1 && std::max(left, down) <= 1) ||
                          (std::min(right, down) <= 1 && std::max(right, down) <= 1);
      // The corner test needs two adjacent open sides, since a joined one is far away. It takes
      // the 2 by 2 pixels there, which also removes the outline pixel at (1, 1).
      if (edge == 0 || corner) continue;
      Rgb c = base;
      if (slab) {
        // Measured to the cell itself, ignoring joins, so a slab keeps its frame where it touches
        // a neighbour. On open sides this ring lies in the gap and has already been skipped.
        const int ring = std::min({x, y, size - 1 - x, size - 1 - y});
        if (ring == 0)
          c = (x == 0 || y == 0) && x < size - 1 && y < size - 1 ? base.Lighter(0.3)
                                                                 : base.Darker(0.3);
      } else {
        // One mortar row across the middle, with upright joints staggered by half a cell. At size
        // 10 that is row 5, column 0 in rows 0 to 4 and column 5 in rows 6 to 9.
        const bool mortar = y == size / 2 || (y < size / 2 ? x == 0 : x == size / 2);
        if (mortar) c = base.Darker(0.3);
      }
      // The outline replaces slab frame and mortar alike, so this test has to follow them.
      if (edge == 1) {
        c = OutlineTone(base);
      } else if (edge == 2) {
        // Light falls from the upper left, and the light side wins where it meets a dark one. The
        // bevel starts from c rather than base, so mortar still shows through it.
        c = (up == 2 || left == 2) ? c.Lighter(0.3) : c.Darker(0.2);
      }
      cell.At(x, y) = ToArgb(c.WithAlpha(1));
    }
  }
  return cell;
}

Image PreviewBlocks(int world, bool concrete, int width, int height) {
  const WorldPalette& palette = PaletteOf(world);
  // Frames are square, with the strip's height as their side, so the height must be above zero. A
  // 160 by 10 strip gets frames 0 to 15; a remainder narrower than one frame is left undrawn.
  const int size = height;
  Image strip(width, height);
  for (int i = 0; i < width / size; ++i) {
    Blit(PreviewBlockFrame(JoinsOfFrame(i), size, concrete ? palette.concrete : palette.block,
                           concrete),
         strip, i * size, 0);
  }
  return strip;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, which a plain char outside ASCII may
  // have, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void PaintMiniGem(cairo_t* cr, double w, double h, int kind) {
  const Rgb c = GemColour(kind);
  cairo_move_to(cr, w / 2, 1.5);
  cairo_line_to(cr, w - 1.5, h / 2);
  cairo_line_to(cr, w / 2, h - 1.5);
  cairo_line_to(cr, 1.5, h / 2);
  cairo_close_path(cr);
  SetSource(cr, c);
  // Keeps the path, so the outline below follows the same diamond. Painted after the fill, its
  // inner half covers the colour's edge.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  SetSource(cr, OutlineTone(c));
  cairo_stroke(cr);
  cairo_rectangle(cr, w / 2 - 1.5, h / 2 - 2, 1.5, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
}

}  // namespace

Image DrawPreviewTile(int world, std::string_view fileName, int width, int height) {
  std::string name = Lower(fileName);
  // Cuts at the last dot, so "key.dds" and "key.tga" draw the same picture and a name without a
  // dot stays whole.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  if (name == "block1") return PreviewBlocks(world, false, width, height);
  if (name == "concrete") return PreviewBlocks(world, true, width, height);
  const WorldPalette& palette = PaletteOf(world);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double w = width;
  const double h = height;
  if (name == "ice") {
    // A frosty glaze laid over the block picture, with a glint.
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_set_source_rgba(cr, 0.75, 0.93, 1, 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, 2.5, h - 4);
    cairo_line_to(cr, w - 4, 2.5);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_stroke(cr);
  } else if (name == "ladder") {
    // Rails to the top and bottom edges so stacked ladder cells join.
    for (double x : {1.5, w - 3.5}) {
      cairo_rectangle(cr, x, 0, 2, h);
    }
    // Rungs lie half a cell apart, so the spacing carries on into the next cell: at height 10 they
    // start at 1.5 and 6.5, then 11.5 in the cell below. They reach half a pixel into the rails,
    // leaving no seam.
    for (double y : {1.5, h / 2 + 1.5}) cairo_rectangle(cr, 3, y, w - 6, 1.5);
    SetSource(cr, palette.wood.Lighter(0.15));
    cairo_fill(cr);
  } else if (name == "hbar") {
    // The bar and its dark underside run the full width, so neighbouring cells form one unbroken
    // bar.
    cairo_rectangle(cr, 0, 1, w, 2);
    SetSource(cr, palette.bar.Lighter(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 3, w, 1);
    SetSource(cr, OutlineTone(palette.bar));
    cairo_fill(cr);
  } else if (name == "teleport") {
    EllipsePath(cr, w / 2, h / 2, w / 2 - 1.8, h / 2 - 1.2);
    cairo_set_line_width(cr, 1.6);
    SetSource(cr, Rgb::Hex(0x40B8FF));
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.6);
    // Filled after the stroke, so the translucent inside also tints the inner half of the ring.
    cairo_fill(cr);
  } else if (name == "key") {
    const Rgb metal = world == 0   ? Rgb::Hex(0xF6C640)
                      : world == 1 ? Rgb::Hex(0xDC9450)
                                   : Rgb::Hex(0xC8DCEC);
    cairo_move_to(cr, 3.5, 3.5);
    cairo_line_to(cr, w - 2, h - 2);
    // The tooth crosses the shaft at a right angle: in a 10 by 10 tile it runs from (6.5, 4.5) to
    // (4.5, 6.5) and meets the diagonal at (5.5, 5.5).
    cairo_move_to(cr, w - 3.5, h - 5.5);
    cairo_line_to(cr, w - 5.5, h - 3.5);
    cairo_set_line_width(cr, 1.6);
    SetSource(cr, metal);
    cairo_stroke(cr);
    EllipsePath(cr, 3.5, 3.5, 2.2, 2.2);
    // The bow is stroked in the metal colour set for the shaft, which is still the current source.
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  } else if (name.rfind("gem", 0) == 0 && name.size() == 4) {
    // The fourth character gives the kind as a digit, so "gem3" paints kind 3.
    PaintMiniGem(cr, w, h, name[3] - '0');
  } else if (name == "bomb") {
    EllipsePath(cr, w / 2 - 0.5, h / 2 + 0.5, w / 2 - 1.8, h / 2 - 1.8);
    cairo_set_source_rgb(cr, 0.24, 0.27, 0.39);
    cairo_fill(cr);
    cairo_rectangle(cr, w / 2 - 2, h / 2 - 1.5, 1.5, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    cairo_rectangle(cr, w - 3, 1, 2, 2);
    cairo_set_source_rgb(cr, 1, 0.8, 0.2);
    cairo_fill(cr);
  } else if (name == "fakehero") {
    // The dummy in the hero's colours: yellow helmet, red shirt.
    cairo_rectangle(cr, w / 2 - 2, h / 2, 4, h / 2 - 1);
    cairo_set_source_rgb(cr, 0.9, 0.22, 0.17);
    cairo_fill(cr);
    EllipsePath(cr, w / 2, h / 2 - 1.5, 2.2, 2.2);
    cairo_set_source_rgb(cr, 0.85, 0.69, 0.48);
    cairo_fill(cr);
    cairo_rectangle(cr, w / 2 - 2.5, 1, 5, 2);
    cairo_set_source_rgb(cr, 1, 0.72, 0.12);
    cairo_fill(cr);
  } else if (name == "trap") {
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so the arc from pi to two pi passes over the top and makes the
    // jaws an upright half circle. The base plate then covers their ends.
    cairo_arc(cr, w / 2, h - 2.5, w / 2 - 1.5, kArtPi, 2 * kArtPi);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgb(cr, 0.62, 0.67, 0.75);
    cairo_stroke(cr);
    cairo_rectangle(cr, 1, h - 2.5, w - 2, 1.5);
    cairo_set_source_rgb(cr, 0.48, 0.38, 0.31);
    cairo_fill(cr);
  } else {
    return Image();
  }
  return FinishPicture(canvas, false);
}

Image DrawPreviewHero(const SpriteDeclaration& sprite) {
  const double w = sprite.frameWidth;
  const double h = sprite.frameHeight;
  return DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
    // The hero's face under his yellow miner's helmet, hopping on the spot.
    const double hop = 2 * std::fabs(std::sin(kArtPi * t * 2));
    // A smaller y is higher, so the hop is subtracted. Face, helmet, lamp and eyes are all placed
    // from cy and therefore move together.
    const double cy = h / 2 + 1.5 - hop;
    EllipsePath(cr, w / 2, cy, w / 2 - 3.5, h / 2 - 4);
    PaintShape(cr, Shade{Rgb::Hex(0xFFC596), 1.2, 0.8, 0.15, 0.9, 0.6});
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, cy - 1, w / 2 - 3, kArtPi, 2 * kArtPi);
    // Closing the half circle draws the straight lower rim of the helmet.
    cairo_close_path(cr);
    PaintShape(cr, Shade{Rgb::Hex(0xFFB81F), 1.0, 0.6, 0.15, 0.9, 0.6});
    EllipsePath(cr, w / 2, cy - 3.5, 1.3, 1.2);
    cairo_set_source_rgb(cr, 1, 0.97, 0.8);
    cairo_fill(cr);
    for (double dx : {-2.0, 2.0}) {
      cairo_rectangle(cr, w / 2 + dx - 0.6, cy + 0.3, 1.2, 1.8);
    }
    cairo_set_source_rgb(cr, 0.16, 0.1, 0.06);
    cairo_fill(cr);
  });
}

Image DrawPreviewExit(const SpriteDeclaration& sprite) {
  const double w = sprite.frameWidth;
  const double h = sprite.frameHeight;
  return DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
    // Swings between 0.2 and 1 once as t runs from 0 to 1. The halo's strength and the blue of the
    // doorway both follow it, so they brighten together.
    const double glow = 0.6 + 0.4 * std::sin(2 * kArtPi * t);
    PaintGlow(cr, w / 2, h / 2, w / 2 - 1, Rgb::Hex(0xFFE890), 0.6 * glow);
    cairo_move_to(cr, 4, h - 2.5);
    cairo_line_to(cr, 4, 7);
    // The radius makes the arch start exactly at x = 4, where the left side ends, and finish at w
    // - 4 above the right side.
    cairo_arc(cr, w / 2, 7, w / 2 - 4, kArtPi, 2 * kArtPi);
    cairo_line_to(cr, w - 4, h - 2.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.9, 0.45 + 0.3 * glow);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.55, 0.36, 0.15);
    cairo_stroke(cr);
  });
}

}  // namespace vantrel::assetgen
