// Looking up the art for a game path.
#include "assetgen/art/art_registry.h"

#include <initializer_list>

#include "assetgen/art/menu_art.h"
#include "assetgen/art/panel_art.h"
#include "platform/paths.h"

namespace vantrel::assetgen {

namespace {

// Scans the given tables in order and returns the drawer of the first entry whose path matches, so
// an earlier table wins over a later one. A path found in no table gives null, which a caller must
// test before drawing.
template <typename Entry>
auto Find(std::initializer_list<const std::vector<Entry>*> tables, std::string_view path)
    -> decltype(Entry::draw) {
  for (const std::vector<Entry>* table : tables) {
    for (const Entry& entry : *table) {
      if (platform::EqualsIgnoreCase(entry.path, path)) return entry.draw;
    }
  }
  return nullptr;
}

}  // namespace

PictureDrawer FindPictureArt(std::string_view path) {
  return Find({&WorldPictureArt(), &CharacterPictureArt(), &PanelPictureArt(), &MenuPictureArt()},
              path);
}

// Only the world and character families are searched for sheets.
SheetDrawer FindSheetArt(std::string_view path) {
  return Find({&WorldSheetArt(), &CharacterSheetArt()}, path);
}

}  // namespace vantrel::assetgen
