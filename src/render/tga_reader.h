// The Targa reader: true-colour, greyscale and colour-mapped pictures, plain or run-length coded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "render/image_decoder.h"

namespace vantrel {

// True when the first 18 bytes look like a Targa header (a known picture type, a bit depth that
// fits it, a width and height of at least 1). Targa files carry no magic, so this is how a TGA is
// told apart from other data.
bool LooksLikeTga(const uint8_t* data, std::size_t size);

// Whether the bytes begin with a Targa header the reader takes (as LooksLikeTga, and a size within
// bounds). Nothing is decoded; errors as ReadTga gives them.
bool CheckTgaHeader(const uint8_t* data, std::size_t size, std::string& error);

// Decodes a Targa picture of either origin (bottom-left or top-left, and right-to-left rows).
// The header, the colour map and the pixel data, run-length coded or not, are checked against
// `size` before decoding. Same contract as DecodeImage.
bool ReadTga(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error);

}  // namespace vantrel
