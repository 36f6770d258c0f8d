// DDS pictures: every bit-mask layout the game may meet, DXT blocks with their alpha, and files
// that lie about their sizes.
#include "render/dds_reader.h"

#include <gtest/gtest.h>
#include <squish.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "image_test_util.h"
#include "render/image_decoder.h"

namespace vantrel {
namespace {

using test_util::Bytes;
using test_util::PixelNear;
using test_util::PutU32;
using test_util::QuarterColourAt;
using test_util::RefusedCleanly;

// These five values go into the format flags of the pixel format and say how its other fields are
// read. For instance, an alpha mask counts only when kAlphaPixelsFlag or kAlphaOnlyFlag is
// present.
constexpr uint32_t kRgbFlag = 0x40;
constexpr uint32_t kAlphaPixelsFlag = 0x1;
constexpr uint32_t kAlphaOnlyFlag = 0x2;
constexpr uint32_t kLuminanceFlag = 0x20000;
constexpr uint32_t kFourCcFlag = 0x4;
// Unlike the values above, this one belongs to the flags of the description itself,
// DdsFields::flags, and marks the pitch word as filled in.
constexpr uint32_t kPitchFlag = 0x8;

// Packs the first letter into the lowest byte, so the code reads in order once stored
// little-endian: "DXT1" gives 0x31545844, which is 44 58 54 31 in the file. The text must have at
// least four characters.
constexpr uint32_t FourCc(std::string_view text) {
  return static_cast<uint32_t>(text[0]) | static_cast<uint32_t>(text[1]) << 8 |
         static_cast<uint32_t>(text[2]) << 16 | static_cast<uint32_t>(text[3]) << 24;
}

// The defaults describe a valid 2x2 picture of 32-bit ARGB pixels, so a test changes only what it
// is about. A matching payload is 2 * 2 * 4 = 16 bytes.
struct DdsFields {
  uint32_t width = 2;
  uint32_t height = 2;
  uint32_t flags = 0x1007;  // caps, height, width, pixel format
  uint32_t pitch = 0;
  uint32_t formatFlags = kRgbFlag | kAlphaPixelsFlag;
  uint32_t fourCc = 0;
  uint32_t bitCount = 32;
  uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};  // red green blue alpha
};

// A whole DDS file: magic, the 124-byte description with its 32-byte pixel format, then payload.
Bytes MakeDds(const DdsFields& fields, const Bytes& payload) {
  // The order of the words below is the file layout, and the tests that patch a finished file
  // count on it: size at offset 4, flags 8, height 12, width 16, pitch 20. Height comes before
  // width.
  Bytes out = {'D', 'D', 'S', ' '};
  PutU32(out, 124);
  PutU32(out, fields.flags);
  PutU32(out, fields.height);
  PutU32(out, fields.width);
  PutU32(out, fields.pitch);
  // Thirteen zero words fill offsets 24 to 75, which puts the pixel format at 76. Depth is at 24
  // and the mip count at 28; tests that need them patch the finished bytes.
  for (int i = 0; i < 13; ++i) PutU32(out, 0);  // depth, mip count, 11 reserved
  PutU32(out, 32);
  PutU32(out, fields.formatFlags);
  PutU32(out, fields.fourCc);
  PutU32(out, fields.bitCount);
  // The masks land at offsets 92, 96, 100 and 104, after the format flags at 80, the FourCC at 84
  // and the bit count at 88.
  for (uint32_t mask : fields.masks) PutU32(out, mask);
  PutU32(out, 0x1000);                         // caps: a texture
  // The first of these words, at offset 112, is where the cube map and volume cases set their
  // bits. The last one ends the header at 128, where the payload begins.
  for (int i = 0; i < 4; ++i) PutU32(out, 0);  // caps 2..4, reserved
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// Describes a block-compressed picture. Bit count and masks are cleared along with the RGB and
// alpha flags, so the FourCC alone has to tell the decoder what the payload is.
DdsFields Compressed(uint32_t width, uint32_t height, std::string_view fourCc) {
  DdsFields fields;
  fields.width = width;
  fields.height = height;
  fields.formatFlags = kFourCcFlag;
  fields.fourCc = FourCc(fourCc);
  fields.bitCount = 0;
  for (uint32_t& mask : fields.masks) mask = 0;
  return fields;
}

// Overwrites four bytes in place, lowest byte first, without changing the file's length. There is
// no bounds check, so the file must reach at least to at + 4.
void SetU32(Bytes& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed decode the test therefore carries on with whatever the image holds, which is why
// many callers assert the size before they index pixels.
DecodedImage MustDecode(const Bytes& file) {
  DecodedImage image;
  std::string error;
  EXPECT_TRUE(DecodeImage(file.data(), file.size(), image, error)) << error;
  return image;
}

// One layout with its raw little-endian pixels and the 0xAARRGGBB values they must become.
struct MaskedCase {
  const char* format;
  uint32_t formatFlags;
  uint32_t bitCount;
  uint32_t masks[4];
  Bytes pixels;  // two pixels, one row
  uint32_t expected[2];
};

TEST(DdsReaderTest, ExpandsEveryBitMaskLayoutToArgb) {
  const uint32_t rgb = kRgbFlag, rgba = kRgbFlag | kAlphaPixelsFlag;
  // Narrow channels must stretch to the full 0 to 255 range. In R5G6B5 the bytes 10 84 form
  // 0x8410: red 16 of 31 becomes 0x84, green 32 of 63 becomes 0x82, blue 16 of 31 becomes 0x84. In
  // A4R4G4B4 a nibble is doubled, so alpha 8 becomes 0x88. Layouts without alpha come out opaque
  // whatever their spare bits hold.
  const MaskedCase cases[] = {
      {"A8R8G8B8",
       rgba,
       32,
       {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
       {0x33, 0x22, 0x11, 0x80, 0xFF, 0xFF, 0xFF, 0x00},
       {0x80112233, 0x00FFFFFF}},
      {"X8R8G8B8",
       rgb,
       32,
       {0xFF0000, 0xFF00, 0xFF, 0},
       {0x33, 0x22, 0x11, 0x00, 0x01, 0x02, 0x03, 0x7F},
       {0xFF112233, 0xFF030201}},
      {"X8R8G8B8 with an alpha mask but no alpha flag",
       rgb,
       32,
       {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
       {0x33, 0x22, 0x11, 0x00, 0, 0, 0, 0},
       {0xFF112233, 0xFF000000}},
      {"A8B8G8R8",
       rgba,
       32,
       {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
       {0x11, 0x22, 0x33, 0x80, 0, 0, 0xFF, 0xFF},
       {0x80112233, 0xFF0000FF}},
      {"R8G8B8",
       rgb,
       24,
       {0xFF0000, 0xFF00, 0xFF, 0},
       {0x33, 0x22, 0x11, 0xCC, 0xBB, 0xAA},
       {0xFF112233, 0xFFAABBCC}},
      {"R5G6B5",
       rgb,
       16,
       {0xF800, 0x07E0, 0x001F, 0},
       {0x00, 0xF8, 0x10, 0x84},
       {0xFFFF0000, 0xFF848284}},
      {"A4R4G4B4",
       rgba,
       16,
       {0x0F00, 0x00F0, 0x000F, 0xF000},
       {0x40, 0x8F, 0xFF, 0x0F},
       {0x88FF4400, 0x00FFFFFF}},
      {"A1R5G5B5",
       rgba,
       16,
       {0x7C00, 0x03E0, 0x001F, 0x8000},
       {0x00, 0x7C, 0xE0, 0x83},
       {0x00FF0000, 0xFF00FF00}},
      {"L8", kLuminanceFlag, 8, {0xFF, 0, 0, 0}, {0x40, 0xFF}, {0xFF404040, 0xFFFFFFFF}},
      {"A8L8",
       kLuminanceFlag | kAlphaPixelsFlag,
       16,
       {0xFF, 0, 0, 0xFF00},
       {0x40, 0x80, 0x00, 0xFF},
       {0x80404040, 0xFF000000}},
      {"A8", kAlphaOnlyFlag, 8, {0, 0, 0, 0xFF}, {0x80, 0x00}, {0x80000000, 0x00000000}},
  };
  for (const MaskedCase& c : cases) {
    SCOPED_TRACE(c.format);
    // Fresh fields for each case, so no flag or mask carries over from the layout before.
    DdsFields fields;
    fields.width = 2;
    fields.height = 1;
    fields.formatFlags = c.formatFlags;
    fields.bitCount = c.bitCount;
    std::copy(std::begin(c.masks), std::end(c.masks), fields.masks);
    DecodedImage image = MustDecode(MakeDds(fields, c.pixels));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{c.expected[0], c.expected[1]}));
  }
}

TEST(DdsReaderTest, ReadsRowsTopFirstAndOnlyTheTopMipLevel) {
  DdsFields fields;
  fields.width = 1;
  fields.height = 2;
  fields.bitCount = 24;
  fields.formatFlags = kRgbFlag;
  // A 24-bit pixel has no bits 24 to 31, so the default alpha mask would point outside it.
  fields.masks[3] = 0;
  // Rows padded to whole words, as the pitch says; any other pitch claim is not believed.
  fields.flags |= kPitchFlag;
  // One 24-bit pixel takes 3 bytes, rounded up to 4, so the fourth byte of each row is padding and
  // the second row starts at byte 4.
  fields.pitch = 4;
  DecodedImage padded = MustDecode(MakeDds(fields, {0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0}));
  EXPECT_EQ(padded.pixels, (std::vector<uint32_t>{0xFF112233, 0xFF445566}));
  // The pitch flag is still set, but the value is impossible. The six payload bytes only fit rows
  // packed without padding, so the second row must be read from byte 3.
  fields.pitch = 0xFFFFFFFF;
  DecodedImage tight = MustDecode(MakeDds(fields, {0x33, 0x22, 0x11, 0x66, 0x55, 0x44}));
  EXPECT_EQ(tight.pixels, (std::vector<uint32_t>{0xFF112233, 0xFF445566}));

  // A 2x2 picture followed by its 1x1 mip level.
  Bytes withMip = MakeDds(DdsFields{},
                          {1, 0, 0, 0xFF, 2, 0, 0, 0xFF, 3, 0, 0, 0xFF, 4, 0, 0, 0xFF, 9, 9, 9, 9});
  // The extra level must be accepted, yet add nothing to the result: four pixels come back and the
  // trailing 9, 9, 9, 9 is not among them.
  SetU32(withMip, 28, 2);  // mip count
  DecodedImage top = MustDecode(withMip);
  EXPECT_EQ(top.width, 2);
  EXPECT_EQ(top.pixels, (std::vector<uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}));
}

// One DXT1 block of two colours and four 2-bit indices per row, pixel 0 in the lowest bits.
Bytes Dxt1Block(uint16_t colour0, uint16_t colour1, const uint8_t (&rows)[4]) {
  // Both colours are stored low byte first. Their order matters, because comparing them as numbers
  // selects the three-colour or the four-colour mode.
  Bytes block = {static_cast<uint8_t>(colour0), static_cast<uint8_t>(colour0 >> 8),
                 static_cast<uint8_t>(colour1), static_cast<uint8_t>(colour1 >> 8)};
  // One byte per row, top row first, which completes the 8 bytes of a block.
  block.insert(block.end(), std::begin(rows), std::end(rows));
  return block;
}

TEST(DdsReaderTest, Dxt1KeepsItsOneBitAlpha) {
  constexpr uint16_t kBlue565 = 0x001F, kRed565 = 0xF800;
  // Colour 0 not above colour 1: three colours and transparent black for index 3.
  const uint8_t indices[4] = {0b11100100, 0xFF, 0xFF, 0xFF};  // row 0 uses indices 0, 1, 2, 3
  // Blue is 0x001F and red 0xF800, so blue first gives the three-colour mode. Row 0 then shows
  // blue, red, their average and transparent black; the 0xFF rows use index 3 throughout, so
  // pixels 3 to 15 are all transparent.
  DecodedImage threeColour =
      MustDecode(MakeDds(Compressed(4, 4, "DXT1"), Dxt1Block(kBlue565, kRed565, indices)));
  ASSERT_EQ(threeColour.pixels.size(), 16u);
  EXPECT_EQ(threeColour.pixels[0], 0xFF0000FFu);
  EXPECT_EQ(threeColour.pixels[1], 0xFFFF0000u);
  EXPECT_TRUE(PixelNear(threeColour.pixels[2], 0xFF800080, 2));  // halfway
  for (int i = 3; i < 16; ++i) EXPECT_EQ(threeColour.pixels[i], 0x00000000u) << i;

  // Colour 0 above colour 1: four opaque colours.
  DecodedImage fourColour =
      MustDecode(MakeDds(Compressed(4, 4, "DXT1"), Dxt1Block(kRed565, kBlue565, indices)));
  EXPECT_EQ(fourColour.pixels[0], 0xFFFF0000u);
  // In this mode index 3 mixes one part of colour 0 with two parts of colour 1: red 255 / 3 = 85 =
  // 0x55 and blue 170 = 0xAA. The tolerance leaves room for rounding.
  EXPECT_TRUE(PixelNear(fourColour.pixels[3], 0xFF5500AA, 2));  // a third of the way from red
  for (uint32_t pixel : fourColour.pixels) EXPECT_EQ(pixel >> 24, 0xFFu);
}

struct BlockCase {
  const char* fourCc;
  int squishFlags;
  uint32_t expected[4];  // the four quarters after the format's alpha precision
};

// The quarters picture as RGBA bytes, the layout squish compresses from.
std::vector<uint8_t> QuartersRgba(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t argb = QuarterColourAt(x, y);
      // Takes the packed ARGB value apart into separate bytes in the order red, green, blue,
      // alpha.
      rgba.insert(rgba.end(), {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                               static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)});
    }
  }
  return rgba;
}

