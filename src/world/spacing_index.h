// Where the monsters stand, by cell, for the chasers' spacing rule: a chaser is only ever held
// back by one on its own body row within a cell or two, or in its own column a cell or two above
// or below it, so the rule looks in those cells instead of at every monster of the level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/monster.h"
#include "level/game_object.h"

namespace vantrel {

class SpacingIndex {
 public:
  // Files every monster of the list afresh, by its place in the list.
  void Rebuild(const ObjectList<Monster>& monsters);
  // Files the monster at `index` again after it has moved.
  void Move(std::size_t index, const Monster& monster);
  // Whether the index was built for a list of this many monsters.
  bool Covers(std::size_t count) const { return places_.size() == count; }
  // The places in the list of every monster that may stand in the way of `monster`, or have
  // `monster` in its own way, in list order and each once; a superset of the pairs the rule
  // can block. `out` is overwritten.
  void Near(const Monster& monster, std::vector<std::size_t>& out) const;

 private:
  // A monster's cells: `body` by its column and body row (a way along the row and a way down),
  // `top` by its column and the row its reference y falls in (a way up). kElsewhere off the grid.
  struct Place {
    int body = 0;
    int top = 0;
  };
  static constexpr int kElsewhere = -1;
  static Place PlaceOf(const Monster& monster);
  void File(std::size_t index, Place place);
  void Unfile(std::size_t index, Place place);
  static void Take(const std::vector<uint32_t>& cell, std::vector<std::size_t>& out);

  std::vector<Place> places_;                // per monster of the list
  std::vector<std::vector<uint32_t>> body_;  // per cell: the monsters filed there by body
  std::vector<std::vector<uint32_t>> top_;   // per cell: the monsters filed there by top
  std::vector<uint32_t> elsewhere_;          // off the grid: near every monster
};

}  // namespace vantrel
