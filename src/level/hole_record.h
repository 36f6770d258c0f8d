// One hole being dug, standing open or growing shut: the record the hole manager keeps, the level
// map draws and the actors read, in the one list of the running level.
#pragma once

#include <cstdint>
#include <vector>

#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel {

constexpr double kHoleFullDepth = 40;  // pixels: the whole block is gone

// Digging (Level 101, depth below 40), open (101, depth 40, hold timer running), closing (102,
// depth falling after the start delay); restored when the record is removed. The state is the
// cell's Level code and the depth, because walkers and the hero read and write those directly.
struct HoleRecord {
  uint16_t savedTile = kTileBlock;  // 1 or 2: written back when the hole has closed
  int column = 0;
  int row = 0;
  double holdTimer = 0;   // ticks fully open; counts down only at depth 40
  double depth = 0;       // pixels, 0..40
  double shownDepth = 0;  // pixels already shown by debris, following depth in small jumps
  double debrisStep = 4;  // pixels: the next jump of shownDepth
  double digSpeed = 0;    // pixels per tick while digging
  double startDelay = 0;  // ticks before digging or regrowing starts
  double dustTimer = 0;   // ticks to the next dust puff
  bool firstDebrisShown = false;
  bool regrowShown = false;
  bool dugByHero = false;  // only the hero's holes puff dust while deepening
};

using HoleList = std::vector<HoleRecord>;

// The record of the hole at a cell, or null. A cell has at most one: only blocks become holes.
inline HoleRecord* FindHole(HoleList& holes, int column, int row) {
  for (HoleRecord& hole : holes) {
    if (hole.column == column && hole.row == row) return &hole;
  }
  return nullptr;
}
inline const HoleRecord* FindHole(const HoleList& holes, int column, int row) {
  for (const HoleRecord& hole : holes) {
    if (hole.column == column && hole.row == row) return &hole;
  }
  return nullptr;
}

// Turns a hole to growing shut after `delay` ticks, from whatever depth it has reached: the hold
// time's end, and a walker stepping over a shallow hole.
inline void BeginRegrowth(HoleRecord& hole, LevelGrids& grids, double delay) {
  hole.holdTimer = 0;
  hole.startDelay = delay;
  grids.Level[CellIndex(hole.column, hole.row)] = kTileHoleClosing;
}

}  // namespace vantrel
