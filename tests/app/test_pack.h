// A small pack file for runs of the real program: levels with nothing but a hero on a floor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace vantrel::testing {

// `levels` levels, each with the hero starting at column 3, row 5, on concrete in row 6.
inline void WriteHeroPack(const std::filesystem::path& file, uint32_t levels) {
  std::string bytes;
  auto word32 = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  word32(20556);
  word32(0);
  word32(levels);
  for (uint32_t level = 0; level < levels; ++level) {
    std::string record(4820, '\0');
    record[2 * (10 + 5 * 40 + 3)] = 11;
    for (int column = 0; column < 20; ++column) record[2 * (10 + 6 * 40 + column)] = 3;
    bytes += record;
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace vantrel::testing
