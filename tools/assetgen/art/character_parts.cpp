// Limbs, feet, eyes and mouths.
#include "assetgen/art/character_parts.h"

#include <algorithm>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen::characters {

// Paints limbs, feet, eyes and mouths from plain coordinates, keeping no state between calls.
// Limbs and feet put overlapping pieces into a single PaintShape call, so one outline surrounds
// their union. Eyes and mouths switch on the expression and build it from strokes, flat fills and
// shaded shapes, where later calls cover earlier ones. The outline of a shaded shape lies outside
// its path, so a part that must end at an exact place has to allow for it.
void PaintLimb(cairo_t* cr, Vec root, Vec joint, Vec end, double r0, double r1, double r2,
               const Tone& tone, const Relief& relief) {
  PaintShape(
      cr,
      [&](cairo_t* p) {
        CapsulePath(p, root, joint, r0, r1);
        // Both capsules carry the same circle of radius r1 at the joint, so the limb stays solid
        // and smooth however sharply it bends.
        CapsulePath(p, joint, end, r1, r2);
      },
      tone, relief);
}

void PaintFoot(cairo_t* cr, Vec ankle, double angle, View view, double length, double sole,
               const Tone& tone) {
  const double radius = 1.6;
  // The outline adds its width below the path, so the path stops that much above the sole.
  const double drop = sole - kLimbRelief.outline - radius;
  PaintShape(
      cr,
      [&](cairo_t* p) {
        if (view == View::kSide) {
          const Vec heel = ankle + Turn({-1.0, drop}, angle);
          // The toe's radius is 0.2 smaller, so its centre sits 0.2 lower to keep the underside
          // level with the heel before turning.
          const Vec toe = ankle + Turn({length - 2.6, drop + 0.2}, angle);
          CapsulePath(p, heel, toe, radius, radius - 0.2);
          // Joins the foot to the shin by filling the space around the ankle above the heel and
          // toe.
          CirclePath(p, ankle + Turn({0.2, drop - 1.2}, angle), radius + 0.2);
        } else {
          // Also bottoms out at drop + 1.6, so the sole height matches the profile's. `angle` has
          // no effect in these views.
          OvalPath(p, ankle + Vec{0, drop - 0.2}, radius + 0.6, radius + 0.2);
          CirclePath(p, ankle + Vec{0, drop - 1.4}, radius);
        }
      },
      tone, kLimbRelief);
}

void PaintEye(cairo_t* cr, Vec c, double rx, double ry, Eyes eyes, double look, const Rgb& white,
              const Rgb& pupil, const Rgb& line) {
  // The floor keeps strokes visible on small eyes: ry 2 gives 0.9, while ry 1.5 would give 0.675
  // and is raised to 0.8.
  const double weight = std::max(0.8, ry * 0.45);
  switch (eyes) {
    case Eyes::kClosed:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - rx, c.y);
            cairo_curve_to(p, c.x - rx * 0.4, c.y + ry * 0.7, c.x + rx * 0.4, c.y + ry * 0.7,
                           c.x + rx, c.y);
          },
          line, weight);
      return;
    case Eyes::kSquint:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - rx, c.y - ry * 0.1);
            cairo_line_to(p, c.x + rx, c.y + ry * 0.15);
          },
          line, weight);
      return;
    case Eyes::kDizzy:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            const double k = std::min(rx, ry) * 0.95;
            cairo_move_to(p, c.x - k, c.y - k);
            cairo_line_to(p, c.x + k, c.y + k);
            cairo_move_to(p, c.x + k, c.y - k);
            cairo_line_to(p, c.x - k, c.y + k);
          },
          line, weight);
      return;
    case Eyes::kOpen:
    case Eyes::kWide:
      // Only these two go on past the switch; the stroked expressions have returned, and they
      // ignore `look`.
      break;
  }
  if (eyes == Eyes::kOpen) {
    // A dark bean with a glint: the eye that reads best at this size.
    const Vec centre = c + Vec{look * rx * 0.25, 0};
    PaintFlat(
        cr, [&](cairo_t* p) { OvalPath(p, centre, rx * 0.8, ry); }, pupil);
    PaintFlat(
        cr,
        [&](cairo_t* p) {
          CirclePath(p, centre + Vec{-rx * 0.2, -ry * 0.4}, rx * 0.38);
        },
        Rgb::Hex(0xFFFFFF));
    return;
  }
  // Wide open: the white shows round a small pupil.
  const double ex = rx * 1.15, ey = ry * 1.1;
  PaintFlat(
      cr, [&](cairo_t* p) { OvalPath(p, c, ex, ey); }, white);
  PaintLine(
      cr, [&](cairo_t* p) { OvalPath(p, c, ex, ey); }, line, 0.7);
  const double pr = std::min(rx, ry) * 0.55;
  PaintFlat(
      cr,
      [&](cairo_t* p) {
        // The 0.6 keeps the pupil inside the white: with rx 2, ry 2.5 and look 1, it moves 0.72
        // and its edge reaches 1.82 of the 2.3 available.
        CirclePath(p, c + Vec{look * (ex - pr) * 0.6, 0}, pr);
      },
      pupil);
}

