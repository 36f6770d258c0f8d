// Baked fonts: every wanted character the face has gets a glyph with the face's advance, every
// cell lies inside its page, and the game's font loader takes table and page as they are.
#include "assetgen/font_baker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assetgen/glyph_table_writer.h"

namespace vantrel::assetgen {
namespace {

constexpr char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const GlyphRecord* Find(const GlyphTable& table, char16_t c) {
  auto it = std::find_if(table.glyphs.begin(), table.glyphs.end(),
                         [&](const GlyphRecord& g) { return g.character == c; });
  return it == table.glyphs.end() ? nullptr : &*it;
}

class FontBakerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    FontRecipe recipe{kDejaVu, 20, 2, {{0xFFFFFF, 0xFFC000, 0x000000}, {0x808080, 0x808080, 0}}};
    std::string error;
    ASSERT_TRUE(BakeFont(recipe, font_, error)) << error;
  }
  static BakedFont font_;
};
BakedFont FontBakerTest::font_;

TEST_F(FontBakerTest, CarriesAsciiLatin1AndLatinExtendedA) {
  EXPECT_EQ(font_.table.glyphs.size(), FontCharacters().size());  // DejaVu has them all
  for (char16_t c : {u' ', u'A', u'z', u'~', u'\u00E9', u'\u00FF', u'\u0141', u'\u017E'}) {
    EXPECT_NE(Find(font_.table, c), nullptr) << int(c);
  }
  EXPECT_EQ(Find(font_.table, u'\u0400'), nullptr);  // Cyrillic is not wanted
}

TEST_F(FontBakerTest, AdvancesComeFromTheFace) {
  EXPECT_GT(Find(font_.table, u' ')->advance, 0);  // a space moves the pen but draws nothing
  EXPECT_GT(Find(font_.table, u'W')->advance, Find(font_.table, u'i')->advance);
  EXPECT_EQ(Find(font_.table, u'0')->advance, Find(font_.table, u'8')->advance);  // tabular digits
}

TEST_F(FontBakerTest, CellsFitThePagesAndHoldInk) {
  ASSERT_EQ(font_.pages.size(), 2u);
  GlyphTable table = font_.table;
  EXPECT_EQ(table.DropCellsOutside(font_.pages[0].width, font_.pages[0].height), 0u);
  EXPECT_EQ(font_.pages[0].width, font_.pages[1].width);
  // The cell of "A" has opaque ink; the cell of the space is empty.
  auto inkOf = [&](char16_t c) {
    const CellRect r = font_.table.CellRectangle(Find(font_.table, c)->cell);
    int ink = 0;
    for (int y = r[1]; y < r[3]; ++y) {
      for (int x = r[0]; x < r[2]; ++x) ink += (font_.pages[0].At(x, y) >> 24) > 128;
    }
    return ink;
  };
  EXPECT_GT(inkOf(u'A'), 20);
  EXPECT_EQ(inkOf(u' '), 0);
}

TEST_F(FontBakerTest, GameParserReadsTheTable) {
  GlyphTable read;
  ASSERT_EQ(ParseGlyphTable(EncodeGlyphTable(font_.table), read), GlyphTableError::kNone);
  EXPECT_EQ(read.glyphs.size(), font_.table.glyphs.size());
  EXPECT_EQ(read.cellHeight, font_.table.cellHeight);
}

TEST(FontBakerErrors, MissingFontFileIsReported) {
  BakedFont font;
  std::string error;
  EXPECT_FALSE(BakeFont({"/nonexistent/font.ttf", 20, 0, {{}}}, font, error));
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::assetgen
