// The DDS and TGA files the generator writes come back through the game's picture decoder
// pixel for pixel, alpha included.
#include "assetgen/image_writers.h"

#include <gtest/gtest.h>

#include "render/image_decoder.h"

namespace vantrel::assetgen {
namespace {

// A picture with every kind of pixel the game's art has: opaque, half-transparent, clear, and
// colours that tell the channels and rows apart.
Image SamplePicture() {
  Image image(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const uint32_t alpha = (x * 60 + y * 20) & 0xFF;
      image.At(x, y) = alpha << 24 | uint32_t(x * 50) << 16 | uint32_t(y * 100) << 8 | 0x3C;
    }
  }
  image.At(0, 0) = 0xFF102030;
  image.At(4, 2) = 0x00000000;
  return image;
}

class ImageWritersTest : public testing::TestWithParam<bool> {};

TEST_P(ImageWritersTest, DecoderReadsBackEveryPixel) {
  const Image image = SamplePicture();
  const std::vector<uint8_t> bytes = GetParam() ? EncodeDds(image) : EncodeTga(image);
  DecodedImage decoded;
  std::string error;
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), decoded, error)) << error;
  EXPECT_EQ(decoded.width, 5);
  EXPECT_EQ(decoded.height, 3);
  EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST_P(ImageWritersTest, OnePixelPictureDecodes) {
  const Image image(1, 1, 0x80FF00FF);
  const std::vector<uint8_t> bytes = GetParam() ? EncodeDds(image) : EncodeTga(image);
  DecodedImage decoded;
  std::string error;
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), decoded, error)) << error;
  EXPECT_EQ(decoded.pixels, image.pixels);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageWritersTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Dds" : "Tga"; });

TEST(ImageWritersTest, DdsHasTheFixedHeaderSize) {
  const std::vector<uint8_t> bytes = EncodeDds(Image(4, 2));
  ASSERT_EQ(bytes.size(), 128u + 4 * 2 * 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "DDS ");
}

}  // namespace
}  // namespace vantrel::assetgen
