// Pack folders compiled and decompiled: exact round trips, the shipped packs, and packs the game
// reads.
#include "levelsource/pack_source.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "level/tile_codes.h"
#include "progress/progress.h"

namespace lpkc {
namespace {

namespace fs = std::filesystem;
using namespace vantrel;

const fs::path kPacks = fs::path(VANTREL_SOURCE_DIR) / "data" / "packs";

// Binary mode keeps the bytes as they are, so text can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // caller reads it back.
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<fs::path> ShippedPacks() {
  std::vector<fs::path> packs;
  for (const char* category : {"kids", "standard"}) {
    // Plain files beside the packs are skipped. The order a directory is listed in is not
    // specified, so the tests must not depend on it.
    for (const auto& entry : fs::directory_iterator(kPacks / category)) {
      if (entry.is_directory()) packs.push_back(entry.path());
    }
  }
  return packs;
}

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp needs the six X's at the end and rewrites them in place with a unique name, which is
    // why the string is a mutable local. On failure path_ stays empty.
    std::string name = (fs::temp_directory_path() / "vantrel-lpkc-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~TempFolder() {
    // With an error code passed in, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(PackSourceTest, EveryShippedPackCompilesAndRoundTripsExactly) {
  const std::vector<fs::path> packs = ShippedPacks();
  ASSERT_GE(packs.size(), 2u);
  for (const fs::path& folder : packs) {
    SCOPED_TRACE(folder.string());
    std::vector<Diagnostic> diagnostics;
    const PackSource pack = ReadPackFolder(folder, diagnostics);
    // Warnings fail the test too: a shipped pack must compile without a single message. The parse
    // below is given the same list, which must still be empty afterwards.
    for (const Diagnostic& d : diagnostics) ADD_FAILURE() << FormatDiagnostic(d);
    const std::string bytes = BuildPackBytes(pack);

    const PackSource back = ParsePackBytes(bytes, "x.lpk", diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(BuildPackBytes(back), bytes);
    // The shipped sources are canonical: decompiling gives the very files back.
    for (const auto& [name, text] : PackFolderFiles(back)) {
      EXPECT_EQ(text, ReadFile(folder / name)) << name;
    }

    // The game reads the compiled pack as it reads any pack.
    Pack records;
    ASSERT_EQ(ParsePack(bytes, records), PackStatus::kOk);
    ASSERT_EQ(records.size(), pack.levels.size());
    for (const LevelRecord& record : records) {
      const LayerGrid tiles = TileLayer(record);
      EXPECT_EQ(std::count(tiles.begin(), tiles.end(), kTileHeroStart), 1);
      EXPECT_LE(WorldOf(record), 2);
    }
  }
}

// A pack the compiler never made: reserved header bytes, reserved words, no names.
std::string ForeignPack() {
  PackSource pack;
  // Four different byte values, so a lost or reordered byte shows in the round trip.
  pack.reserved = 0x01020304;
  pack.levels.resize(2);
  pack.levels[0].record.words[kWorldWord] = 2;
  pack.levels[0].record.words[9] = 7;
  pack.levels[1].record.words[StoredCellWord(kTileLayerWord, 3, 4)] = kTileHeroStart;
  pack.levels[1].record.words[StoredCellWord(kGemLayerWord, 3, 5)] = kGemLast;
  return BuildPackBytes(pack);
}

TEST(PackSourceTest, AForeignPackRoundTripsThroughItsSourceFolder) {
  const std::string bytes = ForeignPack();
  std::vector<Diagnostic> diagnostics;
  const PackSource pack = ParsePackBytes(bytes, "f.lpk", diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  TempFolder dir;
  std::map<std::string, std::string> files;
  for (const auto& [name, text] : PackFolderFiles(pack)) {
    WriteFile(dir.Path() / name, text);
    files[name] = text;
  }
  // Unnamed levels get files numbered from 01 by their place in the pack, and reading them in name
  // order restores that place.
  EXPECT_EQ(files.count("pack.txt"), 1u);
  EXPECT_EQ(files.count("01.lvl"), 1u);
  EXPECT_EQ(files.count("02.lvl"), 1u);
  std::vector<Diagnostic> compiled;
  const PackSource again = ReadPackFolder(dir.Path(), compiled);
  // The first level has no hero start: the compiler refuses it, but what it read is exact.
  EXPECT_TRUE(HasErrors(compiled));
  EXPECT_EQ(BuildPackBytes(again), bytes);
}

TEST(PackSourceTest, NamesTravelAfterTheLastRecord) {
  PackSource pack;
  pack.levels.resize(2);
  pack.levels[0].name = "First";
  pack.levels[1].name = "";
  const std::string bytes = BuildPackBytes(pack);
  // The header takes 12 bytes, then come two records, the 8 letters of LPKNAMES, a 4-byte field,
  // and two bytes plus the text for each level: 2 + 5 for "First" and 2 + 0 for the empty name.
  EXPECT_EQ(bytes.size(), 12 + 2 * kRecordBytes + 8 + 4 + 2 + 5 + 2);
  Pack records;
  EXPECT_EQ(ParsePack(bytes, records), PackStatus::kOk);  // the game ignores them
  std::vector<Diagnostic> diagnostics;
  const PackSource back = ParsePackBytes(bytes, "n.lpk", diagnostics);
  EXPECT_EQ(back.levels[0].name, std::optional<std::string>("First"));
  EXPECT_EQ(back.levels[1].name, std::optional<std::string>(""));
}

TEST(PackSourceTest, DecompilingRefusesWhatIsNoPackAndWarnsAboutLostBytes) {
  const std::string good = ForeignPack();
  struct Case {
    std::string bytes;
    std::string diagnostic;
  };
  // Dropping one byte leaves the last level incomplete. LPKNAMES with nothing behind it is not
  // taken as a names block, so its 8 bytes count as lost like any other tail.
  const Case cases[] = {
      {"LP", "p.lpk: error: too short for a pack header"},
      {"XP" + good.substr(2), "p.lpk: error: not a level pack (bad magic)"},
      {good.substr(0, good.size() - 1), "p.lpk: error: cut short: only its whole levels are kept"},
      {good + "junk", "p.lpk: warning: 4 bytes after the last level are not kept"},
      {good + "LPKNAMES", "p.lpk: warning: 8 bytes after the last level are not kept"},
  };
  for (const Case& c : cases) {
    std::vector<Diagnostic> diagnostics;
    ParsePackBytes(c.bytes, "p.lpk", diagnostics);
    // Stops the test unless there is exactly one message, since the next line reads the first.
    ASSERT_EQ(diagnostics.size(), 1u) << c.diagnostic;
    EXPECT_EQ(FormatDiagnostic(diagnostics[0]), c.diagnostic);
  }
}

TEST(PackSourceTest, LevelsFollowTheFileNamesInByteOrder) {
  TempFolder dir;
  // The level has no gem, so each file draws a warning; the last check relies on that to find a
  // first message, from A.lvl.
  const std::string level = "world: 0\ntiles:\n.PE\n===\n";
  WriteFile(dir.Path() / "b.lvl", "name: B\n" + level);
  WriteFile(dir.Path() / "A.lvl", "name: A\n" + level);
  WriteFile(dir.Path() / "a.lvl", "name: a\n" + level);
  WriteFile(dir.Path() / "notes.txt", "ignored");
  std::vector<Diagnostic> diagnostics;
  const PackSource pack = ReadPackFolder(dir.Path(), diagnostics);
  // Upper case sorts before lower case, 'A' being 65 and 'a' 97, which gives A.lvl, a.lvl, b.lvl.
  // The file notes.txt has another ending and adds no level.
  ASSERT_EQ(pack.levels.size(), 3u);
  EXPECT_EQ(pack.levels[0].name, "A");
  EXPECT_EQ(pack.levels[1].name, "a");
  EXPECT_EQ(pack.levels[2].name, "B");
  EXPECT_EQ(diagnostics[0].file, (dir.Path() / "A.lvl").string());
}

TEST(PackSourceTest, AnEmptyFolderIsRefused) {
  TempFolder dir;
  std::vector<Diagnostic> diagnostics;
  ReadPackFolder(dir.Path(), diagnostics);
  EXPECT_TRUE(HasErrors(diagnostics));
}

TEST(PackSourceTest, CompiledPacksLoadThroughProgress) {
  TempFolder dir;
  for (const fs::path& folder : ShippedPacks()) {
    std::vector<Diagnostic> diagnostics;
    const PackSource pack = ReadPackFolder(folder, diagnostics);
    const std::string category = folder.parent_path().filename().string();
    // Each pack goes under packs, in a folder named after its category, where Progress finds it
    // from the current folder.
    WriteFile(dir.Path() / "packs" / category / (folder.filename().string() + ".lpk"),
              BuildPackBytes(pack));
  }
  fs::create_directories(dir.Path() / "Data");
  const fs::path previous = fs::current_path();
  fs::current_path(dir.Path());
  {
    // The inner block destroys Progress before the current folder changes back, so whatever it
    // does by relative path while it lives stays in the temporary folder.
    Progress progress;
    for (int category : {kKidsCategory, kStandardCategory}) {
      progress.SetCategory(category);
      ASSERT_GE(progress.PackCount(), 1);
      // The order is category, then level, then tiles: TileLayer reads the selected level, so a
      // failed selection ends the test.
      ASSERT_TRUE(progress.SelectLevel(0, 0));
      EXPECT_GE(progress.LevelCount(0), 2);
      const LayerGrid tiles = progress.TileLayer();
      EXPECT_EQ(std::count(tiles.begin(), tiles.end(), kTileHeroStart), 1);
    }
    EXPECT_TRUE(progress.StartupNotes().empty());
  }
  fs::current_path(previous);
}

}  // namespace
}  // namespace lpkc
