// The camera: follows the hero inside the level's used area, easing toward its target.
#pragma once

#include "level/level_grids.h"

namespace vantrel {

struct GameState;

constexpr double kCameraMaxSpeed = 6.9;  // pixels per tick
// How far the view may rise above the used area's first row, in pixels. A figure is 64 pixels
// tall on a 40-pixel row: standing in the first row its head reaches 24 pixels above it, and the
// view keeps a little air over that.
constexpr double kCameraTopMargin = 32;
// Screen pixels: the status panel covers the view below this line.
constexpr int kStatusPanelTop = 536;

// One axis of the camera for one step.
struct CameraAxis {
  double position = 0;      // world pixels: the view's top or left edge
  int target = 0;           // where the view is heading, clamped to the used area
  double screenOffset = 0;  // the hero's offset from the screen centre on this axis
};

// `heroCoordinate` is the hero's x (or reference y), `halfView` 400 (300), `low` and `high` the
// view edges the used area allows. The camera moves toward the target by sqrt(distance) / 4 pixels
// per tick, at most kCameraMaxSpeed, never past it. What the clamp cuts off (the overshoot) moves
// the hero away from the screen centre instead.
CameraAxis StepCameraAxis(double position, double heroCoordinate, double halfView, double low,
                          double high, double dt);

// Both axes for the hero's reference point (x, y), written into the game state's camera values.
void StepCamera(GameState& game, const CellArea& usedArea, double heroX, double heroY, double dt);
// The view starts on the hero: the camera jumps to its target.
void SnapCamera(GameState& game, const CellArea& usedArea, double heroX, double heroY);

}  // namespace vantrel
