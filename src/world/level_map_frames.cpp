// Choosing block frames from the neighbouring cells.
#include "world/level_map_frames.h"

#include "level/tile_codes.h"

namespace vantrel {

namespace {

constexpr int kUp = 1;
constexpr int kLeft = 2;
constexpr int kRight = 4;
constexpr int kDown = 8;

// The frame for each set of joined sides, indexed by kUp | kLeft | kRight | kDown. The pictures
// order their frames: none, one side (up, right, down, left), two sides, three, all four.
constexpr uint8_t kFrameOfSides[16] = {
    0,   // none
    1,   // up
    4,   // left
    8,   // up left
    2,   // right
    5,   // up right
    9,   // left right
    11,  // up left right
    3,   // down
    10,  // up down
    7,   // left down
    14,  // up left down
    6,   // right down
    12,  // up right down
    13,  // left right down
    15,  // all
};

bool Joined(const LayerGrid& level, int column, int row) {
  return JoinsBlocks(level[CellIndex(column, row)]);
}

}  // namespace

bool JoinsBlocks(int code) {
  return (code >= 0 && IsSolidBlock(static_cast<unsigned>(code))) || code == kTileFalseBlock;
}

int FrameOfSides(bool up, bool left, bool right, bool down) {
  return kFrameOfSides[(up ? kUp : 0) | (left ? kLeft : 0) | (right ? kRight : 0) |
                       (down ? kDown : 0)];
}

int BlockFrame(const LayerGrid& level, int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
  int sides = 0;
  if (row > 0 && Joined(level, column, row - 1)) sides |= kUp;
  if (row < kRows - 1 && Joined(level, column, row + 1)) sides |= kDown;
  if (column == 0 || Joined(level, column - 1, row)) sides |= kLeft;
  if (column == kColumns - 1 || Joined(level, column + 1, row)) sides |= kRight;
  return kFrameOfSides[sides];
}

void ComputeTileFrames(const LayerGrid& level, TileFrameGrid& frames) {
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      frames[CellIndex(column, row)] = static_cast<uint8_t>(BlockFrame(level, column, row));
    }
  }
}

}  // namespace vantrel
