// The status strip, item socket, pointer, loading pictures and title.
#include "assetgen/art/interface_art.h"

#include <algorithm>
#include <cmath>

#include "assetgen/art/art_style.h"
#include "assetgen/art/art_text.h"
#include "assetgen/art/world_backgrounds.h"
#include "assetgen/art/world_blocks.h"
#include "assetgen/art/world_objects.h"

namespace vantrel::assetgen {

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// A recessed place in the panel: dark, shaded along its top and lit along its bottom edge, the
// opposite of a raised shape.
void PaintInset(cairo_t* cr, double x, double y, double w, double h, double radius,
                const Rgb& panel) {
  RoundedRectPath(cr, x, y, w, h, radius);
  cairo_set_line_width(cr, 3);
  SetSource(cr, panel.Lighter(0.35));
  cairo_save(cr);
  cairo_translate(cr, 0.8, 1.2);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, x, y, w, h, radius);
  const Rgb deep = panel.Darker(0.72);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(fill, 0, deep.r * 0.7, deep.g * 0.7, deep.b * 0.7);
  cairo_pattern_add_color_stop_rgb(fill, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 2);
  SetSource(cr, OutlineTone(panel));
  cairo_stroke(cr);
  // The shadow that the rim casts into the hollow.
  cairo_save(cr);
  RoundedRectPath(cr, x, y, w, h, radius);
  cairo_clip(cr);
  RoundedRectPath(cr, x - 2, y + 3, w + 4, h, radius);
  cairo_rectangle(cr, x - 10, y - 10, w + 20, h + 20);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintFlag(cairo_t* cr, double x, double y, const Rgb& colour) {
  RoundedRectPath(cr, x, y, 3, 26, 1.5);
  PaintShape(cr, Shade{Rgb::Hex(0x9A7050), 1.5, 0.7, 0.1, 0.9, 0.6});
  cairo_move_to(cr, x + 3, y + 1);
  cairo_curve_to(cr, x + 10, y - 1, x + 14, y + 5, x + 21, y + 3);
  cairo_line_to(cr, x + 18, y + 8);
  cairo_line_to(cr, x + 21, y + 13);
  cairo_curve_to(cr, x + 14, y + 15, x + 10, y + 9, x + 3, y + 11);
  cairo_close_path(cr);
  PaintShape(cr, colour);
}

void PaintSmallHeart(cairo_t* cr, double cx, double cy, double s) {
  HeartPath(cr, cx, cy, s * 0.68);
  PaintShape(cr, Rgb::Hex(0xF03A5A));
  PaintSpecular(cr, cx - 4.5 * s, cy - 4 * s, 2.4 * s, 1.8 * s, 0.9);
}

void PaintSmallGem(cairo_t* cr, double cx, double cy) {
  const Rgb ruby = GemColour(1);
  cairo_move_to(cr, cx - 9, cy - 3);
  cairo_line_to(cr, cx - 5, cy - 8);
  cairo_line_to(cr, cx + 5, cy - 8);
  cairo_line_to(cr, cx + 9, cy - 3);
  cairo_line_to(cr, cx, cy + 9);
  cairo_close_path(cr);
  PaintShape(cr, ruby);
  cairo_move_to(cr, cx - 9, cy - 3);
  cairo_line_to(cr, cx + 9, cy - 3);
  cairo_move_to(cr, cx - 3, cy - 3);
  cairo_line_to(cr, cx, cy + 9);
  cairo_line_to(cr, cx + 3, cy - 3);
  cairo_set_line_width(cr, 1);
  SetSource(cr, ruby.Lighter(0.5).WithAlpha(0.8));
  cairo_stroke(cr);
}

// The ornament along the strip's top edge: a gold and turquoise band in the desert, a blue
// meander by the sea, icicles in the cave.
void PaintTrim(cairo_t* cr, int world, double width, double top) {
  const WorldPalette& palette = PaletteOf(world);
  if (world == 0) {
    for (double x = 0; x < width; x += 16) {
      cairo_rectangle(cr, x + 2, top + 3, 10, 4);
      SetSource(cr, std::fmod(x / 16, 2) < 1 ? palette.accent : palette.rivet);
      cairo_fill(cr);
    }
  } else if (world == 1) {
    cairo_set_line_width(cr, 1.6);
    SetSource(cr, Rgb::Hex(0x3A78C0));
    for (double x = 0; x < width; x += 12) {
      cairo_move_to(cr, x, top + 8);
      cairo_line_to(cr, x, top + 2);
      cairo_line_to(cr, x + 8, top + 2);
      cairo_line_to(cr, x + 8, top + 6);
      cairo_line_to(cr, x + 4, top + 6);
      cairo_line_to(cr, x + 4, top + 4.5);
    }
    cairo_stroke(cr);
  } else {
    for (double x = 3; x < width; x += 14) {
      const double len = 5 + std::fmod(x * 7.3, 6);
      cairo_move_to(cr, x - 3, top + 1);
      cairo_line_to(cr, x, top + 1 + len);
      cairo_line_to(cr, x + 3, top + 1);
      cairo_close_path(cr);
    }
    SetSource(cr, Rgb::Hex(0xD8F4FF).WithAlpha(0.9));
    cairo_fill(cr);
  }
}

// Grey, dim and bluish: the scene before the light comes up.
void Unlight(Image& image) {
  for (uint32_t& p : image.pixels) {
    const Rgb c = FromArgb(p);
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    const Rgb dim{grey * 0.35 + 0.03, grey * 0.38 + 0.04, grey * 0.48 + 0.08, c.a};
    p = ToArgb(dim);
  }
}

// A world's sky and scenery shrunk to the loading picture.
void PaintWorldBackdrop(cairo_t* cr, int world, double size) {
  const Image far = DrawFarBackground(world, 1024, 768);
  const Image near = DrawNearBackground(world, 1024, 800);
  cairo_save(cr);
  const double scale = size / 560.0;
  cairo_scale(cr, scale, scale);
  PaintImage(cr, far, -(1024 - 560) / 2.0, -160);
  PaintImage(cr, near, -(1024 - 560) / 2.0, -240);
  cairo_restore(cr);
}

// A ledge of a world's bricks along the bottom, slabs at its ends.
void PaintLedge(cairo_t* cr, int world, double size) {
  const Image blocks = DrawBlockFrames(world, BlockKind::kBlock);
  const Image concrete = DrawBlockFrames(world, BlockKind::kConcrete);
  const int cells = static_cast<int>(std::ceil(size / 40.0)) + 1;
  const int frame = 9;  // joined left and right: a running ledge
  for (int i = 0; i < cells; ++i) {
    const Image& strip = i == 0 || i == cells - 1 ? concrete : blocks;
    Image cell(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) cell.At(x, y) = strip.At(frame * 40 + x, y);
    }
    PaintImage(cr, cell, i * 40 - 24, size - 52);
  }
}

