// Keys, decoys, traps, bombs, their light, and the bonus treasures.
#include "assetgen/art/items_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen {

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Draws an icon, then a glint across it (kept inside the icon's outline) and a twinkle on its
// upper left, once per loop; `bob` lifts the whole icon by that many pixels.
using IconPainter = std::function<void(cairo_t* cr, double t)>;
// The icon is painted into a group of its own first, because the finished picture serves twice: as
// what is shown and as the shape that the glint is masked to. `paint` is called once, before the
// function returns, so callers may pass a lambda that captures their locals by reference.
void PaintIcon(cairo_t* cr, const IconPainter& paint, double t, double bob, double width,
               double height) {
  cairo_push_group(cr);
  // The push of the group also saves the drawing state and the pop restores it, so this lift ends
  // with the group. Whatever is drawn afterwards has to subtract `bob` itself, as the twinkle
  // below does.
  cairo_translate(cr, 0, -bob);
  paint(cr, t);
  cairo_pattern_t* icon = cairo_pop_group(cr);
  cairo_set_source(cr, icon);
  cairo_paint(cr);
  // The glint keeps off the outline, so the sweep never washes out the icon's dark edge.
  cairo_pattern_t* inside = InsideOf(cr, icon, 2);
  // The slanted band is drawn unclipped into a second group and then painted through the mask, so
  // it shows only where the icon's inside is opaque.
  cairo_push_group(cr);
  // The band starts wholly left of the frame and has left it on the right by t = 0.8. At width 40
  // and t = 0.5, x is 32: the band covers 32 to 38.4 along the top and 13.6 to 20 along the
  // bottom.
  const double x = -width * 0.3 + t * width * 2.2;
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x + width * 0.16, 0);
  cairo_line_to(cr, x - width * 0.3, height);
  cairo_line_to(cr, x - width * 0.46, height);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_mask(cr, inside);
  // Both patterns are owned here and are released only after the last paint that uses them; a
  // popped group belongs to the caller.
  cairo_pattern_destroy(inside);
  cairo_pattern_destroy(icon);
  // The sine rises from 0 at t = 0.55 to 1 at t = 0.675 and is back at 0 at t = 0.8. It is also
  // positive from 0.05 to 0.3, so the test on t below is what limits the twinkle to one a loop.
  const double twinkle = std::max(0.0, std::sin(kArtPi * (t * 4 - 2.2)));
  if (t > 0.55 && t < 0.8) {
    StarPath(cr, width * 0.3, height * 0.28 - bob, width * 0.12 * twinkle, width * 0.025 * twinkle,
             4, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  }
}

// ---- The key.

Rgb KeyMetal(int world) {
  // World 0 is gold and 1 bronze; every other number falls through to the pale metal, so a further
  // world would need its own case here and in the bow and stone of PaintKey.
  return world == 0 ? Rgb::Hex(0xF6C640) : world == 1 ? Rgb::Hex(0xDC9450) : Rgb::Hex(0xC8DCEC);
}

// The key is laid out about a point between bow and blade, with the blade along +x, then scaled by
// `s` and turned so that the blade points up to the right.
void PaintKey(cairo_t* cr, double cx, double cy, double s, int world) {
  const Rgb metal = KeyMetal(world);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, s, s);
  // The blade with its bit, then the bow over its end.
  cairo_move_to(cr, -4, -2.2);
  cairo_line_to(cr, 13, -2.2);
  cairo_line_to(cr, 13, 5.5);
  cairo_line_to(cr, 11, 5.5);
  cairo_line_to(cr, 11, 2.2);
  cairo_line_to(cr, 9.5, 2.2);
  cairo_line_to(cr, 9.5, 4.5);
  cairo_line_to(cr, 7.5, 4.5);
  cairo_line_to(cr, 7.5, 2.2);
  cairo_line_to(cr, -4, 2.2);
  cairo_close_path(cr);
  // Dividing by `s` cancels the scale set above: at s = 1.15, 2.0 / s is about 1.74 units, which
  // is 2 pixels again once scaled.
  PaintShape(cr, Shade{metal, 2.0 / s, 0.9 / s, 0.15, 0.9, 0.7});
  // Both ellipses of the bow go into one path, and the even-odd rule turns the inner one into a
  // hole whichever way round it is drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  if (world == 0) {
    // The desert's key has an ankh's loop for a bow.
    EllipsePath(cr, -8, 0, 6, 7.5);
    EllipsePath(cr, -8, 0, 2.6, 3.8);
  } else {
    EllipsePath(cr, -8.5, 0, 7, 7);
    EllipsePath(cr, -8.5, 0, 3, 3);
  }
  PaintShape(cr, Shade{metal, 2.0 / s, 0.9 / s, 0.15, 0.9, 0.7});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (world != 0) {
    // A stone set in the bow: sea-blue by the sea, ice in the cave.
    const Rgb stone = world == 1 ? Rgb::Hex(0x3AA0E8) : Rgb::Hex(0x9AF0FF);
    // At the top the round bow's metal runs from y = -7 to -3, so a stone centred at -5.2 sits on
    // the ring and not over the hole.
    StarPath(cr, -8.5, -5.2, 2.4, 1.2, world == 1 ? 6 : 4, 0);
    PaintShape(cr, Shade{stone, 1.0 / s, 0.5 / s, 0.2, 0.9, 0.6});
  }
  cairo_restore(cr);
}

// ---- The bomb.

const Rgb kBombBody = Rgb::Hex(0x3C4464);

