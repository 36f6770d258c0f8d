// Parsing, checking and writing the text of one level.
#include "levelsource/level_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

#include "level/tile_codes.h"

namespace lpkc {

using namespace vantrel;

namespace {

// Teleport entrance i is the i-th of these letters, its exit the same letter in lower case.
constexpr char kTeleportLetters[] = "ACGIJLMNOQRSUVW";
// The respawn point of chaser group g is the character on the digit key g with Shift held
// (US layout), so a chaser '3' comes back at '#'.
constexpr char kRespawnSymbols[] = ")!@#$%^&*(";
// Code 0 in both legends. AppendGrid also writes it for a code that has no character, because a
// raw line is accepted only where the grid leaves its cell at 0.
constexpr char kEmptySymbol = '.';
// Counts only as the first character of a line. Further along, a ';' belongs to a name or is an
// unknown character in a grid row.
constexpr char kCommentStart = ';';
constexpr std::size_t kMaxNameBytes = 255;
constexpr int kMaxWorld = 2;

// Characters and codes must both stay unique, since CodeOf and SymbolOf stop at the first match.
// ':' can't become a symbol because it ends a grid, nor can ';', which would turn a row starting
// with it into a comment.
std::vector<LegendEntry> BuildTileLegend() {
  std::vector<LegendEntry> legend = {
      {'.', kTileEmpty, "empty"},
      {'=', kTileBlock, "block (diggable)"},
      {'+', kTileBlock2, "second block (diggable)"},
      {'X', kTileConcrete, "concrete (never diggable)"},
      {'~', kTileIce, "ice"},
      {'?', kTileFalseBlock, "false block (looks solid, falls through)"},
      {'H', kTileLadder, "ladder"},
      {'h', kTileHiddenLadder, "hidden ladder (appears with the last gem)"},
      {'-', kTileHBar, "hand bar"},
      {'E', kTileExit, "exit"},
      {'D', kTileLockedExit, "locked exit (needs the key)"},
      {'P', kTileHeroStart, "hero start"},
      {'_', kTileHoleOpen, "open hole"},
      {',', kTileHoleClosing, "closing hole"},
      {'|', kTileLadderAppearing, "ladder fading in"},
      {'<', kSpawnWalkerLeft, "walker, starts left"},
      {'>', kSpawnWalkerRight, "walker, starts right"},
      {'{', kSpawnSeekerLeft, "seeking walker, starts left"},
      {'}', kSpawnSeekerRight, "seeking walker, starts right"},
      {'K', kPickupKey, "key"},
      {'T', kPickupTrap, "trap"},
      {'B', kPickupBomb, "bomb"},
      {'F', kPickupFakeHero, "fake hero"},
      {'b', kBonusDropMarker, "bonus drop cell"},
  };
  // Pair 0 is 'A' with code 12 and 'a' with code 27; the last, pair 14, is 'W' with 26 and 'w'
  // with 41.
  for (int i = 0; i < kTeleportPairs; ++i) {
    const char letter = kTeleportLetters[i];
    legend.push_back(
        {letter, static_cast<uint16_t>(kTileTeleportInFirst + i), "teleport entrance"});
    legend.push_back({static_cast<char>(letter - 'A' + 'a'),
                      static_cast<uint16_t>(kTileTeleportOutFirst + i), "teleport exit"});
  }
  // Group 3 gives '3' the code 146 + 3 = 149 and '#' the code 156 + 3 = 159.
  for (int group = 0; group < kRespawnGroups; ++group) {
    legend.push_back({static_cast<char>('0' + group),
                      static_cast<uint16_t>(kSpawnChaserFirst + group), "chaser of group"});
    legend.push_back({kRespawnSymbols[group], static_cast<uint16_t>(kRespawnPointFirst + group),
                      "respawn point of group"});
  }
  return legend;
}

// Characters '1' to '6' stand for codes 373 to 378. The same digits mean chasers among the tiles,
// so a character can be read only with its own layer's legend.
std::vector<LegendEntry> BuildGemLegend() {
  std::vector<LegendEntry> legend = {{'.', 0, "no gem"}};
  for (int kind = 0; kind < kGemKinds; ++kind) {
    legend.push_back(
        {static_cast<char>('1' + kind), static_cast<uint16_t>(kGemFirst + kind), "gem of kind"});
  }
  return legend;
}

// An empty result means an unknown character; it has to differ from 0, which is the valid code of
// '.'.
std::optional<uint16_t> CodeOf(const std::vector<LegendEntry>& legend, char symbol) {
  for (const LegendEntry& entry : legend) {
    if (entry.symbol == symbol) return entry.code;
  }
  return std::nullopt;
}

// An empty result tells the writers that the code needs a raw line.
std::optional<char> SymbolOf(const std::vector<LegendEntry>& legend, uint16_t code) {
  for (const LegendEntry& entry : legend) {
    if (entry.code == code) return entry.symbol;
  }
  return std::nullopt;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The text is a view into the string given to Parse, which must outlive the lines.
struct SourceLine {
  int number = 0;
  std::string_view text;  // without its line end and trailing blanks
};

std::vector<SourceLine> SplitLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    // Without a line end, find gives npos; the minimum turns that into the rest of the text, so an
    // unterminated last line is still read.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Removes the '\r' of Windows line ends too, which would otherwise be an unknown character in
    // every grid row. A line of blanks becomes empty and so ends a grid.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    lines.push_back({++number, line});
  }
  return lines;
}

// Blanks, control characters and bytes from 0x7F up come out in hex, a tab as 0x09. Where char is
// signed, bytes from 0x80 up are negative and fail the first comparison.
std::string Printable(char c) {
  if (c >= 0x21 && c < 0x7F) return std::string("'") + c + "'";
  char hex[8];
  // Without the cast a negative char would widen to eight hex digits and be cut off by the buffer.
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
  return hex;
}

// Where each cell of a layer came from, for refusals that point at it.
struct CellPlace {
  // Both count from 1; 0 means that neither a grid row nor a raw line wrote the cell.
  int line = 0;
  int column = 0;
};
using PlaceGrid = std::array<CellPlace, kCells>;

// Good for one Parse: layers, keys and raw codes pile up in the members and are never reset. Lines
// are read first, then raw codes are merged, the finished layers checked and copied into the
// record. Findings don't stop the parse, so one run can report many.
class LevelParser {
 public:
  LevelParser(const std::string& fileName, std::vector<Diagnostic>& diagnostics)
      : fileName_(fileName), diagnostics_(diagnostics) {}

