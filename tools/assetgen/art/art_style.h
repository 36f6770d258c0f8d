// The house style every drawn picture shares: the palette of each world, lit shapes with a darker
// outline of their own colour, deterministic grain, and the sheet and edge handling that keeps
// frames clean when the game cuts, scales or filters them.
//
// Light comes from the top left: a shape gets one highlight tone along its upper-left edges and
// one shadow tone along its lower-right, over a soft top-to-bottom gradient, inside a 2-pixel
// outline that is a darker shade of the shape's own colour.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "assetgen/art/canvas.h"
#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

inline constexpr double kArtPi = 3.14159265358979323846;

// The tones one base colour is shaded with.
Rgb OutlineTone(const Rgb& base);    // the 2-pixel rim
Rgb HighlightTone(const Rgb& base);  // upper-left edges
Rgb ShadowTone(const Rgb& base);     // lower-right edges

// How PaintShape lights a shape.
struct Shade {
  Rgb base;
  double outline = 2.0;    // pixels outside the path; 0 for none
  double bevel = 1.5;      // half-width of the highlight and shadow bands, pixels
  double gradient = 0.12;  // the top is this much lighter and the bottom this much darker
  double highlight = 0.8;  // opacity of the highlight band
  double shadow = 0.7;     // opacity of the shadow band
};

// Fills the current path as a lit shape and clears the path. The outline lies outside the path,
// so a shape that must keep a 1-pixel clear margin in its frame stays outline + 1 pixels inside.
void PaintShape(cairo_t* cr, const Shade& shade);
void PaintShape(cairo_t* cr, const Rgb& base);

// A soft white spot of light on the upper left of a shiny shape.
void PaintSpecular(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// The inside of a drawn shape: its pixels that have `inset` pixels of the shape all round them,
// as a new pattern (the caller destroys it). A glint masked by it stays off the outline.
cairo_pattern_t* InsideOf(cairo_t* cr, cairo_pattern_t* shape, double inset);

// A round light fading out to nothing at `radius`.
void PaintGlow(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour, double alpha);

// Rays of soft light turning about (cx, cy): `count` thin wedges reaching `radius`, turned by
// `turn` radians, fading from `alpha` at the middle to nothing.
void PaintRays(cairo_t* cr, double cx, double cy, double radius, int count, double halfWidth,
               double turn, double alpha);

// Adds a colour stop to a gradient, with the colour's own alpha.
void AddStop(cairo_pattern_t* pattern, double offset, const Rgb& colour);
// Fills the current path with `pattern`, then destroys the pattern.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern);

// The canvas as a finished picture: its outer ring cleared when `clearRim`, and colour bled
// into the clear pixels next to visible ones.
Image FinishPicture(Canvas& canvas, bool clearRim);

// Paths, each added as a new sub-path.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips; rotation 0 puts the first tip straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation);
// A heart about 30 * size wide and 28 * size tall, its middle at (cx, cy).
void HeartPath(cairo_t* cr, double cx, double cy, double size);

// Deterministic noise: the same seed and point always give the same value.
uint32_t HashInt(uint32_t seed, int x, int y);
double HashNoise(uint32_t seed, int x, int y);  // 0..1, independent per integer point
// Smooth noise in 0..1 with a feature size of one unit; a positive `period` makes it repeat
// every `period` units in x and y, for textures that must tile.
double ValueNoise(uint32_t seed, double x, double y, int period = 0);

// Colour words of the generator's pictures (0xAARRGGBB, straight alpha).
uint32_t ToArgb(const Rgb& colour);
Rgb FromArgb(uint32_t argb);

// Paints a picture onto the canvas with its top-left corner at (x, y), within the current clip.
void PaintImage(cairo_t* cr, const Image& image, double x, double y);

// Gives every fully transparent pixel next to a visible one the colour of its visible
// neighbours (alpha stays 0), so that filtering never pulls a dark fringe into an edge.
void BleedColour(Image& image, int passes = 3);

// Prepares a picture drawn with the brightening blend (the scene times colour plus alpha):
// each colour is lifted towards white as its alpha falls, so that colour plus alpha never drops
// below one and the light never darkens what is behind it, even at its filtered rim.
void MakeGlowPicture(Image& image);

// Makes the outermost ring of pixels of the rectangle fully transparent.
void ClearBorder(Image& image, int x, int y, int width, int height);

// Draws one frame of an animation on a frame-sized canvas; `t` is frame / frames, so a looping
// animation that draws a function of t with period 1 closes its loop seamlessly.
using FrameArt = std::function<void(cairo_t* cr, int frame, int frames, double t)>;

// A sheet in the declaration's layout, every frame drawn by `art`, each frame's outer ring
// cleared, colour bled into the clear pixels, and the unused end of the last page transparent.
Image DrawFrames(const SpriteDeclaration& sprite, const FrameArt& art);

// Which world a game path belongs to: 0, 1 or 2 from its "Worlds\N" or "previewworlds\N"
// folder (folders are numbered from 1), 0 when it names none.
int WorldOfPath(std::string_view path);

// The palette of one world.
struct WorldPalette {
  Rgb skyTop, skyBottom;  // the far background's sky
  Rgb far, near;          // far and near scenery
  Rgb block;              // diggable bricks
  Rgb block2;             // the second diggable kind
  Rgb concrete;           // undiggable slabs
  Rgb rivet;              // the metal of the slabs' rivets
  Rgb wood;               // ladders
  Rgb bar;                // hand bars
  Rgb accent;             // exits, pointers, teleports, panel trim
  Rgb glow;               // magic light of the world
  Rgb panel;              // the status panel's body
};

// World 0: desert temple; 1: sunlit ruins by the sea; 2: northern ice cave. Out-of-range
// indices give world 0.
const WorldPalette& PaletteOf(int world);

}  // namespace vantrel::assetgen
