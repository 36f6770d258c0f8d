// The panel frame, lettering, key caps and shrunk world pieces of the in-game panels.
#include "assetgen/art/panel_paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "assetgen/art/character_art.h"
#include "assetgen/art/character_sheet.h"
#include "assetgen/art/world_objects.h"

namespace vantrel::assetgen::panels {

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Null covers both failures, a library that did not start and a file that cannot be opened. FaceOf
// calls this from static initialisers, so each file is tried once per run and a failed load is not
// tried again.
cairo_font_face_t* LoadFontFile(const char* file) {
  // The library and the faces are kept for the whole run: every picture reuses them.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
  }();
  FT_Face face = nullptr;
  if (library == nullptr || FT_New_Face(library, file, 0, &face) != 0) return nullptr;
  // The cairo face only refers to the FreeType face, so the FT_Face must stay open for as long as
  // the cairo face is in use.
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// The face for a font, or null when its file cannot be read (the text is then left out, and the
// tests that look for it fail).
cairo_font_face_t* FaceOf(Font font) {
  // The first call loads all three faces, whichever font it asks for; later calls only choose
  // among them.
  static cairo_font_face_t* heading =
      LoadFontFile("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
  static cairo_font_face_t* bold = LoadFontFile("/usr/share/fonts/truetype/lato/Lato-Bold.ttf");
  static cairo_font_face_t* black = LoadFontFile("/usr/share/fonts/truetype/lato/Lato-Black.ttf");
  switch (font) {
    case Font::kHeading:
      return heading;
    case Font::kBlack:
      return black;
    case Font::kBold:
      break;
  }
  return bold;
}

// Leaves the face, size and options set on the context. TextWidth and PaintText both come through
// here, which keeps measured and painted text in step. On false the context is unchanged.
bool UseFont(cairo_t* cr, const TextStyle& style) {
  cairo_font_face_t* face = FaceOf(style.font);
  if (face == nullptr) return false;
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, style.size);
  // Outlines only: the same bytes whatever the machine's hinting settings are.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // With metric hinting off, advances stay fractional instead of being rounded to whole pixels.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  // The context took its own copy of the options, so this one can go.
  cairo_font_options_destroy(options);
  return true;
}

// A word of a line: a key cap "[Z]" with the text that follows it without a space ("[v]."), or
// plain text when `key` is empty.
struct Word {
  // Both views point into the string given to Split, which must outlive the Word.
  std::string_view key;
  std::string_view text;
};

// "[v]." has its bracket at index 2 and gives key "v" with text "."; "[Z]" gives key "Z" and no
// text. "[]x" and "[Esc" do not qualify and stay plain text.
Word Split(std::string_view word) {
  const std::size_t close = word.find(']');
  // The size test comes first because front() must not be called on an empty view; close >= 2
  // rules out an empty key.
  if (word.size() >= 3 && word.front() == '[' && close != std::string_view::npos && close >= 2) {
    return Word{word.substr(1, close - 1), word.substr(close + 1)};
  }
  return Word{{}, word};
}

constexpr double kKeyGap = 1;  // pixels between a key cap and the punctuation after it

// Cuts at spaces only, and runs of spaces give no empty words. The results are views into `line`,
// so the line must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < line.size()) {
    // After the last word find returns npos; clamping it to the size makes `end` the end of the
    // line, and start = end + 1 then ends the loop.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// A key cap's height in a line of text of the style's size.
double InlineKeyHeight(const TextStyle& style) {
  // Rounded so that caps have a whole-pixel height: size 18 gives 20.7, so 21.
  return std::round(style.size * 1.15);
}

// Has to add up the same widths as PaintTextBlock's pen, or wrapped lines would not fit as
// measured. "[v]." at size 18 is a 21-pixel cap, the 1-pixel gap and the width of ".".
double WordWidth(cairo_t* cr, const TextStyle& style, std::string_view text) {
  const Word word = Split(text);
  if (word.key.empty()) return TextWidth(cr, style, word.text);
  const double cap = KeyCapWidth(cr, word.key, InlineKeyHeight(style));
  return word.text.empty() ? cap : cap + kKeyGap + TextWidth(cr, style, word.text);
}

// Only builds the path; the caller sets the colour and fills. With y running down, a positive
// angle turns the arrow clockwise.
void PaintArrow(cairo_t* cr, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Pointing right before the turn.
  cairo_move_to(cr, size * 0.55, 0);
  cairo_line_to(cr, 0, -size * 0.45);
  cairo_line_to(cr, 0, -size * 0.17);
  cairo_line_to(cr, -size * 0.5, -size * 0.17);
  cairo_line_to(cr, -size * 0.5, size * 0.17);
  cairo_line_to(cr, 0, size * 0.17);
  cairo_line_to(cr, 0, size * 0.45);
  cairo_close_path(cr);
  // The path survives the restore: it is not part of the saved state, and its points were already
  // transformed when they were added.
  cairo_restore(cr);
}

struct FrameSource {
  std::string_view sheet;
  int frames;
};

int FramesOf(std::string_view sheet) {
  // Frame counts of the sheets the illustrations use, as the sheets declare them.
  static constexpr FrameSource kSheets[] = {
      {"Run.dds", 12},        {"Stand_Ground.dds", 8}, {"Stand_HBar.dds", 8}, {"Fall.dds", 8},
      {"Dig_Ground.dds", 10}, {"ClimbUp.dds", 8},      {"Trapped.dds", 8},    {"Jump.dds", 12}};
  for (const FrameSource& source : kSheets) {
    if (source.sheet == sheet) return source.frames;
  }
  // A sheet that is not listed counts as one frame, so CharacterFrame's modulo then picks frame 0
  // for every index.
  return 1;
}

Image CharacterFrame(std::string_view folder, std::string_view sheet, int index, bool mirrored) {
  SpriteDeclaration sprite;
  sprite.frameWidth = sprite.frameHeight = 64;
  sprite.frames = FramesOf(sheet);
  sprite.framesInLine = 4;
  const std::string path = std::string(folder) + std::string(sheet);
  const characters::FramePainter painter = CharacterPainter(sprite, path);
  // Without a painter for the path the caller still gets a picture of the usual size, with nothing
  // painted on it.
  if (!painter) return Image(64, 64);
  // The index wraps round the sheet: 13 on the 12 frames of "Run.dds" paints frame 1. It should
  // not be negative, as % keeps the sign.
  Image frame = characters::PaintFrame(64, 64, painter, index % sprite.frames, sprite.frames);
  if (!mirrored) return frame;
  Image flipped(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) flipped.At(63 - x, y) = frame.At(x, y);
  }
  return flipped;
}