// Three layers from wide to narrow: halo, six-pointed star, pale core. The star's turn depends on
// `size` as well, so a caller that varies the size from frame to frame makes the spark twist as it
// flickers.
void PaintFuseSpark(cairo_t* cr, double x, double y, double size) {
  PaintGlow(cr, x, y, size * 2.2, Rgb::Hex(0xFFC040), 0.8);
  StarPath(cr, x, y, size, size * 0.35, 6, size * 0.3);
  cairo_set_source_rgb(cr, 1, 0.85, 0.3);
  cairo_fill(cr);
  EllipsePath(cr, x, y, size * 0.35, size * 0.35);
  cairo_set_source_rgb(cr, 1, 1, 0.9);
  cairo_fill(cr);
}

// `cx`, `cy` and `r` describe the round body, and the fuse and cap are placed as fractions of `r`.
// A `spark` of 0 leaves the fuse unlit. `squash` widens and flattens the body alone, about its
// centre, so its lowest point rises by squash * r; DrawBomb moves `cy` down by that much to keep
// the bomb on the floor.
void PaintBomb(cairo_t* cr, double cx, double cy, double r, double spark, double squash) {
  // Fuse first, so the cap covers its root.
  cairo_move_to(cr, cx + r * 0.35, cy - r * 0.85);
  // The fuse ends at (cx + r, cy - 1.45 r). The spark at the end of this function and the one in
  // DrawPickup repeat that point, so all three must change together.
  cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.35, cx + r * 0.95, cy - r * 1.15, cx + r * 1.0,
                 cy - r * 1.45);
  cairo_set_line_width(cr, std::max(2.5, r * 0.22));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, Rgb::Hex(0x5A3A20));
  // The path is kept so that a thinner, lighter stroke can run along the middle of the dark one,
  // which leaves a dark edge on both sides.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, std::max(1.2, r * 0.1));
  SetSource(cr, Rgb::Hex(0xC89A60));
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1 + squash, 1 - squash);
  EllipsePath(cr, 0, 0, r, r);
  PaintShape(cr, Shade{kBombBody, 2.0, r * 0.12, 0.2, 0.7, 0.8});
  // Light thrown back from the ground along its lower right, so it reads on dark scenery too.
  cairo_save(cr);
  EllipsePath(cr, 0, 0, r, r);
  cairo_clip(cr);
  // Even-odd leaves the crescent between the body and a smaller circle shifted up and left. It is
  // widest at the lower right, about 0.26 r or 3 pixels for r = 12. The shifted circle also pokes
  // out of the body at the upper left, and the clip above keeps that sliver from being filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  EllipsePath(cr, 0, 0, r, r);
  EllipsePath(cr, -r * 0.12, -r * 0.14, r * 0.92, r * 0.92);
  cairo_set_source_rgba(cr, 0.62, 0.72, 0.95, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
  PaintSpecular(cr, -r * 0.38, -r * 0.4, r * 0.34, r * 0.24, 0.85);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx + r * 0.3, cy - r * 0.85);
  cairo_rotate(cr, 0.5);
  RoundedRectPath(cr, -r * 0.28, -r * 0.2, r * 0.56, r * 0.4, 1);
  PaintShape(cr, Shade{Rgb::Hex(0x9AA4B8), 1.5, 0.8, 0.15, 0.9, 0.6});
  cairo_restore(cr);
  if (spark > 0) PaintFuseSpark(cr, cx + r * 1.0, cy - r * 1.45, spark);
}

// ---- The trap.

// One jaw of the trap: half an elliptic ring hinged on the base line with its teeth pointing
// inwards. A positive `ry` arches above the hinge line, a negative one lies in front of it.
void PaintJaw(cairo_t* cr, double cx, double base, double rx, double ry, double rise) {
  const Rgb steel = Rgb::Hex(0x96A2B6);
  const double band = 3.5;
  const double sign = ry >= 0 ? 1 : -1;
  // The inner edge stays on the same side of the hinge line as the outer one and at least half a
  // pixel off it, so a nearly flat jaw does not turn inside out. For `ry` 7 it is 3.5, for -7 it
  // is -3.5, for 2 it is 0.5.
  const double inner = std::max(0.5, std::fabs(ry) - band) * sign;
  cairo_new_sub_path(cr);
  for (int i = 0; i <= 24; ++i) {
    // The angle runs from pi to 2 pi, where the sine is not positive; as y grows downwards, a
    // positive `ry` therefore arches up. Step 0 is the left hinge, 12 the crown and 24 the right
    // hinge.
    const double a = kArtPi + kArtPi * i / 24;
    cairo_line_to(cr, cx + rx * std::cos(a), base + ry * std::sin(a));
  }
  // The inner edge is walked back from right to left, so that the two arcs close into one band.
  for (int i = 24; i >= 0; --i) {
    const double a = kArtPi + kArtPi * i / 24;
    cairo_line_to(cr, cx + (rx - band) * std::cos(a), base + inner * std::sin(a));
  }
  cairo_close_path(cr);
  PaintShape(cr, Shade{steel, 1.5, 0.8, 0.15, 0.9, 0.7});
  const int teeth = 7;
  for (int i = 0; i < teeth; ++i) {
    // The half step puts each tooth in the middle of one of seven equal slices, so none lands on a
    // hinge and the fourth stands at the crown.
    const double a = kArtPi + kArtPi * (i + 0.5) / teeth;
    const double ix = cx + (rx - band) * std::cos(a);
    const double iy = base + inner * std::sin(a);
    const double dx = cx - ix;
    const double dy = base - iy;
    // The floor of 1 keeps the divisions below well away from zero when the jaw is almost flat and
    // the middle tooth starts close to the hinge line's centre.
    const double d = std::max(1.0, std::hypot(dx, dy));
    // A tooth grows from 3 to 5.5 pixels as the trap closes but covers at most 80% of the way to
    // the centre. With `ry` 7 the middle tooth starts 3.5 away, so it is 2.8 long.
    const double len = std::min(d * 0.8, 3 + rise * 2.5);
    // (-dy, dx) / d is at right angles to the tooth's direction, which gives it a root 3.4 pixels
    // wide centred on the jaw's inner edge.
    cairo_move_to(cr, ix - dy / d * 1.7, iy + dx / d * 1.7);
    cairo_line_to(cr, ix + dx / d * len, iy + dy / d * len);
    cairo_line_to(cr, ix + dy / d * 1.7, iy - dx / d * 1.7);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.92, 0.95, 0.98);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  SetSource(cr, OutlineTone(steel));
  cairo_stroke(cr);
}

