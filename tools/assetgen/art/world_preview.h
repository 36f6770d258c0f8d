// The level preview's miniature tiles: one 10-pixel picture per kind of cell, in each world's
// colours, and the little animated hero start and exit.
#pragma once

#include <string_view>

#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

// The preview picture named by its file ("block1.tga", "concrete.tga", "ice.tga", "ladder.tga",
// "hbar.tga", "teleport.tga", "key.dds", "gem1.tga" .. "gem6.tga", "bomb.dds",
// "fakehero.dds", "trap.dds") at the recipe's size; the block and concrete pictures hold 16
// joined frames side by side, like the level's blocks. An empty image for another name.
Image DrawPreviewTile(int world, std::string_view fileName, int width, int height);

// The hero start (bouncing) and the exit (glowing) of the preview.
Image DrawPreviewHero(const SpriteDeclaration& sprite);
Image DrawPreviewExit(const SpriteDeclaration& sprite);

}  // namespace vantrel::assetgen