TEST(DdsReaderTest, DecodesDxtBlocksWithTheirAlpha) {
  const BlockCase cases[] = {
      // DXT1: alpha below half becomes transparent black, the rest opaque.
      {"DXT1", squish::kDxt1, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000}},
      // DXT3: 4-bit alpha, so half comes back as 8/15.
      {"DXT3", squish::kDxt3, {0xFFFF0000, 0x8800FF00, 0xFF0000FF, 0x00FFFFFF}},
      {"DXT5", squish::kDxt5, {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF}},
  };
  // Each quarter of the 8x8 picture is 4x4, exactly one block, so no block mixes two colours and a
  // tolerance of 1 is enough.
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.fourCc);
    const std::vector<uint8_t> rgba = QuartersRgba(8, 8);
    Bytes blocks(squish::GetStorageRequirements(8, 8, c.squishFlags));
    squish::CompressImage(rgba.data(), 8, 8, blocks.data(), c.squishFlags);
    DecodedImage image = MustDecode(MakeDds(Compressed(8, 8, c.fourCc), blocks));
    ASSERT_EQ(image.pixels.size(), 64u);
    for (int i = 0; i < 64; ++i) {
      // Turns a pixel index into its quarter, counted left to right and then down. Pixel 36 is at
      // row 4, column 4, which gives 1 * 2 + 1 = 3, the bottom right quarter.
      const int quarter = (i / 8 / 4) * 2 + (i % 8) / 4;
      EXPECT_TRUE(PixelNear(image.pixels[i], c.expected[quarter], 1)) << "pixel " << i;
    }
  }
}

