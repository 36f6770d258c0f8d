// The pack library, the current level and the players' progress, from a program folder on disk.
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_replace.h"
#include "platform/log.h"
#include "platform/temp_dir.h"
#include "progress/pack_bytes.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using platform::test_util::ReadBytes;
using platform::test_util::TempDir;
using platform::test_util::WriteBytes;
using test_util::NumberedRecord;
using test_util::PackBytes;

// A pack of `levels` levels whose level i has world i % 3.
std::string PackOf(int levels) {
  std::vector<LevelRecord> records;
  for (int i = 0; i < levels; ++i) {
    // The level number is also the fill value, so two levels of the same world still have
    // different words.
    records.push_back(NumberedRecord(static_cast<uint16_t>(i % 3), static_cast<uint16_t>(i)));
  }
  return PackBytes(records);
}

// Builds a UTF-16 text file: the bytes FF FE are the byte order mark for little-endian, and the
// units follow low byte first.
std::string Utf16File(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (char16_t c : text) AppendU16(out, static_cast<uint16_t>(c));
  return out;
}

// Gives the tests below a program folder to fill. Files go in before a Progress is constructed,
// because the constructor reads the configuration, the packs and the save.
class ProgressTest : public ::testing::Test {
 protected:
  // dir_ is constructed before this body runs, so the relative path already points into the
  // temporary folder.
  ProgressTest() { fs::create_directories("Data/Config"); }

  void AddPack(const std::string& path, int levels) { WriteBytes(path, PackOf(levels)); }
  // Replaces the whole configuration file, including settings written earlier in the test.
  void SetRunStr(const std::string& value) {
    WriteBytes("Data/Config/Config.ini", "[CONFIG]\r\nRunStr=" + value + "\r\n");
  }

  // A fixture member outlives the locals of a test body, so a Progress that saves in its
  // destructor still writes into this folder and not into the real one.
  TempDir dir_;
};

TEST_F(ProgressTest, FindsPacksInByteOrderWithTheirLevels) {
  AddPack("packs/standard/beta.lpk", 2);
  AddPack("packs/standard/Zulu.lpk", 1);
  AddPack("packs/standard/alpha.LPK", 3);
  WriteBytes("packs/standard/notes.txt", "not a pack");
  AddPack("packs/Kids/k1.lpk", 4);
  Progress progress;
  // Byte order puts capitals before small letters, so Zulu comes before alpha. The extension
  // matches in either case. The kids pack is listed under "packs\kids" although the folder on disk
  // is "Kids".
  EXPECT_EQ(progress.PackNames(kStandardCategory),
            (std::vector<std::string>{"packs\\standard\\Zulu.lpk", "packs\\standard\\alpha.LPK",
                                      "packs\\standard\\beta.lpk"}));
  EXPECT_EQ(progress.PackNames(kKidsCategory), std::vector<std::string>{"packs\\kids\\k1.lpk"});
  EXPECT_EQ(progress.Category(), kStandardCategory);
  EXPECT_EQ(progress.PackCount(), 3);
  EXPECT_EQ(progress.LevelCount(0), 1);
  EXPECT_EQ(progress.LevelCount(2), 2);
  // Pack indices count within the selected category: index 0 was Zulu with one level and is now k1
  // with four.
  progress.SetCategory(0);
  EXPECT_EQ(progress.PackCount(), 1);
  EXPECT_EQ(progress.LevelCount(0), 4);
  progress.SetCategory(7);  // anything but 1 is kids
  EXPECT_EQ(progress.Category(), kKidsCategory);
  EXPECT_TRUE(progress.StartupNotes().empty());
}

TEST_F(ProgressTest, AForeignPackIsListedWithoutLevelsAndLogged) {
  AddPack("packs/standard/a.lpk", 1);
  WriteBytes("packs/standard/b.lpk", "this is no pack at all");
  AddPack("packs/standard/c.lpk", 2);
  Progress progress;
  EXPECT_EQ(progress.PackCount(), 3);
  // The unreadable pack keeps index 1, so c.lpk stays at index 2. Having no levels, it cannot be
  // selected.
  EXPECT_EQ(progress.LevelCount(1), 0);
  EXPECT_EQ(progress.LevelCount(2), 2);
  EXPECT_FALSE(progress.SelectLevel(1, 0));
  ASSERT_EQ(progress.StartupNotes().size(), 1u);
  EXPECT_EQ(progress.StartupNotes()[0],
            "Pack 'packs\\standard\\b.lpk' not a level pack (bad magic) - listed without levels");
}