// The trap on the floor: `rise` 0 lies open with its two jaws flat, 1 stands snapped shut.
void PaintTrapJaws(cairo_t* cr, double cx, double floor, double w, double rise) {
  // The hinge line lies 5 pixels above the floor, and the base plate reaches from 1.5 above that
  // line to 4 below it.
  const double base = floor - 5;
  const double flat = 7;
  const double shut = w * 0.42;
  RoundedRectPath(cr, cx - w * 0.55, base - 1.5, w * 1.1, 5.5, 2);
  PaintShape(cr, Shade{Rgb::Hex(0x7A6250), 1.5, 0.8, 0.15, 0.9, 0.6});
  // The far jaw goes from `flat` to `shut` as `rise` grows. For w = 40 that is 7 to 16.8, and 11.9
  // halfway. It is painted before the trigger plate, the near jaw after it, so the plate lies
  // between them.
  PaintJaw(cr, cx, base, w / 2, flat + (shut - flat) * rise, rise);
  // The round trigger plate in the middle.
  EllipsePath(cr, cx, base, w * 0.16, 2.5 + (1 - rise) * 1.0);
  PaintShape(cr, Shade{Rgb::Hex(0xC8A060), 1.2, 0.6, 0.15, 0.9, 0.6});
  // The near jaw starts at -7, in front of the hinge line, and swings through zero at a rise of
  // about 0.29 for w = 40, ending at the same height as the far one. Being a pixel narrower at
  // each side keeps its edge apart from the other's.
  PaintJaw(cr, cx, base, w / 2 - 1, -flat + (shut + flat) * rise, rise);
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, cx + side * w * 0.5, base, 3.2, 2.8);
    PaintShape(cr, Shade{Rgb::Hex(0xB0885A), 1.0, 0.6, 0.15, 0.9, 0.6});
  }
}

// ---- The decoy.