// Does not clip the rectangle, so it has to lie wholly inside the sheet.
Image Crop(const Image& sheet, int x, int y, int width, int height) {
  Image cell(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) cell.At(col, row) = sheet.At(x + col, y + row);
  }
  return cell;
}

// A declaration of a single frame makes the sheet drawers return one picture instead of a grid of
// them.
SpriteDeclaration OneFrame(int size) {
  SpriteDeclaration sprite;
  sprite.frameWidth = sprite.frameHeight = size;
  sprite.frames = sprite.framesInLine = 1;
  return sprite;
}

}  // namespace

// The look is a static, so the reference stays valid. bodyAlpha is not listed and keeps its
// default of 1.0; a caller who wants a see-through body changes a copy.
const PanelLook& CalmLook() {
  static const PanelLook look{Rgb::Hex(0xE8B040), Rgb::Hex(0x405878), Rgb::Hex(0x3FB6B0)};
  return look;
}

const PanelLook& FestiveLook() {
  static const PanelLook look{Rgb::Hex(0xF2C24A), Rgb::Hex(0x2E6E8E), Rgb::Hex(0xFFD870)};
  return look;
}

const PanelLook& SombreLook() {
  static const PanelLook look{Rgb::Hex(0x9A8A84), Rgb::Hex(0x3C3448), Rgb::Hex(0x6A5A78)};
  return look;
}

