// The hint frame and the hint pictures, one set per world: six shown on the first levels, two
// where the deep end first asks for a new way of digging. Each is a small scene built from that
// world's own pieces beside one or two lines of text.
#include <cmath>
#include <iterator>

#include "assetgen/art/art_style.h"
#include "assetgen/art/panel_art.h"
#include "assetgen/art/panel_paint.h"

namespace vantrel::assetgen {

namespace {

using panels::Font;
using panels::TextStyle;

// The scene's window on the left of a hint picture, and its grid of shrunk cells.
constexpr double kWindowX = 4;
constexpr double kWindowY = 4;
constexpr double kWindowWidth = 156;  // five cells and a margin
constexpr double kWindowHeight = 122;
constexpr double kScale = 0.75;        // the world's pieces at three quarters of their size
constexpr double kCell = 40 * kScale;  // pixels
constexpr double kGridX = kWindowX + 3;
constexpr double kGridY = kWindowY + 2;
constexpr double kTextLeft = kWindowX + kWindowWidth + 14;

double CellX(double col) {
  return kGridX + col * kCell;
}
double CellY(double row) {
  return kGridY + row * kCell;
}

BlockJoins Joined(bool left, bool right, bool up = false, bool down = false) {
  return BlockJoins{up, left, right, down};
}

// The scene of one hint picture: where it paints and the world whose pieces it shows.
struct Scene {
  cairo_t* cr;
  int world;
};

void Block(const Scene& s, double col, double row, BlockJoins joins = {},
           BlockKind kind = BlockKind::kBlock) {
  panels::PaintPicture(s.cr, panels::BlockCell(kind, joins, s.world), CellX(col), CellY(row),
                       kScale);
}

// A row of joined blocks from column `from` to `to`, inclusive.
void Floor(const Scene& s, int from, int to, double row, bool joinedBelow = false) {
  for (int col = from; col <= to; ++col) {
    Block(s, col, row, Joined(col > from, col < to, false, joinedBelow));
  }
}

// A 64-pixel figure standing with its feet on the bottom of cell (col, row), centred on the cell.
void Figure(cairo_t* cr, const Image& frame, double col, double row) {
  const double size = 64 * kScale;
  panels::PaintPicture(cr, frame, CellX(col) + kCell / 2 - size / 2, CellY(row + 1) - size, kScale);
}

// A 40-pixel pickup or a 32-pixel gem centred in cell (col, row).
void InCell(cairo_t* cr, const Image& picture, double col, double row) {
  const double size = picture.width * kScale;
  panels::PaintPicture(cr, picture, CellX(col) + (kCell - size) / 2,
                       CellY(row) + (kCell - size) / 2, kScale);
}

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
  const double angle = std::atan2(y1 - y0, x1 - x0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1 - 5 * std::cos(angle), y1 - 5 * std::sin(angle));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x1, y1);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, -7, -5);
  cairo_line_to(cr, -7, 5);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A red ring with a bar: this cannot be done.
void NoMark(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
  cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgba(cr, 0.2, 0.04, 0.06, 0.8);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 0.94, 0.24, 0.3, 1);
  cairo_stroke(cr);
}

// ---- The scenes.

// A dug cell: dark earth where the block was.
void Hole(cairo_t* cr, double col, double row) {
  cairo_rectangle(cr, CellX(col) + 1, CellY(row), kCell - 2, kCell);
  cairo_set_source_rgba(cr, 0.16, 0.08, 0.05, 0.6);
  cairo_fill(cr);
}

// A chaser held in the hole at (col, 2): its head just above the floor of row 2, the blocks either
// side (drawn after it) hiding the rest of it.
void HeldChaser(const Scene& s, double col) {
  Hole(s.cr, col, 2);
  panels::PaintPicture(s.cr, panels::ChaserFrame("Stand_Ground.dds", 0, false, s.world),
                       CellX(col) + kCell / 2 - 24, CellY(3) - 48 + 2, kScale);
}

void SceneRunClimbGems(const Scene& s) {
  cairo_t* cr = s.cr;
  Floor(s, 0, 4, 3);
  Floor(s, 3, 4, 1);
  for (int row = 0; row <= 2; ++row) {
    panels::PaintPicture(cr, panels::LadderCell(s.world), CellX(2), CellY(row), kScale);
  }
  InCell(cr, panels::GemPicture(1, s.world), 3, 0);
  InCell(cr, panels::GemPicture(3, s.world), 4, 0);
  panels::PaintPicture(cr, panels::ExitPicture(false, s.world), CellX(0) - 8, CellY(3) - 48,
                       kScale);
  Figure(cr, panels::HeroFrame("Run.dds", 2), 1.25, 2);
}