// A stuffed dummy of the hero on a spring, its feet (the spring's foot) at (x, floor).
void PaintDummy(cairo_t* cr, double x, double floor, double s, double tilt) {
  // Everything is measured in units of `s` up from the foot. The lamp's top is about 64 units
  // high, so the dummy is some 46 pixels tall at a scale of 0.72.
  const Rgb burlap = Rgb::Hex(0xD8B07A);
  const Rgb wood = Rgb::Hex(0x9C6A3C);
  cairo_save(cr);
  cairo_translate(cr, x, floor);
  cairo_scale(cr, s, s);
  // The spring.
  cairo_move_to(cr, -5, -1);
  // The coil zigzags between x = 5 and -5 and ends 9.7 units up, just under the point about which
  // the figure turns.
  for (int i = 0; i < 5; ++i) cairo_line_to(cr, i % 2 ? -5 : 5, -2.5 - i * 1.8);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, Rgb::Hex(0x505C70));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetSource(cr, Rgb::Hex(0xC0CCDC));
  cairo_stroke(cr);
  RoundedRectPath(cr, -7, -3, 14, 4, 1.5);
  PaintShape(cr, Shade{Rgb::Hex(0x6E7A90), 1.5, 0.7, 0.15, 0.9, 0.6});
  // From here on the origin is the top of the spring. `tilt` leans the whole figure about it,
  // while the spring and its foot stay upright.
  cairo_translate(cr, 0, -11);
  cairo_rotate(cr, tilt);
  // Stake, arms, body, belt, head, helmet: dressed in the hero's red shirt, blue trousers and
  // yellow miner's helmet, so the monsters take the dummy for him.
  RoundedRectPath(cr, -2, -12, 4, 13, 1.5);
  PaintShape(cr, wood);
  RoundedRectPath(cr, -16, -31, 32, 4, 2);
  PaintShape(cr, wood);
  for (int side = -1; side <= 1; side += 2) {
    StarPath(cr, side * 17, -29, 4, 1.8, 5, side * 0.6);
    PaintShape(cr, Shade{Rgb::Hex(0xF0D070), 1.0, 0.6, 0.1, 0.9, 0.5});
  }
  RoundedRectPath(cr, -7.5, -18, 15, 8, 3);
  PaintShape(cr, Shade{Rgb::Hex(0x3E56A0), 2.0, 1.2, 0.15, 0.8, 0.7});
  RoundedRectPath(cr, -8.5, -33, 17, 17, 6);
  PaintShape(cr, Shade{Rgb::Hex(0xE5392B), 2.0, 1.5, 0.15, 0.8, 0.7});
  RoundedRectPath(cr, -8.5, -19.5, 17, 3, 1);
  PaintShape(cr, Shade{Rgb::Hex(0x4E2C18), 1.0, 0.5, 0.1, 0.8, 0.6});
  // A sewn-on patch gives the stuffing away.
  RoundedRectPath(cr, -1.5, -28, 6, 6, 1);
  PaintShape(cr, Shade{burlap, 1.0, 0.8, 0.1, 0.8, 0.6});
  cairo_set_line_width(cr, 0.8);
  SetSource(cr, burlap.Darker(0.5));
  cairo_move_to(cr, -1, -27);
  cairo_line_to(cr, 4, -23);
  cairo_stroke(cr);
  EllipsePath(cr, 0, -43, 8.5, 8);
  PaintShape(cr, Shade{burlap, 2.0, 1.5, 0.15, 0.8, 0.7});
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, side * 3.2, -44, 1.7, 1.7);
    SetSource(cr, Rgb::Hex(0x2A2030));
    cairo_fill(cr);
  }
  cairo_new_sub_path(cr);
  // With y pointing down, the arc from 0.3 to pi - 0.3 passes through the bottom of the circle,
  // which makes a smile.
  cairo_arc(cr, 0, -41.5, 4, 0.3, kArtPi - 0.3);
  cairo_set_line_width(cr, 1.1);
  SetSource(cr, burlap.Darker(0.6));
  cairo_stroke(cr);
  // The stitches take the smile's colour and line width, since a stroke clears the path but keeps
  // those settings.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * 1.6, -39.5);
    cairo_line_to(cr, i * 1.6, -37.8);
  }
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -46, 8.5, kArtPi, 2 * kArtPi);
  cairo_line_to(cr, 10.5, -46);
  cairo_line_to(cr, 10.5, -44.5);
  cairo_line_to(cr, -10.5, -44.5);
  cairo_line_to(cr, -10.5, -46);
  cairo_close_path(cr);
  PaintShape(cr, Shade{Rgb::Hex(0xFFB81F), 1.5, 1.0, 0.15, 0.8, 0.6});
  EllipsePath(cr, 0, -50.5, 2.6, 2.4);
  PaintShape(cr, Shade{Rgb::Hex(0xFFF6C8), 1.0, 0.6, 0.1, 0.9, 0.5});
  cairo_restore(cr);
}

// A puff of dust clouds spreading from (x, y); `p` 0..1 through its life.
void PaintPuff(cairo_t* cr, double x, double y, double size, double p) {
  // The puff stays opaque for the first sixth of its life and then fades to nothing at p = 1,
  // where the function draws nothing at all.
  const double alpha = std::clamp(1.2 - p * 1.2, 0.0, 1.0);
  if (alpha <= 0) return;
  for (int i = 0; i < 6; ++i) {
    // The six clouds are spread over the upper half circle only, so the dust rises from (x, y) and
    // does not sink below it. The factors 1.3 and 0.6 make it spread wider than it is high.
    const double a = kArtPi + kArtPi * (i + 0.5) / 6;
    const double r = size * (0.3 + p * 0.8);
    const double px = x + r * 1.3 * std::cos(a);
    const double py = y + r * 0.6 * std::sin(a);
    const double pr = size * (0.25 + p * 0.25);
    EllipsePath(cr, px, py, pr, pr);
    // `alpha` scales the last two values too, so the shading fades along with the cloud.
    PaintShape(cr,
               Shade{Rgb::Hex(0xF0E8DC).WithAlpha(alpha), 1.2, 1.0, 0.1, 0.8 * alpha, 0.6 * alpha});
  }
}

// ---- The bonuses.

void PaintHeart(cairo_t* cr, double cx, double cy, double s, const Rgb& colour) {
  HeartPath(cr, cx, cy, s);
  PaintShape(cr, Shade{colour, 2.0, 1.8, 0.2, 0.8, 0.7});
  PaintSpecular(cr, cx - 7 * s, cy - 6 * s, 3.5 * s, 2.5 * s, 0.9);
}

const Rgb kGold = Rgb::Hex(0xF4C23C);

void PaintScarab(cairo_t* cr, double cx, double cy) {
  // The legs come first because their inner ends lie 6 pixels from the middle, where the body
  // painted later covers them.
  cairo_set_line_width(cr, 2);
  SetSource(cr, kGold.Darker(0.5));
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, cx + side * 6, cy - 4 + i * 6);
      cairo_line_to(cr, cx + side * 14, cy - 7 + i * 7);
    }
  }
  cairo_stroke(cr);
  EllipsePath(cr, cx, cy - 13, 6, 4);
  PaintShape(cr, kGold.Darker(0.1));
  EllipsePath(cr, cx, cy + 1, 10, 12);
  PaintShape(cr, kGold);
  EllipsePath(cr, cx, cy + 1, 5.5, 7);
  PaintShape(cr, Shade{Rgb::Hex(0xB040C0), 1.5, 1.0, 0.2, 0.9, 0.7});
  PaintSpecular(cr, cx - 2, cy - 2, 2.2, 1.6, 0.9);
  // The stone spans cy - 6 to cy + 8, so the seam is drawn in two pieces that stop at its edges.
  cairo_move_to(cr, cx, cy - 10);
  cairo_line_to(cr, cx, cy - 6);
  cairo_move_to(cr, cx, cy + 8);
  cairo_line_to(cr, cx, cy + 12);
  cairo_set_line_width(cr, 1.2);
  SetSource(cr, kGold.Darker(0.45));
  cairo_stroke(cr);
}

