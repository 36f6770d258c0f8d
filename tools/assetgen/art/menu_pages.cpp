// The menu's pages of words and pictures: the help pages, the labels of the controls screen
// and the pack cards of the level selection.
#include <algorithm>
#include <cmath>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/art_text.h"
#include "assetgen/art/character_art.h"
#include "assetgen/art/interface_art.h"
#include "assetgen/art/items_art.h"
#include "assetgen/art/menu_art.h"
#include "assetgen/art/panel_paint.h"
#include "assetgen/art/world_backgrounds.h"
#include "assetgen/art/world_blocks.h"
#include "assetgen/art/world_objects.h"

namespace vantrel::assetgen {

using namespace menu_colours;

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Heading(cairo_t* cr, std::string_view text, double size, double x, double baseline,
             Align align = Align::kLeft) {
  PaintLabel(cr, MenuFace(kLatoBlack), text, size, x, baseline, align, kHeading, kInk, 3);
}

double Words(cairo_t* cr, std::string_view text, double size, double x, double baseline,
             Align align = Align::kLeft) {
  return PaintLabel(cr, MenuFace(kLatoBold), text, size, x, baseline, align, kText, kInk, 2.5);
}

// Lines of `text` broken between words so that none is wider than `width`; returns the
// baseline after the last line.
double Paragraph(cairo_t* cr, std::string_view text, double size, double x, double baseline,
                 double width, double leading) {
  cairo_font_face_t* face = MenuFace(kLatoBold);
  std::string line;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string word(text.substr(at, end - at));
    const std::string tried = line.empty() ? word : line + " " + word;
    if (!line.empty() && face != nullptr && TextWidth(cr, face, tried, size) > width) {
      Words(cr, line, size, x, baseline);
      baseline += leading;
      line = word;
    } else {
      line = tried;
    }
    at = end + 1;
  }
  if (!line.empty()) {
    Words(cr, line, size, x, baseline);
    baseline += leading;
  }
  return baseline;
}

SpriteDeclaration Frames(int size, int count) {
  SpriteDeclaration sprite;
  sprite.frameWidth = sprite.frameHeight = size;
  sprite.frames = count;
  sprite.framesInLine = std::min(count, 4);
  return sprite;
}

// One frame of a character's animation, as the game shows it.
Image CharacterFrame(const char* path, int count, int frame) {
  const SpriteDeclaration sprite = Frames(64, count);
  const characters::FramePainter paint = CharacterPainter(sprite, path);
  if (!paint) return Image(64, 64);
  return characters::PaintFrame(64, 64, paint, frame, count);
}

// The world's pieces shrunk the way the in-game panels shrink them.
void PaintScaled(cairo_t* cr, const Image& image, double x, double y, double scale) {
  panels::PaintPicture(cr, image, x, y, scale);
}

// One cell (40 by 40) of a block sheet: frame `frame` of the 16 joins.
Image BlockCell(int world, BlockKind kind, int frame) {
  const Image sheet = DrawBlockFrames(world, kind);
  Image cell(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) cell.At(x, y) = sheet.At(frame * 40 + x, y);
  }
  return cell;
}

// A soft box that groups one topic of a page.
void Group(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x, y, w, h, 12);
  cairo_set_source_rgba(cr, 0.04, 0.08, 0.2, 0.35);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  SetSource(cr, kRim.WithAlpha(0.45));
  cairo_stroke(cr);
}

