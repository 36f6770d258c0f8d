// Bonuses.
#include "actors/bonus.h"

#include "actors/object_assets.h"

namespace vantrel {

Bonus::Bonus(WorldContext& context, const ObjectAssets& assets, double x, double feet, double vy,
             int height, double delay, int kind)
    : Kind(kind),
      x(x),
      posy_ground(feet),
      y(feet - height),
      Height(height),
      vy(vy),
      Delay(delay),
      context_(context),
      assets_(assets) {
  const BonusParams& params = assets_.Bonus().bonus;
  Rect = CentredRect(x, y, params.CollideRect_Width, params.CollideRect_Height);
}

int Bonus::Init() {
  Life = assets_.Bonus().bonus.Life;
  OnGround = vy == 0;
  DrawScale = OnGround ? 0 : 0.5;
  return 0;
}

// Does nothing yet: growing in, falling, fading out and the drawing are still to be written.
void Bonus::Update() {}
void Bonus::Render() {}

}  // namespace vantrel