// A world's scene for the loading picture: its scenery, a ledge of its blocks, three gems and
// its open gate.
void PaintWorldScene(cairo_t* cr, int world, double size) {
  PaintWorldBackdrop(cr, world, size);
  PaintLedge(cr, world, size);
  SpriteDeclaration gate;
  gate.frameWidth = 64;
  gate.frameHeight = 64;
  gate.frames = 1;
  gate.framesInLine = 1;
  PaintImage(cr, DrawExit(gate, world, ExitLook::kStand), size * 0.62, size - 52 - 64);
  SpriteDeclaration gem = gate;
  gem.frameWidth = gem.frameHeight = 32;
  for (int k = 0; k < 3; ++k) {
    PaintImage(cr, DrawGem(gem, world, 1 + k * 2), size * 0.14 + k * 34,
               size - 52 - 34 - (k == 1 ? 10 : 0));
  }
}

// The menu's scene: the three worlds' skies in slanted panes over one ledge, a diamond in front.
void PaintMenuScene(cairo_t* cr, double size) {
  const double pane = size / 3;
  for (int world = 0; world < 3; ++world) {
    cairo_save(cr);
    const double x0 = pane * world;
    const double slant = 24;
    cairo_move_to(cr, world == 0 ? -1 : x0 + slant, 0);
    cairo_line_to(cr, world == 2 ? size + 1 : x0 + pane + slant, 0);
    cairo_line_to(cr, world == 2 ? size + 1 : x0 + pane - slant, size);
    cairo_line_to(cr, world == 0 ? -1 : x0 - slant, size);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Each pane shows the middle of its world's scenery.
    cairo_translate(cr, x0 + pane / 2 - size / 2, 0);
    PaintWorldBackdrop(cr, world, size);
    cairo_restore(cr);
  }
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.9);
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, pane * i + 24, 0);
    cairo_line_to(cr, pane * i - 24, size);
  }
  cairo_stroke(cr);
  PaintLedge(cr, 0, size);
  SpriteDeclaration gem;
  gem.frameWidth = gem.frameHeight = 32;
  gem.frames = gem.framesInLine = 1;
  const Image diamond = DrawGem(gem, 0, 6);
  cairo_save(cr);
  cairo_translate(cr, size / 2 - 48, size / 2 - 72);
  cairo_scale(cr, 3, 3);
  PaintGlow(cr, 16, 16, 18, Rgb::Hex(0xFFFFFF), 0.8);
  PaintImage(cr, diamond, 0, 0);
  cairo_restore(cr);
}

}  // namespace

