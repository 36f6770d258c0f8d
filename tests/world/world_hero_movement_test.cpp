// The hero's movement through the world step with scripted controls: running into walls, ice,
// ladders, hand bars, falling and landing.
#include <gtest/gtest.h>

#include "actors/chaser_monster.h"
#include "level/tile_codes.h"
#include "world/world_hero_fixture.h"

namespace vantrel::testing {
namespace {

// A single concrete block at column 9, a wall two thick at columns 0 and 1.
const std::vector<std::string> kWalls = {
    "....................",  //
    "....................",  //
    "XX.P.....X..........",  //
    "====================",  //
};

// The wall at column 9 must stop the hero at x 340, the one at columns 0 and 1 at x 100. Speeds
// such as 5.3 and 13 do not divide the 200 pixels from x 140, so exact equality holds only if the
// last step is cut short at the centre; 39 is just under one cell a tick.
TEST_F(HeroTest, RunningStopsAtTheCentreOfTheCellBeforeAWallAtAnySpeed) {
  for (double speed : {0.7, 2.0, 5.3, 13.0, 39.0}) {
    Start(kWalls);
    // Start puts the run speed back to 2, so the speed under test is set after it.
    hero().Params.vx_run_ground = speed;
    // Ticks for 400 pixels plus 5 outlast both runs, 200 pixels right and 240 back left: 10 + 5
    // ticks at 39, 571 + 5 at 0.7.
    Hold(kKeyRight, static_cast<int>(400 / speed) + 5);
    EXPECT_EQ(hero().x, 8 * 40 + 20) << "right at " << speed;
    EXPECT_FALSE(hero().MovingRight) << "blocked at " << speed;
    Hold(kKeyLeft, static_cast<int>(400 / speed) + 5);
    EXPECT_EQ(hero().x, 2 * 40 + 20) << "left against the thick wall at " << speed;
    EXPECT_EQ(hero().posy_ground, 3 * 40);
  }
}

// No block stands at either end of the row, so the grid's own edges have to stop the hero, at the
// centres of columns 0 and 39. Both holds ask for more than there is room: 130 pixels against 40
// on the left, 2600 against 1560 on the right.
TEST_F(HeroTest, TheGridEdgesStopARunLikeWalls) {
  std::vector<std::string> wide(4, std::string(40, '.'));
  wide[3] = std::string(40, '=');
  wide[2][1] = 'P';
  Start(wide);
  hero().Params.vx_run_ground = 13;
  Hold(kKeyLeft, 10);
  EXPECT_EQ(hero().x, 20);
  Hold(kKeyRight, 200);
  EXPECT_EQ(hero().x, 39 * 40 + 20);
}

// The ice lies in columns 4 to 7 of row 3, so a tick from x 60 gives the ground speed of 2 and a
// tick from x 220, in column 5, the ice speed of 4.
TEST_F(HeroTest, IceSpeedsUpOnlyAHeroStandingOnIt) {
  Start({
      "....................",  //
      "....................",  //
      ".P..................",  //
      "====~~~~============",  //
  });
  Hold(kKeyRight, 1);
  EXPECT_EQ(hero().x, 60 + 2) << "on blocks";
  HeroTo(5, 2);
  Hold(kKeyRight, 1);
  EXPECT_EQ(hero().x, 220 + 4) << "on ice";
}

// A ladder in column 4 from row 1 down to the floor.
const std::vector<std::string> kLadder = {
    "....................",  //
    "....H...............",  //
    "....H...............",  //
    ".P..H...............",  //
    "====================",  //
};

// The ladder's top line is y 40 and its foot y 160. Ten ticks check the rate, 20 pixels up to 140;
// the next 100 could cover 200 pixels with 100 left, so the hero has to stop at the top by itself.
TEST_F(HeroTest, ClimbingUpALadderEndsStandingOnItsTopLine) {
  Start(kLadder);
  HeroTo(4, 3);
  Hold(kKeyUp, 10);
  EXPECT_TRUE(hero().OnLadder);
  EXPECT_EQ(hero().posy_ground, 160 - 10 * 2);
  Hold(kKeyUp, 100);
  Ticks(5);
  EXPECT_EQ(hero().posy_ground, 40) << "settled on the ladder's top line";
  EXPECT_FALSE(hero().OnLadder);
  EXPECT_TRUE(hero().OnGround);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroFall), 0);
}

TEST_F(HeroTest, DownStepsOntoALadderFromAboveAndClimbsToItsFoot) {
  Start(kLadder);
  HeroTo(4, 0);
  // The step onto the ladder is 1 pixel, not the climbing speed of 2: from y 40 on the top line to
  // 41, inside the ladder's first cell.
  Hold(kKeyDown, 1);
  EXPECT_TRUE(hero().OnLadder);
  EXPECT_EQ(hero().posy_ground, 41);
  Hold(kKeyDown, 100);
  EXPECT_EQ(hero().posy_ground, 160) << "at the foot, on the floor line";
  EXPECT_TRUE(hero().OnGround);
}