  LevelSource Parse(std::string_view text);

 private:
  enum class Layer { kTiles, kGems };

  void Report(bool error, int line, int column, std::string message) {
    diagnostics_.push_back({fileName_, line, column, error, std::move(message)});
  }
  // `next` is the index of the first line after the header; the result is the index of the line
  // that ended the grid, which Parse then reads itself.
  std::size_t ReadGrid(const std::vector<SourceLine>& lines, std::size_t next, Layer layer);
  void ReadField(const SourceLine& line, std::string_view key, std::string_view value,
                 int valueColumn);
  void ReadWorld(const SourceLine& line, std::string_view value, int valueColumn);
  void ReadReserved(const SourceLine& line, std::string_view value, int valueColumn);
  void ReadRaw(const SourceLine& line, std::string_view value, int valueColumn);
  void Check();
  void CheckHero();
  void CheckTeleports();
  void CheckHiddenLadders();
  void CheckWarnings();
  // Notes the key and returns true when it is new; a repeat is reported and gives false.
  bool Seen(const std::string& key, const SourceLine& line);

  const std::string& fileName_;
  std::vector<Diagnostic>& diagnostics_;
  LevelSource level_;
  // Index 0 holds the tiles and 1 the gems, here and in places_. Cells that no row reaches stay 0,
  // the same as '.'.
  std::array<LayerGrid, 2> layers_{};
  std::array<PlaceGrid, 2> places_{};
  std::map<std::string, int> seenKeys_;  // key -> line
  // Held back until all lines are read, since a raw line may stand before the grid it adds to.
  struct RawCell {
    Layer layer;
    int column, row;
    uint16_t code;
    CellPlace place;
  };
  std::vector<RawCell> raw_;
  // Where findings about the tiles as a whole point, such as a missing hero start or exit.
  int tilesLine_ = 0;
};

// Parses whitespace-separated unsigned numbers; false (with the column of the bad one) when one
// is not a number of at most `max`.
bool ParseNumbers(std::string_view text, int firstColumn, uint32_t max,
                  std::vector<uint32_t>& numbers, std::vector<int>& columns, int& badColumn) {
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    // Empty text also ends here, with true and no numbers, so callers must check the count
    // themselves.
    if (at == text.size()) return true;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    const std::string_view word = text.substr(at, end - at);
    uint32_t value = 0;
    int base = 10;
    std::string_view digits = word;
    // "0x1A" is read as 26. A bare "0x" is too short for the prefix, stays decimal and is refused
    // at its 'x'.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    }
    const auto [ptr, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The end pointer catches words that merely start with a number, such as "12a"; the error code
    // catches signs, as the type is unsigned, and values beyond 32 bits.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || value > max) {
      badColumn = firstColumn + static_cast<int>(at);
      return false;
    }
    numbers.push_back(value);
    columns.push_back(firstColumn + static_cast<int>(at));
    at = end;
  }
}

