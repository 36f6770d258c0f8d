// The editor's palette.
#include "editor/palette.h"

#include "level/tile_codes.h"

namespace vantrel::editor {

namespace {

// Builds the editor's list of brushes and answers lookups in it. Palette() fills the list on its
// first call and hands out the same one afterwards. PaletteIndexOf and EntryForTile walk it from
// the front, so the order built here decides both what the player sees and what an index means.
// PaletteHint does not use the list; it works from the brush's kind and code alone.
constexpr char kTeleportLetters[] = "ACGIJLMNOQRSUVW";
// The free and the buried entry of a gem kind share one colour. If kGemKinds grew without a new
// value here, the missing colour would be 0, which is fully transparent.
constexpr uint32_t kGemColours[kGemKinds] = {0xFFE04040, 0xFF40C040, 0xFF4080FF,
                                             0xFFE0E040, 0xFFC060E0, 0xFF40E0E0};

// For brushes that place a plain tile code; gems need another brush kind and are written out in
// full below.
PaletteEntry Tile(uint16_t code, std::string label, uint32_t colour, std::string mark) {
  return {{Brush::Kind::kTile, code}, std::move(label), colour, std::move(mark)};
}

// The empty brush must stay first, because PaletteIndexOf answers 0 for a brush it cannot find.
std::vector<PaletteEntry> BuildPalette() {
  // The pieces of a first level come first: ground, a ladder, the hero, an exit, gems and a
  // chaser; the rest follows by kind.
  std::vector<PaletteEntry> entries = {
      Tile(kTileEmpty, "Empty", 0xFF202020, ""),
      Tile(kTileBlock, "Block (diggable)", 0xFFB07840, ""),
      Tile(kTileConcrete, "Concrete", 0xFF808080, ""),
      Tile(kTileLadder, "Ladder", 0xFFE0C080, "H"),
      Tile(kTileHBar, "Hand bar", 0xFFC0C0C0, "-"),
      Tile(kTileHeroStart, "Hero start", 0xFF40A0FF, "P"),
      Tile(kTileExit, "Exit", 0xFF40FF80, "E"),
  };
  for (int kind = 0; kind < kGemKinds; ++kind) {
    // Kinds count from 0 and labels from 1: kind 2 has the code kGemFirst + 2 and reads "Gem 3".
    const uint16_t gem = static_cast<uint16_t>(kGemFirst + kind);
    entries.push_back({{Brush::Kind::kGem, gem},
                       "Gem " + std::to_string(kind + 1),
                       kGemColours[kind],
                       std::to_string(kind + 1)});
  }
  entries.push_back(Tile(kSpawnChaserFirst, "Chaser 0", 0xFFFF4040, "C0"));
  entries.push_back(Tile(kSpawnWalkerLeft, "Walker, going left", 0xFFFF60A0, "<"));
  entries.push_back(Tile(kSpawnWalkerRight, "Walker, going right", 0xFFFF60A0, ">"));
  entries.push_back(Tile(kSpawnSeekerLeft, "Seeker, going left", 0xFFFF3070, "{"));
  entries.push_back(Tile(kSpawnSeekerRight, "Seeker, going right", 0xFFFF3070, "}"));
  entries.push_back(Tile(kTileBlock2, "Block, second look", 0xFF906030, ""));
  entries.push_back(Tile(kTileIce, "Ice", 0xFFA0E0FF, ""));
  entries.push_back(Tile(kTileFalseBlock, "False block", 0xFFB07840, "?"));
  entries.push_back(Tile(kTileHiddenLadder, "Hidden ladder", 0xFFE0C080, "h"));
  entries.push_back(Tile(kTileLockedExit, "Locked exit", 0xFFFF8040, "D"));
  entries.push_back(Tile(kPickupKey, "Key", 0xFFFFE040, "K"));
  for (int kind = 0; kind < kGemKinds; ++kind) {
    const uint16_t gem = static_cast<uint16_t>(kGemFirst + kind);
    // Same code as the free gem, so the brush kind is what tells the two apart. The player sees it
    // by the mark, "3=" instead of "3".
    entries.push_back({{Brush::Kind::kBuriedGem, gem},
                       "Gem " + std::to_string(kind + 1) + " buried",
                       kGemColours[kind],
                       std::to_string(kind + 1) + "="});
  }
  // A chaser's number says where it comes back after a hole has closed over it: at a cell
  // marked for the same number, or anywhere empty when the level has none.
  for (int group = 0; group < kRespawnGroups; ++group) {
    const std::string g = std::to_string(group);
    // Chaser 0 already stands among the first pieces, so group 0 adds only its return cell here.
    if (group > 0) {
      entries.push_back(Tile(static_cast<uint16_t>(kSpawnChaserFirst + group), "Chaser " + g,
                             0xFFFF4040, "C" + g));
    }
    entries.push_back(Tile(static_cast<uint16_t>(kRespawnPointFirst + group),
                           "Chaser " + g + " returns here", 0xFF803030, "R" + g));
  }
  entries.push_back(Tile(kPickupTrap, "Trap", 0xFFA0A040, "T"));
  entries.push_back(Tile(kPickupBomb, "Bomb", 0xFF404040, "B"));
  entries.push_back(Tile(kPickupFakeHero, "Decoy hero", 0xFF8080FF, "F"));
  entries.push_back(Tile(kBonusDropMarker, "Bonus drop cell", 0xFFFFA0FF, "b"));
  for (int pair = 0; pair < kTeleportPairs; ++pair) {
    // Pair 1 takes the letter C and gets the marks "C>" and ">c". The array holds 15 letters, so
    // kTeleportPairs must not exceed that. B, D, E, F, H, K, P and T are left out of it; each is
    // already the whole mark of another entry.
    const char letter = kTeleportLetters[pair];
    const std::string in(1, letter);
    const std::string out(1, static_cast<char>(letter - 'A' + 'a'));
    entries.push_back(Tile(static_cast<uint16_t>(kTileTeleportInFirst + pair),
                           "Teleport " + in + " entrance", 0xFFA040FF, in + ">"));
    entries.push_back(Tile(static_cast<uint16_t>(kTileTeleportOutFirst + pair),
                           "Teleport " + in + " exit", 0xFF7030C0, ">" + out));
  }
  return entries;
}

}  // namespace

const std::vector<PaletteEntry>& Palette() {
  static const std::vector<PaletteEntry> palette = BuildPalette();
  return palette;
}

std::string PaletteHint(const Brush& brush) {
  // Gem brushes carry a number in code too, so the kind is tested before the code is read as a
  // tile.
  if (brush.kind != Brush::Kind::kTile) return {};
  if (IsChaserSpawn(brush.code)) {
    const std::string g = std::to_string(brush.code - kSpawnChaserFirst);
    return "Chaser " + g + " comes back at a \"Chaser " + g +
           " returns here\" cell after a hole closes over it (anywhere, if none).";
  }
  if (IsRespawnPoint(brush.code)) {
    const std::string g = std::to_string(brush.code - kRespawnPointFirst);
    return "Where chaser " + g + " comes back after a hole closes over it.";
  }
  return {};
}

int PaletteIndexOf(const Brush& brush) {
  const std::vector<PaletteEntry>& palette = Palette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (palette[i].brush == brush) return static_cast<int>(i);
  }
  // The same answer as for the empty brush, so a caller cannot tell the two cases apart.
  return 0;
}

// The pointer leads into the static list, so it stays valid for the rest of the run and the caller
// does not own it. A gem's code finds no gem entry, since those have other brush kinds.
const PaletteEntry* EntryForTile(uint16_t code) {
  for (const PaletteEntry& entry : Palette()) {
    if (entry.brush.kind == Brush::Kind::kTile && entry.brush.code == code) return &entry;
  }
  return nullptr;
}

}  // namespace vantrel::editor
