// The cost of the world's step on a crowded level: every row of the grid in use, chasers and
// walkers on every floor, dozens of holes standing open. Run with the monster count as given and
// doubled, to show how the cost grows with the monsters. The effects run adds a bomb chain and a
// shower of bonus leaves with the effect pictures loaded, and draws each frame with batching.
#include <benchmark/benchmark.h>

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
  for (int row = 0; row < kRows && (chasers > 0 || walkers > 0); row += 2) {
    for (int column = 1; column < kColumns; column += 2) {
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
  LoadLevelGrids(grids, tiles, gems);
  platform::GameRandom random(1);
  PrepareLevel(grids, random);
}

struct CrowdedWorld {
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

void BM_ChasingStep(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  std::unique_ptr<CrowdedWorld> crowded;
  int steps = kChaseRun;
  int moving = 0;
  for (auto _ : state) {
    if (steps == kChaseRun) {
      state.PauseTiming();
      crowded = std::make_unique<CrowdedWorld>(scale);
      crowded->game.HeroNotMoved = false;
      crowded->game.Invulnerable = true;
      crowded->shell.FrameStep = 1;
      steps = 0;
      state.ResumeTiming();
    }
    crowded->world.Update();
    ++steps;
    benchmark::ClobberMemory();
  }
  for (const auto& monster : crowded->world.Lists().monsters) {
    moving += monster->IsChaser() && monster->MoveDirection != kMoveNone;
  }
  int chasers = 0;
  for (const auto& monster : crowded->world.Lists().monsters) chasers += monster->IsChaser();
  state.counters["chasers"] = chasers;
  state.counters["heading_somewhere"] = moving;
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
// 30 and 60 chasers (with 10 and 20 walkers), as the median of five runs.
BENCHMARK(BM_ChasingStep)
    ->Arg(1)
    ->Arg(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaserDecision)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WorldStepWithEffects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameWithEffects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameOfSixSteps)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
