// The camera.
#include "world/world_camera.h"

#include <algorithm>
#include <cmath>

#include "level/game_state.h"

namespace vantrel {

namespace {

constexpr double kHalfViewWidth = 400;      // pixels
constexpr double kHalfViewHeight = 300;     // pixels
constexpr double kViewWidthLessCell = 760;  // the view's right edge lies 800 pixels right of its
                                            // left edge, i.e. last cell * 40 + 40 - 800
// At its lowest the view puts the bottom of the used area's last row on the status panel's top
// edge, not on the screen's bottom: a figure standing in the last rows (in a pit, or in a hole
// dug in the row above the floor) would otherwise have its feet behind the panel. Pixels.
constexpr double kViewHeightLessCell = kStatusPanelTop - kCellSize;

void Apply(const CameraAxis& axis, double& position, int& target, double& offset) {
  position = axis.position;
  target = axis.target;
  offset = axis.screenOffset;
}

}  // namespace

CameraAxis StepCameraAxis(double position, double heroCoordinate, double halfView, double low,
                          double high, double dt) {
  double target = heroCoordinate - halfView;
  double overshoot = 0;
  if (target < low) {
    overshoot = target - low;
    target = low;
  } else if (target > high) {
    overshoot = target - high;
    target = high;
  }
  CameraAxis axis;
  axis.target = static_cast<int>(target);
  const double distance = axis.target - position;
  const double step = std::min(std::sqrt(std::abs(distance)) * 0.25, kCameraMaxSpeed) * dt;
  if (distance > 0) {
    axis.position = std::min(position + step, static_cast<double>(axis.target));
  } else {
    axis.position = std::max(position - step, static_cast<double>(axis.target));
  }
  axis.screenOffset = overshoot + (axis.target - axis.position);
  return axis;
}

void StepCamera(GameState& game, const CellArea& usedArea, double heroX, double heroY, double dt) {
  const CameraAxis x =
      StepCameraAxis(game.CameraX, heroX, kHalfViewWidth, usedArea.firstColumn * kCellSize,
                     usedArea.lastColumn * kCellSize - kViewWidthLessCell, dt);
  const CameraAxis y = StepCameraAxis(game.CameraY, heroY, kHalfViewHeight,
                                      usedArea.firstRow * kCellSize - kCameraTopMargin,
                                      usedArea.lastRow * kCellSize - kViewHeightLessCell, dt);
  Apply(x, game.CameraX, game.CameraTargetX, game.HeroScreenOffsetX);
  Apply(y, game.CameraY, game.CameraTargetY, game.HeroScreenOffsetY);
}

void SnapCamera(GameState& game, const CellArea& usedArea, double heroX, double heroY) {
  StepCamera(game, usedArea, heroX, heroY, 0);
  game.HeroScreenOffsetX += game.CameraX - game.CameraTargetX;
  game.HeroScreenOffsetY += game.CameraY - game.CameraTargetY;
  game.CameraX = game.CameraTargetX;
  game.CameraY = game.CameraTargetY;
}

}  // namespace vantrel
