// The hole manager: starts holes in diggable blocks, deepens them, holds them open, grows the
// blocks back, crushes what is inside and fires the hole effects.
#pragma once

#include "level/hole_record.h"

namespace platform {
class GameRandom;
}

namespace vantrel {

class EffectsManager;
struct LevelGrids;

constexpr double kHeroDigSpeed = 1.5;    // pixels per tick
constexpr double kHeroHoldTime = 470;    // ticks fully open
constexpr double kHeroDigDelay = 10;     // ticks before a hero's hole starts to deepen
constexpr double kRegrowDelay = 10;      // ticks between the hold's end and regrowth
constexpr double kRegrowSpeed = 1.5;     // pixels per tick
constexpr double kCrushDepth = 15;       // pixels: shallower than this, a closing hole kills
constexpr double kHoleDustInterval = 4;  // ticks between dust puffs

// What a closing hole kills; the world knows the hero and the monsters.
class HoleCrushTarget {
 public:
  virtual ~HoleCrushTarget() = default;
  // Called in every step in which the closing hole at the cell is shallower than kCrushDepth.
  virtual void CrushInCell(int column, int row) = 0;
};

class Holes {
 public:
  // `list` is the level's hole list (GameState::Holes); all four must outlive the manager.
  Holes(HoleList& list, LevelGrids& grids, EffectsManager& effects, platform::GameRandom& random);

  // Starts a hole when the cell holds a diggable block (1 or 2) and lies in the grid; any other
  // cell is left alone. True when a hole was started.
  bool MakeHole(int column, int row, double digSpeed, double holdTime, bool dugByHero);
  // The thirteen cells of a bomb's diamond of radius 2 around (column, row), top to bottom,
  // opened at once and held so that they grow back from the bottom upward, 25 ticks apart.
  void MakeBombHoles(int column, int row);
  // Once per world step of `dt` ticks: every record deepens, holds or regrows, then shows its
  // debris and is removed once restored.
  void Update(double dt, HoleCrushTarget& crush);
  void Clear() { list_.clear(); }

  const HoleList& List() const { return list_; }

 private:
  void Deepen(HoleRecord& hole, double dt);
  void Regrow(HoleRecord& hole, double dt, HoleCrushTarget& crush);
  void ShowOpeningDebris(HoleRecord& hole);
  void ShowClosingDebris(HoleRecord& hole);
  // Counts the hold down; true when the record is finished and its block is back.
  bool HoldOrRestore(HoleRecord& hole, double dt);
  int LevelCode(const HoleRecord& hole) const;

  HoleList& list_;
  LevelGrids& grids_;
  EffectsManager& effects_;
  platform::GameRandom& random_;
};

}  // namespace vantrel