// The player's own packs follow the shipped standard packs, so a new one never moves a shipped
// pack's place in the save; a damaged one is listed with its reason.
TEST_F(ProgressTest, OwnPacksFollowTheShippedOnesAndAreFoundAgainAfterASave) {
  AddPack("packs/standard/b.lpk", 1);
  AddPack("Data/MyPacks/mine.lpk", 2);
  WriteBytes("Data/MyPacks/broken.lpk", "this is no pack at all");
  AddPack("packs/standard/a.lpk", 1);
  Progress progress;
  EXPECT_EQ(progress.PackNames(kStandardCategory),
            (std::vector<std::string>{"packs\\standard\\a.lpk", "packs\\standard\\b.lpk",
                                      "Data\\MyPacks\\broken.lpk", "Data\\MyPacks\\mine.lpk"}));
  // Each group is sorted separately: the shipped a and b take 0 and 1, then the own packs broken
  // and mine take 2 and 3.
  EXPECT_FALSE(progress.IsOwnPack(1));
  EXPECT_TRUE(progress.IsOwnPack(2));
  EXPECT_EQ(progress.PackProblem(1), "");
  EXPECT_EQ(progress.PackProblem(2), "not a level pack (bad magic)");
  EXPECT_EQ(progress.LevelCount(3), 2);
  ASSERT_TRUE(progress.SelectLevel(3, 1));

  // "another" sorts before "broken", so the own packs now fill 2 to 4 and broken moves from 2 to
  // 3. The old selection, index 3, would now mean a different pack, which is why the reload falls
  // back to pack 0.
  AddPack("Data/MyPacks/another.lpk", 3);
  progress.ReloadOwnPacks();
  EXPECT_EQ(progress.PackCount(), 5);
  EXPECT_EQ(progress.PackNames(kStandardCategory)[2], "Data\\MyPacks\\another.lpk");
  EXPECT_EQ(progress.LevelCount(2), 3);
  EXPECT_EQ(progress.PackProblem(3), "not a level pack (bad magic)");
  EXPECT_EQ(progress.CurrentPack(), 0);  // its place was an own pack's, which may have moved
  // Own packs belong to the standard list only, so the same index is not an own pack under kids.
  progress.SetCategory(kKidsCategory);
  EXPECT_FALSE(progress.IsOwnPack(2));
}

TEST_F(ProgressTest, TheRunStrPackComesFirstAndIsNeverAnIntroPack) {
  AddPack("packs/standard/a.lpk", 1);
  AddPack("packs/standard/b.lpk", 1);
  AddPack("mine/z.lpk", 2);
  // The setting has to be written before the Progress below is constructed.
  SetRunStr("mine\\z.lpk");
  Progress progress;
  EXPECT_TRUE(progress.RunStrActive());
  EXPECT_EQ(progress.PackNames(kStandardCategory),
            (std::vector<std::string>{"mine\\z.lpk", "packs\\standard\\a.lpk",
                                      "packs\\standard\\b.lpk"}));
  EXPECT_EQ(progress.LevelCount(0), 2);
  // The ordinary packs lose the intro role too. Without a working RunStr, a.lpk would be the intro
  // pack, as the test of unusable RunStr values shows.
  for (int pack = 0; pack < 3; ++pack) {
    ASSERT_TRUE(progress.SelectLevel(pack, 0));
    EXPECT_FALSE(progress.IsIntroPack());
  }
}

TEST_F(ProgressTest, TheCommandLinePackOverridesRunStr) {
  AddPack("packs/standard/a.lpk", 1);
  AddPack("elsewhere/cli.lpk", 3);
  SetRunStr("packs\\standard\\a.lpk");
  ProgressOptions options;
  // An absolute path with forward slashes is accepted and listed exactly as given, unlike the
  // packs found by searching.
  options.runStrOverride = (fs::current_path() / "elsewhere/cli.lpk").string();
  Progress progress(options);
  EXPECT_TRUE(progress.RunStrActive());
  EXPECT_EQ(progress.PackNames(kStandardCategory)[0], options.runStrOverride);
  EXPECT_EQ(progress.LevelCount(0), 3);
}

