// Pack and record bytes built in tests, so a fixture shows exactly what a file holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/level_record.h"
#include "progress/little_endian.h"

namespace vantrel::test_util {

// A record of world `world` whose word i is `fill + i` after the world word, so every word of a
// read record can be checked.
inline LevelRecord NumberedRecord(uint16_t world, uint16_t fill) {
  LevelRecord record;
  record.words[0] = world;
  for (std::size_t i = 1; i < kRecordWords; ++i) record.words[i] = static_cast<uint16_t>(fill + i);
  return record;
}

// The bytes of a pack file: header with `count` (the number of records unless given) and the
// records.
inline std::string PackBytes(const std::vector<LevelRecord>& records, int64_t count = -1,
                             uint32_t magic = kPackMagic, uint32_t reserved = 0) {
  std::string out;
  AppendU32(out, magic);
  AppendU32(out, reserved);
  AppendU32(out, static_cast<uint32_t>(count < 0 ? static_cast<int64_t>(records.size()) : count));
  for (const LevelRecord& record : records) {
    for (uint16_t word : record.words) AppendU16(out, word);
  }
  return out;
}

}  // namespace vantrel::test_util