void SceneDig(const Scene& s) {
  cairo_t* cr = s.cr;
  // Two layers of ground; the hero has dug the cell to his lower left and can drop through.
  Block(s, 0, 2, Joined(false, false, false, true));
  Block(s, 2, 2, Joined(false, false, false, true));
  Block(s, 3, 2, {}, BlockKind::kConcrete);
  panels::PaintPicture(cr, panels::IceCell(s.world), CellX(4), CellY(2), kScale);
  Floor(s, 0, 4, 3);
  Hole(cr, 1, 2);
  Figure(cr, panels::HeroFrame("Dig_Ground.dds", 4, true), 2, 1);
  NoMark(cr, CellX(4), CellY(1.55), 9);
}

void SceneBars(const Scene& s) {
  cairo_t* cr = s.cr;
  Block(s, 0, 3);
  Block(s, 4, 3);
  for (int col = 1; col <= 3; ++col) {
    panels::PaintPicture(cr, panels::BarCell(s.world), CellX(col), CellY(1), kScale);
  }
  Figure(cr, panels::HeroFrame("Stand_HBar.dds", 0), 1.7, 1);
  // Down lets go: the fall is harmless.
  const double x = CellX(2.75);
  for (double y : {CellY(2.3), CellY(2.75)}) Arrow(cr, x, y - 6, x, y + 6);
}

void SceneChaserInHole(const Scene& s) {
  cairo_t* cr = s.cr;
  HeldChaser(s, 2);
  Floor(s, 0, 1, 2, true);
  Floor(s, 3, 4, 2, true);
  Floor(s, 0, 4, 3);
  Figure(cr, panels::HeroFrame("Run.dds", 5, true), 2.2, 1);
  Arrow(cr, CellX(3.95), CellY(1.55), CellX(3.35), CellY(1.55));
}

void SceneItems(const Scene& s) {
  cairo_t* cr = s.cr;
  Floor(s, 0, 4, 3);
  InCell(cr, panels::ItemPicture(Item::kBomb, s.world), 0.35, 2);
  InCell(cr, panels::ItemPicture(Item::kTrap, s.world), 3.65, 2);
  Figure(cr, panels::HeroFrame("Run.dds", 0), 2, 2);
  for (double col : {0.35, 3.65}) StarPath(cr, CellX(col) + kCell / 2, CellY(1.4), 7, 2.5, 4, 0);
  cairo_set_source_rgba(cr, 1, 0.98, 0.85, 0.95);
  cairo_fill(cr);
}

void SceneKey(const Scene& s) {
  cairo_t* cr = s.cr;
  Floor(s, 0, 4, 3);
  PaintGlow(cr, CellX(0.6) + kCell / 2, CellY(2) + kCell / 2, 22, Rgb::Hex(0xFFF2B0), 0.7);
  InCell(cr, panels::ItemPicture(Item::kKey, s.world), 0.6, 2);
  panels::PaintPicture(cr, panels::ExitPicture(true, s.world), CellX(3) - 4, CellY(3) - 48, kScale);
  Arrow(cr, CellX(1.65), CellY(2.5), CellX(2.85), CellY(2.5));
}

void SceneTwoDeep(const Scene& s) {
  cairo_t* cr = s.cr;
  // Two floors of blocks; two holes side by side in the upper one, the hero standing in the right
  // one and digging the lower floor under the left one, where he drops next.
  Block(s, 0, 1, Joined(false, false, false, true));
  Floor(s, 3, 4, 1, true);
  Block(s, 0, 2, Joined(false, false, true, false));
  Floor(s, 2, 4, 2);
  Floor(s, 0, 4, 3);
  Hole(cr, 1, 1);
  Hole(cr, 2, 1);
  Hole(cr, 1, 2);
  Figure(cr, panels::HeroFrame("Dig_Ground.dds", 4, true), 2, 1);
  const double x = CellX(1.5);
  Arrow(cr, x, CellY(1.2), x, CellY(2.7));
}

void SceneStandOnTheHeld(const Scene& s) {
  cairo_t* cr = s.cr;
  // The first chaser is held; the hero stands on its head and digs the next hole in the way of
  // the second, which comes from the right.
  HeldChaser(s, 1);
  Hole(cr, 2, 2);
  Block(s, 0, 2, Joined(false, false, false, true));
  Floor(s, 3, 4, 2, true);
  Floor(s, 0, 4, 3);
  Figure(cr, panels::HeroFrame("Dig_Ground.dds", 4, false), 1, 1);
  Figure(cr, panels::ChaserFrame("Run.dds", 2, true, s.world), 4, 1);
  Arrow(cr, CellX(3.9), CellY(1.3), CellX(3.2), CellY(1.3));
}

