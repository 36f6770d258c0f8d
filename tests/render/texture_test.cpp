// Pictures into textures and sheet pages: the square side and extents, cut rectangles, paging,
// loading from files with the loading log, and refusing what can't be loaded.
#include "render/texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/temp_dir.h"
#include "render/image_decoder.h"
#include "render/recording_backend.h"

namespace vantrel {
namespace {

using platform::test_util::ReadBytes;
using platform::test_util::TempDir;
using platform::test_util::WriteBytes;

// Every pixel different, so that a copy from the wrong place shows.
DecodedImage Numbered(int width, int height) {
  // Opaque alpha, the row from bit 12 up and the column in the low 12 bits: pixel (16, 2) is
  // 0xFF002010. The values stay distinct while both sides are at most 4096.
  DecodedImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.push_back(0xFF000000u | static_cast<uint32_t>(y) << 12 |
                             static_cast<uint32_t>(x));
    }
  }
  return image;
}

// Repeats the formula in Numbered without building a picture, so the two must change together.
uint32_t NumberedAt(int x, int y) {
  return 0xFF000000u | static_cast<uint32_t>(y) << 12 | static_cast<uint32_t>(x);
}

// An uncompressed 32-bit Targa file, top row first.
std::string TgaFile(const DecodedImage& image) {
  // The zeroed header means no id text and no colour map. Type 2 is uncompressed true colour, and
  // width and height are stored low byte first.
  std::string bytes(18, '\0');
  bytes[2] = 2;
  bytes[12] = static_cast<char>(image.width & 0xFF);
  bytes[13] = static_cast<char>(image.width >> 8);
  bytes[14] = static_cast<char>(image.height & 0xFF);
  bytes[15] = static_cast<char>(image.height >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;  // top-left origin, 8 alpha bits
  for (uint32_t argb : image.pixels) {
    // Low byte first turns each ARGB value into the blue, green, red, alpha order that Targa
    // stores.
    for (int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<char>((argb >> shift) & 0xFF));
  }
  return bytes;
}

class TextureTest : public ::testing::Test {
 protected:
  // The renderer is given log_, so log_ has to stay declared before renderer_: members are built
  // in declaration order and destroyed in reverse.
  TextureTest() : renderer_(log_) {}

  // An unknown handle fails the test but yields an empty record instead of a null dereference. Its
  // pixel list is empty, so check the size with an ASSERT before calling At on it.
  const RecordedTexture& Recorded(TextureHandle handle) {
    const RecordedTexture* texture = renderer_.Recording().FindTexture(handle);
    static const RecordedTexture kNone;
    EXPECT_NE(texture, nullptr);
    return texture != nullptr ? *texture : kNone;
  }
  static uint32_t At(const RecordedTexture& texture, int x, int y) {
    return texture.pixels[static_cast<size_t>(y) * texture.width + x];
  }

  platform::Log log_;
  RecordingRenderer renderer_;
};

TEST(TextureSideTest, SmallestPowerOfTwoNotBelowTheLargerSideAtLeastTwo) {
  // A side that is already a power of two stays: 64 gives 64, while 65 gives 128. An empty picture
  // still gets the minimum of 2. Above 1 << 30 the next power of two does not fit an int, and the
  // answer is 0.
  const struct {
    int width, height, side;
  } cases[] = {{100, 40, 128},
               {40, 100, 128},
               {1, 1, 2},
               {0, 0, 2},
               {3, 1, 4},
               {64, 64, 64},
               {65, 1, 128},
               {1 << 30, 1, 1 << 30},
               {(1 << 30) + 1, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(TextureSide(c.width, c.height), c.side) << c.width << " x " << c.height;
  }
}

TEST(TextureLengthTest, PowerOfTwoAboveThePictureOrTheWholeSquare) {
  // The power of two is strictly above the length, so 32 in a square of 128 takes 64, not 32. Only
  // a length that fills the side keeps its own value, as 64 of 64 does. A length of 0 gives 1.
  const struct {
    int length, side, texels;
  } cases[] = {{100, 128, 128}, {40, 128, 64}, {32, 128, 64}, {64, 64, 64}, {1, 2, 2},
               {0, 2, 1},       {3, 4, 4},     {63, 64, 64},  {1, 1024, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(TextureLength(c.length, c.side), c.texels) << c.length << " of " << c.side;
  }
}

TEST_F(TextureTest, PictureSitsTopLeftInItsOwnTexture) {
  // Each side as long as the smallest power of two above it, or the square's side it fills.
  const struct {
    int width, height, across, down;
    // The extents are the share of the texture that the picture covers: 100 / 128 is 0.78125 and
    // 40 / 64 is 0.625. A side that fills its texture has extent 1.
    float u, v;
  } cases[] = {{100, 40, 128, 64, 0.78125f, 0.625f},
               {32, 100, 64, 128, 0.5f, 0.78125f},
               {64, 20, 64, 32, 1, 0.625f},
               {1, 1, 2, 2, 0.5f, 0.5f},
               {64, 64, 64, 64, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Texture texture;
    ASSERT_EQ(MakeTexture(renderer_, texture, Numbered(c.width, c.height)), kOk);
    EXPECT_EQ(texture.width, c.width);
    EXPECT_EQ(texture.height, c.height);
    EXPECT_FLOAT_EQ(texture.extentU, c.u);
    EXPECT_FLOAT_EQ(texture.extentV, c.v);
    EXPECT_EQ(texture.bounds[2], c.width);
    EXPECT_EQ(texture.bounds[3], c.height);
    // The clear padding beyond the picture does not count: 100 x 40 inside 128 x 64 is still
    // opaque.
    EXPECT_TRUE(texture.opaque);
    const RecordedTexture& made = Recorded(texture.texture);
    ASSERT_EQ(made.width, c.across);
    ASSERT_EQ(made.height, c.down);
    // The picture's last pixel pins its place at the top left. The checks that follow look just
    // past its edge and at the texture's far edge, and are skipped on a side without padding.
    EXPECT_EQ(At(made, c.width - 1, c.height - 1), NumberedAt(c.width - 1, c.height - 1));
    if (c.width < c.across) {
      EXPECT_EQ(At(made, c.width, 0), 0u);
      EXPECT_EQ(At(made, c.across - 1, c.height - 1), 0u);
    }
    if (c.height < c.down) {
      EXPECT_EQ(At(made, 0, c.height), 0u);
      EXPECT_EQ(At(made, c.width - 1, c.down - 1), 0u);
    }
  }
}

TEST_F(TextureTest, CutRectangleBecomesATextureOfItsOwn) {
  // The rectangle is left, top, right, bottom, with right and bottom exclusive: 48 - 16 gives 32
  // columns. Texture pixel (31, 31) therefore comes from picture pixel (47, 31).
  const int32_t cut[4] = {16, 0, 48, 32};
  Texture texture;
  ASSERT_EQ(MakeTexture(renderer_, texture, Numbered(64, 64), cut), kOk);
  EXPECT_EQ(texture.width, 32);
  EXPECT_EQ(texture.height, 32);
  EXPECT_FLOAT_EQ(texture.extentU, 1);
  EXPECT_FLOAT_EQ(texture.extentV, 1);
  const RecordedTexture& made = Recorded(texture.texture);
  ASSERT_EQ(made.width, 32);
  for (int y : {0, 31}) {
    for (int x : {0, 31}) EXPECT_EQ(At(made, x, y), NumberedAt(16 + x, y));
  }
}

TEST_F(TextureTest, RectangleReachingOutsideThePictureIsTransparentThere) {
  // Eight by eight, starting two columns left of the picture and ending four rows below it.
  // Picture column 0 lands in texture column 2, and picture row 63 in texture row 3, so row 4 is
  // already outside.
  const int32_t overhang[4] = {-2, 60, 6, 68};
  // The right edge lies left of the left edge, so there is nothing to copy. The call still
  // succeeds and makes a texture of clear pixels.
  const int32_t reversed[4] = {10, 10, 4, 20};
  Texture texture;
  ASSERT_EQ(MakeTexture(renderer_, texture, Numbered(64, 64), overhang), kOk);
  const RecordedTexture& made = Recorded(texture.texture);
  ASSERT_EQ(made.width, 8);
  EXPECT_EQ(At(made, 0, 0), 0u);
  EXPECT_EQ(At(made, 2, 0), NumberedAt(0, 60));
  EXPECT_EQ(At(made, 7, 3), NumberedAt(5, 63));
  EXPECT_EQ(At(made, 2, 4), 0u);
  EXPECT_FALSE(texture.opaque) << "transparent where it reaches outside";
  Texture empty;
  ASSERT_EQ(MakeTexture(renderer_, empty, Numbered(64, 64), reversed), kOk);
  EXPECT_FALSE(empty.opaque);
  for (uint32_t pixel : Recorded(empty.texture).pixels) EXPECT_EQ(pixel, 0u);
}

// Whether a cut is opaque throughout, and how many of its top rows show nothing, are measured
// when its texture is made.
TEST_F(TextureTest, OpacityAndClearTopRowsAreMeasuredOnTheCut) {
  // 8 x 8: the top two rows clear, one more clear pixel in row 2, one half-clear in row 5.
  DecodedImage sky = Numbered(8, 8);
  // In rows of eight, indices 0 to 15 are rows 0 and 1, 19 is column 3 of row 2, and 45 is column
  // 5 of row 5. The masks touch only alpha and keep the colour, so the measurements must go by
  // alpha. Index 45 ends at alpha 0xFE, one step below opaque, which is enough to spoil opacity.
  for (int i = 0; i < 16; ++i) sky.pixels[static_cast<size_t>(i)] &= 0x00FFFFFFu;
  sky.pixels[19] &= 0x00FFFFFFu;
  sky.pixels[45] &= 0xFEFFFFFFu;
  const struct {
    const char* what;
    int32_t rect[4];
    bool opaque;
    // Counts whole clear rows from the top of the cut, including rows outside the picture:
    // starting at -3 gives three rows above plus the two clear ones, 5. Row 2 has one clear pixel
    // among visible ones and so ends the count.
    int clearAbove;
  } cases[] = {{"whole", {0, 0, 8, 8}, false, 2},
               {"reaching above the picture", {0, -3, 8, 4}, false, 5},
               {"below the clear rows, around the clear pixel", {0, 2, 8, 8}, false, 0},
               {"beside every clear pixel", {6, 3, 8, 8}, true, 0},
               {"around the half-clear pixel", {4, 3, 8, 8}, false, 0}};
  for (const auto& c : cases) {
    Texture texture;
    ASSERT_EQ(MakeTexture(renderer_, texture, sky, c.rect), kOk);
    EXPECT_EQ(texture.opaque, c.opaque) << c.what;
    EXPECT_EQ(texture.clearAbove, c.clearAbove) << c.what;
  }
}

TEST_F(TextureTest, TextureBeyondTheDeviceStaysEmptyWithoutComplaint) {
  // A 100 x 40 picture needs a 128 x 64 texture, which is over this limit. The size and extents
  // are still filled in; only the handle stays 0, and no error box appears.
  renderer_.Recording().options.maxTextureSize = 64;
  Texture texture;
  EXPECT_EQ(MakeTexture(renderer_, texture, Numbered(100, 40)), kOk);
  EXPECT_EQ(texture.texture, 0u);
  EXPECT_EQ(texture.width, 100);
  EXPECT_FLOAT_EQ(texture.extentU, 0.78125f);
  EXPECT_TRUE(renderer_.ErrorBoxes().empty());
}

TEST_F(TextureTest, SheetIsCutIntoSquarePagesOfItsWidth) {
  SpriteSheet sheet;
  ASSERT_EQ(MakeSpriteSheet(renderer_, sheet, Numbered(256, 600)), kOk);
  EXPECT_EQ(sheet.pageWidth, 256);
  EXPECT_EQ(sheet.pageHeight, 256);
  // 600 rows make two full pages of 256 and a third with the remaining 88. That page starts at
  // picture row 512, so its row 87 is picture row 599, and the rows from 88 down are clear
  // padding.
  ASSERT_EQ(sheet.pages.size(), 3u);
  const RecordedTexture& first = Recorded(sheet.pages[0]);
  EXPECT_EQ(At(first, 255, 255), NumberedAt(255, 255));
  const RecordedTexture& third = Recorded(sheet.pages[2]);
  ASSERT_EQ(third.width, 256);
  ASSERT_EQ(third.height, 256);
  EXPECT_EQ(At(third, 0, 0), NumberedAt(0, 512));
  EXPECT_EQ(At(third, 255, 87), NumberedAt(255, 599));
  EXPECT_EQ(At(third, 0, 88), 0u);
  EXPECT_EQ(At(third, 255, 255), 0u);

  // A height that is an exact multiple of the width gets no extra empty page: 64 / 32 is 2.
  SpriteSheet exact;
  ASSERT_EQ(MakeSpriteSheet(renderer_, exact, Numbered(32, 64)), kOk);
  EXPECT_EQ(exact.pages.size(), 2u);
}

TEST_F(TextureTest, ReleasingZeroesHandlesAndFreesTheDevice) {
  Texture texture;
  SpriteSheet sheet;
  ASSERT_EQ(MakeTexture(renderer_, texture, Numbered(4, 4)), kOk);
  ASSERT_EQ(MakeSpriteSheet(renderer_, sheet, Numbered(4, 9)), kOk);
  const size_t live = renderer_.Recording().LiveTextures();
  ReleaseTexture(renderer_, texture);
  ReleaseSpriteSheet(renderer_, sheet);
  EXPECT_EQ(texture.texture, 0u);
  EXPECT_TRUE(sheet.pages.empty());
  // One texture plus the sheet's three pages: nine rows in pages of four need 4 + 4 + 1.
  EXPECT_EQ(renderer_.Recording().LiveTextures(), live - 4);
  ReleaseTexture(renderer_, texture);  // twice is harmless
}

// The base fixture's log_ is built before dir_ exists, so the log can't be given its path on
// construction. The tests open it themselves before they load anything.
class TextureFileTest : public TextureTest {
 protected:
  std::string Logged() const { return ReadBytes(dir_.Path() / "test.log"); }
  TempDir dir_;
};

TEST_F(TextureFileTest, LoadsTheLooseFileByItsGamePathAndLogsIt) {
  log_.Open((dir_.Path() / "test.log").string());
  WriteBytes(dir_.Path() / "Data" / "Game" / "Pic.tga", TgaFile(Numbered(5, 3)));
  WriteBytes(dir_.Path() / "Data" / "Game" / "Strip.tga", TgaFile(Numbered(4, 6)));
  // The loading log is on for the first picture only, so the second load must leave no line. The
  // logged path keeps the spelling that was asked for, not the one on disk.
  renderer_.SetLoadingLog(true);
  Texture texture;
  ASSERT_EQ(LoadTexture(renderer_, texture, "data\\game\\pic.tga"), kOk);
  EXPECT_EQ(texture.width, 5);
  EXPECT_EQ(At(Recorded(texture.texture), 4, 2), NumberedAt(4, 2));
  renderer_.SetLoadingLog(false);
  SpriteSheet sheet;
  ASSERT_EQ(LoadSpriteSheet(renderer_, sheet, "Data\\Game\\Strip.tga"), kOk);
  EXPECT_EQ(sheet.pages.size(), 2u);
  const std::string logged = Logged();
  EXPECT_NE(logged.find("data\\game\\pic.tga Loaded   OK\n"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("Strip.tga"), std::string::npos);
  EXPECT_TRUE(renderer_.ErrorBoxes().empty());
}

TEST_F(TextureFileTest, MissingOrCorruptPictureIsRefusedAndLeavesTheRecord) {
  log_.Open((dir_.Path() / "test.log").string());
  // The length is given because the text contains zero bytes; without it the string would end
  // after five characters.
  WriteBytes(dir_.Path() / "Data" / "bad.dds", std::string("DDS \x7C\0\0\0garbage", 15));
  // 30 bytes are the 18-byte header and three of the sixteen pixels.
  WriteBytes(dir_.Path() / "Data" / "cut.tga", TgaFile(Numbered(4, 4)).substr(0, 30));
  std::filesystem::create_directories(dir_.Path() / "Data" / "folder.tga");
  for (const char* path :
       {"Data\\missing.dds", "Data\\bad.dds", "Data\\cut.tga", "Data\\folder.tga"}) {
    SCOPED_TRACE(path);
    renderer_.ClearErrorBoxes();
    Texture texture;
    // Marker values rather than a real texture: a failed load must not touch the record it was
    // given.
    texture.texture = 99;
    texture.width = 7;
    EXPECT_EQ(LoadTexture(renderer_, texture, path), kFail);
    EXPECT_EQ(texture.texture, 99u);
    EXPECT_EQ(texture.width, 7);
    SpriteSheet sheet;
    sheet.pageWidth = 3;
    EXPECT_EQ(LoadSpriteSheet(renderer_, sheet, path), kFail);
    EXPECT_EQ(sheet.pageWidth, 3);
    // One box comes from LoadTexture and one from LoadSpriteSheet, as the boxes are cleared on
    // every pass. The ASSERT also guards the index below. The log is not cleared, but the path in
    // the searched text keeps the cases apart.
    ASSERT_EQ(renderer_.ErrorBoxes().size(), 2u);
    EXPECT_EQ(renderer_.ErrorBoxes()[0], std::string("Can't load - ") + path);
    EXPECT_NE(Logged().find(std::string("Can't load - ") + path + ": "), std::string::npos);
  }
  EXPECT_NE(Logged().find("folder.tga is a folder"), std::string::npos) << Logged();
}

}  // namespace
}  // namespace vantrel