TEST_F(ProgressTest, ARunStrWithNothingToPlayStartsTheMenu) {
  WriteBytes("foreign.lpk", "MZ not a pack");
  // This file is well formed, and the parser accepts a count of 0. It is refused here because a
  // pack to start with needs at least one level.
  WriteBytes("empty.lpk", PackOf(0));
  fs::create_directory("folder.lpk");  // `--pack` given a folder
  struct Case {
    std::string runStr;
    std::string why;
  };
  const Case cases[] = {{"missing.lpk", "no such file"},
                        {"foreign.lpk", "not a level pack (bad magic)"},
                        {"empty.lpk", "it has no levels"},
                        {"folder.lpk", "is a folder"}};
  AddPack("packs/standard/a.lpk", 1);
  for (const Case& c : cases) {
    SetRunStr(c.runStr);
    // Constructed anew in each round, so that it reads the setting just written.
    Progress progress;
    EXPECT_FALSE(progress.RunStrActive()) << c.runStr;
    EXPECT_EQ(progress.RunStrProblem(), c.why);
    EXPECT_EQ(progress.PackNames(kStandardCategory),
              std::vector<std::string>{"packs\\standard\\a.lpk"});
    // With the RunStr refused, the first standard pack is the intro pack again.
    EXPECT_TRUE(progress.IsIntroPack());
    ASSERT_FALSE(progress.StartupNotes().empty());
    EXPECT_EQ(progress.StartupNotes()[0], "RunStr pack '" + c.runStr + "' could not be read: " +
                                              c.why + " - starting the menu");
  }
}

TEST_F(ProgressTest, StepsWithinThePackOnly) {
  AddPack("packs/standard/a.lpk", 3);
  AddPack("packs/standard/b.lpk", 1);
  Progress progress;
  // With the second argument true the level stays at 0, although the first asks for a step
  // forward. The calls that do move pass false there.
  EXPECT_TRUE(progress.StepLevel(true, true));
  EXPECT_EQ(progress.LevelIndex(), 0);
  // A step past either end changes nothing and still returns true, so the result does not tell
  // whether the level moved.
  EXPECT_TRUE(progress.StepLevel(false, false));
  EXPECT_EQ(progress.LevelIndex(), 0);
  EXPECT_TRUE(progress.StepLevel(true, false));
  EXPECT_TRUE(progress.StepLevel(true, false));
  EXPECT_EQ(progress.LevelIndex(), 2);
  EXPECT_TRUE(progress.IsLastLevel());
  EXPECT_TRUE(progress.StepLevel(true, false));
  EXPECT_EQ(progress.LevelIndex(), 2);
  EXPECT_EQ(progress.WorldIndex(), 2);
  // Level 2 of a pack from PackOf has world 2 % 3 = 2 and fill 2, hence NumberedRecord(2, 2).
  EXPECT_EQ(progress.TileLayer(), TileLayer(NumberedRecord(2, 2)));
  EXPECT_EQ(progress.GemLayer(), GemLayer(NumberedRecord(2, 2)));
  ASSERT_TRUE(progress.SelectLevel(1, 0));
  EXPECT_TRUE(progress.IsLastLevel());  // a pack of one level is at its last level at once
  EXPECT_FALSE(progress.IsIntroPack());
}

