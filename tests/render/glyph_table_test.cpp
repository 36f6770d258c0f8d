// Glyph tables are read within their bytes, and every cell lands on the page grid.
#include "render/glyph_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "render/glyph_table_fixture.h"

namespace vantrel {
namespace {

using test_util::TableLayout;
using test_util::TwoLetters;
using test_util::Ufpt;

TEST(GlyphTableTest, ReadsTheHeaderAndRecordsInFileOrder) {
  // The empty braces leave the count unset, so the header tells the true number, 2. The second
  // record is 65535 in each field: a reader that took a word as signed would give -1 and fail
  // below.
  std::vector<uint8_t> bytes = Ufpt({24, 40, 10, {{3, u'x', 7}, {65535, 0xFFFF, 65535}}, {}});
  bytes.push_back(0x99);  // trailing bytes are not part of the table
  GlyphTable table;
  ASSERT_EQ(ParseGlyphTable(bytes, table), GlyphTableError::kNone);
  EXPECT_EQ(table.cellWidth, 24);
  EXPECT_EQ(table.cellHeight, 40);
  EXPECT_EQ(table.cellsPerRow, 10);
  EXPECT_EQ(table.extraValue, 0x1234);
  ASSERT_EQ(table.glyphs.size(), 2u);
  EXPECT_EQ(table.glyphs[0].cell, 3);
  EXPECT_EQ(table.glyphs[0].character, u'x');
  EXPECT_EQ(table.glyphs[0].advance, 7);
  EXPECT_EQ(table.glyphs[1].cell, 65535);
  EXPECT_EQ(table.glyphs[1].character, char16_t{0xFFFF});
  EXPECT_EQ(table.glyphs[1].advance, 65535);

  // A count of 0 makes the bare header a whole table: 4 bytes of magic and 6 words of 2 are 16
  // bytes.
  ASSERT_EQ(ParseGlyphTable(Ufpt({8, 8, 1, {}, {}}), table), GlyphTableError::kNone);
  EXPECT_TRUE(table.glyphs.empty());  // an empty table replaces the glyphs too
}

TEST(GlyphTableTest, CellRectangleFollowsTheGrid) {
  struct Case {
    int32_t cellWidth, cellHeight, cellsPerRow;
    int cell;
    CellRect expected;
  };
  // Edges are left, top, right, bottom. Cell 11 at eight per row is column 11 % 8 = 3 and row 11 /
  // 8 = 1, so it starts at (96, 32). In the 65535 case the top would be 65535 x 65535 =
  // 4294836225, beyond 2147483647. Zero cells per row leaves nothing to divide by and gives an
  // empty rectangle.
  const Case cases[] = {
      {32, 32, 8, 11, {96, 32, 128, 64}},
      {32, 32, 8, 0, {0, 0, 32, 32}},
      {32, 32, 8, 7, {224, 0, 256, 32}},
      {32, 32, 8, 8, {0, 32, 32, 64}},
      {24, 40, 10, 23, {72, 80, 96, 120}},
      {16, 16, 1, 3, {0, 48, 16, 64}},
      // Far outside any page: the edges stop at the end of int32 instead of wrapping round.
      {65535, 65535, 1, 65535, {0, INT32_MAX, 65535, INT32_MAX}},
      {32, 32, 0, 5, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    GlyphTable table;
    // Set by hand because ParseGlyphTable refuses zero cells per row, so that case could not come
    // from a file.
    table.cellWidth = c.cellWidth;
    table.cellHeight = c.cellHeight;
    table.cellsPerRow = c.cellsPerRow;
    EXPECT_EQ(table.CellRectangle(c.cell), c.expected)
        << c.cellWidth << "x" << c.cellHeight << " per row " << c.cellsPerRow << " cell " << c.cell;
  }
}

TEST(GlyphTableTest, CorruptTablesAreRefusedWithoutTouchingTheTable) {
  std::vector<uint8_t> sound = Ufpt(TwoLetters());
  // The sound table is 16 + 2 x 6 = 28 bytes; without its last byte the second record has 5 of its
  // 6.
  std::vector<uint8_t> cutRecord(sound.begin(), sound.end() - 1);
  std::vector<uint8_t> shortHeader(sound.begin(), sound.begin() + 15);
  std::vector<uint8_t> bigEndian = sound;
  std::swap(bigEndian[0], bigEndian[3]);
  std::swap(bigEndian[1], bigEndian[2]);
  TableLayout absurdCount = TwoLetters();
  absurdCount.count = 65535;
  TableLayout noCellsPerRow = TwoLetters();
  noCellsPerRow.cellsPerRow = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    GlyphTableError expected;
  };
  // The DDS case is 8 bytes, less than a header, and still expects kWrongMagic: the magic is
  // judged before the header's full length.
  const Case cases[] = {
      {"0 bytes", {}, GlyphTableError::kShortHeader},
      {"3 bytes of magic", {0x3E, 0x46, 0x00}, GlyphTableError::kShortHeader},
      {"header cut at 15 bytes", shortHeader, GlyphTableError::kShortHeader},
      {"other file", {'D', 'D', 'S', ' ', 0, 0, 0, 0}, GlyphTableError::kWrongMagic},
      {"byte-swapped magic", bigEndian, GlyphTableError::kWrongMagic},
      {"last record cut", cutRecord, GlyphTableError::kTruncated},
      {"65535 glyphs counted, 2 present", Ufpt(absurdCount), GlyphTableError::kTruncated},
      {"zero cells per row", Ufpt(noCellsPerRow), GlyphTableError::kNoCellsPerRow},
  };
  for (const Case& c : cases) {
    GlyphTable table;
    // A good table goes in first, so a refused parse that wrote to these fields would show.
    ASSERT_EQ(ParseGlyphTable(Ufpt({16, 16, 4, {{2, u'Z', 9}}, {}}), table),
              GlyphTableError::kNone);
    EXPECT_EQ(ParseGlyphTable(c.bytes, table), c.expected) << c.name;
    EXPECT_EQ(table.cellWidth, 16) << c.name;
    ASSERT_EQ(table.glyphs.size(), 1u) << c.name;
    EXPECT_EQ(table.glyphs[0].character, u'Z') << c.name;
    EXPECT_STRNE(DescribeGlyphTableError(c.expected), "ok") << c.name;
  }
}

TEST(GlyphTableTest, EveryCutOfATableIsRefused) {
  const std::vector<uint8_t> sound = Ufpt(TwoLetters());
  // Cuts up to 15 bytes end in the header, longer ones in the records. At 22 bytes no record is
  // split, yet the count of 2 still has the table refused.
  for (std::size_t length = 0; length < sound.size(); ++length) {
    GlyphTable table;
    const std::vector<uint8_t> cut(sound.begin(), sound.begin() + static_cast<long>(length));
    EXPECT_NE(ParseGlyphTable(cut, table), GlyphTableError::kNone) << length << " bytes";
    EXPECT_TRUE(table.glyphs.empty()) << length << " bytes";
  }
}

TEST(GlyphTableTest, DropsCellsOutsideThePage) {
  GlyphTable table;
  ASSERT_EQ(ParseGlyphTable(
                Ufpt({32,
                      32,
                      8,
                      {{0, u'a', 1}, {15, u'b', 1}, {16, u'c', 1}, {8, u'd', 1}, {500, u'e', 1}},
                      {}}),
                table),
            GlyphTableError::kNone);
  // A page of 256 x 64 holds two rows of eight cells, 0 to 15; 250 wide cuts the eighth column.
  EXPECT_EQ(table.DropCellsOutside(256, 64), 2u);
  // Cells 16 and 500 went; 0, 15 and 8 keep their file order, which puts b at index 1.
  ASSERT_EQ(table.glyphs.size(), 3u);
  EXPECT_EQ(table.glyphs[1].character, u'b');
  // Cell 15 is column 7 of row 1 and spans 224 to 256, past 250; cells 0 and 8 lie in column 0 and
  // stay.
  EXPECT_EQ(table.DropCellsOutside(250, 64), 1u);
  EXPECT_EQ(table.glyphs.size(), 2u);
}

}  // namespace
}  // namespace vantrel
