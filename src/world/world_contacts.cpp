// Contact tests.
#include "world/world_contacts.h"

#include "actors/hero.h"

namespace vantrel {

HeroPoint PointOf(const Hero& hero) {
  return {static_cast<int>(hero.x), static_cast<int>(hero.y)};
}

}  // namespace vantrel
