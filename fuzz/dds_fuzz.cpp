// DDS pictures, through the decoder every texture load calls.
#include <string>

#include "fuzz_support.h"
#include "render/dds_reader.h"
#include "render/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  DecodedImage image;
  std::string error;
  DecodeImage(data, size, image, error);
  if (HasDdsMagic(data, size)) {
    DecodedImage direct;
    ReadDds(data, size, direct, error);
  }
  return 0;
}
