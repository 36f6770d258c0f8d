// Targa pictures: both origins, run-length data, the pixel layouts, and headers that do not fit
// the bytes behind them.
#include "render/tga_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "render/image_decoder.h"

namespace vantrel {
namespace {

using test_util::Bytes;
using test_util::PutU16;
using test_util::QuarterColourAt;
using test_util::RefusedCleanly;

// Bits of the header's descriptor byte. Without kTopLeft the bottom row is stored first. The low
// four bits give the number of alpha bits, which is why 8 is added to these flags for 32-bit
// pictures.
constexpr uint8_t kTopLeft = 0x20;
constexpr uint8_t kRightToLeft = 0x10;

// The defaults describe a valid 2 x 2 uncompressed 32-bit picture without a colour map, so a test
// changes only the fields it is about.
struct TgaFields {
  uint8_t idLength = 0;
  uint8_t mapType = 0;
  uint8_t imageType = 2;
  uint16_t mapFirst = 0;
  uint16_t mapLength = 0;
  uint8_t mapBits = 0;
  uint16_t width = 2;
  uint16_t height = 2;
  uint8_t pixelBits = 32;
  uint8_t descriptor = kTopLeft | 8;  // eight alpha bits
};

// The 18-byte header followed by `rest` (id text, colour map and pixel data).
Bytes MakeTga(const TgaFields& fields, const Bytes& rest) {
  // Written field by field, since the struct's own memory layout may contain padding that the file
  // format does not have. Nothing checks that rest fits the fields, which is what lets the refusal
  // tests build headers that lie.
  Bytes out = {fields.idLength, fields.mapType, fields.imageType};
  PutU16(out, fields.mapFirst);
  PutU16(out, fields.mapLength);
  out.push_back(fields.mapBits);
  PutU16(out, 0);  // x origin
  PutU16(out, 0);  // y origin
  PutU16(out, fields.width);
  PutU16(out, fields.height);
  out.push_back(fields.pixelBits);
  out.push_back(fields.descriptor);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

// A 2x2 picture: A B on the top row, C D below, stored as BGRA.
const Bytes kA = {0x33, 0x22, 0x11, 0x80}, kB = {0x66, 0x55, 0x44, 0xFF},
            kC = {0x99, 0x88, 0x77, 0x00}, kD = {0xCC, 0xBB, 0xAA, 0xFF};
// The stored order is blue, green, red, alpha, so kA's bytes 33 22 11 80 become 0x80112233. C
// keeps its colour although its alpha is 0.
const std::vector<uint32_t> kAbcd = {0x80112233, 0xFF445566, 0x00778899, 0xFFAABBCC};
// For layouts that carry no alpha, where the reader must fill in 0xFF.
const std::vector<uint32_t> kAbcdOpaque = {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC};

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Drops the alpha byte and leaves blue, green, red, the order of 24-bit pixels and map entries.
// The input needs at least three bytes.
Bytes Rgb(const Bytes& bgra) {
  return Bytes(bgra.begin(), bgra.begin() + 3);
}

// Size, id length and map fields keep their defaults, so colour-mapped cases have to set the map
// fields afterwards.
TgaFields Fields(uint8_t imageType, uint8_t pixelBits, uint8_t descriptor) {
  TgaFields fields;
  fields.imageType = imageType;
  fields.pixelBits = pixelBits;
  fields.descriptor = descriptor;
  return fields;
}

struct LayoutCase {
  const char* layout;
  Bytes file;
  std::vector<uint32_t> expected;
};

TEST(TgaReaderTest, DecodesEachLayoutTopRowFirst) {
  // Type 1 holds one-byte indices into a map stored ahead of them; type 9 is the same with
  // run-length packets. A 24-bit map gives opaque colours, while the 32-bit one keeps the alpha of
  // its entries.
  TgaFields mapped = Fields(1, 8, kTopLeft);
  mapped.mapType = 1;
  mapped.mapLength = 3;
  mapped.mapBits = 24;
  const Bytes map24 = Join({Rgb(kA), Rgb(kB), Rgb(kD)});
  TgaFields mappedRle = mapped;
  mappedRle.imageType = 9;
  mappedRle.mapBits = 32;
  TgaFields withId = Fields(2, 24, kTopLeft);
  withId.idLength = 3;

  // Expected pixels run from the top left whatever the stored order. In a packet header the top
  // bit marks a run and the low seven bits hold the count less one: 0x82 is a run of three, 0x03
  // four raw pixels. In the bottom-left run case D D D A fills the lower row with D D and the
  // upper with D A. In the 16-bit case, bytes 00 7C form 0x7C00, five full red bits, which widen
  // to 0xFF0000.
  const LayoutCase cases[] = {
      {"32-bit, top-left origin", MakeTga(Fields(2, 32, kTopLeft | 8), Join({kA, kB, kC, kD})),
       kAbcd},
      {"32-bit, bottom-left origin", MakeTga(Fields(2, 32, 8), Join({kC, kD, kA, kB})), kAbcd},
      {"32-bit, top-right origin",
       MakeTga(Fields(2, 32, kTopLeft | kRightToLeft | 8), Join({kB, kA, kD, kC})), kAbcd},
      {"32-bit, bottom-right origin",
       MakeTga(Fields(2, 32, kRightToLeft | 8), Join({kD, kC, kB, kA})), kAbcd},
      {"24-bit", MakeTga(Fields(2, 24, kTopLeft), Join({Rgb(kA), Rgb(kB), Rgb(kC), Rgb(kD)})),
       kAbcdOpaque},
      {"16-bit X1R5G5B5",
       MakeTga(Fields(2, 16, kTopLeft), {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}),
       {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}},
      {"8-bit greyscale",
       MakeTga(Fields(3, 8, kTopLeft), {0x00, 0x40, 0x80, 0xFF}),
       {0xFF000000, 0xFF404040, 0xFF808080, 0xFFFFFFFF}},
      {"greyscale with alpha",
       MakeTga(Fields(3, 16, kTopLeft | 8), {0x40, 0x80, 0, 0, 0, 0, 0xFF, 0xFF}),
       {0x80404040, 0x00000000, 0x00000000, 0xFFFFFFFF}},
      {"run-length 32-bit, a raw packet across both rows",
       MakeTga(Fields(10, 32, kTopLeft | 8), Join({{0x03}, kA, kB, kC, kD})), kAbcd},
      {"run-length 32-bit, a run across both rows, bottom-left",
       MakeTga(Fields(10, 32, 8), Join({{0x82}, kD, {0x00}, kA})),
       {0xFFAABBCC, 0x80112233, 0xFFAABBCC, 0xFFAABBCC}},
      {"run-length 24-bit",
       MakeTga(Fields(10, 24, kTopLeft), Join({{0x81}, Rgb(kA), {0x01}, Rgb(kC), Rgb(kD)})),
       {0xFF112233, 0xFF112233, 0xFF778899, 0xFFAABBCC}},
      // An index past the end of the colour map takes entry 0 rather than reading past the map.
      {"colour-mapped, 24-bit map",
       MakeTga(mapped, Join({map24, {0, 1, 2, 200}})),
       {0xFF112233, 0xFF445566, 0xFFAABBCC, 0xFF112233}},
      {"run-length colour-mapped, 32-bit map",
       MakeTga(mappedRle, Join({kA, kB, kD, {0x81, 2, 0x01, 0, 1}})),
       {0xFFAABBCC, 0xFFAABBCC, 0x80112233, 0xFF445566}},
      {"with an id text",
       MakeTga(withId, Join({{'a', 'b', 'c'}, Rgb(kA), Rgb(kB), Rgb(kC), Rgb(kD)})), kAbcdOpaque},
  };
  for (const LayoutCase& c : cases) {
    DecodedImage image;
    std::string error;
    // DecodeImage gets only bytes and no file name, so these cases also show that it finds its way
    // to the Targa reader from the contents.
    ASSERT_TRUE(DecodeImage(c.file.data(), c.file.size(), image, error))
        << c.layout << ": " << error;
    EXPECT_EQ(image.width, 2) << c.layout;
    EXPECT_EQ(image.height, 2) << c.layout;
    EXPECT_EQ(image.pixels, c.expected) << c.layout;
  }
}

TEST(TgaReaderTest, AcceptsFilesWrittenByImageMagick) {
  for (const char* name : {"quad_magick.tga", "quad_magick_rle.tga"}) {
    const Bytes file = test_util::ReadFixture(name);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeImage(file.data(), file.size(), image, error)) << name << ": " << error;
    // The size has to be right before the loops run, because they index 64 pixels without a check
    // of their own.
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(image.pixels[y * 8 + x], QuarterColourAt(x, y)) << name << " " << x << "," << y;
      }
    }
  }
}

