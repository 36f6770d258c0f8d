// Contact tests.
#include "world/world_contacts.h"

#include "actors/hero.h"

namespace vantrel {

HeroPoint PointOf(const Hero& hero) {
  return {static_cast<int>(hero.x), static_cast<int>(hero.y)};
}

// Feet at 200 and a collide height of 61 give 169.5, stored as 169; dividing by 2.0 keeps the half
// pixel until the final truncation.
HeroPoint BodyCentreOf(const Hero& hero) {
  return {static_cast<int>(hero.x),
          static_cast<int>(hero.posy_ground - hero.Params.CollideRect_Height / 2.0)};
}

bool MonsterCatches(const Monster& monster, const Hero& hero) {
  const HeroPoint centre = BodyCentreOf(hero);
  return monster.Rect.Contains(centre.x, centre.y);
}

}  // namespace vantrel
