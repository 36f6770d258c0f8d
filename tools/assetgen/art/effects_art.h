// The particle pictures every world shares: crumbs and puffs at holes, stars, the bonus vortex
// and leaves, waves, dust, the bomb's blast and the ice splinters.
#pragma once

#include <string_view>

#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

// The sheet of a common effect, chosen by its file name ("edgefoam_black.dds", "leaf_red.dds",
// "splinter_ice3.dds" and so on), or an empty image for a name that is not an effect.
Image DrawEffect(const SpriteDeclaration& sprite, std::string_view fileName);

// Whether the effect of that file is drawn with the brightening blend (and so is kept near
// white where it fades out).
bool IsGlowEffect(std::string_view fileName);

}  // namespace vantrel::assetgen
