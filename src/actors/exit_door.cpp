// An exit of the level.
#include "actors/exit_door.h"

#include <algorithm>

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

// Runs two kinds of exit through one object, chosen by Code: one follows the gem count, the other
// waits for Unlocked. Update writes the exit's tile into the level grids and grows the glow, while
// Render steps or draws the animations. Update reads the progress of those animations through
// Finished, so an exit moves on only if Render is also called.
constexpr double kMaxGlow = 2;
constexpr double kAppearGlowRate = 0.02;  // glow scale per tick while a code-9 exit appears
constexpr double kOpenGlowRate = 0.15;    // per tick once a locked exit has opened

}  // namespace

// Stand and Closed take their random starts in member declaration order, so reordering those
// members changes which draw of the shared generator each one gets.
ExitDoor::ExitDoor(WorldContext& context, const ObjectAssets& assets, double x, double y, int code)
    : Code(code),
      x(x),
      y(y),
      column(CellOf(x)),
      row(CellOf(y)),
      Height(assets.WorldGroup().exit.ForWorld(context.shell.CurrentWorld)),
      context_(context),
      assets_(assets),
      appear_(assets.WorldGroup().exitSprites.Appear.animation),
      stand_(RandomStart(assets.WorldGroup().exitSprites.Stand, context.random)),
      closed_(RandomStart(assets.WorldGroup().exitSprites.Closed, context.random)),
      open_(assets.WorldGroup().exitSprites.Open.animation),
      glow_(assets.WorldGroup().exitSprites.Glow.animation) {}

void ExitDoor::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (Code == kTileLockedExit) {
    UpdateLockedExit(dt);
  } else {
    UpdateExit(dt);
  }
}

void ExitDoor::UpdateExit(double dt) {
  const bool open = context_.game.GemsLeft <= 0;
  if (InGrid(column, row)) {
    // Rewritten in all three grids on each step, so the cell turns empty again if the gem count
    // rises above zero.
    const uint16_t code = open ? kTileExit : kTileEmpty;
    const int index = CellIndex(column, row);
    context_.grids.Level[index] = code;
    context_.grids.StaticLevel[index] = code;
    context_.grids.PanelLevel[index] = code;
  }
  if (!open) return;
  // Only 0 is raised to 1, so a 2 set by the world survives later steps.
  if (OpenedOnce == 0) OpenedOnce = 1;
  // The glow comes up over the last third of the appearing.
  if (appear_.currentFrame > appear_.frameCount * 2.0 / 3) {
    // From 0 the glow needs 100 ticks to reach 2; with 30 frames it starts growing past frame 20.
    GlowSize = std::min(kMaxGlow, GlowSize + kAppearGlowRate * dt);
  }
  if (Finished(appear_)) Appeared = true;
}

void ExitDoor::UpdateLockedExit(double dt) {
  // Render steps open_ only while Unlocked is set and Appeared is not, so this waits for the
  // opening to play out.
  if (!Unlocked || !Finished(open_)) return;
  Appeared = true;
  if (InGrid(column, row)) context_.grids.Level[CellIndex(column, row)] = kTileExit;
  GlowSize = std::min(kMaxGlow, GlowSize + kOpenGlowRate * dt);
}

void ExitDoor::Render() {
  const ExitSprites& sprites = assets_.WorldGroup().exitSprites;
  const double drawY = (row + 1) * kCellSize - Height;
  if (Code == kTileLockedExit) {
    if (!Unlocked) {
      StepOrDraw(context_, sprites.Closed.sheet, closed_, x, drawY, true);
    } else if (!Appeared) {
      StepOrDraw(context_, sprites.Open.sheet, open_, x, drawY, false);
    } else {
      StepOrDraw(context_, sprites.Stand.sheet, stand_, x, drawY, true);
      DrawGlow();
    }
    return;
  }
  // Returning here also leaves appear_ unstepped, so the appearing waits until the last gem is
  // gone.
  if (context_.game.GemsLeft > 0) return;
  if (!Appeared) {
    StepOrDraw(context_, sprites.Appear.sheet, appear_, x, drawY, false);
  } else {
    StepOrDraw(context_, sprites.Stand.sheet, stand_, x, drawY, true);
  }
  // With 30 frames the glow animation runs from past frame 15, but its scale stays 0 until Update
  // grows it past frame 20.
  if (appear_.currentFrame > appear_.frameCount / 2.0) DrawGlow();
}

void ExitDoor::DrawGlow() {
  StepOrDrawGlow(context_, assets_.WorldGroup().exitSprites.Glow.sheet, glow_, x,
                 (row + 1) * kCellSize - Height, GlowSize);
}

}  // namespace vantrel
