// The cost of the world's step on a crowded level: every row of the grid in use, chasers and
// walkers on every floor, dozens of holes standing open. Run with the monster count as given and
// multiplied, to show how the cost grows with the monsters. The effects run adds a bomb chain and a
// shower of bonus leaves with the effect pictures loaded, and draws each frame with batching.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>

#include "actors/chaser_route.h"
#include "audio/sound_system.h"
#include "effects/effects_manager.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/log.h"
#include "platform/random.h"
#include "render/recording_backend.h"
#include "world/world.h"

namespace vantrel {
namespace {

constexpr int kChasers = 30;
constexpr int kWalkers = 10;
constexpr int kHoles = 60;
constexpr double kHeldOpen = 1e9;  // ticks: the holes stay open for the whole run

class NoLoadingScreen : public LoadingStages {
 public:
  void ShowLoadingStage(int) override {}
};

// Floors of blocks on every odd row, ladders between them, bars and gems on the even rows, and
// the monsters spread over the floors. `scale` multiplies the monster count.
void BuildCrowdedLevel(LevelGrids& grids, int scale) {
  LayerGrid tiles{};
  LayerGrid gems{};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      uint16_t code = kTileEmpty;
      if (row % 2 == 1) {
        code = column % 7 == 3 ? kTileLadder : (column % 2 == 0 ? kTileBlock : kTileBlock2);
      } else if (column % 7 == 3) {
        code = kTileLadder;
      } else if (column % 11 == 5) {
        code = kTileHBar;
      } else if (column % 9 == 1) {
        gems[CellIndex(column, row)] = kGemFirst + column % kGemKinds;
      }
      tiles[CellIndex(column, row)] = code;
    }
  }
  tiles[CellIndex(0, 0)] = kTileHeroStart;
  int chasers = kChasers * scale;
  int walkers = kWalkers * scale;
  // Every other column of the floors first; the largest crowds fill the columns between.
  for (int first : {1, 0}) {
    for (int row = 0; row < kRows && (chasers > 0 || walkers > 0); row += 2) {
      for (int column = first; column < kColumns; column += 2) {
        uint16_t& cell = tiles[CellIndex(column, row)];
        if (cell != kTileEmpty) continue;
        if (chasers > 0) {
          cell = kSpawnChaserFirst + chasers % kRespawnGroups;
          --chasers;
        } else if (walkers > 0) {
          cell = kSpawnWalkerLeft + walkers % 4;
          --walkers;
        }
      }
    }
  }
  LoadLevelGrids(grids, tiles, gems);
  platform::GameRandom random(1);
  PrepareLevel(grids, random);
}

// A world on the recording renderer, with everything it refers to.
struct BenchWorld {
  platform::Log log;
  RecordingRenderer renderer{log};
  ShellState shell;
  GameState game;
  LevelGrids grids;
  InputDevice input;
  SoundSystem sound;
  platform::GameRandom random{7};
  NoLoadingScreen loading;
  WorldContext context{shell, game, grids, renderer, input, sound, random, log, loading};
  World world{context};
};

struct CrowdedWorld : BenchWorld {
  explicit CrowdedWorld(int scale) {
    BuildCrowdedLevel(grids, scale);
    shell.GameMode = 1;
    world.Restart();
    int holes = 0;
    for (int row = 1; row < kRows && holes < kHoles; row += 2) {
      for (int column = 0; column < kColumns && holes < kHoles; column += 3) {
        if (LevelAt(grids, column, row) == kTileBlock ||
            LevelAt(grids, column, row) == kTileBlock2) {
          world.MakeHole(column, row, 100, kHeldOpen, false);
          ++holes;
        }
      }
    }
  }
};

void RunFrames(benchmark::State& state, double frameStep) {
  CrowdedWorld crowded(static_cast<int>(state.range(0)));
  crowded.shell.FrameStep = frameStep;
  for (auto _ : state) {
    crowded.world.Update();
    benchmark::ClobberMemory();
  }
  state.counters["monsters"] = static_cast<double>(crowded.world.Lists().monsters.size());
  state.counters["holes"] = static_cast<double>(crowded.world.HoleManager().List().size());
}