// With these fields a 2 x 2 picture needs two map entries of three bytes and four one-byte
// indices, ten bytes in all. The cases below pass Bytes(10, 0) for that reason and then spoil one
// field.
void MakeColourMapped(TgaFields& s) {
  s.imageType = 1, s.mapType = 1, s.mapLength = 2, s.mapBits = 24, s.pixelBits = 8;
}

struct CorruptCase {
  const char* what;
  std::function<Bytes()> make;
};

TEST(TgaReaderTest, RefusesHeadersThatDoNotFitTheirBytes) {
  const Bytes pixels = Join({kA, kB, kC, kD});
  // Returns a maker that builds the file when its case runs. It captures change and rest by value
  // because both parameters are gone by the time it is called.
  auto with = [&](std::function<void(TgaFields&)> change, Bytes rest) {
    return [change, rest] {
      TgaFields fields;
      change(fields);
      return MakeTga(fields, rest);
    };
  };
  // The four pixels take 16 bytes, so an id text of 255 or a map of 1000 entries runs past the
  // end. The last cases break the packets instead: 0x83 announces a run of four but has two of its
  // pixel's four bytes, and 0x82 with kA fills only three of the four pixels.
  const CorruptCase cases[] = {
      {"empty", [] { return Bytes{}; }},
      {"header cut short",
       [] {
         // The default header is 18 bytes with nothing after it; dropping one leaves 17.
         Bytes header = MakeTga({}, {});
         header.pop_back();
         return header;
       }},
      {"no picture type", with([](TgaFields& s) { s.imageType = 0; }, pixels)},
      {"unknown picture type", with([](TgaFields& s) { s.imageType = 4; }, pixels)},
      {"compressed colour-mapped type 32", with([](TgaFields& s) { s.imageType = 32; }, pixels)},
      {"colour map type 2", with([](TgaFields& s) { s.mapType = 2; }, pixels)},
      {"zero width", with([](TgaFields& s) { s.width = 0; }, pixels)},
      {"zero height", with([](TgaFields& s) { s.height = 0; }, pixels)},
      {"width past the limit", with([](TgaFields& s) { s.width = kMaxImageSide + 1; }, pixels)},
      {"7-bit true colour", with([](TgaFields& s) { s.pixelBits = 7; }, pixels)},
      {"8-bit true colour", with([](TgaFields& s) { s.pixelBits = 8; }, pixels)},
      {"24-bit greyscale", with([](TgaFields& s) { s.imageType = 3, s.pixelBits = 24; }, pixels)},
      {"pixel data one byte short",
       with([](TgaFields&) {}, Bytes(pixels.begin(), pixels.end() - 1))},
      {"no pixel data", with([](TgaFields&) {}, {})},
      {"id text past the end", with([](TgaFields& s) { s.idLength = 255; }, pixels)},
      {"true colour with a colour map",
       with([](TgaFields& s) { s.mapType = 1, s.mapLength = 1, s.mapBits = 24; }, pixels)},
      {"colour-mapped without a map",
       with([](TgaFields& s) { MakeColourMapped(s), s.mapType = 0; }, Bytes(10, 0))},
      {"colour map of no entries",
       with([](TgaFields& s) { MakeColourMapped(s), s.mapLength = 0; }, Bytes(10, 0))},
      {"colour map of 12-bit entries",
       with([](TgaFields& s) { MakeColourMapped(s), s.mapBits = 12; }, Bytes(10, 0))},
      {"colour map starting at entry 1",
       with([](TgaFields& s) { MakeColourMapped(s), s.mapFirst = 1; }, Bytes(10, 0))},
      {"24-bit colour indices",
       with([](TgaFields& s) { MakeColourMapped(s), s.pixelBits = 24; }, Bytes(20, 0))},
      {"colour map past the end",
       with([](TgaFields& s) { MakeColourMapped(s), s.mapLength = 1000; }, Bytes(10, 0))},
      {"run-length without packets", with([](TgaFields& s) { s.imageType = 10; }, {})},
      {"run-length raw packet cut short",
       with([](TgaFields& s) { s.imageType = 10; }, Join({{0x03}, kA, kB, kC}))},
      {"run-length run without its pixel",
       with([](TgaFields& s) { s.imageType = 10; }, {0x83, 1, 2})},
      {"run-length ending a pixel early",
       with([](TgaFields& s) { s.imageType = 10; }, Join({{0x82}, kA}))},
  };
  for (const CorruptCase& c : cases) {
    const Bytes file = c.make();
    DecodedImage image;
    image.pixels.push_back(1);  // a refusal must also clear what was there
    std::string error;
    EXPECT_TRUE(RefusedCleanly(DecodeImage(file.data(), file.size(), image, error), image, error))
        << c.what;
  }
}

