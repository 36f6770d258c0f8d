// A pack card's name and world from the pack's README and first level, with the fallbacks for
// sources that lack them.
#include "assetgen/pack_cards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ini_file.h"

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

TEST(PackCardFactsTest, CardFitsBetweenThePackTitleTheArrowsAndThePreview) {
  const std::string surfaces =
      (std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / "config" / "MenuSurfaces.ini").string();
  const std::string buttons =
      (std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / "config" / "MenuButtons.ini").string();
  auto at = [](const char* section, const char* key, const std::string& file) {
    return platform::GetPrivateProfileIntA(section, key, -9999, file);
  };
  const int cx = at("PacksPreview", "Xpos", surfaces), cy = at("PacksPreview", "Ypos", surfaces);
  const int left = cx - kPackCardWidth / 2, top = cy - kPackCardHeight / 2;
  const int right = left + kPackCardWidth, bottom = top + kPackCardHeight;
  // The title is centred on its point in a 40-pixel font; the arrows' captions in a 22-pixel one.
  EXPECT_GE(top, at("LevelPreviewTitle2", "Ypos", surfaces) + 22);
  EXPECT_LE(bottom, at("PlayPackPrevious", "Ypos", buttons) - 14);
  EXPECT_LE(bottom, at("PlayPackNext", "Ypos", buttons) - 14);
  EXPECT_LE(right, at("PanelLevelPreview", "Xpos", surfaces) - 8);
  // Inside the big panel's rim (720 wide, centred, a 14-pixel rim).
  EXPECT_GE(left, 400 - 720 / 2 + 14);
}

}  // namespace
}  // namespace vantrel::assetgen