struct Hint {
  void (*scene)(const Scene& s);
  const char* text;  // "[Z]" is a key cap, "|" a new line
};

const Hint& HintOf(int hint) {
  static const Hint kHints[] = {
      {SceneRunClimbGems,
       "Run with [<] [>], climb ladders with [^] [v].|Take every gem: the last one opens the "
       "exit."},
      {SceneDig,
       "[Z] digs left, [X] digs right, beside your feet: drop through the hole!|Concrete and ice "
       "cannot be dug."},
      {SceneBars, "Hang from bars to cross gaps.|[v] lets go. Falls do no harm."},
      {SceneChaserInHole,
       "Dig in a chaser's way: it falls in and is held.|You can walk over its head."},
      {SceneItems,
       "Walk over an item to carry it;|[Space] puts it down. The bomb breaks floors|(stand away), "
       "the trap holds a chaser."},
      {SceneKey, "The key shows once every gem is taken.|Take it to open the locked exit."},
      {SceneTwoDeep, "Two holes side by side, drop into one:|from inside it, dig the floor below."},
      {SceneStandOnTheHeld,
       "A chaser held in a hole is ground to stand on:|dig the next hole from its head."},
  };
  static_assert(std::size(kHints) == kHintPictures);
  return kHints[(hint >= 1 && hint <= kHintPictures ? hint : 1) - 1];
}

// The sky behind each world's scene: desert haze, the seaside's blue, the ice cave's gloom.
struct WindowSky {
  uint32_t top, bottom;
};
constexpr WindowSky kWindowSkies[] = {
    {0xFFE8B8, 0xE8A890}, {0xBFE6FF, 0x7EBDE6}, {0x3A4C80, 0x1C2648}};

// The scene's window: the world's soft sky behind the shrunk pieces, in a thin frame.
void PaintWindow(cairo_t* cr, int world, void (*scene)(const Scene& s)) {
  cairo_save(cr);
  RoundedRectPath(cr, kWindowX, kWindowY, kWindowWidth, kWindowHeight, 12);
  cairo_clip(cr);
  RoundedRectPath(cr, kWindowX, kWindowY, kWindowWidth, kWindowHeight, 12);
  const WindowSky& colours = kWindowSkies[world];
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, kWindowY, 0, kWindowY + kWindowHeight);
  AddStop(sky, 0, Rgb::Hex(colours.top));
  AddStop(sky, 1, Rgb::Hex(colours.bottom));
  FillWith(cr, sky);
  scene(Scene{cr, world});
  cairo_restore(cr);
  RoundedRectPath(cr, kWindowX + 0.5, kWindowY + 0.5, kWindowWidth - 1, kWindowHeight - 1, 12);
  cairo_set_line_width(cr, 2);
  const Rgb rim = panels::CalmLook().rim;
  cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.9);
  cairo_stroke(cr);
}

}  // namespace

Image DrawHintFrame(int width, int height) {
  panels::PanelLook look = panels::CalmLook();
  // The hint stays up for the whole level over its top rows: the level must show through it.
  look.bodyAlpha = 0.55;
  Canvas canvas(width, height);
  panels::PaintPanelFrame(canvas.Cr(), width, height, 8, 20, look);
  return FinishPicture(canvas, true);
}

Image DrawHintPicture(int hint, int world, int width, int height) {
  const Hint& h = HintOf(hint);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  PaintWindow(cr, world >= 0 && world < 3 ? world : 0, h.scene);
  const TextStyle style{Font::kBold,        17, Rgb::Hex(0xFFFFFF), Rgb::Hex(0xE4ECF4),
                        Rgb::Hex(0x18243A), 3};
  const double textWidth = width - kTextLeft - 6;
  const panels::TextBlock block = panels::WrapText(cr, style, h.text, textWidth);
  // The lines centred on the picture's height; the caps sit a little above the baseline.
  const double lineHeight = 25;
  const double first = height / 2.0 - (block.lines.size() - 1) * lineHeight / 2 + style.size * 0.36;
  panels::PaintTextBlock(cr, style, block, kTextLeft, first, lineHeight);
  return FinishPicture(canvas, true);
}

}  // namespace vantrel::assetgen
