// What a level pack's card on the level selection shows, read from the pack's source folder:
// its name from the README's heading and the world of its first level.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::assetgen {

// The card's size: it is centred at PacksPreview of the level selection, between the pack title
// above it and the pack arrows below, left of the level preview's frame.
inline constexpr int kPackCardWidth = 200;
inline constexpr int kPackCardHeight = 188;

struct PackCardFacts {
  std::string name;
  int world = 0;  // 0..2
};

// `folderName` is the pack folder ("00_first_steps"), `readme` its README.md (may be empty) and
// `firstLevel` the text of its first level source (may be empty). The name is what follows the
// first ": " of the README's "# " heading ("# Kids pack 0: First steps" gives "First steps"), or,
// without one, the folder's name without its number ("first steps", capitalised). The world is
// the level's "world:" line when it holds 0, 1 or 2, and 0 otherwise.
PackCardFacts ReadPackCardFacts(std::string_view folderName, std::string_view readme,
                                std::string_view firstLevel);

}  // namespace vantrel::assetgen