LevelSource LevelParser::Parse(std::string_view text) {
  const std::vector<SourceLine> lines = SplitLines(text);
  std::size_t i = 0;
  while (i < lines.size()) {
    // The index moves on before the line is handled, so ReadGrid can start right at the line after
    // the header.
    const SourceLine& line = lines[i++];
    if (line.text.empty() || line.text.front() == kCommentStart) continue;
    const std::size_t colon = line.text.find(':');
    if (colon == std::string_view::npos) {
      Report(true, line.number, 1,
             "expected 'key: value' (name, world, reserved, tiles, gems, raw)");
      continue;
    }
    // The key is compared exactly: a blank before it or before the colon makes it unknown.
    const std::string_view key = line.text.substr(0, colon);
    const std::string_view rest = line.text.substr(colon + 1);
    const std::string_view value = TrimLeft(rest);
    // Turns the 0-based colon index into the 1-based column of the value: in "name: Foo" the colon
    // is at 4 and one blank is skipped, so 4 + 2 + 1 = 7.
    const int valueColumn = static_cast<int>(colon + 2 + (rest.size() - value.size()));
    if (key == "tiles" || key == "gems") {
      if (!value.empty())
        Report(true, line.number, valueColumn, "nothing may follow '" + std::string(key) + ":'");
      // The answer is ignored on purpose of reading on: a repeated grid is still consumed, or each
      // of its rows would be reported as a line without a key.
      Seen(std::string(key), line);
      const Layer layer = key == "tiles" ? Layer::kTiles : Layer::kGems;
      if (layer == Layer::kTiles) tilesLine_ = line.number;
      i = ReadGrid(lines, i, layer);
      continue;
    }
    ReadField(line, key, value, valueColumn);
  }
  // Runs after the last line so that raw lines and grids may come in any order.
  for (const RawCell& raw : raw_) {
    const int layer = raw.layer == Layer::kTiles ? 0 : 1;
    const int index = CellIndex(raw.column, raw.row);
    if (layers_[layer][index] != 0) {
      Report(true, raw.place.line, raw.place.column,
             "this cell is not '.' in the grid; a raw code needs an empty cell");
      continue;
    }
    // From here on a raw code is like any other: "raw: tile 3 4 11" counts as a hero start in
    // Check, which therefore has to follow this loop.
    layers_[layer][index] = raw.code;
    places_[layer][index] = raw.place;
  }
  Check();
  // The record is filled even after errors, so a caller must look at the diagnostics before using
  // it.
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      level_.record.words[StoredCellWord(kTileLayerWord, column, row)] =
          layers_[0][CellIndex(column, row)];
      level_.record.words[StoredCellWord(kGemLayerWord, column, row)] =
          layers_[1][CellIndex(column, row)];
    }
  }
  return level_;
}

