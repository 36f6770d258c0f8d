// Outlined, shaded shapes for the characters.
#include "assetgen/art/character_paint.h"

#include <algorithm>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen::characters {

namespace {

void SetColour(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Replaces the current path with `shape` (held in frame pixels) moved by (dx, dy).
void UseShifted(cairo_t* cr, const cairo_path_t* shape, double dx, double dy) {
  cairo_new_path(cr);
  cairo_translate(cr, dx, dy);
  cairo_append_path(cr, shape);
  cairo_identity_matrix(cr);
}

}  // namespace

Tone Tone::Of(uint32_t rrggbb) {
  return From(Rgb::Hex(rrggbb));
}

Tone Tone::From(const Rgb& base) {
  return Tone{base, HighlightTone(base), ShadowTone(base), OutlineTone(base)};
}

void PaintShape(cairo_t* cr, const PathFn& path, const Tone& tone, const Relief& relief) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // From here on everything is in frame pixels, so the light keeps its direction however the
  // part was turned.
  cairo_identity_matrix(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_path_t* shape = cairo_copy_path(cr);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  if (relief.outline > 0) {
    // Stroked twice as wide and then covered by the fill: the outline lies wholly outside the
    // shape, and parts made of several overlapping pieces get one outline around their union.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * relief.outline);
    SetColour(cr, tone.line);
    cairo_stroke_preserve(cr);
  }
  cairo_clip(cr);
  SetColour(cr, tone.light);
  cairo_paint(cr);
  // Everything but the upper-left crescent becomes shadow...
  UseShifted(cr, shape, relief.light, relief.light);
  SetColour(cr, tone.dark);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  // ...and everything but the lower-right crescent of that becomes the base, softly graded.
  UseShifted(cr, shape, -relief.dark, -relief.dark);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x1, y1, x2, y2);
  const Rgb top = tone.base.Mix(tone.light, 0.3);
  const Rgb bottom = tone.base.Mix(tone.dark, 0.3);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.5, tone.base.r, tone.base.g, tone.base.b,
                                    tone.base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_path_destroy(shape);
  cairo_restore(cr);
}

void PaintFlat(cairo_t* cr, const PathFn& path, const Rgb& colour) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColour(cr, colour);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintLine(cairo_t* cr, const PathFn& path, const Rgb& colour, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_identity_matrix(cr);  // the width is in frame pixels whatever the part's scale
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CirclePath(cairo_t* cr, Vec centre, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * kPi);
  cairo_close_path(cr);
}

void OvalPath(cairo_t* cr, Vec centre, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void CapsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb) {
  const Vec d = b - a;
  const double length = Length(d);
  if (length <= std::fabs(ra - rb) + 1e-6) {
    CirclePath(cr, length < 1e-6 || ra >= rb ? a : b, std::max(ra, rb));
    return;
  }
  const double heading = std::atan2(d.y, d.x);
  const double spread = std::acos(std::clamp((ra - rb) / length, -1.0, 1.0));
  cairo_new_sub_path(cr);
  cairo_arc(cr, a.x, a.y, ra, heading + spread, heading + 2 * kPi - spread);
  cairo_arc(cr, b.x, b.y, rb, heading - spread, heading + spread);
  cairo_close_path(cr);
}

}  // namespace vantrel::assetgen::characters
