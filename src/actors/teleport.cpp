// A teleport entrance (codes 12..26) or exit (27..41).
#include "actors/teleport.h"

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

// Keeps a teleport standing in its cell and switches it between an idle and a work animation. Its
// code decides between entrance and exit, which selects the sprites and the height. Setting
// Working starts a use; Update ends it when the work animation has finished, and Render shows
// whichever animation applies.
const TeleportSprites& SpritesOf(const ObjectAssets& assets, bool entrance) {
  return entrance ? assets.WorldGroup().teleportInSprites : assets.WorldGroup().teleportOutSprites;
}

int HeightOf(const ObjectAssets& assets, bool entrance, int world) {
  const WorldHeights& heights =
      entrance ? assets.WorldGroup().teleportIn : assets.WorldGroup().teleportOut;
  return heights.ForWorld(world);
}

}  // namespace

// The row is taken from the cell centre before y is replaced by the standing position. Code must
// stay declared ahead of stand_ and work_, because IsEntrance reads it while they are being
// initialised.
Teleport::Teleport(WorldContext& context, const ObjectAssets& assets, double x, double y, int code)
    : Code(code),
      x(x),
      y(y),
      column(CellOf(x)),
      row(CellOf(y)),
      Height(
          HeightOf(assets, IsTeleportIn(static_cast<unsigned>(code)), context.shell.CurrentWorld)),
      context_(context),
      assets_(assets),
      stand_(RandomStart(SpritesOf(assets, IsEntrance()).Stand, context.random)),
      work_(SpritesOf(assets, IsEntrance()).Work.animation) {
  // It stands on the floor of its cell; an arrival's wave rings it there.
  this->y = (row + 1) * kCellSize - Height;
}

bool Teleport::IsEntrance() const {
  return IsTeleportIn(static_cast<unsigned>(Code));
}

void Teleport::Update() {
  if (context_.game.StepTicks == 0) return;
  if (Working && Finished(work_)) {
    Working = false;
    // Rewound here so that the next use starts at the first frame instead of the played-out one.
    work_.currentFrame = 0;
  }
}

void Teleport::Render() {
  const TeleportSprites& sprites = SpritesOf(assets_, IsEntrance());
  if (Working) {
    StepOrDraw(context_, sprites.Work.sheet, work_, x, y, false);
  } else {
    StepOrDraw(context_, sprites.Stand.sheet, stand_, x, y, true);
  }
}

}  // namespace vantrel