void PaintAnkh(cairo_t* cr, double cx, double cy) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  EllipsePath(cr, cx, cy - 9, 7, 9);
  EllipsePath(cr, cx, cy - 9, 3, 5.5);
  PaintShape(cr, kGold);
  // There is no save and restore in this function, so the rule set for the loop's hole is put back
  // by hand before the solid bars.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundedRectPath(cr, cx - 13, cy - 1, 26, 5, 2);
  PaintShape(cr, kGold);
  cairo_move_to(cr, cx - 3, cy + 3);
  cairo_line_to(cr, cx + 3, cy + 3);
  cairo_line_to(cr, cx + 5, cy + 17);
  cairo_line_to(cr, cx - 5, cy + 17);
  cairo_close_path(cr);
  PaintShape(cr, kGold);
}

void PaintEyeAmulet(cairo_t* cr, double cx, double cy) {
  EllipsePath(cr, cx, cy, 15, 15);
  PaintShape(cr, kGold);
  EllipsePath(cr, cx, cy, 11, 11);
  PaintShape(cr, Shade{Rgb::Hex(0xF08A20), 1.0, 1.2, 0.2, 0.9, 0.7});
  // The painted eye.
  cairo_move_to(cr, cx - 8, cy);
  cairo_curve_to(cr, cx - 4, cy - 6, cx + 4, cy - 6, cx + 8, cy);
  cairo_curve_to(cr, cx + 4, cy + 5, cx - 4, cy + 5, cx - 8, cy);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 0.97, 0.9);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgb(cr, 0.2, 0.12, 0.1);
  cairo_stroke(cr);
  // The pupil and the line below the eye reuse the dark source set for the eye's outline; a colour
  // set in between would change both.
  EllipsePath(cr, cx, cy - 0.5, 3, 3);
  cairo_fill(cr);
  cairo_move_to(cr, cx - 2, cy + 4);
  cairo_curve_to(cr, cx - 2, cy + 8, cx - 6, cy + 8, cx - 7, cy + 6);
  cairo_stroke(cr);
}

void PaintAmphora(cairo_t* cr, double cx, double cy) {
  // Each handle is a wide dark stroke with a narrower gold one on top, which leaves about 1.15
  // pixels of outline on either side. The body comes later and hides where the handles join it.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 5, cy - 12);
    cairo_curve_to(cr, cx + side * 13, cy - 13, cx + side * 13, cy - 4, cx + side * 7, cy - 3);
    cairo_set_line_width(cr, 4.5);
    SetSource(cr, kGold.Darker(0.5));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    SetSource(cr, kGold);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 5, cy - 15);
  cairo_line_to(cr, cx + 5, cy - 15);
  cairo_curve_to(cr, cx + 5, cy - 8, cx + 13, cy - 6, cx + 12, cy + 4);
  cairo_curve_to(cr, cx + 11, cy + 12, cx + 5, cy + 15, cx + 3, cy + 18);
  cairo_line_to(cr, cx - 3, cy + 18);
  cairo_curve_to(cr, cx - 5, cy + 15, cx - 11, cy + 12, cx - 12, cy + 4);
  cairo_curve_to(cr, cx - 13, cy - 6, cx - 5, cy - 8, cx - 5, cy - 15);
  cairo_close_path(cr);
  PaintShape(cr, kGold);
  RoundedRectPath(cr, cx - 9, cy + 1, 18, 4, 1.5);
  PaintShape(cr, Shade{Rgb::Hex(0x2E6AC8), 1.0, 0.8, 0.1, 0.8, 0.6});
  PaintSpecular(cr, cx - 5, cy - 5, 2.5, 4, 0.8);
}

void PaintLaurel(cairo_t* cr, double cx, double cy) {
  const Rgb leaf = Rgb::Hex(0x3CB44A);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      // Leaves climb both sides from the bottom, where the angle is pi / 2. The sixth is 0.35 + 5
      // * 0.42 = 2.45 radians round, so the wreath stays open at the top.
      const double a = kArtPi / 2 + side * (0.35 + i * 0.42);
      const double x = cx + 12 * std::cos(a);
      const double y = cy + 2 + 12 * std::sin(a);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a + side * 1.2);
      EllipsePath(cr, 0, 0, 5, 2.4);
      // Cairo keeps the path already built when the state is restored, so the leaf stays turned
      // while PaintShape works in upright coordinates and does not turn its shading with each
      // leaf.
      cairo_restore(cr);
      PaintShape(cr, Shade{i % 2 ? leaf : leaf.Lighter(0.12), 1.2, 0.8, 0.15, 0.9, 0.6});
    }
  }
  // The white ribbon tying the wreath.
  StarPath(cr, cx, cy + 14, 4.5, 2.2, 4, kArtPi / 4);
  PaintShape(cr, Shade{Rgb::Hex(0xF8F8F8), 1.2, 0.8, 0.1, 0.9, 0.6});
}

