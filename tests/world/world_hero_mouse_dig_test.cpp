// The right mouse button digs toward the cursor: the side is the cursor's place in the level,
// the camera's offset added, against the hero's centre.
#include <gtest/gtest.h>

#include "level/tile_codes.h"
#include "world/world_hero_fixture.h"

namespace vantrel::testing {
namespace {

constexpr int kRightButton = 1;

struct MouseDigCase {
  const char* name;
  int cameraX;  // the level's x at the screen's left edge
  int cursorX;  // on the screen
  bool digsLeft;
};

TEST_F(HeroTest, TheRightButtonDigsOnTheCursorsSideOfTheHero) {
  // The hero stands centred in column 4, at x = 180 in the level.
  const MouseDigCase cases[] = {
      {"cursor left of the hero", 0, 60, true},
      {"cursor right of the hero", 0, 300, false},
      {"cursor on the hero's centre", 0, 180, false},
      {"left of the hero with the camera at the level's edge", 0, 150, true},
      {"the same screen place with the camera moved on", 100, 150, false},
  };
  for (const MouseDigCase& c : cases) {
    Start({"....................", "....................", "....P...............",
           "====================", "===================="});
    rec.game.CameraTargetX = c.cameraX;
    input.SetCursor(c.cursorX, 100);
    script.SetMouseButton(kRightButton, true);
    Frame(1);
    script.SetMouseButton(kRightButton, false);
    EXPECT_EQ(hero().FacingLeft, c.digsLeft) << c.name;
    EXPECT_EQ(hero().DigLeft, c.digsLeft) << c.name;
    EXPECT_EQ(hero().DigRight, !c.digsLeft) << c.name;
    Ticks(13);  // past the frame that makes the hole
    const int side = c.digsLeft ? 3 : 5;
    const int other = c.digsLeft ? 5 : 3;
    EXPECT_EQ(LevelCode(side, 3), kTileHoleOpen) << c.name;
    EXPECT_EQ(LevelCode(other, 3), kTileBlock) << c.name;
  }
}

}  // namespace
}  // namespace vantrel::testing
