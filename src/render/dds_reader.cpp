// DDS container parsing, bit-mask pixel expansion, and DXT blocks through libsquish.
#include "render/dds_reader.h"

#include <squish.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace vantrel {

namespace {

// Turns the bytes of a DDS file into ARGB words. ReadDds first has CheckDdsHeader make sure that
// the header bytes exist and describe a plain 2-D surface of bounded size. The pixel format flags
// then choose between DecodeBlocks, which hands DXT data to libsquish, and DecodeMasked, which
// builds pixels from bit masks. Both compare the data length with the size they need before
// reading pixels, and both rely on the earlier header check. A failure returns false with a text
// in `error`, and ReadDds then leaves the picture empty.
constexpr std::size_t kFileHeaderBytes = 128;  // the magic and the 124-byte surface description
constexpr uint32_t kDescriptionSize = 124;     // bytes, as the description states its own size
constexpr uint32_t kPixelFormatSize = 32;      // bytes

// Description flags.
constexpr uint32_t kHasPitch = 0x8;
constexpr uint32_t kHasDepth = 0x800000;
// Pixel format flags.
constexpr uint32_t kAlphaPixels = 0x1;
constexpr uint32_t kAlphaOnly = 0x2;
constexpr uint32_t kFourCc = 0x4;
constexpr uint32_t kPaletted = 0x20 | 0x8 | 0x10 | 0x1000;  // 8, 4, 2 and 1-bit palettes
constexpr uint32_t kRgb = 0x40;
constexpr uint32_t kYuv = 0x200;
constexpr uint32_t kLuminance = 0x20000;
constexpr uint32_t kBumpDuDv = 0x80000;
// Second capability flags.
constexpr uint32_t kCubeMap = 0x200;
constexpr uint32_t kVolume = 0x200000;

// Puts the first character in the lowest byte, the order ReadU32 gives for the same four bytes in
// a file: "DXT1" is 0x31545844. Going through uint8_t keeps a negative char from spreading its
// sign into the higher bytes.
constexpr uint32_t MakeFourCc(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
         static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

// Built byte by byte, so `p` needs no alignment and the host's byte order does not matter.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct DdsHeader {
  uint32_t size, flags, height, width, pitch, depth;
  uint32_t formatSize, formatFlags, fourCc, bitCount, redMask, greenMask, blueMask, alphaMask;
  uint32_t caps2;
};

// `p` is the start of the file, at least kFileHeaderBytes long.
DdsHeader ParseHeader(const uint8_t* p) {
  // Offsets count from the magic, so each is 4 more than the field's place in the surface
  // description; the pixel format block starts at 76.
  DdsHeader h{};
  h.size = ReadU32(p + 4);
  h.flags = ReadU32(p + 8);
  h.height = ReadU32(p + 12);
  h.width = ReadU32(p + 16);
  h.pitch = ReadU32(p + 20);
  h.depth = ReadU32(p + 24);
  h.formatSize = ReadU32(p + 76);
  h.formatFlags = ReadU32(p + 80);
  h.fourCc = ReadU32(p + 84);
  h.bitCount = ReadU32(p + 88);
  h.redMask = ReadU32(p + 92);
  h.greenMask = ReadU32(p + 96);
  h.blueMask = ReadU32(p + 100);
  h.alphaMask = ReadU32(p + 104);
  h.caps2 = ReadU32(p + 112);
  return h;
}

// For error texts: four printable characters come back quoted, anything else as a decimal number.
// Code 113 has 'q' as its low byte but a zero after it, so it gives 113.
std::string FourCcText(uint32_t code) {
  std::string text;
  for (int i = 0; i < 4; ++i) {
    char c = static_cast<char>((code >> (8 * i)) & 0xFF);
    if (c < 0x20 || c > 0x7E) return std::to_string(code);  // a Direct3D format number
    text += c;
  }
  return "'" + text + "'";
}

bool CheckSurface(const DdsHeader& h, std::string& error) {
  if (h.size != kDescriptionSize || h.formatSize != kPixelFormatSize) {
    error = "DDS header sizes are " + std::to_string(h.size) + " and " +
            std::to_string(h.formatSize) + ", expected 124 and 32";
    return false;
  }
  if (h.caps2 & kCubeMap) {
    error = "DDS cube maps are not supported";
    return false;
  }
  // A depth of 0 or 1 passes even with the depth flag set, since that is still a single 2-D
  // picture.
  if ((h.caps2 & kVolume) || ((h.flags & kHasDepth) && h.depth > 1)) {
    error = "DDS volume textures are not supported";
    return false;
  }
  // Zero must be refused here: DecodeMasked computes height - 1 in unsigned arithmetic, which
  // would wrap.
  if (h.width < 1 || h.height < 1 || h.width > kMaxImageSide || h.height > kMaxImageSide) {
    error = "DDS size " + std::to_string(h.width) + "x" + std::to_string(h.height) +
            " is outside 1.." + std::to_string(kMaxImageSide) + " pixels a side";
    return false;
  }
  return true;
}

// Surplus bytes are accepted, so smaller mip levels stored after the top one do no harm.
bool CheckDataLength(uint64_t needed, std::size_t available, std::string& error) {
  if (needed <= available) return true;
  error = "DDS pixel data is cut short: " + std::to_string(available) + " of " +
          std::to_string(needed) + " bytes";
  return false;
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// ---- DXT blocks -------------------------------------------------------------------------------

struct BlockFormat {
  int squishFlags;
  int blockBytes;
  bool premultiplied;  // DXT2 and DXT4 store colour already multiplied by alpha
};

// DXT2 and DXT3 share one block layout, as do DXT4 and DXT5; the members of a pair differ only in
// the premultiplied mark.
std::optional<BlockFormat> BlockFormatFor(uint32_t fourCc) {
  if (fourCc == MakeFourCc('D', 'X', 'T', '1')) return BlockFormat{squish::kDxt1, 8, false};
  if (fourCc == MakeFourCc('D', 'X', 'T', '2')) return BlockFormat{squish::kDxt3, 16, true};
  if (fourCc == MakeFourCc('D', 'X', 'T', '3')) return BlockFormat{squish::kDxt3, 16, false};
  if (fourCc == MakeFourCc('D', 'X', 'T', '4')) return BlockFormat{squish::kDxt5, 16, true};
  if (fourCc == MakeFourCc('D', 'X', 'T', '5')) return BlockFormat{squish::kDxt5, 16, false};
  return std::nullopt;
}

// Divides by alpha with rounding: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
// channel larger than its alpha would pass 255 and spill into the next one in Argb, hence the
// clamp; zero alpha gives black instead of a division by zero.
uint32_t Unpremultiply(uint32_t channel, uint32_t alpha) {
  if (alpha == 0) return 0;
  return std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha);
}

bool DecodeBlocks(const DdsHeader& h, const BlockFormat& format, const uint8_t* data,
                  std::size_t size, DecodedImage& out, std::string& error) {
  // Blocks cover 4 x 4 pixels and partial ones are stored whole: a 5 x 5 DXT1 picture has 2 x 2
  // blocks of 8 bytes, 32 in all.
  const uint64_t blocksWide = std::max<uint64_t>(1, (h.width + 3) / 4);
  const uint64_t blocksHigh = std::max<uint64_t>(1, (h.height + 3) / 4);
  const uint64_t needed = blocksWide * blocksHigh * static_cast<uint64_t>(format.blockBytes);
  // The subtraction cannot wrap, as CheckDdsHeader has already refused files shorter than the
  // header.
  if (!CheckDataLength(needed, size - kFileHeaderBytes, error)) return false;

  const int width = static_cast<int>(h.width);
  const int height = static_cast<int>(h.height);
  // libsquish writes separate R, G, B, A bytes, so the result needs its own buffer before it is
  // packed into words.
  std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  squish::DecompressImage(rgba.data(), width, height, data + kFileHeaderBytes, format.squishFlags);

  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    uint32_t r = p[0], g = p[1], b = p[2], a = p[3];
    if (format.premultiplied) {
      r = Unpremultiply(r, a);
      g = Unpremultiply(g, a);
      b = Unpremultiply(b, a);
    }
    out.pixels[i] = Argb(a, r, g, b);
  }
  return true;
}

