// Game paths reaching the files of a case-sensitive disk, and the wildcard file search.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_util::TempDir;
using test_util::WriteBytes;

struct ResolveCase {
  const char* gamePath;
  const char* expected;
};

TEST(ResolvePathTest, MatchesEachComponentWithoutRegardToCase) {
  TempDir dir;
  WriteBytes("Data/Config/Config.ini", "");
  fs::create_directories("Data/Sounds/Game");
  // Each component is looked up in the folder found so far. In data\CONFIG\new.ini the first two
  // take the disk's spelling, Data and Config, while new.ini matches nothing and keeps its own.
  // From the first missing folder on, the rest stays as the game wrote it. A "." is dropped, but
  // ".." is kept in the result and the search goes on behind it.
  const ResolveCase cases[] = {
      {"Data\\Config\\Config.ini", "Data/Config/Config.ini"},
      {".\\Data\\Config\\config.ini", "Data/Config/Config.ini"},  // the three spellings of the
      {".\\Data\\Config\\Config.ini", "Data/Config/Config.ini"},  // configuration file reach
      {"DATA/CONFIG//CONFIG.INI", "Data/Config/Config.ini"},      // one file
      {"./data\\.\\config", "Data/Config"},
      {"data\\sounds\\game", "Data/Sounds/Game"},
      {"data\\CONFIG\\new.ini", "Data/Config/new.ini"},  // a new file in the existing folder
      {"data\\Missing\\Sub\\x.ini", "Data/Missing/Sub/x.ini"},
      {"data\\config\\..\\SOUNDS", "Data/Config/../Sounds"},
      {"", "."},
      {".\\", "."},
  };
  for (const ResolveCase& c : cases) {
    // fs::path compares element by element: a leftover "." would fail here, a doubled separator
    // would not.
    EXPECT_EQ(ResolvePath(c.gamePath), fs::path(c.expected)) << c.gamePath;
  }
}

TEST(ResolvePathTest, PrefersTheExactSpellingThenTheSmallest) {
  TempDir dir;
  // Three folders that differ only in case, which needs a case-sensitive disk. A fixed choice
  // among them keeps the result independent of the order in which the disk lists its entries.
  fs::create_directories("packs");
  fs::create_directories("Packs");
  fs::create_directories("pACKS");
  EXPECT_EQ(ResolvePath("packs"), fs::path("packs"));
  EXPECT_EQ(ResolvePath("pACKS"), fs::path("pACKS"));
  EXPECT_EQ(ResolvePath("PACKS"), fs::path("Packs"));  // 'P' < 'p' in byte order
}

TEST(ResolvePathTest, ResolvesAbsolutePathsFromTheRoot) {
  TempDir dir;
  fs::create_directories("Data/Config");
  // The path mixes the temporary folder's forward slashes with the game's backslashes.
  // Controls.ini does not exist, so its spelling is kept.
  std::string gamePath = dir.Path().string() + "\\DATA\\config\\Controls.ini";
  EXPECT_EQ(ResolvePath(gamePath), dir.Path() / "Data/Config/Controls.ini");
}

TEST(FindFilesTest, ListsMatchingRegularFilesSorted) {
  TempDir dir;
  for (const char* name : {"packs/b.lpk", "packs/A.LPK", "packs/c.Lpk", "packs/d.lpk.bak",
                           "packs/e.txt", "packs/lpk"}) {
    WriteBytes(name, "x");
  }
  fs::create_directories("packs/folder.lpk");  // a folder is never a pack
  // The names come back as spelled on the disk and without their folder, so a caller has to put
  // the folder in front again. The folder argument itself is resolved without regard to case, as
  // the search pattern is.
  EXPECT_EQ(FindFiles("PACKS", "*.lpk"), (std::vector<std::string>{"A.LPK", "b.lpk", "c.Lpk"}));
  EXPECT_EQ(FindFiles(".\\Packs\\", "?.TXT"), std::vector<std::string>{"e.txt"});
  EXPECT_TRUE(FindFiles("no\\such\\folder", "*.lpk").empty());
  EXPECT_TRUE(FindFiles("packs\\e.txt", "*").empty());  // a file, not a folder
}

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(WildcardMatchTest, FollowsWindowsRules) {
  // The whole name has to be used up, so a*b*c rejects aXXbYYcZ. A star may have to give way and
  // try again: for *b on abab, stopping at the first b leaves "ab" over, so the star must take
  // "aba". A closing ".*" also accepts a name without a dot, which is why level.* matches level
  // but not levels.
  const WildcardCase cases[] = {
      {"*.ogg", "Theme.OGG", true},
      {"*.ogg", "theme.ogg.part", false},
      {"*.ogg", "ogg", false},
      {"?.ogg", "a.ogg", true},
      {"?.ogg", "ab.ogg", false},
      {"?.ogg", ".ogg", false},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYYcZ", false},
      {"*b", "abab", true},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"*.*", "README", true},
      {"level.*", "level", true},
      {"level.*", "levels", false},
      {"**x", "x", true},
  };
  for (const WildcardCase& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

}  // namespace
}  // namespace platform
