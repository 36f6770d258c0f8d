// The marker above a gem buried in a block.
#include "actors/gem_pointer.h"

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

GemPointer::GemPointer(WorldContext& context, const ObjectAssets& assets, double x, double y)
    : x(x),
      y(y),
      Height(assets.WorldGroup().pointer.ForWorld(context.shell.CurrentWorld)),
      context_(context),
      assets_(assets),
      stand_(RandomStart(assets.WorldGroup().pointerSprites.Stand, context.random)),
      death_(assets.WorldGroup().pointerSprites.Death.animation) {}

void GemPointer::Update() {
  if (context_.game.StepTicks == 0) return;
  const int below = LevelAt(context_.grids, CellOf(x), CellOf(y) + 1);
  // A hole that grows shut holds the gem again: the marker is needed as long as the gem is buried.
  const bool buried = GemLeft && (below == kTileBlock || below == kTileBlock2);
  if (Visible && !buried) {
    Visible = false;
    death_ = assets_.WorldGroup().pointerSprites.Death.animation;
  } else if (!Visible && buried) {
    Visible = true;
  }
  if (!GemLeft && !Visible && Finished(death_)) MarkDead();
}

void GemPointer::Render() {
  const PointerSprites& sprites = assets_.WorldGroup().pointerSprites;
  const double drawY = (CellOf(y) + 1) * kCellSize - Height;
  if (Visible) {
    StepOrDraw(context_, sprites.Stand.sheet, stand_, x, drawY, true);
  } else if (!Finished(death_)) {
    StepOrDraw(context_, sprites.Death.sheet, death_, x, drawY, false);
  }
}

}  // namespace vantrel