TEST(TgaReaderTest, SurvivesEveryTruncationAndDamagedHeaderByte) {
  TgaFields mappedRle = Fields(9, 8, kTopLeft);
  mappedRle.mapType = 1;
  mappedRle.mapLength = 2;
  mappedRle.mapBits = 32;
  // All three files are valid when whole. The first spends its packets as one raw pixel, a run of
  // two and one raw pixel; the second is a single run of four pixels of map entry 1; the third has
  // no packets.
  const Bytes files[] = {
      MakeTga(Fields(10, 32, 8), Join({{0x00}, kA, {0x81}, kB, {0x00}, kC})),
      MakeTga(mappedRle, Join({kA, kB, {0x83, 1}})),
      MakeTga(Fields(2, 24, kTopLeft), Join({Rgb(kA), Rgb(kB), Rgb(kC), Rgb(kD)})),
  };
  for (const Bytes& whole : files) {
    // The range 0 to 18 is the whole header. The values include both extremes as well as 0x0A, the
    // run-length true-colour type, and 0x20, the top-left bit, so damage can also turn one
    // plausible header into another.
    test_util::ExpectCutsAndDamageHandled(whole, 0, 18,
                                          {0x00, 0x01, 0x08, 0x0A, 0x20, 0x7F, 0x80, 0xFF});
  }
}

}  // namespace
}  // namespace vantrel