void PaintPearlShell(cairo_t* cr, double cx, double cy) {
  const Rgb shell = Rgb::Hex(0xF4A4B4);
  cairo_move_to(cr, cx - 15, cy + 8);
  cairo_curve_to(cr, cx - 15, cy - 12, cx + 15, cy - 12, cx + 15, cy + 8);
  cairo_close_path(cr);
  PaintShape(cr, shell);
  cairo_set_line_width(cr, 1.2);
  SetSource(cr, shell.Darker(0.35));
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * 2, cy + 7);
    // The ribs fan out from 2 to 6 pixels apart, and the outer ones end lower: cy - 5 in the
    // middle, cy - 1 at the sides. The lip and pearl painted next cover their roots.
    cairo_line_to(cr, cx + i * 6, cy - 5 + std::abs(i) * 2);
  }
  cairo_stroke(cr);
  RoundedRectPath(cr, cx - 16, cy + 7, 32, 7, 3);
  PaintShape(cr, shell.Darker(0.08));
  EllipsePath(cr, cx, cy + 5, 6, 6);
  PaintShape(cr, Shade{Rgb::Hex(0xF8F4EC), 1.5, 1.0, 0.2, 0.9, 0.6});
  PaintSpecular(cr, cx - 2, cy + 3, 2.2, 1.8, 1.0);
}

void PaintRuneStone(cairo_t* cr, double cx, double cy) {
  const Rgb stone = Rgb::Hex(0x7A8AA8);
  cairo_move_to(cr, cx - 11, cy + 16);
  cairo_line_to(cr, cx - 13, cy - 6);
  cairo_curve_to(cr, cx - 12, cy - 16, cx + 12, cy - 16, cx + 13, cy - 6);
  cairo_line_to(cr, cx + 11, cy + 16);
  cairo_close_path(cr);
  PaintShape(cr, stone);
  // A glowing rune.
  cairo_move_to(cr, cx - 1, cy - 9);
  cairo_line_to(cr, cx - 1, cy + 10);
  cairo_move_to(cr, cx - 1, cy - 5);
  cairo_line_to(cr, cx + 6, cy - 9);
  cairo_move_to(cr, cx - 1, cy + 1);
  cairo_line_to(cr, cx + 6, cy - 3);
  cairo_move_to(cr, cx - 1, cy + 3);
  cairo_line_to(cr, cx - 7, cy - 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgba(cr, 0.4, 1, 0.45, 0.45);
  // The wide translucent stroke is the glow; the path is kept for the bright narrow line over it.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgb(cr, 0.75, 1, 0.7);
  cairo_stroke(cr);
}

void PaintCrown(cairo_t* cr, double cx, double cy) {
  const Rgb silver = Rgb::Hex(0xDCE6F0);
  cairo_move_to(cr, cx - 14, cy + 10);
  cairo_line_to(cr, cx - 15, cy - 8);
  cairo_line_to(cr, cx - 8, cy - 1);
  cairo_line_to(cr, cx, cy - 13);
  cairo_line_to(cr, cx + 8, cy - 1);
  cairo_line_to(cr, cx + 15, cy - 8);
  cairo_line_to(cr, cx + 14, cy + 10);
  cairo_close_path(cr);
  PaintShape(cr, silver);
  RoundedRectPath(cr, cx - 15, cy + 8, 30, 6, 2);
  PaintShape(cr, silver.Darker(0.08));
  const Rgb pink = Rgb::Hex(0xF048A8);
  const Rgb cyan = Rgb::Hex(0x40E0FF);
  // The first entry names std::tuple and so fixes the element type for the bare braces after it.
  // Three stones sit along the middle of the band, the fourth near the tip of the centre spike.
  for (auto [x, y, c] : {std::tuple{cx, cy + 11, pink},
                         {cx - 9, cy + 11, cyan},
                         {cx + 9, cy + 11, cyan},
                         {cx, cy - 10, pink}}) {
    EllipsePath(cr, x, y, 2.4, 2.4);
    PaintShape(cr, Shade{c, 1.0, 0.6, 0.2, 0.9, 0.6});
  }
}

void PaintChalice(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 12, cy - 14);
  cairo_line_to(cr, cx + 12, cy - 14);
  cairo_curve_to(cr, cx + 12, cy - 2, cx + 6, cy + 2, cx + 2, cy + 3);
  cairo_line_to(cr, cx + 2, cy + 10);
  cairo_line_to(cr, cx + 9, cy + 15);
  cairo_line_to(cr, cx - 9, cy + 15);
  cairo_line_to(cr, cx - 2, cy + 10);
  cairo_line_to(cr, cx - 2, cy + 3);
  cairo_curve_to(cr, cx - 6, cy + 2, cx - 12, cy - 2, cx - 12, cy - 14);
  cairo_close_path(cr);
  PaintShape(cr, kGold);
  EllipsePath(cr, cx, cy - 6, 3, 3);
  PaintShape(cr, Shade{Rgb::Hex(0xF06890), 1.0, 0.6, 0.2, 0.9, 0.6});
  PaintSpecular(cr, cx - 6, cy - 9, 2, 3, 0.8);
}

void PaintTreasure(cairo_t* cr, int kind, double cx, double cy) {
  // DrawBonus handles kind 0, the heart, before it gets here. Any number outside 1 to 8 draws the
  // chalice.
  switch (kind) {
    case 1:
      PaintScarab(cr, cx, cy);
      break;
    case 2:
      PaintAnkh(cr, cx, cy);
      break;
    case 3:
      PaintEyeAmulet(cr, cx, cy);
      break;
    case 4:
      PaintAmphora(cr, cx, cy);
      break;
    case 5:
      PaintLaurel(cr, cx, cy);
      break;
    case 6:
      PaintPearlShell(cr, cx, cy);
      break;
    case 7:
      PaintRuneStone(cr, cx, cy);
      break;
    case 8:
      PaintCrown(cr, cx, cy);
      break;
    default:
      PaintChalice(cr, cx, cy);
      break;
  }
}

}  // namespace

