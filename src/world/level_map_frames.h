// Which of a block picture's 16 frames each cell shows, chosen from the blocks around it.
#pragma once

#include <array>
#include <cstdint>

#include "progress/level_record.h"

namespace vantrel {

constexpr int kBlockFrames = 16;  // frames of 40 by 40 side by side in a block picture

// Frame index 0..15 per cell, column-major like the level grids.
using TileFrameGrid = std::array<uint8_t, kCells>;

// Whether a neighbour's code makes a block draw as joined to it: blocks, concrete and ice, and
// false blocks, which look like blocks.
bool JoinsBlocks(int code);

// The frame for a block joined on the given sides.
int FrameOfSides(bool up, bool left, bool right, bool down);

// The frame of the cell from its four neighbours in `level`. The left and right edges of the
// grid count as joined, so a wall against the edge looks continuous; the top and bottom do not. A
// cell outside the grid gets frame 0.
int BlockFrame(const LayerGrid& level, int column, int row);

// Every cell's frame. Computed once per level start: holes, appearing ladders and taken pickups
// leave their neighbours' frames as they were.
void ComputeTileFrames(const LayerGrid& level, TileFrameGrid& frames);

}  // namespace vantrel
