// Glyph tables for tests, written byte by byte the way the font files lay them out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel::test_util {

struct GlyphEntry {
  uint16_t cell;
  char16_t character;
  uint16_t advance;
};

struct TableLayout {
  uint16_t cellWidth = 32;
  uint16_t cellHeight = 32;
  uint16_t cellsPerRow = 8;
  std::vector<GlyphEntry> glyphs;
  std::optional<uint16_t> count;  // the header's glyph count, when it lies
};

inline void PutWord16(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// A ".ufpt" file, byte by byte: magic, count, cell width, cell height, cells per row, the extra
// value, two unread bytes, then six bytes per glyph.
inline std::vector<uint8_t> Ufpt(const TableLayout& layout) {
  std::vector<uint8_t> bytes = {0x3E, 0x46, 0x00, 0x00};
  PutWord16(bytes, layout.count.value_or(static_cast<uint16_t>(layout.glyphs.size())));
  PutWord16(bytes, layout.cellWidth);
  PutWord16(bytes, layout.cellHeight);
  PutWord16(bytes, layout.cellsPerRow);
  PutWord16(bytes, 0x1234);  // extra value
  PutWord16(bytes, 0xBEEF);  // never read
  for (const GlyphEntry& glyph : layout.glyphs) {
    PutWord16(bytes, glyph.cell);
    PutWord16(bytes, glyph.character);
    PutWord16(bytes, glyph.advance);
  }
  return bytes;
}

// "A" and "B" with advances 10 and 12 in 32 x 32 cells, eight to a row.
inline TableLayout TwoLetters() {
  return {32, 32, 8, {{0, u'A', 10}, {1, u'B', 12}}, std::nullopt};
}

}  // namespace vantrel::test_util
