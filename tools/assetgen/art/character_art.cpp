// The art of the hero and the monsters: which sheets are theirs and who draws each.
#include "assetgen/art/character_art.h"

#include <string>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/character_chasers.h"
#include "assetgen/art/character_hero.h"
#include "assetgen/art/character_walkers.h"
#include "assetgen/plain_art.h"

namespace vantrel::assetgen {

namespace {

constexpr const char* kHeroSheets[] = {
    "Run",     "Stand_Ground", "Stand_Ladder", "Stand_HBar",   "Fall",       "ClimbSide",
    "ClimbUp", "ClimbDown",    "Scramble",     "Dig_Ground",   "Dig_Ladder", "Dig_HBar",
    "Exit",    "Teleport",     "Death",        "Death_Hammer", "RIP",        "Appear"};
constexpr const char* kChasers[] = {"Mummy", "Cyclop", "Troll"};
constexpr const char* kChaserSheets[] = {"Appear",       "Appear2",    "Run",      "Stand_Ground",
                                         "Stand_Ladder", "Stand_HBar", "Fall",     "ClimbSide",
                                         "ClimbUp",      "ClimbDown",  "Scramble", "Jump",
                                         "Teleport",     "Death",      "Trapped"};
constexpr const char* kWalkers[] = {"Stoneman", "Stoneman2"};
constexpr const char* kWalkerSheets[] = {"Run", "Turn", "Death"};

// The folder a sheet is in, in lower case: "mummy" for Data\Game\Monsters\Mummy\Run.dds.
std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? std::string()
                                         : characters::SheetKey(path.substr(0, slash));
}

std::string_view FileOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Image DrawCharacterSheet(const SpriteDeclaration& sprite, std::string_view path) {
  const characters::FramePainter painter = CharacterPainter(sprite, path);
  // Only a table out of step with the painters gets here; the sheet is still made, plain.
  if (!painter) return DrawPlainSheet(sprite, ColourForName(path));
  return characters::DrawSheet(sprite, painter);
}

std::vector<SheetArt> MakeSheetTable() {
  // The table's views point into these strings, which live as long as the program.
  static std::vector<std::string> paths;
  for (const char* name : kHeroSheets)
    paths.push_back(std::string("Data\\Game\\Hero\\") + name + ".dds");
  auto addMonsters = [](const auto& kinds, const auto& sheets) {
    for (const char* kind : kinds) {
      for (const char* name : sheets) {
        paths.push_back(std::string("Data\\Game\\Monsters\\") + kind + "\\" + name + ".dds");
      }
    }
  };
  addMonsters(kChasers, kChaserSheets);
  addMonsters(kWalkers, kWalkerSheets);
  std::vector<SheetArt> table;
  for (const std::string& path : paths) table.push_back({path, DrawCharacterSheet});
  return table;
}

}  // namespace

characters::FramePainter CharacterPainter(const SpriteDeclaration& sprite, std::string_view path) {
  const std::string folder = FolderOf(path);
  const std::string_view file = FileOf(path);
  if (folder == "hero") return characters::HeroPainter(file);
  if (folder == "mummy") return characters::ChaserPainter(characters::MummyKind(), file, sprite);
  if (folder == "cyclop") return characters::ChaserPainter(characters::CyclopKind(), file, sprite);
  if (folder == "troll") return characters::ChaserPainter(characters::TrollKind(), file, sprite);
  // Stoneman walks the desert; Stoneman2 the ruins and the cave.
  if (folder == "stoneman") return characters::WalkerPainter(characters::Walker::kBlock, file);
  if (folder == "stoneman2") return characters::WalkerPainter(characters::Walker::kBoulder, file);
  return {};
}

const std::vector<PictureArt>& CharacterPictureArt() {
  static const std::vector<PictureArt> table;
  return table;
}

const std::vector<SheetArt>& CharacterSheetArt() {
  static const std::vector<SheetArt> table = MakeSheetTable();
  return table;
}

}  // namespace vantrel::assetgen