TEST(DdsReaderTest, DecodesPicturesThatEndInsideABlock) {
  // 5x3 needs two blocks side by side; the parts of the blocks outside the picture are dropped.
  std::vector<uint8_t> rgba(5 * 3 * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 3] = 0xFF;  // opaque red
  Bytes blocks(squish::GetStorageRequirements(5, 3, squish::kDxt5));
  squish::CompressImage(rgba.data(), 5, 3, blocks.data(), squish::kDxt5);
  DecodedImage image = MustDecode(MakeDds(Compressed(5, 3, "DXT5"), blocks));
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 3);
  // Comparing the whole vector checks the count too: 15 pixels, not the 32 that two full blocks
  // hold.
  EXPECT_EQ(image.pixels, std::vector<uint32_t>(15, 0xFFFF0000));
}

TEST(DdsReaderTest, UndoesPremultipliedAlphaOfDxt2) {
  // Alpha 8/15 everywhere; the stored red is already multiplied by it.
  Bytes block = {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88};
  const uint8_t indices[4] = {0, 0, 0, 0};
  // Red 17 of 31 expands to about 140, slightly more than the alpha of 136. Dividing the alpha out
  // gives about 262, so the expected 0xFF is reached only if the result is capped at 255 and does
  // not wrap.
  const uint16_t premultipliedRed = 17 << 11;  // 136 of 255
  Bytes colour = Dxt1Block(premultipliedRed, 0, indices);
  block.insert(block.end(), colour.begin(), colour.end());
  DecodedImage image = MustDecode(MakeDds(Compressed(4, 4, "DXT2"), block));
  EXPECT_TRUE(PixelNear(image.pixels[0], 0x88FF0000, 4));
}

