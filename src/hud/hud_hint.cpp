// Where the tutorial hint stands: near the top of the view, unless the hero, an exit or a gem is
// under it there; then at the other edge of the view, and see-through where neither is clear.
#include <algorithm>
#include <cmath>

#include "hud/hud.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "world/world_camera.h"

namespace vantrel {

namespace {

constexpr double kHintSlideSpeed = 12;    // pixels per tick between the two places
constexpr double kHintFadeSpeed = 0.05;   // opacity per tick, both ways
constexpr double kHintSeeThrough = 0.45;  // the opacity while something shows through it
constexpr double kHeroHalfWidth = 24;     // pixels: the hero's figure about its centre
constexpr double kHeroHalfHeight = 32;
constexpr double kGemHalfSide = 16;    // pixels: a gem's picture about its cell's centre
constexpr double kExitHalfWidth = 24;  // pixels: an exit's door stands on its cell's floor
constexpr double kExitHeight = 64;
constexpr double kViewCentreX = 400;  // the hero's offsets count from here
constexpr double kViewCentreY = 300;

struct Box {
  double left, top, right, bottom;
  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

double Toward(double value, double target, double step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

double Hud::HintAwayY() const {
  // As far above the status panel as the home place is below the screen's top.
  return kStatusPanelTop - hintY_;
}

bool Hud::HintCovers(double centreY) const {
  // Without its frame the hint is as large as its picture, the one loaded with the level.
  const int shown = HintNumber();
  const Texture& frame =
      hint_.image.texture != 0 || shown == 0 ? hint_.image : hintPictures_[shown - 1];
  const Box hint{hintX_ - frame.width / 2.0, centreY - frame.height / 2.0,
                 hintX_ + frame.width / 2.0, centreY + frame.height / 2.0};
  const GameState& game = context_.game;
  const double heroX = kViewCentreX + game.HeroScreenOffsetX;
  const double heroY = kViewCentreY + game.HeroScreenOffsetY;
  if (hint.Meets({heroX - kHeroHalfWidth, heroY - kHeroHalfHeight, heroX + kHeroHalfWidth,
                  heroY + kHeroHalfHeight})) {
    return true;
  }
  // Only the cells the box can reach are looked at.
  const LevelGrids& grids = context_.grids;
  const int firstColumn =
      std::max(0, static_cast<int>(std::floor((hint.left + game.CameraX) / kCellSize)) - 1);
  const int lastColumn = std::min(
      kColumns - 1, static_cast<int>(std::floor((hint.right + game.CameraX) / kCellSize)) + 1);
  const int firstRow =
      std::max(0, static_cast<int>(std::floor((hint.top + game.CameraY) / kCellSize)));
  const int lastRow = std::min(
      kRows - 1, static_cast<int>(std::floor((hint.bottom + game.CameraY) / kCellSize)) + 1);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    for (int row = firstRow; row <= lastRow; ++row) {
      const double left = column * kCellSize - game.CameraX;
      const double top = row * kCellSize - game.CameraY;
      const int index = CellIndex(column, row);
      const int code = grids.Level[index];
      const double centreX = left + kCellSize / 2.0;
      const double centreY = top + kCellSize / 2.0;
      if (grids.GemMark[index] != 0 &&
          hint.Meets({centreX - kGemHalfSide, centreY - kGemHalfSide, centreX + kGemHalfSide,
                      centreY + kGemHalfSide})) {
        return true;
      }
      // An exit counts before it shows: the hint must not stand where it will open.
      if ((code == kTileExit || code == kTileLockedExit) &&
          hint.Meets({centreX - kExitHalfWidth, top + kCellSize - kExitHeight,
                      centreX + kExitHalfWidth, top + kCellSize})) {
        return true;
      }
    }
  }
  return false;
}

void Hud::PlaceHint(double step, bool opening) {
  double target = hintDrawY_;
  if (!HintCovers(hintY_)) {
    target = hintY_;
  } else if (!HintCovers(HintAwayY())) {
    target = HintAwayY();
  }
  if (opening) {
    // It appears where it can stay.
    hintDrawY_ = target;
    hintOpacity_ = HintCovers(target) ? kHintSeeThrough : 1;
    return;
  }
  hintDrawY_ = Toward(hintDrawY_, target, kHintSlideSpeed * step);
  const double shade = HintCovers(hintDrawY_) ? kHintSeeThrough : 1;
  hintOpacity_ = Toward(hintOpacity_, shade, kHintFadeSpeed * step);
}

}  // namespace vantrel
