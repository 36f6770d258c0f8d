// The save file's layout, its fresh start, and what happens to damaged files and failed writes.
#include "progress/save_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "platform/file_replace.h"
#include "platform/temp_dir.h"
#include "progress/pack_bytes.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using platform::test_util::ReadBytes;
using platform::test_util::TempDir;
using platform::test_util::WriteBytes;

PlayerRecord Named(std::u16string_view name) {
  PlayerRecord player;
  SetNameText(player.name, name);
  return player;
}

// The values a load starts from: default names in both tables, DefaultVolume 70.
SaveData Defaults() {
  SaveData data;
  data.musicVolume = 70;
  data.soundVolume = 100;
  for (HighScoreTable& table : data.highScores) {
    for (HighScoreRow& row : table) SetNameText(row.name, u"NOBODY");
  }
  return data;
}

SaveData Sample() {
  SaveData data = Defaults();
  data.musicVolume = 33;
  data.soundVolume = 44;
  data.highScores[0][0].score = 1200;
  SetNameText(data.highScores[1][9].name, u"Z");
  data.highScores[1][9].score = -5;
  data.players = {Named(u"ANNA"), Named(u"BO")};
  data.players[1].reachedLevel[1][99] = 65535;
  data.players[1].reachedLevel[0][0] = 4;
  data.players[1].lastPack = {3, 7};
  data.currentPlayer = 1;
  return data;
}

constexpr std::size_t kSpeedMarkBytes = 4 + 2 * 10;  // the tag, then one byte per best-score row

// The layout as every earlier version of the game wrote it: without the speed marks at the end.
std::string ClassicBytes(const SaveData& data) {
  std::string bytes = SerializeSaveFile(data);
  bytes.resize(bytes.size() - kSpeedMarkBytes);
  return bytes;
}

// The bytes a save file of the layout starts with, up to the tables.
std::string Header(uint32_t magic = 18000) {
  std::string out;
  AppendU32(out, magic);
  AppendU32(out, 16);
  out += std::string("\x0A\x00\x01\x01", 4);
  AppendU32(out, 50);
  AppendU32(out, 100);
  return out;
}

TEST(SaveLayoutTest, WritesTheExactBytesOfTheLayout) {
  SaveData data = Defaults();
  for (HighScoreTable& table : data.highScores) {
    for (HighScoreRow& row : table) SetNameText(row.name, u"AB");
  }
  data.highScores[0][0].score = 7;
  data.players = {Named(u"Q")};
  data.musicVolume = 50;

  std::string expected = Header();
  for (int row = 0; row < 20; ++row) {
    expected.push_back(2);
    AppendU16(expected, 'A');
    AppendU16(expected, 'B');
    AppendU32(expected, row == 0 ? 7 : 0);
  }
  expected.push_back(1);
  AppendU16(expected, 'Q');
  expected += std::string(602, '\0');
  AppendU32(expected, 0);
  expected.push_back(1);
  // Then the game speed of each row: earlier versions read nothing past the byte before.
  expected += "VSPD";
  expected += std::string(20, '\x64');
  EXPECT_EQ(SerializeSaveFile(data), expected);
}

// A save from before the speed marks has every row at 100 %; the marks written come back, and a
// cut-off mark block loses none of the rest of the file.
TEST(SaveLayoutTest, TheSpeedOfEachBestScoreRowIsKeptAfterTheLastField) {
  SaveData marked = Sample();
  marked.highScores[0][0].speed = 75;
  marked.highScores[1][9].speed = 125;
  SaveData read = Defaults();
  ASSERT_EQ(ParseSaveFile(SerializeSaveFile(marked), read), SaveDamage::kNone);
  EXPECT_EQ(read, marked);

  for (const std::string& bytes :
       {ClassicBytes(marked),
        SerializeSaveFile(marked).substr(0, ClassicBytes(marked).size() + 10)}) {
    read = Defaults();
    ASSERT_EQ(ParseSaveFile(bytes, read), SaveDamage::kNone);
    EXPECT_EQ(read, Sample());  // the same file, every row at the normal speed
  }
}

