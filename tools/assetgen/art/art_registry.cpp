// Looking up the art for a game path.
#include "assetgen/art/art_registry.h"

#include "assetgen/art/menu_art.h"
#include "platform/paths.h"

namespace vantrel::assetgen {

namespace {

template <typename Entry>
auto Find(const std::vector<Entry>& first, const std::vector<Entry>& second, std::string_view path)
    -> decltype(Entry::draw) {
  for (const std::vector<Entry>* table : {&first, &second}) {
    for (const Entry& entry : *table) {
      if (platform::EqualsIgnoreCase(entry.path, path)) return entry.draw;
    }
  }
  return nullptr;
}

}  // namespace

PictureDrawer FindPictureArt(std::string_view path) {
  if (PictureDrawer art = Find(MenuPictureArt(), {}, path)) return art;
  return Find(WorldPictureArt(), CharacterPictureArt(), path);
}

SheetDrawer FindSheetArt(std::string_view path) {
  return Find(WorldSheetArt(), CharacterSheetArt(), path);
}

}  // namespace vantrel::assetgen
