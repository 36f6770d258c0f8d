// The monsters filed by cell for the spacing rule.
#include "world/spacing_index.h"

#include <algorithm>
#include <cmath>

#include "level/level_grids.h"

namespace vantrel {

namespace {

// Cells either side worth looking in: 40 pixels apart is at most one cell apart, and one more
// covers the rounding of positions to cells.
constexpr int kReach = 2;

void Erase(std::vector<uint32_t>& cell, uint32_t index) {
  const auto found = std::find(cell.begin(), cell.end(), index);
  if (found == cell.end()) return;
  *found = cell.back();
  cell.pop_back();
}

}  // namespace

SpacingIndex::Place SpacingIndex::PlaceOf(const Monster& monster) {
  const int column = monster.Column();
  const int row = monster.BodyRow();
  const double topRow = std::floor(monster.y * 0.025);
  Place place{kElsewhere, kElsewhere};
  // A monster off the grid (or at a position no cell holds) is looked at by everyone.
  if (!InGrid(column, row) || !(topRow >= 0 && topRow < kRows)) return place;
  place.body = CellIndex(column, row);
  place.top = CellIndex(column, static_cast<int>(topRow));
  return place;
}

void SpacingIndex::File(std::size_t index, Place place) {
  const auto value = static_cast<uint32_t>(index);
  if (place.body == kElsewhere) {
    elsewhere_.push_back(value);
    return;
  }
  body_[place.body].push_back(value);
  top_[place.top].push_back(value);
}

void SpacingIndex::Unfile(std::size_t index, Place place) {
  const auto value = static_cast<uint32_t>(index);
  if (place.body == kElsewhere) {
    Erase(elsewhere_, value);
    return;
  }
  Erase(body_[place.body], value);
  Erase(top_[place.top], value);
}

void SpacingIndex::Rebuild(const ObjectList<Monster>& monsters) {
  body_.resize(kCells);
  top_.resize(kCells);
  // Only the cells in use are emptied, and they keep their room: filing once a step costs
  // neither a walk over the grid nor an allocation once warm.
  for (const Place& place : places_) {
    if (place.body == kElsewhere) continue;
    body_[place.body].clear();
    top_[place.top].clear();
  }
  elsewhere_.clear();
  places_.resize(monsters.size());
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    places_[i] = PlaceOf(*monsters[i]);
    File(i, places_[i]);
  }
}

void SpacingIndex::Move(std::size_t index, const Monster& monster) {
  const Place place = PlaceOf(monster);
  if (place.body == places_[index].body && place.top == places_[index].top) return;
  Unfile(index, places_[index]);
  places_[index] = place;
  File(index, place);
}

void SpacingIndex::Take(const std::vector<uint32_t>& cell, std::vector<std::size_t>& out) {
  out.insert(out.end(), cell.begin(), cell.end());
}

void SpacingIndex::Near(const Monster& monster, std::vector<std::size_t>& out) const {
  out.clear();
  const Place place = PlaceOf(monster);
  if (place.body == kElsewhere) {
    // Off the grid itself: every monster, as the plain search over the list would.
    for (std::size_t i = 0; i < places_.size(); ++i) out.push_back(i);
    return;
  }
  const int column = monster.Column();
  const int row = monster.BodyRow();
  const int topRow = place.top % kRows;  // cells are numbered column by column
  for (int c = std::max(0, column - kReach); c <= std::min(kColumns - 1, column + kReach); ++c) {
    Take(body_[CellIndex(c, row)], out);  // along the row, either way
  }
  for (int r = std::max(0, row - kReach); r <= std::min(kRows - 1, row + kReach); ++r) {
    if (r != row) Take(body_[CellIndex(column, r)], out);  // down, or below one heading down
  }
  for (int r = std::max(0, topRow - kReach); r <= std::min(kRows - 1, topRow + kReach); ++r) {
    Take(top_[CellIndex(column, r)], out);  // up, or above one heading up
  }
  Take(elsewhere_, out);
  // List order, each once: the same pairs in the same order as a walk over the whole list.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace vantrel