// Page 0: the goal and the keys.
void GoalAndKeys(cairo_t* cr, double w) {
  Group(cr, 4, 4, w - 8, 106);
  Heading(cr, "The goal", 20, 16, 30);
  const Image gem0 = DrawGem(Frames(32, 1), 0, 1);
  const Image gem1 = DrawGem(Frames(32, 1), 1, 3);
  const Image gem2 = DrawGem(Frames(32, 1), 2, 6);
  PaintImage(cr, gem0, 300, 16);
  PaintImage(cr, gem1, 326, 10);
  PaintImage(cr, gem2, 352, 16);
  PaintScaled(cr, DrawExit(Frames(64, 1), 0, ExitLook::kStand), 372, 34, 0.9);
  Paragraph(cr, "Take every gem on the level. Then the exits open: walk into one to win.", 15, 16,
            56, 280, 19);
  Words(cr, "Five lives, and a score that keeps growing.", 15, 16, 98);
  Group(cr, 4, 118, w - 8, 168);
  Heading(cr, "The keys", 20, 16, 144);
  // The keys as the in-game help panel shows them: cream caps, arrows drawn.
  struct Row {
    const char* keys[2];
    const char* text;
  };
  const Row rows[] = {
      {{"<", ">"}, "run"},
      {{"^", "v"}, "climb"},
      {{"Z", "X"}, "dig left, right"},
      {{"Space", nullptr}, "put down an item"},
      {{"M", nullptr}, "level map"},
      {{"Esc", nullptr}, "pause"},
  };
  const double capHeight = 20;
  for (int i = 0; i < 6; ++i) {
    const double col = i < 3 ? 16 : 210;
    const double cy = 174 + (i % 3) * 36;
    double x = col;
    for (const char* key : rows[i].keys) {
      if (key == nullptr) continue;
      const double width = panels::KeyCapWidth(cr, key, capHeight);
      panels::PaintKeyCap(cr, x, cy - capHeight / 2 - 1.5, width, capHeight, key);
      x += width + 4;
    }
    Words(cr, rows[i].text, 15, std::max(x + 6, col + 58), cy + 5);
  }
}

// Page 1: holes, items and monsters.
void HolesItemsMonsters(cairo_t* cr, double w) {
  Group(cr, 4, 4, w - 8, 92);
  Heading(cr, "Holes", 20, 16, 30);
  // A dug brick floor with a mummy caught in its hole, and the hero who dug it.
  const double s = 0.9;
  const double floor = 60;
  PaintScaled(cr, BlockCell(0, BlockKind::kBlock, 2), 318, floor, s);
  PaintScaled(cr, BlockCell(0, BlockKind::kBlock, 4), 318 + 72, floor, s);
  cairo_rectangle(cr, 318 + 36, floor, 36, 36);
  SetSource(cr, kWell.Darker(0.3));
  cairo_fill(cr);
  PaintScaled(cr, CharacterFrame("Data\\Game\\Monsters\\Mummy\\Trapped.dds", 8, 2),
              318 + 54 - 32 * s, floor + 34 - 63 * s, s);
  PaintScaled(cr, CharacterFrame("Data\\Game\\Hero\\Stand_Ground.dds", 8, 0), 318 + 18 - 32 * s,
              floor - 63 * s, s);
  Paragraph(cr,
            "A hole grows shut again. A monster that falls in is held there, and a closing "
            "hole crushes it. You too!",
            15, 16, 52, 290, 19);
  Group(cr, 4, 102, w - 8, 96);
  Heading(cr, "Items", 20, 16, 126);
  Heading(cr, "Walk over one, then press Space", 13, w - 16, 125, Align::kRight);
  struct Pickup {
    Item item;
    const char* text;
  };
  const Pickup items[] = {{Item::kKey, "opens the exit"},
                          {Item::kTrap, "holds a chaser"},
                          {Item::kBomb, "breaks floors"},
                          {Item::kFakeHero, "fools chasers"}};
  for (int i = 0; i < 4; ++i) {
    const double cx = 60 + i * 106;
    PaintScaled(cr, DrawPickup(Frames(40, 1), items[i].item, 0), cx - 18, 132, 0.9);
    PaintLabel(cr, MenuFace(kLatoBold), items[i].text, 14, cx, 187, Align::kCentre, kText, kInk,
               2.5);
  }
  Group(cr, 4, 204, w - 8, 82);
  Heading(cr, "Monsters", 20, 16, 228);
  const char* chasers[] = {"Data\\Game\\Monsters\\Mummy\\Stand_Ground.dds",
                           "Data\\Game\\Monsters\\Cyclop\\Stand_Ground.dds",
                           "Data\\Game\\Monsters\\Troll\\Stand_Ground.dds"};
  for (int i = 0; i < 3; ++i) {
    PaintScaled(cr, CharacterFrame(chasers[i], 8, 0), 236 + i * 46, 222, 0.9);
  }
  PaintScaled(cr, CharacterFrame("Data\\Game\\Monsters\\Stoneman\\Run.dds", 12, 0), 376, 222, 0.9);
  Paragraph(cr, "Chasers hunt you. Stone guards just walk to and fro.", 15, 16, 252, 210, 19);
}

