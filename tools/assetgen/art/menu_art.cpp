// The menu's frame style and the pictures of its screens: background, panels, dialogs, logo,
// options widgets, level selection, players list and key cap.
#include "assetgen/art/menu_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/art_text.h"
#include "assetgen/art/panel_paint.h"

namespace vantrel::assetgen {

using namespace menu_colours;

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// ---- Background.

// The tile's pattern: a lattice of diamonds every 128 pixels, two tones in a checker, lit
// seams, and mottling from noise that repeats every 1024 pixels, so the tile has no seam.
Image BackgroundBase(int width, int height) {
  const Rgb light = Rgb::Hex(0xD88348);
  const Rgb dark = Rgb::Hex(0xC8703C);
  const Rgb seam = Rgb::Hex(0xEDA264);
  const double cell = 128;
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double u = (x + 0.5 + y + 0.5) / cell;
      const double v = (x + 0.5 - (y + 0.5)) / cell;
      const bool odd = (static_cast<long>(std::floor(u)) + static_cast<long>(std::floor(v))) % 2;
      Rgb c = odd ? dark : light;
      // The seam: brighter where u or v is near a whole number, about 3 pixels wide.
      const double du = std::fabs(u - std::round(u)) * cell / std::sqrt(2.0);
      const double dv = std::fabs(v - std::round(v)) * cell / std::sqrt(2.0);
      const double line = std::clamp(2.2 - std::min(du, dv), 0.0, 1.0);
      c = c.Mix(seam, line * 0.55);
      // Each diamond is lit along its upper-left edge and shaded along its lower-right one.
      const double fu = u - std::floor(u);
      const double bevel = (fu < 0.06 ? 0.06 - fu : 0) - (fu > 0.94 ? fu - 0.94 : 0);
      c = bevel > 0 ? c.Lighter(bevel * 1.6) : c.Darker(-bevel * 1.6);
      const double n = ValueNoise(0x51A7u, x / 64.0, y / 64.0, width / 64) * 0.6 +
                       ValueNoise(0x9E11u, x / 16.0, y / 16.0, width / 16) * 0.4;
      c = n > 0.5 ? c.Lighter((n - 0.5) * 0.14) : c.Darker((0.5 - n) * 0.14);
      image.At(x, y) = ToArgb(c);
    }
  }
  return image;
}

// Faint gems in some diamonds and twinkles on the lattice's crossings, each drawn again one
// tile over wherever it reaches past an edge.
void PaintBackgroundMarks(cairo_t* cr, int width, int height) {
  for (int a = 0; a < width / 64; ++a) {
    for (int b = 0; b < height / 64; ++b) {
      // Points 64 apart whose sum is even are the lattice's crossings; the others are the
      // middles of its diamonds.
      const bool crossing = (a + b) % 2 == 0;
      const uint32_t h = HashInt(0x6E55u, a, b);
      for (int ox = -1; ox <= 1; ++ox) {
        for (int oy = -1; oy <= 1; ++oy) {
          const double px = a * 64.0 + ox * width;
          const double py = b * 64.0 + oy * height;
          if (px < -40 || py < -40 || px > width + 40 || py > height + 40) continue;
          if (crossing) {
            StarPath(cr, px, py, 6, 1.6, 4, 0);
            cairo_set_source_rgba(cr, 1, 0.93, 0.78, 0.5);
            cairo_fill(cr);
          } else if (h % 3 == 0) {
            // A gem's outline, pale, as if carved into the tile.
            const double s = 14 + (h >> 8) % 6;
            cairo_move_to(cr, px - s, py - s * 0.3);
            cairo_line_to(cr, px - s * 0.55, py - s * 0.85);
            cairo_line_to(cr, px + s * 0.55, py - s * 0.85);
            cairo_line_to(cr, px + s, py - s * 0.3);
            cairo_line_to(cr, px, py + s);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 0.9, 0.72, 0.16);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            cairo_set_source_rgba(cr, 0.55, 0.25, 0.1, 0.22);
            cairo_stroke(cr);
          }
        }
      }
    }
  }
}

}  // namespace

Image DrawMenuBackground(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  PaintImage(cr, BackgroundBase(width, height), 0, 0);
  PaintBackgroundMarks(cr, width, height);
  return canvas.ToImage();
}

