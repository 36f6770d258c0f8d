// The music: one track for each world, in its mood, and two lighter ones for the menu.
#pragma once

#include <span>
#include <string_view>

#include "assetgen/music_composer.h"

namespace vantrel::assetgen {

struct TrackRecipe {
  std::string_view path;  // the game path; the worlds' tracks are music1 to music3
  music::Song (*compose)();
};

// Every track, the worlds' first in world order.
std::span<const TrackRecipe> TrackRecipes();

}  // namespace vantrel::assetgen