// The last page: who made the game.
void Credits(cairo_t* cr, double w, double h) {
  const Image title = DrawTitle(512, 256);
  PaintScaled(cr, title, w / 2 - 512 * 0.42 / 2, -8, 0.42);
  Heading(cr, "Made by the Vantrel team", 20, w / 2, 128, Align::kCentre);
  Words(cr, "Code, pictures, levels, sounds and music", 15, w / 2, 156, Align::kCentre);
  Words(cr, "all made by us, from scratch.", 15, w / 2, 176, Align::kCentre);
  Words(cr, "Built with SDL2, OpenGL, Cairo, FreeType and Ogg Vorbis.", 13, w / 2, 208,
        Align::kCentre);
  Words(cr, "Lettering in Lato, Comic Neue and DejaVu.", 13, w / 2, 226, Align::kCentre);
  Heading(cr, "Thank you for playing!", 20, w / 2, h - 22, Align::kCentre);
}

}  // namespace

Image DrawMenuLogo(int width, int height) {
  // The start-up title, shrunk to fit between the two figures: the same letters and gem.
  const Image title = DrawTitle(512, 256);
  int x0 = title.width, y0 = title.height, x1 = 0, y1 = 0;
  for (int y = 0; y < title.height; ++y) {
    for (int x = 0; x < title.width; ++x) {
      if ((title.At(x, y) >> 24) == 0) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double figure = 1.3;  // the figures' scale: 64-pixel frames become 83
  const double room = width - 2 * 64 * figure + 24;
  if (x1 > x0 && y1 > y0) {
    const double s = std::min(room / (x1 - x0 + 1), (height - 6.0) / (y1 - y0 + 1));
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(x0 + x1 + 1) / 2.0, -(y0 + y1 + 1) / 2.0);
    PaintImage(cr, title, 0, 0);
    cairo_restore(cr);
  }
  // The hero and a mummy run at each other across the name, on the picture's floor; the
  // mummy is turned round the way the game mirrors a sprite.
  const double floor = height - 3 - 63 * figure;
  PaintScaled(cr, CharacterFrame("Data\\Game\\Hero\\Run.dds", 12, 3), -6, floor, figure);
  cairo_save(cr);
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
  PaintScaled(cr, CharacterFrame("Data\\Game\\Monsters\\Mummy\\Run.dds", 12, 8), -6, floor, figure);
  cairo_restore(cr);
  return FinishPicture(canvas, true);
}

Image DrawHelpPage(int page, int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  if (page == 0) {
    GoalAndKeys(cr, width);
  } else if (page == 1) {
    HolesItemsMonsters(cr, width);
  } else {
    Credits(cr, width, height);
  }
  return FinishPicture(canvas, true);
}

// The rows of keys lie 34 pixels apart, centred 30 pixels down the page for the first; each
// row's name ends 138 across, just before the first key, and "or" sits between the two keys.
Image DrawControlsLabels(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const char* rows[] = {"Up",       "Down",      "Left",     "Right",
                        "Dig left", "Dig right", "Use item", "Level map"};
  for (int i = 0; i < 8; ++i) {
    const double cy = 30 + 34 * i;
    if (cy + 10 > height) break;
    Words(cr, rows[i], 17, 138, cy + 6, Align::kRight);
    PaintLabel(cr, MenuFace(kLatoBold), "or", 14, 368, cy + 5, Align::kCentre,
               kHeading.Lighter(0.2), kInk, 2);
  }
  return FinishPicture(canvas, true);
}

namespace {

void PaintGamepad(cairo_t* cr, double cx, double cy) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - 10, cy - 9);
  cairo_line_to(cr, cx + 10, cy - 9);
  cairo_curve_to(cr, cx + 22, cy - 9, cx + 24, cy + 12, cx + 16, cy + 12);
  cairo_curve_to(cr, cx + 11, cy + 12, cx + 9, cy + 5, cx + 5, cy + 5);
  cairo_line_to(cr, cx - 5, cy + 5);
  cairo_curve_to(cr, cx - 9, cy + 5, cx - 11, cy + 12, cx - 16, cy + 12);
  cairo_curve_to(cr, cx - 24, cy + 12, cx - 22, cy - 9, cx - 10, cy - 9);
  cairo_close_path(cr);
  PaintShape(cr, Shade{Rgb::Hex(0xD8DCE8), 1.5, 1.2, 0.15, 0.8, 0.6});
  cairo_rectangle(cr, cx - 15, cy - 3, 9, 3);
  cairo_rectangle(cr, cx - 12, cy - 6, 3, 9);
  SetSource(cr, kInk);
  cairo_fill(cr);
  const Rgb buttons[] = {Rgb::Hex(0xE05050), Rgb::Hex(0x50B050), Rgb::Hex(0x4080E0),
                         Rgb::Hex(0xE8C030)};
  const double bx[] = {cx + 13, cx + 10, cx + 16, cx + 13};
  const double by[] = {cy - 5, cy - 2, cy - 2, cy + 1};
  for (int i = 0; i < 4; ++i) {
    EllipsePath(cr, bx[i], by[i], 1.8, 1.8);
    SetSource(cr, buttons[i]);
    cairo_fill(cr);
  }
}

}  // namespace