// ---- The frame style.

void PaintMenuWell(cairo_t* cr, double x, double y, double w, double h, double radius) {
  RoundedRectPath(cr, x, y, w, h, radius);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(fill, 0, kWell.Darker(0.25));
  AddStop(fill, 1, kWell);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 2);
  SetSource(cr, kBody.Lighter(0.3).WithAlpha(0.9));
  cairo_stroke(cr);
  // The shadow the rim casts into the hollow.
  cairo_save(cr);
  RoundedRectPath(cr, x, y, w, h, radius);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedRectPath(cr, x - 2, y + 3, w + 4, h, radius);
  cairo_rectangle(cr, x - 10, y - 10, w + 20, h + 20);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintMenuPanel(cairo_t* cr, double width, double height, double rim, double radius,
                    double header) {
  // The in-game panels' frame, so that menus and panels are one family.
  panels::PaintPanelFrame(cr, width, height, rim, radius, panels::CalmLook());
  if (header <= 0) return;
  // The title band: darker, under the top rim, closed by a gold line.
  cairo_save(cr);
  RoundedRectPath(cr, rim, rim, width - 2 * rim, height - 2 * rim, radius - rim + 3);
  cairo_clip(cr);
  cairo_rectangle(cr, rim, rim, width - 2 * rim, header);
  SetSource(cr, kBody.Darker(0.35));
  cairo_fill(cr);
  cairo_rectangle(cr, rim, rim, width - 2 * rim, 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  cairo_rectangle(cr, rim, rim + header, width - 2 * rim, 3);
  SetSource(cr, kRim.Darker(0.1));
  cairo_fill(cr);
  cairo_rectangle(cr, rim, rim + header + 3, width - 2 * rim, 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
}

Image DrawMenuPanel(int width, int height) {
  Canvas canvas(width, height);
  PaintMenuPanel(canvas.Cr(), width, height, 12, 26, 42);
  return FinishPicture(canvas, true);
}

Image DrawPreviewFrame(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double border = 10;
  // The box itself: a night-blue field with a faint grid of the preview's 10-pixel cells.
  cairo_rectangle(cr, border, border, width - 2 * border, height - 2 * border);
  cairo_pattern_t* field = cairo_pattern_create_linear(0, border, 0, height - border);
  AddStop(field, 0, Rgb::Hex(0x1C2C52));
  AddStop(field, 1, Rgb::Hex(0x121C38));
  FillWith(cr, field);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.035);
  for (double gx = border + 10; gx < width - border; gx += 10) {
    cairo_move_to(cr, gx + 0.5, border);
    cairo_line_to(cr, gx + 0.5, height - border);
  }
  for (double gy = border + 10; gy < height - border; gy += 10) {
    cairo_move_to(cr, border, gy + 0.5);
    cairo_line_to(cr, width - border, gy + 0.5);
  }
  cairo_stroke(cr);
  // The rim round it, in the panels' gold.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedRectPath(cr, 2, 2, width - 4, height - 4, 10);
  cairo_rectangle(cr, border, border, width - 2 * border, height - 2 * border);
  PaintShape(cr, Shade{kRim, 1.5, 1.5, 0.2, 0.9, 0.7});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, border - 1, border - 1, width - 2 * border + 2, height - 2 * border + 2);
  cairo_set_line_width(cr, 2);
  SetSource(cr, OutlineTone(kRim));
  cairo_stroke(cr);
  return FinishPicture(canvas, true);
}

