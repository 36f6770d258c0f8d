// The bomb the hero places.
#include "actors/bomb.h"

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/world_context.h"

namespace vantrel {

// Takes the bomb through appearing, burning and exploding, with Update changing the state and
// Render choosing the animation that fits it.
Bomb::Bomb(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 + 40 - assets.Common().item.Bomb_Height),
      column(column),
      row(row),
      Fuse(assets.Common().bomb.ExplodeDelay),
      context_(context),
      assets_(assets),
      stand_(assets.Common().bombSprites.Stand.animation),
      appear_(assets.Common().bombSprites.Appear.animation) {}

void Bomb::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (Appearing) {
    // Only Render hands appear_ on to be stepped, so the fuse waits until the appear animation has
    // played there.
    if (!Finished(appear_)) return;
    PlayPanned(context_, SoundEffect::kBombStand, x);
    Appearing = false;
    return;
  }
  Fuse -= dt;
  // Fuse is held at 0 and drops below it again on the next step; the Exploding test keeps the
  // sound to one play.
  if (Fuse < 0) {
    Fuse = 0;
    if (!Exploding) PlayPanned(context_, SoundEffect::kBombExplode, x);
    Exploding = true;
  }
  if (BlastStarted) BlastTimer -= dt;
}

void Bomb::Render() {
  const BombSprites& sprites = assets_.Common().bombSprites;
  if (Appearing) {
    StepOrDraw(context_, sprites.Appear.sheet, appear_, x, y, false);
  } else if (!Exploding) {
    StepOrDraw(context_, sprites.Stand.sheet, stand_, x, y, true);
  }
}

}  // namespace vantrel
