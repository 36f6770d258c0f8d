// Character sheets and the frame-wide effects the animations share (glowing up, fading, rising
// from the floor, turning). Sheets are laid out by the shared style's DrawFrames, which also
// keeps every frame's rim clear and bleeds colour into the clear pixels.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>

#include "assetgen/art/character_paint.h"
#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen::characters {

// Frames are 64 by 64 and drawn centred on the actor's reference point, Height (32) pixels above
// its feet, so the floor line is the bottom edge of the frame. Figures keep the frame's 1-pixel
// transparent rim free, so their soles end on the row above it.
constexpr double kFloor = 63;
constexpr double kCentreX = 32;
// The soles' path: their outline ends on the floor line. Figures are squashed and
// stretched about this line, so the outline never spills onto the rim.
constexpr double kSoleLine = kFloor - kLimbRelief.outline;

// Paints frame `index` of `count` on a cleared surface of the frame's size.
using FramePainter = std::function<void(cairo_t* cr, int index, int count)>;

// A sheet in the declaration's layout; cells past the last frame stay transparent.
Image DrawSheet(const SpriteDeclaration& sprite, const FramePainter& paint);
// One frame on its own, exactly as the painter leaves it (rim not cleared).
Image PaintFrame(int width, int height, const FramePainter& paint, int index, int count);
// Paints frame `source` of `paint` flipped left to right, pixel for pixel as the game mirrors a
// sprite: a turn ends on exactly the picture the game shows when the walk goes on the other way.
void PaintMirrored(cairo_t* cr, const FramePainter& paint, int source, int count);

// The animation a sheet file holds, as its painters are keyed: "Stand_Ground.dds" and
// "Data\Game\Hero\STAND_GROUND.DDS" both give "stand_ground".
std::string SheetKey(std::string_view path);

// Where frame `index` lies in a looping animation of `count` frames: 0 up to (not including) 1.
inline double LoopPhase(int index, int count) {
  return count > 0 ? double(index) / count : 0;
}
// Where frame `index` lies in an animation played once: 0 at the first frame, 1 at the last.
inline double OnceProgress(int index, int count) {
  return count > 1 ? double(index) / (count - 1) : 1;
}

inline double Clamp01(double t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}
// Smooth 0..1 ease of `t` between `from` and `to` (0 before, 1 after).
double Ease(double t, double from = 0, double to = 1);
inline double Mix(double a, double b, double t) {
  return a + (b - a) * t;
}

// What is done to a drawing as a whole: scaled and turned about `pivot` and moved by `shift`,
// washed towards `glow` by `glowAmount`, made `opacity` transparent and cut off below
// `clipBelow` (a figure rising out of the ground).
struct Effect {
  Vec pivot{kCentreX, 44};
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // radians, clockwise
  Vec shift;
  Rgb glow = Rgb::Hex(0xFFFFFF);
  double glowAmount = 0;
  double opacity = 1;
  double clipBelow = 1e9;
};

void WithEffect(cairo_t* cr, const Effect& effect, const std::function<void(cairo_t*)>& draw);

// A four-pointed twinkle of `size` pixels from the centre to a tip, in a soft halo.
void Twinkle(cairo_t* cr, Vec centre, double size, const Rgb& colour, double opacity);
// Twinkles drifting up round a figure, `t` the animation's progress (0..1).
void PaintSparkles(cairo_t* cr, double t, double strength, const Rgb& colour);

using FigureFn = std::function<void(cairo_t*)>;
// Teleporting away, `t` from 0 to 1: a crouch, then the figure is drawn up into a thin column of
// `light` that fades out; played backwards, it forms out of the column again. The last frame is
// empty.
void PaintBeamOut(cairo_t* cr, double t, const Rgb& light, const FigureFn& figure);

}  // namespace vantrel::assetgen::characters
