// Chooses the reader by what the bytes look like.
#include "render/image_decoder.h"

#include "render/dds_reader.h"
#include "render/tga_reader.h"

namespace vantrel {

bool DecodeImage(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  if (data == nullptr || size == 0) {
    error = "the picture is empty";
    return false;
  }
  bool decoded = false;
  if (HasDdsMagic(data, size)) {
    decoded = ReadDds(data, size, out, error);
  } else if (LooksLikeTga(data, size)) {
    decoded = ReadTga(data, size, out, error);
  } else {
    error = "neither a DDS picture (no \"DDS \" magic) nor a TGA picture (no valid header)";
  }
  if (!decoded) out = DecodedImage{};
  return decoded;
}

}  // namespace vantrel
