// The pause, help, level-complete and game-over panels, and the table of panel pictures.
#include "assetgen/art/panel_art.h"

#include <cmath>
#include <functional>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/panel_paint.h"

namespace vantrel::assetgen {

namespace {

using panels::Font;
using panels::PanelLook;
using panels::TextStyle;

constexpr double kPanelX = 400;  // screen pixels: the game centres every panel here
constexpr double kPanelY = 268;
constexpr double kCaptionHeight = 30;  // the button font's cell

// The pause panel's five buttons, 30 pixels apart, and the band behind each (the longest
// caption, "Give up this life", is about 180 pixels wide).
constexpr double kEscapeFirstRow = 190;
constexpr double kEscapeRowStep = 30;
constexpr int kEscapeRows = 8;
constexpr double kEscapeSlotWidth = 250;
// Low enough that the cursor the help panel puts at (400, 450) lies on the OK caption, so
// Return presses it.
constexpr double kHelpOkY = 440;
// The end-of-level panels: the prompt under the picture, and under it the two buttons (Watch
// again, Save replay) side by side, where MenuButtons.ini puts them.
constexpr double kLevelCompletePromptY = 310;
constexpr double kGameOverPromptY = 305;
constexpr double kPromptWidth = 240;  // "Press Enter to go on"
constexpr double kEndButtonsY = 355;
constexpr double kEndButtonX[] = {300, 500};
constexpr double kEndButtonWidth = 170;

const Rgb kGoldTop = Rgb::Hex(0xFFF8D0);
const Rgb kGoldBottom = Rgb::Hex(0xFFB830);
const Rgb kGoldOutline = Rgb::Hex(0x402000);

TextStyle BodyText(double size) {
  return TextStyle{Font::kBold,        size, Rgb::Hex(0xFFFFFF), Rgb::Hex(0xE4ECF4),
                   Rgb::Hex(0x18243A), 3};
}

void PaintSlot(cairo_t* cr, const CaptionPlace& place, const PanelLook& look) {
  panels::PaintCaptionSlot(cr, place.cx, place.cy, place.width, place.height - 4, look);
}

// A short rule with a gem in its middle, under a heading.
void PaintDivider(cairo_t* cr, double cx, double y, double halfWidth, const PanelLook& look) {
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 14, y);
    cairo_line_to(cr, cx + side * halfWidth, y);
  }
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, look.trim.r, look.trim.g, look.trim.b, 0.8);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  panels::PaintPicture(cr, panels::GemPicture(3), cx - 10, y - 10, 0.625);
}

// A panel of the house frame with `contents` painted over its body.
Image DrawOnPanel(int width, int height, const PanelLook& look,
                  const std::function<void(cairo_t*)>& contents) {
  Canvas canvas(width, height);
  panels::PaintPanelFrame(canvas.Cr(), width, height, 12, 26, look);
  contents(canvas.Cr());
  return FinishPicture(canvas, true);
}

// The two button slots of an end-of-level panel.
void PaintEndButtonSlots(cairo_t* cr, int width, int height, const PanelLook& look) {
  for (const double x : kEndButtonX) {
    PaintSlot(cr, PlaceOnPanel(width, height, x, kEndButtonsY, kEndButtonWidth), look);
  }
}

// ---- The pause panel.

void PaintEscapeFooter(cairo_t* cr, double cx, double baseline) {
  const TextStyle style = BodyText(15);
  const std::string line = "[Esc] to carry on";
  panels::PaintTextBlock(cr, style, panels::TextBlock{{line}},
                         cx - panels::LineWidth(cr, style, line) / 2, baseline, 0);
}

// ---- The help panel.

struct KeyRow {
  const char* keys;  // key caps, written as in text: "[Z]"
  const char* does;
};