Image DrawPickup(const SpriteDeclaration& sprite, Item item, int world) {
  const double w = sprite.frameWidth;
  const double h = sprite.frameHeight;
  // Sizes are laid out for a 40-pixel frame and scaled to the smaller side, so an oblong frame
  // does not stretch the item.
  const double s = std::min(w, h) / 40.0;
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int, double t) {
    const double bob = 1.5 * std::sin(2 * kArtPi * t);
    auto paint = [&](cairo_t* c, double) {
      switch (item) {
        case Item::kKey:
          PaintKey(c, w / 2, h / 2, s * 1.15, world);
          break;
        case Item::kBomb:
          // No spark is passed here, because it is added after PaintIcon, on top of the glint.
          PaintBomb(c, w / 2 - 2 * s, h / 2 + 3 * s, 10.5 * s, 0, 0);
          break;
        case Item::kTrap:
          PaintTrapJaws(c, w / 2, h - 9 * s, 30 * s, 0);
          break;
        case Item::kFakeHero:
          PaintDummy(c, w / 2, h - 3 * s, 0.5 * s, 0.1 * std::sin(2 * kArtPi * t));
          break;
      }
    };
    PaintIcon(cr, paint, t, bob, w, h);
    // The bomb's fuse fizzes outside the glint mask.
    if (item == Item::kBomb) {
      // These lines repeat the bomb's centre, radius and fuse end from the case above, less `bob`,
      // as the lift ended with the icon's group. At s = 1 the spark is at (28.5, 7.775 - bob), and
      // its size alternates between 2.2 and 3.0.
      const double r = 10.5 * s;
      PaintFuseSpark(cr, w / 2 - 2 * s + r, h / 2 + 3 * s - r * 1.45 - bob,
                     2.2 * s + (frame % 2) * 0.8 * s);
    }
  });
}

// The laid decoy stands about as tall as the hero.
constexpr double kDecoyScale = 0.72;

Image DrawDecoy(const SpriteDeclaration& sprite, DecoyLook look) {
  const double floor = sprite.frameHeight - 2;
  const double x = sprite.frameWidth / 2.0;
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double t) {
    // Runs from 0 on the first frame to exactly 1 on the last, so the looks that play once finish
    // their motion; they need at least two frames. The standing look uses the looping `t` instead.
    const double p = double(frame) / (frames - 1);
    switch (look) {
      case DecoyLook::kStand:
        PaintDummy(cr, x, floor, kDecoyScale, 0.09 * std::sin(2 * kArtPi * t));
        break;
      case DecoyLook::kAppear: {
        // Springs up out of a puff, overshoots and settles.
        const double grow = std::clamp(p / 0.6, 0.0, 1.0);
        // The height grows to 1.15 at p = 0.6, and the second branch takes over at that same
        // value. It passes 1 at p = 0.8, dips to about 0.97 at 0.9 and ends at 1.
        const double spring =
            grow < 1 ? grow * 1.15
                     : 1 + 0.15 * std::cos(kArtPi * (p - 0.6) / 0.4) * (1 - (p - 0.6) / 0.4);
        cairo_save(cr);
        cairo_translate(cr, x, floor);
        // The height is never scaled by zero, which it would be at p = 0: cairo puts a context
        // given such a matrix into an error state, and nothing more would be drawn with it. The
        // moves before and after keep the foot in place.
        cairo_scale(cr, std::min(1.0, 0.6 + grow * 0.4), std::max(0.02, spring));
        cairo_translate(cr, -x, -floor);
        PaintDummy(cr, x, floor, kDecoyScale, 0);
        cairo_restore(cr);
        PaintPuff(cr, x, floor - 4, 14, p);
        break;
      }
      case DecoyLook::kDisappear: {
        const double shrink = std::clamp(1 - p / 0.7, 0.0, 1.0);
        // Past p = 0.7 the scale would be zero, which cairo rejects, so the dummy is left out and
        // only the dust remains.
        if (shrink > 0) {
          cairo_save(cr);
          cairo_translate(cr, x, floor);
          cairo_scale(cr, shrink, shrink);
          cairo_translate(cr, -x, -floor);
          PaintDummy(cr, x, floor, kDecoyScale, 0.3 * p);
          cairo_restore(cr);
        }
        // The puff's life is over at p of about 0.95, so the last frame is empty and the decoy
        // leaves nothing behind.
        PaintPuff(cr, x, floor - 14, 16, std::clamp(p * 1.1 - 0.05, 0.0, 1.0));
        break;
      }
    }
  });
}

