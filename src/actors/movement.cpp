// The shared movement probes.
#include "actors/movement.h"

#include <algorithm>

#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel::movement {

namespace {

constexpr double kRowAlignSpeed = 3;  // pixels per tick: the feet settle on a row while running
constexpr double kHalfCell = 20;      // pixels
constexpr int kHalfGrownDepth = 20;   // pixels: a closing hole shallower than this bears weight

int BodyRowOf(double feet) {
  return static_cast<int>((feet - kHalfCell) * 0.025);
}

bool IsFloorCell(const LevelGrids& grids, const HoleList& holes, int column, int row) {
  const int code = LevelAt(grids, column, row);
  if (!InGrid(column, row)) return true;
  if (IsSolidBlock(code) || code == kTileLadder) return true;
  // A hand bar or an exit just above the line: the hero hangs from the bar, stands in the exit.
  const int above = LevelAt(grids, column, row - 1);
  if (above == kTileHBar || above == kTileExit) return true;
  // A chaser stands there, also one held in a hole.
  if (CollideListAt(grids, column, row) == kMonsterMark) return true;
  if (code == kTileHoleClosing) {
    const HoleRecord* hole = FindHole(holes, column, row);
    if (hole != nullptr && hole->depth < kHalfGrownDepth) return true;
  }
  return false;
}

}  // namespace

double CentreOnCell(double coordinate, double speed, double dt) {
  const double centre = static_cast<int>(coordinate * 0.025) * kCellSize + kHalfCell;
  if (coordinate < centre) return std::min(coordinate + speed * dt, centre);
  if (coordinate > centre) return std::max(coordinate - speed * dt, centre);
  return coordinate;
}

double AlignToRow(double feet, double speed, double dt) {
  const double top = kCellSize * static_cast<int>(feet * 0.025);
  const double mid = top + kHalfCell;
  if (feet < mid) return std::max(feet - speed * dt, top);
  if (feet > mid) return std::min(feet + speed * dt, top + kCellSize);
  return feet;
}

bool IsWall(const LevelGrids& grids, int column, int row) {
  return IsSolid(LevelAt(grids, column, row), 0);
}

bool MoveRight(const LevelGrids& grids, double& x, double& feet, double vx, double limit,
               double dt) {
  if (vx <= 0) return false;
  const int r = BodyRowOf(feet);
  const int c0 = static_cast<int>(x / kCellSize);
  if (IsWall(grids, c0 + 1, r) && x >= c0 * kCellSize + kHalfCell) return true;
  const int last = static_cast<int>(limit / kCellSize);
  for (int c = c0; c <= last; ++c) {
    if (!IsWall(grids, c, r) || !InGrid(c - 1, r) || IsWall(grids, c - 1, r)) continue;
    const double stop = c * kCellSize - kHalfCell;
    if (x > stop) continue;
    // The first wall ahead: the run ends on the centre of the free cell before it, so no speed
    // can carry the hero into the wall.
    if (x + vx * dt < stop) break;
    x = stop;
    return true;
  }
  x += vx * dt;
  feet = AlignToRow(feet, kRowAlignSpeed, dt);
  return false;
}

bool MoveLeft(const LevelGrids& grids, double& x, double& feet, double vx, double limit,
              double dt) {
  if (vx >= 0) return false;
  const int r = BodyRowOf(feet);
  const int c0 = static_cast<int>(x / kCellSize);
  if (IsWall(grids, c0 - 1, r) && x <= c0 * kCellSize + kHalfCell) return true;
  const int last = static_cast<int>(limit / kCellSize) - 1;
  for (int c = c0; c >= last; --c) {
    if (!IsWall(grids, c, r) || !InGrid(c + 1, r) || IsWall(grids, c + 1, r)) continue;
    const double stop = c * kCellSize + 3 * kHalfCell;
    if (x < stop) continue;
    if (x + vx * dt > stop) break;
    x = stop;
    return true;
  }
  x += vx * dt;
  feet = AlignToRow(feet, kRowAlignSpeed, dt);
  return false;
}

bool LandingProbe(const LevelGrids& grids, const HoleList& holes, double x, double& feet, double vy,
                  double limit, double dt, int& groundLine) {
  groundLine = static_cast<int>(limit);
  if (feet > 0 && feet < limit) {
    const int column = static_cast<int>(x * 0.025);
    // Probing one line per cell from the feet down; the probe past the limit lies outside the
    // grid and always finds a floor.
    for (int n = static_cast<int>(feet);; n += kCellSize) {
      const int r = (n - 1) / kCellSize;
      const int line = r * kCellSize;
      if (line >= feet && IsFloorCell(grids, holes, column, r)) {
        groundLine = line;
        break;
      }
      if (n >= limit) break;
    }
  }
  const double step = vy * dt;
  if (groundLine >= feet && feet + step >= groundLine) {
    feet = groundLine;
    return true;
  }
  if (step > 0) feet += step;
  return false;
}

bool CeilingProbe(const LevelGrids& grids, int column, double& head, double vy, double limit,
                  double dt, int& ceilingLine) {
  ceilingLine = 0;
  if (head > 0 && head < limit) {
    for (int r = (static_cast<int>(head) - 1) / kCellSize; r >= 0; --r) {
      const int line = r * kCellSize + kCellSize;
      if (line <= head && IsWall(grids, column, r)) {
        ceilingLine = line;
        break;
      }
    }
  }
  const double step = vy * dt;
  if (ceilingLine <= head && head + step <= ceilingLine) {
    head = ceilingLine;
    return true;
  }
  if (step < 0) head += step;
  return false;
}

}  // namespace vantrel::movement
