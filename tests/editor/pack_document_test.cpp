#include "editor/pack_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "level/tile_codes.h"
#include "levelsource/pack_source.h"
#include "platform/file_read.h"

namespace vantrel::editor {
namespace {

namespace fs = std::filesystem;

class PackDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "vantrel-editor-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Two levels made with the editor's own edits, one with a proof.
  static PackDocument MadePack() {
    PackDocument pack = NewPack("My first/../pack");
    LevelDocument& first = pack.levels[0].level;
    Paint(first, 2, 28, {Brush::Kind::kTile, kTileHeroStart});
    Paint(first, 6, 28, {Brush::Kind::kGem, kGemFirst});
    Paint(first, 9, 28, {Brush::Kind::kTile, kTileLadder});
    Paint(first, 12, 28, {Brush::Kind::kTile, kSpawnChaserFirst + 3});
    Paint(first, 20, 28, {Brush::Kind::kTile, kTileExit});
    Paint(first, 7, 29, {Brush::Kind::kBuriedGem, kGemLast});
    pack.levels[0].proof = Proof{"VRP proof bytes", LevelHash(first)};
    EditedLevel second{NewLevel(2), {}, std::nullopt};
    second.level.name = "Ice, and more";
    Paint(second.level, 30, 28, {Brush::Kind::kTile, kTileHeroStart});
    pack.levels.push_back(second);
    return pack;
  }

  static std::string Bytes(const fs::path& path) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadFileBytes(path, bytes).Ok()) << path;
    return bytes;
  }

  fs::path dir_;
};

TEST(SafePackStemTest, NeverShapesAPath) {
  EXPECT_EQ(SafePackStem("Caves of ice"), "Caves of ice");
  EXPECT_EQ(SafePackStem("../../etc/passwd"), "______etc_passwd");
  EXPECT_EQ(SafePackStem("a\nb\x01/c"), "a_b__c");
  EXPECT_EQ(SafePackStem("   "), "pack");
  EXPECT_EQ(SafePackStem(""), "pack");
  EXPECT_EQ(SafePackStem(".hidden"), "_hidden");
  EXPECT_EQ(SafePackStem("\xC3\xA9t\xC3\xA9"), "__t__");
  EXPECT_EQ(SafePackStem(std::string(100, 'x')).size(), 48u);
}

// Edit, save the .lpk, export the folder, compile it as lpkc does: the same bytes.
TEST_F(PackDocumentTest, SaveExportAndCompileGiveTheSameBytes) {
  PackDocument pack = MadePack();
  std::string error;
  ASSERT_TRUE(SavePack(dir_ / "MyPacks", pack, error)) << error;
  EXPECT_FALSE(pack.modified);
  const fs::path file = dir_ / "MyPacks" / "My first____pack.lpk";
  const std::string saved = Bytes(file);
  EXPECT_TRUE(saved == PackBytes(pack));

  PackDocument reopened;
  ASSERT_TRUE(LoadPack(file, reopened, error)) << error;
  ASSERT_EQ(reopened.levels.size(), 2u);
  EXPECT_EQ(reopened.levels[0].level, pack.levels[0].level);
  EXPECT_EQ(reopened.levels[1].level.name, "Ice, and more");
  EXPECT_EQ(reopened.levels[1].level.world, 2);
  EXPECT_TRUE(Proven(reopened.levels[0]));
  EXPECT_FALSE(Proven(reopened.levels[1]));

  ASSERT_TRUE(ExportPack(reopened, dir_ / "source", error)) << error;
  EXPECT_TRUE(fs::exists(dir_ / "source" / "README.md"));
  EXPECT_EQ(Bytes(dir_ / "source" / "01.vrp"), "VRP proof bytes");
  EXPECT_FALSE(fs::exists(dir_ / "source" / "02.vrp"));
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::PackSource compiled = lpkc::ReadPackFolder(dir_ / "source", diagnostics);
  EXPECT_FALSE(lpkc::HasErrors(diagnostics));
  EXPECT_TRUE(lpkc::BuildPackBytes(compiled) == saved);

  PackDocument imported;
  ASSERT_TRUE(ImportPackFolder(dir_ / "source", imported, error)) << error;
  EXPECT_TRUE(PackBytes(imported) == saved);
  EXPECT_EQ(imported.ProvenCount(), 1);
  // An export never writes into a folder that is already there.
  EXPECT_FALSE(ExportPack(reopened, dir_ / "source", error));
  // Nor writes a folder lpkc would refuse: the reason names the level file.
  Erase(reopened.levels[1].level, 30, 28);
  EXPECT_FALSE(ExportPack(reopened, dir_ / "refused", error));
  EXPECT_NE(error.find("02.lvl"), std::string::npos) << error;
  EXPECT_NE(error.find("no hero start"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir_ / "refused"));
}

