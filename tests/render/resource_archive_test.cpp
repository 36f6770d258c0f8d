// The resource archives: lookups and their letter-case rules, the order of the two archives, and
// archives whose tables do not fit their file.
#include "render/resource_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "image_test_util.h"
#include "platform/log.h"
#include "platform/temp_dir.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using platform::test_util::ReadBytes;
using platform::test_util::TempDir;
using test_util::Bytes;
using test_util::PutU32;

struct RawEntry {
  std::string name;
  Bytes data;
  uint32_t dataKey = 0xA5;
};

void SetU32(Bytes& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

enum class Layout { kDirectoryLast, kDirectoryFirst };

// An archive put together byte by byte from the format: header, scrambled names, then the
// directory and the files' scrambled data in either order.
Bytes AssembleArchive(uint32_t nameKey, const std::vector<RawEntry>& entries,
                      Layout layout = Layout::kDirectoryLast) {
  Bytes out;
  PutU32(out, 0x00005241);
  PutU32(out, static_cast<uint32_t>(entries.size()));
  PutU32(out, nameKey);
  PutU32(out, 0);  // directory offset, set below
  for (const RawEntry& entry : entries) {
    out.push_back(static_cast<uint8_t>(entry.name.size()));
    Bytes name(entry.name.begin(), entry.name.end());
    for (std::size_t i = 0; i < name.size() / 4 * 4; ++i) name[i] ^= nameKey >> (8 * (i % 4));
    out.insert(out.end(), name.begin(), name.end());
  }
  const std::size_t directoryBytes = entries.size() * 16;
  std::size_t directory = out.size();
  std::size_t dataAt = out.size() + directoryBytes;
  if (layout == Layout::kDirectoryLast) {
    dataAt = out.size();
    for (const RawEntry& entry : entries) directory += entry.data.size();
  }
  SetU32(out, 12, static_cast<uint32_t>(directory));
  Bytes directoryRecords;
  Bytes data;
  for (const RawEntry& entry : entries) {
    PutU32(directoryRecords, 0xDEADBEEF);  // the word nobody reads
    PutU32(directoryRecords, static_cast<uint32_t>(dataAt + data.size()));
    PutU32(directoryRecords, static_cast<uint32_t>(entry.data.size()));
    PutU32(directoryRecords, entry.dataKey | 0x12345600);  // only the lowest byte counts
    Bytes scrambled = entry.data;
    for (std::size_t i = 0; i < std::min<std::size_t>(20, scrambled.size()); ++i) {
      scrambled[i] ^= entry.dataKey;
    }
    data.insert(data.end(), scrambled.begin(), scrambled.end());
  }
  if (layout == Layout::kDirectoryLast) {
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), directoryRecords.begin(), directoryRecords.end());
  } else {
    out.insert(out.end(), directoryRecords.begin(), directoryRecords.end());
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

Bytes Pattern(std::size_t size, uint8_t seed) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>(seed + i * 7);
  return out;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  platform::test_util::WriteBytes(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

class ResourceArchiveTest : public ::testing::Test {
 protected:
  std::string LogText() { return ReadBytes(dir.Path() / "test.log"); }
  int LogLinesWith(const std::string& text) {
    const std::string log = LogText();
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
      ++count;
    }
    return count;
  }
  Bytes MustRead(ResourceArchives& archives, const std::string& path) {
    Bytes out;
    EXPECT_TRUE(archives.Read(path, out)) << path;
    return out;
  }

  TempDir dir;
  platform::Log log{(dir.Path() / "test.log").string()};
};

TEST_F(ResourceArchiveTest, ReadsEveryFileOfAHandMadeArchive) {
  const std::vector<RawEntry> entries = {
      {"data\\menu\\progress.dds", Pattern(1000, 1), 0x5A},
      {"abc", Pattern(3, 2), 0x01},       // a name with no whole word, data shorter than 20
      {"abcdefg", Pattern(20, 3), 0xFF},  // one scrambled word, exactly the scrambled stretch
      {"Data\\x21.bin", Pattern(21, 4), 0x00},
      {"Data\\empty.bin", {}, 0x77},
  };
  WriteFile("Data/data.arf", AssembleArchive(0xC0FFEE11, entries));
  ResourceArchives archives(&log);
  for (const RawEntry& entry : entries) EXPECT_EQ(MustRead(archives, entry.name), entry.data);
  EXPECT_EQ(archives.Main().Names().size(), entries.size());
}

// The archive keeps names as spelled on disk; the game asks in its own spelling. Both the read
// and the existence test find the file under every spelling the loose-file resolver accepts.
TEST_F(ResourceArchiveTest, LookupsFoldCaseAndSlashesAsTheLooseFileResolverDoes) {
  WriteFile("Data/data.arf",
            AssembleArchive(0x01020304, {{"Data\\menu\\Surfaces\\helppage0.dds", {1, 2, 3}}}));
  ResourceArchives archives(&log);
  for (const char* asked : {
           "Data\\menu\\Surfaces\\helppage0.dds",  // as stored
           "data\\menu\\surfaces\\helppage0.dds",  // as the menu asks
           "DATA\\MENU\\SURFACES\\HELPPAGE0.DDS",
           "data/menu/surfaces/helppage0.dds",
           ".\\Data\\menu\\Surfaces\\helppage0.dds",
           "Data\\\\menu\\.\\Surfaces/helppage0.dds",
       }) {
    EXPECT_EQ(MustRead(archives, asked), (Bytes{1, 2, 3})) << asked;
    EXPECT_TRUE(archives.Exists(asked)) << asked;
  }
  for (const char* other : {
           "Data\\menu\\Surfaces\\helppage0.dd",
           "Data\\menu\\Surfaces",
           "menu\\Surfaces\\helppage0.dds",
           "Data\\menu\\..\\Surfaces\\helppage0.dds",
           "Data\\menu\\Surfaces\\helppage0.dds\\x",
       }) {
    Bytes untouched = {9};
    EXPECT_FALSE(archives.Read(other, untouched)) << other;
    EXPECT_EQ(untouched, Bytes{9}) << other;
    EXPECT_FALSE(archives.Exists(other)) << other;
  }

  // The loose-file check finds the file in whatever case the disk spells it.
  WriteFile("Data/Menu/Progress.dds", {7});
  EXPECT_TRUE(archives.Exists("DATA\\MENU\\PROGRESS.DDS"));
  fs::create_directories("Data/Menu/Folder.dds");
  EXPECT_FALSE(archives.Exists("Data\\Menu\\Folder.dds"));
  EXPECT_FALSE(archives.Exists("Data\\Menu\\missing.dds"));
}

// Names that differ only by case are told apart as the resolver tells files apart: the exact
// spelling first, otherwise the byte-order smallest one, whatever order the archive lists them in.
TEST_F(ResourceArchiveTest, AnExactSpellingWinsOverOneThatDiffersByCase) {
  WriteFile("Data/data.arf", AssembleArchive(7, {{"data\\a.txt", {'l'}}, {"Data\\A.txt", {'U'}}}));
  ResourceArchives archives(&log);
  EXPECT_EQ(MustRead(archives, "data\\a.txt"), Bytes{'l'});
  EXPECT_EQ(MustRead(archives, "data/a.txt"), Bytes{'l'});
  EXPECT_EQ(MustRead(archives, "Data\\A.txt"), Bytes{'U'});
  EXPECT_EQ(MustRead(archives, "DATA\\A.TXT"), Bytes{'U'});  // "Data\\A.txt" sorts first
}

TEST_F(ResourceArchiveTest, TheMainArchiveWinsOverTheCustomOne) {
  WriteFile("Data/data.arf", AssembleArchive(1, {{"Data\\both.txt", {'m'}}}));
  WriteFile("Data/customdata.arf",
            AssembleArchive(2, {{"Data\\both.txt", {'c'}}, {"Data\\custom.txt", {'x'}}}));
  {
    ResourceArchives archives(&log);
    // The custom archive's names count even before a lookup has missed the main archive.
    EXPECT_TRUE(archives.Exists("Data\\custom.txt"));
  }
  ResourceArchives archives(&log);
  EXPECT_EQ(MustRead(archives, "data\\BOTH.txt"), Bytes{'m'});
  EXPECT_EQ(MustRead(archives, "Data\\custom.txt"), Bytes{'x'});
}

TEST_F(ResourceArchiveTest, MissingArchivesAreTriedAgainAtEveryLookup) {
  ResourceArchives archives(&log);
  Bytes out;
  EXPECT_FALSE(archives.Read("Data\\late.txt", out));
  EXPECT_FALSE(archives.Read("Data\\late.txt", out));
  EXPECT_FALSE(archives.Exists("Data\\late.txt"));
  WriteFile("data/CustomData.arf", AssembleArchive(3, {{"Data\\late.txt", {'L'}}}));
  EXPECT_EQ(MustRead(archives, "Data\\late.txt"), Bytes{'L'});
  EXPECT_EQ(LogLinesWith("Resource archive"), 0);  // a missing archive is not a fault
}

struct BrokenCase {
  const char* what;
  std::function<void(Bytes&)> damage;
};

TEST_F(ResourceArchiveTest, RefusesArchivesWhoseTablesDoNotFitTheFile) {
  const Bytes valid =
      AssembleArchive(0x11223344, {{"Data\\one.txt", Pattern(30, 1)}, {"Data\\two.txt", {5}}});
  const std::size_t directory = valid.size() - 32;
  const BrokenCase cases[] = {
      {"an empty file", [](Bytes& b) { b.clear(); }},
      {"a file shorter than the header", [](Bytes& b) { b.resize(10); }},
      {"another magic", [](Bytes& b) { b[1] = 'X'; }},
      {"more names than the file holds", [](Bytes& b) { SetU32(b, 4, 900); }},
      {"an absurd count", [](Bytes& b) { SetU32(b, 4, 0xFFFFFFFF); }},
      {"a name running past the end", [](Bytes& b) { b.resize(16 + 5); }},
      {"the directory past the end", [](Bytes& b) { SetU32(b, 12, 0xFFFFFFF0); }},
      {"the directory one byte past the end",
       [directory](Bytes& b) { SetU32(b, 12, static_cast<uint32_t>(directory + 1)); }},
      {"the directory cut off", [](Bytes& b) { b.pop_back(); }},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = valid;
    c.damage(file);
    WriteFile("Data/data.arf", file);
    const int before = LogLinesWith("is not used");
    ResourceArchives archives(&log);
    Bytes out;
    EXPECT_FALSE(archives.Main().Open());
    EXPECT_FALSE(archives.Read("Data\\one.txt", out));
    EXPECT_FALSE(archives.Read("Data\\two.txt", out));
    EXPECT_FALSE(archives.Exists("Data\\one.txt"));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(LogLinesWith("is not used"), before + 1);  // said once, not at every lookup
  }
}

TEST_F(ResourceArchiveTest, LeavesOutEntriesWhoseDataLiesOutsideTheFile) {
  Bytes file = AssembleArchive(7, {{"Data\\past.bin", Pattern(4, 1)},
                                   {"Data\\long.bin", Pattern(4, 2)},
                                   {"Data\\wraps.bin", Pattern(4, 3)},
                                   {"Data\\good.bin", Pattern(25, 4)}});
  const std::size_t directory = file.size() - 4 * 16;
  SetU32(file, directory + 4, static_cast<uint32_t>(file.size()));  // starts at the end
  SetU32(file, directory + 16 + 8, 0x7FFFFFFF);                     // runs far past the end
  SetU32(file, directory + 32 + 4, 0xFFFFFFF0);                     // offset + size wraps 32 bits
  SetU32(file, directory + 32 + 8, 0x20);
  WriteFile("Data/data.arf", file);
  ResourceArchives archives(&log);
  Bytes out;
  for (const char* bad : {"Data\\past.bin", "Data\\long.bin", "Data\\wraps.bin"}) {
    EXPECT_FALSE(archives.Read(bad, out)) << bad;
    EXPECT_FALSE(archives.Exists(bad)) << bad;
  }
  EXPECT_EQ(MustRead(archives, "Data\\good.bin"), Pattern(25, 4));
  EXPECT_EQ(LogLinesWith("it is left out"), 3);
}

TEST_F(ResourceArchiveTest, ServesNoMoreFilesThanItsNameTableHolds) {
  std::vector<RawEntry> entries;
  for (int i = 0; i < 101; ++i)
    entries.push_back({"f" + std::to_string(i), {static_cast<uint8_t>(i)}});
  WriteFile("Data/customdata.arf", AssembleArchive(9, entries));
  ResourceArchives archives(&log);
  EXPECT_EQ(MustRead(archives, "f99"), Bytes{99});
  Bytes out;
  EXPECT_FALSE(archives.Read("f100", out));
  EXPECT_EQ(archives.Custom().Names().size(), kCustomArchiveNames);
  EXPECT_EQ(LogLinesWith("holds 101 files; only the first 100 are used"), 1);

  ResourceArchive small("Data\\customdata.arf", 2, &log);
  ASSERT_TRUE(small.Open());
  EXPECT_EQ(small.Names(), (std::vector<std::string>{"f0", "f1"}));
}

// Every cut of an archive opens or is refused, and what it serves is exactly what was packed;
// under the address sanitizer this also proves that nothing outside the file's bytes is read.
TEST_F(ResourceArchiveTest, SurvivesEveryTruncation) {
  const std::vector<RawEntry> entries = {
      {"Data\\a.dds", Pattern(24, 1)}, {"b", Pattern(3, 2)}, {"Data\\c.tga", Pattern(5, 3)}};
  for (Layout layout : {Layout::kDirectoryLast, Layout::kDirectoryFirst}) {
    const Bytes whole = AssembleArchive(0x55AA55AA, entries, layout);
    const std::size_t dataStart = whole.size() - 32;  // where the directory-first data begins
    for (std::size_t length = 0; length <= whole.size(); ++length) {
      WriteFile("cut.arf",
                Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
      ResourceArchive archive("cut.arf", kMainArchiveNames, &log);
      const bool complete = length == whole.size();
      EXPECT_EQ(archive.Open(), layout == Layout::kDirectoryLast ? complete : length >= dataStart)
          << "length " << length;
      std::size_t served = 0;
      for (const RawEntry& entry : entries) {
        Bytes out;
        std::optional<std::size_t> index = archive.Find(entry.name);
        if (!index) continue;
        ASSERT_TRUE(archive.Read(*index, out));
        EXPECT_EQ(out, entry.data);
        ++served;
      }
      EXPECT_TRUE(!complete || served == entries.size()) << "length " << length;
    }
  }
}

TEST_F(ResourceArchiveTest, TheFreeFunctionsUseTheInstalledArchives) {
  WriteFile("Data/data.arf", AssembleArchive(4, {{"Data\\Menu\\a.dds", {4}}}));
  ResourceArchives archives(&log);
  UseResourceArchives(&archives);
  EXPECT_EQ(&CurrentResourceArchives(), &archives);
  Bytes out;
  EXPECT_TRUE(ReadResource("data\\menu\\A.DDS", out));
  EXPECT_EQ(out, Bytes{4});
  EXPECT_TRUE(ResourceExists("Data\\Menu\\a.dds"));
  UseResourceArchives(nullptr);
  EXPECT_NE(&CurrentResourceArchives(), &archives);
}

}  // namespace
}  // namespace vantrel
