// The editor's level and its grid edits.
#include "editor/level_document.h"

#include <algorithm>

#include "level/tile_codes.h"

namespace vantrel::editor {

// Translates a level between its record words and the grids the editor holds, and carries out the
// edits on those grids. DocumentFromSource and SourceFromDocument are the two directions of that
// translation, and a word that one reads must be written by the other to survive a load and save.
// Paint, Erase and Paste check a cell against the grid, then write through Set and combine its
// results into one answer for the caller. FillRect repeats Paint or Erase over a clipped
// rectangle, while Copy and Paste depend on the same cell order inside a Clip.
LevelDocument DocumentFromSource(const lpkc::LevelSource& source) {
  LevelDocument level;
  level.name = source.name.value_or("");
  level.world = WorldOf(source.record);
  level.tiles = TileLayer(source.record);
  level.gems = GemLayer(source.record);
  for (std::size_t i = 0; i < kReservedWordCount; ++i) {
    level.reserved[i] = source.record.words[kReservedWordFirst + i];
  }
  return level;
}

// Starts from a default record and fills in the world, the reserved words and both layers; a
// record word outside these keeps its default value.
lpkc::LevelSource SourceFromDocument(const LevelDocument& level) {
  lpkc::LevelSource source;
  source.name = level.name;
  source.record.words[kWorldWord] = static_cast<uint16_t>(level.world);
  for (std::size_t i = 0; i < kReservedWordCount; ++i) {
    source.record.words[kReservedWordFirst + i] = level.reserved[i];
  }
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int cell = CellIndex(column, row);
      // A cell's place in the grid and its word in the record come from different functions, so
      // one index must not be used for the other.
      source.record.words[StoredCellWord(kTileLayerWord, column, row)] = level.tiles[cell];
      source.record.words[StoredCellWord(kGemLayerWord, column, row)] = level.gems[cell];
    }
  }
  return source;
}

