// The movement probes the hero and the monsters share: settling on a cell's centre or a row line,
// running until a wall, and finding the floor below or the ceiling above.
#pragma once

#include "level/hole_record.h"

namespace vantrel {

struct LevelGrids;

namespace movement {

constexpr double kWorldRight = 1600;   // pixels: the limit of a run to the right (column 40)
constexpr double kWorldLeft = 0;       // pixels: the limit of a run to the left (column -1)
constexpr double kWorldBottom = 1200;  // pixels: the limit of a fall (row 30)

// Moves `coordinate` toward the centre of its cell (x of its column, or a y) by speed * dt
// pixels, never past the centre.
double CentreOnCell(double coordinate, double speed, double dt);

// Moves the feet toward the nearer row line by speed * dt pixels (up to the top line of the
// feet's cell when above its middle, down to the next line when below), never past the line.
double AlignToRow(double feet, double speed, double dt);

// A wall is a block, concrete or ice, or any cell outside the grid.
bool IsWall(const LevelGrids& grids, int column, int row);

// Runs x to the right by vx * dt on the body row of `feet`, settling the feet on a row line.
// A run that reaches a wall stops exactly at the centre of the free cell before it, whatever the
// speed; true when the run was stopped there (or could not start). Nothing happens for vx <= 0.
// `limit` is the world pixel the probe looks up to (kWorldRight).
bool MoveRight(const LevelGrids& grids, double& x, double& feet, double vx, double limit,
               double dt);
// The mirror of MoveRight for vx < 0, looking down to `limit` (kWorldLeft).
bool MoveLeft(const LevelGrids& grids, double& x, double& feet, double vx, double limit, double dt);

// Finds the first floor line at or below the feet in the column of x: a block, ice, concrete,
// a ladder, a cell outside the grid, the line under a hand bar or an exit, a cell a chaser
// stands on, or a closing hole more than half grown back. None before `limit` (kWorldBottom)
// makes the limit the floor. `groundLine` gets it. Then the feet fall by vy * dt; true when they
// reach the floor within the step (they are put on it).
bool LandingProbe(const LevelGrids& grids, const HoleList& holes, double x, double& feet, double vy,
                  double limit, double dt, int& groundLine);

// Finds the bottom line of the first wall at or above the head in `column` (0 when none) into
// `ceilingLine`, then moves the head by vy * dt (vy < 0 moves up); true when the head reached the
// ceiling within the step (it is put on it). Heads outside 0 < head < limit find no ceiling.
bool CeilingProbe(const LevelGrids& grids, int column, double& head, double vy, double limit,
                  double dt, int& ceilingLine);

}  // namespace movement
}  // namespace vantrel
