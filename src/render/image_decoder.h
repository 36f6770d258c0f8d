// Turns the bytes of a DDS or TGA picture into 32-bit ARGB pixels for the texture loaders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

// Largest width or height a picture may have, in pixels. Nothing the game draws comes near it;
// a header claiming more is corrupt, and refusing it keeps every size computation small.
constexpr int kMaxImageSide = 16384;

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // ARGB 0xAARRGGBB, row-major, top row first
};

// Decodes a whole DDS file (recognised by its "DDS " magic) or TGA file (recognised by a header
// that makes sense, since TGA has no magic). Only the top level of a DDS mip chain is decoded;
// alpha is kept as the file stores it. Every size in the file is checked against `size` before
// anything is read. On failure returns false with a reason a person can read in `error`, and
// leaves `out` empty.
bool DecodeImage(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error);

// Whether the bytes begin with a DDS or TGA header that DecodeImage would take, without decoding
// anything: for pictures that must be there but are not shown yet.
bool CheckImageHeader(const uint8_t* data, std::size_t size, std::string& error);

}  // namespace vantrel
