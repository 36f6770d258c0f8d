// The hero's actions through the world step: digging and its confirmation, teleports, exits,
// traps, appearing, items, mouse and controller, and the two death displays.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/chaser_monster.h"
#include "actors/death_piece.h"
#include "actors/tombstone.h"
#include "level/tile_codes.h"
#include "world/world_hero_fixture.h"

namespace vantrel::testing {
namespace {

// One dig to the right from cell (4, 2). The strings and `monsterBeside` set the scene, and
// `confirmed` is the expected outcome. The test uses `floor` for row 4 as well as row 3.
struct DigCase {
  const char* name;
  std::string side;   // row 2: the hero in column 4, the side cell in column 5
  std::string floor;  // row 3: the cell diagonally below in column 5
  bool monsterBeside;
  bool confirmed;
};

TEST_F(HeroTest, ADigPlaysEitherWayButMakesAHoleOnlyWhenConfirmed) {
  const DigCase cases[] = {
      {"free side over a block", "....P...............", "====================", false, true},
      {"ladder beside", "....PH..............", "====================", false, false},
      {"bar beside", "....P-..............", "====================", false, false},
      {"concrete below", "....P...............", "=====X==============", false, false},
      {"closing hole beside", "....P,..............", "====================", false, false},
      {"monster beside", "....P...............", "====================", true, false},
  };
  for (const DigCase& c : cases) {
    // Sounds add up in the recorder over the whole test, so they are cleared to make the count
    // below belong to this case alone.
    rec.sound.played.clear();
    Start({"....................", "....................", c.side, c.floor, c.floor});
    if (c.monsterBeside) {
      // The chaser stands in the side cell (5, 2) over the same tiles as the first case, so it
      // alone accounts for the refusal.
      lists().monsters.push_back(
          std::make_unique<ChaserMonster>(context, world->Assets(), 5, 2, 0));
    }
    // Read before the dig because the cell differs by case: concrete in one, a block in the
    // others. An unconfirmed dig has to leave this same code behind.
    const int below = LevelCode(5, 3);
    script.PressKey(kKeyDigRight);
    Frame(1);
    // One step with the key down is enough: the dig then runs on by itself. Counting that step as
    // 1, step 7 still has no hole, step 8 opens it, step 14 is the last with `DigRight` set, step
    // 15 ends the dig and step 16 moves the hero.
    script.ReleaseKey(kKeyDigRight);
    script.PressKey(kKeyLeft);  // locked out while the dig plays
    EXPECT_TRUE(hero().DigRight) << c.name;
    EXPECT_EQ(hero().DigConfirmed, c.confirmed) << c.name;
    EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroDig), c.confirmed ? 1 : 0) << c.name;
    Ticks(6);  // the dig animation at frame 3: not passed yet
    EXPECT_EQ(LevelCode(5, 3), below) << c.name;
    Frame(1);
    EXPECT_EQ(LevelCode(5, 3), c.confirmed ? kTileHoleOpen : below) << c.name;
    EXPECT_GT(hero().DigAnimationFrames[0], 3) << c.name << ": the animation plays either way";
    Ticks(6);
    EXPECT_TRUE(hero().DigRight) << c.name;
    // The left key has been down for 13 steps by now, so any leak in the lock would show as an x
    // below 180.
    EXPECT_EQ(hero().x, 4 * 40 + 20) << c.name;
    Frame(1);
    EXPECT_FALSE(hero().DigRight) << c.name << ": the animation has ended";
    EXPECT_EQ(hero().DigAnimationFrames[0], 0) << c.name;
    Frame(1);
    EXPECT_LT(hero().x, 4 * 40 + 20) << c.name << ": the controls are back";
    script.ReleaseKey(kKeyLeft);
    // An upper bound fits both outcomes. For a confirmed dig it also shows that the steps after
    // the hole opened did not add a second one.
    EXPECT_LE(world->HoleManager().List().size(), 1u) << c.name;
  }
}

class TeleportTest : public HeroTest {
 protected:
  void StartAt(const std::vector<std::string>& tiles) {
    Start(tiles);
    Animation teleport;  // 15 frames at one a tick, each way
    teleport.frameCount = 15;
    teleport.speed = 1;
    // The teleport animation is the third argument. The first is the appear animation, left empty
    // here.
    hero().SetSpecialAnimations(Animation{}, Animation{}, teleport);
  }
};