TEST(SaveLayoutTest, EverythingRoundTrips) {
  const SaveData data = Sample();
  SaveData read = Defaults();
  ASSERT_EQ(ParseSaveFile(SerializeSaveFile(data), read), SaveDamage::kNone);
  EXPECT_EQ(read, data);
}

TEST(SaveLayoutTest, ANameOf99CharactersIsStoredWhole) {
  SaveData data = Defaults();
  const std::u16string name(99, u'W');
  SetNameText(data.highScores[0][3].name, name);
  data.players = {Named(name)};
  const std::string bytes = SerializeSaveFile(data);
  SaveData read = Defaults();
  ASSERT_EQ(ParseSaveFile(bytes, read), SaveDamage::kNone);
  EXPECT_EQ(NameText(read.highScores[0][3].name), name);
  EXPECT_EQ(NameText(read.players[0].name), name);
  // Rows 0..2 of table A hold "NOBODY": 3 × (1 + 12 + 4) bytes after the header.
  EXPECT_EQ(static_cast<unsigned char>(bytes[20 + 3 * 17]), 99u);
}

TEST(SaveLayoutTest, TrailingBytesAreIgnored) {
  const SaveData data = Sample();
  SaveData read = Defaults();
  EXPECT_EQ(ParseSaveFile(SerializeSaveFile(data) + "more", read), SaveDamage::kNone);
  EXPECT_EQ(read, data);
}

// Each kind of damage, with the bytes that show it.
std::vector<std::pair<std::string, SaveDamage>> DamagedFiles() {
  const std::string good = ClassicBytes(Sample());
  const std::size_t tablesEnd = good.size() - 1 - 2 * 604 - 4 - 1;  // the player count's offset
  std::vector<std::pair<std::string, SaveDamage>> cases;
  cases.emplace_back(good.substr(0, 19), SaveDamage::kTooShort);
  cases.emplace_back("", SaveDamage::kTooShort);
  cases.emplace_back(Header(18001) + good.substr(20), SaveDamage::kBadMagic);
  std::string longName = good;
  longName[20] = 100;
  cases.emplace_back(longName, SaveDamage::kBadNameLength);
  std::string negativeName = good;
  negativeName[20] = static_cast<char>(-1);
  cases.emplace_back(negativeName, SaveDamage::kBadNameLength);
  std::string negativeCount = good;
  negativeCount[tablesEnd] = static_cast<char>(-3);
  cases.emplace_back(negativeCount, SaveDamage::kBadPlayerCount);
  std::string noPlayers = good.substr(0, tablesEnd) + std::string(1, '\0');
  AppendU32(noPlayers, 0);
  noPlayers.push_back(1);
  cases.emplace_back(noPlayers, SaveDamage::kNoPlayers);
  std::string outside = good;
  outside[good.size() - 5] = 2;  // two players: index 2 is past the list
  cases.emplace_back(outside, SaveDamage::kBadCurrentPlayer);
  cases.emplace_back(good.substr(0, good.size() - 1), SaveDamage::kEndsEarly);
  cases.emplace_back(good.substr(0, tablesEnd + 300), SaveDamage::kEndsEarly);
  cases.emplace_back(good.substr(0, 25), SaveDamage::kEndsEarly);
  return cases;
}

TEST(SaveLayoutTest, DamageIsRecognisedAndLeavesTheDataAlone) {
  for (const auto& [bytes, damage] : DamagedFiles()) {
    SaveData data = Defaults();
    EXPECT_EQ(ParseSaveFile(bytes, data), damage) << DescribeSaveDamage(damage);
    EXPECT_EQ(data, Defaults()) << DescribeSaveDamage(damage);
  }
}

class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() { fs::create_directories("Data"); }

  TempDir dir_;
  std::vector<std::string> notes_;
  const PlayerRecord fresh_ = Named(u"GUEST");
};

