// Every shipped level compiles cleanly, has a name, and has exactly one solution: its script
// beside it and the replay made from that script. Every pack shows all three worlds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "levelsource/level_source.h"
#include "progress/level_record.h"
#include "solution_script.h"
#include "world/tile_codes.h"

namespace solver {
namespace {

namespace fs = std::filesystem;

const fs::path kPacks = fs::path(VANTREL_SOURCE_DIR) / "data" / "packs";
const fs::path kReplays = fs::path(VANTREL_SOURCE_DIR) / "data" / "replays";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> Files(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<fs::path> PackFolders() {
  std::vector<fs::path> folders;
  for (const char* category : {"kids", "standard"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kPacks / category)) {
      if (entry.is_directory()) folders.push_back(entry.path());
    }
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// The replay made from a level's script: <category>_<pack>_<level>.vrp.
std::string ReplayName(const fs::path& level) {
  const fs::path pack = level.parent_path();
  return pack.parent_path().filename().string() + "_" + pack.filename().string() + "_" +
         level.stem().string() + ".vrp";
}

TEST(ShippedLevelsTest, EveryLevelCompilesWithoutWarningsAndHasOneSolution) {
  std::set<std::string> expectedReplays;
  for (const fs::path& pack : PackFolders()) {
    std::set<int> worlds;
    const std::vector<fs::path> levels = Files(pack, ".lvl");
    EXPECT_FALSE(levels.empty()) << pack;
    for (const fs::path& level : levels) {
      std::vector<lpkc::Diagnostic> diagnostics;
      const lpkc::LevelSource source =
          lpkc::ParseLevelSource(Read(level), level.filename().string(), diagnostics);
      for (const lpkc::Diagnostic& d : diagnostics) {
        ADD_FAILURE() << level << ": " << lpkc::FormatDiagnostic(d);
      }
      EXPECT_TRUE(source.name.has_value() && !source.name->empty()) << level << " has no name";
      worlds.insert(source.record.words[0]);

      fs::path script = level;
      script.replace_extension(".solution");
      ASSERT_TRUE(fs::exists(script)) << level << " has no solution script";
      const Script parsed = ParseScript(Read(script));
      EXPECT_TRUE(parsed.error.empty()) << script << ":" << parsed.error;
      EXPECT_FALSE(parsed.steps.empty()) << script << " is empty";
      expectedReplays.insert(ReplayName(level));
    }
    EXPECT_EQ(worlds, (std::set<int>{0, 1, 2})) << pack << " does not show all three worlds";
    // A script without its level is a leftover of a renamed or removed level.
    for (const fs::path& script : Files(pack, ".solution")) {
      fs::path level = script;
      EXPECT_TRUE(fs::exists(level.replace_extension(".lvl"))) << script << " solves no level";
    }
  }
  std::set<std::string> replays;
  for (const fs::path& replay : Files(kReplays, ".vrp")) replays.insert(replay.filename().string());
  for (const std::string& name : expectedReplays) {
    EXPECT_TRUE(replays.count(name) == 1) << "no solution replay " << name;
  }
  for (const std::string& name : replays) {
    EXPECT_TRUE(expectedReplays.count(name) == 1) << "the replay " << name << " solves no level";
  }
}

// The view ends with the level's last used row, and the status panel covers it and the lower half
// of the row above: a figure standing on a floor in that last row would be hidden behind the panel.
// Every floor there must have solid ground above it, so that play happens one row higher.
TEST(ShippedLevelsTest, NoOneWalksBehindTheStatusPanel) {
  for (const fs::path& pack : PackFolders()) {
    for (const fs::path& level : Files(pack, ".lvl")) {
      std::vector<lpkc::Diagnostic> diagnostics;
      const lpkc::LevelSource source =
          lpkc::ParseLevelSource(Read(level), level.filename().string(), diagnostics);
      const auto tile = [&](int column, int row) {
        return source.record.words[vantrel::StoredCellWord(vantrel::kTileLayerWord, column, row)];
      };
      int last = vantrel::kRows - 1;
      while (last > 0) {
        bool used = false;
        for (int column = 0; column < vantrel::kColumns; ++column) used |= tile(column, last) != 0;
        if (used) break;
        --last;
      }
      for (int column = 0; column < vantrel::kColumns; ++column) {
        EXPECT_FALSE(vantrel::IsSolidBlock(tile(column, last)) &&
                     !vantrel::IsSolidBlock(tile(column, last - 1)))
            << level << ": column " << column << " has a floor in row " << last
            << ", under the status panel";
      }
    }
  }
}

}  // namespace
}  // namespace solver