bool LevelParser::Seen(const std::string& key, const SourceLine& line) {
  // emplace leaves an existing entry alone, so a third appearance still names the line of the
  // first.
  const auto [it, fresh] = seenKeys_.emplace(key, line.number);
  if (!fresh) {
    Report(true, line.number, 1,
           "'" + key + ":' appears twice (first at line " + std::to_string(it->second) + ")");
  }
  return fresh;
}

// Grid rows follow their "tiles:" or "gems:" line up to a blank line, a line with a ':' or the
// end of the file.
std::size_t LevelParser::ReadGrid(const std::vector<SourceLine>& lines, std::size_t next,
                                  Layer layer) {
  const std::vector<LegendEntry>& legend = layer == Layer::kTiles ? TileLegend() : GemLegend();
  const int index = layer == Layer::kTiles ? 0 : 1;
  int row = 0;
  for (; next < lines.size(); ++next) {
    const SourceLine& line = lines[next];
    // The ending line is not consumed: a key line found here is parsed next by Parse.
    if (line.text.empty() || line.text.find(':') != std::string_view::npos) break;
    // A comment inside a grid takes up no row.
    if (line.text.front() == kCommentStart) continue;
    // Row index 30 is the 31st row: it is reported once and the counter goes to 31, so the rows
    // after it are skipped silently but still consumed.
    if (row == kRows) {
      Report(true, line.number, 1, "more than 30 rows");
      ++row;
    }
    if (row > kRows) continue;
    // A short row is no error; its remaining cells keep the value they had, 0 in a first grid.
    for (std::size_t c = 0; c < line.text.size(); ++c) {
      const int column = static_cast<int>(c);
      if (column == kColumns) {
        Report(true, line.number, column + 1, "row is longer than 40 columns");
        break;
      }
      const std::optional<uint16_t> code = CodeOf(legend, line.text[c]);
      if (!code) {
        Report(true, line.number, column + 1,
               "unknown character " + Printable(line.text[c]) +
                   (layer == Layer::kTiles ? " in the tiles" : " in the gems"));
        // The cell is left as it was and reading goes on, so every unknown character within the 40
        // columns gets its own report.
        continue;
      }
      layers_[index][CellIndex(column, row)] = *code;
      places_[index][CellIndex(column, row)] = {line.number, column + 1};
    }
    ++row;
  }
  return next;
}

void LevelParser::ReadField(const SourceLine& line, std::string_view key, std::string_view value,
                            int valueColumn) {
  // Handled before Seen because raw lines may repeat.
  if (key == "raw") {
    ReadRaw(line, value, valueColumn);
    return;
  }
  if (key != "name" && key != "world" && key != "reserved") {
    Report(true, line.number, 1, "unknown key '" + std::string(key) + "'");
    return;
  }
  // The first value stands; a repeated line is reported and otherwise ignored.
  if (!Seen(std::string(key), line)) return;
  if (key == "name") {
    if (value.size() > kMaxNameBytes) {
      Report(true, line.number, valueColumn, "name is longer than 255 bytes");
    }
    // An empty value still sets a name, so "name:" alone avoids the warning about a missing line.
    level_.name = std::string(value.substr(0, kMaxNameBytes));
  } else if (key == "world") {
    ReadWorld(line, value, valueColumn);
  } else {
    ReadReserved(line, value, valueColumn);
  }
}

