// Telling the picture formats apart, and what is neither.
#include "render/image_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image_test_util.h"

namespace vantrel {
namespace {

using test_util::Bytes;
using test_util::RefusedCleanly;

TEST(ImageDecoderTest, RefusesWhatIsNeitherDdsNorTga) {
  // A PNG signature and the start of a header chunk giving 8 x 8, so the size is plausible and the
  // format alone is wrong.
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                     'I',  'H', 'D', 'R', 0,    0,    0,    8,    0, 0, 0, 8};
  const Bytes text(40, 'x');
  const struct {
    const char* what;
    const uint8_t* data;
    std::size_t size;
  } cases[] = {
      {"no bytes at all", nullptr, 0},
      {"an empty buffer", text.data(), 0},
      {"a PNG picture", png.data(), png.size()},
      {"plain text", text.data(), text.size()},
  };
  for (const auto& c : cases) {
    DecodedImage image;
    std::string error;
    // Both references are read inside RefusedCleanly, after DecodeImage has returned, so they show
    // what the decoder left behind.
    EXPECT_TRUE(RefusedCleanly(DecodeImage(c.data, c.size, image, error), image, error)) << c.what;
  }
}

TEST(ImageDecoderTest, RecognisesDdsByItsMagicAndTgaByItsHeader) {
  for (const char* name : {"quad_magick_dxt5.dds", "quad_magick_rle.tga"}) {
    // The decoder gets bytes and a size but no name, so the extension cannot help it; both
    // fixtures are 8 x 8, hence 64 pixels.
    const Bytes file = test_util::ReadFixture(name);
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(DecodeImage(file.data(), file.size(), image, error)) << name << ": " << error;
    EXPECT_EQ(image.pixels.size(), 64u) << name;
  }
}

}  // namespace
}  // namespace vantrel