// One world step of a tick.
void BM_WorldStep(benchmark::State& state) {
  RunFrames(state, 1);
}
// A slow frame: six steps, the most one frame runs.
void BM_WorldFrameOfSixSteps(benchmark::State& state) {
  RunFrames(state, 6);
}

// The crowded level with effects running: a bomb blast every 60 ticks (its chain of fields and
// splinter bursts overlaps the next one) and a score bonus's vortex and leaves every 10 ticks.
struct EffectsWorld : CrowdedWorld {
  EffectsWorld() : CrowdedWorld(1) {
    std::error_code ec;
    std::filesystem::current_path(VANTREL_GAME_DIR, ec);
    loaded = !ec && world.Assets().LoadCommonSprites() == kOk;
    renderer.SetBatching(true);
    // Warmed up to the steady state, where each blast's chain overlaps the next.
    shell.FrameStep = 1;
    for (int i = 0; i < 300; ++i) Frame();
  }
  // One frame of one tick: the world step with its effects, then the drawing pass.
  void Frame() {
    EffectsManager& fx = world.Effects();
    if (tick % 60 == 0) {
      fx.EmitBombField(400, 300);
      fx.EmitSplinters(400, 300);
    }
    if (tick % 10 == 0) {
      const int kind = 1 + tick / 10 % 9;
      fx.EmitBonusVortex(200 + tick % 400, 200, kind);
      fx.EmitBonusLeaves(200 + tick % 400, 200, kind);
    }
    ++tick;
    world.Update();
  }
  void Draw() {
    renderer.Recording().ClearCommands();
    const int before = renderer.Recording().DrawCalls();
    for (int layer : {1, 0, 2}) world.RenderLayer(layer);
    renderer.Present();
    drawCalls = renderer.Recording().DrawCalls() - before;
  }

  int tick = 0;
  bool loaded = false;
  int drawCalls = 0;
};

void ReportEffects(benchmark::State& state, EffectsWorld& run) {
  state.counters["particles"] = static_cast<double>(run.world.Effects().Lists().Total());
  state.counters["draw_calls"] = run.drawCalls;
  state.counters["pictures"] = run.loaded ? 1 : 0;
}

// The step alone, effects included.
void BM_WorldStepWithEffects(benchmark::State& state) {
  EffectsWorld run;
  for (auto _ : state) {
    run.Frame();
    benchmark::ClobberMemory();
  }
  run.Draw();
  ReportEffects(state, run);
}

// A whole frame: the step and the drawing pass of every world layer, batched.
void BM_WorldFrameWithEffects(benchmark::State& state) {
  EffectsWorld run;
  for (auto _ : state) {
    run.Frame();
    run.Draw();
    benchmark::ClobberMemory();
  }
  ReportEffects(state, run);
}

// The crowded level with the chase on: the hero has moved (and cannot be killed, so nobody
// stops for his death), so every chaser decides, walks, climbs and falls into the open holes.
// The level is built afresh every kChaseRun steps, so that the chasers do not all end up
// clumped round the hero and the run keeps measuring the chase itself.
constexpr int kChaseRun = 2000;  // steps

