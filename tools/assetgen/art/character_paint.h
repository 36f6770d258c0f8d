// The drawing vocabulary of the hero and the monsters: points, outlined shapes shaded with light
// from the top left, and the path shapes body parts are made of.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "assetgen/art/canvas.h"

namespace vantrel::assetgen::characters {

constexpr double kPi = 3.14159265358979323846;

inline double Radians(double degrees) {
  return degrees * kPi / 180.0;
}

// A point or offset in frame pixels: x to the right, y downward.
struct Vec {
  double x = 0;
  double y = 0;
};

inline Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double k) {
  return {a.x * k, a.y * k};
}
inline double Length(Vec a) {
  return std::hypot(a.x, a.y);
}
inline Vec Lerp(Vec a, Vec b, double t) {
  return a + (b - a) * t;
}
// The unit step at `angle` radians from straight down, turning towards +x (the facing side).
inline Vec Down(double angle) {
  return {std::sin(angle), std::cos(angle)};
}
// `a` turned by `angle` radians, clockwise on screen.
inline Vec Turn(Vec a, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

// One colour of a figure with the tones the shared style gives every shape (art_style.h): the
// base, the highlight on upper-left edges, the shadow on lower-right edges and the outline.
struct Tone {
  Rgb base;
  Rgb light;
  Rgb dark;
  Rgb line;

  static Tone Of(uint32_t rrggbb);
  static Tone From(const Rgb& base);
  // The same colour a little into the shade: limbs on the far side of a figure in profile.
  Tone Far() const { return From(base.Darker(0.14)); }
};

// How deep the highlight and shadow crescents reach into a shape and how wide its outline is,
// in pixels. Thin parts take shallow crescents so that some base colour is left between them.
struct Relief {
  double light = 1.6;
  double dark = 2.2;
  double outline = 2.0;
};

constexpr Relief kBigRelief{1.6, 2.4, 2.0};
constexpr Relief kLimbRelief{1.0, 1.3, 1.5};
constexpr Relief kSmallRelief{0.8, 1.0, 1.5};

// Adds a closed path in the current user space; every builder below adds its subpaths turning
// the same way, so that shapes made of several of them fill as their union.
using PathFn = std::function<void(cairo_t*)>;

// The style's shape: an outline of `relief.outline` pixels outside the path in the tone's line
// colour, a soft gradient, a highlight crescent at the upper left and a shadow crescent at the
// lower right. The light always comes from the top left of the frame, whatever the transform.
void PaintShape(cairo_t* cr, const PathFn& path, const Tone& tone,
                const Relief& relief = kBigRelief);
// A plain fill without outline or shading, for small details (eyes, stripes, sparkles).
void PaintFlat(cairo_t* cr, const PathFn& path, const Rgb& colour);
// A round-capped line of `width` pixels along an open path.
void PaintLine(cairo_t* cr, const PathFn& path, const Rgb& colour, double width);

// Draws a part in its own frame while it lives: the origin moved to a joint and turned with the
// part; the drawing state is restored when it goes.
class PartFrame {
 public:
  PartFrame(cairo_t* cr, Vec origin, double angle) : cr_(cr) {
    cairo_save(cr_);
    cairo_translate(cr_, origin.x, origin.y);
    cairo_rotate(cr_, angle);
  }
  ~PartFrame() { cairo_restore(cr_); }
  PartFrame(const PartFrame&) = delete;
  PartFrame& operator=(const PartFrame&) = delete;

 private:
  cairo_t* cr_;
};

// Path builders, in the current user space.
// (Rounded rectangles come from the shared style's RoundedRectPath.)
void CirclePath(cairo_t* cr, Vec centre, double radius);
void OvalPath(cairo_t* cr, Vec centre, double rx, double ry, double angle = 0);
// Two circles joined by their outer tangents: a limb from `a` to `b`.
void CapsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb);

}  // namespace vantrel::assetgen::characters
