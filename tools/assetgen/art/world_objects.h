// The objects that belong to a world: gems, exits, the markers over buried gems and teleports.
#pragma once

#include "assetgen/art/canvas.h"
#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

// Gem kind 1..6 (ruby, emerald, sapphire, topaz, amethyst, diamond, in rising value): faceted
// cuts in the desert, polished sea stones in the ruins, crystals in the cave. A glint runs over
// it once a loop.
Image DrawGem(const SpriteDeclaration& sprite, int world, int kind);
// The gem's colour, shared with the level preview's tiles.
Rgb GemColour(int kind);

enum class ExitLook { kAppear, kStand, kClosed, kOpen };
// A world's gate, standing on the bottom of its frame: appearing, open, locked, unlocking.
Image DrawExit(const SpriteDeclaration& sprite, int world, ExitLook look);
// The soft light around an open exit, drawn with the brightening blend.
Image DrawExitGlow(const SpriteDeclaration& sprite);

// The arrow bobbing over a buried gem, and its burst when the gem's block is dug.
Image DrawPointer(const SpriteDeclaration& sprite, int world, bool dying);

// A teleport ring standing on the floor: entrances swirl blue inward, exits glow orange outward.
Image DrawTeleport(const SpriteDeclaration& sprite, int world, bool exit, bool working);

}  // namespace vantrel::assetgen
