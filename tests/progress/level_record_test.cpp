// Reading pack files and the layers of their records.
#include "progress/level_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/temp_dir.h"
#include "progress/pack_bytes.h"

namespace vantrel {
namespace {

using test_util::NumberedRecord;
using test_util::PackBytes;

// Checks how pack bytes become level records and how a record's words become layers. PackBytes and
// NumberedRecord build the input, with a count, magic or reserved value that can be made to
// disagree with the records. The ParsePack tests work on bytes in memory; the ReadPack tests go
// through files in a TempDir, which must exist before the first relative path is used. The status
// tells why a pack is incomplete, while the Pack itself keeps the whole records that were read, so
// a caller can have levels and an error together.
TEST(ParsePackTest, ReadsEveryRecordWholeAndInOrder) {
  const std::vector<LevelRecord> records = {NumberedRecord(0, 100), NumberedRecord(2, 7)};
  Pack pack;
  EXPECT_EQ(ParsePack(PackBytes(records), pack), PackStatus::kOk);
  EXPECT_EQ(pack, records);
}

TEST(ParsePackTest, ForeignAndShortFilesGiveNoLevels) {
  const std::string good = PackBytes({NumberedRecord(0, 1)});
  struct Case {
    std::string bytes;
    PackStatus status;
  };
  // The header is three 32-bit values, 12 bytes, so 11 bytes are one too few. A correct header
  // with a count of 0 is a valid pack without levels, not an error.
  const Case cases[] = {
      {"", PackStatus::kShortHeader},
      {good.substr(0, 11), PackStatus::kShortHeader},
      {PackBytes({NumberedRecord(0, 1)}, -1, 20557), PackStatus::kBadMagic},
      {PackBytes({NumberedRecord(0, 1)}, -1, 0x4C500000), PackStatus::kBadMagic},
      {PackBytes({}, 0), PackStatus::kOk},
  };
  for (const Case& c : cases) {
    Pack pack;
    EXPECT_EQ(ParsePack(c.bytes, pack), c.status) << c.bytes.size() << " bytes";
    EXPECT_TRUE(pack.empty());
  }
}

TEST(ParsePackTest, AShortFileKeepsItsWholeRecords) {
  const std::vector<LevelRecord> records = {NumberedRecord(1, 3), NumberedRecord(2, 4)};
  // The header promises three records, but the bytes hold one whole record and one that is a byte
  // short. Only the whole one may be kept.
  std::string bytes = PackBytes(records, 3);
  bytes.resize(bytes.size() - 1);  // the second record loses its last byte
  Pack pack;
  EXPECT_EQ(ParsePack(bytes, pack), PackStatus::kTruncated);
  ASSERT_EQ(pack.size(), 1u);
  EXPECT_EQ(pack[0], records[0]);
}

TEST(ParsePackTest, AHugeCountCostsOnlyWhatTheFileHolds) {
  Pack pack;
  // PackBytes takes the count as a 64-bit value, so 0xFFFFFFFF reaches the header and is not
  // mistaken for the -1 that means "use the real number". The reader must not reserve memory for
  // that count.
  EXPECT_EQ(ParsePack(PackBytes({NumberedRecord(0, 9)}, 0xFFFFFFFF), pack), PackStatus::kTruncated);
  EXPECT_EQ(pack.size(), 1u);
}

TEST(ParsePackTest, ReservedValuesAndTrailingBytesChangeNothing) {
  const std::vector<LevelRecord> records = {NumberedRecord(1, 50)};
  std::string bytes = PackBytes(records, -1, kPackMagic, 0xDEADBEEF) + "trailing junk";
  Pack pack;
  EXPECT_EQ(ParsePack(bytes, pack), PackStatus::kOk);
  EXPECT_EQ(pack, records);
}

TEST(ReadPackTest, ReadsAFileAndRefusesAMissingOne) {
  platform::test_util::TempDir dir;
  const std::vector<LevelRecord> records = {NumberedRecord(2, 11), NumberedRecord(0, 12)};
  platform::test_util::WriteBytes("Packs/Kids/a.lpk", PackBytes(records));
  Pack pack;
  // The path differs from the file on disk in its separators and in the case of its folders and
  // name, and must still find it.
  EXPECT_EQ(ReadPack("packs\\kids\\A.LPK", pack), PackStatus::kOk);
  EXPECT_EQ(pack, records);
  Pack none;
  EXPECT_EQ(ReadPack("packs\\kids\\missing.lpk", none), PackStatus::kMissing);
  EXPECT_TRUE(none.empty());
}

// A folder or a pipe where the pack should be is refused with its own reason, never read.
TEST(ReadPackTest, AFolderOrAPipeIsRefusedAsSuch) {
  platform::test_util::TempDir dir;
  std::filesystem::create_directories("Packs/Folder.lpk");
  // Opening a pipe for reading normally blocks until a writer appears, so a reader that did not
  // check the file type first would hang here.
  ASSERT_EQ(mkfifo("pipe.lpk", 0600), 0);
  Pack pack;
  EXPECT_EQ(ReadPack("packs\\folder.lpk", pack), PackStatus::kFolder);
  EXPECT_EQ(DescribePackStatus(PackStatus::kFolder), "is a folder");
  EXPECT_EQ(ReadPack("pipe.lpk", pack), PackStatus::kUnreadable);
  EXPECT_TRUE(pack.empty());
}

TEST(ReadPackTest, AFileCutInsideARecordKeepsTheWholeOnes) {
  platform::test_util::TempDir dir;
  const std::vector<LevelRecord> records = {NumberedRecord(1, 1), NumberedRecord(1, 2)};
  std::string bytes = PackBytes(records, 5);
  // A record is far longer than 100 bytes, so the cut falls inside the second one and leaves the
  // first whole.
  platform::test_util::WriteBytes("cut.lpk", bytes.substr(0, bytes.size() - 100));
  Pack pack;
  EXPECT_EQ(ReadPack("cut.lpk", pack), PackStatus::kTruncated);
  ASSERT_EQ(pack.size(), 1u);
  EXPECT_EQ(pack[0], records[0]);
}

TEST(LayerTest, StoredRowsBecomeColumnMajorGrids) {
  // The file stores a layer row by row, 40 cells to a row, while the grid runs down the columns,
  // 30 cells to each. Tile cell (column, row) is word 10 + row * 40 + column and grid index column
  // * 30 + row. Column 39 of row 0 is therefore word 49 and index 39 * 30 = 1170; column 0 of row
  // 29 is word 1170 and index 29. Using the corners makes a swapped row and column show up at
  // once.
  LevelRecord record;
  record.words[kWorldWord] = 2;
  record.words[49] = 111;         // tile layer, column 39 row 0
  record.words[1170] = 222;       // tile layer, column 0 row 29
  record.words[10] = 333;         // tile layer, column 0 row 0
  record.words[1209] = 444;       // tile layer, column 39 row 29
  record.words[1210 + 39] = 555;  // gem layer, column 39 row 0
  const LayerGrid tiles = TileLayer(record);
  const LayerGrid gems = GemLayer(record);
  EXPECT_EQ(tiles[1170], 111);
  EXPECT_EQ(tiles[29], 222);
  EXPECT_EQ(tiles[0], 333);
  EXPECT_EQ(tiles[1199], 444);
  EXPECT_EQ(gems[1170], 555);
  EXPECT_EQ(gems[29], 0);
  EXPECT_EQ(WorldOf(record), 2);
  EXPECT_EQ(StoredCellWord(kTileLayerWord, 39, 0), 49u);
  EXPECT_EQ(CellIndex(39, 0), 1170);
}

TEST(LayerTest, ReservedWordsDoNotReachTheLayers) {
  LevelRecord plain;
  LevelRecord reserved;
  for (std::size_t i = kReservedWordFirst; i < kReservedWordFirst + kReservedWordCount; ++i) {
    reserved.words[i] = 0xFFFF;
  }
  EXPECT_EQ(TileLayer(reserved), TileLayer(plain));
  EXPECT_EQ(GemLayer(reserved), GemLayer(plain));
}

}  // namespace
}  // namespace vantrel
