// Small game files for the input tests: a key-name text file and a controls file, written into
// the test's own folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/temp_dir.h"

namespace vantrel::test_util {

// One folder for both, as in the program folder; the game asks for "data\config\unistring.ini".
constexpr std::string_view kDiskKeyNames = "Data/Config/unistring.ini";
constexpr std::string_view kDiskControls = "Data/Config/Controls.ini";

// Writes the text as the game's text files are: UTF-16 LE after a byte-order mark, each line
// ended by CR LF. Only ASCII is needed here.
inline void WriteKeyNames(std::string_view lines) {
  std::string bytes = "\xFF\xFE";
  auto put = [&bytes](char c) {
    bytes.push_back(c);
    bytes.push_back('\0');
  };
  for (char c : lines) {
    if (c == '\n') put('\r');
    put(c);
  }
  platform::test_util::WriteBytes(kDiskKeyNames, bytes);
}

inline void WriteControls(std::string_view text) {
  platform::test_util::WriteBytes(kDiskControls, text);
}

inline std::string ReadControls() {
  return platform::test_util::ReadBytes(kDiskControls);
}

}  // namespace vantrel::test_util
