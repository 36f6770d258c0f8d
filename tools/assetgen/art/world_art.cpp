// The art of the three worlds, the items, the effects and the interface.
#include "assetgen/art/art_registry.h"

namespace vantrel::assetgen {

const std::vector<PictureArt>& WorldPictureArt() {
  static const std::vector<PictureArt> table;
  return table;
}

const std::vector<SheetArt>& WorldSheetArt() {
  static const std::vector<SheetArt> table;
  return table;
}

}  // namespace vantrel::assetgen
