// Bitmap fonts baked with FreeType: page images of glyph cells and the glyph table that maps
// UTF-16 characters to cells with their advances.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/image.h"
#include "render/glyph_table.h"

namespace vantrel::assetgen {

// How one page of a font is coloured: a fill running from top to bottom colour down each glyph,
// and an outline around it. Colours are 0xRRGGBB, opaque.
struct PageColours {
  uint32_t top = 0xFFFFFF;
  uint32_t bottom = 0xFFFFFF;
  uint32_t outline = 0x000000;
};

struct FontRecipe {
  std::string fontFile;            // a TrueType or OpenType file
  int pixelSize = 0;               // nominal size of the face, pixels
  int outline = 0;                 // outline width, pixels (0: none)
  std::vector<PageColours> pages;  // fonts that share a table (the button states) have several
};

struct BakedFont {
  GlyphTable table;
  std::vector<Image> pages;  // one per PageColours, all with the same cells
};

// The characters every font carries: printable ASCII, Latin-1 and Latin Extended-A.
std::vector<char16_t> FontCharacters();

// Renders every character of FontCharacters() the face has into cells of one size, in
// character order; a character the face lacks gets no glyph record. Each cell is centred
// horizontally on the middle of the glyph's advance and vertically on the middle of the line,
// the way the game draws cells; advances are the face's own, rounded to whole pixels. Cells per
// row are chosen to keep the page's larger side, rounded up to a power of two, smallest. The
// table's extra value holds the line height in pixels. Fails with a reason when the font file
// cannot be opened or the size is not set.
bool BakeFont(const FontRecipe& recipe, BakedFont& out, std::string& error);

}  // namespace vantrel::assetgen
