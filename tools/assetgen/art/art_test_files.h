// What the art tests read of the source tree: the recipe files under data/ (and the recipes'
// own way of comparing names, Lower).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "assetgen/text_fields.h"

namespace vantrel::assetgen {

// The whole of data/<name>, or nothing when it cannot be read.
inline std::string ReadData(const char* name) {
  std::ifstream in(std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vantrel::assetgen