TEST_F(ProgressTest, SelectLevelRefusesWhatDoesNotExist) {
  AddPack("packs/standard/a.lpk", 2);
  AddPack("packs/standard/b.lpk", 2);
  Progress progress;
  // Starting from pack 1, level 1 rather than 0, 0 shows that a refused call leaves the selection
  // alone instead of resetting it.
  ASSERT_TRUE(progress.SelectLevel(1, 1));
  // Two packs of two levels make index 2 the first one past the end for both values; the other two
  // pairs try -1.
  for (auto [pack, level] : {std::pair{2, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
    EXPECT_FALSE(progress.SelectLevel(pack, level)) << pack << "," << level;
    EXPECT_EQ(progress.CurrentPack(), 1);
    EXPECT_EQ(progress.LevelIndex(), 1);
  }
}

TEST_F(ProgressTest, WithoutPacksTheQueriesStayInside) {
  // With no pack to look at, the queries answer with neutral values: world 0, an empty grid, level
  // 0 and "not the last level". Recording a reached level must then write nothing.
  Progress progress;
  EXPECT_EQ(progress.PackCount(), 0);
  EXPECT_FALSE(progress.IsLastLevel());
  EXPECT_EQ(progress.WorldIndex(), 0);
  EXPECT_EQ(progress.TileLayer(), LayerGrid{});
  EXPECT_TRUE(progress.StepLevel(true, false));
  EXPECT_EQ(progress.LevelIndex(), 0);
  progress.RecordReachedLevel();
  EXPECT_EQ(progress.ReachedLevel(kStandardCategory, 0), 0);
}

TEST_F(ProgressTest, ReachedLevelsNeverFallAndUnlockOpensEverything) {
  AddPack("packs/standard/a.lpk", 5);
  AddPack("packs/standard/b.lpk", 2);
  AddPack("packs/kids/k.lpk", 2);
  Progress progress;
  ASSERT_TRUE(progress.SelectLevel(0, 3));
  progress.RecordReachedLevel();
  EXPECT_EQ(progress.ReachedLevel(kStandardCategory, 0), 3);
  // Going back to level 1 and recording it must leave the 3 in place, since the stored value is
  // the highest level reached.
  ASSERT_TRUE(progress.SelectLevel(0, 1));
  progress.RecordReachedLevel();
  EXPECT_EQ(progress.ReachedLevel(kStandardCategory, 0), 3);
  ASSERT_TRUE(progress.SelectLevel(1, 1));
  progress.RecordReachedLevel();
  // The last pack is remembered per category, so work in the standard list leaves the kids value
  // at 0.
  EXPECT_EQ(progress.LastPack(kStandardCategory), 1);
  EXPECT_EQ(progress.LastPack(kKidsCategory), 0);
  // Unlocking covers both categories, whichever is selected, but only the packs that exist: kids
  // has one pack, so its index 1 stays at 0.
  progress.UnlockAllLevels();
  for (int pack = 0; pack < 2; ++pack) {
    EXPECT_EQ(progress.ReachedLevel(kStandardCategory, pack), kAllLevelsOpen);
  }
  EXPECT_EQ(progress.ReachedLevel(kKidsCategory, 0), kAllLevelsOpen);
  EXPECT_EQ(progress.ReachedLevel(kKidsCategory, 1), 0);
  progress.RecordReachedLevel();  // an unlocked pack stays unlocked
  EXPECT_EQ(progress.ReachedLevel(kStandardCategory, 1), kAllLevelsOpen);
}

TEST_F(ProgressTest, PacksFromIndex100OnKeepNoReachedLevel) {
  for (int i = 0; i < 102; ++i) {
    char name[32];
    // Three digits with leading zeros make byte order equal to number order, so file p101 is pack
    // index 101.
    std::snprintf(name, sizeof name, "packs/kids/p%03d.lpk", i);
    AddPack(name, 2);
  }
  Progress progress;
  progress.SetCategory(kKidsCategory);
  ASSERT_TRUE(progress.SelectLevel(101, 1));
  progress.RecordReachedLevel();
  // The save has room for the reached levels of packs 0 to 99. Index 101 is therefore dropped and
  // reads back as 0, while the last pack is a single number and can hold 101.
  EXPECT_EQ(progress.ReachedLevel(kKidsCategory, 101), 0);
  EXPECT_EQ(progress.LastPack(kKidsCategory), 101);
  progress.UnlockAllLevels();
  EXPECT_EQ(progress.ReachedLevel(kKidsCategory, 99), kAllLevelsOpen);
  EXPECT_EQ(progress.ReachedLevel(kKidsCategory, 100), 0);
  // Nothing spilled into the standard category's words that follow the kids array.
  EXPECT_EQ(progress.ReachedLevel(kStandardCategory, 0), 0);
  EXPECT_EQ(progress.ReachedLevel(kStandardCategory, 1), 0);
}

TEST_F(ProgressTest, FirstStartCreatesTheSaveWithTheTextsOfTheGame) {
  WriteBytes("Data/Config/Config.ini", "[CONFIG]\r\nDefaultVolume=65\r\n");
  // "Anonymous" becomes the first player's name and "Noname" fills the rows of a new best-score
  // table.
  WriteBytes("Data/Config/unistring.ini",
             Utf16File(u"[PlayerName]\r\nNoname=NOBODY\r\nAnonymous=GUEST\r\n"));
  Progress progress;
  EXPECT_TRUE(progress.StartupNotes().empty());
  EXPECT_EQ(progress.PlayerCount(), 1);
  // Without the text file's line end, which would hide in every name made from it.
  EXPECT_EQ(progress.PlayerName(0), u"GUEST");
  EXPECT_EQ(NameText(progress.HighScores(0)[9].name), u"NOBODY");
  EXPECT_EQ(progress.MusicVolume(), 65);
  // The configuration sets only the music volume here, so the sound volume takes its default of
  // 100.
  EXPECT_EQ(progress.SoundVolume(), 100);
  SaveData saved;
  // Progress is still alive at this point, so the file was written by its constructor and not by
  // its destructor.
  ASSERT_EQ(ParseSaveFile(ReadBytes("Data/data.prf"), saved), SaveDamage::kNone);
  EXPECT_EQ(NameText(saved.players[0].name), u"GUEST");
  EXPECT_EQ(saved.musicVolume, 65u);
}

TEST_F(ProgressTest, ProgressIsSavedAsItIsMade) {
  AddPack("packs/standard/a.lpk", 4);
  Progress progress;
  ASSERT_TRUE(progress.SelectLevel(0, 2));
  progress.RecordReachedLevel();
  SaveData saved;
  // The file is read while the Progress still exists, which shows that recording a level saves at
  // once. The volumes are checked the same way below.
  ASSERT_EQ(ParseSaveFile(ReadBytes("Data/data.prf"), saved), SaveDamage::kNone);
  EXPECT_EQ(saved.players[0].reachedLevel[kStandardCategory][0], 2);
  progress.SetVolumes(20, 30);
  ASSERT_EQ(ParseSaveFile(ReadBytes("Data/data.prf"), saved), SaveDamage::kNone);
  EXPECT_EQ(saved.musicVolume, 20u);
  EXPECT_EQ(saved.soundVolume, 30);
}

TEST_F(ProgressTest, TheSaveIsWrittenAtTheEndAndReadAtTheNextStart) {
  {
    // The inner block ends this object's life, so its last changes are on disk before the second
    // Progress reads them.
    Progress progress;
    ASSERT_TRUE(progress.AddPlayer());
    progress.SetNewPlayerName(u"MIRA");
    ASSERT_EQ(progress.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
    progress.SetLastPack(kKidsCategory, 4);
  }
  Progress again;
  EXPECT_EQ(again.PlayerCount(), 2);
  EXPECT_EQ(again.CurrentPlayer(), 1);
  EXPECT_EQ(again.PlayerName(1), u"MIRA");
  // The folder holds no packs at all, yet the 4 comes back: the stored index is not cut to the
  // packs found.
  EXPECT_EQ(again.LastPack(kKidsCategory), 4);
}

TEST_F(ProgressTest, ADuplicateNameIsRefusedUntilCancelled) {
  Progress progress;
  const std::u16string first = progress.PlayerName(0);
  ASSERT_TRUE(progress.AddPlayer());
  progress.SetNewPlayerName(first);
  // A refused name leaves the new record in the list, so the count is 2, but the selection stays
  // on the old player. CancelNewPlayer has to be called to remove that record.
  EXPECT_EQ(progress.ConfirmNewPlayer(), NewPlayerResult::kDuplicate);
  EXPECT_EQ(progress.PlayerCount(), 2);  // the refused record stays until the notice closes
  EXPECT_EQ(progress.CurrentPlayer(), 0);
  progress.CancelNewPlayer();
  EXPECT_EQ(progress.PlayerCount(), 1);
  EXPECT_EQ(progress.PlayerName(0), first);

  ASSERT_TRUE(progress.AddPlayer());
  // The comparison is exact, so a trailing space is enough to make a different name.
  progress.SetNewPlayerName(first + u" ");
  EXPECT_EQ(progress.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
  EXPECT_EQ(progress.CurrentPlayer(), 1);
}

TEST_F(ProgressTest, ABlankNameRemovesTheNewPlayer) {
  Progress progress;
  ASSERT_TRUE(progress.AddPlayer());
  progress.SetNewPlayerName(u"  ");
  // Unlike a duplicate, a blank name ends the adding by itself and needs no call to
  // CancelNewPlayer.
  EXPECT_EQ(progress.ConfirmNewPlayer(), NewPlayerResult::kCancelled);
  EXPECT_EQ(progress.PlayerCount(), 1);
  EXPECT_FALSE(progress.AddingPlayer());
}

TEST_F(ProgressTest, APlayerBeingTypedIsNotSaved) {
  Progress progress;
  ASSERT_TRUE(progress.AddPlayer());
  progress.SetNewPlayerName(u"HALF");
  progress.SetVolumes(1, 2);  // any save while the name is typed
  SaveData saved;
  ASSERT_EQ(ParseSaveFile(ReadBytes("Data/data.prf"), saved), SaveDamage::kNone);
  EXPECT_EQ(saved.players.size(), 1u);
}

TEST_F(ProgressTest, DeletingTheLastPlayerSelectsTheNewLast) {
  Progress progress;
  // After the loop the list is the default player, B and C, with the last one added selected.
  for (const char16_t* name : {u"B", u"C"}) {
    ASSERT_TRUE(progress.AddPlayer());
    progress.SetNewPlayerName(name);
    ASSERT_EQ(progress.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
  }
  ASSERT_EQ(progress.CurrentPlayer(), 2);
  // Deletes the selected player, index 2. No player is left at that index, so the selection moves
  // to 1.
  EXPECT_TRUE(progress.DeletePlayer());
  EXPECT_EQ(progress.PlayerCount(), 2);
  EXPECT_EQ(progress.CurrentPlayer(), 1);
  EXPECT_EQ(progress.PlayerName(1), u"B");
  progress.SelectPlayer(0);
  // Here a player follows the deleted one: B moves up from index 1 to 0 and the selection stays at
  // 0.
  EXPECT_TRUE(progress.DeletePlayer());
  EXPECT_EQ(progress.CurrentPlayer(), 0);
  EXPECT_EQ(progress.PlayerName(0), u"B");
  EXPECT_FALSE(progress.DeletePlayer());  // the last one stays
  EXPECT_EQ(progress.PlayerCount(), 1);
  // An index past the end leaves player 0 selected.
  progress.SelectPlayer(5);
  EXPECT_EQ(progress.CurrentPlayer(), 0);
}

TEST_F(ProgressTest, TheListHoldsAtMost127Players) {
  Progress progress;
  // Starts at 1 because a new save already has one player, so kMaxPlayers - 1 more fill the list.
  for (int i = 1; i < kMaxPlayers; ++i) {
    ASSERT_TRUE(progress.AddPlayer());
    // Duplicate names would be refused, so each player gets a different second character, from
    // 0x101 upwards.
    progress.SetNewPlayerName(u"P" + std::u16string(1, static_cast<char16_t>(0x100 + i)));
    ASSERT_EQ(progress.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
  }
  EXPECT_EQ(progress.PlayerCount(), kMaxPlayers);
  EXPECT_FALSE(progress.AddPlayer());
  EXPECT_EQ(progress.PlayerCount(), kMaxPlayers);
  SaveData saved;
  // Nothing has been saved explicitly and the Progress is still alive, so confirming a player must
  // have written the file.
  ASSERT_EQ(ParseSaveFile(ReadBytes("Data/data.prf"), saved), SaveDamage::kNone);
  EXPECT_EQ(saved.players.size(), static_cast<std::size_t>(kMaxPlayers));
}

TEST_F(ProgressTest, ADamagedSaveIsKeptAndNoted) {
  WriteBytes("Data/data.prf", std::string(19, 'x'));
  Progress progress;
  // The damaged bytes are moved aside unchanged before a new save takes their place. The game then
  // starts with one default player.
  EXPECT_EQ(ReadBytes("Data/data.prf.bad"), std::string(19, 'x'));
  ASSERT_EQ(progress.StartupNotes().size(), 1u);
  EXPECT_EQ(progress.StartupNotes()[0],
            "Save file damaged (too short) - kept as Data\\data.prf.bad, starting fresh");
  EXPECT_EQ(progress.PlayerCount(), 1);
}

TEST_F(ProgressTest, AConfirmedBestScoreIsSavedInTheCategorysTable) {
  // Accepts every character and gives text no width, so neither the glyph check nor the width
  // limit affects the name.
  class Font : public NameFont {
    bool HasGlyph(char16_t) const override { return true; }
    double Width(std::u16string_view) const override { return 0; }
  } font;
  Progress progress;
  progress.SetCategory(kKidsCategory);
  int32_t score = 777;
  // Placing the score sets it to 0 through the reference, so the second call only confirms the row
  // with Enter (13).
  EXPECT_EQ(progress.HighScoreInput(0, score, font, 1), HighScoreEvent::kPlaced);
  EXPECT_EQ(progress.HighScoreInput(13, score, font, 1), HighScoreEvent::kConfirmed);
  SaveData saved;
  ASSERT_EQ(ParseSaveFile(ReadBytes("Data/data.prf"), saved), SaveDamage::kNone);
  // Kids is category 0, so its table is the first; the standard table at index 1 must stay empty.
  EXPECT_EQ(saved.highScores[0][0].score, 777);
  EXPECT_EQ(saved.highScores[1][0].score, 0);
  EXPECT_EQ(NameText(saved.highScores[0][0].name), progress.PlayerName(0));
}

TEST_F(ProgressTest, ThePlaylistHasTheWorldTracksThenTheExtras) {
  WriteBytes("Data/Music/music1.ogg", "");
  WriteBytes("Data/Music/MUSIC2.ogg", "");
  WriteBytes("Data/Music/extra.ogg", "");
  WriteBytes("Data/Music/cover.png", "");
  Progress progress;
  // The three world tracks are listed under fixed names whether or not the files exist; there is
  // no music3.ogg here. The extras are the other .ogg files in byte order. MUSIC2.ogg differs in
  // case from the fixed name and so counts as an extra, while cover.png is left out.
  EXPECT_EQ(progress.MusicPlaylist(),
            (std::vector<std::string>{"data\\music\\music1.ogg", "data\\music\\music2.ogg",
                                      "data\\music\\music3.ogg", "data\\music\\MUSIC2.ogg",
                                      "data\\music\\extra.ogg"}));
}

// Uses TEST and its own TempDir because the ProgressTest fixture creates Data/Config, and the
// folder would then not be empty at the end.
TEST(DetachedProgressTest, TouchesNoFiles) {
  TempDir dir;
  ProgressOptions options;
  options.useFiles = false;
  {
    // The inner block makes the destructor run before the folder is checked, since that is another
    // point where a save would be written.
    Progress progress(options);
    EXPECT_EQ(progress.PlayerCount(), 1);
    EXPECT_EQ(progress.MusicVolume(), 50);
    progress.UnlockAllLevels();
  }
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// A full disk (the platform layer's write stops with ENOSPC) keeps the old save, the log says
// why, and the game goes on: the next save once there is room again is written whole.
TEST_F(ProgressTest, AFullDiskKeepsTheOldSaveAndTheLogSaysWhy) {
  // The writer below holds a reference to this flag, so flipping it changes the outcome of later
  // saves. It is declared before the Progress because the destructor saves through the same
  // writer.
  bool full = false;
  ProgressOptions options;
  options.saveWriter = [&full](const fs::path& path, std::string_view bytes, std::string* error) {
    return platform::ReplaceFileContents(path, bytes, error, full ? 64 : platform::kNeverFail);
  };
  // Progress gets a plain pointer to the log, so the log is declared first and destroyed last.
  platform::Log log("test.log");
  Progress progress(options);
  progress.SetLog(&log);
  const std::string old = ReadBytes("Data/data.prf");
  // ReadBytes gives an empty string for a missing file. Without this check the later comparison
  // could succeed on two empty strings.
  ASSERT_FALSE(old.empty());

  full = true;
  progress.SetVolumes(12, 34);  // a change the game saves at once
  EXPECT_FALSE(progress.Save());
  EXPECT_EQ(ReadBytes("Data/data.prf"), old);
  // The partly written temporary file must be removed after a failure as well.
  EXPECT_FALSE(fs::exists("Data/data.prf.tmp"));
  // Closing the log first makes sure its text is in the file before it is read.
  log.Close();
  const std::string logged = ReadBytes("test.log");
  EXPECT_NE(logged.find("Save file Data\\data.prf not written: "), std::string::npos) << logged;
  EXPECT_NE(logged.find("No space left on device"), std::string::npos) << logged;

  full = false;
  // The new volumes were kept in memory when the write failed, so this save carries them to disk
  // without setting them again.
  EXPECT_TRUE(progress.Save());
  EXPECT_NE(ReadBytes("Data/data.prf"), old);
  EXPECT_EQ(progress.MusicVolume(), 12);
}

}  // namespace
}  // namespace vantrel