namespace {

// ---- Lettering.

void Heading(cairo_t* cr, std::string_view text, double size, double cx, double baseline) {
  PaintLabel(cr, MenuFace(kLatoBlack), text, size, cx, baseline, Align::kCentre, kHeading, kInk, 3);
}

void Line(cairo_t* cr, std::string_view text, double size, double x, double baseline,
          Align align = Align::kCentre) {
  PaintLabel(cr, MenuFace(kLatoBold), text, size, x, baseline, align, kText, kInk, 2.5);
}

// ---- Main and options screens.

Image LogoPicture(const PictureRecipe& recipe) {
  return DrawMenuLogo(recipe.width, recipe.height);
}

// A small speaker, with `waves` arcs of sound.
void PaintSpeaker(cairo_t* cr, double x, double cy, int waves) {
  cairo_move_to(cr, x, cy - 4);
  cairo_line_to(cr, x + 5, cy - 4);
  cairo_line_to(cr, x + 11, cy - 9);
  cairo_line_to(cr, x + 11, cy + 9);
  cairo_line_to(cr, x + 5, cy + 4);
  cairo_line_to(cr, x, cy + 4);
  cairo_close_path(cr);
  PaintShape(cr, Shade{kText, 1.5, 0.8, 0.1, 0.8, 0.5});
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, kText);
  for (int i = 0; i < waves; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 11, cy, 5 + 4.5 * i, -0.8, 0.8);
  }
  cairo_stroke(cr);
}

// A quaver, for the music row.
void PaintNote(cairo_t* cr, double x, double cy) {
  EllipsePath(cr, x + 4, cy + 6, 4.5, 3.5);
  PaintShape(cr, Shade{kText, 1.5, 0.8, 0.1, 0.8, 0.5});
  cairo_move_to(cr, x + 7.5, cy + 6);
  cairo_line_to(cr, x + 7.5, cy - 9);
  cairo_curve_to(cr, x + 10, cy - 6, x + 15, cy - 5, x + 13, cy + 1);
  cairo_set_line_width(cr, 2.2);
  SetSource(cr, kText);
  cairo_stroke(cr);
}

// The labels beside the sliders, the depth switch and the sync box. Rows are centred on the
// controls the game draws: 30, 80, 132 and 180 pixels down the page; labels end 165 across.
Image OptionsPage(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double right = 165;
  const double rows[] = {30, 80, 132, 180};
  const char* labels[] = {"Sound volume", "Music volume", "Colour depth", "Vertical sync"};
  for (int i = 0; i < 4; ++i) Line(cr, labels[i], 19, right, rows[i] + 7, Align::kRight);
  PaintSpeaker(cr, 6, rows[0], 1);
  PaintNote(cr, 8, rows[1]);
  // Quiet at the left end of each bar, loud at the right (the bars run from 200 to 400).
  for (int i = 0; i < 2; ++i) PaintSpeaker(cr, 410, rows[i], 2);
  return FinishPicture(canvas, true);
}

// The volume bar: a light wedge, thin at the quiet end, that the game tints.
Image VolumeBar(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double w = recipe.width;
  const double h = recipe.height;
  const double mid = h / 2;
  cairo_move_to(cr, 4, mid - 2);
  cairo_line_to(cr, w - 6, 2.5);
  cairo_arc(cr, w - 6, mid, mid - 2.5, -kArtPi / 2, kArtPi / 2);
  cairo_line_to(cr, 4, mid + 2);
  cairo_arc(cr, 4, mid, 2, kArtPi / 2, 3 * kArtPi / 2);
  cairo_close_path(cr);
  PaintShape(cr, Shade{Rgb::Hex(0xF4F4F0), 1.5, 1.2, 0.12, 0.9, 0.5});
  return FinishPicture(canvas, true);
}

Image DepthPicture(const PictureRecipe& recipe) {
  const bool deep = recipe.path.find("32") != std::string::npos;
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double w = recipe.width;
  const double h = recipe.height;
  PaintMenuWell(cr, 2, 2, w - 4, h - 4, 6);
  // A strip of colour: in steps for 16 bits, smooth for 32.
  const double sx = w - 26;
  const double sy = 7;
  const double sw = 18;
  const double sh = h - 14;
  const Rgb a = Rgb::Hex(0xF04040), b = Rgb::Hex(0xF8D040), c = Rgb::Hex(0x40A0F0);
  const int steps = deep ? 24 : 4;
  for (int i = 0; i < steps; ++i) {
    const double t = (i + 0.5) / steps;
    const Rgb col = t < 0.5 ? a.Mix(b, t * 2) : b.Mix(c, t * 2 - 1);
    cairo_rectangle(cr, sx, sy + sh * i / steps, sw, sh / steps + 0.3);
    SetSource(cr, col);
    cairo_fill(cr);
  }
  Line(cr, deep ? "32 bit" : "16 bit", 15, 8, h / 2 + 5, Align::kLeft);
  return FinishPicture(canvas, true);
}