bool InsideGrid(int column, int row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// A cell outside the grid reads as 0, so callers may ask for positions beyond the edge, but they
// cannot tell such a cell from a stored 0.
uint16_t TileAt(const LevelDocument& level, int column, int row) {
  return InsideGrid(column, row) ? level.tiles[CellIndex(column, row)] : 0;
}

uint16_t GemAt(const LevelDocument& level, int column, int row) {
  return InsideGrid(column, row) ? level.gems[CellIndex(column, row)] : 0;
}

namespace {

// Reports whether the write altered the cell. Since the write happens inside the call, callers
// must make sure that the call really runs.
bool Set(uint16_t& cell, uint16_t code) {
  if (cell == code) return false;
  cell = code;
  return true;
}

int Low(int a, int b) {
  return std::min(a, b);
}
int High(int a, int b) {
  return std::max(a, b);
}

}  // namespace

bool Paint(LevelDocument& level, int column, int row, const Brush& brush) {
  if (!InsideGrid(column, row)) return false;
  const int cell = CellIndex(column, row);
  switch (brush.kind) {
    case Brush::Kind::kGem:
      return Set(level.gems[cell], brush.code);
    case Brush::Kind::kBuriedGem: {
      // Stored first, because both grids must be written: with the two calls joined directly by
      // ||, a changed tile would skip the gem.
      const bool tile = Set(level.tiles[cell], kTileBlock);
      return Set(level.gems[cell], brush.code) || tile;
    }
    case Brush::Kind::kTile:
      break;
  }
  bool changed = false;
  if (brush.code == kTileHeroStart) {
    // The old starts are emptied before the new one is written; in the opposite order this loop
    // would wipe the new one too.
    for (uint16_t& code : level.tiles) {
      if (code == kTileHeroStart) changed = Set(code, kTileEmpty) || changed;
    }
  }
  return Set(level.tiles[cell], brush.code) || changed;
}

bool Erase(LevelDocument& level, int column, int row) {
  if (!InsideGrid(column, row)) return false;
  const int cell = CellIndex(column, row);
  const bool tile = Set(level.tiles[cell], kTileEmpty);
  return Set(level.gems[cell], 0) || tile;
}

// The corners are sorted and then clipped: columns 5 and -2 become 0 to 5. A rectangle wholly
// outside, such as columns -4 to -2, gives 0 to -2, and the loop does not run.
bool FillRect(LevelDocument& level, const CellRect& rect, const Brush* brush) {
  bool changed = false;
  const int c0 = std::max(0, Low(rect.column0, rect.column1));
  const int c1 = std::min(kColumns - 1, High(rect.column0, rect.column1));
  const int r0 = std::max(0, Low(rect.row0, rect.row1));
  const int r1 = std::min(kRows - 1, High(rect.row0, rect.row1));
  // One hero start: a filled rectangle of them keeps only the last one painted.
  for (int column = c0; column <= c1; ++column) {
    for (int row = r0; row <= r1; ++row) {
      // The call stands left of ||, so cells after the first change are still painted.
      changed =
          (brush != nullptr ? Paint(level, column, row, *brush) : Erase(level, column, row)) ||
          changed;
    }
  }
  return changed;
}

// A gem on a tile that is neither a block nor empty gives the plain tile brush, without the gem. A
// cell outside the grid gives a tile brush with code 0.
Brush Pick(const LevelDocument& level, int column, int row) {
  const uint16_t tile = TileAt(level, column, row);
  const uint16_t gem = GemAt(level, column, row);
  if (gem != 0 && tile == kTileBlock) return {Brush::Kind::kBuriedGem, gem};
  if (gem != 0 && tile == kTileEmpty) return {Brush::Kind::kGem, gem};
  return {Brush::Kind::kTile, tile};
}

Clip Copy(const LevelDocument& level, const CellRect& rect) {
  Clip clip;
  const int c0 = std::max(0, Low(rect.column0, rect.column1));
  const int c1 = std::min(kColumns - 1, High(rect.column0, rect.column1));
  const int r0 = std::max(0, Low(rect.row0, rect.row1));
  const int r1 = std::min(kRows - 1, High(rect.row0, rect.row1));
  // Nothing of the rectangle lies in the grid. The clip keeps width and height 0, and pasting it
  // changes nothing.
  if (c0 > c1 || r0 > r1) return clip;
  clip.width = c1 - c0 + 1;
  clip.height = r1 - r0 + 1;
  for (int column = c0; column <= c1; ++column) {
    for (int row = r0; row <= r1; ++row) {
      clip.tiles.push_back(level.tiles[CellIndex(column, row)]);
      clip.gems.push_back(level.gems[CellIndex(column, row)]);
    }
  }
  return clip;
}

bool Paste(LevelDocument& level, int column, int row, const Clip& clip) {
  bool changed = false;
  for (int x = 0; x < clip.width; ++x) {
    for (int y = 0; y < clip.height; ++y) {
      if (!InsideGrid(column + x, row + y)) continue;
      const int cell = CellIndex(column + x, row + y);
      // Must match the order in which Copy pushes cells, one full column after another. With
      // height 3, the cell at x = 2, y = 1 is entry 2 * 3 + 1 = 7.
      const std::size_t from = static_cast<std::size_t>(x * clip.height + y);
      // Empty cells of the clip are written as well, so a paste replaces what was there instead of
      // lying over it.
      changed = Set(level.tiles[cell], clip.tiles[from]) || changed;
      changed = Set(level.gems[cell], clip.gems[from]) || changed;
    }
  }
  return changed;
}

bool Shift(LevelDocument& level, int dx, int dy) {
  dx = std::clamp(dx, -1, 1);
  dy = std::clamp(dy, -1, 1);
  if (dx == 0 && dy == 0) return false;
  // Reads come from this copy, since moving cells in place would overwrite some before they had
  // been moved.
  const LevelDocument before = level;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // Adding the grid size keeps the left side of % from going negative: column 0 with dx = -1
      // gives kColumns - 1, the opposite edge.
      const int to = CellIndex((column + dx + kColumns) % kColumns, (row + dy + kRows) % kRows);
      level.tiles[to] = before.tiles[CellIndex(column, row)];
      level.gems[to] = before.gems[CellIndex(column, row)];
    }
  }
  // A level that looks the same after the move, such as an entirely empty one, counts as
  // unchanged.
  return level != before;
}

}  // namespace vantrel::editor
