// The hole manager.
#include "world/holes.h"

#include <algorithm>
#include <array>

#include "effects/effects_manager.h"
#include "level/level_grids.h"
#include "platform/random.h"

namespace vantrel {

namespace {

constexpr double kFirstDebrisStep = 4;  // pixels
constexpr double kLastDebrisStep = 3;   // pixels: the step after the hole is complete
constexpr int kDeepestWallDebris = 37;  // pixels: wall foam stays inside the hole
constexpr int kShallowestWallDebris = 3;

enum DebrisPhase { kWallDebris = 0, kHoleComplete, kRegrowthStarted, kFirstDebris, kBlockWhole };

struct BombHole {
  int dc, dr;
  double digSpeed;  // pixels per tick: both open the hole in one step
  double holdTime;  // ticks
};

// The diamond of radius 2, in the order the blast opens it; the holds fall by 25 ticks a cell so
// that the blocks grow back from the bottom of the diamond upward.
constexpr std::array<BombHole, 13> kBombHoles = {{
    {0, -2, 100000, 600},
    {-1, -1, 100000, 575},
    {0, -1, 10000, 550},
    {1, -1, 10000, 525},
    {-2, 0, 10000, 500},
    {-1, 0, 10000, 475},
    {0, 0, 10000, 450},
    {1, 0, 10000, 425},
    {2, 0, 10000, 400},
    {-1, 1, 10000, 375},
    {0, 1, 10000, 350},
    {1, 1, 10000, 325},
    {0, 2, 10000, 300},
}};

}  // namespace

Holes::Holes(HoleList& list, LevelGrids& grids, EffectsManager& effects,
             platform::GameRandom& random)
    : list_(list), grids_(grids), effects_(effects), random_(random) {}

int Holes::LevelCode(const HoleRecord& hole) const {
  return grids_.Level[CellIndex(hole.column, hole.row)];
}

bool Holes::MakeHole(int column, int row, double digSpeed, double holdTime, bool dugByHero) {
  // Bombs near the edge name cells outside the grid, which LevelAt reports as blocks.
  if (!InGrid(column, row)) return false;
  uint16_t& cell = grids_.Level[CellIndex(column, row)];
  if (cell != kTileBlock && cell != kTileBlock2) return false;
  HoleRecord hole;
  hole.savedTile = cell;
  hole.column = column;
  hole.row = row;
  hole.holdTimer = holdTime;
  hole.debrisStep = kFirstDebrisStep;
  hole.digSpeed = digSpeed;
  hole.startDelay = dugByHero ? kHeroDigDelay : 0;
  hole.dugByHero = dugByHero;
  list_.push_back(hole);
  cell = kTileHoleOpen;
  return true;
}

void Holes::MakeBombHoles(int column, int row) {
  for (const BombHole& cell : kBombHoles) {
    MakeHole(column + cell.dc, row + cell.dr, cell.digSpeed, cell.holdTime, false);
  }
}

void Holes::Update(double dt, HoleCrushTarget& crush) {
  for (HoleRecord& hole : list_) {
    const int code = LevelCode(hole);
    if (code == kTileHoleOpen && hole.depth < kHoleFullDepth) {
      Deepen(hole, dt);
    } else if (code == kTileHoleClosing && hole.depth > 0) {
      Regrow(hole, dt, crush);
    }
    grids_.HoleDepth[CellIndex(hole.column, hole.row)] = static_cast<int32_t>(hole.depth);
  }
  // Removal keeps the order, and the record that moves up is processed in the same pass.
  for (std::size_t i = 0; i < list_.size();) {
    HoleRecord& hole = list_[i];
    const int code = LevelCode(hole);
    if (code == kTileHoleOpen && hole.shownDepth < kHoleFullDepth) {
      ShowOpeningDebris(hole);
    } else if (code == kTileHoleClosing && hole.shownDepth > 0) {
      ShowClosingDebris(hole);
    }
    if (HoldOrRestore(hole, dt)) {
      list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void Holes::Deepen(HoleRecord& hole, double dt) {
  hole.startDelay -= dt;
  if (hole.startDelay <= 0) {
    hole.startDelay = 0;
    hole.depth = std::min(kHoleFullDepth, hole.depth + hole.digSpeed * dt);
  }
  hole.dustTimer -= dt;
  if (hole.dustTimer < 0) {
    if (hole.dugByHero) effects_.HoleDust(hole.column, hole.row, hole.depth, false);
    hole.dustTimer = kHoleDustInterval;
  }
}

void Holes::Regrow(HoleRecord& hole, double dt, HoleCrushTarget& crush) {
  hole.startDelay -= dt;
  if (hole.startDelay <= 0) {
    hole.startDelay = 0;
    hole.depth = std::max(0.0, hole.depth - kRegrowSpeed * dt);
    if (hole.depth < kCrushDepth) crush.CrushInCell(hole.column, hole.row);
  }
  hole.dustTimer -= dt;
  if (hole.dustTimer < 0) {
    effects_.HoleDust(hole.column, hole.row, hole.depth, true);
    hole.dustTimer = kHoleDustInterval;
  }
}

void Holes::ShowOpeningDebris(HoleRecord& hole) {
  while (hole.depth - hole.shownDepth >= hole.debrisStep) {
    const int shown =
        std::min(kDeepestWallDebris, static_cast<int>(hole.shownDepth + hole.debrisStep));
    effects_.HoleDebris(hole.column, hole.row, shown, kWallDebris);
    hole.shownDepth += hole.debrisStep;
    hole.debrisStep = RandomRange(4, 5, 1, random_);
  }
  if (hole.depth == kHoleFullDepth) {
    // A last bit of wall foam unless the previous jump already came close to the bottom.
    if (hole.debrisStep * 0.25 <= hole.depth - hole.shownDepth) {
      effects_.HoleDebris(hole.column, hole.row, hole.depth - 3, kWallDebris);
    }
    hole.debrisStep = kLastDebrisStep;
    hole.shownDepth = kHoleFullDepth;
    effects_.HoleDebris(hole.column, hole.row, hole.depth, kHoleComplete);
  }
  if (hole.depth > 1 && !hole.firstDebrisShown) {
    effects_.HoleDebris(hole.column, hole.row, hole.depth, kFirstDebris);
    hole.firstDebrisShown = true;
  }
}

void Holes::ShowClosingDebris(HoleRecord& hole) {
  while (hole.shownDepth - hole.depth >= hole.debrisStep) {
    const int shown =
        std::max(kShallowestWallDebris, static_cast<int>(hole.shownDepth - hole.debrisStep));
    effects_.HoleDebris(hole.column, hole.row, shown, kWallDebris);
    hole.shownDepth -= hole.debrisStep;
    hole.debrisStep = RandomRange(4, 5, 1, random_);
  }
  if (hole.depth == 0) effects_.HoleDebris(hole.column, hole.row, 0, kBlockWhole);
  if (!hole.regrowShown && hole.startDelay == 0) {
    effects_.HoleDebris(hole.column, hole.row, hole.depth, kRegrowthStarted);
    hole.regrowShown = true;
  }
}

bool Holes::HoldOrRestore(HoleRecord& hole, double dt) {
  if (hole.holdTimer > 0 && hole.depth == kHoleFullDepth) {
    hole.holdTimer -= dt;
    // Run out at 0, not only below it: with whole-tick steps a hold of 470 lands on 0 exactly,
    // and the hole would never close.
    if (hole.holdTimer <= 0) BeginRegrowth(hole, grids_, kRegrowDelay);
  }
  if (hole.holdTimer <= 0 && hole.depth == 0) {
    grids_.Level[CellIndex(hole.column, hole.row)] = hole.savedTile;
    return true;
  }
  return false;
}

}  // namespace vantrel