TEST(DdsReaderTest, AcceptsFilesWrittenByImageMagick) {
  struct Fixture {
    const char* name;
    int tolerance;
    bool opaque;  // ImageMagick writes DXT1 without its alpha
  };
  // The uncompressed file must match exactly, while the DXT files get a tolerance of 2 for
  // compression loss.
  for (const Fixture& f :
       {Fixture{"quad_magick_argb.dds", 0, false}, Fixture{"quad_magick_dxt5.dds", 2, false},
        Fixture{"quad_magick_dxt1.dds", 2, true}}) {
    SCOPED_TRACE(f.name);
    DecodedImage image = MustDecode(test_util::ReadFixture(f.name));
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Where the file carries no alpha, the expected colour keeps its red, green and blue and
        // is made opaque.
        const uint32_t expected = QuarterColourAt(x, y) | (f.opaque ? 0xFF000000 : 0);
        EXPECT_TRUE(PixelNear(image.pixels[y * 8 + x], expected, f.tolerance)) << x << "," << y;
      }
    }
  }
}

// A named kind of damage, applied in place to a copy of a file that was valid before.
struct CorruptCase {
  const char* what;
  std::function<void(Bytes&)> damage;
};

TEST(DdsReaderTest, RefusesFilesThatLieAboutThemselves) {
  const Bytes valid = MakeDds(DdsFields{}, Bytes(16, 0xAB));
  const Bytes validDxt = MakeDds(Compressed(4, 4, "DXT5"), Bytes(16, 0));
  // The offsets are those MakeDds lays out. Some cases would pass a careless size check: a width
  // of 0x40000001 at 4 bytes per pixel wraps to 4 bytes a row in 32 bits, which the 16-byte
  // payload covers. With bit count 16 there is also enough data, so the masks must cause the
  // refusal.
  const CorruptCase cases[] = {
      {"only the magic", [](Bytes& b) { b.resize(4); }},
      {"description cut short", [](Bytes& b) { b.resize(127); }},
      {"wrong description size", [](Bytes& b) { SetU32(b, 4, 0); }},
      {"wrong pixel format size", [](Bytes& b) { SetU32(b, 76, 24); }},
      {"zero width", [](Bytes& b) { SetU32(b, 16, 0); }},
      {"zero height", [](Bytes& b) { SetU32(b, 12, 0); }},
      {"width past the limit", [](Bytes& b) { SetU32(b, 16, kMaxImageSide + 1); }},
      {"absurd height", [](Bytes& b) { SetU32(b, 12, 0xFFFFFFFF); }},
      {"width that overflows 32 bits of bytes", [](Bytes& b) { SetU32(b, 16, 0x40000001); }},
      {"cube map", [](Bytes& b) { SetU32(b, 112, 0x200 | 0xFC00); }},
      {"volume", [](Bytes& b) { SetU32(b, 112, 0x200000); }},
      {"depth of two", [](Bytes& b) { SetU32(b, 8, 0x1007 | 0x800000), SetU32(b, 24, 2); }},
      {"pixel data one byte short", [](Bytes& b) { b.pop_back(); }},
      {"no pixel data", [](Bytes& b) { b.resize(128); }},
      {"bit count 0", [](Bytes& b) { SetU32(b, 88, 0); }},
      {"bit count 7", [](Bytes& b) { SetU32(b, 88, 7); }},
      {"bit count 64", [](Bytes& b) { SetU32(b, 88, 64); }},
      {"masks wider than the pixel", [](Bytes& b) { SetU32(b, 88, 16); }},
      {"no masks at all",
       [](Bytes& b) {
         for (int at : {92, 96, 100, 104}) SetU32(b, at, 0);
       }},
      {"paletted", [](Bytes& b) { SetU32(b, 80, 0x20); }},
      {"no format flags", [](Bytes& b) { SetU32(b, 80, 0); }},
      {"unknown FourCC",
       [](Bytes& b) { SetU32(b, 80, kFourCcFlag), SetU32(b, 84, FourCc("ATI2")); }},
      {"Direct3D format number", [](Bytes& b) { SetU32(b, 80, kFourCcFlag), SetU32(b, 84, 113); }},
      {"DX10 header", [](Bytes& b) { SetU32(b, 80, kFourCcFlag), SetU32(b, 84, FourCc("DX10")); }},
  };
  for (const CorruptCase& c : cases) {
    // Every case damages its own copy, so a refusal comes from that one change and not from
    // earlier ones.
    Bytes file = valid;
    c.damage(file);
    DecodedImage image;
    image.width = 99;  // a refusal must also clear what was there
    std::string error;
    EXPECT_TRUE(RefusedCleanly(DecodeImage(file.data(), file.size(), image, error), image, error))
        << c.what;
  }
  // These start from a single 16-byte DXT5 block. A 16384x16384 picture would need 4096 * 4096
  // blocks, 256 MiB, so the claimed size has to be checked against the data at hand.
  const CorruptCase blockCases[] = {
      {"blocks one byte short", [](Bytes& b) { b.pop_back(); }},
      {"huge picture, one block of data",
       [](Bytes& b) { SetU32(b, 12, 16384), SetU32(b, 16, 16384); }},
  };
  for (const CorruptCase& c : blockCases) {
    Bytes file = validDxt;
    c.damage(file);
    DecodedImage image;
    std::string error;
    // Calls ReadDds directly, so the refusal is seen to come from the DDS reader itself and not
    // from DecodeImage around it.
    EXPECT_TRUE(RefusedCleanly(ReadDds(file.data(), file.size(), image, error), image, error))
        << c.what;
  }
}

TEST(DdsReaderTest, SurvivesEveryTruncationAndDamagedHeaderByte) {
  // One file per decoding path, masks and blocks, each with exactly the payload it needs: 2 * 2 *
  // 4 bytes, and two DXT1 blocks of 8 bytes for 8x4.
  for (const Bytes& whole : {MakeDds(DdsFields{}, Bytes(16, 0x5A)),
                             MakeDds(Compressed(8, 4, "DXT1"), Bytes(16, 0x5A))}) {
    // 4 and 128 bound the header after the magic. The byte values include zero, the largest byte
    // and both sides of the sign bit, where size arithmetic tends to go wrong.
    test_util::ExpectCutsAndDamageHandled(whole, 4, 128, {0x00, 0x01, 0x7F, 0x80, 0xFF});
  }
}

}  // namespace
}  // namespace vantrel
