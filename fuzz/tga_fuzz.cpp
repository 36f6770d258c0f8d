// TGA pictures: the reader itself (TGA has no magic, so the decoder would pass most inputs by),
// and the decoder every texture load calls.
#include <string>

#include "fuzz_support.h"
#include "render/image_decoder.h"
#include "render/tga_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  DecodedImage image;
  std::string error;
  LooksLikeTga(data, size);
  ReadTga(data, size, image, error);
  DecodedImage decoded;
  DecodeImage(data, size, decoded, error);
  return 0;
}
