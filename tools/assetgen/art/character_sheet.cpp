// Laying character frames out on their sheets, and the effects frames share.
#include "assetgen/art/character_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "assetgen/art/art_style.h"
#include "assetgen/art/canvas.h"

namespace vantrel::assetgen::characters {

// The fourth value DrawFrames hands its callback is dropped, so a painter has only the index and
// the count to work out its pose from.
Image DrawSheet(const SpriteDeclaration& sprite, const FramePainter& paint) {
  return DrawFrames(sprite,
                    [&](cairo_t* cr, int index, int count, double) { paint(cr, index, count); });
}

// Each call starts a new canvas, so a frame must follow from `index` and `count` alone.
// PaintMirrored relies on this when it asks for some other frame in the middle of painting one.
Image PaintFrame(int width, int height, const FramePainter& paint, int index, int count) {
  Canvas canvas(width, height);
  paint(canvas.Cr(), index, count);
  return canvas.ToImage();
}

// The source frame is painted upright on its own surface and its finished pixels are then swapped,
// so shading and edge smoothing are mirrored along with the shape. The context must draw on an
// image surface, as its size is read from there.
void PaintMirrored(cairo_t* cr, const FramePainter& paint, int source, int count) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  const Image frame = PaintFrame(width, height, paint, source, count);
  Image flipped(width, height);
  for (int y = 0; y < height; ++y) {
    // Column 0 of a 64-pixel frame lands in column 63; without the -1 it would fall outside the
    // row.
    for (int x = 0; x < width; ++x) flipped.At(width - 1 - x, y) = frame.At(x, y);
  }
  PaintImage(cr, flipped, 0, 0);
}

