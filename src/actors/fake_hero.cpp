// The decoy the hero places.
#include "actors/fake_hero.h"

#include "actors/object_assets.h"
#include "world/level_grids.h"

namespace vantrel {

FakeHero::FakeHero(WorldContext& context, const ObjectAssets& assets, int column, int row)
    : x(column * 40 + 20),
      y(row * 40 + 40 - assets.Common().fakeHero.Height),
      column(column),
      row(row),
      Life(assets.Common().fakeHero.Life),
      context_(context),
      assets_(assets) {}

// Does nothing yet: the decoy's life, sounds and drawing are still to be written.
void FakeHero::Update() {}
void FakeHero::Render() {}

}  // namespace vantrel
