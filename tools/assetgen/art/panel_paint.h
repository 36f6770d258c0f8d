// The drawing pieces the in-game panels and the hint pictures share: one panel frame, lettering
// in the game's fonts, key caps, and the world's own pieces (hero, chasers, blocks, ladders, gems,
// items) shrunk to illustrate a rule.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "assetgen/art/art_style.h"
#include "assetgen/art/canvas.h"
#include "assetgen/art/items_art.h"
#include "assetgen/art/world_blocks.h"
#include "assetgen/image.h"

namespace vantrel::assetgen::panels {

// How a panel is dressed: the colours of its rim, body and the thin trim inside the rim.
struct PanelLook {
  Rgb rim;
  Rgb body;
  Rgb trim;
  double bodyAlpha = 1.0;  // a hint frame lets the level show through a little
};
// The calm look of the pause, help and hint panels; the festive one of a won level; the sombre
// one of a lost game.
const PanelLook& CalmLook();
const PanelLook& FestiveLook();
const PanelLook& SombreLook();

// The panel body with its rim, filling the canvas but for a clear 1-pixel margin. `rim` is the
// rim's width in pixels; the body starts that far in from the picture's edge.
void PaintPanelFrame(cairo_t* cr, double width, double height, double rim, double radius,
                     const PanelLook& look);

// A faint recessed band where the game writes a caption over the panel: it shows the caption's
// place without competing with it.
void PaintCaptionSlot(cairo_t* cr, double cx, double cy, double width, double height,
                      const PanelLook& look);

// The faces: Comic Neue Bold for headings (the face of the game's title font), Lato Bold for
// running text, Lato Black for key labels (the face of the button font).
enum class Font { kHeading, kBold, kBlack };

struct TextStyle {
  Font font = Font::kBold;
  double size = 18;  // pixels
  Rgb fill = Rgb::Hex(0xFFFFFF);
  Rgb fillBottom = Rgb::Hex(0xFFFFFF);  // the fill runs from `fill` at the top to this
  Rgb outline = Rgb::Hex(0x203048);
  double outlineWidth = 3;  // pixels of stroke, half of it outside the letters
};

// The width of `text` in the style, in pixels, as PaintText lays it out.
double TextWidth(cairo_t* cr, const TextStyle& style, std::string_view text);
// Paints `text` with its left end at x and its baseline at `baseline`.
void PaintText(cairo_t* cr, const TextStyle& style, std::string_view text, double x,
               double baseline);
// The same, centred on cx.
void PaintTextCentred(cairo_t* cr, const TextStyle& style, std::string_view text, double cx,
                      double baseline);
// A panel's heading in the title font's colours, centred on cx, with a soft shadow under it.
void PaintHeading(cairo_t* cr, std::string_view text, double size, double cx, double baseline,
                  const Rgb& top, const Rgb& bottom, const Rgb& outline);

// A key cap: a cream key with its label, its top face `width` by `height` at (x, y) and a
// 3-pixel side below. Labels "<", ">", "^" and "v" draw arrows; anything else is written.
void PaintKeyCap(cairo_t* cr, double x, double y, double width, double height,
                 std::string_view label);
// How wide a key cap for `label` is at `height`: square for one letter or arrow.
double KeyCapWidth(cairo_t* cr, std::string_view label, double height);

// Text with key caps in it: a word "[Z]" is drawn as a key cap, and punctuation may follow it
// ("[v].").
struct TextBlock {
  std::vector<std::string> lines;
};
// Wraps `text` into lines no wider than `width` (a single word wider than that keeps a line of
// its own); a "|" starts a new line.
TextBlock WrapText(cairo_t* cr, const TextStyle& style, std::string_view text, double width);
// Paints the lines from x, the first on `firstBaseline` and each next `lineHeight` lower.
void PaintTextBlock(cairo_t* cr, const TextStyle& style, const TextBlock& block, double x,
                    double firstBaseline, double lineHeight);
// The width of one line of words and key caps.
double LineWidth(cairo_t* cr, const TextStyle& style, std::string_view line);

// The world's own pieces, shrunk: each is drawn with its top-left corner at (x, y) and scaled by
// `scale` (1 is the size the game shows).
void PaintPicture(cairo_t* cr, const Image& image, double x, double y, double scale);
// The pieces of world `world` (0..2; the menu's and the panels' pictures use world 0).
// One cell of a block kind, joined on the given sides (40 by 40 at scale 1).
Image BlockCell(BlockKind kind, BlockJoins joins, int world = 0);
Image LadderCell(int world = 0);
// An ice cell: bricks with a glint at its brightest (40 by 40).
Image IceCell(int world = 0);
Image BarCell(int world = 0);                   // 40 by 14, the bar along the top of its cell
Image GemPicture(int kind, int world = 0);      // 32 by 32
Image ItemPicture(Item item, int world = 0);    // 40 by 40, the pickup
Image ExitPicture(bool locked, int world = 0);  // 64 by 64, standing on its bottom edge
// Frame `index` of one of the hero's sheets ("Run.dds") or of the sheets of the chaser of
// `world`, 64 by 64 with the feet on the bottom row; `mirrored` turns it to face left.
Image HeroFrame(std::string_view sheet, int index, bool mirrored = false);
Image ChaserFrame(std::string_view sheet, int index, bool mirrored = false, int world = 0);

}  // namespace vantrel::assetgen::panels