// y 100 is halfway down row 2 with no floor line at the feet, so the ladder alone holds the hero.
// OnGround is true here too: it means supported, not standing on a block.
TEST_F(HeroTest, AHeroInTheMiddleOfALadderStaysPutWithNoKeyHeld) {
  Start(kLadder);
  hero().SetPosition(4 * 40 + 20, 100);
  Ticks(50);
  EXPECT_EQ(hero().posy_ground, 100);
  EXPECT_TRUE(hero().OnLadder);
  EXPECT_TRUE(hero().OnGround);
}

TEST_F(HeroTest, AFallingHeroCatchesABarScramblesAlongAndDownDropsIt) {
  Start({
      ".P..................",  //
      "....................",  //
      ".-------............",  //
      "....................",  //
      "====================",  //
  });
  Ticks(40);
  EXPECT_EQ(hero().posy_ground, 120) << "feet on the bar cell's bottom line";
  EXPECT_TRUE(hero().OnHBar);
  EXPECT_TRUE(hero().OnGround);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroLanding), 0) << "catching a bar is silent";
  script.PressKey(kKeyRight);
  Ticks(10);
  EXPECT_TRUE(hero().MovingRight);
  EXPECT_EQ(hero().x, 60 + 20);
  EXPECT_EQ(hero().posy_ground, 120);
  script.ReleaseKey(kKeyRight);
  // One tick of Down lets go of the bar. The fall from y 120 to the floor at 160 goes on without
  // the key and ends in the test's one landing sound.
  Hold(kKeyDown, 1);
  EXPECT_FALSE(hero().OnHBar);
  Ticks(40);
  EXPECT_EQ(hero().posy_ground, 160);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroLanding), 1);
}

TEST_F(HeroTest, WalkingOffALedgeFallsInTheFirstStepWithoutFloorAndCentres) {
  Start({
      "....................",  //
      "....................",  //
      ".P..................",  //
      "===.................",  //
      "....................",  //
      "====================",  //
  });
  script.PressKey(kKeyRight);
  Ticks(29);  // from x 60 at 2 pixels per tick: x 118, still above column 2
  EXPECT_TRUE(hero().OnGround);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroFall), 0);
  Frame(1);  // x 120: column 3, no floor within the step
  script.ReleaseKey(kKeyRight);
  EXPECT_FALSE(hero().OnGround);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroFall), 1);
  EXPECT_EQ(hero().x, 123) << "drifting to the column centre at 3 pixels per tick";
  Frame(1);
  EXPECT_EQ(hero().x, 126);
  // From x 126 the drift needs five more ticks to reach 140; the last is cut to 2 pixels, so the
  // hero does not overshoot the centre.
  Ticks(60);
  EXPECT_EQ(hero().x, 140);
  EXPECT_EQ(hero().posy_ground, 200);
  EXPECT_TRUE(hero().OnGround);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroLanding), 1);
  EXPECT_EQ(effects->Count("Dust"), 1);
}

TEST_F(HeroTest, AFallingHeroLandsOnATrappedMonstersCell) {
  Start({
      "...P................",  //
      "....................",  //
      "....................",  //
      "===_================",  //
      "====================",  //
  });
  lists().monsters.push_back(std::make_unique<ChaserMonster>(context, world->Assets(), 3, 3, 0));
  Ticks(60);
  EXPECT_EQ(hero().posy_ground, 3 * 40) << "on the monster's cell line, not in the hole";
  EXPECT_TRUE(hero().OnGround);
  // Clearing the list destroys the chaser and takes the hero's support away. The dust counted
  // below comes from the first landing, on the monster's cell.
  lists().monsters.clear();
  Ticks(30);
  EXPECT_EQ(hero().posy_ground, 4 * 40) << "without it the hero drops into the hole";
  EXPECT_EQ(effects->Count("Dust"), 1) << "no dust inside a hole";
}

// The question marks in the map are escaped because two of them followed by an equals sign form a
// trigraph in C++ before C++17, which would change the tiles.
TEST_F(HeroTest, AFalseBlockLetsTheHeroFallThrough) {
  Start({
      "....................",     //
      "P...................",     //
      "=\?\?\?================",  //
      "....................",     //
      "====================",     //
  });
  Hold(kKeyRight, 10);  // x 40: over the false block of column 1
  EXPECT_FALSE(hero().OnGround);
  Ticks(60);
  EXPECT_EQ(hero().x, 1 * 40 + 20);
  EXPECT_EQ(hero().posy_ground, 4 * 40);
}

TEST_F(HeroTest, HoldingLeftAndRightTogetherRunsLeftAndADigKeyWins) {
  Start(kWalls);
  script.PressKey(kKeyLeft);
  script.PressKey(kKeyRight);
  Frame(1);
  EXPECT_EQ(hero().x, 140 - 2);
  EXPECT_TRUE(hero().FacingLeft);
  // Both arrows are still held here, so the dig has to override the run to the left.
  script.PressKey(kKeyDigLeft);
  Frame(1);
  EXPECT_TRUE(hero().DigLeft);
  EXPECT_FALSE(hero().MovingLeft);
}

}  // namespace
}  // namespace vantrel::testing