void PaintKeyRows(cairo_t* cr, double top, double rowStep) {
  // The default bindings, two columns of three: the keys right-aligned in their column.
  static constexpr KeyRow kRows[] = {
      {"[<] [^] [>] [v]", "Run and climb"}, {"[Z]", "Dig to the left"}, {"[X]", "Dig to the right"},
      {"[Space]", "Put down the item"},     {"[M]", "Level map"},       {"[Esc]", "Pause"},
  };
  static constexpr double kKeyRight[] = {132, 352};  // where each column's keys end
  const TextStyle style = BodyText(17);
  for (int i = 0; i < 6; ++i) {
    const double right = kKeyRight[i / 3];
    const double baseline = top + (i % 3) * rowStep;
    const double keyWidth = panels::LineWidth(cr, style, kRows[i].keys);
    panels::PaintTextBlock(cr, style, panels::TextBlock{{kRows[i].keys}}, right - keyWidth,
                           baseline, 0);
    panels::PaintText(cr, style, kRows[i].does, right + 12, baseline);
  }
}

// Three small scenes under the keys: gems then the exit, a hole growing shut, a chaser caught,
// built from the world's pieces at three quarters of their size.
constexpr double kRuleScale = 0.75;
constexpr double kRuleCell = 40 * kRuleScale;  // pixels

void PaintRuleGemsThenExit(cairo_t* cr, double cx, double bottom) {
  const double s = kRuleScale;
  for (int k = 0; k < 3; ++k) {
    panels::PaintPicture(cr, panels::GemPicture(1 + 2 * k), cx - 60 + k * 17,
                         bottom - 34 - 6 * (k % 2), s);
  }
  // An arrow from the gems to the gate.
  cairo_move_to(cr, cx - 2, bottom - 22);
  cairo_line_to(cr, cx + 10, bottom - 22);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 16, bottom - 22);
  cairo_line_to(cr, cx + 8, bottom - 28);
  cairo_line_to(cr, cx + 8, bottom - 16);
  cairo_close_path(cr);
  cairo_fill(cr);
  panels::PaintPicture(cr, panels::ExitPicture(false), cx + 18, bottom - 48, s);
}

// Two rows of three bricks with the middle of the top row dug out, the whole `3 * cell` wide and
// centred on cx above `bottom`. Returns the dug cell's top-left corner.
struct Cell {
  double x;
  double y;
};

Cell PaintDugGround(cairo_t* cr, double cx, double bottom) {
  const double left = cx - kRuleCell * 1.5;
  const double top = bottom - 2 * kRuleCell;
  const Cell hole{left + kRuleCell, top};
  cairo_rectangle(cr, hole.x + 1, hole.y, kRuleCell - 2, kRuleCell);
  cairo_set_source_rgba(cr, 0.06, 0.04, 0.06, 0.55);
  cairo_fill(cr);
  for (int col = 0; col < 3; ++col) {
    const double x = left + col * kRuleCell;
    if (col != 1) {
      panels::PaintPicture(cr,
                           panels::BlockCell(BlockKind::kBlock, {false, col == 2, col == 0, true}),
                           x, top, kRuleScale);
    }
    panels::PaintPicture(cr,
                         panels::BlockCell(BlockKind::kBlock, {col != 1, col > 0, col < 2, false}),
                         x, top + kRuleCell, kRuleScale);
  }
  return hole;
}

void PaintRuleHoleCloses(cairo_t* cr, double cx, double bottom) {
  const Cell hole = PaintDugGround(cr, cx, bottom);
  // The block growing back up from the bottom of the hole, an arrow over it.
  const double grown = kRuleCell * 0.45;
  cairo_save(cr);
  cairo_rectangle(cr, hole.x, hole.y + kRuleCell - grown, kRuleCell, grown);
  cairo_clip(cr);
  panels::PaintPicture(cr, panels::BlockCell(BlockKind::kBlock, {false, true, true, true}), hole.x,
                       hole.y + kRuleCell - grown, kRuleScale);
  cairo_restore(cr);
  const double x = hole.x + kRuleCell / 2;
  const double y = hole.y + kRuleCell - grown - 3;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y - 8);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.95);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y - 14);
  cairo_line_to(cr, x - 5, y - 7);
  cairo_line_to(cr, x + 5, y - 7);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void PaintRuleChaserFalls(cairo_t* cr, double cx, double bottom) {
  // The chaser stands in the hole up to its chest; the bricks either side hide its sides, so it
  // is drawn first.
  const Cell hole{cx - kRuleCell / 2, bottom - 2 * kRuleCell};
  cairo_push_group(cr);
  panels::PaintPicture(cr, panels::ChaserFrame("Stand_Ground.dds", 0), cx - 24,
                       hole.y + kRuleCell - 48 - 6, kRuleScale);
  cairo_pattern_t* chaser = cairo_pop_group(cr);
  PaintDugGround(cr, cx, bottom);
  cairo_set_source(cr, chaser);
  cairo_rectangle(cr, hole.x, 0, kRuleCell, hole.y + kRuleCell);
  cairo_fill(cr);
  cairo_pattern_destroy(chaser);
}

}  // namespace

