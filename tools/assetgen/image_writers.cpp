// DDS and TGA encoding of generated pictures.
#include "assetgen/image_writers.h"

#include "assetgen/byte_writer.h"

namespace vantrel::assetgen {

namespace {

// Surface description flags: caps, height, width, pitch and pixel format are filled in.
constexpr uint32_t kDescriptionFlags = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000;
constexpr uint32_t kDescriptionBytes = 124;
constexpr uint32_t kPixelFormatBytes = 32;
constexpr uint32_t kRgbWithAlpha = 0x40 | 0x1;
constexpr uint32_t kCapsTexture = 0x1000;

void PutPixels(std::vector<uint8_t>& out, const Image& image) {
  // ARGB words stored little-endian are the bytes B, G, R, A: what both formats keep.
  for (uint32_t pixel : image.pixels) PutU32(out, pixel);
}

}  // namespace

std::vector<uint8_t> EncodeDds(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(128 + image.pixels.size() * 4);
  PutU32(out, 0x20534444);  // "DDS "
  PutU32(out, kDescriptionBytes);
  PutU32(out, kDescriptionFlags);
  PutU32(out, image.height);
  PutU32(out, image.width);
  PutU32(out, image.width * 4);  // pitch in bytes
  PutU32(out, 0);                // depth
  PutU32(out, 0);                // mip map count
  for (int i = 0; i < 11; ++i) PutU32(out, 0);
  PutU32(out, kPixelFormatBytes);
  PutU32(out, kRgbWithAlpha);
  PutU32(out, 0);  // no FourCC
  PutU32(out, 32);
  PutU32(out, 0x00FF0000);
  PutU32(out, 0x0000FF00);
  PutU32(out, 0x000000FF);
  PutU32(out, 0xFF000000);
  PutU32(out, kCapsTexture);
  for (int i = 0; i < 4; ++i) PutU32(out, 0);  // caps 2 to 4, reserved
  PutPixels(out, image);
  return out;
}

std::vector<uint8_t> EncodeTga(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(18 + image.pixels.size() * 4);
  PutU8(out, 0);                              // no image id
  PutU8(out, 0);                              // no colour map
  PutU8(out, 2);                              // uncompressed true colour
  for (int i = 0; i < 5; ++i) PutU8(out, 0);  // colour map specification
  PutU16(out, 0);                             // x origin
  PutU16(out, 0);                             // y origin
  PutU16(out, image.width);
  PutU16(out, image.height);
  PutU8(out, 32);
  PutU8(out, 0x20 | 8);  // top row first, 8 alpha bits
  PutPixels(out, image);
  return out;
}

}  // namespace vantrel::assetgen
