// Small helpers for reading the recipe files' fields: names compared as the game compares them
// (ASCII letter case ignored), whole-field integers and WIDTHxHEIGHT sizes.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace vantrel::assetgen {

inline std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return out;
}

// True when the whole field is a decimal integer.
inline bool ParseInt(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "64x48" into 64 and 48; both must be whole integers.
inline bool ParseSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width) &&
         ParseInt(text.substr(x + 1), height);
}

}  // namespace vantrel::assetgen
