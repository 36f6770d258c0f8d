// Items the hero picks up and lays, and the bonuses that drop when the last gem is taken.
#pragma once

#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

enum class Item { kKey, kFakeHero, kTrap, kBomb };

// A pickup bobbing gently in its cell (also the status panel's icon of the carried item). The
// key belongs to a world: golden in the desert, bronze by the sea, silver in the cave.
Image DrawPickup(const SpriteDeclaration& sprite, Item item, int world);

// The decoy: a stuffed dummy on a spring, standing on the floor of its frame.
enum class DecoyLook { kStand, kAppear, kDisappear };
Image DrawDecoy(const SpriteDeclaration& sprite, DecoyLook look);

// The laid trap: open jaws on the floor, unfolding, snapping shut.
enum class TrapLook { kStand, kAppear, kCatch };
Image DrawTrap(const SpriteDeclaration& sprite, TrapLook look);

// The laid bomb: fuse fizzing, or dropping into place.
Image DrawBomb(const SpriteDeclaration& sprite, bool appearing);

// The soft rays behind pickups and bonuses, drawn with the brightening blend.
Image DrawItemLightfield(const SpriteDeclaration& sprite);

// Bonus 0 is the extra life; 1..9 the score bonuses, three treasures per world.
Image DrawBonus(const SpriteDeclaration& sprite, int kind);

}  // namespace vantrel::assetgen
