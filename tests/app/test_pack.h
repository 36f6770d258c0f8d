// A small pack file for runs of the real program: levels with nothing but a hero on a floor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vantrel::testing {

// `levels` levels, each with the hero starting at column 3, row 5, on concrete in row 6; level L
// is set in world `worlds[L]` (0 where the list is shorter).
inline void WriteHeroPack(const std::filesystem::path& file, uint32_t levels,
                          const std::vector<uint16_t>& worlds = {}) {
  std::string bytes;
  auto word32 = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  word32(20556);
  word32(0);
  word32(levels);
  for (uint32_t level = 0; level < levels; ++level) {
    std::string record(4820, '\0');
    if (level < worlds.size()) {
      record[0] = static_cast<char>(worlds[level] & 0xFF);
      record[1] = static_cast<char>(worlds[level] >> 8);
    }
    record[2 * (10 + 5 * 40 + 3)] = 11;
    for (int column = 0; column < 20; ++column) record[2 * (10 + 6 * 40 + column)] = 3;
    bytes += record;
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace vantrel::testing