Image SyncBox(const PictureRecipe& recipe) {
  const bool on = recipe.path.find("_on") != std::string::npos;
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double w = recipe.width;
  const double h = recipe.height;
  RoundedRectPath(cr, 2.5, 2.5, w - 5, h - 5, 3.5);
  PaintShape(cr, Shade{Rgb::Hex(0xF4EEDC), 1.5, 1.0, 0.12, 0.7, 0.5});
  RoundedRectPath(cr, 4.5, 4.5, w - 9, h - 9, 2);
  SetSource(cr, kWell);
  cairo_fill(cr);
  if (on) {
    cairo_move_to(cr, w * 0.24, h * 0.52);
    cairo_line_to(cr, w * 0.44, h * 0.74);
    cairo_line_to(cr, w * 0.8, h * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    SetSource(cr, kRim.Darker(0.5));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.4);
    SetSource(cr, kRim.Lighter(0.3));
    cairo_stroke(cr);
  }
  return FinishPicture(canvas, true);
}

// A gold knob with three grip lines across it, `inset` pixels in from the picture's sides.
Image GripKnob(int width, int height, double insetX, double insetY) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  RoundedRectPath(cr, insetX, insetY, width - 2 * insetX, height - 2 * insetY, 5 + insetX / 2);
  PaintShape(cr, Shade{kRim, 1.5, 1.2, 0.25, 0.95, 0.7});
  cairo_set_line_width(cr, 1.2);
  for (int i = -1; i <= 1; ++i) {
    const double y = height / 2.0 + i * 4;
    for (int lit = 0; lit < 2; ++lit) {
      cairo_move_to(cr, insetX + 4, y + lit * 1.2);
      cairo_line_to(cr, width - insetX - 4, y + lit * 1.2);
      SetSource(cr, lit ? kRim.Lighter(0.5) : OutlineTone(kRim));
      cairo_stroke(cr);
    }
  }
  return FinishPicture(canvas, true);
}

// The volume knob, and the players list's scroll knob.
Image Regulator(const PictureRecipe& recipe) {
  return GripKnob(recipe.width, recipe.height, 3, 3);
}
Image ScrollKnob(const PictureRecipe& recipe) {
  return GripKnob(recipe.width, recipe.height, 5, 6);
}

// ---- Dialogs.

// A dialog: the panel style, smaller, its message lines from the top; `well` adds the name
// field where the game writes a name, centred on (wellX, wellY).
struct DialogText {
  const char* heading;
  const char* note;
  double headingY;
  double noteY;
};

Image Dialog(int width, int height, const DialogText& text, double wellX, double wellY,
             double wellW) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  PaintMenuPanel(cr, width, height, 11, 20, 0);
  if (wellW > 0) PaintMenuWell(cr, wellX - wellW / 2, wellY - 16, wellW, 32, 8);
  if (text.heading) Heading(cr, text.heading, 22, width / 2.0 - 4, text.headingY);
  if (text.note) Line(cr, text.note, 16, width / 2.0 - 4, text.noteY);
  return FinishPicture(canvas, true);
}

// The three player dialogs are drawn at (220, 180); the game writes the name centred at
// (170, 60) of the picture (typed names from (80, 80)) and the button's caption on row 175.
Image DeletePlayerDialog(const PictureRecipe& r) {
  return Dialog(r.width, r.height, {"Delete this player?", "Their progress goes too.", 112, 138},
                170, 60, 250);
}
Image NewPlayerDialog(const PictureRecipe& r) {
  return Dialog(r.width, r.height, {"Type a name", "Then press Enter or OK.", 40, 128}, 182, 80,
                250);
}
Image AlreadyExistDialog(const PictureRecipe& r) {
  return Dialog(r.width, r.height, {"This name is taken", "Please pick another one.", 112, 138},
                170, 60, 250);
}

// "Do you really want to quit?" under the exit title, above the Yes and No buttons.
Image ReallyPicture(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  Line(cr, "Do you really", 24, recipe.width / 2.0, 32);
  Line(cr, "want to quit?", 24, recipe.width / 2.0, 64);
  return FinishPicture(canvas, true);
}