std::string SheetKey(std::string_view path) {
  // Both kinds of slash are accepted; a path without one is taken whole.
  const std::size_t slash = path.find_last_of("\\/");
  std::string key(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // The cast to unsigned char matters because tolower is undefined for negative values, which a
  // plain char above 127 can give.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The folders are gone by now, so a dot in a folder name cannot cut the key short. Only the last
  // extension goes: "a.b.dds" gives "a.b".
  const std::size_t dot = key.rfind('.');
  if (dot != std::string::npos) key.resize(dot);
  return key;
}

// The curve is flat at both ends, so movements start and stop gently: a quarter of the way
// through, u = 0.25 gives 0.156, and halfway gives 0.5. `from` and `to` must differ, as their
// difference is the divisor.
double Ease(double t, double from, double to) {
  const double u = Clamp01((t - from) / (to - from));
  return u * u * (3 - 2 * u);
}

void WithEffect(cairo_t* cr, const Effect& effect, const std::function<void(cairo_t*)>& draw) {
  // A zero scale cannot be inverted and would leave the cairo context in an error state that
  // blocks all later drawing, so such an effect draws nothing.
  if (effect.opacity <= 0 || effect.scaleX <= 0 || effect.scaleY <= 0) return;
  cairo_save(cr);
  // The figure is collected in a group first, so glow and opacity act on it as one picture and
  // overlapping parts do not show through each other.
  cairo_push_group(cr);
  // Cairo applies the last transform first: the pivot goes to the origin, then the drawing is
  // scaled, turned and put back. The shift therefore stays in the caller's units, neither scaled
  // nor turned.
  cairo_translate(cr, effect.pivot.x + effect.shift.x, effect.pivot.y + effect.shift.y);
  cairo_rotate(cr, effect.rotation);
  cairo_scale(cr, effect.scaleX, effect.scaleY);
  cairo_translate(cr, -effect.pivot.x, -effect.pivot.y);
  draw(cr);
  cairo_identity_matrix(cr);
  if (effect.glowAmount > 0) {
    // Only where the drawing is: the figure lights up, its surroundings stay clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    const Rgb& g = effect.glow;
    cairo_set_source_rgba(cr, g.r, g.g, g.b, std::min(1.0, effect.glowAmount));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  // Popping the group also brings back the transform from before it was pushed, so the clip
  // rectangle below is in the caller's coordinates.
  cairo_pop_group_to_source(cr);
  // Nothing of a figure goes through the floor, however it is squashed or shrunk.
  cairo_rectangle(cr, 0, 0, 4096, std::min(effect.clipBelow, kFloor));
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, std::min(1.0, effect.opacity));
  cairo_restore(cr);
}

void Twinkle(cairo_t* cr, Vec c, double size, const Rgb& colour, double opacity) {
  if (size <= 0 || opacity <= 0) return;
  PaintGlow(cr, c.x, c.y, size * 0.9, colour, opacity * 0.5);
  // The control points stay within `w` of the centre while the tips reach out to `size`, which
  // pulls the four sides inwards into a star.
  const double w = size * 0.22;
  PaintFlat(
      cr,
      [&](cairo_t* p) {
        cairo_move_to(p, c.x, c.y - size);
        cairo_curve_to(p, c.x + w * 0.3, c.y - w, c.x + w, c.y - w * 0.3, c.x + size, c.y);
        cairo_curve_to(p, c.x + w, c.y + w * 0.3, c.x + w * 0.3, c.y + w, c.x, c.y + size);
        cairo_curve_to(p, c.x - w * 0.3, c.y + w, c.x - w, c.y + w * 0.3, c.x - size, c.y);
        cairo_curve_to(p, c.x - w, c.y - w * 0.3, c.x - w * 0.3, c.y - w, c.x, c.y - size);
        cairo_close_path(p);
      },
      colour.Lighter(0.6).WithAlpha(opacity));
}

void PaintSparkles(cairo_t* cr, double t, double strength, const Rgb& colour) {
  static constexpr Vec kPlaces[] = {{18, 30}, {46, 26}, {22, 52}, {44, 48},
                                    {32, 20}, {14, 42}, {50, 38}};
  int k = 0;
  for (const Vec& place : kPlaces) {
    // Each twinkle runs 2.2 cycles over the animation, offset by 0.37 from its neighbour. At t =
    // 0.5 the second one has 1.1 + 0.37 = 1.47, so it is 0.47 through a cycle and has risen 1.88
    // pixels.
    const double local = std::fmod(t * 2.2 + (k++) * 0.37, 1.0);
    // The size is zero at both ends of a cycle, which hides the jump back to the starting place.
    const double size = 2.8 * std::sin(kPi * local) * strength;
    Twinkle(cr, place + Vec{0, -4 * local}, size, colour, strength);
  }
}

void PaintBeamOut(cairo_t* cr, double t, const Rgb& light, const FigureFn& figure) {
  // The crouch peaks at t = 0.1, where the figure is 8% wider and 10% shorter, and is over by t =
  // 0.2, when the upward stretch begins.
  const double crouch = std::sin(kPi * Ease(t, 0, 0.2)) * (1 - Ease(t, 0.18, 0.2));
  Effect effect;
  // Scaling about the sole line keeps the feet on the ground through both the squash and the
  // stretch.
  effect.pivot = {kCentreX, kSoleLine};
  effect.scaleX = (1 + 0.08 * crouch) * (1 - 0.88 * Ease(t, 0.18, 0.72));
  effect.scaleY = (1 - 0.1 * crouch) * (1 + 0.3 * Ease(t, 0.2, 0.7));
  effect.glow = light;
  effect.glowAmount = Ease(t, 0.12, 0.55);
  // At t = 1 this is zero and WithEffect returns at once; the beam is zero too and the sparkles
  // are skipped, which leaves the last frame empty.
  effect.opacity = 1 - Ease(t, 0.72, 1.0);
  const double beam = Ease(t, 0.3, 0.6) * (1 - Ease(t, 0.75, 1.0));
  // The added 1 keeps the radius above zero while the beam is still dark.
  PaintGlow(cr, kCentreX, 42, 16 * beam + 1, light, 0.6 * beam);
  WithEffect(cr, effect, figure);
  if (t > 0.2 && t < 1) PaintSparkles(cr, t, Ease(t, 0.2, 0.45) * (1 - Ease(t, 0.8, 1.0)), light);
}

}  // namespace vantrel::assetgen::characters