// Paints from the back forwards: rim, body, the rim's shadow, trim, then the studs over the rim.
// The radius should be at least rim - 3, or the inner corners get a negative one.
void PaintPanelFrame(cairo_t* cr, double width, double height, double rim, double radius,
                     const PanelLook& look) {
  // The rim: a raised band lit from the top left; the outline keeps a clear pixel outside.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Under the even-odd rule the two nested outlines fill only the band between them.
  RoundedRectPath(cr, 3, 3, width - 6, height - 6, radius);
  // This radius gives both outlines the same corner centre, so the band keeps its width round the
  // bend. With radius 20 and rim 11 the inner radius is 12, and both arcs are centred 3 + 20 = 11
  // + 12 = 23 pixels in.
  RoundedRectPath(cr, rim, rim, width - 2 * rim, height - 2 * rim, radius - rim + 3);
  PaintShape(cr, Shade{look.rim, 2.0, 1.5, 0.18, 0.9, 0.7});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The body, a little darker at the bottom, set into the rim.
  const double inner = radius - rim + 3;
  // The body, shadow and trim are gathered in a group so that bodyAlpha fades them once as a
  // whole; faded one by one, the lower layers would show through the upper ones.
  cairo_push_group(cr);
  RoundedRectPath(cr, rim, rim, width - 2 * rim, height - 2 * rim, inner);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, rim, 0, height - rim);
  AddStop(fill, 0, look.body.Lighter(0.1));
  AddStop(fill, 1, look.body.Darker(0.2));
  FillWith(cr, fill);
  // The shadow the rim casts along the body's top and left.
  cairo_save(cr);
  RoundedRectPath(cr, rim, rim, width - 2 * rim, height - 2 * rim, inner);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, width, height);
  // Even-odd again: the whole picture less the body moved 2 right and 4 down. Inside the clip that
  // leaves a strip 4 pixels high along the top and 2 wide along the left.
  RoundedRectPath(cr, rim + 2, rim + 4, width - 2 * rim, height - 2 * rim, inner);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  // Drops the clip and the even-odd rule together, before the trim is drawn.
  cairo_restore(cr);
  // A thin line of trim inside the rim.
  RoundedRectPath(cr, rim + 5, rim + 5, width - 2 * rim - 10, height - 2 * rim - 10, inner - 3);
  cairo_set_line_width(cr, 1.5);
  SetSource(cr, look.trim.WithAlpha(0.55));
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, look.bodyAlpha);
  // Studs on the rim where it turns round each corner, on the middle of the band.
  const double centre = 3 + radius;                                // of the corner's arc
  // The band's middle lies radius - (rim - 3) / 2 from the corner's centre, and on the diagonal
  // each axis takes 1/√2 of that. Radius 20 and rim 11 give 16 / 1.414 = 11.3, so a stud sits 23 -
  // 11.3 = 11.7 pixels from both edges.
  const double along = (radius - (rim - 3) / 2) / std::sqrt(2.0);  // to the band's middle
  for (double x : {centre - along, width - centre + along}) {
    for (double y : {centre - along, height - centre + along}) {
      EllipsePath(cr, x, y, rim / 4 + 0.5, rim / 4 + 0.5);
      PaintShape(cr, Shade{look.rim.Lighter(0.25), 1.2, 0.8, 0.2, 0.9, 0.6});
      PaintSpecular(cr, x - 1, y - 1, 1.2, 1, 0.8);
    }
  }
}

void PaintCaptionSlot(cairo_t* cr, double cx, double cy, double width, double height,
                      const PanelLook& look) {
  // A corner radius of half the height makes the ends full half circles.
  RoundedRectPath(cr, cx - width / 2, cy - height / 2, width, height, height / 2);
  SetSource(cr, look.body.Darker(0.35).WithAlpha(0.45));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  SetSource(cr, look.body.Lighter(0.25).WithAlpha(0.35));
  cairo_stroke(cr);
}