Image DrawTrap(const SpriteDeclaration& sprite, TrapLook look) {
  const double floor = sprite.frameHeight - 2;
  const double x = sprite.frameWidth / 2.0;
  const double width = 40;
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double t) {
    const double p = double(frame) / (frames - 1);
    switch (look) {
      case TrapLook::kStand:
        PaintTrapJaws(cr, x, floor, width, 0.03 + 0.03 * std::sin(2 * kArtPi * t));
        break;
      case TrapLook::kAppear: {
        // Unfolds from a small closed bundle to its open width.
        const double s = 0.4 + 0.6 * p;
        // The trap widens from 16 to 40 pixels while its jaws sink from 0.9 to fully open, close
        // to where the standing look begins.
        PaintTrapJaws(cr, x, floor, width * s, (1 - p) * 0.9);
        PaintPuff(cr, x, floor - 2, 10, p);
        break;
      }
      case TrapLook::kCatch: {
        // Snaps shut in three frames, bounces once, then holds.
        const double snap = std::clamp(p * 4, 0.0, 1.0);
        // The jaws are shut at p = 0.25. The bounce then swells and dies by p = 0.6, where it is
        // dropped, since the sine would go negative and open them again. Its peak at 0.425 would
        // give 1.1, which is held to 1.05.
        const double bounce = p > 0.25 ? 0.1 * std::sin(kArtPi * (p - 0.25) / 0.35) : 0;
        PaintTrapJaws(cr, x, floor, width, std::min(1.05, snap + (p < 0.6 ? bounce : 0)));
        if (p > 0.2 && p < 0.7) {
          const double k = (p - 0.2) / 0.5;
          for (int i = 0; i < 4; ++i) {
            // Four sparks fan out about straight up, at -1.05, -0.35, 0.35 and 1.05 radians,
            // flying from 18 to 26 pixels out as they shrink and fade.
            const double a = -kArtPi / 2 + (i - 1.5) * 0.7;
            const double r = 18 + k * 8;
            StarPath(cr, x + r * std::cos(a), floor - 10 + r * std::sin(a), 4 * (1 - k), 1.5, 4,
                     0.3);
            cairo_set_source_rgba(cr, 1, 0.95, 0.6, 1 - k);
            cairo_fill(cr);
          }
        }
        break;
      }
    }
  });
}

Image DrawBomb(const SpriteDeclaration& sprite, bool appearing) {
  const double w = sprite.frameWidth;
  const double h = sprite.frameHeight;
  // The bomb stands on the floor, which is 4 pixels above the frame's bottom.
  const double r = 12;
  const double cx = w / 2 - 2;
  const double cy = h - 4 - r - 1.5;
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double t) {
    if (!appearing) {
      const double pulse = 0.04 * std::sin(2 * kArtPi * t * 2);
      // Moving the centre down by pulse * r cancels the squash, so the bottom stays at cy + r
      // while the top throbs. The spark steps through sizes 2.8, 4.2 and 3.5 over three frames.
      PaintBomb(cr, cx, cy + pulse * r, r, 2.8 + 1.4 * ((frame * 5) % 3) / 2.0, pulse);
      return;
    }
    const double p = double(frame) / (frames - 1);
    // Drops in from above and squashes on landing.
    const double fall = std::clamp(p / 0.6, 0.0, 1.0);
    // Squaring makes the drop speed up: the bomb starts 20 pixels high, is still 15 high at p =
    // 0.3 and lands at 0.6, when its fuse lights.
    const double y = cy - (1 - fall * fall) * 20;
    const double squash = p > 0.6 ? 0.15 * std::sin(kArtPi * (p - 0.6) / 0.4) : 0;
    // The bomb is faded as one finished picture; fading each shape by itself would let the body
    // show through the cap. It is fully opaque from p = 0.35.
    cairo_push_group(cr);
    PaintBomb(cr, cx, y + squash * r, r, p > 0.6 ? 2.5 : 0, squash);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, 0.3 + p * 2));
  });
}

Image DrawItemLightfield(const SpriteDeclaration& sprite) {
  const double cx = sprite.frameWidth / 2.0;
  const double cy = sprite.frameHeight / 2.0;
  const double radius = std::min(cx, cy) - 2;
  Image sheet = DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
    PaintGlow(cr, cx, cy, radius * 0.8, Rgb::Hex(0xFFF8E0), 0.45 + 0.1 * std::sin(2 * kArtPi * t));
    // The turn over one loop is a sixth of a circle, matching the 6 passed for the rays, so the
    // end of the loop meets its start. Changing one number means changing the other.
    PaintRays(cr, cx, cy, radius, 6, radius * 0.14, t * 2 * kArtPi / 6, 0.5);
  });
  MakeGlowPicture(sheet);
  return sheet;
}

Image DrawBonus(const SpriteDeclaration& sprite, int kind) {
  const double w = sprite.frameWidth;
  const double h = sprite.frameHeight;
  const double s = std::min(w, h) / 48.0;
  return DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
    if (kind == 0) {
      // A heart beating twice a loop.
      const double beat = 0.08 * std::pow(std::max(0.0, std::sin(2 * kArtPi * t * 2)), 4);
      auto paint = [&](cairo_t* c, double) {
        PaintHeart(c, w / 2, h / 2 - 1 * s, s * (1 + beat), Rgb::Hex(0xF03A5A));
      };
      PaintIcon(cr, paint, t, 0, w, h);
      return;
    }
    const double bob = 1.5 * std::sin(2 * kArtPi * t);
    auto paint = [&](cairo_t* c, double) {
      cairo_save(c);
      cairo_translate(c, w / 2, h / 2);
      // The treasures are drawn in fixed sizes for a 48-pixel frame, so they are scaled here about
      // the frame's centre. The save and restore also undo settings that the painters leave
      // behind, such as the rune stone's round line caps.
      cairo_scale(c, s, s);
      PaintTreasure(c, kind, 0, -1);
      cairo_restore(c);
    };
    PaintIcon(cr, paint, t, bob, w, h);
  });
}

}  // namespace vantrel::assetgen
