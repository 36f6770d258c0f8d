// The level source format: what it compiles to, what it refuses and where, and its canonical text.
#include "levelsource/level_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "level/tile_codes.h"

namespace lpkc {
namespace {

using namespace vantrel;

// Reads the word straight from the record, so the checks see the stored layout rather than the
// layer that TileLayer unpacks.
uint16_t Tile(const LevelSource& level, int column, int row) {
  return level.record.words[StoredCellWord(kTileLayerWord, column, row)];
}
uint16_t Gem(const LevelSource& level, int column, int row) {
  return level.record.words[StoredCellWord(kGemLayerWord, column, row)];
}

LevelSource Parse(const std::string& text, std::vector<Diagnostic>& diagnostics) {
  return ParseLevelSource(text, "t.lvl", diagnostics);
}

std::vector<std::string> Formatted(const std::vector<Diagnostic>& diagnostics) {
  std::vector<std::string> lines;
  for (const Diagnostic& d : diagnostics) lines.push_back(FormatDiagnostic(d));
  return lines;
}

// A small playable level: a floor, a ladder, an exit and a gem buried in the floor.
constexpr char kSmall[] =
    "; a comment line\r\n"
    "name: Small\r\n"
    "world: 2\r\n"
    "\r\n"
    "tiles:\r\n"
    "....E\r\n"
    ".P.H=\r\n"
    "=====   \r\n"
    "\r\n"
    "gems:\r\n"
    "\r\n";

TEST(LevelSourceTest, CompilesGridsIntoTheRecordLayout) {
  std::vector<Diagnostic> diagnostics;
  std::string text = kSmall;
  // The 7 is the length of "gems:\r\n", so the rows go right below that key; the third of them,
  // ".1", puts a gem at column 1, row 2, inside the floor.
  text.replace(text.find("gems:\r\n") + 7, 0, ".\r\n.\r\n.1\r\n");
  const LevelSource level = Parse(text, diagnostics);
  // kSmall has carriage returns, a comment, blank lines and spaces after a row, and none of them
  // may count as an error.
  EXPECT_FALSE(HasErrors(diagnostics)) << testing::PrintToString(Formatted(diagnostics));
  EXPECT_EQ(level.name, "Small");
  EXPECT_EQ(WorldOf(level.record), 2);
  EXPECT_EQ(Tile(level, 4, 0), kTileExit);
  EXPECT_EQ(Tile(level, 1, 1), kTileHeroStart);
  EXPECT_EQ(Tile(level, 3, 1), kTileLadder);
  EXPECT_EQ(Tile(level, 1, 2), kTileBlock);
  EXPECT_EQ(Tile(level, 5, 2), kTileEmpty);  // short rows are padded with empty cells
  EXPECT_EQ(Tile(level, 0, 29), kTileEmpty);
  // A gem inside a block: the layers are separate.
  EXPECT_EQ(Gem(level, 1, 2), kGemFirst);
  EXPECT_EQ(TileLayer(level.record)[CellIndex(1, 2)], kTileBlock);
  EXPECT_EQ(GemLayer(level.record)[CellIndex(1, 2)], kGemFirst);
}

TEST(LevelSourceTest, TheLegendCoversEveryCode) {
  std::set<uint16_t> expected = {
      kTileEmpty,      kTileBlock,     kTileBlock2,       kTileConcrete,    kTileIce,
      kTileFalseBlock, kTileLadder,    kTileHiddenLadder, kTileHBar,        kTileExit,
      kTileLockedExit, kTileHeroStart, kTileHoleOpen,     kTileHoleClosing, kTileLadderAppearing,
      kPickupKey,      kPickupTrap,    kPickupBomb,       kPickupFakeHero,  kBonusDropMarker};
  for (int code = kTileTeleportInFirst; code <= kTileTeleportOutLast; ++code) expected.insert(code);
  for (int code = kSpawnWalkerLeft; code <= kRespawnPointLast; ++code) expected.insert(code);
  std::set<uint16_t> codes;
  std::set<char> symbols;
  for (const LegendEntry& entry : TileLegend()) {
    codes.insert(entry.code);
    // insert reports false for a symbol already in the set, so no two entries may share a
    // character. The characters ';' and ':' are kept out because they mark a comment and a key in
    // the source text.
    EXPECT_TRUE(symbols.insert(entry.symbol).second) << entry.symbol;
    EXPECT_NE(entry.symbol, ';');
    EXPECT_NE(entry.symbol, ':');
  }
  EXPECT_EQ(codes, expected);
  std::set<uint16_t> gems;
  for (const LegendEntry& entry : GemLegend()) gems.insert(entry.code);
  EXPECT_EQ(gems, (std::set<uint16_t>{0, 373, 374, 375, 376, 377, 378}));
}

TEST(LevelSourceTest, TheReadmeDocumentsEveryCharacter) {
  std::ifstream in(VANTREL_SOURCE_DIR "/data/packs/README.md");
  const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that cannot be opened reads as empty text; stopping here avoids one failure per
  // character.
  ASSERT_FALSE(readme.empty());
  for (const auto* legend : {&TileLegend(), &GemLegend()}) {
    for (const LegendEntry& entry : *legend) {
      // Markdown tables write '|' escaped.
      const std::string symbol = entry.symbol == '|' ? "\\|" : std::string(1, entry.symbol);
      const std::string cell = "`" + symbol + "` | " + std::to_string(entry.code);
      EXPECT_NE(readme.find(cell), std::string::npos) << cell;
    }
  }
}

// A grid of 31 rows after `head`, whose last row is refused at its line.
std::string ThirtyOneRows(const std::string& head) {
  std::string text = head + ".PE\n";
  for (int row = 1; row < 31; ++row) text += "....\n";
  return text;
}

TEST(LevelSourceTest, RefusesWhatCannotBeALevelWithItsPosition) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string head = "name: x\nworld: 0\ntiles:\n";
  // Lines and columns in a message count from 1, while raw cells count from 0. For "world:   3"
  // the error points at the value, column 10, past the spaces. A row of 40 cells is allowed and
  // the 41st is refused. A missing 'world:' or 'tiles:' has no line to point at, so its message
  // carries no position, while a missing hero start points at the 'tiles:' line.
  const Case cases[] = {
      {head + "...E\n====\n", "t.lvl:3:1: error: no hero start 'P'"},
      {head + ".P.E\n====\n.P\n",
       "t.lvl:6:2: error: a second hero start (the first is at line 4, "
       "column 2)"},
      {head + ".PZE\n", "t.lvl:4:3: error: unknown character 'Z' in the tiles"},
      {head + ".P E\n", "t.lvl:4:3: error: unknown character 0x20 in the tiles"},
      {head + ".PAE\n", "t.lvl:4:3: error: teleport entrance 'A' has no exit 'a'"},
      {head + ".PAEc\n", "t.lvl:4:3: error: teleport entrance 'A' has no exit 'a'"},
      {"name: x\nworld:   3\ntiles:\n.PE\n", "t.lvl:2:10: error: world must be 0, 1 or 2"},
      {"name: x\nworld: -1\ntiles:\n.PE\n", "t.lvl:2:8: error: world must be 0, 1 or 2"},
      {head + ".PE" + std::string(37, '.') + "=\n",
       "t.lvl:4:41: error: row is longer than 40 "
       "columns"},
      {ThirtyOneRows(head), "t.lvl:34:1: error: more than 30 rows"},
      {"name: x\ntiles:\n.PE\n", "t.lvl: error: no 'world:' line"},
      {"name: x\nworld: 0\n", "t.lvl: error: no 'tiles:' grid"},
      {"name: x\nworld: 0\nwrld: 1\ntiles:\n.PE\n", "t.lvl:3:1: error: unknown key 'wrld'"},
      {"name: x\nworld: 0\nworld: 1\ntiles:\n.PE\n",
       "t.lvl:3:1: error: 'world:' appears twice (first at line 2)"},
      {head + ".PE\n\ngems:\n.7\n", "t.lvl:7:2: error: unknown character '7' in the gems"},
      {head + ".PE\nraw: tile 40 0 270\n",
       "t.lvl:5:11: error: raw cell is outside the 40 x 30 "
       "grid"},
      {head + ".PE\nraw: tile 1 0 270\n",
       "t.lvl:5:15: error: this cell is not '.' in the grid; a raw code needs an empty cell"},
  };
  for (const Case& c : cases) {
    std::vector<Diagnostic> diagnostics;
    Parse(c.text, diagnostics);
    const std::vector<std::string> lines = Formatted(diagnostics);
    // The error is searched for among the messages, because a text may also draw warnings, such as
    // the one for a level without gems.
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.error), lines.end())
        << c.text << "\n"
        << testing::PrintToString(lines);
  }
}