// ---- Bit-mask pixels --------------------------------------------------------------------------

// One colour channel of a bit-mask format, widened to 8 bits.
class Channel {
 public:
  explicit Channel(uint32_t mask) : mask_(mask) {
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined, so it
    // keeps the defaults. Mask 0xF800 gives shift 11 and maximum 31.
    if (mask != 0) {
      shift_ = std::countr_zero(mask);
      max_ = mask >> shift_;
    }
  }
  bool Present() const { return mask_ != 0; }
  // 0..255 from the channel's bits of `pixel`; `absent` when the format has no such channel.
  uint32_t Expand(uint32_t pixel, uint32_t absent) const {
    if (max_ == 0) return absent;
    // Scales with rounding, so the channel's maximum becomes exactly 255; a 5-bit 16 gives (4080 +
    // 15) / 31 = 132. The 64-bit type keeps the product from overflowing for masks wider than 24
    // bits.
    const uint64_t value = (pixel & mask_) >> shift_;
    return static_cast<uint32_t>((value * 255 + max_ / 2) / max_);
  }

 private:
  uint32_t mask_ = 0;
  int shift_ = 0;
  // The mask moved down to bit 0, the largest value the channel can hold; zero marks an absent
  // channel.
  uint64_t max_ = 0;
};

enum class ColourKind { kRgb, kLuminance, kNone };

