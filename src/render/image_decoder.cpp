// Chooses the reader by what the bytes look like.
#include "render/image_decoder.h"

#include "render/dds_reader.h"
#include "render/tga_reader.h"

namespace vantrel {

namespace {

// Picks the DDS or TGA reader from the leading bytes and passes the reader's result and error text
// through. Decoding and the header-only check test the kinds in the same order, so both choose the
// same reader for the same bytes.
constexpr char kEmpty[] = "the picture is empty";
constexpr char kUnknownKind[] =
    "neither a DDS picture (no \"DDS \" magic) nor a TGA picture (no valid header)";

}  // namespace

bool DecodeImage(const uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  if (data == nullptr || size == 0) {
    error = kEmpty;
    return false;
  }
  bool decoded = false;
  // The exact magic is tested first, since the TGA test only judges whether a header is plausible.
  if (HasDdsMagic(data, size)) {
    decoded = ReadDds(data, size, out, error);
  } else if (LooksLikeTga(data, size)) {
    decoded = ReadTga(data, size, out, error);
  } else {
    error = kUnknownKind;
  }
  // Discards whatever a reader stored before it failed, which keeps the promise of an empty
  // result.
  if (!decoded) out = DecodedImage{};
  return decoded;
}

bool CheckImageHeader(const uint8_t* data, std::size_t size, std::string& error) {
  if (data == nullptr || size == 0) {
    error = kEmpty;
    return false;
  }
  if (HasDdsMagic(data, size)) return CheckDdsHeader(data, size, error);
  if (LooksLikeTga(data, size)) return CheckTgaHeader(data, size, error);
  error = kUnknownKind;
  return false;
}

}  // namespace vantrel
