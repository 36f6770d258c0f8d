// The walkers: living stones that pace to and fro. The stoneman of the desert is a tall carved
// block of slate; the stoneman of the ruins and the cave is a round mossy boulder.
#pragma once

#include <string_view>

#include "assetgen/art/character_sheet.h"

namespace vantrel::assetgen::characters {

enum class Walker { kBlock, kBoulder };

// The painter of one of a walker's sheets ("Run.dds", "Turn.dds", "Death.dds"); empty for a name
// that is not a walker animation. A turn starts facing right and ends on exactly the mirror image
// of the first run frame, which is what the game draws when the walk goes on to the left.
FramePainter WalkerPainter(Walker walker, std::string_view file);

}  // namespace vantrel::assetgen::characters
