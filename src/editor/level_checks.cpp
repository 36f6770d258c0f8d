// The editor's checks before play and before saving.
#include "editor/level_checks.h"

#include <algorithm>

#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel::editor {

namespace {

// Walks the tile and gem grids of a level and turns what it finds into messages with cells,
// leaving the level itself untouched. CheckLevel goes through the grid once, row by row, and sorts
// its findings into tallies and separate lists. Only after that pass can it tell what is absent,
// and it then joins the lists, so the result is ordered by kind of problem and by row within each
// list. UnseenCells makes its own pass, because it must know the used area of the whole grid
// before it can judge a single cell.
std::string Cell(int column, int row) {
  // Counted from 1, as the editor's status line shows the cursor.
  return "Column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1) + ": ";
}

// Keeps the first cell added and the number of cells in all. While count is 0 the cell is still
// -1, -1, so test count before using column and row.
struct Found {
  int column = -1, row = -1, count = 0;
  void Add(int c, int r) {
    if (count++ == 0) {
      column = c;
      row = r;
    }
  }
};

// The camera never goes beyond the rows and columns the tiles use, and at its lowest the status
// panel covers the last of those rows: a gem outside them, or anything but a block in that row,
// is never seen by the player.
std::vector<LevelProblem> UnseenCells(const LevelDocument& level) {
  const CellArea area = FindUsedArea(level.tiles);
  std::vector<LevelProblem> unseen;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const bool inside = column >= area.firstColumn && column <= area.lastColumn &&
                          row >= area.firstRow && row <= area.lastRow;
      const uint16_t tile = TileAt(level, column, row);
      const uint16_t gemCode = GemAt(level, column, row);
      const bool gem = gemCode >= kGemFirst && gemCode <= kGemLast;  // other codes are named apart
      // Tested before the panel row, so a cell gives at most one message here: a gem in the last
      // used row but left of the first used column is reported as outside, not as hidden.
      if (!inside && gem) {
        unseen.push_back(
            {Cell(column, row) + "a gem outside the rows and columns the game shows", column, row});
      } else if (row == area.lastRow && (gem || (tile != kTileEmpty && !IsSolidBlock(tile) &&
                                                 tile != kTileFalseBlock && KnownTileCode(tile)))) {
        unseen.push_back(
            {Cell(column, row) + "hidden under the status panel: raise it a row or add a floor",
             column, row});
      }
    }
  }
  return unseen;
}

}  // namespace

// Searches the whole legend on each call, and CheckLevel calls it for each cell. A code counts as
// known only if the legend lists it, the empty tile included.
bool KnownTileCode(uint16_t code) {
  for (const lpkc::LegendEntry& entry : lpkc::TileLegend()) {
    if (entry.code == code) return true;
  }
  return false;
}

std::vector<LevelProblem> CheckLevel(const LevelDocument& level) {
  std::vector<LevelProblem> problems;
  Found heroes, gems, exits, lockedExits, keys;
  std::vector<LevelProblem> heroExtras, teleports, buried, unknown;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint16_t tile = TileAt(level, column, row);
      const uint16_t gem = GemAt(level, column, row);
      if (tile == kTileHeroStart) {
        // Tested before the cell is added, so the first start in row order is accepted and the
        // later ones are reported: three starts give two messages.
        if (heroes.count > 0)
          heroExtras.push_back({Cell(column, row) + "a second hero start", column, row});
        heroes.Add(column, row);
      }
      // A locked exit goes into both tallies: it satisfies the need for an exit and also brings
      // the need for a key.
      if (tile == kTileExit || tile == kTileLockedExit) exits.Add(column, row);
      if (tile == kTileLockedExit) lockedExits.Add(column, row);
      if (tile == kPickupKey) keys.Add(column, row);
      if (gem >= kGemFirst && gem <= kGemLast) {
        gems.Add(column, row);
        if (tile == kTileConcrete || tile == kTileIce) {
          buried.push_back({Cell(column, row) + "a gem inside concrete or ice can never be dug out",
                            column, row});
        }
      } else if (gem != 0) {
        // Code 0 means no gem. What remains here is nonzero and outside the gem range, and it is
        // not added to the gem tally, so a level with only such codes also gets the "No gem"
        // message.
        unknown.push_back({Cell(column, row) + "a gem code the game does not know", column, row});
      }
      // The partner may be anywhere in the grid, so the search covers all of it. One exit is
      // enough for several entrances of the same code; without it, each of those entrances is
      // reported.
      if (IsTeleportIn(tile) && std::find(level.tiles.begin(), level.tiles.end(),
                                          tile + kTeleportPairOffset) == level.tiles.end()) {
        teleports.push_back(
            {Cell(column, row) + "a teleport entrance without its exit", column, row});
      }
      if (IsTeleportOut(tile) && std::find(level.tiles.begin(), level.tiles.end(),
                                           tile - kTeleportPairOffset) == level.tiles.end()) {
        teleports.push_back(
            {Cell(column, row) + "a teleport exit without its entrance", column, row});
      }
      if (!KnownTileCode(tile)) {
        unknown.push_back({Cell(column, row) + "a tile code the game does not know", column, row});
      }
    }
  }
  if (heroes.count == 0) problems.push_back({"No hero start: place one", -1, -1});
  problems.insert(problems.end(), heroExtras.begin(), heroExtras.end());
  if (gems.count == 0) problems.push_back({"No gem: place at least one", -1, -1});
  if (exits.count == 0) problems.push_back({"No exit: place one", -1, -1});
  // Reported once however many locked exits there are, at the first one in row order.
  if (lockedExits.count > 0 && keys.count == 0) {
    problems.push_back({Cell(lockedExits.column, lockedExits.row) + "a locked exit without a key",
                        lockedExits.column, lockedExits.row});
  }
  std::vector<LevelProblem> unseen = UnseenCells(level);
  // The order of this list is the order of the messages. It holds pointers, so the vectors are not
  // copied just to be looped over.
  for (auto* list : {&teleports, &buried, &unknown, &unseen}) {
    problems.insert(problems.end(), list->begin(), list->end());
  }
  return problems;
}

}  // namespace vantrel::editor
