// The art of the hero and the monsters.
#include "assetgen/art/art_registry.h"

namespace vantrel::assetgen {

const std::vector<PictureArt>& CharacterPictureArt() {
  static const std::vector<PictureArt> table;
  return table;
}

const std::vector<SheetArt>& CharacterSheetArt() {
  static const std::vector<SheetArt> table;
  return table;
}

}  // namespace vantrel::assetgen