TEST_F(SaveFileTest, FirstStartWritesTheFreshFile) {
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  EXPECT_TRUE(notes_.empty());
  ASSERT_EQ(data.players.size(), 1u);
  EXPECT_EQ(data.players[0], fresh_);
  EXPECT_EQ(data.currentPlayer, 0u);
  EXPECT_EQ(data.musicVolume, 70u);
  EXPECT_EQ(data.soundVolume, 100);
  SaveData expected = Defaults();
  expected.players = {fresh_};
  EXPECT_EQ(ReadBytes("Data/data.prf"), SerializeSaveFile(expected));
}

TEST_F(SaveFileTest, AValidFileIsLoadedAndLeftAsItWas) {
  const std::string bytes = SerializeSaveFile(Sample());
  WriteBytes("Data/DATA.PRF", bytes);
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  EXPECT_EQ(data, Sample());
  EXPECT_TRUE(notes_.empty());
  EXPECT_EQ(ReadBytes("Data/DATA.PRF"), bytes);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsBadAndAFreshOneWritten) {
  for (const auto& [bytes, damage] : DamagedFiles()) {
    if (damage == SaveDamage::kEndsEarly) continue;  // read as far as it goes, below
    SCOPED_TRACE(DescribeSaveDamage(damage));
    fs::remove("Data/data.prf.bad");
    WriteBytes("Data/data.prf", bytes);
    notes_.clear();
    SaveFile file;
    SaveData data = Defaults();
    file.Load(data, fresh_, notes_);
    EXPECT_EQ(ReadBytes("Data/data.prf.bad"), bytes);
    SaveData expected = Defaults();
    expected.players = {fresh_};
    EXPECT_EQ(data, expected);
    EXPECT_EQ(ReadBytes("Data/data.prf"), SerializeSaveFile(expected));
    ASSERT_EQ(notes_.size(), 1u);
    EXPECT_EQ(notes_[0], "Save file damaged (" + std::string(DescribeSaveDamage(damage)) +
                             ") - kept as Data\\data.prf.bad, starting fresh");
  }
}

// A save cut short anywhere: every best-score row and every player record that the cut leaves
// whole comes back, in order; everything after the cut keeps its default.
TEST(SaveLayoutTest, ATruncatedFileGivesBackEveryFieldItHoldsWhole) {
  SaveData full = Sample();
  full.players.push_back(Named(u"CY"));
  full.players[2].reachedLevel[0][5] = 3;
  full.currentPlayer = 2;
  const std::string bytes = ClassicBytes(full);
  // Where each row and each player record ends, from the layout.
  std::vector<std::size_t> rowEnds;
  std::size_t at = 20;
  for (const HighScoreTable& table : full.highScores) {
    for (const HighScoreRow& row : table) {
      at += 1 + 2 * NameText(row.name).size() + 4;
      rowEnds.push_back(at);
    }
  }
  const std::size_t countAt = at;
  std::vector<std::size_t> playerEnds;
  for (std::size_t i = 0; i < full.players.size(); ++i)
    playerEnds.push_back(countAt + 1 + 604 * (i + 1));
  const std::size_t currentEnd = playerEnds.back() + 4;
  ASSERT_EQ(currentEnd + 1, bytes.size());

  for (std::size_t cut = 20; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    SaveData expected = Defaults();
    expected.musicVolume = full.musicVolume;
    expected.soundVolume = full.soundVolume;
    int rows = 0;
    for (int table = 0; table < kCategories; ++table) {
      for (int row = 0; row < kHighScoreRows; ++row) {
        if (rowEnds[table * kHighScoreRows + row] > cut) continue;
        expected.highScores[table][row] = full.highScores[table][row];
        ++rows;
      }
    }
    for (std::size_t i = 0; i < full.players.size(); ++i) {
      if (playerEnds[i] <= cut) expected.players.push_back(full.players[i]);
    }
    expected.currentPlayer = currentEnd <= cut ? full.currentPlayer : 0;

    SaveData data = Defaults();
    const SaveRecovery got = RecoverSaveFile(bytes.substr(0, cut), data);
    ASSERT_EQ(got.damage, SaveDamage::kEndsEarly);
    EXPECT_EQ(data, expected);
    EXPECT_EQ(got.scoreRows, rows);
    EXPECT_EQ(got.players, expected.players.size());
    EXPECT_EQ(got.playersInFile, cut > countAt ? 3 : -1);
  }
}

