// One level as stored in a pack, and the grid layers made from it.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel {

constexpr int kColumns = 40;
constexpr int kRows = 30;
constexpr int kCells = kColumns * kRows;

// A 40x30 layer in memory: column-major, cell (column, row) at column * 30 + row.
using LayerGrid = std::array<uint16_t, kCells>;

}  // namespace vantrel
