// FreeType rendering of glyphs into cells, outlines by dilation, page colouring.
#include "assetgen/font_baker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace vantrel::assetgen {

namespace {

// Bakes a font file into page images of equal cells and a table that maps characters to those
// cells. BakeFont opens the face, has RenderGlyphs copy out each bitmap, and sizes one cell to
// suit them all. For each glyph, MaskGlyph then makes a fill and an outline mask, which Compose
// colours once per page. A glyph's index in the list is also its cell number, so that list must
// keep its order from rendering to the table.
struct Glyph {
  char16_t character = 0;
  int advance = 0;  // pixels
  int left = 0;     // bitmap offset from the pen, pixels
  int top = 0;      // bitmap top above the baseline, pixels
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width * height
};

struct Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // Closes the face before the library, because FT_Done_FreeType also destroys the faces that
  // belong to it. Handles still null are skipped, so an early return from BakeFont needs no
  // cleanup of its own.
  ~Library() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// Collects the characters the face can render, in FontCharacters() order, and skips those that are
// missing or fail to load. A blank such as the space still gets an entry with an empty bitmap,
// since its advance is needed. Returns false when nothing could be rendered.
bool RenderGlyphs(FT_Face face, std::vector<Glyph>& glyphs) {
  for (char16_t c : FontCharacters()) {
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
      continue;
    }
    const FT_GlyphSlot slot = face->glyph;
    Glyph g;
    g.character = c;
    // FreeType gives advances in 64ths of a pixel, so 723 becomes 11.3 and rounds to 11.
    g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    // The glyph slot belongs to the face and is overwritten by the next load, so the pixels are
    // copied out here.
    g.coverage.resize(std::size_t(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
      // Rows lie pitch bytes apart, which may exceed the width or be negative, so the offset is
      // computed in a signed type.
      const unsigned char* row = slot->bitmap.buffer + std::ptrdiff_t(y) * slot->bitmap.pitch;
      std::copy(row, row + g.width, g.coverage.begin() + std::ptrdiff_t(y) * g.width);
    }
    glyphs.push_back(std::move(g));
  }
  return !glyphs.empty();
}

// Smallest power of two that holds the value, but never below 2: 256 stays 256 and 257 gives 512.
int PowerOfTwoAtLeast(int value) {
  int side = 2;
  while (side < value) side *= 2;
  return side;
}

// Tries each possible row length. Ten cells of 20 by 30 fit a side of 128 with 3 to 6 per row; 5
// per row covers 100 by 60, the least area, and wins. On a full tie the shorter row stays, and a
// count of zero gives 1.
int ChooseCellsPerRow(int count, int cellWidth, int cellHeight) {
  int best = 1;
  int bestSide = 0;
  long bestArea = 0;
  for (int perRow = 1; perRow <= count; ++perRow) {
    const int rows = (count + perRow - 1) / perRow;
    const int side = PowerOfTwoAtLeast(std::max(perRow * cellWidth, rows * cellHeight));
    const long area = long(perRow) * cellWidth * rows * cellHeight;
    // The smallest texture side first, then the least unused page.
    if (bestSide == 0 || side < bestSide || (side == bestSide && area < bestArea)) {
      best = perRow;
      bestSide = side;
      bestArea = area;
    }
  }
  return best;
}

// Coverage of the glyph placed in its cell, plus the dilated coverage its outline takes.
struct CellMasks {
  std::vector<uint8_t> fill, outline;
};

CellMasks MaskGlyph(const Glyph& g, int cellWidth, int cellHeight, int baseline, int radius) {
  CellMasks m{std::vector<uint8_t>(std::size_t(cellWidth) * cellHeight),
              std::vector<uint8_t>(std::size_t(cellWidth) * cellHeight)};
  // Puts the middle of the advance, not of the bitmap, at the middle of the cell. With a cell 30
  // wide, an advance of 12 and a left offset of 1, the bitmap starts at 15 - 6 + 1 = 10.
  const int originX = cellWidth / 2 - g.advance / 2 + g.left;
  const int originY = baseline - g.top;
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      const int cx = originX + x, cy = originY + y;
      if (cx < 0 || cy < 0 || cx >= cellWidth || cy >= cellHeight) continue;
      m.fill[std::size_t(cy) * cellWidth + cx] = g.coverage[std::size_t(y) * g.width + x];
    }
  }
  // Without an outline its mask stays all zero, and Compose then yields the fill alone.
  if (radius <= 0) return m;
  for (int y = 0; y < cellHeight; ++y) {
    for (int x = 0; x < cellWidth; ++x) {
      uint8_t best = 0;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          const int sx = x + dx, sy = y + dy;
          // The added radius rounds the disc outwards: radius 1 takes in the diagonal neighbours
          // (2 <= 2), while radius 2 takes (1, 2) but leaves out (2, 2), as 8 > 6.
          if (dx * dx + dy * dy > radius * radius + radius || sx < 0 || sy < 0 || sx >= cellWidth ||
              sy >= cellHeight) {
            continue;
          }
          best = std::max(best, m.fill[std::size_t(sy) * cellWidth + sx]);
        }
      }
      m.outline[std::size_t(y) * cellWidth + x] = best;
    }
  }
  return m;
}