TEST(SaveLayoutTest, RecoveryLeavesOtherDamageAlone) {
  for (const auto& [bytes, damage] : DamagedFiles()) {
    if (damage == SaveDamage::kEndsEarly) continue;
    SaveData data = Defaults();
    EXPECT_EQ(RecoverSaveFile(bytes, data).damage, damage) << DescribeSaveDamage(damage);
    EXPECT_EQ(data, Defaults()) << DescribeSaveDamage(damage);
  }
  SaveData data = Defaults();
  EXPECT_EQ(RecoverSaveFile(SerializeSaveFile(Sample()), data).damage, SaveDamage::kNone);
  EXPECT_EQ(data, Sample());
}

TEST_F(SaveFileTest, ATruncatedFileKeepsItsPlayersAndIsKeptAside) {
  const std::string good = ClassicBytes(Sample());
  const std::string cut = good.substr(0, good.size() - 4 - 1 - 300);  // inside the second player
  WriteBytes("Data/data.prf", cut);
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  SaveData expected = Sample();
  expected.players.resize(1);
  expected.currentPlayer = 0;
  EXPECT_EQ(data, expected);
  EXPECT_EQ(ReadBytes("Data/data.prf.bad"), cut);
  EXPECT_EQ(ReadBytes("Data/data.prf"), SerializeSaveFile(expected));
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0],
            "Save file Data\\data.prf ends early - recovered the volumes, both best-score tables "
            "and 1 of 2 players, the rest takes its defaults; the original is kept as "
            "Data\\data.prf.bad");
}

TEST_F(SaveFileTest, ATruncatedFileWithoutAWholePlayerGetsTheFreshOne) {
  const std::string good = ClassicBytes(Sample());
  WriteBytes("Data/data.prf", good.substr(0, 30));  // inside the first best-score row
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  SaveData expected = Defaults();
  expected.musicVolume = 33;
  expected.soundVolume = 44;
  expected.players = {fresh_};
  EXPECT_EQ(data, expected);
  EXPECT_EQ(ReadBytes("Data/data.prf"), SerializeSaveFile(expected));
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_NE(notes_[0].find("0 of 20 best-score rows and no player"), std::string::npos)
      << notes_[0];
}

// Each damaged file of one start after another is kept; none replaces the copy of an earlier one.
TEST_F(SaveFileTest, ALaterDamagedFileNeverReplacesAnEarlierKeptCopy) {
  const std::string good = ClassicBytes(Sample());
  const std::vector<std::string> damaged = {good.substr(0, 10), Header(1) + good.substr(20),
                                            good.substr(0, good.size() - 1)};
  const char* kept[] = {"Data/data.prf.bad", "Data/data.prf.bad.1", "Data/data.prf.bad.2"};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    WriteBytes("Data/data.prf", damaged[i]);
    notes_.clear();
    SaveFile file;
    SaveData data = Defaults();
    file.Load(data, fresh_, notes_);
    ASSERT_EQ(notes_.size(), 1u);
    EXPECT_NE(notes_[0].find(std::string(kept[i]).substr(5)), std::string::npos) << notes_[0];
    EXPECT_TRUE(file.WritesAllowed());
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(ReadBytes(kept[i]), damaged[i]);
  EXPECT_FALSE(fs::exists("Data/data.prf.bad.3"));
  // The last one ended early just before its reserved byte: all of it came back, written anew.
  EXPECT_EQ(ReadBytes("Data/data.prf"), SerializeSaveFile(Sample()));
}

