// Packing a folder into an archive: the layout the game reads, reproducible keys, and every file
// coming back through the reader exactly as it was packed.
#include "render/resource_archive_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/temp_dir.h"
#include "render/resource_archive.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using platform::test_util::TempDir;
using platform::test_util::WriteBytes;
using Bytes = std::vector<uint8_t>;

// Assembles a little-endian word, so bytes 10 27 00 00 read as 10000. The top byte is cast before
// its shift because a promoted int shifted left by 24 could run into the sign bit. Nothing checks
// the range: at + 3 must lie inside bytes.
uint32_t U32At(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The values wrap at 256, and as 13 is odd they repeat only after 256 bytes, so data read from a
// slightly wrong offset shows. Pattern(3, 3) is 3, 16, 29.
Bytes Pattern(std::size_t size, uint8_t seed) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>(seed + i * 13);
  return out;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  WriteBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A failed build is reported but does not end the test, and the caller gets whatever the archive
// then holds. A caller that indexes the result should check its size first.
Bytes MustBuild(const std::vector<ArchiveFile>& files, uint32_t seed) {
  Bytes archive;
  std::string error;
  EXPECT_TRUE(BuildArchive(files, seed, archive, error)) << error;
  return archive;
}

TEST(ResourceArchiveWriterTest, APackedFolderReadsBackByteForByte) {
  TempDir dir;
  WriteFile("Data/Menu/progress.dds", Pattern(1000, 1));
  WriteFile("Data/Game/Hero/Run.dds", Pattern(4096, 2));
  WriteFile("Data/Fonts/small.ufpt", Pattern(3, 3));
  WriteFile("Data/empty.bin", {});
  WriteFile("Data/old.ARF", Pattern(50, 4));  // archives are never packed into archives
  std::vector<ArchiveFile> files;
  std::string error;
  ASSERT_TRUE(CollectArchiveFiles("Data", ".", files, error)) << error;
  std::vector<std::string> names;
  for (const ArchiveFile& file : files) names.push_back(file.name);
  // The order is by byte value: the capitals F, G and M come before the small e, which puts
  // empty.bin last.
  EXPECT_EQ(names, (std::vector<std::string>{"Data\\Fonts\\small.ufpt", "Data\\Game\\Hero\\Run.dds",
                                             "Data\\Menu\\progress.dds", "Data\\empty.bin"}));

  WriteFile("Data/data.arf", MustBuild(files, 1234));
  ResourceArchives archives;
  for (const char* path : {"data\\fonts\\SMALL.UFPT", "DATA\\GAME\\HERO\\RUN.DDS",
                           "data\\menu\\progress.dds", "Data\\empty.bin"}) {
    // The stale byte shows that Read replaces the old contents, even for empty.bin, which must
    // come back with no bytes at all.
    Bytes out = {42};
    EXPECT_TRUE(archives.Read(path, out)) << path;
    const auto packed = std::find_if(files.begin(), files.end(), [&](const ArchiveFile& file) {
      return platform::EqualsIgnoreCase(file.name, path);
    });
    ASSERT_NE(packed, files.end()) << path;
    EXPECT_EQ(out, packed->bytes) << path;
  }
  EXPECT_TRUE(archives.Exists("Data\\Game\\Hero\\Run.dds"));
  Bytes out;
  // The loose old.ARF is still on disk, so this also shows that Read does not fall back to loose
  // files.
  EXPECT_FALSE(archives.Read("Data\\old.ARF", out));
}

TEST(ResourceArchiveWriterTest, LaysOutNamesAndDataAsTheGameReadsThem) {
  const std::vector<ArchiveFile> files = {{"abc", Pattern(1000, 5)}, {"abcdefg", Pattern(10, 6)}};
  const Bytes archive = MustBuild(files, 99);
  ASSERT_GE(archive.size(), 16u);
  EXPECT_EQ(U32At(archive, 0), kArchiveMagic);
  EXPECT_EQ(U32At(archive, 4), 2u);
  // A zero key would leave the names plain under XOR, and the scrambling check below would prove
  // nothing.
  const uint32_t nameKey = U32At(archive, 8);
  ASSERT_NE(nameKey, 0u);

  // A 3-byte name has no whole word and is stored plain; a 7-byte name has one scrambled word.
  EXPECT_EQ(archive[16], 3);
  // The header takes bytes 0 to 15. The first name has its length at 16 and its text at 17 to 19;
  // the second has its length at 20, a scrambled word at 21 to 24 and a plain tail at 25 to 27.
  EXPECT_EQ(std::string(archive.begin() + 17, archive.begin() + 20), "abc");
  EXPECT_EQ(archive[20], 7);
  EXPECT_EQ(U32At(archive, 21), U32At(Bytes{'a', 'b', 'c', 'd'}, 0) ^ nameKey);
  EXPECT_EQ(std::string(archive.begin() + 25, archive.begin() + 28), "efg");

  // The 1000-byte file: bytes 0..19 scrambled with the key's low byte, 20..999 plain.
  const std::size_t entry = U32At(archive, 12);
  const uint32_t offset = U32At(archive, entry + 4);
  ASSERT_EQ(U32At(archive, entry + 8), 1000u);
  const uint8_t key = archive[entry + 12];
  for (std::size_t i = 0; i < 1000; ++i) {
    const uint8_t expected = i < 20 ? files[0].bytes[i] ^ key : files[0].bytes[i];
    ASSERT_EQ(archive[offset + i], expected) << i;
  }
}

TEST(ResourceArchiveWriterTest, EqualSeedsGiveEqualArchives) {
  const std::vector<ArchiveFile> files = {{"Data\\a.txt", Pattern(40, 7)}, {"Data\\b.txt", {1}}};
  EXPECT_EQ(MustBuild(files, 5), MustBuild(files, 5));
  EXPECT_NE(MustBuild(files, 5), MustBuild(files, 6));
}

TEST(ResourceArchiveWriterTest, RefusesNamesTheGameCouldNotTellApart) {
  // An empty name, a name of 256 bytes, which one length byte can't express, and two names that
  // are equal once case is folded. A refusal must give a reason and leave the caller's archive
  // bytes alone.
  const std::vector<std::vector<ArchiveFile>> cases = {
      {{"", {1}}},
      {{std::string(256, 'n'), {1}}},
      {{"Data\\Menu\\a.dds", {1}}, {"data\\menu\\A.DDS", {2}}},
  };
  for (const std::vector<ArchiveFile>& files : cases) {
    Bytes archive = {7};
    std::string error;
    EXPECT_FALSE(BuildArchive(files, 1, archive, error)) << files[0].name;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(archive, Bytes{7});
  }
  Bytes archive;
  std::string error;
  // 255 is the largest value the length byte holds, so this name sits just inside the limit.
  EXPECT_TRUE(BuildArchive({{std::string(255, 'n'), {1}}}, 1, archive, error)) << error;
}

}  // namespace
}  // namespace vantrel