Image DrawStatusPanel(int world, int width, int height) {
  const WorldPalette& palette = PaletteOf(world);
  const Rgb body = palette.panel;
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double top = 12;
  // The bar, open at both ends and at the bottom edge of the screen.
  cairo_rectangle(cr, -10, top, width + 20, height - top + 10);
  PaintShape(cr, Shade{body, 2.0, 2.0, 0.15, 0.7, 0.6});
  PaintTrim(cr, world, width, top + 2);
  // The score's raised plaque and the item's socket rise above the bar.
  RoundedRectPath(cr, 300, 2, 200, height + 10, 12);
  PaintShape(cr, Shade{body.Lighter(0.08), 2.0, 2.0, 0.15, 0.8, 0.6});
  EllipsePath(cr, 718, 27, 26, 24.5);
  PaintShape(cr, Shade{body.Lighter(0.08), 2.0, 2.0, 0.15, 0.8, 0.6});
  PaintInset(cr, 52, 18, 56, 34, 8, body);
  PaintInset(cr, 176, 16, 58, 34, 8, body);
  PaintInset(cr, 322, 9, 156, 40, 10, body);
  PaintInset(cr, 564, 18, 58, 34, 8, body);
  PaintInset(cr, 697, 7, 42, 40, 20, body);
  // What each place counts.
  PaintFlag(cr, 22, 22, palette.accent);
  PaintSmallGem(cr, 155, 33);
  PaintSmallHeart(cr, 543, 35, 1.0);
  // Studs between the places.
  for (double x : {124.0, 262.0, 516.0, 650.0, 782.0}) {
    EllipsePath(cr, x, 38, 3, 3);
    PaintShape(cr, Shade{palette.rivet, 1.2, 0.8, 0.2, 0.9, 0.6});
  }
  Image image = canvas.ToImage();
  // The bar runs to the frame's left, right and bottom edges; only above it is clear.
  for (int y = int(top) + 2; y < height; ++y) {
    for (int x : {0, width - 1}) image.At(x, y) |= 0xFF000000u;
  }
  BleedColour(image);
  return image;
}

Image DrawNoItem(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  // A faint dashed ring in the empty socket.
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, width / 2.0, height / 2.0, std::min(width, height) / 2.0 - 8, 0, 2 * kArtPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_stroke(cr);
  return FinishPicture(canvas, true);
}