// ---- Level selection.

void PaintPadlock(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - 8 * s, 11 * s, kArtPi, 2 * kArtPi);
  cairo_set_line_width(cr, 6 * s);
  SetSource(cr, Rgb::Hex(0x9AA4B4).Darker(0.55));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5 * s);
  SetSource(cr, Rgb::Hex(0xC8D0DC));
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 11 * s, cy - 8 * s);
  cairo_line_to(cr, cx - 11 * s, cy - 2 * s);
  cairo_move_to(cr, cx + 11 * s, cy - 8 * s);
  cairo_line_to(cr, cx + 11 * s, cy - 2 * s);
  cairo_set_line_width(cr, 3.5 * s);
  cairo_stroke(cr);
  RoundedRectPath(cr, cx - 17 * s, cy - 3 * s, 34 * s, 27 * s, 5 * s);
  PaintShape(cr, Shade{kRim, 2.0, 1.6, 0.2, 0.95, 0.7});
  PaintSpecular(cr, cx - 9 * s, cy + 2 * s, 5 * s, 3 * s, 0.7);
  EllipsePath(cr, cx, cy + 8 * s, 3.5 * s, 3.5 * s);
  cairo_move_to(cr, cx - 2 * s, cy + 9 * s);
  cairo_line_to(cr, cx + 2 * s, cy + 9 * s);
  cairo_line_to(cr, cx + 1.2 * s, cy + 17 * s);
  cairo_line_to(cr, cx - 1.2 * s, cy + 17 * s);
  cairo_close_path(cr);
  SetSource(cr, Rgb::Hex(0x402808));
  cairo_fill(cr);
}

// The stamp over a level not reached yet: a dark veil over the middle of the preview box,
// a padlock and "Not reached yet". The picture is 512 wide and centred across the 400-pixel
// box, so everything stays between columns 56 and 456.
Image NotReached(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double cx = recipe.width / 2.0;
  const double cy = recipe.height / 2.0;
  RoundedRectPath(cr, cx - 190, cy - 52, 380, 104, 18);
  cairo_set_source_rgba(cr, 0.05, 0.07, 0.15, 0.72);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetSource(cr, kRim.WithAlpha(0.9));
  cairo_stroke(cr);
  PaintPadlock(cr, cx - 130, cy - 2, 1.5);
  Heading(cr, "Not reached yet", 32, cx + 34, cy + 2);
  Line(cr, "Finish the levels before it", 16, cx + 34, cy + 30);
  return FinishPicture(canvas, true);
}

// ---- Players screen.

// The list window at (240, 160): a header plate, then the well of four name rows centred on
// rows 95, 117, 139 and 161 (names start 17 in), the scroll bar's track at its right edge.
Image PlayerWindow(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double w = recipe.width;
  PaintMenuWell(cr, 6, 78, w - 22, 100, 10);
  // The header: a miner's helmet, the hero's, and the column's name.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 26, 60, 12, kArtPi, 2 * kArtPi);
  cairo_close_path(cr);
  PaintShape(cr, Shade{Rgb::Hex(0xF8C830), 1.5, 1.2, 0.2, 0.9, 0.6});
  RoundedRectPath(cr, 10, 59, 32, 5, 2.5);
  PaintShape(cr, Shade{Rgb::Hex(0xE0A820), 1.2, 0.8, 0.1, 0.8, 0.6});
  EllipsePath(cr, 26, 53, 4.5, 4.5);
  PaintShape(cr, Shade{Rgb::Hex(0xFFF6C0), 1.0, 0.6, 0.1, 0.9, 0.6});
  Line(cr, "Diggers", 19, 48, 64, Align::kLeft);
  cairo_rectangle(cr, 120, 58, w - 150, 2);
  SetSource(cr, kRim.WithAlpha(0.6));
  cairo_fill(cr);
  // Faint stripes on alternate rows.
  for (int row = 0; row < 4; ++row) {
    if (row % 2 == 1) {
      cairo_rectangle(cr, 9, 84 + 22 * row, w - 28, 22);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
      cairo_fill(cr);
    }
  }
  return FinishPicture(canvas, true);
}

