// The ".ufpt" glyph table of a bitmap font: which page cell shows each UTF-16 character, and how
// far the pen moves after it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

// One character of the font, 6 bytes in the file.
struct GlyphRecord {
  uint16_t cell = 0;       // cell n lies in column n mod cells-per-row, row n / cells-per-row
  char16_t character = 0;  // UTF-16 code unit
  uint16_t advance = 0;    // pixels at scale 1
};

// A glyph cell in page pixels: left, top, right, bottom, the layout a source rectangle takes.
using CellRect = std::array<int32_t, 4>;

struct GlyphTable {
  int32_t cellWidth = 0;            // pixels
  int32_t cellHeight = 0;           // pixels
  int32_t cellsPerRow = 0;          // cells in one row of the page image
  int32_t extraValue = 0;           // kept from the header; nothing draws with it
  std::vector<GlyphRecord> glyphs;  // in file order: the first record of a character wins

  // The page rectangle of cell n. A table without cells per row has no cells: all zero. Edges
  // past the range of int32 stop at its end, far outside any page.
  CellRect CellRectangle(int cell) const;

  // Removes the glyphs whose cells do not lie wholly inside a page of the given size in pixels,
  // so that no character draws from beyond the picture. Returns how many were removed.
  std::size_t DropCellsOutside(int32_t pageWidth, int32_t pageHeight);
};

enum class GlyphTableError {
  kNone,
  kShortHeader,    // fewer than the 16 header bytes
  kWrongMagic,     // not a glyph table
  kTruncated,      // fewer glyph records than the header counts
  kNoCellsPerRow,  // a page of zero cells per row places no cell anywhere
};

// The file's first word, bytes 3E 46 00 00.
constexpr uint32_t kGlyphTableMagic = 0x0000463E;
constexpr std::size_t kGlyphTableHeaderBytes = 16;
constexpr std::size_t kGlyphRecordBytes = 6;
// A header and the most glyph records its 16-bit count can announce.
constexpr std::size_t kMaxGlyphTableBytes = kGlyphTableHeaderBytes + 65535 * kGlyphRecordBytes;

// Reads a little-endian glyph table from its bytes. `out` is changed only when the whole table
// is sound (kNone); bytes after the last counted record are ignored.
GlyphTableError ParseGlyphTable(std::span<const uint8_t> bytes, GlyphTable& out);

// A short English reason for the log.
const char* DescribeGlyphTableError(GlyphTableError error);

}  // namespace vantrel