Image DrawCursor(const SpriteDeclaration& sprite) {
  return DrawFrames(sprite, [](cairo_t* cr, int, int, double) {
    auto arrow = [cr](double dx, double dy) {
      cairo_move_to(cr, 3 + dx, 3 + dy);
      cairo_line_to(cr, 3 + dx, 24 + dy);
      cairo_line_to(cr, 8.5 + dx, 19 + dy);
      cairo_line_to(cr, 12.5 + dx, 27 + dy);
      cairo_line_to(cr, 16 + dx, 25.5 + dy);
      cairo_line_to(cr, 12 + dx, 17.5 + dy);
      cairo_line_to(cr, 19 + dx, 17.5 + dy);
      cairo_close_path(cr);
    };
    arrow(2, 2);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.15, 0.35);
    cairo_fill(cr);
    arrow(0, 0);
    PaintShape(cr, Shade{Rgb::Hex(0xFFF6D8), 1.6, 1.2, 0.15, 0.9, 0.6});
  });
}

Image DrawLoadingPicture(int pair, bool lit, int width, int height) {
  const double size = std::min(width, height);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double inset = 5;
  cairo_save(cr);
  RoundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, 24);
  cairo_clip(cr);
  if (pair <= 0) {
    PaintMenuScene(cr, size);
  } else {
    PaintWorldScene(cr, pair - 1, size);
  }
  cairo_restore(cr);
  Image scene = canvas.ToImage();
  if (!lit) Unlight(scene);
  // The frame is the same in both pictures, so only the scene seems to light up.
  Canvas framed(width, height);
  cairo_t* fr = framed.Cr();
  PaintImage(fr, scene, 0, 0);
  const Rgb rim = pair <= 0 ? Rgb::Hex(0xE8B040) : PaletteOf(pair - 1).panel;
  cairo_set_fill_rule(fr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedRectPath(fr, 3, 3, size - 6, size - 6, 26);
  RoundedRectPath(fr, inset + 2, inset + 2, size - 2 * inset - 4, size - 2 * inset - 4, 22);
  PaintShape(fr, Shade{rim, 1.5, 1.2, 0.15, 0.9, 0.6});
  return FinishPicture(framed, false);
}

Image DrawTitle(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double cx = width / 2.0;
  // A gem and a sparkle flank the name.
  SpriteDeclaration gem;
  gem.frameWidth = gem.frameHeight = 32;
  gem.frames = gem.framesInLine = 1;
  if (cairo_font_face_t* font = LoadFace(kLatoBlack)) {
    cairo_save(cr);
    cairo_translate(cr, cx, height / 2.0);
    cairo_rotate(cr, -0.05);
    // A soft shadow under the letters, then the letters.
    cairo_push_group(cr);
    PaintTitleLine(cr, font, "Pelko:", 56, -40, -22, Rgb::Hex(0x102030));
    PaintTitleLine(cr, font, "Vantrel", 112, 10, 74, Rgb::Hex(0x102030));
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_translate(cr, 4, 5);
    cairo_paint_with_alpha(cr, 0.35);
    cairo_restore(cr);
    PaintTitleLine(cr, font, "Pelko:", 56, -40, -22, Rgb::Hex(0x3CC4C0));
    PaintTitleLine(cr, font, "Vantrel", 112, 10, 74, Rgb::Hex(0xF8C030));
    cairo_restore(cr);
    cairo_font_face_destroy(font);
  }
  cairo_save(cr);
  cairo_translate(cr, cx - 190, height * 0.5 - 78);
  cairo_scale(cr, 1.6, 1.6);
  PaintImage(cr, DrawGem(gem, 0, 3), 0, 0);
  cairo_restore(cr);
  StarPath(cr, cx + 196, height * 0.5 - 54, 16, 3.5, 4, 0);
  cairo_set_source_rgba(cr, 1, 1, 0.92, 0.95);
  cairo_fill(cr);
  return FinishPicture(canvas, true);
}

Image DrawProgressMark(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  EllipsePath(cr, width / 2.0, height / 2.0, width / 2.0 - 2, height / 2.0 - 2);
  PaintShape(cr, Shade{Rgb::Hex(0xF8C030), 1.0, 0.6, 0.2, 0.9, 0.6});
  return FinishPicture(canvas, false);
}

}  // namespace vantrel::assetgen