// The controller's three rows (34 apart from 30 down): the left keys' names end 138 across,
// the right keys' (Dig right, Level map) start 596 across, after the second column of keys.
Image DrawJoystickLabels(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const char* left[] = {"Dig left", "Use item", "Escape"};
  const char* right[] = {"Dig right", "Level map"};
  for (int i = 0; i < 3; ++i) {
    const double cy = 30 + 34 * i;
    Words(cr, left[i], 17, 138, cy + 6, Align::kRight);
    if (i < 2 && width > 680) Words(cr, right[i], 17, 596, cy + 6, Align::kLeft);
  }
  PaintGamepad(cr, 30, 47);
  return FinishPicture(canvas, true);
}

namespace {

// A mouse seen from above, its left or right button lit.
void PaintMouse(cairo_t* cr, double cx, double top, bool leftLit) {
  const double w = 30, h = 44;
  RoundedRectPath(cr, cx - w / 2, top, w, h, 14);
  PaintShape(cr, Shade{Rgb::Hex(0xE8ECF4), 1.5, 1.2, 0.12, 0.8, 0.6});
  cairo_save(cr);
  RoundedRectPath(cr, cx - w / 2, top, w, h, 14);
  cairo_clip(cr);
  cairo_rectangle(cr, leftLit ? cx - w / 2 : cx, top, w / 2, 18);
  SetSource(cr, kRim);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, cx, top + 1);
  cairo_line_to(cr, cx, top + 18);
  cairo_line_to(cr, cx - w / 2, top + 18);
  cairo_move_to(cr, cx, top + 18);
  cairo_line_to(cr, cx + w / 2, top + 18);
  cairo_set_line_width(cr, 1.5);
  SetSource(cr, Rgb::Hex(0x606878));
  cairo_stroke(cr);
}

}  // namespace

// What the mouse does in a level, in a narrow column right of the keys.
Image DrawMouseHelp(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double cx = width / 2.0;
  Heading(cr, "Mouse", 18, cx, 24, Align::kCentre);
  PaintMouse(cr, cx, 40, true);
  const char* walk[] = {"Hold the left", "button: walk to", "the pointer"};
  for (int i = 0; i < 3; ++i) Words(cr, walk[i], 13, cx, 106 + 16 * i, Align::kCentre);
  PaintMouse(cr, cx, 162, false);
  const char* dig[] = {"Right button:", "dig towards", "the pointer"};
  for (int i = 0; i < 3; ++i) {
    if (228 + 16 * i < height - 4) Words(cr, dig[i], 13, cx, 228 + 16 * i, Align::kCentre);
  }
  return FinishPicture(canvas, true);
}