// Reading order goes row by row: the exit at (15, 1) comes before the one at (10, 2), although the
// latter is nearer and in the hero's own row.
TEST_F(TeleportTest, TheHeroArrivesAtTheFirstExitInReadingOrder) {
  StartAt({
      "....................",  //
      "...............a....",  //
      ".P.A......a.........",  //
      "====================",  //
  });
  script.PressKey(kKeyRight);
  // One counter runs through all three loops, so 100, 200 and 300 are limits on the total. A stage
  // that never ends fails an expectation instead of hanging the test.
  int steps = 0;
  while (!hero().Teleporting && steps++ < 100) Frame(1);
  script.ReleaseKey(kKeyRight);
  ASSERT_TRUE(hero().Teleporting);
  EXPECT_EQ(hero().x, 3 * 40 + 20) << "snapped onto the entrance";
  EXPECT_TRUE(hero().Vanishing);
  while (hero().Vanishing && steps++ < 200) Frame(1);
  // `Vanishing` ends only on arrival, so the hero must already be at the exit here: x is 15 * 40 +
  // 20 = 620, and the feet are on the lower edge of row 1, at 80.
  EXPECT_EQ(hero().x, 15 * 40 + 20);
  EXPECT_EQ(hero().posy_ground, 2 * 40);
  while (hero().Teleporting && steps++ < 300) Frame(1);
  EXPECT_FALSE(hero().Teleporting) << "the journey ends once the animation has played back";
  EXPECT_LT(steps, 300);
}

// The level does have an exit, but 'a' belongs to entrance 'A', as the test above shows. The hero
// on 'C' must not be sent there.
TEST_F(TeleportTest, AnEntranceWithoutItsExitKeepsTheHeroVanishedThere) {
  StartAt({
      "....................",  //
      "...............a....",  //
      ".P.C................",  //
      "====================",  //
  });
  hero().SetPosition(3 * 40 + 20, 3 * 40);
  // Far more than the 15 steps of the vanishing animation, so the hero is not merely still on its
  // way.
  Ticks(100);
  EXPECT_TRUE(hero().Teleporting);
  EXPECT_TRUE(hero().Vanishing);
  EXPECT_EQ(hero().x, 3 * 40 + 20);
  EXPECT_EQ(hero().posy_ground, 3 * 40);
}

TEST_F(HeroTest, TheHeroLeavesThroughAnExitOnlyOnceNoGemIsLeft) {
  Start({
      "....................",  //
      "....................",  //
      ".P..................",  //
      "====================",  //
  });
  // The exit is written straight into the hero's own cell, so the gem count is the only condition
  // left to change.
  rec.grids.Level[CellIndex(1, 2)] = kTileExit;
  rec.game.GemsLeft = 1;
  Ticks(5);
  EXPECT_FALSE(hero().Exiting);
  rec.game.GemsLeft = 0;
  Frame(1);
  EXPECT_TRUE(hero().Exiting);
  EXPECT_TRUE(hero().InputLocked);
  // The hero stays at the exit for these steps, and the sound must not start again.
  Ticks(3);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroExit), 1);
}

TEST_F(HeroTest, ATrapHoldsTheHeroThenTheLevelRestartsWithoutLosingALife) {
  Start({
      "....................",  //
      "....................",  //
      ".P..................",  //
      "====================",  //
  });
  rec.shell.Lives = 3;
  hero().HeldByTrap = true;
  script.PressKey(kKeyRight);
  Frame(1);  // the controls of this step were read before the trap's hold began
  // Taken after the first step, which may still have moved the hero, so only movement during the
  // hold counts.
  const double heldX = hero().x;
  Ticks(59);
  EXPECT_EQ(hero().x, heldX) << "held";
  EXPECT_EQ(hero().TrapTimer, 120 - 60);
  EXPECT_EQ(rec.shell.RestartState, 0);
  // With the 60 steps above this makes 121, one more than the 120 the timer starts from, so the
  // restart has been requested by now.
  Ticks(61);
  EXPECT_EQ(hero().TrapTimer, 0);
  EXPECT_EQ(rec.shell.RestartState, 1);
  EXPECT_EQ(rec.shell.Lives, 3);
}

