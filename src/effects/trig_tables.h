// The shared sine and cosine tables by whole degree that the effects and the messages turn with.
#pragma once

#include <array>

namespace vantrel {

constexpr int kTableDegrees = 360;
// The sine of degrees 0..359, then directly after it the cosine of degrees 0..359.
using TrigTableStore = std::array<float, 2 * kTableDegrees>;

// Fills the tables with the angle taken with 3.14159 for pi, each value rounded to single
// precision; cos 90, cos 270 and sin 180 are exactly 0 so that straight moves stay straight.
void FillTrigTables(TrigTableStore& store);

// The game's tables, filled on first use and constant afterwards. Index 0..359 (the sine table
// also reads the cosine at 360 + d).
const float* SinTable();
const float* CosTable();

}  // namespace vantrel
