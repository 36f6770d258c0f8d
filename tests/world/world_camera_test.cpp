// The camera: easing toward the hero, kept inside the used area, the overshoot moving the hero.
#include "world/world_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "level/game_state.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

TEST(CameraAxisTest, EasesTowardItsTargetBySquareRootSpeedWithoutPassingIt) {
  const struct {
    double position, hero, dt;
    int target;
    double expected;
  } cases[] = {
      {0, 800, 1, 400, 5},         // sqrt(400) / 4
      {0, 10400, 1, 10000, 6.9},   // sqrt(10000) / 4 is capped
      {500, 800, 1, 400, 497.5},   // toward a target behind
      {399, 800, 1, 400, 399.25},  // slow when close
      {399.99, 800, 1, 400, 400},  // never past the target
      {0, 800, 0.5, 400, 2.5},     // per tick, times the step
      {0, 800, 0, 400, 0},         // a paused step does not move it
  };
  for (const auto& c : cases) {
    const CameraAxis axis = StepCameraAxis(c.position, c.hero, 400, 0, 10000, c.dt);
    EXPECT_EQ(axis.target, c.target);
    EXPECT_NEAR(axis.position, c.expected, 1e-9) << c.position << " " << c.dt;
    EXPECT_NEAR(axis.screenOffset, c.target - axis.position, 1e-9);
  }
}

TEST(CameraAxisTest, TheClampsOvershootFeedsTheHerosScreenOffset) {
  // Hero near the left edge of an area starting at 200: the view stops at 200, the hero is drawn
  // 150 pixels left of the screen centre.
  CameraAxis axis = StepCameraAxis(200, 450, 400, 200, 600, 1);
  EXPECT_EQ(axis.target, 200);
  EXPECT_EQ(axis.position, 200);
  EXPECT_EQ(axis.screenOffset, -150);
  axis = StepCameraAxis(600, 1100, 400, 200, 600, 1);
  EXPECT_EQ(axis.target, 600);
  EXPECT_EQ(axis.screenOffset, 100);
  // While the camera catches up, the distance left adds to the offset.
  axis = StepCameraAxis(500, 1100, 400, 200, 600, 1);
  EXPECT_EQ(axis.position, 502.5);
  EXPECT_EQ(axis.screenOffset, 100 + 97.5);
}

TEST(CameraAxisTest, TheTargetIsTruncatedToAWholePixel) {
  EXPECT_EQ(StepCameraAxis(0, 500.9, 400, 0, 1000, 1).target, 100);
}

// A figure is 64 pixels tall with its feet on its floor. Standing in any row of the used area, down
// to its last (in a pit, on the concrete border below it), with the view settled on it, none of it
// is cut off by the top of the screen or hidden by the status panel.
TEST(CameraViewTest, AFigureStandingOnAnyUsedRowIsWhollyInSight) {
  constexpr double kFigureHeight = 64;
  constexpr double kHeroHeight = 3;  // the hero's reference point above its feet
  const CellArea areas[] = {
      {0, 19, 0, 14}, {0, 19, 0, 29}, {0, 19, 5, 19}, {0, 19, 10, 29}, {0, 19, 15, 29}};
  for (const CellArea& area : areas) {
    for (int floor = area.firstRow + 1; floor <= area.lastRow + 1; ++floor) {
      SCOPED_TRACE(std::to_string(area.firstRow) + ".." + std::to_string(area.lastRow) +
                   ", floor in row " + std::to_string(floor));
      GameState game;
      const double feet = floor * 40.0;
      SnapCamera(game, area, 400, feet - kHeroHeight);
      EXPECT_GE(feet - kFigureHeight - game.CameraY, 0) << "cut off at the top";
      EXPECT_LE(feet - game.CameraY, kStatusPanelTop) << "behind the status panel";
      // The view never shows more than its margin above the area or, above the panel, any row
      // below it.
      EXPECT_GE(game.CameraY, area.firstRow * 40 - kCameraTopMargin);
      EXPECT_LE(game.CameraY + kStatusPanelTop, (area.lastRow + 1) * 40);
    }
  }
}

class CameraTest : public WorldTest {};

TEST_F(CameraTest, ALevelExactlyTwentyColumnsWideNeverScrollsSideways) {
  // Columns 10 to 29 in use; the hero walks from one end to the other.
  std::vector<std::string> tiles(15, std::string(10, '.') + std::string(20, '.'));
  tiles[0][10] = 'X';
  tiles[14] = std::string(10, '.') + std::string(20, '=');
  tiles[13][11] = 'P';
  Start(tiles);
  ASSERT_EQ(rec.grids.UsedArea.firstColumn, 10);
  ASSERT_EQ(rec.grids.UsedArea.lastColumn, 29);
  for (double x = 420; x <= 1180; x += 37) {
    hero().x = x;
    Ticks(3);
    EXPECT_EQ(rec.game.CameraX, 400);
    EXPECT_EQ(rec.game.CameraTargetX, 400);
    EXPECT_NEAR(400 + rec.game.HeroScreenOffsetX, x - 400, 1e-9) << "the hero is drawn where it is";
  }
}

TEST_F(CameraTest, TheCameraFollowsTheHeroAcrossAWideLevel) {
  std::vector<std::string> tiles(30, std::string(40, '.'));
  tiles[0][0] = 'X';
  tiles[29] = std::string(40, '=');
  tiles[28][2] = 'P';  // standing, so that the hero stays where the test puts it
  Start(tiles);
  EXPECT_EQ(rec.game.CameraX, 0);
  hero().x = 1000;
  Frame(1);
  EXPECT_EQ(rec.game.CameraTargetX, 600);
  EXPECT_NEAR(rec.game.CameraX, std::sqrt(600.0) * 0.25, 1e-9);
  Ticks(2000);
  EXPECT_EQ(rec.game.CameraX, 600);
  EXPECT_EQ(rec.game.HeroScreenOffsetX, 0);
}

}  // namespace
}  // namespace vantrel::testing