TEST_F(HeroTest, AppearingLocksTheControlsUntilTheAppearAnimationHasPlayed) {
  Start({
      "....................",  //
      "....................",  //
      ".P..................",  //
      "====================",  //
  });
  rec.sound.played.clear();
  // Placing the hero starts its appearance again, so the sound list is cleared first to count this
  // one only.
  hero().Place(1, 2);
  Animation appear;
  appear.frameCount = 5;
  appear.speed = 1;
  hero().SetSpecialAnimations(appear, Animation{}, Animation{});
  hero().Params.vx_run_ground = 2;
  script.PressKey(kKeyRight);
  // Five frames at one a tick would be over in 5 steps, yet the hero still appears after 50: a
  // wait comes before the animation. By step 55 both are over and the held key has moved the hero.
  Ticks(50);
  EXPECT_TRUE(hero().Appearing);
  EXPECT_EQ(hero().x, 60);
  EXPECT_TRUE(rec.game.HeroNotMoved);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHeroAppear), 1);
  Ticks(5);
  EXPECT_FALSE(hero().Appearing);
  EXPECT_GT(hero().x, 60);
  EXPECT_FALSE(rec.game.HeroNotMoved);
}

TEST_F(HeroTest, TheUseItemKeyPlacesTheHeldItemOnlyOnGroundAndNotTooOften) {
  Start({
      "....................",  //
      "....................",  //
      ".P..H...............",  //
      "====================",  //
  });
  rec.game.HeldItem = kPickupTrap;
  HeroTo(4, 2);
  Frame(1);  // the physics finds the ladder
  // The item must survive these three refused steps, since the second half places the same one.
  Hold(kKeyUseItem, 3);
  EXPECT_TRUE(lists().traps.empty()) << "not on a ladder";
  HeroTo(1, 2);
  Hold(kKeyUseItem, 1);
  EXPECT_EQ(lists().traps.size(), 1u);
  EXPECT_EQ(rec.game.HeldItem, 0);
  EXPECT_EQ(hero().ItemCooldown, 60);
}

TEST_F(HeroTest, MouseWalkingOnALadderClimbsTowardACursorAboveAndRight) {
  Start({
      "....................",  //
      "....H...............",  //
      "....H...............",  //
      ".P..H...............",  //
      "====================",  //
  });
  HeroTo(4, 3);
  // The cursor is one column right of the hero and two rows above, so both running and climbing
  // would bring him nearer. On the ladder, climbing wins: 5 steps of 2 pixels take the feet from
  // 160 to 150.
  input.SetCursor(5 * 40 + 20, 1 * 40 + 20);
  script.SetMouseButton(0, true);
  Ticks(5);
  EXPECT_TRUE(hero().MouseWalk);
  EXPECT_EQ(hero().x, 4 * 40 + 20) << "climbs, does not run";
  EXPECT_EQ(hero().posy_ground, 160 - 5 * 2);
  script.SetMouseButton(0, false);
  Frame(1);
  EXPECT_FALSE(hero().MouseWalk);
}

TEST_F(HeroTest, AControllerPushShutsTheKeyboardOutForTheStep) {
  Start({
      "....................",  //
      "....................",  //
      "....P...............",  //
      "====================",  //
  });
  script.PlugJoystick(true);
  // The stick points left while the right key is held. The step gives 180 - 2 = 178, the stick's
  // full move with nothing taken back by the key.
  script.SetJoystickAxes(-500, 0);
  script.PressKey(kKeyRight);
  Frame(1);
  EXPECT_EQ(hero().x, 180 - 2);
  script.SetJoystickAxes(0, 0);
  Frame(1);
  EXPECT_EQ(hero().x, 180) << "a centred stick lets the keyboard in";
}

