// Creating the program-wide objects and handing them to the shell.
#include "app/application.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "actors/object_assets.h"
#include "app/config.h"
#include "app/level_attempts.h"
#include "app/loading_screen.h"
#include "app/replay_run.h"
#include "app/saved_replays.h"
#include "app/shell.h"
#include "audio/sound_system.h"
#include "editor/editor_screen.h"
#include "hud/hud.h"
#include "input/device_input_source.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "menu/menu.h"
#include "platform/child_program.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/shell_open.h"
#include "platform/window.h"
#include "progress/progress.h"
#include "render/gl_render_backend.h"
#include "render/recording_backend.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world.h"
#include "world/world_digest.h"

namespace vantrel {

namespace {

constexpr int kBadStartLevel = 2;  // exit status: --level names a level the pack lacks
constexpr int kBadPack = 2;        // exit status: the --pack pack cannot be played

// OpenGL on the window; a checked replay draws every pass through the same calls onto a device
// that only counts them, so the animations and random draws of the drawing passes still happen.
std::unique_ptr<RenderBackend> DrawingDevice(const CommandLine& commandLine,
                                             platform::Window& window) {
  if (!commandLine.check) return std::make_unique<GlRenderBackend>(window);
  auto counting = std::make_unique<RecordingBackend>();
  counting->options.keepDrawing = false;
  return counting;
}

// What the exit status of the game started again to show a replay says of the showing.
Watched WatchedByStatus(int status) {
  if (status == kReplayToMenu) return Watched::kToMenu;
  return status == 0 ? Watched::kShown : Watched::kNotShown;
}

// Plays `file` in this game started once more (see below); the log says `what` and `name`.
Watched WatchReplay(const std::filesystem::path& file, const char* what, const std::string& name,
                    bool headless, platform::Window& window, platform::Log& log) {
  std::vector<std::string> args = {"--replay", file.string(), "--append-log"};
  if (headless) {
    args.push_back("--headless");
  } else {
    args.push_back(window.IsFullScreen() ? "--fullscreen" : "--windowed");
  }
  log.Write("%s: %s\n", what, name.c_str());
  std::string error;
  // The player has one game window at a time: this one, which draws nothing while it waits,
  // leaves the screen and the task bar, so that no click or Alt-Tab brings a still picture over
  // the replay; it comes back to the front where the player left it when the replay closes. It
  // still takes its messages meanwhile, so the desktop never finds it hung.
  if (!headless) window.Hide();
  const int status = platform::RunSelf(
      args, [&window] { window.DropMessages(); }, error);
  if (!headless) window.Show();
  if (status < 0) log.Write("%s: %s\n", what, error.c_str());
  if (status > 0 && status != kReplayToMenu) {
    log.Write("%s: the replay was not shown (status %d)\n", what, status);
  }
  return WatchedByStatus(status);
}

// The editor's proofs are checked by this game started once more, headless, on the device that
// only counts draws; the waiting window still takes its messages.
int CheckReplayFile(const std::string& file, platform::Window& window, platform::Log& log) {
  std::string error;
  const int status = platform::RunSelf(
      {"--replay", file, "--check", "--headless", "--append-log"},
      [&window] { window.DropMessages(); }, error);
  if (status < 0) log.Write("Proof check: %s\n", error.c_str());
  return status;
}

Watched WatchSolution(const std::string& solution, bool headless, platform::Window& window,
                      platform::Log& log) {
  return WatchReplay(platform::ResolvePath(solution), "Show me how", solution, headless, window,
                     log);
}

// Where the player's replays go: Data\Replays, which the path resolver sends to the player's
// data folder when the game is installed.
std::filesystem::path ReplaysFolder() {
  return platform::ResolvePath("Data\\Replays");
}

std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::string SavedReplayNote(const std::string& fileName) {
  // Enough of the name to know the level by (its pack and number come first); the log has all.
  constexpr std::size_t kShown = 28;
  std::string stem = fileName;
  const std::size_t dot = stem.rfind('.');
  if (dot != std::string::npos && dot > 0) stem.erase(dot);
  if (stem.size() > kShown) stem = stem.substr(0, kShown) + "...";
  return stem + " (Replays)";
}

namespace {

AttemptHooks AttemptActions(LevelAttempts& attempts, const ApplicationSetup& setup,
                            platform::Window& window, platform::Log& log) {
  AttemptHooks hooks;
  hooks.available = [&attempts] { return attempts.HasAttempt(); };
  hooks.frameEnded = [&attempts] { attempts.OnFrameEnded(); };
  hooks.watch = [&attempts, &setup, &window, &log] {
    std::string error;
    Watched watched = Watched::kNotShown;
    const auto show = [&](const std::string& file) {
      if (setup.showAttempt) {
        watched = WatchedByStatus(setup.showAttempt(file));
      } else {
        watched = WatchReplay(file, "Watch again", file, setup.commandLine.headless, window, log);
      }
      return watched != Watched::kNotShown;
    };
    if (!attempts.Watch(show, error)) log.Write("Watch again: %s\n", error.c_str());
    return watched;
  };
  hooks.save = [&attempts, &log](std::string& note) {
    std::string error;
    const std::filesystem::path file = attempts.SaveInto(ReplaysFolder(), LocalTimeStamp(), error);
    if (file.empty()) {
      log.Write("Save replay: not saved: %s\n", error.c_str());
      // The panel has room for the reason alone; the log names the file as well.
      const std::size_t reason = error.rfind(": ");
      note = reason == std::string::npos ? error : error.substr(reason + 2);
      return false;
    }
    log.Write("Save replay: %s\n", file.string().c_str());
    note = SavedReplayNote(file.filename().string());
    return true;
  };
  if (!setup.keepWonRuns) return hooks;
  hooks.won = [&attempts, &log] {
    std::string error;
    const std::filesystem::path file = attempts.KeepWon(ReplaysFolder(), error);
    if (file.empty()) log.Write("The won run was not kept: %s\n", error.c_str());
  };
  return hooks;
}

// A replay's panels offer the rows its recorded game offered, so that the keys walk them alike
// and Enter lands where the player's did: Show me how where the level has a solution, Watch again
// and Save replay from the frame the recorder began keeping the level's attempt, and Save replay
// grey once used. Nothing is shown or written.
void ReplayedAttemptRows(const ReplayRun& replay, const Progress& progress, RunOptions& options) {
  auto first = std::make_shared<long long>(0);  // the attempt's first frame, 0 for none
  options.levelSetup = [&replay, &progress, first](LevelSetup moment) {
    if (moment == LevelSetup::kBegins) return;
    const long long frames = replay.FramesBegun();
    *first = progress.PlayingAlone()                   ? 0
             : moment == LevelSetup::kEnteredThisFrame ? frames
                                                       : frames + 1;
  };
  options.attempts.available = [&replay, first] {
    return *first > 0 && replay.FramesBegun() >= *first && !replay.TakenOver();
  };
  options.attempts.save = [](std::string&) { return true; };
}

// A watched replay's game taken over is a normal game of that level from then on: the player's
// attempts at the levels entered after the take-over are recorded and can be watched again and
// saved, and Show me how shows a solution. Before it, the rows are the recorded game's.
void TakenOverAttempts(const ReplayRun& replay, LevelAttempts& attempts, AttemptHooks live,
                       const std::function<Watched(const std::string&)>& watchSolution,
                       RunOptions& options) {
  const std::function<void(LevelSetup)> recorded = options.levelSetup;
  const AttemptHooks rows = options.attempts;
  const auto takenOver = [&replay] { return replay.TakenOver(); };
  options.levelSetup = [takenOver, recorded, &attempts](LevelSetup moment) {
    takenOver() ? attempts.OnLevelSetup(moment) : recorded(moment);
  };
  options.attempts.available = [takenOver, live, rows] {
    return takenOver() ? live.available() : rows.available();
  };
  options.attempts.watch = [takenOver, live] {
    return takenOver() ? live.watch() : Watched::kShown;
  };
  options.attempts.save = [takenOver, live, rows](std::string& note) {
    return takenOver() ? live.save(note) : rows.save(note);
  };
  options.attempts.won = [takenOver, live] {
    if (takenOver() && live.won) live.won();
  };
  options.attempts.frameEnded = [takenOver, live] {
    if (takenOver()) live.frameEnded();
  };
  options.watchSolution = [takenOver, watchSolution](const std::string& solution) {
    return takenOver() ? watchSolution(solution) : Watched::kShown;
  };
}

}  // namespace

int RunApplication(const ApplicationSetup& setup) {
  const CommandLine& commandLine = setup.commandLine;
  if (commandLine.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SetMessageBoxesEnabled(false);
  }

  ShellState state;
  LevelGrids grids;
  platform::Log log;
  platform::Window window;
  platform::SystemClock systemClock;
  DeviceInputSource devices;
  // A recorded run hands the clock and the devices through its recorder; a replay replaces them.
  ReplayRun replay(commandLine, setup.clock != nullptr ? *setup.clock : systemClock,
                   setup.input != nullptr ? *setup.input : devices);
  replay.SetWatched(setup.watched);
  if (!replay.Prepare()) return replay.Refuse(log, setup.replayReport);
  if (setup.watch != nullptr) *setup.watch = replay.Watch();
  platform::Clock& clock = replay.Clock();
  // One generator for every random choice of the run, seeded as the replay was.
  const uint32_t fresh = commandLine.seed >= 0 ? static_cast<uint32_t>(commandLine.seed)
                                               : static_cast<uint32_t>(std::time(nullptr));
  const uint32_t seed = replay.Seed(fresh);
  platform::GameRandom random(seed);
  Renderer renderer(DrawingDevice(commandLine, window), log);
  renderer.SetRandom(random);
  InputDevice input(replay.Input());
  SoundSystem sound(&log);
  LoadingScreen loading(state, renderer);
  ProgressOptions progressOptions;
  progressOptions.runStrOverride = commandLine.pack;
  replay.Adjust(progressOptions);
  Progress progress(progressOptions);
  // A pack named on the command line is what the player asked for: one that cannot be played
  // ends the run with the reason, rather than a menu that leaves them guessing.
  if (!commandLine.pack.empty() && !replay.Replaying() && !progress.RunStrActive()) {
    std::fprintf(stderr, "vantrel: cannot play the pack %s: %s\n", commandLine.pack.c_str(),
                 progress.RunStrProblem().c_str());
    return kBadPack;
  }
  // A later level of the pack (recording a level's solution, looking at a level): placed before
  // a recording notes where it starts.
  if (commandLine.level > 0 &&
      !progress.SelectLevel(progress.CurrentPack(),
                            static_cast<int>(std::min<long>(commandLine.level - 1, INT32_MAX)))) {
    std::fprintf(stderr, "vantrel: the pack has no level %ld\n", commandLine.level);
    return kBadStartLevel;
  }
  if (!replay.Start(progress, seed)) return replay.Refuse(log, setup.replayReport);
  if (progress.RunStrActive() || replay.StartsAtLevelEntry()) state.GameMode = 1;
  sound.SetMusicVolume(progress.MusicVolume());
  sound.SetSoundVolume(progress.SoundVolume());
  GameState game;
  // The exit question's Yes ends the program the way closing the window does.
  // A headless run (the tests) never starts a browser.
  std::function<bool(const std::string&)> open;
  if (!commandLine.headless) {
    open = [](const std::string& target) { return platform::ShellOpen(target); };
  }
  MenuDevices menuDevices{renderer,        input, game,
                          random,          clock, [&window] { window.PostQuit(); },
                          std::move(open), {},    {}};
  // Show me how: the solution plays in this game started once more, in a window of its own, while
  // this one waits with its window answering. That run never writes the save, so a solution
  // watched counts for nothing. A replay being played shows none: its run has no second window.
  if (!replay.Replaying()) {
    menuDevices.watch = [&](const std::string& solution) {
      return WatchSolution(solution, commandLine.headless, window, log) != Watched::kNotShown;
    };
    menuDevices.savedReplays = [&progress] { return ListSavedReplays(progress); };
  }
  Menu menu(state, loading, progress, sound, menuDevices);
  menu.SeedMusicRandom(seed ^ 0x5EED5EEDu);
  WorldContext worldContext{state, game, grids, renderer, input, sound, random, log, loading};
  World world(worldContext);
  LevelMap levelMap(worldContext);
  Hud hud(worldContext, world.Assets());

  editor::EditorScreen editorScreen(
      {state, game, grids, renderer, input, progress, levelMap, world, hud, log});
  if (!commandLine.edit.empty()) {
    editorScreen.OpenAtStart(commandLine.edit,
                             static_cast<int>(std::clamp<long>(commandLine.level - 1, 0, 9999)));
    state.GameMode = editor::kEditorMode;
  }
  ShellParts parts{log,  window, clock,    renderer, input,   sound,         progress,
                   menu, world,  levelMap, hud,      loading, &editorScreen, &random};
  if (!replay.Replaying()) parts.paceClock = setup.clock != nullptr ? setup.clock : &systemClock;
  RunOptions options;
  options.fullScreen = commandLine.fullScreen;
  options.frames = commandLine.frames;
  options.afterFrame = setup.afterFrame;
  options.screenshot = commandLine.screenshot;
  options.appendLog = commandLine.appendLog;
  replay.Adjust(options);
  replay.Adjust(options, renderer, state);
  const auto watchSolution = [&](const std::string& solution) {
    return WatchSolution(solution, commandLine.headless, window, log);
  };
  std::unique_ptr<LevelAttempts> attempts;
  if (replay.Recorder() != nullptr) {
    options.watchSolution = watchSolution;
    attempts = std::make_unique<LevelAttempts>(*replay.Recorder(), progress, state, game, random,
                                               levelMap);
    options.levelSetup = [&attempts](LevelSetup moment) { attempts->OnLevelSetup(moment); };
    options.attempts = AttemptActions(*attempts, setup, window, log);
  } else if (replay.Replaying()) {
    // The recorded game offered a level's solution; the replay shows none again.
    options.watchSolution = [](const std::string&) { return Watched::kShown; };
    ReplayedAttemptRows(replay, progress, options);
    if (replay.TakenOverRecorder() != nullptr) {
      attempts = std::make_unique<LevelAttempts>(*replay.TakenOverRecorder(), progress, state, game,
                                                 random, levelMap);
      TakenOverAttempts(replay, *attempts, AttemptActions(*attempts, setup, window, log),
                        watchSolution, options);
    }
  }
  Shell shell(state, grids, parts, options);
  if (attempts) attempts->SetConfig(shell.Config());
  if (setup.attempts != nullptr) *setup.attempts = attempts.get();
  if (attempts) editorScreen.SetTestPlayRun([&attempts] { return attempts->Replay(); });
  editorScreen.SetReplayChecker([&setup, &window, &log](const std::string& file) {
    return setup.checkReplay ? setup.checkReplay(file) : CheckReplayFile(file, window, log);
  });
  // Whether the game is in full screen is the window's to say: Alt+Enter changes it at any time.
  menu.SetVideoSettings({&shell.MutableConfig().Depth, &shell.MutableConfig().VSync,
                         [&window] { return window.IsFullScreen(); }});
  // A replay plays the options screen as well, but the player's settings stay as they are.
  std::function<void(int)> storeSpeed;
  if (!replay.Replaying()) storeSpeed = [](int percent) { WriteGameSpeedConfig(percent); };
  menu.SetSpeedSetting({&shell.MutableConfig().GameSpeed, storeSpeed});
  const int status = shell.Main();
  const uint64_t digest = WorldDigest(world, grids, state, random);
  return replay.Finish(status, ReplayEnd{game.LevelWon, state.Lives, game.Score, digest},
                       setup.replayReport);
}

}  // namespace vantrel