// Requires a bit count of at most 32. The full 32 returns early because 1u << 32 is undefined; for
// 16 the bits outside are 0xFFFF0000.
bool MasksFit(const DdsHeader& h) {
  if (h.bitCount == 32) return true;
  const uint32_t outside = ~((1u << h.bitCount) - 1);
  return ((h.redMask | h.greenMask | h.blueMask | h.alphaMask) & outside) == 0;
}

bool DecodeMasked(const DdsHeader& h, const uint8_t* data, std::size_t size, DecodedImage& out,
                  std::string& error) {
  // RGB wins when both colour flags are set. With neither, the picture is alpha only and its
  // colour channels expand to 0, black.
  ColourKind kind = ColourKind::kNone;
  if (h.formatFlags & kRgb) {
    kind = ColourKind::kRgb;
  } else if (h.formatFlags & kLuminance) {
    kind = ColourKind::kLuminance;
  }
  const bool hasAlpha = (h.formatFlags & (kAlphaPixels | kAlphaOnly)) != 0;
  const Channel red(kind == ColourKind::kNone ? 0 : h.redMask);
  // Luminance is read through the red mask alone, so the green and blue masks are ignored for it.
  const Channel green(kind == ColourKind::kRgb ? h.greenMask : 0);
  const Channel blue(kind == ColourKind::kRgb ? h.blueMask : 0);
  // An alpha mask without an alpha flag is not used for decoding, and the pixels come out opaque.
  const Channel alpha(hasAlpha ? h.alphaMask : 0);
  // Must come before MasksFit, whose shift needs a count within 32.
  if (h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32) {
    error = "DDS bit count " + std::to_string(h.bitCount) + " is not 8, 16, 24 or 32";
    return false;
  }
  if (!MasksFit(h) || (!red.Present() && !green.Present() && !blue.Present() && !alpha.Present())) {
    error = "DDS colour masks do not fit a " + std::to_string(h.bitCount) + "-bit pixel";
    return false;
  }

  const uint64_t bytesPerPixel = h.bitCount / 8;
  const uint64_t tightPitch = h.width * bytesPerPixel;
  uint64_t pitch = tightPitch;
  // Some writers pad each row to whole 32-bit words and say so in the pitch field; any other
  // pitch is not trusted, as many writers fill that field carelessly.
  const uint64_t paddedNeed = static_cast<uint64_t>(h.pitch) * (h.height - 1) + tightPitch;
  // A 24-bit row of 5 pixels takes 15 bytes, so a pitch of 16 is taken while 32 is not. When the
  // padded size would exceed the data, rows are read as tightly packed.
  if ((h.flags & kHasPitch) && h.pitch > tightPitch && h.pitch - tightPitch < 4 &&
      paddedNeed <= size - kFileHeaderBytes) {
    pitch = h.pitch;
  }
  // The last row needs no padding: two such rows at pitch 16 need 16 + 15 = 31 bytes.
  if (!CheckDataLength(pitch * (h.height - 1) + tightPitch, size - kFileHeaderBytes, error)) {
    return false;
  }

  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.pixels.resize(static_cast<std::size_t>(h.width) * h.height);
  const uint8_t* rows = data + kFileHeaderBytes;
  for (uint32_t y = 0; y < h.height; ++y) {
    const uint8_t* p = rows + y * pitch;
    for (uint32_t x = 0; x < h.width; ++x, p += bytesPerPixel) {
      uint32_t pixel = 0;
      // Bytes are joined lowest first, matching the bit positions of the masks; a 24-bit pixel
      // leaves the top 8 bits zero.
      for (uint64_t i = 0; i < bytesPerPixel; ++i) pixel |= static_cast<uint32_t>(p[i]) << (8 * i);
      const uint32_t r = red.Expand(pixel, 0);
      const uint32_t g = kind == ColourKind::kLuminance ? r : green.Expand(pixel, 0);
      const uint32_t b = kind == ColourKind::kLuminance ? r : blue.Expand(pixel, 0);
      out.pixels[static_cast<std::size_t>(y) * h.width + x] =
          Argb(alpha.Expand(pixel, 255), r, g, b);
    }
  }
  return true;
}

}  // namespace