CaptionPlace PlaceOnPanel(int width, int height, double screenX, double screenY,
                          double captionWidth) {
  return CaptionPlace{screenX - (kPanelX - width / 2.0), screenY - (kPanelY - height / 2.0),
                      captionWidth, kCaptionHeight};
}

Image DrawEscapePanel(int width, int height) {
  const PanelLook& look = panels::CalmLook();
  return DrawOnPanel(width, height, look, [&](cairo_t* cr) {
    const double cx = width / 2.0;
    const CaptionPlace first =
        PlaceOnPanel(width, height, kPanelX, kEscapeFirstRow, kEscapeSlotWidth);
    panels::PaintHeading(cr, "Paused", 40, cx, first.cy - 42, kGoldTop, kGoldBottom, kGoldOutline);
    for (int row = 0; row < kEscapeRows; ++row) {
      const CaptionPlace place = PlaceOnPanel(
          width, height, kPanelX, kEscapeFirstRow + row * kEscapeRowStep, kEscapeSlotWidth);
      PaintSlot(cr, place, look);
    }
    const double lastRow = first.cy + (kEscapeRows - 1) * kEscapeRowStep;
    PaintEscapeFooter(cr, cx, (lastRow + kCaptionHeight / 2 + height - 12) / 2 + 6);
  });
}

Image DrawHelpPanel(int width, int height) {
  const PanelLook& look = panels::CalmLook();
  return DrawOnPanel(width, height, look, [&](cairo_t* cr) {
    const double cx = width / 2.0;
    panels::PaintHeading(cr, "How to play", 36, cx, 56, kGoldTop, kGoldBottom, kGoldOutline);
    PaintDivider(cr, cx, 72, 150, look);
    PaintKeyRows(cr, 108, 36);
    // The rules, each under its little scene.
    const double top = 196;
    cairo_move_to(cr, 40, top);
    cairo_line_to(cr, width - 40, top);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, look.trim.r, look.trim.g, look.trim.b, 0.45);
    cairo_stroke(cr);
    const double column = (width - 60) / 3.0;
    const double sceneBottom = 272;
    const char* rules[] = {"Take every gem,|then reach an open exit", "Dug holes|close up again",
                           "Chasers fall|into holes"};
    for (int i = 0; i < 3; ++i) {
      const double mid = 30 + column * (i + 0.5);
      if (i == 0) PaintRuleGemsThenExit(cr, mid, sceneBottom);
      if (i == 1) PaintRuleHoleCloses(cr, mid, sceneBottom);
      if (i == 2) PaintRuleChaserFalls(cr, mid, sceneBottom);
      const TextStyle style = BodyText(15);
      const panels::TextBlock block = panels::WrapText(cr, style, rules[i], column);
      for (std::size_t line = 0; line < block.lines.size(); ++line) {
        panels::PaintTextCentred(cr, style, block.lines[line], mid, sceneBottom + 22 + line * 20.0);
      }
    }
    PaintSlot(cr, PlaceOnPanel(width, height, kPanelX, kHelpOkY, 120), look);
  });
}

