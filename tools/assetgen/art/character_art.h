// Which sheets are the hero's and the monsters', and the painter that draws each one's frames.
#pragma once

#include <string_view>

#include "assetgen/art/character_sheet.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

// The frame painter of a character sheet by its game path (any letter case), or an empty one
// for a path that is not a character's. The declaration gives frame counts and start frames.
characters::FramePainter CharacterPainter(const SpriteDeclaration& sprite, std::string_view path);

}  // namespace vantrel::assetgen