// Blends two 0xRRGGBB colours channel by channel, from a at t = 0 to b at t = 1. Outside that
// range a channel could spill into its neighbour. The top byte comes back zero, leaving room for
// Compose to add alpha.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto channel = [&](int shift) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// The fill over the outline, straight alpha.
uint32_t Compose(uint8_t fillCoverage, uint8_t outlineCoverage, uint32_t fill, uint32_t outline) {
  const double f = fillCoverage / 255.0, o = outlineCoverage / 255.0;
  const double alpha = f + o * (1 - f);
  // Also keeps the division below from being by zero.
  if (alpha <= 0) return 0;
  // Straight alpha needs the fill's share of the visible colour. With f = 0.2 and o = 0.5, alpha
  // is 0.6 and the fill makes up a third of the mix.
  const uint32_t rgb = Mix(outline, fill, f / alpha);
  return static_cast<uint32_t>(std::lround(alpha * 255)) << 24 | rgb;
}

}  // namespace

// Gives 95 + 224 = 319 characters in ascending order, leaving out the control codes from 0x7F to
// 0x9F.
std::vector<char16_t> FontCharacters() {
  std::vector<char16_t> characters;
  for (char16_t c = 0x20; c <= 0x7E; ++c) characters.push_back(c);
  for (char16_t c = 0xA0; c <= 0x17F; ++c) characters.push_back(c);
  return characters;
}

// Builds the result in a local font and moves it to out at the end, so a failed bake leaves out as
// it was.
bool BakeFont(const FontRecipe& recipe, BakedFont& out, std::string& error) {
  Library ft;
  if (FT_Init_FreeType(&ft.library) != 0 ||
      FT_New_Face(ft.library, recipe.fontFile.c_str(), 0, &ft.face) != 0) {
    error = "cannot open the font " + recipe.fontFile;
    return false;
  }
  if (recipe.pixelSize <= 0 || FT_Set_Pixel_Sizes(ft.face, 0, recipe.pixelSize) != 0) {
    error = "cannot set " + recipe.fontFile + " to " + std::to_string(recipe.pixelSize) + " pixels";
    return false;
  }
  std::vector<Glyph> glyphs;
  if (!RenderGlyphs(ft.face, glyphs)) {
    error = recipe.fontFile + " has none of the characters";
    return false;
  }
  const int ascender = static_cast<int>(std::lround(ft.face->size->metrics.ascender / 64.0));
  // Negative for a face that reaches below the baseline, which is why the line height is ascender
  // minus descender.
  const int descender = static_cast<int>(std::lround(ft.face->size->metrics.descender / 64.0));
  int widest = 0;
  for (const Glyph& g : glyphs) widest = std::max({widest, g.advance, g.width + std::abs(g.left)});
  // Room for the outline plus one pixel, so that outlines in neighbouring cells do not touch.
  const int pad = recipe.outline + 1;
  const int cellWidth = widest + 2 * pad;
  const int cellHeight = ascender - descender + 2 * pad;
  // Cells are centred on the middle of the line, between the ascender and the descender.
  const int baseline = cellHeight / 2 + (ascender + descender) / 2;
  const int perRow = ChooseCellsPerRow(static_cast<int>(glyphs.size()), cellWidth, cellHeight);
  const int rows = (static_cast<int>(glyphs.size()) + perRow - 1) / perRow;

  BakedFont font;
  font.table.cellWidth = cellWidth;
  font.table.cellHeight = cellHeight;
  font.table.cellsPerRow = perRow;
  font.table.extraValue = ascender - descender;
  font.pages.assign(recipe.pages.size(), Image(perRow * cellWidth, rows * cellHeight));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    font.table.glyphs.push_back(
        {static_cast<uint16_t>(i), g.character, static_cast<uint16_t>(std::max(0, g.advance))});
    // Pages differ in colour alone, so one pair of masks serves them all.
    const CellMasks masks = MaskGlyph(g, cellWidth, cellHeight, baseline, recipe.outline);
    const int left = int(i % perRow) * cellWidth, top = int(i / perRow) * cellHeight;
    for (std::size_t p = 0; p < recipe.pages.size(); ++p) {
      const PageColours& colours = recipe.pages[p];
      for (int y = 0; y < cellHeight; ++y) {
        // The gradient spans the whole cell rather than the glyph's own height, so letters of
        // different heights share the same colour at the same level of the line.
        const uint32_t fill = Mix(colours.top, colours.bottom, double(y) / (cellHeight - 1));
        for (int x = 0; x < cellWidth; ++x) {
          const std::size_t at = std::size_t(y) * cellWidth + x;
          font.pages[p].At(left + x, top + y) =
              Compose(masks.fill[at], masks.outline[at], fill, colours.outline);
        }
      }
    }
  }
  out = std::move(font);
  return true;
}

}  // namespace vantrel::assetgen
