// A level played through the world step with the controls: the hero takes every gem, the exit
// shows, the hero walks in and the level is won.
#include <gtest/gtest.h>

#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_hero_fixture.h"

namespace vantrel::testing {
namespace {

TEST_F(HeroTest, TakingEveryGemAndWalkingIntoTheExitWinsTheLevel) {
  Start(
      {
          "....................",  //
          "....................",  //
          ".P.......E..........",  //
          "====================",  //
      },
      {"", "", "...1..2"});
  ASSERT_EQ(rec.game.GemsLeft, 2);
  Frame(1);
  EXPECT_EQ(LevelCode(9, 2), kTileEmpty) << "the exit keeps its cell empty while gems are left";
  script.PressKey(kKeyRight);
  int ticks = 0;
  while (!hero().Exiting && ticks < 400) {
    Frame(1);
    ++ticks;
  }
  script.ReleaseKey(kKeyRight);
  ASSERT_TRUE(hero().Exiting);
  EXPECT_EQ(rec.game.GemsLeft, 0);
  EXPECT_EQ(hero().Column(), 9);
  for (int i = 0; i < 200 && !rec.game.LevelWon; ++i) Frame(1);
  EXPECT_TRUE(rec.game.LevelWon);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroExit), 1);
}

}  // namespace
}  // namespace vantrel::testing
