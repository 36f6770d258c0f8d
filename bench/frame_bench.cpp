// What one frame of the whole game costs in processor time, through real OpenGL (headless Mesa):
// the main menu, a level of each world played by its solution (digging, gems, monsters and their
// effects), and the level-complete panel. The game runs on the benchmark's thread; the software
// rasteriser's threads count too, so the time is the whole process's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "app/application.h"
#include "app/shell.h"
#include "hud/hud.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "world/world.h"

namespace {

constexpr uint32_t kFrameMs = 16;       // a menu frame at 60 frames per second
constexpr long kMenuWarmUpFrames = 60;  // frames before the measured ones

// Which frames of a run are the ones measured.
using FramePicker = std::function<bool(const vantrel::Shell&)>;

// Runs the game with `args` and measures every picked frame, one iteration each, until the
// benchmark has its iterations; then the window is closed as a player would close it.
void RunGame(benchmark::State& state, vantrel::CommandLine commandLine, const FramePicker& picked,
             platform::ManualClock* clock) {
  std::error_code ec;
  std::filesystem::current_path(VANTREL_GAME_DIR, ec);
  if (ec) {
    state.SkipWithError("no program folder");
    return;
  }
  commandLine.headless = true;
  vantrel::ApplicationSetup setup;
  setup.commandLine = commandLine;
  setup.clock = clock;
  bool done = false;
  setup.afterFrame = [&](vantrel::Shell& shell) {
    if (clock != nullptr) clock->Advance(kFrameMs);
    if (done || !picked(shell)) return;
    if (!state.KeepRunning()) {
      done = true;
      shell.Parts().window.PostQuit();
    }
  };
  vantrel::RunApplication(setup);
  if (!done) state.SkipWithError("the run ended before the frames were measured");
}

vantrel::CommandLine Replay(const char* name) {
  vantrel::CommandLine commandLine;
  commandLine.replay = std::string(VANTREL_REPLAY_DIR) + "/" + name;
  return commandLine;
}

bool Playing(const vantrel::Shell& shell) {
  return shell.State().GameMode == 1 && !shell.Parts().hud.LevelCompletePanel().open;
}

// The panel a won level shows, waiting for a key: the level's first frames run, then the level
// counts as won as if the hero had left through its exit.
bool LevelCompletePanel(const vantrel::Shell& shell) {
  if (shell.State().GameMode != 1) return false;
  if (shell.FramesRun() == kMenuWarmUpFrames) shell.Parts().world.Game().LevelWon = true;
  return shell.Parts().hud.LevelCompletePanel().open && shell.FramesRun() > 2 * kMenuWarmUpFrames;
}

void BM_MainMenu(benchmark::State& state) {
  platform::ManualClock clock;
  RunGame(
      state, vantrel::CommandLine{},
      [](const vantrel::Shell& shell) {
        return shell.State().GameMode == 0 && shell.FramesRun() > kMenuWarmUpFrames;
      },
      &clock);
}

void BM_LevelWorld0(benchmark::State& state) {
  RunGame(state, Replay("standard_00_first_steps_01.vrp"), Playing, nullptr);
}

void BM_LevelWorld1(benchmark::State& state) {
  RunGame(state, Replay("standard_00_first_steps_02.vrp"), Playing, nullptr);
}

void BM_LevelWorld2(benchmark::State& state) {
  RunGame(state, Replay("standard_00_first_steps_03.vrp"), Playing, nullptr);
}

void BM_LevelCompletePanel(benchmark::State& state) {
  platform::ManualClock clock;
  vantrel::CommandLine commandLine;
  commandLine.pack = std::string(VANTREL_GAME_DIR) + "/packs/standard/00_first_steps.lpk";
  commandLine.level = 1;
  RunGame(state, commandLine, LevelCompletePanel, &clock);
}

// A fixed count of frames: each run is a fresh game, and a replay has only so many.
BENCHMARK(BM_MainMenu)->Iterations(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelWorld0)->Iterations(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelWorld1)->Iterations(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelWorld2)->Iterations(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelCompletePanel)
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
