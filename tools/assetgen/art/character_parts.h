// Body parts every figure is built from: two-part limbs, boots and hands, eyes and mouths in each
// expression.
#pragma once

#include <cairo.h>

#include "assetgen/art/character_paint.h"
#include "assetgen/art/character_rig.h"

namespace vantrel::assetgen::characters {

// A limb from `root` through `joint` to `end`, tapering through the three radii, as one shape.
void PaintLimb(cairo_t* cr, Vec root, Vec joint, Vec end, double r0, double r1, double r2,
               const Tone& tone, const Relief& relief = kLimbRelief);

// A boot or bare foot under the ankle, turned by `angle`: in profile it points ahead; seen from
// the front or back it is a rounded stub. Its sole ends `sole` pixels below the ankle, outline
// included.
void PaintFoot(cairo_t* cr, Vec ankle, double angle, View view, double length, double sole,
               const Tone& tone);

// An eye of `rx` by `ry` pixels in the given expression; `look` turns the pupil (-1..1).
void PaintEye(cairo_t* cr, Vec centre, double rx, double ry, Eyes eyes, double look,
              const Rgb& white, const Rgb& pupil, const Rgb& line);

// A mouth `width` pixels wide centred at `centre`.
void PaintMouth(cairo_t* cr, Vec centre, double width, Mouth mouth, const Rgb& line,
                const Rgb& inside);

}  // namespace vantrel::assetgen::characters