void LevelParser::ReadWorld(const SourceLine& line, std::string_view value, int valueColumn) {
  std::vector<uint32_t> numbers;
  std::vector<int> columns;
  int bad = 0;
  // The count is tested before numbers[0] is read, as the list may be empty.
  if (!ParseNumbers(value, valueColumn, 0xFFFF, numbers, columns, bad) || numbers.size() != 1 ||
      numbers[0] > kMaxWorld) {
    Report(true, line.number, valueColumn, "world must be 0, 1 or 2");
    return;
  }
  level_.record.words[kWorldWord] = static_cast<uint16_t>(numbers[0]);
}

void LevelParser::ReadReserved(const SourceLine& line, std::string_view value, int valueColumn) {
  std::vector<uint32_t> numbers;
  std::vector<int> columns;
  // Stays at the start of the value when the count is wrong; ParseNumbers moves it to the word it
  // refuses.
  int bad = valueColumn;
  if (!ParseNumbers(value, valueColumn, 0xFFFF, numbers, columns, bad) ||
      numbers.size() != kReservedWordCount) {
    Report(true, line.number, bad, "reserved takes 9 numbers of 0..65535");
    return;
  }
  // Reached only with all nine numbers valid, so a faulty line changes none of the words.
  for (std::size_t i = 0; i < kReservedWordCount; ++i) {
    level_.record.words[kReservedWordFirst + i] = static_cast<uint16_t>(numbers[i]);
  }
}

// "raw: tile COLUMN ROW CODE" or "raw: gem ...": a code the legend has no character for.
void LevelParser::ReadRaw(const SourceLine& line, std::string_view value, int valueColumn) {
  Layer layer = Layer::kTiles;
  std::string_view rest;
  // The blank is part of the prefix, so "tiles 3 4 500" is refused.
  if (value.starts_with("tile ")) {
    rest = value.substr(5);
  } else if (value.starts_with("gem ")) {
    layer = Layer::kGems;
    rest = value.substr(4);
  } else {
    Report(true, line.number, valueColumn, "raw needs 'tile' or 'gem', a column, a row, a code");
    return;
  }
  // In "raw: tile 3 4 500" the value starts at column 6 and "tile " takes 5 bytes, so the numbers
  // start at column 11.
  const int restColumn = valueColumn + static_cast<int>(value.size() - rest.size());
  std::vector<uint32_t> numbers;
  std::vector<int> columns;
  int bad = restColumn;
  if (!ParseNumbers(rest, restColumn, 0xFFFF, numbers, columns, bad) || numbers.size() != 3) {
    Report(true, line.number, bad, "raw needs a column, a row and a code of 0..65535");
    return;
  }
  // The numbers are unsigned, so the upper bounds are enough. If both are out of range, the report
  // points at the column number.
  if (numbers[0] >= kColumns || numbers[1] >= kRows) {
    Report(true, line.number, columns[numbers[0] >= kColumns ? 0 : 1],
           "raw cell is outside the 40 x 30 grid");
    return;
  }
  const int column = static_cast<int>(numbers[0]);
  const int row = static_cast<int>(numbers[1]);
  // Caught here because the merge in Parse would blame the grid for a cell that an earlier raw
  // line filled.
  for (const RawCell& other : raw_) {
    if (other.layer == layer && other.column == column && other.row == row) {
      Report(true, line.number, columns[0], "this cell already has a raw code");
      return;
    }
  }
  raw_.push_back(
      {layer, column, row, static_cast<uint16_t>(numbers[2]), CellPlace{line.number, columns[2]}});
}

// Without a tiles grid the other checks are skipped, as an empty layer would only add findings
// such as a missing hero. A missing world line doesn't stop them.
void LevelParser::Check() {
  if (!seenKeys_.count("world")) Report(true, 0, 0, "no 'world:' line");
  if (!seenKeys_.count("tiles")) {
    Report(true, 0, 0, "no 'tiles:' grid");
    return;
  }
  CheckHero();
  CheckTeleports();
  CheckHiddenLadders();
  CheckWarnings();
}