// The highlight: a warm bar on rows 117 to 139, across the well; the rest stays clear.
Image PlayerSelected(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double top = recipe.bandTop > 0 ? recipe.bandTop : 117;
  const double bottom = recipe.bandBottom > 0 ? recipe.bandBottom : 139;
  RoundedRectPath(cr, 9, top + 1, recipe.width - 28, bottom - top - 2, 8);
  cairo_pattern_t* bar = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(bar, 0, kRim.Lighter(0.2).WithAlpha(0.6));
  AddStop(bar, 1, kRim.Darker(0.2).WithAlpha(0.5));
  cairo_set_source(cr, bar);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bar);
  cairo_set_line_width(cr, 1.5);
  SetSource(cr, kRim.Lighter(0.4));
  cairo_stroke(cr);
  return FinishPicture(canvas, true);
}

// The scroll bar at (436, 224): a track down its right part (the knob slides 484 to 518 across,
// 260 to 314 down); its left part, over the list, stays clear.
Image ScrollBar(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double x = recipe.width - 30;
  PaintMenuWell(cr, x, 4, 26, recipe.height - 8, 12);
  cairo_move_to(cr, x + 13, 18);
  cairo_line_to(cr, x + 13, recipe.height - 18);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_stroke(cr);
  return FinishPicture(canvas, true);
}

// The light behind a hovered caption, drawn every 15 pixels along it with the brightening blend
// (the scene times colour plus alpha): a soft warm spot whose colour is lifted towards white as
// it fades, so its overlapping copies light the panel and never leave a dark ring.
Image ButtonGlow(const PictureRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height);
  cairo_t* cr = canvas.Cr();
  const double cx = recipe.width / 2.0, cy = recipe.height / 2.0;
  const double radius = std::min(cx, cy) - 1;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  const Rgb warm = Rgb::Hex(0xFFD870);
  AddStop(glow, 0, warm.WithAlpha(0.75));
  AddStop(glow, 0.45, warm.WithAlpha(0.4));
  AddStop(glow, 1, warm.WithAlpha(0));
  cairo_arc(cr, cx, cy, radius, 0, 2 * kArtPi);
  FillWith(cr, glow);
  Image image = canvas.ToImage();
  MakeGlowPicture(image);
  return image;
}

Image PanelPicture(const PictureRecipe& recipe) {
  return DrawMenuPanel(recipe.width, recipe.height);
}
Image PreviewFramePicture(const PictureRecipe& recipe) {
  return DrawPreviewFrame(recipe.width, recipe.height);
}
Image BackgroundPicture(const PictureRecipe& recipe) {
  return DrawMenuBackground(recipe.width, recipe.height);
}
Image KeyPicture(const PictureRecipe& recipe) {
  return DrawKeyCap(recipe.width, recipe.height);
}
Image HelpPicture(const PictureRecipe& recipe) {
  const bool last = recipe.path.find("last") != std::string::npos;
  return DrawHelpPage(last ? 2 : (recipe.path.find('1') != std::string::npos ? 1 : 0), recipe.width,
                      recipe.height);
}
Image ControlsPicture(const PictureRecipe& recipe) {
  return DrawControlsLabels(recipe.width, recipe.height);
}
Image JoystickPicture(const PictureRecipe& recipe) {
  return DrawJoystickLabels(recipe.width, recipe.height);
}
Image MousePicture(const PictureRecipe& recipe) {
  return DrawMouseHelp(recipe.width, recipe.height);
}
Image EditorHelpPicture(const PictureRecipe& recipe) {
  return DrawEditorHelp(recipe.width, recipe.height);
}
Image OwnPackCardPicture(const PictureRecipe& recipe) {
  return DrawOwnPackCard(recipe.width, recipe.height);
}

}  // namespace

