// Where the finished art plugs into the generator: each picture or sheet with drawn art is found
// here by its game path; everything else is still drawn plain.
#pragma once

#include <string_view>
#include <vector>

#include "assetgen/image.h"
#include "assetgen/recipe_lists.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

// Draws one single picture at the size and cell layout its recipe gives.
using PictureDrawer = Image (*)(const PictureRecipe& recipe);
// Draws one sheet in the declaration's frame layout (frame size, count, frames per line).
using SheetDrawer = Image (*)(const SpriteDeclaration& sprite, std::string_view path);

struct PictureArt {
  std::string_view path;  // game path, matched without regard to letter case
  PictureDrawer draw;
};

struct SheetArt {
  std::string_view path;
  SheetDrawer draw;
};

// The art tables, one pair per family of pictures, each defined in its own file.
const std::vector<PictureArt>& WorldPictureArt();  // worlds, items, effects, interface
const std::vector<SheetArt>& WorldSheetArt();
const std::vector<PictureArt>& CharacterPictureArt();  // the hero and the monsters
const std::vector<SheetArt>& CharacterSheetArt();

// The drawer for a game path, or null when that picture is still drawn plain.
PictureDrawer FindPictureArt(std::string_view path);
SheetDrawer FindSheetArt(std::string_view path);

}  // namespace vantrel::assetgen