TEST_F(PackDocumentTest, AnEditThatChangesPlayMakesTheLevelUnproven) {
  PackDocument pack = MadePack();
  EXPECT_EQ(pack.ProvenCount(), 1);
  pack.levels[0].level.name = "Renamed";  // the name does not change how it plays
  EXPECT_EQ(pack.ProvenCount(), 1);
  Erase(pack.levels[0].level, 9, 28);  // the ladder the proof climbed
  EXPECT_EQ(pack.ProvenCount(), 0);
  std::string error;
  ASSERT_TRUE(SavePack(dir_, pack, error)) << error;
  const std::vector<MyPackEntry> list = ListMyPacks(dir_);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].levels, 2);
  EXPECT_EQ(list[0].proven, 0);
}

TEST_F(PackDocumentTest, DamagedPacksAreListedWithTheReasonAndNothingIsLost) {
  PackDocument pack = MadePack();
  std::string error;
  ASSERT_TRUE(SavePack(dir_, pack, error)) << error;
  const std::string good = PackBytes(pack);
  std::ofstream(dir_ / "cut.lpk", std::ios::binary) << good.substr(0, 100);
  std::ofstream(dir_ / "foreign.lpk", std::ios::binary) << "not a pack at all";
  std::ofstream(dir_ / "empty.lpk", std::ios::binary) << good.substr(0, 8) << std::string(4, '\0');
  fs::create_directory(dir_ / "folder.lpk");
  const std::vector<MyPackEntry> list = ListMyPacks(dir_);
  ASSERT_EQ(list.size(), 5u);
  std::map<std::string, std::string> damage;
  for (const MyPackEntry& entry : list) damage[entry.stem] = entry.damage;
  EXPECT_EQ(damage["My first____pack"], "");
  EXPECT_NE(damage["cut"], "");
  EXPECT_NE(damage["foreign"].find("not a level pack"), std::string::npos) << damage["foreign"];
  EXPECT_NE(damage["empty"].find("no levels"), std::string::npos) << damage["empty"];
  EXPECT_NE(damage["folder"].find("folder"), std::string::npos) << damage["folder"];
  // A refused load leaves the pack in hand as it was.
  PackDocument held = MadePack();
  EXPECT_FALSE(LoadPack(dir_ / "cut.lpk", held, error));
  EXPECT_EQ(held.levels.size(), 2u);
  EXPECT_EQ(Bytes(dir_ / "cut.lpk").size(), 100u);
}

// A new pack or a copy never takes the file of a pack already in the folder: saving it would
// write over that pack.
TEST_F(PackDocumentTest, AFreeStemNeverNamesAPackAlreadyThere) {
  EXPECT_EQ(FreePackStem(dir_, "First steps copy"), "First steps copy");
  std::ofstream(dir_ / "First steps copy.lpk") << "x";
  std::ofstream(dir_ / "First steps copy 2.lpk") << "x";
  EXPECT_EQ(FreePackStem(dir_, "First steps copy"), "First steps copy 3");
  EXPECT_EQ(FreePackStem(dir_, "a/b"), "a_b");  // still a safe stem
}

// The name a shipped pack goes by comes from the ".name" file beside it: one line of plain
// letters; without a usable one, the file's stem.
TEST_F(PackDocumentTest, APacksNameIsReadFromBesideIt) {
  const struct {
    const char* contents;  // null: no name file
    const char* name;
  } cases[] = {
      {"First steps", "First steps"},
      {"  Deep country \r\nsecond line\n", "Deep country"},
      {"Bad\x01 \xC3\xA9name", "Bad name"},
      {"\n", "07_pack"},
      {nullptr, "07_pack"},
      {"0123456789012345678901234567890123456789012345678901234567890123456789",
       "012345678901234567890123456789012345678901234567890123456789"},
  };
  const fs::path pack = dir_ / "07_pack.lpk";
  for (const auto& c : cases) {
    fs::remove(dir_ / "07_pack.name");
    if (c.contents != nullptr) std::ofstream(dir_ / "07_pack.name", std::ios::binary) << c.contents;
    EXPECT_EQ(PackName(pack), c.name) << (c.contents ? c.contents : "(none)");
  }
}

}  // namespace
}  // namespace vantrel::editor
