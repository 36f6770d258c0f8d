// Everything a level can hold, as the editor offers it: one entry per brush, with the label the
// palette shows and a colour for its swatch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/level_document.h"

namespace vantrel::editor {

struct PaletteEntry {
  Brush brush;
  std::string label;  // what the player reads: "Ladder", "Chaser 2"
  uint32_t colour;    // ARGB of the swatch
  std::string mark;   // one or two characters drawn on the swatch and on the cells that hold it
};

// The pieces of a first level first, then blocks, concrete, ice, ladders, bars, hidden ladders,
// false blocks, exits, the hero start, the six gems (free and buried), walkers, chasers and respawn
// points of every group, the items and every teleport pair.
const std::vector<PaletteEntry>& Palette();

// What a brush does that its label cannot say (where a chaser comes back); empty for most.
std::string PaletteHint(const Brush& brush);

// The palette index of a brush (what a pick selects); 0 (empty) when the palette has none.
int PaletteIndexOf(const Brush& brush);

// The entry that describes a tile code, for the marks on cells the game does not draw (hidden
// ladders, respawn points, bonus drop cells) and the status line; null for codes without one.
const PaletteEntry* EntryForTile(uint16_t code);

}  // namespace vantrel::editor