// Returns the advance, not the inked width, so a lone space has a width, which the line layout
// relies on. The outline is not counted, and without a font the width is 0.
double TextWidth(cairo_t* cr, const TextStyle& style, std::string_view text) {
  if (!UseFont(cr, style)) return 0;
  // Cairo wants a terminated string, which a view need not be.
  const std::string s(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  return extents.x_advance;
}

void PaintText(cairo_t* cr, const TextStyle& style, std::string_view text, double x,
               double baseline) {
  if (!UseFont(cr, style)) return;
  const std::string s(text);
  cairo_save(cr);
  // Clears any path left on the context, which would otherwise be stroked and filled along with
  // the letters.
  cairo_new_path(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, s.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, style.outlineWidth);
  SetSource(cr, style.outline);
  // The stroke goes first and the fill covers its inner half, so the letters keep their full
  // weight inside the outline.
  cairo_stroke_preserve(cr);
  // At size 18 the blend starts 13.5 pixels above the baseline, about the top of the capitals.
  // Tails below the baseline lie past the last stop and take fillBottom.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline - style.size * 0.75, 0, baseline);
  AddStop(fill, 0, style.fill);
  AddStop(fill, 1, style.fillBottom);
  FillWith(cr, fill);
  cairo_restore(cr);
}

void PaintTextCentred(cairo_t* cr, const TextStyle& style, std::string_view text, double cx,
                      double baseline) {
  PaintText(cr, style, text, cx - TextWidth(cr, style, text) / 2, baseline);
}

void PaintHeading(cairo_t* cr, std::string_view text, double size, double cx, double baseline,
                  const Rgb& top, const Rgb& bottom, const Rgb& outline) {
  const TextStyle style{Font::kHeading, size, top, bottom, outline, size * 0.12};
  TextStyle shadow = style;
  // The shadow keeps the heading's font, size and outline width, so it has the same silhouette; it
  // is painted first to lie underneath.
  shadow.fill = shadow.fillBottom = shadow.outline = Rgb::Hex(0x101828, 0.35);
  PaintTextCentred(cr, shadow, text, cx + 2, baseline + 3);
  PaintTextCentred(cr, style, text, cx, baseline);
}

// The size counts bytes, so a single letter outside ASCII takes the longer branch. The half-height
// font here must match the one PaintKeyCap uses for longer labels.
double KeyCapWidth(cairo_t* cr, std::string_view label, double height) {
  if (label.size() == 1) return height;
  const TextStyle style{Font::kBlack, height * 0.5};
  return std::max(height, std::round(TextWidth(cr, style, label) + height * 0.6));
}

void PaintKeyCap(cairo_t* cr, double x, double y, double width, double height,
                 std::string_view label) {
  constexpr double kKeySide = 3;  // pixels of the key's side below its top face
  const Rgb cap = Rgb::Hex(0xFFF4DC);
  // Height 20 gives 5; from 24 upwards the radius stays at 6.
  const double radius = std::min(6.0, height * 0.25);
  // The side below the top face, then the face.
  RoundedRectPath(cr, x, y + kKeySide, width, height, radius);
  // The side is a whole cap moved down; the face then covers all but its lowest 3 pixels, so the
  // key reaches `height` + 3.
  PaintShape(cr, Shade{cap.Darker(0.3), 1.5, 0.6, 0.05, 0.4, 0.6});
  RoundedRectPath(cr, x, y, width, height, radius);
  PaintShape(cr, Shade{cap, 1.5, 1.2, 0.1, 0.9, 0.5});
  const Rgb ink = Rgb::Hex(0x3A3040);
  const double cx = x + width / 2;
  const double cy = y + height / 2;
  const double arrow = height * 0.55;
  // Only the small "v" is an arrow; a "V" is written as a letter.
  if (label == "<" || label == ">" || label == "^" || label == "v") {
    const double angle = label == ">"   ? 0
                         : label == "v" ? kArtPi / 2
                         : label == "<" ? kArtPi
                                        : -kArtPi / 2;
    PaintArrow(cr, cx, cy, arrow, angle);
    SetSource(cr, ink);
    cairo_fill(cr);
    return;
  }
  const TextStyle style{
      Font::kBlack, label.size() == 1 ? height * 0.62 : height * 0.5, ink, ink, ink, 0.01};
  // Without a font the key stays blank.
  if (!UseFont(cr, style)) return;
  const std::string s(label);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  // Centres the inked box rather than the advance. A letter 10 high with y_bearing -10 gets its
  // baseline at cy - 5 + 10, 5 below the middle.
  cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                cy - extents.height / 2 - extents.y_bearing);
  cairo_text_path(cr, s.c_str());
  SetSource(cr, ink);
  cairo_fill(cr);
}

// Counts a space between words only, so three words have two, however many spaces `line` holds.
double LineWidth(cairo_t* cr, const TextStyle& style, std::string_view line) {
  const double space = TextWidth(cr, style, " ");
  double width = 0;
  bool first = true;
  for (std::string_view word : Words(line)) {
    width += (first ? 0 : space) + WordWidth(cr, style, word);
    first = false;
  }
  return width;
}

// Fills each line greedily, measuring it again with every added word so that key caps count at
// their drawn width.
TextBlock WrapText(cairo_t* cr, const TextStyle& style, std::string_view text, double width) {
  TextBlock block;
  std::size_t start = 0;
  // Using <= is safe since substr accepts a start equal to the size. Empty text or a closing "|"
  // gives one pass over an empty paragraph, which adds no line; "||" therefore leaves no blank
  // line.
  while (start <= text.size()) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    const std::string_view paragraph = text.substr(start, bar - start);
    std::string line;
    for (std::string_view word : Words(paragraph)) {
      const std::string candidate =
          line.empty() ? std::string(word) : line + " " + std::string(word);
      // The first word of a line is taken without measuring, so an overlong word cannot leave an
      // empty line before it.
      if (!line.empty() && LineWidth(cr, style, candidate) > width) {
        block.lines.push_back(line);
        line = std::string(word);
      } else {
        line = candidate;
      }
    }
    if (!line.empty()) block.lines.push_back(line);
    start = bar + 1;
  }
  return block;
}