TEST_F(SaveFileTest, AnInterruptedWriteLeavesTheOldSaveIntact) {
  const std::string old = SerializeSaveFile(Sample());
  WriteBytes("Data/data.prf", old);
  SaveFile file("Data\\data.prf",
                [](const fs::path& path, std::string_view bytes, std::string* error) {
                  return platform::ReplaceFileContents(path, bytes, error, 100);
                });
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  data.players[0].reachedLevel[0][0] = 9;
  std::string error;
  EXPECT_FALSE(file.Write(data, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes("Data/data.prf"), old);
  EXPECT_FALSE(fs::exists("Data/data.prf.tmp"));
}

// Two saves of different lengths, so that a file cut anywhere is neither of them.
SaveData SaveOfPlayers(int count, uint16_t level) {
  SaveData data = Sample();
  data.players.assign(static_cast<std::size_t>(count), Named(u"KILLED"));
  for (PlayerRecord& player : data.players) player.reachedLevel[0][0] = level;
  data.currentPlayer = 0;
  return data;
}

// A child writes the save over and over and is killed at a random moment, again and again: the
// file left is always one of the two whole saves, never a cut or mixed one. The kill moments
// are random; only the file's content is checked.
TEST_F(SaveFileTest, KillsDuringWritesLeaveTheOldOrTheNewSaveWhole) {
  constexpr int kKills = 200;
  const std::string saves[2] = {SerializeSaveFile(SaveOfPlayers(kMaxPlayers, 1)),
                                SerializeSaveFile(SaveOfPlayers(3, 2))};
  WriteBytes("Data/data.prf", saves[1]);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  for (int round = 0; round < kKills; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveFile file;
      std::string error;
      for (int written = 0;; ++written) {
        const bool large = written % 2 == 0;
        if (!file.Write(SaveOfPlayers(large ? kMaxPlayers : 3, large ? 1 : 2), error)) _exit(1);
        if (written == 0 && write(ready[1], "w", 1) != 1) _exit(1);
      }
    }
    close(ready[1]);
    char started = 0;
    // The first write is through before the kill, so the file is a save of the child's.
    const bool wrote = read(ready[0], &started, 1) == 1;
    close(ready[0]);
    usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(wrote) << "the writing child failed before its first save";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writing child stopped by itself";
    const std::string left = ReadBytes("Data/data.prf");
    ASSERT_TRUE(left == saves[0] || left == saves[1])
        << "after kill " << round << ": " << left.size() << " bytes";
  }
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  EXPECT_EQ(notes_, std::vector<std::string>{});
  EXPECT_FALSE(fs::exists("Data/data.prf.bad"));
}

TEST_F(SaveFileTest, ATemporaryFileLeftByACrashDoesNotMatter) {
  const std::string old = SerializeSaveFile(Sample());
  WriteBytes("Data/data.prf", old);
  WriteBytes("Data/data.prf.tmp", old.substr(0, 77));
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  EXPECT_EQ(data, Sample());
  std::string error;
  data.soundVolume = 10;
  EXPECT_TRUE(file.Write(data, error)) << error;
  EXPECT_EQ(ReadBytes("Data/data.prf"), SerializeSaveFile(data));
  EXPECT_FALSE(fs::exists("Data/data.prf.tmp"));
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
  fs::create_directories("Data/data.prf");  // a folder where the file should be
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  EXPECT_EQ(data.players.size(), 1u);
  EXPECT_FALSE(file.WritesAllowed());
  ASSERT_EQ(notes_.size(), 1u);
  std::string error;
  EXPECT_FALSE(file.Write(data, error));
  EXPECT_TRUE(fs::is_directory("Data/data.prf"));
}

TEST_F(SaveFileTest, AMissingFolderIsReportedNotFatal) {
  fs::remove_all("Data");
  SaveFile file;
  SaveData data = Defaults();
  file.Load(data, fresh_, notes_);
  EXPECT_EQ(data.players.size(), 1u);
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_NE(notes_[0].find("not written"), std::string::npos) << notes_[0];
}

}  // namespace
}  // namespace vantrel