Image DrawLevelCompletePanel(int width, int height) {
  const PanelLook& look = panels::FestiveLook();
  return DrawOnPanel(width, height, look, [&](cairo_t* cr) {
    const double cx = width / 2.0;
    const CaptionPlace prompt =
        PlaceOnPanel(width, height, kPanelX, kLevelCompletePromptY, kPromptWidth);
    const CaptionPlace buttons = PlaceOnPanel(width, height, kPanelX, kEndButtonsY, width);
    // Light breaking out behind the heading and the winnings, kept inside the body.
    cairo_save(cr);
    RoundedRectPath(cr, 12, 12, width - 24, height - 24, 17);
    cairo_clip(cr);
    PaintGlow(cr, cx, 90, 150, Rgb::Hex(0xFFE890), 0.35);
    PaintRays(cr, cx, 90, 220, 14, 10, 0.1, 0.22);
    // Confetti, scattered by fixed noise, kept off the prompt's place.
    const Rgb colours[] = {Rgb::Hex(0xF03A5A), Rgb::Hex(0x3FB6B0), Rgb::Hex(0xFFD870),
                           Rgb::Hex(0x7AD8FF), Rgb::Hex(0xB070E0)};
    for (int i = 0; i < 46; ++i) {
      const double x = 20 + HashNoise(71, i, 0) * (width - 40);
      const double y = 18 + HashNoise(71, i, 1) * (height - 36);
      if (std::abs(y - prompt.cy) < prompt.height && std::abs(x - prompt.cx) < prompt.width / 2 + 8)
        continue;
      if (std::abs(y - buttons.cy) < buttons.height) continue;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, HashNoise(71, i, 2) * kArtPi);
      cairo_rectangle(cr, -3.5, -1.8, 7, 3.6);
      const Rgb& c = colours[HashInt(71, i, 3) % 5];
      cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    cairo_restore(cr);
    panels::PaintHeading(cr, "Level complete!", 42, cx, 68, kGoldTop, kGoldBottom, kGoldOutline);
    // The hero between his gems.
    const double floor = prompt.cy - prompt.height / 2 - 6;
    panels::PaintPicture(cr, panels::HeroFrame("Stand_Ground.dds", 0), cx - 32, floor - 64, 1);
    for (int k = 0; k < 3; ++k) {
      const double dx = 58 + k * 30;
      const double lift = k == 1 ? 12 : 0;
      panels::PaintPicture(cr, panels::GemPicture(2 + k), cx - dx - 16, floor - 44 - lift, 1);
      panels::PaintPicture(cr, panels::GemPicture(6 - k), cx + dx - 16, floor - 44 - lift, 1);
    }
    for (double side : {-1.0, 1.0}) {
      StarPath(cr, cx + side * 160, 44, 9, 3, 4, 0);
      StarPath(cr, cx + side * 178, 98, 6, 2, 4, 0.4);
    }
    cairo_set_source_rgba(cr, 1, 0.98, 0.85, 0.95);
    cairo_fill(cr);
    PaintSlot(cr, prompt, look);
    PaintEndButtonSlots(cr, width, height, look);
  });
}

