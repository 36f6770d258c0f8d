// A pack card's name and world from the pack's README and first level, with the fallbacks for
// sources that lack them.
#include "assetgen/pack_cards.h"

#include <gtest/gtest.h>

namespace vantrel::assetgen {
namespace {

TEST(PackCardFactsTest, NameComesFromTheHeadingAndWorldFromTheFirstLevel) {
  struct Case {
    const char* folder;
    const char* readme;
    const char* level;
    const char* name;
    int world;
  };
  const Case cases[] = {
      {"00_first_steps", "# Kids pack 0: First steps\n\nGentle levels.\n", "name: A\nworld: 2\n",
       "First steps", 2},
      // Windows line ends, and a later heading does not replace the first.
      {"01_x", "# Standard pack 1: Deep country\r\n# Other: Not this\r\n", "world:  1\r\n",
       "Deep country", 1},
      // No README, or a heading without a colon: the folder's name without its number.
      {"03_ice_and_fire", "", "world: 0\n", "Ice and fire", 0},
      {"04_plain", "# Just a heading\n", "", "Plain", 0},
      // A world the game does not have falls back to the first.
      {"05_odd", "# Pack: Odd", "world: 7\n", "Odd", 0},
      {"06_odd", "# Pack: Odd", "world: -1\nworld: 2\n", "Odd", 0},
      {"2024", "", "", "2024", 0},
  };
  for (const Case& c : cases) {
    const PackCardFacts facts = ReadPackCardFacts(c.folder, c.readme, c.level);
    EXPECT_EQ(facts.name, c.name) << c.folder;
    EXPECT_EQ(facts.world, c.world) << c.folder;
  }
}

}  // namespace
}  // namespace vantrel::assetgen
