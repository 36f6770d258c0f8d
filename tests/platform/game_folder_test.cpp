// Finding the game's data from where the executable lies: the program folder or an installation.
#include "platform/game_folder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_util::TempDir;

TEST(FindGameFolderTest, TellsTheProgramFolderFromAnInstallationByItsLayout) {
  struct Case {
    const char* name;
    std::vector<const char*> folders;  // made below the test's folder
    const char* file;                  // an empty file made there too, or nullptr
    const char* exeFolder;
    const char* found;  // nullptr: none
    bool installed;
  };
  const Case cases[] = {
      {"program folder", {"game/Data"}, nullptr, "game", "game", false},
      {"program folder, other case", {"game/data"}, nullptr, "game", "game", false},
      {"installed",
       {"usr/games", "usr/share/games/vantrel/Data"},
       nullptr,
       "usr/games",
       "usr/share/games/vantrel",
       true},
      // Data beside the executable wins, as it does in the build's program folder.
      {"both",
       {"usr/games/Data", "usr/share/games/vantrel/Data"},
       nullptr,
       "usr/games",
       "usr/games",
       false},
      {"built-in prefix",
       {"elsewhere", "prefix/share/games/vantrel/Data"},
       nullptr,
       "elsewhere",
       "prefix/share/games/vantrel",
       true},
      {"nothing", {"usr/games"}, nullptr, "usr/games", nullptr, false},
      // A file named Data is not the data folder.
      {"a file", {"game"}, "game/Data", "game", nullptr, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const char* folder : c.folders) fs::create_directories(folder);
    if (c.file != nullptr) test_util::WriteBytes(c.file, "");
    const std::optional<GameFolder> game =
        FindGameFolder(dir.Path() / c.exeFolder, "../share/games/vantrel",
                       dir.Path() / "prefix/share/games/vantrel");
    if (c.found == nullptr) {
      EXPECT_FALSE(game) << c.name;
      continue;
    }
    ASSERT_TRUE(game) << c.name;
    EXPECT_EQ(game->folder, dir.Path() / c.found) << c.name;
    EXPECT_EQ(game->installed, c.installed) << c.name;
  }
}

}  // namespace
}  // namespace platform