TEST(LevelSourceTest, WarnsAboutWhatMayNotBeMeant) {
  const std::string text =
      "world: 0\n"
      "tiles:\n"
      "h...c.\n"
      "..=...\n"
      "..h...\n"
      ".PD...\n"
      "======\n";
  std::vector<Diagnostic> diagnostics;
  Parse(text, diagnostics);
  EXPECT_FALSE(HasErrors(diagnostics));
  // The whole list is compared, so its order matters too: teleports, hidden ladders, key, gems,
  // then the missing name, not the order of the lines.
  EXPECT_EQ(Formatted(diagnostics),
            (std::vector<std::string>{
                "t.lvl:3:5: warning: teleport exit without an entrance: nothing leads here",
                "t.lvl:3:1: warning: hidden ladder leads nowhere: its top runs into the top of "
                "the level",
                "t.lvl:5:3: warning: hidden ladder leads nowhere: its top runs into a wall",
                "t.lvl:2:1: warning: a locked exit but no key",
                "t.lvl:2:1: warning: no gem: the exits are open from the start",
                "t.lvl: warning: no 'name:' line",
            }));
  std::vector<Diagnostic> noExit;
  // With a name, a world, a hero start and a gem in place, the missing exit is the one warning
  // left.
  Parse("name: y\nworld: 1\ntiles:\n.P.\n===\ngems:\n1\n", noExit);
  EXPECT_EQ(Formatted(noExit), std::vector<std::string>{"t.lvl:3:1: warning: no exit"});
}