// Goes row by row, so the start taken as the first is the topmost, then the leftmost; each further
// one is reported against it.
void LevelParser::CheckHero() {
  std::optional<CellPlace> first;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int index = CellIndex(column, row);
      if (layers_[0][index] != kTileHeroStart) continue;
      const CellPlace& place = places_[0][index];
      if (!first) {
        first = place;
        continue;
      }
      Report(true, place.line, place.column,
             "a second hero start (the first is at line " + std::to_string(first->line) +
                 ", column " + std::to_string(first->column) + ")");
    }
  }
  if (!first) Report(true, tilesLine_, 1, "no hero start 'P'");
}

// Works in three passes: count the exits of each pair, check every entrance against the counts,
// then look for exits whose pair has no entrance. Entrance 'C' is code 13, pair 13 - 12 = 1, and
// matches exit 'c', 28 - 27 = 1.
void LevelParser::CheckTeleports() {
  std::array<int, kTeleportPairs> exits{};
  for (uint16_t code : layers_[0]) {
    if (IsTeleportOut(code)) ++exits[code - kTileTeleportOutFirst];
  }
  std::array<bool, kTeleportPairs> entrances{};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int index = CellIndex(column, row);
      const uint16_t code = layers_[0][index];
      const CellPlace& place = places_[0][index];
      if (IsTeleportIn(code)) {
        const int pair = code - kTileTeleportInFirst;
        const char letter = kTeleportLetters[pair];
        // A missing exit is an error at every entrance of the pair, while surplus exits are a
        // warning, given once at the pair's first entrance.
        if (exits[pair] == 0) {
          Report(true, place.line, place.column,
                 std::string("teleport entrance '") + letter + "' has no exit '" +
                     static_cast<char>(letter - 'A' + 'a') + "'");
        } else if (exits[pair] > 1 && !entrances[pair]) {
          Report(false, place.line, place.column,
                 std::string("teleport entrance '") + letter + "' has " +
                     std::to_string(exits[pair]) + " exits");
        }
        entrances[pair] = true;
      }
    }
  }
  // Needs the finished entrance list, since an exit may stand above its entrance in the grid.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int index = CellIndex(column, row);
      const uint16_t code = layers_[0][index];
      if (IsTeleportOut(code) && !entrances[code - kTileTeleportOutFirst]) {
        Report(false, places_[0][index].line, places_[0][index].column,
               "teleport exit without an entrance: nothing leads here");
      }
    }
  }
}

// A hidden ladder whose top runs into a wall or off the top of the level takes the hero nowhere.
void LevelParser::CheckHiddenLadders() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int index = CellIndex(column, row);
      if (layers_[0][index] != kTileHiddenLadder) continue;
      // The top row has nothing above it; concrete stands in, so no cell outside the grid is read.
      const uint16_t above = row > 0 ? layers_[0][CellIndex(column, row - 1)] : kTileConcrete;
      // Only the top cell of a ladder is judged; those below it continue into another ladder cell.
      if (above == kTileHiddenLadder || above == kTileLadder) continue;
      // A false block above gives no warning, since IsSolidBlock covers codes 1 to 4 and it is 5.
      if (row == 0 || IsSolidBlock(above)) {
        Report(false, places_[0][index].line, places_[0][index].column,
               "hidden ladder leads nowhere: its top runs into " +
                   std::string(row == 0 ? "the top of the level" : "a wall"));
      }
    }
  }
}

