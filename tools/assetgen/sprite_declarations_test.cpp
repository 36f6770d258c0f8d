// Sprite declarations: the sheets are laid out exactly as the game cuts them, the keys say what
// the sheet holds, and declarations the game could not use are refused.
#include "assetgen/sprite_declarations.h"

#include <gtest/gtest.h>

#include "render/animation.h"

namespace vantrel::assetgen {
namespace {

// Holds the generator's sheet geometry against the game's own frame cutting, and checks which
// declarations are taken or refused. The tests feed declaration text to ParseSpriteDeclarations,
// directly or through this helper, then compare sizes, frame places, keys or error texts. The
// helper reports a refused line as a failure but lets the test go on, with a default declaration
// when nothing was parsed.
SpriteDeclaration Parse(const std::string& line) {
  std::vector<SpriteDeclaration> sprites;
  std::string error;
  EXPECT_TRUE(ParseSpriteDeclarations(line, sprites, error)) << error;
  return sprites.empty() ? SpriteDeclaration{} : sprites[0];
}

TEST(SpriteDeclarationsTest, EveryFrameLiesWhereTheGameLooksForIt) {
  // Page-filling and page-spilling layouts, and frames that are not square.
  for (const char* line :
       {"Hero.ini HERO Run 64x64 12 4 0 0.3 a.dds", "Hero.ini HERO Death 64x64 21 4 0 0.25 a.dds",
        "Level.ini LEVEL Cloud 256x128 5 1 0 0 a.dds",
        "Bonus.ini BONUS Life 16x48 9 3 0 0.2 a.dds"}) {
    const SpriteDeclaration sprite = Parse(line);
    const int width = SheetWidth(sprite);
    const int height = SheetHeight(sprite);
    SpriteSheet sheet;
    sheet.pageWidth = sheet.pageHeight = width;
    // Pages are squares as wide as the sheet, so their count is height over width, rounded up:
    // Death is 256 wide and 384 high, and (384 + 255) / 256 gives 2.
    sheet.pages.assign((height + width - 1) / width, 1);
    for (int i = 0; i < sprite.frames; ++i) {
      // The first value is the index of the last frame, not the count. The position sits halfway
      // through frame i, so the fraction must not shift the cut to a neighbour.
      Animation animation{sprite.frames - 1, sprite.framesInLine, i + 0.5,
                          sprite.frameWidth, sprite.frameHeight,  0.1};
      const FrameCell cell = FrameCellOf(sheet, animation);
      const FramePlace place = PlaceOfFrame(sprite, i);
      ASSERT_TRUE(cell.valid) << line;
      EXPECT_LT(cell.page, int(sheet.pages.size())) << line << " frame " << i;
      EXPECT_EQ(cell.rect[0], place.x) << line << " frame " << i;
      // The cell counts y within its page, the place counts it down the whole sheet: frame 16 of
      // Death is at 0 on page 1, so 1 * 256 + 0 = 256.
      EXPECT_EQ(cell.page * width + cell.rect[1], place.y) << line << " frame " << i;
      EXPECT_LE(place.y + sprite.frameHeight, height) << line << " frame " << i;
    }
  }
}

TEST(SpriteDeclarationsTest, SheetSizeFollowsPages) {
  // 21 frames of 64 in rows of 4: 16 per 256-pixel page, then 2 rows on the second page.
  const SpriteDeclaration sprite = Parse("Hero.ini HERO Death 64x64 21 4 0 0.25 a.dds");
  EXPECT_EQ(SheetWidth(sprite), 256);
  EXPECT_EQ(SheetHeight(sprite), 256 + 128);
  EXPECT_EQ(PlaceOfFrame(sprite, 16).y, 256);
}

TEST(SpriteDeclarationsTest, KeysDescribeTheSheet) {
  const SpriteDeclaration sprite =
      Parse("Monster_Troll.ini TROLL Jump 64x48 12 4 6 0.25 a.dds b.dds");
  // NumFrames carries the last index, so 12 declared frames give 11. Vectors compare in order, so
  // the order of the keys is checked too.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Jump_NumFrames", "11"},  {"Jump_FramesInLine", "4"}, {"Jump_Frame", "6"},
      {"Jump_FrameWidth", "64"}, {"Jump_FrameHeight", "48"}, {"Jump_AnimSpeed", "0.25"}};
  EXPECT_EQ(AnimationKeys(sprite), expected);
  EXPECT_EQ(sprite.images.size(), 2u);
}

TEST(SpriteDeclarationsTest, SheetWithoutKeys) {
  const SpriteDeclaration sprite = Parse("- - Cursor 32x32 1 1 0 0 Data\\menu\\Cursor.dds");
  EXPECT_TRUE(sprite.iniFile.empty());
  EXPECT_TRUE(sprite.section.empty());
}

TEST(SpriteDeclarationsTest, RefusesWhatTheGameCouldNotCut) {
  // The first case makes a sheet 32 wide for frames 64 high; the second starts at 4 where frames
  // run from 0 to 3. The last two show that files, sections, names and images match whatever their
  // letter case.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"A.ini S Run 32x64 4 1 0 0.1 a.dds", "taller than the sheet is wide"},
      {"A.ini S Run 32x32 4 2 4 0.1 a.dds", "start frame"},
      {"A.ini S Run 32x32 0 1 0 0.1 a.dds", "positive"},
      {"A.ini S Run 32x32 4 5 0 0.1 a.dds", "more frames in a line"},
      {"A.ini S Run 32x32 4 2 0 -1 a.dds", "speed"},
      {"A.ini S Run 32x32 4 2 0 0.1", "expected"},
      {"A.ini - Run 32x32 4 2 0 0.1 a.dds", "go together"},
      {"A.ini S Run 32x32 4 2 0 0.1 a.dds\na.ini s run 32x32 4 2 0 0.2 b.dds", "twice"},
      {"A.ini S Run 32x32 4 2 0 0.1 a.dds\nA.ini S Walk 32x32 8 2 0 0.1 A.DDS", "cut differently"},
  };
  for (const auto& c : cases) {
    std::vector<SpriteDeclaration> sprites;
    std::string error;
    EXPECT_FALSE(ParseSpriteDeclarations(c.text, sprites, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

// Differing speeds do not matter here, since only the way an image is cut has to agree.
TEST(SpriteDeclarationsTest, OneImageMayServeTwoAnimationsOfOneLayout) {
  std::vector<SpriteDeclaration> sprites;
  std::string error;
  EXPECT_TRUE(
      ParseSpriteDeclarations("# comment\nE.ini E GemStar 32x32 8 4 0 0.25 gemstar.dds\n\n"
                              "E.ini E MonsterStar 32x32 8 4 0 0.3 Gemstar.dds\n",
                              sprites, error))
      << error;
  EXPECT_EQ(sprites.size(), 2u);
}

}  // namespace
}  // namespace vantrel::assetgen
