// The two picture formats the game loads: uncompressed 32-bit DirectDraw surfaces and Targa files.
#pragma once

#include <cstdint>
#include <vector>

#include "assetgen/image.h"

namespace vantrel::assetgen {

// A DDS file holding the picture as uncompressed A8R8G8B8 with its alpha: one level, no mip maps,
// bit masks red 0x00FF0000, green 0x0000FF00, blue 0x000000FF, alpha 0xFF000000.
std::vector<uint8_t> EncodeDds(const Image& image);

// An uncompressed 32-bit true-colour Targa file (type 2, 8 alpha bits) stored top row first.
std::vector<uint8_t> EncodeTga(const Image& image);

}  // namespace vantrel::assetgen