namespace {

// A pack's card: the scene of its world, a ledge with the gate and gems, the name on a ribbon
// of `ribbon`'s colour across the top, and the pack's number on a medal when it has one
// (`number` >= 0; it also moves the scene, so that neighbouring cards differ).
Image PackCardPicture(std::string_view name, int number, Rgb ribbon, int world, int width,
                      int height) {
  const bool medal = number >= 0;
  number = std::max(number, 0);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Cr();
  const double inset = 6;
  const double w = width - 2 * inset;
  const double h = height - 2 * inset;
  // The scene of the pack's first world, as on its loading picture, in a rounded window.
  cairo_save(cr);
  RoundedRectPath(cr, inset, inset, w, h, 16);
  cairo_clip(cr);
  Canvas scene(256, 256);
  {
    cairo_t* sc = scene.Cr();
    const Image far = DrawFarBackground(world, 1024, 768);
    const Image near = DrawNearBackground(world, 1024, 800);
    cairo_scale(sc, 256 / 560.0, 256 / 560.0);
    PaintImage(sc, far, -(1024 - 560) / 2.0 - number * 90, -160);
    PaintImage(sc, near, -(1024 - 560) / 2.0 - number * 140, -240);
  }
  PaintScaled(cr, scene.ToImage(), inset + (w - 256 * h / 256) / 2, inset, h / 256);
  // A ledge of the world's bricks along the bottom with the gate and gems on it.
  const Image brick = BlockCell(world, BlockKind::kBlock, 9);
  for (double x = inset - 10; x < width; x += 32) PaintScaled(cr, brick, x, height - 44, 0.8);
  PaintScaled(cr, DrawExit(Frames(64, 1), world, ExitLook::kStand), width * 0.6, height - 44 - 54,
              0.85);
  for (int k = 0; k < 2 + number % 2; ++k) {
    PaintImage(cr, DrawGem(Frames(32, 1), world, 1 + (k * 2 + number) % 6), 18 + k * 28,
               height - 44 - 30 - (k == 1 ? 8 : 0));
  }
  cairo_restore(cr);
  // The frame, in the panels' gold.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedRectPath(cr, 2, 2, width - 4, height - 4, 18);
  RoundedRectPath(cr, inset + 1, inset + 1, w - 2, h - 2, 15);
  PaintShape(cr, Shade{kRim, 1.5, 1.2, 0.15, 0.9, 0.6});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const double ry = 22;
  cairo_move_to(cr, 0.5, ry);
  cairo_line_to(cr, width - 0.5, ry);
  cairo_line_to(cr, width - 8, ry + 19);
  cairo_line_to(cr, width - 0.5, ry + 38);
  cairo_line_to(cr, 0.5, ry + 38);
  cairo_line_to(cr, 8, ry + 19);
  cairo_close_path(cr);
  PaintShape(cr, Shade{ribbon, 1.5, 1.5, 0.15, 0.9, 0.6});
  cairo_font_face_t* face = MenuFace(kLatoBlack);
  double size = 22;
  const std::string text(name);
  while (face != nullptr && size > 12 && TextWidth(cr, face, text, size) > width - 30) size -= 1;
  PaintLabel(cr, face, text, size, width / 2.0, ry + 19 + size * 0.36, Align::kCentre,
             Rgb::Hex(0xFFFFFF), ribbon.Darker(0.6), 2.5);
  if (medal) {
    // The pack's number on a gold medal in the corner.
    EllipsePath(cr, width - 30, height - 30, 17, 17);
    PaintShape(cr, Shade{kRim, 1.5, 1.2, 0.2, 0.95, 0.7});
    PaintLabel(cr, face, std::to_string(number + 1), 20, width - 30, height - 23, Align::kCentre,
               Rgb::Hex(0xFFFFFF), OutlineTone(kRim), 2);
  }
  return FinishPicture(canvas, true);
}

}  // namespace

Image DrawPackCard(std::string_view name, int number, bool kids, int world, int width, int height) {
  // Green for the kids' packs, red for the standard ones.
  return PackCardPicture(name, number, kids ? Rgb::Hex(0x4CAF50) : Rgb::Hex(0xD8483C), world, width,
                         height);
}

Image DrawOwnPackCard(int width, int height) {
  // Blue, without a name or a number: the menu writes the pack's own name on the ribbon.
  return PackCardPicture("", -1, Rgb::Hex(0x3C78D8), 0, width, height);
}

}  // namespace vantrel::assetgen
