// The decoy the hero places.
#include "actors/fake_hero.h"

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/world_context.h"

namespace vantrel {

// Takes a decoy through appearing, standing and disappearing. Update decides the phase from
// Appearing and Life, and Render steps the matching animation, whose end Update waits for before
// it moves on. Life does not run down while the decoy is still appearing.
FakeHero::FakeHero(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 + 40 - assets.Common().fakeHero.Height),
      column(column),
      row(row),
      Life(assets.Common().fakeHero.Life),
      context_(context),
      assets_(assets),
      stand_(assets.Common().decoySprites.Stand.animation),
      appear_(assets.Common().decoySprites.Appear.animation),
      disappear_(assets.Common().decoySprites.Disappear.animation) {}

void FakeHero::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (Appearing) {
    if (!Finished(appear_)) return;
    // The hum goes on until the world stops it when the last decoy has gone quiet.
    PlayPanned(context_, SoundEffect::kFakeHeroStand, x, true);
    Appearing = false;
    return;
  }
  Life -= dt;
  if (Life > 0) return;
  // Held at exactly 0, which is also what a walker's touch sets, so both endings go through the
  // same steps below.
  Life = 0;
  // This part runs on each step until the animation ends, and the flag keeps the sound to one
  // start.
  if (!DisappearSoundPlayed) {
    PlayPanned(context_, SoundEffect::kFakeHeroDisappear, x);
    DisappearSoundPlayed = true;
  }
  if (Finished(disappear_)) MarkDead();
}

void FakeHero::Render() {
  const DecoySprites& sprites = assets_.Common().decoySprites;
  if (Appearing) {
    StepOrDraw(context_, sprites.Appear.sheet, appear_, x, y, false);
  } else if (Life > 0) {
    StepOrDraw(context_, sprites.Stand.sheet, stand_, x, y, true);
  } else {
    StepOrDraw(context_, sprites.Disappear.sheet, disappear_, x, y, false);
  }
}

}  // namespace vantrel
