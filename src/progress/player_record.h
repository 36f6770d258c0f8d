// A player profile and a best-score row, as the save file keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

constexpr int kCategories = 2;         // 0 kids, 1 standard
constexpr int kNameBufferChars = 100;  // a name buffer, terminator included
constexpr int kMaxNameLength = 99;     // characters a name can hold
constexpr int kTrackedPacks = 100;     // reached levels are kept for this many packs per category
constexpr int kMaxPlayers = 127;       // the save file counts players in a signed byte
constexpr uint16_t kAllLevelsOpen = 65535;  // a reached level that opens every level of a pack

using NameBuffer = std::array<char16_t, kNameBufferChars>;

// The text of a name buffer: up to its first zero, and never past its end.
std::u16string NameText(const NameBuffer& buffer);
// Fills the buffer with the first kMaxNameLength characters of `name`, zeroes after them.
void SetNameText(NameBuffer& buffer, std::u16string_view name);

// 302 words in the save file: the name, the reached level per pack of each category (kids words
// 100..199, standard 200..299), the last pack played in each category (words 300, 301).
struct PlayerRecord {
  NameBuffer name{};
  std::array<std::array<uint16_t, kTrackedPacks>, kCategories> reachedLevel{};
  std::array<uint16_t, kCategories> lastPack{};

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

constexpr int kHighScoreRows = 10;  // row 0 is the best

struct HighScoreRow {
  static constexpr uint8_t kNormalSpeed = 100;  // percent
  NameBuffer name{};
  int32_t score = 0;
  uint8_t speed = kNormalSpeed;  // percent: the game speed the score was made at

  friend bool operator==(const HighScoreRow&, const HighScoreRow&) = default;
};

// Table 0 belongs to the kids packs, table 1 to the standard packs.
using HighScoreTable = std::array<HighScoreRow, kHighScoreRows>;

}  // namespace vantrel
