// A glyph table written by the generator is read back by the game's parser unchanged.
#include "assetgen/glyph_table_writer.h"

#include <gtest/gtest.h>

namespace vantrel::assetgen {
namespace {

// Encodes a small hand-made table, parses the bytes back and compares each header field and glyph
// in turn.
TEST(GlyphTableWriterTest, ParserReadsBackHeaderAndGlyphsInOrder) {
  GlyphTable table;
  table.cellWidth = 32;
  table.cellHeight = 40;
  table.cellsPerRow = 16;
  table.extraValue = 29;
  // Cell 300 and the characters U+0141 and U+017F do not fit in one byte, so a field cut to 8 bits
  // would show here.
  table.glyphs = {{0, u' ', 9}, {1, u'A', 21}, {2, u'\u0141', 18}, {300, u'\u017F', 7}};
  const std::vector<uint8_t> bytes = EncodeGlyphTable(table);
  ASSERT_EQ(bytes.size(), kGlyphTableHeaderBytes + 4 * kGlyphRecordBytes);
  // Pins the start of the magic itself, which a round trip alone would not.
  EXPECT_EQ(bytes[0], 0x3E);
  EXPECT_EQ(bytes[1], 0x46);

  GlyphTable read;
  ASSERT_EQ(ParseGlyphTable(bytes, read), GlyphTableError::kNone);
  EXPECT_EQ(read.cellWidth, 32);
  EXPECT_EQ(read.cellHeight, 40);
  EXPECT_EQ(read.cellsPerRow, 16);
  EXPECT_EQ(read.extraValue, 29);
  // Must stop the test on a mismatch, since the loop indexes four glyphs.
  ASSERT_EQ(read.glyphs.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(read.glyphs[i].cell, table.glyphs[i].cell);
    EXPECT_EQ(read.glyphs[i].character, table.glyphs[i].character);
    EXPECT_EQ(read.glyphs[i].advance, table.glyphs[i].advance);
  }
}

}  // namespace
}  // namespace vantrel::assetgen