void LevelParser::CheckWarnings() {
  const LayerGrid& tiles = layers_[0];
  const auto has = [&](uint16_t code) { return std::count(tiles.begin(), tiles.end(), code) > 0; };
  if (!has(kTileExit) && !has(kTileLockedExit)) Report(false, tilesLine_, 1, "no exit");
  if (has(kTileLockedExit) && !has(kPickupKey)) {
    Report(false, tilesLine_, 1, "a locked exit but no key");
  }
  // A raw code in the gem layer outside 373 to 378 does not count as a gem.
  if (std::none_of(layers_[1].begin(), layers_[1].end(), [](uint16_t c) { return IsGem(c); })) {
    Report(false, tilesLine_, 1, "no gem: the exits are open from the start");
  }
  if (!level_.name) Report(false, 0, 0, "no 'name:' line");
}

void AppendGrid(std::string& out, const LevelRecord& record, std::size_t base,
                const std::vector<LegendEntry>& legend) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint16_t code = record.words[StoredCellWord(base, column, row)];
      out += SymbolOf(legend, code).value_or(kEmptySymbol);
    }
    out += '\n';
  }
}

void AppendRaw(std::string& out, const LevelRecord& record, std::size_t base, const char* layer,
               const std::vector<LegendEntry>& legend) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint16_t code = record.words[StoredCellWord(base, column, row)];
      if (SymbolOf(legend, code)) continue;
      out += "raw: " + std::string(layer) + " " + std::to_string(column) + " " +
             std::to_string(row) + " " + std::to_string(code) + "\n";
    }
  }
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference may be held.
const std::vector<LegendEntry>& TileLegend() {
  static const std::vector<LegendEntry> legend = BuildTileLegend();
  return legend;
}

const std::vector<LegendEntry>& GemLegend() {
  static const std::vector<LegendEntry> legend = BuildGemLegend();
  return legend;
}

std::string FormatDiagnostic(const Diagnostic& d) {
  std::string out = d.file;
  if (d.line > 0) out += ":" + std::to_string(d.line);
  if (d.line > 0 && d.column > 0) out += ":" + std::to_string(d.column);
  return out + (d.error ? ": error: " : ": warning: ") + d.message;
}

bool HasErrors(const std::vector<Diagnostic>& diagnostics) {
  return std::any_of(diagnostics.begin(), diagnostics.end(),
                     [](const Diagnostic& d) { return d.error; });
}

// Adds to `diagnostics` without clearing it, so a list reused for several files makes HasErrors
// answer for all of them.
LevelSource ParseLevelSource(std::string_view text, const std::string& fileName,
                             std::vector<Diagnostic>& diagnostics) {
  return LevelParser(fileName, diagnostics).Parse(text);
}

// Writes text that ParseLevelSource takes apart again: a blank line closes each grid, and codes
// without a character follow as raw lines.
std::string FormatLevelSource(const LevelSource& level) {
  const LevelRecord& record = level.record;
  std::string out;
  if (level.name) out += "name: " + *level.name + "\n";
  out += "world: " + std::to_string(record.words[kWorldWord]) + "\n";
  const auto reservedBegin = record.words.begin() + kReservedWordFirst;
  const auto reservedEnd = reservedBegin + kReservedWordCount;
  // Left out when all nine are 0; the parser doesn't demand this line.
  if (std::any_of(reservedBegin, reservedEnd, [](uint16_t w) { return w != 0; })) {
    out += "reserved:";
    for (auto it = reservedBegin; it != reservedEnd; ++it) out += " " + std::to_string(*it);
    out += "\n";
  }
  out += "\ntiles:\n";
  AppendGrid(out, record, kTileLayerWord, TileLegend());
  out += "\ngems:\n";
  AppendGrid(out, record, kGemLayerWord, GemLegend());
  // Collected separately so that the blank line before it appears only if there are raw lines.
  std::string raw;
  AppendRaw(raw, record, kTileLayerWord, "tile", TileLegend());
  AppendRaw(raw, record, kGemLayerWord, "gem", GemLegend());
  if (!raw.empty()) out += "\n" + raw;
  return out;
}

}  // namespace lpkc
