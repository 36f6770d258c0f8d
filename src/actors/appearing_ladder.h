// A hidden ladder fading in once the last gem is taken: it brightens past full, settles back and
// then becomes a real ladder in the grids.
#pragma once

#include "level/game_object.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

class AppearingLadder : public GameObject {
 public:
  // The cell already holds TileLadderAppearing in Level.
  AppearingLadder(WorldContext& context, const ObjectAssets& assets, int column, int row);

  // Brightens by 0.06 per tick up to 1.3, then dims by 0.04 per tick; at 1 the cell becomes a
  // ladder in Level and StaticLevel and the object is finished.
  void Update() override;
  // Draws the world's ladder picture with its knobs at the current opacity (drawing pass only).
  void Render() override;

  double Opacity() const { return opacity_; }
  int Column() const { return column_; }
  int Row() const { return row_; }

 private:
  enum class Phase { kRising, kFalling };

  void DrawKnobIfEnd(int neighbourRow, double offsetY, double centreX, double centreY,
                     uint32_t colour);

  WorldContext& context_;
  const ObjectAssets& assets_;
  int column_;
  int row_;
  double opacity_ = 0;  // 0..1.3; drawn as opacity * 255, at most 255
  Phase phase_ = Phase::kRising;
};

}  // namespace vantrel
