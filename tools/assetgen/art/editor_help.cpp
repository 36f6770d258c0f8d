// The level editor's help page: one picture with every key, mouse button and controller button
// the editor answers to, in the menus' panel and lettering.
#include <string_view>

#include "assetgen/art/art_style.h"
#include "assetgen/art/art_text.h"
#include "assetgen/art/menu_art.h"

namespace vantrel::assetgen {

using namespace menu_colours;

namespace {

// Draws the help picture in one pass: a panel and centred title, then two columns of headed
// tables. The tables are constant arrays of key and meaning pairs. Each is painted row by row, and
// the baseline handed back places what follows beneath it, so the order of the calls down a column
// matters. Only the panel and title follow the requested size; the columns stand at fixed pixels.
struct Line {
  // Views only, owning no text: the tables below fill them from string literals, which outlive
  // every call.
  std::string_view keys;
  std::string_view does;
};

constexpr double kSize = 14;
// Baseline to baseline, so one more row in a table pushes whatever is placed from its result down
// by 22.
constexpr double kLeading = 22;

void Heading(cairo_t* cr, std::string_view text, double x, double baseline) {
  PaintLabel(cr, MenuFace(kLatoBlack), text, 19, x, baseline, Align::kLeft, kHeading, kInk, 3);
}

// The keys lit in the heading's colour, what they do after them in the text's.
double Lines(cairo_t* cr, const Line* lines, std::size_t count, double x, double keysWidth,
             double baseline) {
  for (std::size_t i = 0; i < count; ++i) {
    PaintLabel(cr, MenuFace(kLatoBold), lines[i].keys, kSize, x, baseline, Align::kLeft,
               kHeading.Lighter(0.35), kInk, 2.5);
    // The second column starts at a fixed offset, not after the measured keys, so a key text wider
    // than `keysWidth` would run into it.
    PaintLabel(cr, MenuFace(kLatoBold), lines[i].does, kSize, x + keysWidth, baseline, Align::kLeft,
               kText, kInk, 2.5);
    baseline += kLeading;
  }
  // One leading past the last row: seven rows from 110 give 264. With no rows the baseline comes
  // back unchanged.
  return baseline;
}

}  // namespace

Image DrawEditorHelp(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  PaintMenuPanel(cr, width, height, 12, 26, 42);
  PaintLabel(cr, MenuFace(kLatoBlack), "Level editor: keys and mouse", 22, width / 2.0, 40,
             Align::kCentre, kHeading, kInk, 3);

  static constexpr Line kMouse[] = {
      {"Left button", "paints the chosen tile"},
      {"Right button", "erases"},
      {"Drag", "fills the rectangle"},
      {"Middle button", "picks the tile under it"},
      {"Wheel, a click", "chooses in the palette"},
      {"Scroll buttons", "move the view"},
      {"Buttons", "do what their keys do"},
  };
  static constexpr Line kController[] = {
      // clang-format off
      {"Stick", "moves the cursor"},
      {"Dig left", "places, or presses"},
      {"Dig right", "erases"},
      {"Use item", "next in the palette"},
      {"Escape", "test-play, save, back"},
      // clang-format on
  };
  static constexpr Line kTestPlay[] = {
      {"T or F5", "plays it; Escape: back"},
      {"K, after a win", "keeps it as the proof"},
  };
  // Some rows carry a second key inside `does`, set apart by plain spaces, so those keys get the
  // text's colour and don't line up as a column.
  static constexpr Line kKeys[] = {
      {"Arrows", "move the cursor"},
      {"Shift+arrows", "scroll the view"},
      {"Space, Enter", "place      Backspace: erase"},
      {"Tab, [ and ]", "palette      Q: pick"},
      {"M", "marks a corner: F fills it"},
      {"Ctrl+C, Ctrl+V", "copy the marked cells, paste"},
      {"Ctrl+Z, Ctrl+Y", "undo, redo"},
      {"Ctrl+arrows", "shift the whole level"},
      {"G, W, F2, C", "grid, world, name, check"},
      {"PageUp, PageDown", "the level before, after"},
      {"N", "a new level after this one"},
      {"Ctrl+PageUp/Down", "move the level in the pack"},
      {"Ctrl+D, Ctrl+Del", "duplicate, delete the level"},
      {"Ctrl+S, Ctrl+E", "save, export the sources"},
      {"F1 or H, Escape", "this page, back"},
  };
  const double top = 82;
  Heading(cr, "Mouse", 34, top);
  // Rows begin 28 below their heading; further down, the 42 is the 14 before a heading plus that
  // same 28.
  double y = Lines(cr, kMouse, std::size(kMouse), 34, 118, top + 28);
  Heading(cr, "Controller", 34, y + 14);
  y = Lines(cr, kController, std::size(kController), 34, 118, y + 42);
  Heading(cr, "Test-play", 34, y + 14);
  // The last table in the left column, so its result isn't needed; its rows fall at 458 and 480.
  Lines(cr, kTestPlay, std::size(kTestPlay), 34, 118, y + 42);
  Heading(cr, "Keys", 322, top);
  // Restarts `y` for the right column: fifteen rows from 110 give 440, putting the closing two
  // lines at 450 and 472.
  y = Lines(cr, kKeys, std::size(kKeys), 322, 142, top + 28);
  PaintLabel(cr, MenuFace(kLatoBold), "A saved pack is played from the Play menu:", kSize, 322,
             y + 10, Align::kLeft, kText, kInk, 2.5);
  PaintLabel(cr, MenuFace(kLatoBold), "Normal, My pack.", kSize, 322, y + 10 + kLeading,
             Align::kLeft, kText, kInk, 2.5);
  return FinishPicture(canvas, true);
}

}  // namespace vantrel::assetgen