Image DrawGameOverPanel(int width, int height) {
  const PanelLook& look = panels::SombreLook();
  return DrawOnPanel(width, height, look, [&](cairo_t* cr) {
    const double cx = width / 2.0;
    const CaptionPlace prompt =
        PlaceOnPanel(width, height, kPanelX, kGameOverPromptY, kPromptWidth);
    panels::PaintHeading(cr, "Game over", 44, cx, 68, Rgb::Hex(0xF4D2C8), Rgb::Hex(0xC06A5C),
                         Rgb::Hex(0x28101A));
    // The hero's stone with his helmet on it, on a little mound under a dim moon and a few faint
    // stars.
    const double floor = prompt.cy - prompt.height / 2 - 4;
    PaintGlow(cr, cx + 122, 104, 30, Rgb::Hex(0xD8D8F0), 0.3);
    EllipsePath(cr, cx + 122, 104, 11, 11);
    PaintShape(cr, Shade{Rgb::Hex(0xD8D4E4), 1.5, 1.0, 0.15, 0.9, 0.6});
    EllipsePath(cr, cx + 127, 100, 9, 10);
    cairo_set_source_rgba(cr, look.body.r, look.body.g, look.body.b, 1);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
      const double x = 40 + HashNoise(29, i, 0) * (width - 80);
      const double y = 86 + HashNoise(29, i, 1) * 40;
      if (std::abs(x - cx) < 60) continue;
      StarPath(cr, x, y, 3.5, 1.2, 4, 0);
    }
    cairo_set_source_rgba(cr, 0.9, 0.88, 1, 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 78, floor + 4);
    cairo_curve_to(cr, cx - 50, floor - 12, cx + 50, floor - 12, cx + 78, floor + 4);
    cairo_close_path(cr);
    PaintShape(cr, Shade{Rgb::Hex(0x5A4A3E), 1.5, 1.0, 0.1, 0.6, 0.5});
    for (double dx : {-52.0, -40.0, 44.0, 58.0}) {
      for (double lean : {-2.5, 0.0, 2.5}) {
        cairo_move_to(cr, cx + dx, floor - 2);
        cairo_line_to(cr, cx + dx + lean, floor - 8);
      }
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.48, 0.56, 0.42, 0.9);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    panels::PaintPicture(cr, panels::HeroFrame("RIP.dds", 7), cx - 32, floor - 66, 1);
    PaintSlot(cr, prompt, look);
    PaintEndButtonSlots(cr, width, height, look);
  });
}

namespace {

// Hint picture `Hint` in the pieces of world `World`.
template <int Hint, int World>
Image HintArt(const PictureRecipe& r) {
  return DrawHintPicture(Hint, World, r.width, r.height);
}

}  // namespace

const std::vector<PictureArt>& PanelPictureArt() {
  static const std::vector<PictureArt> table = {
      {"Data\\Game\\interface\\Panel_Esc.dds",
       [](const PictureRecipe& r) { return DrawEscapePanel(r.width, r.height); }},
      {"Data\\Game\\interface\\Panel_Help.dds",
       [](const PictureRecipe& r) { return DrawHelpPanel(r.width, r.height); }},
      {"Data\\Game\\interface\\Panel_LC.dds",
       [](const PictureRecipe& r) { return DrawLevelCompletePanel(r.width, r.height); }},
      {"Data\\Game\\interface\\Panel_GO.dds",
       [](const PictureRecipe& r) { return DrawGameOverPanel(r.width, r.height); }},
      {"Data\\Game\\interface\\Tutorials\\Panel_Tutorial.dds",
       [](const PictureRecipe& r) { return DrawHintFrame(r.width, r.height); }},
      {"Data\\Game\\interface\\Tutorials\\Tutorial1.dds", HintArt<1, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial2.dds", HintArt<2, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial3.dds", HintArt<3, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial4.dds", HintArt<4, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial5.dds", HintArt<5, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial6.dds", HintArt<6, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial7.dds", HintArt<7, 0>},
      {"Data\\Game\\interface\\Tutorials\\Tutorial8.dds", HintArt<8, 0>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial1.dds", HintArt<1, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial2.dds", HintArt<2, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial3.dds", HintArt<3, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial4.dds", HintArt<4, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial5.dds", HintArt<5, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial6.dds", HintArt<6, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial7.dds", HintArt<7, 1>},
      {"Data\\Game\\Worlds\\2\\Tutorials\\Tutorial8.dds", HintArt<8, 1>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial1.dds", HintArt<1, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial2.dds", HintArt<2, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial3.dds", HintArt<3, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial4.dds", HintArt<4, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial5.dds", HintArt<5, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial6.dds", HintArt<6, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial7.dds", HintArt<7, 2>},
      {"Data\\Game\\Worlds\\3\\Tutorials\\Tutorial8.dds", HintArt<8, 2>},
  };
  return table;
}

}  // namespace vantrel::assetgen