Image DrawKeyCap(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  // Centred on column 128, where the game centres the name; rows 110 to 142, about the name's
  // row 130 and over most of the rows 105 to 135 where the cursor finds it, leaving one clear
  // row before the next key of the column (34 rows further down).
  const double cx = width / 2.0;
  // The path lies inside the 1.5-pixel outline.
  const double half = 100.5;
  const double top = 111.5;
  const double bottom = std::min(141.0, height - 2.5);
  const Rgb cap = Rgb::Hex(0x4E6498);
  // The key's sides, seen below its face.
  RoundedRectPath(cr, cx - half, top, 2 * half, bottom - top, 9);
  PaintShape(cr, Shade{cap.Darker(0.3), 1.5, 0.8, 0.1, 0.6, 0.6});
  // The face, lighter, a little in from the sides and ending above the front edge.
  RoundedRectPath(cr, cx - half + 3, top + 1.5, 2 * half - 6, bottom - top - 4.5, 7);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, top, 0, bottom - 4);
  AddStop(face, 0, cap.Lighter(0.18));
  AddStop(face, 1, cap);
  FillWith(cr, face);
  RoundedRectPath(cr, cx - half + 4, top + 2.5, 2 * half - 8, 3, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
  return FinishPicture(canvas, true);
}

cairo_font_face_t* MenuFace(const char* file) {
  static std::map<std::string, cairo_font_face_t*> faces;
  auto found = faces.find(file);
  if (found != faces.end()) return found->second;
  cairo_font_face_t* face = LoadFace(file);
  faces[file] = face;
  return face;
}

const std::vector<PictureArt>& MenuPictureArt() {
  static const std::vector<PictureArt> table = {
      {"Data\\menu\\Surfaces\\background1.dds", BackgroundPicture},
      {"Data\\menu\\Surfaces\\panel_small.dds", PanelPicture},
      {"Data\\menu\\Surfaces\\Panel_medium.dds", PanelPicture},
      {"Data\\menu\\Surfaces\\panel_big.dds", PanelPicture},
      {"Data\\menu\\Surfaces\\logo.dds", LogoPicture},
      {"Data\\menu\\Surfaces\\optionspage.dds", OptionsPage},
      {"Data\\menu\\Surfaces\\volume.dds", VolumeBar},
      {"Data\\menu\\Surfaces\\16bits.dds", DepthPicture},
      {"Data\\menu\\Surfaces\\32bits.dds", DepthPicture},
      {"Data\\menu\\Surfaces\\vsync_on.dds", SyncBox},
      {"Data\\menu\\Surfaces\\vsync_off.dds", SyncBox},
      {"Data\\menu\\Surfaces\\regulator.dds", Regulator},
      {"Data\\menu\\Surfaces\\helppage0.dds", HelpPicture},
      {"Data\\menu\\Surfaces\\helppage1.dds", HelpPicture},
      {"Data\\menu\\custom\\helplastpage.dds", HelpPicture},
      {"Data\\menu\\Surfaces\\really.dds", ReallyPicture},
      {"Data\\menu\\Surfaces\\Panel_level_preview.dds", PreviewFramePicture},
      {"Data\\menu\\Surfaces\\na.dds", NotReached},
      {"Data\\menu\\Surfaces\\player_window.dds", PlayerWindow},
      {"Data\\menu\\Surfaces\\player_selected.dds", PlayerSelected},
      {"Data\\menu\\Surfaces\\scrollbar.dds", ScrollBar},
      {"Data\\menu\\Surfaces\\slider.dds", ScrollKnob},
      {"Data\\menu\\Surfaces\\del_player_screen.dds", DeletePlayerDialog},
      {"Data\\menu\\Surfaces\\new_player_screen.dds", NewPlayerDialog},
      {"Data\\menu\\Surfaces\\alreadyexist.dds", AlreadyExistDialog},
      {"Data\\menu\\Surfaces\\controlspage.dds", ControlsPicture},
      {"Data\\menu\\Surfaces\\controlspage_joystick.dds", JoystickPicture},
      {"Data\\menu\\Surfaces\\controlspage_mouse.dds", MousePicture},
      {"Data\\menu\\buttons\\key.dds", KeyPicture},
      {"Data\\menu\\Surfaces\\editor_help.dds", EditorHelpPicture},
      {"Data\\menu\\Surfaces\\own_pack_card.dds", OwnPackCardPicture},
      {"Data\\menu\\fonts\\button_font_glow.dds", ButtonGlow},
  };
  return table;
}

}  // namespace vantrel::assetgen