bool HasDdsMagic(const uint8_t* data, std::size_t size) {
  return data != nullptr && size >= 4 && std::memcmp(data, "DDS ", 4) == 0;
}

bool CheckDdsHeader(const uint8_t* data, std::size_t size, std::string& error) {
  if (!HasDdsMagic(data, size)) {
    error = "not a DDS picture: the \"DDS \" magic is missing";
    return false;
  }
  // ParseHeader reads at fixed offsets without checking, so the length has to be settled before it
  // is called.
  if (size < kFileHeaderBytes) {
    error = "DDS header is cut short: " + std::to_string(size) + " of 128 bytes";
    return false;
  }
  return CheckSurface(ParseHeader(data), error);
}

bool ReadDds(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
  // Cleared before the checks, so a refused header does not leave the caller's previous picture in
  // place.
  out = DecodedImage{};
  if (!CheckDdsHeader(data, size, error)) return false;
  const DdsHeader h = ParseHeader(data);

  bool decoded = false;
  // The four-character code takes precedence: when its flag is set, the mask fields are not looked
  // at.
  if (h.formatFlags & kFourCc) {
    const std::optional<BlockFormat> format = BlockFormatFor(h.fourCc);
    if (format) {
      decoded = DecodeBlocks(h, *format, data, size, out, error);
    } else if (h.fourCc == MakeFourCc('D', 'X', '1', '0')) {
      error = "DDS files with the DX10 extended header are not supported";
    } else {
      error = "DDS pixel format " + FourCcText(h.fourCc) + " is not supported";
    }
  } else if (h.formatFlags & (kPaletted | kYuv | kBumpDuDv)) {
    // Tested before the RGB flag, so a surface carrying both is refused rather than having its
    // palette indices decoded as colours.
    error = "DDS paletted, YUV and bump-map formats are not supported";
  } else if (h.formatFlags & (kRgb | kLuminance | kAlphaOnly)) {
    decoded = DecodeMasked(h, data, size, out, error);
  } else {
    error = "DDS pixel format flags " + std::to_string(h.formatFlags) + " name no known format";
  }
  if (!decoded) out = DecodedImage{};
  return decoded;
}

}  // namespace vantrel