void PaintTextBlock(cairo_t* cr, const TextStyle& style, const TextBlock& block, double x,
                    double firstBaseline, double lineHeight) {
  const double space = TextWidth(cr, style, " ");
  const double keyHeight = InlineKeyHeight(style);
  double baseline = firstBaseline;
  for (const std::string& line : block.lines) {
    double pen = x;
    for (std::string_view text : Words(line)) {
      const Word word = Split(text);
      if (!word.key.empty()) {
        const double w = KeyCapWidth(cr, word.key, keyHeight);
        // The cap sits on the line, its face centred on the letters' middle.
        PaintKeyCap(cr, pen, baseline - style.size * 0.36 - keyHeight / 2 - 1, w, keyHeight,
                    word.key);
        pen += w + (word.text.empty() ? 0 : kKeyGap);
      }
      // For a bare key cap the text is empty: nothing is painted and the pen moves on by just the
      // space.
      PaintText(cr, style, word.text, pen, baseline);
      pen += TextWidth(cr, style, word.text) + space;
    }
    baseline += lineHeight;
  }
}

void PaintPicture(cairo_t* cr, const Image& image, double x, double y, double scale) {
  cairo_save(cr);
  // Moving before scaling keeps x and y in the caller's pixels, whatever the scale.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  PaintImage(cr, image, 0, 0);
  cairo_restore(cr);
}

// Draws the whole strip of frames on every call and then looks for the one with the same four
// joins; frame 0 stands in when none matches.
Image BlockCell(BlockKind kind, BlockJoins joins, int world) {
  const Image frames = DrawBlockFrames(world, kind);
  for (int frame = 0; frame < kBlockFrames; ++frame) {
    const BlockJoins j = JoinsOfFrame(frame);
    if (j.up == joins.up && j.left == joins.left && j.right == joins.right &&
        j.down == joins.down) {
      return Crop(frames, frame * kBlockSize, 0, kBlockSize, kBlockSize);
    }
  }
  return Crop(frames, 0, 0, kBlockSize, kBlockSize);
}

Image IceCell(int world) {
  SpriteDeclaration sprite;
  sprite.frameWidth = sprite.frameHeight = 64;
  sprite.frames = 16;
  sprite.framesInLine = 4;
  const Image glints = DrawIceGlint(sprite, 0);
  // The glint frame begins 42 and 44 pixels up and left of its cell; frame 8 is its brightest.
  const FramePlace place = PlaceOfFrame(sprite, 8);
  Canvas canvas(kBlockSize, kBlockSize);
  PaintImage(canvas.Cr(), BlockCell(BlockKind::kBlock, {}, world), 0, 0);
  // The 64-pixel glint starts at (-42, -44), so only its last 22 columns and 20 rows land on the
  // cell, at the top left. It must follow the bricks to lie over them.
  PaintImage(canvas.Cr(), Crop(glints, place.x, place.y, 64, 64), -42, -44);
  return canvas.ToImage();
}

Image LadderCell(int world) {
  return DrawLadder(world);
}

Image BarCell(int world) {
  return DrawHBar(world, 40, 14);
}

Image GemPicture(int kind, int world) {
  return DrawGem(OneFrame(32), world, kind);
}

Image ItemPicture(Item item, int world) {
  return DrawPickup(OneFrame(40), item, world);
}

Image ExitPicture(bool locked, int world) {
  return DrawExit(OneFrame(64), world, locked ? ExitLook::kClosed : ExitLook::kStand);
}

Image HeroFrame(std::string_view sheet, int index, bool mirrored) {
  // The folder ends in a backslash because CharacterFrame joins folder and sheet as they are.
  return CharacterFrame("Data\\Game\\Hero\\", sheet, index, mirrored);
}

Image ChaserFrame(std::string_view sheet, int index, bool mirrored, int world) {
  static constexpr const char* kFolders[] = {"Data\\Game\\Monsters\\Mummy\\",
                                             "Data\\Game\\Monsters\\Cyclop\\",
                                             "Data\\Game\\Monsters\\Troll\\"};
  // A world outside 0..2 falls back to the first folder.
  return CharacterFrame(kFolders[world >= 0 && world < 3 ? world : 0], sheet, index, mirrored);
}

}  // namespace vantrel::assetgen::panels
