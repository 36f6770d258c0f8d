// Undo and redo for one level: each step keeps only the cells and properties it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "editor/level_document.h"

namespace vantrel::editor {

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 256;  // the oldest steps fall away beyond this

  // Records the change from `before` to `after` as one step; nothing when they are equal. Any
  // steps undone before are gone.
  void Record(const LevelDocument& before, const LevelDocument& after);
  // Each puts `level` one step back (or forward again); false when there is none.
  bool Undo(LevelDocument& level);
  bool Redo(LevelDocument& level);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoSteps() const { return undo_.size(); }
  void Clear();

 private:
  struct CellChange {
    uint16_t cell;  // 0..1199 the tile grid, 1200..2399 the gem grid
    uint16_t before;
    uint16_t after;
  };
  struct Step {
    std::vector<CellChange> cells;
    std::string nameBefore, nameAfter;
    int worldBefore = 0, worldAfter = 0;
  };
  static void Apply(const Step& step, LevelDocument& level, bool forwards);

  std::deque<Step> undo_;
  std::vector<Step> redo_;
};

}  // namespace vantrel::editor