void PaintMouth(cairo_t* cr, Vec c, double width, Mouth mouth, const Rgb& line, const Rgb& inside) {
  const double h = width / 2;
  switch (mouth) {
    case Mouth::kSmile:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - h, c.y - h * 0.35);
            // The corners stay above the centre while the control points pull the middle below it:
            // at width 4 the corners are 0.7 up and the lowest point 0.65 down.
            cairo_curve_to(p, c.x - h * 0.4, c.y + h * 0.55, c.x + h * 0.4, c.y + h * 0.55, c.x + h,
                           c.y - h * 0.35);
          },
          line, 1.0);
      return;
    case Mouth::kFlat:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - h, c.y);
            cairo_line_to(p, c.x + h, c.y);
          },
          line, 1.0);
      return;
    case Mouth::kGrin:
      PaintShape(cr,
                 [&](cairo_t* p) {
                   cairo_new_sub_path(p);
                   cairo_move_to(p, c.x - h, c.y - h * 0.3);
                   cairo_line_to(p, c.x + h, c.y - h * 0.3);
                   // Returns from the right corner to the left with the controls straight below
                   // them, so the mouth's deepest point is 0.6 h under the centre.
                   cairo_curve_to(p, c.x + h, c.y + h * 0.9, c.x - h, c.y + h * 0.9, c.x - h,
                                  c.y - h * 0.3);
                   cairo_close_path(p);
                 },
                 Tone::From(inside), {0.4, 0.6, 0.9});
      PaintFlat(
          cr,
          [&](cairo_t* p) {
            // Painted after the mouth shape and starting at its top edge; the width of 1.6 h
            // leaves 0.2 h of the inside showing at each end.
            RoundedRectPath(p, c.x - h * 0.8, c.y - h * 0.3, h * 1.6, h * 0.35, 0.3);
          },
          Rgb::Hex(0xFFFFFF));
      return;
    case Mouth::kOpen:
      PaintShape(cr,
                 [&](cairo_t* p) {
                   OvalPath(p, c + Vec{0, h * 0.2}, h * 0.75, h * 0.95);
                 },
                 Tone::From(inside), {0.4, 0.6, 0.9});
      PaintFlat(
          cr,
          [&](cairo_t* p) {
            // This lighter patch spans 0.45 h to 1.05 h below the centre, within the opening,
            // which ends at 1.15 h.
            OvalPath(p, c + Vec{0, h * 0.75}, h * 0.45, h * 0.3);
          },
          inside.Lighter(0.35));
      return;
    case Mouth::kGrit:
      PaintShape(
          cr,
          [&](cairo_t* p) { RoundedRectPath(p, c.x - h, c.y - h * 0.4, 2 * h, h * 0.9, h * 0.35); },
          Tone::From(Rgb::Hex(0xFFFFFF)), {0.2, 0.4, 0.9});
      PaintLine(
          cr,
          [&](cairo_t* p) {
            // The box runs from -0.4 h to 0.5 h, so 0.05 h is its exact middle; the line stops
            // short of both ends to stay within the white.
            cairo_move_to(p, c.x - h * 0.8, c.y + h * 0.05);
            cairo_line_to(p, c.x + h * 0.8, c.y + h * 0.05);
          },
          line, 0.6);
      return;
  }
}

}  // namespace vantrel::assetgen::characters