// A record holding every tile and gem code, codes the legend has no character for, and reserved
// words, so the canonical text must carry all of it.
LevelSource Everything() {
  LevelSource level;
  // The name holds a colon of its own, so the parser must end the key at the first colon and keep
  // the rest.
  level.name = "All of it: really";
  level.record.words[kWorldWord] = 1;
  // 0xBEEF is 48879. It comes out third of the nine reserved values, so that list starts at word
  // 1.
  level.record.words[3] = 0xBEEF;
  int cell = 0;
  for (const LegendEntry& entry : TileLegend()) {
    level.record.words[kTileLayerWord + cell++] = entry.code;
  }
  // Neither 270 nor 65535 has a character in the legend, so they must travel as raw lines; 65535
  // is the largest value a word can hold.
  level.record.words[StoredCellWord(kTileLayerWord, 39, 29)] = 270;
  level.record.words[StoredCellWord(kTileLayerWord, 0, 29)] = 65535;
  for (int kind = 0; kind < kGemKinds; ++kind) {
    level.record.words[StoredCellWord(kGemLayerWord, kind, 5)] =
        static_cast<uint16_t>(kGemFirst + kind);
  }
  level.record.words[StoredCellWord(kGemLayerWord, 7, 7)] = 99;
  return level;
}

TEST(LevelSourceTest, TheCanonicalTextKeepsEveryWord) {
  const LevelSource level = Everything();
  const std::string text = FormatLevelSource(level);
  EXPECT_NE(text.find("raw: tile 39 29 270\n"), std::string::npos);
  EXPECT_NE(text.find("raw: gem 7 7 99\n"), std::string::npos);
  EXPECT_NE(text.find("reserved: 0 0 48879 0 0 0 0 0 0\n"), std::string::npos);
  std::vector<Diagnostic> diagnostics;
  const LevelSource back = Parse(text, diagnostics);
  // The whole record is compared, and formatting the parsed level again must give the same text,
  // so a level that has been through the format once no longer changes.
  EXPECT_EQ(back.record, level.record);
  EXPECT_EQ(back.name, level.name);
  EXPECT_EQ(FormatLevelSource(back), text);
}

TEST(LevelSourceTest, AnUnnamedLevelStaysUnnamed) {
  LevelSource level;
  level.record.words[StoredCellWord(kTileLayerWord, 1, 1)] = kTileHeroStart;
  std::vector<Diagnostic> diagnostics;
  const LevelSource back = Parse(FormatLevelSource(level), diagnostics);
  EXPECT_FALSE(back.name.has_value());
  EXPECT_EQ(back.record, level.record);
  // An empty name is not the same as none: it must come back as an empty string, so the text has
  // to tell the two apart.
  level.name = "";
  EXPECT_EQ(Parse(FormatLevelSource(level), diagnostics).name, std::optional<std::string>(""));
}

}  // namespace
}  // namespace lpkc
