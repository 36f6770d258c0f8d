// Undo and redo as lists of changed cells.
#include "editor/edit_history.h"

namespace vantrel::editor {

void EditHistory::Record(const LevelDocument& before, const LevelDocument& after) {
  Step step;
  for (int cell = 0; cell < kCells; ++cell) {
    if (before.tiles[cell] != after.tiles[cell]) {
      step.cells.push_back({static_cast<uint16_t>(cell), before.tiles[cell], after.tiles[cell]});
    }
    if (before.gems[cell] != after.gems[cell]) {
      // Gem changes are numbered kCells higher, so one field names both the grid and the cell.
      // With 1200 cells, gem cell 5 is kept as 1205, and Apply gets it back as 1205 % 1200.
      step.cells.push_back(
          {static_cast<uint16_t>(kCells + cell), before.gems[cell], after.gems[cell]});
    }
  }
  step.nameBefore = before.name;
  step.nameAfter = after.name;
  step.worldBefore = before.world;
  step.worldAfter = after.world;
  if (step.cells.empty() && step.nameBefore == step.nameAfter &&
      step.worldBefore == step.worldAfter) {
    return;
  }
  // Undone steps were recorded from a state this change replaces. Clearing waits until here, so a
  // call that changed nothing keeps them.
  redo_.clear();
  undo_.push_back(std::move(step));
  if (undo_.size() > kMaxSteps) undo_.pop_front();
}

// Writes stored values, not differences, so `level` must stand at the other end of the step: after
// it for Undo, before it for Redo.
void EditHistory::Apply(const Step& step, LevelDocument& level, bool forwards) {
  for (const CellChange& change : step.cells) {
    LayerGrid& grid = change.cell < kCells ? level.tiles : level.gems;
    grid[change.cell % kCells] = forwards ? change.after : change.before;
  }
  level.name = forwards ? step.nameAfter : step.nameBefore;
  level.world = forwards ? step.worldAfter : step.worldBefore;
}

bool EditHistory::Undo(LevelDocument& level) {
  if (undo_.empty()) return false;
  Apply(undo_.back(), level, false);
  // Applied first, then moved: the moved-from entry is popped straight away.
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool EditHistory::Redo(LevelDocument& level) {
  if (redo_.empty()) return false;
  Apply(redo_.back(), level, true);
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace vantrel::editor
