// The library of level packs and where the player stands in it.
#pragma once

#include <string>

#include "progress/level_record.h"

namespace vantrel {

class Progress {
 public:
  virtual ~Progress() = default;

  virtual int Category() const;
  // True when a `RunStr` pack is active: the game starts in it instead of the menu.
  virtual bool RunStrActive() const;
  virtual int CurrentPack() const;
  virtual bool SelectLevel(int pack, int level);
  // Moves one level forwards or backwards within the pack when `apply`; always true.
  virtual bool StepLevel(bool apply, bool backwards);
  virtual bool IsLastLevel() const;
  virtual bool IsIntroPack() const;
  virtual int WorldIndex() const;
  virtual int LevelIndex() const;
  virtual LayerGrid TileLayer() const;
  virtual LayerGrid GemLayer() const;
  virtual void RecordReachedLevel();
  virtual void UnlockAllLevels();
};

}  // namespace vantrel
