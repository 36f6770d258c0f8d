// Ladders fading in.
#include "actors/appearing_ladder.h"

#include <algorithm>
#include <cstdint>

#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Fades in one ladder cell through two phases that share opacity_. Update moves the value, and
// when the fall ends it writes the ladder code into both grids and marks the object dead. Render
// only reads the value, as the alpha for the ladder and its knobs.
constexpr double kRiseRate = 0.06;  // opacity per tick
constexpr double kFallRate = 0.04;  // opacity per tick
constexpr double kPeakOpacity = 1.3;
constexpr double kKnobAbove = -20;  // pixels from the cell centre to the top knob's centre
constexpr double kKnobBelow = 18;   // pixels to the bottom knob's centre

// A neighbour still fading counts too, so a column of appearing ladders shows no knobs between its
// cells.
bool IsLadderCell(int code) {
  return code == kTileLadder || code == kTileLadderAppearing;
}

}  // namespace

AppearingLadder::AppearingLadder(WorldContext& context, const ObjectAssets& assets, int column,
                                 int row)
    : context_(context), assets_(assets), column_(column), row_(row) {}

void AppearingLadder::Update() {
  const double dt = context_.game.StepTicks;
  switch (phase_) {
    case Phase::kRising:
      opacity_ += kRiseRate * dt;
      // With one-tick steps the 22nd reaches 1.32 and is cut to 1.3; the fall then takes 8 steps,
      // 1.3 - 0.32 = 0.98.
      if (opacity_ > kPeakOpacity) {
        opacity_ = kPeakOpacity;
        phase_ = Phase::kFalling;
      }
      break;
    case Phase::kFalling:
      opacity_ -= kFallRate * dt;
      if (opacity_ < 1) {
        opacity_ = 1;
        LevelGrids& grids = context_.grids;
        grids.Level[CellIndex(column_, row_)] = kTileLadder;
        grids.StaticLevel[CellIndex(column_, row_)] = kTileLadder;
        MarkDead();
      }
      break;
  }
}

void AppearingLadder::Render() {
  if (!context_.game.DrawingPass) return;
  const LadderPictures& pictures = assets_.WorldGroup().ladder;
  const GameState& game = context_.game;
  // The camera is cut to whole pixels first, so the ladder never lands between two pixels.
  const double centreX = column_ * kCellSize + 20 - static_cast<int>(game.CameraX);
  const double centreY = row_ * kCellSize + 20 - static_cast<int>(game.CameraY);
  // The cap matters above opacity 1: 1.3 gives 331, which would lose its high bit in the shift and
  // draw as alpha 75.
  const uint32_t alpha = static_cast<uint32_t>(std::min(255.0, opacity_ * 255));
  const uint32_t colour = (alpha << 24) | 0x00FFFFFFu;
  context_.renderer.DrawSprite(pictures.Ladder, centreX, centreY, 0, 1, colour);
  DrawKnobIfEnd(row_ - 1, kKnobAbove, centreX, centreY, colour);
  DrawKnobIfEnd(row_ + 1, kKnobBelow, centreX, centreY, colour);
}

// A knob ends the ladder where the neighbouring cell holds no ladder, real or appearing.
void AppearingLadder::DrawKnobIfEnd(int neighbourRow, double offsetY, double centreX,
                                    double centreY, uint32_t colour) {
  if (IsLadderCell(LevelAt(context_.grids, column_, neighbourRow))) return;
  context_.renderer.DrawSprite(assets_.WorldGroup().ladder.Knob, centreX, centreY + offsetY, 0, 1,
                               colour);
}

}  // namespace vantrel
