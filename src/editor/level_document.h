// One level as the editor holds it: the tile and gem grids in the game's own column-major form,
// its name and world, and the edits a player makes to them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levelsource/level_source.h"
#include "progress/level_record.h"

namespace vantrel::editor {

struct LevelDocument {
  std::string name;
  int world = 0;
  LayerGrid tiles{};
  LayerGrid gems{};
  // Record words the game does not read, kept so an opened pack saves back unchanged.
  std::array<uint16_t, kReservedWordCount> reserved{};

  friend bool operator==(const LevelDocument&, const LevelDocument&) = default;
};

LevelDocument DocumentFromSource(const lpkc::LevelSource& source);
lpkc::LevelSource SourceFromDocument(const LevelDocument& level);

// What the left button puts down: a tile code, a gem (on the gem grid, over whatever tile is
// there), or a buried gem (a block with a gem inside it).
struct Brush {
  enum class Kind { kTile, kGem, kBuriedGem };
  Kind kind = Kind::kTile;
  uint16_t code = 0;  // the tile code, or the gem code

  friend bool operator==(const Brush&, const Brush&) = default;
};

// A rectangle of cells, corners included, in any order of its two corners.
struct CellRect {
  int column0 = 0, row0 = 0, column1 = 0, row1 = 0;
};

// A copied rectangle: tiles and gems of width x height cells, column-major.
struct Clip {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> tiles;
  std::vector<uint16_t> gems;
};

bool InsideGrid(int column, int row);
uint16_t TileAt(const LevelDocument& level, int column, int row);
uint16_t GemAt(const LevelDocument& level, int column, int row);

// Each returns false when nothing changed (a cell outside the grid, the same content again).
// Painting a hero start moves it: a level has only one.
bool Paint(LevelDocument& level, int column, int row, const Brush& brush);
// Empties the cell's tile and its gem.
bool Erase(LevelDocument& level, int column, int row);
// Paints (or, with no brush, erases) every cell of the rectangle that lies inside the grid.
bool FillRect(LevelDocument& level, const CellRect& rect, const Brush* brush);
// The brush for what the cell shows: a buried gem for a block holding one, the gem alone on an
// empty cell, otherwise the tile (an empty tile brush for an empty cell).
Brush Pick(const LevelDocument& level, int column, int row);

// The rectangle's cells (clipped to the grid).
Clip Copy(const LevelDocument& level, const CellRect& rect);
// The clip with its top-left at (column, row); what falls outside the grid is left out.
bool Paste(LevelDocument& level, int column, int row, const Clip& clip);
// Moves the whole level by one column (dx = -1 or 1) or one row (dy); what leaves one edge
// comes back at the other, so a shift never loses a cell.
bool Shift(LevelDocument& level, int dx, int dy);

}  // namespace vantrel::editor