TEST_F(HeroTest, DeathPiecesSlowSidewaysAndStayInsideTheWorldsTop) {
  Start({
      "....................",  //
      "....................",  //
      "....P...............",  //
      "====================",  //
  });
  rec.game.GiveUpRequest = true;
  Frame(1);
  ASSERT_NE(world->Piece(0), nullptr);
  // Speed and drag are read after the step that made the pieces, so exactly 30 steps of drag lie
  // between the two readings: a loss of 0.3 at 0.010 or 0.45 at 0.015. Magnitudes are compared, so
  // the direction does not matter.
  const double startVx = world->Piece(0)->vx;
  const double drag = world->Piece(0)->Drag;
  Ticks(30);
  const DeathPiece& piece = *world->Piece(0);
  EXPECT_TRUE(drag == 0.010 || drag == 0.015);
  EXPECT_NEAR(std::abs(piece.vx), std::abs(startVx) - 30 * drag, 1e-9);
  EXPECT_GE(piece.y, 0);
}

TEST_F(HeroTest, ATombstoneFallsShakesTheScreenAndFinishesAfterItsRest) {
  Start({
      "....................",  //
      "....................",  //
      "....P...............",  //
      "====================",  //
  });
  Tombstone stone(context, world->Assets(), 4, 5);
  // The stone is driven by hand, outside the world's step, so the test sets the step length it
  // moves by.
  rec.game.StepTicks = 1;
  rec.game.DrawingPass = false;
  int steps = 0;
  while (!stone.Rested && steps++ < 100) {
    stone.Update();
    stone.Render();
  }
  EXPECT_EQ(steps, (184 - 64) / 2) << "2 pixels per tick onto its resting line";
  EXPECT_EQ(stone.y, 5 * 40 - 16);
  EXPECT_EQ(rec.renderer.Shake(0).amplitude, 10);
  EXPECT_EQ(stone.Opacity, 255);
  // With an animation of no frames the rest began in the step it landed.
  for (int i = 0; i < 48; ++i) stone.Update();
  // Counting the landing step, 49 steps of rest have passed. The next one, the 50th, finishes it.
  EXPECT_FALSE(stone.Finished);
  stone.Update();
  EXPECT_TRUE(stone.Finished);
}

}  // namespace
}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

// The hero with the game's own Hero.ini, pictures and controls: it appears, stands on its floor
// line and digs with the shipped values.
class ShippedHeroTest : public ::testing::Test {
 protected:
  // Members are built from the top down and destroyed in reverse, so the folder is there before
  // the world and outlasts it. The same order keeps the device and context valid for the world
  // that refers to them.
  ProgramFolderCopy folder;
  RecordingContext rec;
  ScriptedInputSource script;
  InputDevice input{script};
  // Built here instead of using `rec.context`, so that the world reads its keys from `script`.
  WorldContext context{rec.shell, rec.game,   rec.grids, rec.renderer, input,
                       rec.sound, rec.random, rec.log,   rec.loading};
  World world{context};
};

TEST_F(ShippedHeroTest, TheHeroAppearsStandsStillAndDigsWithTheShippedValues) {
  LoadFixtureLevel(rec.grids, rec.random,
                   {"....................", "....................", "....P...............",
                    "====================", "===================="});
  ASSERT_EQ(world.Init(), 0);
  Hero& hero = *world.GetHero();
  // The animation lengths come from the shipped files, so this test waits for each end under a
  // limit and does not expect exact step counts.
  int steps = 0;
  rec.shell.FrameStep = 1;
  while (hero.Appearing && steps++ < 1000) world.Update();
  EXPECT_LT(steps, 1000) << "the appear animation ends";
  // With no key down, 100 steps would reveal any slow drift sideways or sinking into the floor.
  for (int i = 0; i < 100; ++i) world.Update();
  EXPECT_EQ(hero.x, 4 * 40 + 20);
  EXPECT_EQ(hero.posy_ground, 3 * 40) << "standing on the floor line";
  EXPECT_TRUE(hero.OnGround);
  script.PressKey(kKeyDigRight);
  world.Update();
  script.ReleaseKey(kKeyDigRight);
  EXPECT_TRUE(hero.DigConfirmed);
  for (int i = 0; i < 100 && hero.DigRight; ++i) world.Update();
  EXPECT_FALSE(hero.DigRight) << "the dig animation ends";
  // The hero dug from (4, 2) to the right, so the hole is one column over and one row down.
  EXPECT_EQ(rec.grids.Level[CellIndex(5, 3)], kTileHoleOpen);
}

}  // namespace
}  // namespace vantrel::testing
