// Helpers shared by the picture reader tests: little-endian byte building, fixture files, and
// comparing pixels that a lossy format may shift slightly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "render/image_decoder.h"

namespace vantrel::test_util {

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutU32(Bytes& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// The bytes of tests/render/data/<name>, files written once by common image tools.
inline Bytes ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/tests/render/data/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in.is_open()) << name;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each of the four ARGB channels within `tolerance` of the expected one.
inline ::testing::AssertionResult PixelNear(uint32_t actual, uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[48];
      std::snprintf(text, sizeof text, "pixel 0x%08X, expected 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// The fixtures are 8x8 pictures of four 4x4 quarters: opaque red top left, half-transparent green
// top right, opaque blue bottom left, fully transparent white bottom right.
constexpr uint32_t kQuarterColours[4] = {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF};

inline uint32_t QuarterColourAt(int x, int y) {
  return kQuarterColours[(y / 4) * 2 + x / 4];
}

// Decoding failed cleanly: a reason given, nothing left in the picture.
inline ::testing::AssertionResult RefusedCleanly(bool decoded, const DecodedImage& image,
                                                 const std::string& error) {
  if (decoded) return ::testing::AssertionFailure() << "decoded";
  if (error.empty()) return ::testing::AssertionFailure() << "no reason given";
  if (image.width != 0 || image.height != 0 || !image.pixels.empty()) {
    return ::testing::AssertionFailure() << "the picture was not left empty";
  }
  return ::testing::AssertionSuccess();
}

// Every cut of `whole` short of its full length is refused cleanly, and setting any byte in
// [fromByte, toByte) to any of `values` either decodes a consistent picture or is refused with a
// reason. Each try gets an exact-size buffer, so under the address sanitizer a read past the
// bytes is caught as a read past the allocation.
inline void ExpectCutsAndDamageHandled(const Bytes& whole, std::size_t fromByte, std::size_t toByte,
                                       std::initializer_list<uint8_t> values) {
  for (std::size_t length = 0; length < whole.size(); ++length) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(RefusedCleanly(DecodeImage(cut.data(), cut.size(), image, error), image, error))
        << "length " << length;
  }
  for (std::size_t at = fromByte; at < toByte; ++at) {
    for (uint8_t value : values) {
      Bytes damaged = whole;
      damaged[at] = value;
      DecodedImage image;
      std::string error;
      if (DecodeImage(damaged.data(), damaged.size(), image, error)) {
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
      } else {
        EXPECT_FALSE(error.empty()) << "byte " << at << " set to " << int{value};
      }
    }
  }
}

}  // namespace vantrel::test_util