// Steps `Run` worlds made by `make` with the chase on, a fresh one every kChaseRun steps, and
// reports the monsters and the step's time per monster, which stays flat as the crowd grows
// when the step grows linearly. A second argument of 1 finds the spacing rule's pairs by walking
// the whole monster list, the way the rule did before the neighbour search: side by side, the two
// show what the search saves.
template <typename Run, typename Make>
void Chase(benchmark::State& state, Make make) {
  std::unique_ptr<Run> run;
  int steps = kChaseRun;
  for (auto _ : state) {
    if (steps == kChaseRun) {
      state.PauseTiming();
      run = make();
      run->world.SetSpacingSearch(state.range(1) == 1 ? SpacingSearch::kEveryMonster
                                                      : SpacingSearch::kNeighbours);
      run->game.HeroNotMoved = false;
      run->game.Invulnerable = true;
      run->shell.FrameStep = 1;
      steps = 0;
      state.ResumeTiming();
    }
    run->world.Update();
    ++steps;
    benchmark::ClobberMemory();
  }
  int chasers = 0;
  int moving = 0;
  for (const auto& monster : run->world.Lists().monsters) {
    chasers += monster->IsChaser();
    moving += monster->IsChaser() && monster->MoveDirection != kMoveNone;
  }
  const auto monsters = static_cast<double>(run->world.Lists().monsters.size());
  state.counters["chasers"] = chasers;
  state.counters["heading_somewhere"] = moving;
  state.counters["monsters"] = monsters;
  state.counters["per_monster"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * monsters,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChasingStep(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Chase<CrowdedWorld>(state, [scale] { return std::make_unique<CrowdedWorld>(scale); });
}

// A level flooded with monsters: three long floors joined by ladders, every monster a chaser,
// dropped in rows above the floors so that they pile up along a few rows and all chase the hero
// there. This is where the spacing rule's search matters most.
void BuildFloodedLevel(LevelGrids& grids, int monsters) {
  LayerGrid tiles{};
  const LayerGrid gems{};
  constexpr std::array<int, 3> kFloors = {9, 19, 29};
  for (int floor : kFloors) {
    for (int column = 0; column < kColumns; ++column) {
      tiles[CellIndex(column, floor)] = column % 8 == 4 ? kTileLadder : kTileBlock;
      for (int row = floor - 9; row < floor && column % 8 == 4; ++row) {
        tiles[CellIndex(column, row)] = kTileLadder;
      }
    }
  }
  tiles[CellIndex(1, 18)] = kTileHeroStart;
  for (int i = 0, cell = 0; i < monsters && cell < kCells; ++cell) {
    const int column = cell % kColumns;
    const int row = kFloors[cell / kColumns % 3] - 1 - cell / (3 * kColumns);
    uint16_t& code = tiles[CellIndex(column, row)];
    if (code != kTileEmpty) continue;
    code = kSpawnChaserFirst + i % kRespawnGroups;
    ++i;
  }
  LoadLevelGrids(grids, tiles, gems);
  platform::GameRandom random(1);
  PrepareLevel(grids, random);
}

struct FloodedWorld : BenchWorld {
  explicit FloodedWorld(int monsters) {
    BuildFloodedLevel(grids, monsters);
    shell.GameMode = 1;
    world.Restart();
  }
};

void BM_FloodedStep(benchmark::State& state) {
  const int monsters = static_cast<int>(state.range(0));
  Chase<FloodedWorld>(state, [monsters] { return std::make_unique<FloodedWorld>(monsters); });
}

// One chaser's decision, from every cell of the crowded level a chaser can stand in, toward a
// target on each floor in turn: the row searches and the ladder and drop scans.
void BM_ChaserDecision(benchmark::State& state) {
  LevelGrids grids;
  BuildCrowdedLevel(grids, 1);
  struct Start {
    int column, row;
  };
  std::vector<Start> starts;
  for (int row = 0; row < kRows; row += 2) {
    for (int column = 0; column < kColumns; ++column) starts.push_back({column, row});
  }
  RouteScratch scratch;
  RouteChoice route;
  std::size_t next = 0;
  int targetRow = 0;
  for (auto _ : state) {
    const Start& from = starts[next];
    const RouteQuery query{grids, from.column, from.row, targetRow};
    benchmark::DoNotOptimize(
        DecideDirection(query, from.column * 40 + 20, 400, 10, scratch, route));
    if (++next == starts.size()) {
      next = 0;
      targetRow = (targetRow + 2) % kRows;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WorldStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// 40, 80, 160 and 320 monsters (three chasers to a walker), with the neighbour search and with
// the walk over every monster, as the median of five runs.
BENCHMARK(BM_ChasingStep)
    ->ArgsProduct({{1, 2, 4, 8}, {0, 1}})
    ->ArgNames({"scale", "every_monster"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloodedStep)
    ->ArgsProduct({{40, 80, 160, 320}, {0, 1}})
    ->ArgNames({"monsters", "every_monster"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaserDecision)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WorldStepWithEffects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameWithEffects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameOfSixSteps)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
