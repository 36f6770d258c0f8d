// The music tracks the game chooses from: the three worlds' own, then any others the player adds.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

// "data\music\music1.ogg" to "music3.ogg", the tracks of worlds 0 to 2 in that order, then
// "data\music\" and the name of every other "*.ogg" file of that folder, in byte order of the
// names. The worlds' names are left out only when spelled exactly "music1.ogg" or "Music1.ogg"
// (and so on); any other spelling is a further track.
std::vector<std::string> BuildPlaylist();

}  // namespace vantrel
