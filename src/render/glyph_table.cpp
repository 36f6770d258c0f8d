// Parsing of ".ufpt" glyph tables, bounded by the bytes at hand.
#include "render/glyph_table.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace vantrel {

namespace {

// Turns the bytes of a glyph table into records and works out where a record's cell lies on the
// page image. The parser checks header size, magic, record bytes and cells per row in that order,
// filling a local table that replaces the caller's only at the end. The word readers check no
// bounds themselves, so each read must follow a size check that covers it. Dropping cells outside
// the page is a separate step for a caller that knows the page size.
uint16_t Word16(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t Word32(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint32_t>(Word16(bytes, at)) | static_cast<uint32_t>(Word16(bytes, at + 2))
                                                        << 16;
}

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

CellRect GlyphTable::CellRectangle(int cell) const {
  if (cellsPerRow <= 0) return {0, 0, 0, 0};
  // Widened to 64 bits before multiplying, so the product cannot overflow int32 ahead of the
  // clamp. With 16 cells per row of 8 x 10 pixels, cell 35 is column 3, row 2, giving {24, 20, 32,
  // 30}.
  int64_t left = int64_t{cell % cellsPerRow} * cellWidth;
  int64_t top = int64_t{cell / cellsPerRow} * cellHeight;
  return {ClampToInt32(left), ClampToInt32(top), ClampToInt32(left + cellWidth),
          ClampToInt32(top + cellHeight)};
}

std::size_t GlyphTable::DropCellsOutside(int32_t pageWidth, int32_t pageHeight) {
  std::size_t before = glyphs.size();
  // Cell numbers and parsed sizes are unsigned, so left and top cannot be negative and testing
  // right and bottom is enough. An edge equal to the page size still fits.
  std::erase_if(glyphs, [&](const GlyphRecord& glyph) {
    CellRect rect = CellRectangle(glyph.cell);
    return rect[2] > pageWidth || rect[3] > pageHeight;
  });
  return before - glyphs.size();
}

GlyphTableError ParseGlyphTable(std::span<const uint8_t> bytes, GlyphTable& out) {
  if (bytes.size() < kGlyphTableHeaderBytes) {
    // Input too short for a header still counts as a wrong magic if its first four bytes are there
    // and differ; with fewer than four, only the length can be reported.
    return bytes.size() >= 4 && Word32(bytes, 0) != kGlyphTableMagic
               ? GlyphTableError::kWrongMagic
               : GlyphTableError::kShortHeader;
  }
  if (Word32(bytes, 0) != kGlyphTableMagic) return GlyphTableError::kWrongMagic;
  std::size_t count = Word16(bytes, 4);
  // The subtraction cannot wrap, because shorter input has already returned. A count of 3 needs 18
  // bytes after the header, 34 in all.
  if (bytes.size() - kGlyphTableHeaderBytes < count * kGlyphRecordBytes) {
    return GlyphTableError::kTruncated;
  }
  GlyphTable table;
  table.cellWidth = Word16(bytes, 6);
  table.cellHeight = Word16(bytes, 8);
  table.cellsPerRow = Word16(bytes, 10);
  table.extraValue = Word16(bytes, 12);
  if (table.cellsPerRow == 0) return GlyphTableError::kNoCellsPerRow;
  table.glyphs.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = kGlyphTableHeaderBytes + i * kGlyphRecordBytes;
    table.glyphs[i] = {Word16(bytes, at), static_cast<char16_t>(Word16(bytes, at + 2)),
                       Word16(bytes, at + 4)};
  }
  out = std::move(table);
  return GlyphTableError::kNone;
}

const char* DescribeGlyphTableError(GlyphTableError error) {
  switch (error) {
    case GlyphTableError::kNone:
      return "ok";
    case GlyphTableError::kShortHeader:
      return "shorter than its header";
    case GlyphTableError::kWrongMagic:
      return "not a glyph table";
    case GlyphTableError::kTruncated:
      return "fewer glyphs than its header counts";
    case GlyphTableError::kNoCellsPerRow:
      return "zero cells per row";
  }
  return "unknown error";
}

}  // namespace vantrel
