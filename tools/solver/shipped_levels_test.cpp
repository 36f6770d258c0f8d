// Every shipped level compiles cleanly, has a name, and has exactly one solution: its script
// beside it and the replay made from that script. Every pack shows all three worlds. No level is
// trivial: none is won by waiting, every solution takes a while, and no two levels are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "actors/hero.h"
#include "audio/sound_system.h"
#include "input/input_device.h"
#include "input/replay_file.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "levelsource/level_source.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progress/level_record.h"
#include "render/recording_backend.h"
#include "solution_script.h"
#include "world/world.h"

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

// Every shipped level's source file, pack by pack in play order.
std::vector<fs::path> LevelFiles() {
  std::vector<fs::path> levels;
  for (const fs::path& pack : PackFolders()) {
    for (const fs::path& level : Files(pack, ".lvl")) levels.push_back(level);
  }
  return levels;
}

lpkc::LevelSource ParseLevel(const fs::path& level) {
  std::vector<lpkc::Diagnostic> diagnostics;
  return lpkc::ParseLevelSource(Read(level), level.filename().string(), diagnostics);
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
    // A script without its level is a leftover of a renamed or removed level. Besides NN.solution
    // a level may have one second route, NN.alt.solution, proven by the solver but not shipped.
    for (const fs::path& script : Files(pack, ".solution")) {
      const std::string file = script.filename().string();
      const std::string level = file.substr(0, file.find('.'));
      const std::string kind = file.substr(level.size());
      EXPECT_TRUE(kind == ".solution" || kind == ".alt.solution")
          << script << " is neither NN.solution nor NN.alt.solution";
      EXPECT_TRUE(fs::exists(pack / (level + ".lvl"))) << script << " solves no level";
      if (kind == ".alt.solution") {
        const Script parsed = ParseScript(Read(script));
        EXPECT_TRUE(parsed.error.empty()) << script << ":" << parsed.error;
        EXPECT_FALSE(parsed.steps.empty()) << script << " is empty";
      }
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
      const lpkc::LevelSource source = ParseLevel(level);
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

constexpr double kTicksPerSecond = 85;
constexpr double kFrameTicks = kTicksPerSecond * 40 / 1000;  // a frame of 40 ms, as in play

class NoLoadingScreen : public vantrel::LoadingStages {
 public:
  void ShowLoadingStage(int) override {}
};

// The built program folder as the current folder, for the test's life: the world reads its INI
// files and pictures from there.
class InProgramFolder {
 public:
  InProgramFolder() : previous_(fs::current_path()) {
    std::error_code ec;
    fs::current_path(VANTREL_GAME_DIR, ec);
    EXPECT_FALSE(ec) << "no program folder " << VANTREL_GAME_DIR;
  }
  ~InProgramFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
  }
  InProgramFolder(const InProgramFolder&) = delete;
  InProgramFolder& operator=(const InProgramFolder&) = delete;

 private:
  fs::path previous_;
};

// A level's world over the program folder's values (the current folder), with nothing drawn,
// heard or pressed.
struct IdleWorld {
  explicit IdleWorld(const vantrel::LevelRecord& record) {
    vantrel::LoadLevelGrids(grids, vantrel::TileLayer(record), vantrel::GemLayer(record));
    vantrel::PrepareLevel(grids, random);
    shell.CurrentWorld = vantrel::WorldOf(record);
    shell.GameMode = 1;
  }

  platform::Log log;
  vantrel::RecordingRenderer renderer{log};
  vantrel::ShellState shell;
  vantrel::GameState game;
  vantrel::LevelGrids grids;
  vantrel::InputDevice input;
  vantrel::SoundSystem sound;
  platform::GameRandom random{1};
  NoLoadingScreen loading;
  vantrel::WorldContext context{shell, game, grids, renderer, input, sound, random, log, loading};
  vantrel::World world{context};
};

// Plays the level for `seconds` without a key held; true when it is won meanwhile.
bool WonByStandingStill(const vantrel::LevelRecord& record, double seconds) {
  IdleWorld idle(record);
  if (idle.world.Init() != 0) {
    ADD_FAILURE() << "the world does not start";
    return false;
  }
  idle.shell.FrameStep = kFrameTicks;
  idle.renderer.SetFrameStep(kFrameTicks);
  for (double ticks = 0; ticks < seconds * kTicksPerSecond; ticks += kFrameTicks) {
    idle.world.Update();
    // Drawing moves the animations on, and an appearing monster starts once its own has played.
    idle.renderer.BeginScene();
    for (int layer : {1, 0, 2}) idle.world.RenderLayer(layer);
    idle.renderer.EndScene();
    idle.renderer.Recording().ClearCommands();
    const vantrel::Hero* hero = idle.world.GetHero();
    if (idle.game.LevelWon || (hero != nullptr && hero->Exiting)) return true;
  }
  return false;
}

// The seconds of play a replay covers: the clock's steps of all its frames.
double PlaySeconds(const fs::path& replay) {
  std::ifstream in(replay, std::ios::binary);
  vantrel::ReplayReader reader(in);
  if (!reader.ReadHeader()) {
    ADD_FAILURE() << replay << ": " << reader.Error();
    return 0;
  }
  double ms = 0;
  vantrel::ReplayFrame frame;
  vantrel::ReplayReader::Next next;
  while ((next = reader.ReadFrame(frame)) == vantrel::ReplayReader::Next::kFrame) {
    ms += frame.elapsedMs;
  }
  EXPECT_EQ(next, vantrel::ReplayReader::Next::kEnd) << replay << ": " << reader.Error();
  return ms / 1000;
}

// The check itself catches a level that wins on its own: the hero appears over the exit of a
// level without gems and lands in it.
TEST(ShippedLevelsTest, StandingStillFindsALevelThatWinsOnItsOwn) {
  const InProgramFolder folder;
  std::vector<lpkc::Diagnostic> diagnostics;
  const std::string tiles = "tiles:\n....\n.P..\n....\n.E..\nXXXX\n\n";
  const lpkc::LevelSource waits =
      lpkc::ParseLevelSource("name: Waiting\nworld: 0\n\n" + tiles, "waits.lvl", diagnostics);
  EXPECT_TRUE(WonByStandingStill(waits.record, 60));
  const lpkc::LevelSource gem = lpkc::ParseLevelSource(
      "name: One gem\nworld: 0\n\n" + tiles + "gems:\n....\n....\n....\n...1\n", "gem.lvl",
      diagnostics);
  EXPECT_FALSE(WonByStandingStill(gem.record, 60));
}

// Monsters wait for the hero's first move, so what could win a level here is its layout alone:
// a hero who lands in an open exit, or gems that are gone without him.
TEST(ShippedLevelsTest, NoLevelIsWonByStandingStillForAMinute) {
  const InProgramFolder folder;
  for (const fs::path& level : LevelFiles()) {
    EXPECT_FALSE(WonByStandingStill(ParseLevel(level).record, 60)) << level << " wins by waiting";
  }
}

TEST(ShippedLevelsTest, EverySolutionTakesAtLeastFifteenSecondsOfPlay) {
  for (const fs::path& level : LevelFiles()) {
    const fs::path replay = kReplays / ReplayName(level);
    if (!fs::exists(replay)) continue;  // reported by the test of one solution per level
    EXPECT_GE(PlaySeconds(replay), 15) << replay << " wins too soon: " << level << " is trivial";
  }
}

// The tile and gem grids, hero start and monsters included: a level that only differs in its
// name or world is the same level.
TEST(ShippedLevelsTest, NoTwoLevelsShareTheirGrids) {
  std::map<std::vector<uint16_t>, fs::path> seen;
  for (const fs::path& level : LevelFiles()) {
    const vantrel::LevelRecord record = ParseLevel(level).record;
    const auto first = record.words.begin() + vantrel::kTileLayerWord;
    const auto last = record.words.begin() + vantrel::kGemLayerWord + vantrel::kCells;
    const auto [place, added] = seen.emplace(std::vector<uint16_t>(first, last), level);
    EXPECT_TRUE(added) << level << " has the same grids as " << place->second;
  }
}

}  // namespace
}  // namespace solver
