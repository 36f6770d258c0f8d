// What the world tests share: levels drawn as a few lines of the level source's characters, an
// effects manager that remembers every emitter call, and a world over a recording context in a
// folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "effects/effects_manager.h"
#include "level/level_grids.h"
#include "levelsource/level_source.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel::testing {

// Rows from row 0 and column 0 in the level source's characters ('=' block, 'X' concrete, 'H'
// ladder, 'P' hero start, digits chasers, ...); cells not given are empty.
inline LayerGrid GridFromText(const std::vector<std::string>& rows,
                              const std::vector<lpkc::LegendEntry>& legend) {
  LayerGrid grid{};
  for (std::size_t r = 0; r < rows.size() && r < kRows; ++r) {
    for (std::size_t c = 0; c < rows[r].size() && c < kColumns; ++c) {
      bool known = false;
      for (const lpkc::LegendEntry& entry : legend) {
        if (entry.symbol != rows[r][c]) continue;
        grid[CellIndex(static_cast<int>(c), static_cast<int>(r))] = entry.code;
        known = true;
      }
      EXPECT_TRUE(known) << "no code for '" << rows[r][c] << "' at row " << r << ", column " << c;
    }
  }
  return grid;
}

// The grids of a level as the shell leaves them before the world spawns: loaded and prepared.
inline void LoadFixtureLevel(LevelGrids& grids, platform::GameRandom& random,
                             const std::vector<std::string>& tiles,
                             const std::vector<std::string>& gems = {}) {
  LoadLevelGrids(grids, GridFromText(tiles, lpkc::TileLegend()),
                 GridFromText(gems, lpkc::GemLegend()));
  PrepareLevel(grids, random);
}

// One emitter call: its name, arguments and the world step it came in.
struct EffectCall {
  std::string name;
  int a = 0;
  int b = 0;
  double depth = 0;  // HoleDebris, HoleDust: the depth; other emitters: their third argument
  int phase = 0;     // HoleDebris: the phase; HoleDust: 1 while closing
  bool operator==(const EffectCall&) const = default;
};

class RecordingEffects : public EffectsManager {
 public:
  void Update() override { updateSteps.push_back(stepTicks ? *stepTicks : -1); }
  void Clear() override { ++clears; }
  void HoleDebris(int c, int r, double depth, int phase) override {
    calls.push_back({"HoleDebris", c, r, depth, phase});
  }
  void HoleDust(int c, int r, double depth, bool closing) override {
    calls.push_back({"HoleDust", c, r, depth, closing ? 1 : 0});
  }
  void EmitGemStars(int x, int y) override { calls.push_back({"GemStars", x, y}); }
  void EmitMonsterStar(int x, int y) override { calls.push_back({"MonsterStar", x, y}); }
  void EmitBonusVortex(int x, int y, int k) override {
    calls.push_back({"BonusVortex", x, y, double(k)});
  }
  void EmitBonusLeaves(int x, int y, int k) override {
    calls.push_back({"BonusLeaves", x, y, double(k)});
  }
  void EmitLifeWave(int x, int y) override { calls.push_back({"LifeWave", x, y}); }
  void EmitBonusGlitter(int x, int y) override { calls.push_back({"BonusGlitter", x, y}); }
  void EmitLadderSparkle(int x, int y) override { calls.push_back({"LadderSparkle", x, y}); }
  void EmitExitWave(int x, int y) override { calls.push_back({"ExitWave", x, y}); }
  void EmitTeleportWave(int x, int y) override { calls.push_back({"TeleportWave", x, y}); }
  void EmitHeroWave(int x, int y) override { calls.push_back({"HeroWave", x, y}); }
  void EmitDust(int x, int y) override { calls.push_back({"Dust", x, y}); }
  void EmitBombField(int x, int y) override { calls.push_back({"BombField", x, y}); }
  void EmitSplinters(int x, int y) override { calls.push_back({"Splinters", x, y}); }

  int Count(const std::string& name) const {
    int n = 0;
    for (const EffectCall& call : calls) n += call.name == name;
    return n;
  }

  const double* stepTicks = nullptr;  // the world step length, read at each Update
  std::vector<double> updateSteps;
  std::vector<EffectCall> calls;
  int clears = 0;
};

// The current folder for the test's life: an empty one, so every picture load fails at once (and
// is only logged) and every object value is its built-in default.
class EmptyFolder {
 public:
  EmptyFolder() : previous_(std::filesystem::current_path()) {
    std::string name = (std::filesystem::temp_directory_path() / "vantrel-wtest-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
      ADD_FAILURE() << "cannot create a temporary folder";
      return;
    }
    path_ = name;
    std::filesystem::current_path(path_);
  }
  ~EmptyFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  EmptyFolder(const EmptyFolder&) = delete;
  EmptyFolder& operator=(const EmptyFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    WorldParts parts;
    auto recording = std::make_unique<RecordingEffects>();
    effects = recording.get();
    effects->stepTicks = &rec.game.StepTicks;
    parts.effects = std::move(recording);
    world = std::make_unique<World>(rec.context, std::move(parts));
  }

  // Loads and prepares the level, then starts it as the first level of a game.
  void Start(const std::vector<std::string>& tiles, const std::vector<std::string>& gems = {}) {
    LoadFixtureLevel(rec.grids, rec.random, tiles, gems);
    ASSERT_EQ(world->Init(), 0);
  }
  // One in-game frame of `ticks`.
  void Frame(double ticks) {
    rec.shell.FrameStep = ticks;
    world->Update();
  }
  // `count` frames of one tick each.
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Frame(1);
  }
  int LevelCode(int column, int row) const { return rec.grids.Level[CellIndex(column, row)]; }
  int StaticCode(int column, int row) const {
    return rec.grids.StaticLevel[CellIndex(column, row)];
  }
  Hero& hero() { return *world->GetHero(); }
  WorldLists& lists() { return world->MutableLists(); }

  EmptyFolder folder;
  RecordingContext rec;
  RecordingEffects* effects = nullptr;
  std::unique_ptr<World> world;
};

}  // namespace vantrel::testing
