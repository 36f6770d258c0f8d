// The DirectDraw surface reader: uncompressed pictures of any RGB/alpha bit masks and DXT1 to DXT5.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "render/image_decoder.h"

namespace vantrel {

// True when the bytes start with the "DDS " magic.
bool HasDdsMagic(const uint8_t* data, std::size_t size);

// Whether the bytes begin with a DDS header the reader takes: the magic, all 128 header bytes and
// a 2-D surface of a size within bounds. Nothing is decoded; errors as ReadDds gives them.
bool CheckDdsHeader(const uint8_t* data, std::size_t size, std::string& error);

// Decodes the top level of a 2-D DDS picture. Cube maps, volumes, palettes and formats other than
// bit-mask RGB, luminance, alpha and DXT1..DXT5 are refused. Same contract as DecodeImage.
bool ReadDds(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error);

}  // namespace vantrel
