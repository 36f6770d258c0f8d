// Targa header and data checks in our hands, pixel decoding by stb_image.
#include "render/tga_reader.h"

#include <algorithm>
#include <optional>

// The one copy of stb_image in the program, private to this file and cut down to Targa.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>

namespace vantrel {

namespace {

static_assert(STBI_MAX_DIMENSIONS == kMaxImageSide);

constexpr std::size_t kHeaderBytes = 18;

// Picture types, without the run-length bit (8).
constexpr int kColourMapped = 1;
constexpr int kTrueColour = 2;
constexpr int kGreyscale = 3;
constexpr int kRunLength = 8;

// Image descriptor bits.
constexpr uint8_t kRightToLeft = 0x10;

struct TgaHeader {
  int idLength, colourMapType, imageType;
  int mapFirst, mapLength, mapEntryBits;
  int width, height, pixelBits;
  uint8_t descriptor;

  int BaseType() const { return imageType & ~kRunLength; }
  bool RunLength() const { return (imageType & kRunLength) != 0; }
};

int ReadU16(const uint8_t* p) {
  return p[0] | p[1] << 8;
}

TgaHeader ParseHeader(const uint8_t* p) {
  TgaHeader h{};
  h.idLength = p[0];
  h.colourMapType = p[1];
  h.imageType = p[2];
  h.mapFirst = ReadU16(p + 3);
  h.mapLength = ReadU16(p + 5);
  h.mapEntryBits = p[7];
  h.width = ReadU16(p + 12);  // the origin fields at 8..11 only place the picture on a screen
  h.height = ReadU16(p + 14);
  h.pixelBits = p[16];
  h.descriptor = p[17];
  return h;
}

bool PixelBitsFit(const TgaHeader& h) {
  switch (h.BaseType()) {
    case kColourMapped:
      return h.pixelBits == 8 || h.pixelBits == 16;
    case kTrueColour:
      return h.pixelBits == 15 || h.pixelBits == 16 || h.pixelBits == 24 || h.pixelBits == 32;
    case kGreyscale:
      return h.pixelBits == 8 || h.pixelBits == 16;
    default:
      return false;
  }
}

int BytesForBits(int bits) {
  return (bits + 7) / 8;
}

// Bytes of the header, the picture's id text and its colour map: where the pixel data starts.
uint64_t PixelDataOffset(const TgaHeader& h) {
  uint64_t offset = kHeaderBytes + static_cast<uint64_t>(h.idLength);
  if (h.colourMapType == 1) {
    offset += static_cast<uint64_t>(h.mapLength) * BytesForBits(h.mapEntryBits);
  }
  return offset;
}

bool CheckColourMap(const TgaHeader& h, std::string& error) {
  if (h.BaseType() != kColourMapped) {
    if (h.colourMapType == 0) return true;
    error = "TGA true-colour and greyscale pictures with a colour map are not supported";
    return false;
  }
  const int bits = h.mapEntryBits;
  if (h.colourMapType != 1 || h.mapLength < 1 ||
      (bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32)) {
    error = "TGA colour map is missing or has " + std::to_string(bits) + "-bit entries";
    return false;
  }
  // Such a map shifts every pixel's index by its first entry, which the decoder does not do.
  if (h.mapFirst != 0) {
    error =
        "TGA colour maps that start at entry " + std::to_string(h.mapFirst) + " are not supported";
    return false;
  }
  return true;
}

// Where the run-length coded pixel data ends, or nothing when it runs past the file before
// `pixels` pixels are coded.
std::optional<uint64_t> RunLengthEnd(const uint8_t* data, std::size_t size, uint64_t offset,
                                     uint64_t pixels, int pixelBytes) {
  while (pixels > 0) {
    if (offset >= size) return std::nullopt;
    // A packet covers 1..128 pixels: a run repeats one pixel value, a raw packet lists them all.
    const uint8_t packet = data[offset++];
    const uint64_t count = (packet & 0x7F) + 1u;
    offset += (packet & 0x80) ? pixelBytes : count * pixelBytes;
    pixels -= std::min(count, pixels);
  }
  if (offset > size) return std::nullopt;
  return offset;
}

bool CheckPixelData(const TgaHeader& h, const uint8_t* data, std::size_t size, std::string& error) {
  const uint64_t offset = PixelDataOffset(h);
  const uint64_t pixels = static_cast<uint64_t>(h.width) * h.height;
  const int pixelBytes = BytesForBits(h.pixelBits);
  if (offset > size) {
    error = "TGA id text or colour map runs past the end of the file";
    return false;
  }
  if (h.RunLength()) {
    if (RunLengthEnd(data, size, offset, pixels, pixelBytes)) return true;
    error = "TGA run-length data ends before all " + std::to_string(pixels) + " pixels";
    return false;
  }
  const uint64_t needed = offset + pixels * pixelBytes;
  if (needed <= size) return true;
  error = "TGA pixel data is cut short: " + std::to_string(size) + " of " + std::to_string(needed) +
          " bytes";
  return false;
}

void MirrorRows(DecodedImage& image) {
  for (int y = 0; y < image.height; ++y) {
    auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::reverse(row, row + image.width);
  }
}

}  // namespace

bool LooksLikeTga(const uint8_t* data, std::size_t size) {
  if (data == nullptr || size < kHeaderBytes) return false;
  const TgaHeader h = ParseHeader(data);
  const int type = h.BaseType();
  const bool knownType = (h.imageType & ~(kRunLength | 3)) == 0 && type >= kColourMapped;
  return knownType && h.colourMapType <= 1 && h.width >= 1 && h.height >= 1 && PixelBitsFit(h);
}

bool CheckTgaHeader(const uint8_t* data, std::size_t size, std::string& error) {
  if (!LooksLikeTga(data, size)) {
    error = size < kHeaderBytes
                ? "TGA header is cut short: " + std::to_string(size) + " of 18 bytes"
                : "not a TGA picture: the header names no known picture type";
    return false;
  }
  const TgaHeader h = ParseHeader(data);
  if (h.width > kMaxImageSide || h.height > kMaxImageSide) {
    error = "TGA size " + std::to_string(h.width) + "x" + std::to_string(h.height) +
            " is larger than " + std::to_string(kMaxImageSide) + " pixels a side";
    return false;
  }
  return true;
}

bool ReadTga(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  if (!CheckTgaHeader(data, size, error)) return false;
  const TgaHeader h = ParseHeader(data);
  if (!CheckColourMap(h, error) || !CheckPixelData(h, data, size, error)) return false;

  // stb_image takes the length as an int; the checks above already bound what it reads.
  const int length = static_cast<int>(std::min<std::size_t>(size, INT32_MAX));
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (rgba == nullptr) {
    error = std::string("TGA decoding failed: ") + stbi_failure_reason();
    return false;
  }
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    const stbi_uc* p = rgba + i * 4;
    out.pixels[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                    static_cast<uint32_t>(p[1]) << 8 | p[2];
  }
  stbi_image_free(rgba);
  // stb_image turns bottom-up pictures the right way up but ignores right-to-left rows.
  if (h.descriptor & kRightToLeft) MirrorRows(out);
  return true;
}

}  // namespace vantrel
