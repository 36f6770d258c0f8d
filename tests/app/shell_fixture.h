// Recording stand-ins for everything the shell drives, and a fixture that owns them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/object_assets.h"
#include "app/loading_screen.h"
#include "app/shell.h"
#include "audio/sound_system.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/window.h"
#include "progress/progress.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world.h"

namespace vantrel::testing {

using Trace = std::vector<std::string>;

// Calls that act on the device append to the shared trace, while the queries answer from the
// public flags below and leave no entry. A test sets the flags before the shell runs.
class RecRenderer : public Renderer {
 public:
  RecRenderer(platform::Window& w, platform::Log& l, Trace& t) : Renderer(w, l), trace(t) {}
  // The sizes are dropped and the entry keeps depth and vsync, so 32 bits without sync reads
  // "InitD3D 32 0". Setting initResult makes start-up fail at this point.
  int InitD3D(int, int, int depth, int vsync) override {
    trace.push_back("InitD3D " + std::to_string(depth) + " " + std::to_string(vsync));
    return initResult;
  }
  int ReInitD3D(int, int, int depth, int vsync) override {
    trace.push_back("ReInitD3D " + std::to_string(depth) + " " + std::to_string(vsync));
    return 0;
  }
  void Cleanup() override { trace.push_back("Cleanup"); }
  // True means the device is lost, not that it is fine.
  bool CheckDevice() override { return deviceLost; }
  bool HasDevice() const override { return true; }
  bool VsyncInForce() const override { return vsyncInForce; }
  int BeginScene() override { return Rec("BeginScene"); }
  int EndScene() override { return Rec("EndScene"); }
  int Present() override { return Rec("Present"); }
  // The colour is always eight upper-case hex digits, so opaque black is recorded as "Clear
  // FF000000".
  int Clear(uint32_t argb) override {
    char text[32];
    std::snprintf(text, sizeof text, "Clear %08X", argb);
    return Rec(text);
  }
  void DrawFPS(int, int, uint32_t) override { trace.push_back("DrawFPS"); }
  // Leaves no entry, so the exact frame traces in the tests do not have to list it.
  void StepShake() override {}
  void ResetShake() override { trace.push_back("ResetShake"); }

  int Rec(const std::string& what) {
    trace.push_back(what);
    return 0;
  }
  Trace& trace;
  int initResult = 0;
  bool deviceLost = false;
  bool vsyncInForce = false;
};

class RecInput : public InputDevice {
 public:
  explicit RecInput(Trace& t) : trace(t) {}
  int Create() override {
    trace.push_back("Input.Create");
    return createResult;
  }
  // Unlike Create and Release, this also runs the base method, so the device's own acquired state
  // still changes.
  int SetAcquired(bool on) override {
    trace.push_back(on ? "Input.Acquire" : "Input.Unacquire");
    return InputDevice::SetAcquired(on);
  }
  void Release() override { trace.push_back("Input.Release"); }
  Trace& trace;
  int createResult = 0;
};

class RecSound : public SoundSystem {
 public:
  explicit RecSound(Trace& t) : trace(t) {}
  void LoadSoundEffects() override { trace.push_back("Sound.Load"); }
  bool HasMusic() const override { return hasMusic; }
  void StopMusic() override { trace.push_back("Music.Stop"); }
  void PauseMusic() override { trace.push_back("Music.Pause"); }
  // std::to_string prints a bool as 1 or 0, which gives entries such as "Music.Play loop=1
  // restart=0". The two integers are not recorded.
  void PlayMusic(bool loop, int, int, bool restart) override {
    trace.push_back("Music.Play loop=" + std::to_string(loop) +
                    " restart=" + std::to_string(restart));
  }
  void StopAllSamples() override { trace.push_back("StopAllSamples"); }
  Trace& trace;
  bool hasMusic = false;
};

// A library of packs given by their level counts; the levels of pack P are set in world P % 3
// unless `worlds` names another for a level, and level L of pack P has a tile layer whose first
// word is 100 * P + L, so a test can tell which level was loaded.
class RecProgress : public Progress {
 public:
  RecProgress(Trace& t, std::vector<int> levelCounts)
      : Progress(NoFiles()), trace(t), counts(std::move(levelCounts)) {}
  // Static because it is called for the base class's constructor argument, before any member of
  // this class exists.
  static ProgressOptions NoFiles() {
    ProgressOptions options;
    options.useFiles = false;
    return options;
  }
  int Category() const override { return category; }
  int CurrentPack() const override { return pack; }
  // The entry is made before the range check, so a refused choice shows in the trace too. With two
  // packs, "SelectLevel 2 0" is recorded, false comes back, and pack and level keep their values.
  bool SelectLevel(int p, int l) override {
    trace.push_back("SelectLevel " + std::to_string(p) + " " + std::to_string(l));
    // The pack is tested before counts[p] is read, since an index outside the vector would be
    // undefined behaviour.
    if (p < 0 || p >= static_cast<int>(counts.size()) || l < 0 || l >= counts[p]) return false;
    pack = p;
    level = l;
    return true;
  }
  // With `apply` false the call is recorded and nothing moves. At either end of the pack the level
  // stays put and the result is still true, so the return value does not tell whether a step was
  // made.
  bool StepLevel(bool apply, bool backwards) override {
    trace.push_back(backwards ? "StepLevel back" : "StepLevel forward");
    if (apply && backwards && level > 0) --level;
    if (apply && !backwards && level < counts[pack] - 1) ++level;
    return true;
  }
  bool IsLastLevel() const override { return level >= counts[pack] - 1; }
  bool IsIntroPack() const override { return pack == 0; }
  // An entry in `worlds` wins over the rule. With {{0, 1}, 2} level 1 of pack 0 is in world 2,
  // while level 0 of that pack falls back to 0 % 3 = 0.
  int WorldIndex() const override {
    const auto named = worlds.find({pack, level});
    return named != worlds.end() ? named->second : pack % 3;
  }
  int LevelIndex() const override { return level; }
  LayerGrid TileLayer() const override {
    LayerGrid g{};
    g[0] = static_cast<uint16_t>(100 * pack + level);
    return g;
  }
  // Uses word 1 and a value one higher than the tile layer's, so swapped layers are noticed: pack
  // 1, level 1 gives 101 in tiles[0] and 102 in gems[1].
  LayerGrid GemLayer() const override {
    LayerGrid g{};
    g[1] = static_cast<uint16_t>(100 * pack + level + 1);
    return g;
  }
  void RecordReachedLevel() override { trace.push_back("RecordReachedLevel"); }
  void UnlockAllLevels() override { trace.push_back("UnlockAllLevels"); }

  Trace& trace;
  std::vector<int> counts;
  std::map<std::pair<int, int>, int> worlds;  // (pack, level) -> world, where not pack % 3
  // Tests write pack and level directly to jump to a place without leaving a SelectLevel entry.
  int pack = 0;
  int level = 0;
  int category = 1;
};

class RecMenu : public Menu {
 public:
  RecMenu(ShellState& s, LoadingStages& l, Progress& p, SoundSystem& a, Trace& t)
      : Menu(s, l, p, a), trace(t) {}
  // The real Init runs as well, because activation resumes the music in the menu only after the
  // menu has been initialised.
  int Init() override {
    trace.push_back("Menu.Init");
    return Menu::Init();
  }
  void UpdateAndDraw() override { trace.push_back("Menu.UpdateAndDraw"); }
  void Release() override {
    trace.push_back("Menu.Release");
    Menu::Release();
  }
  // The base handler is not called, so a key has no menu effect of its own. The one exception is
  // startGameOnKey, which sets the same two state fields that a test sets to start a game.
  void OnKeyDown(int key, int) override {
    trace.push_back("Menu.KeyDown " + std::to_string(key));
    // Zero switches this off, so a key code of 0 cannot start a game.
    if (startGameOnKey != 0 && key == startGameOnKey) {
      state_.GameMode = 1;
      state_.LevelStartPending = true;
    }
  }
  void OnKeyUp(int key) override { trace.push_back("Menu.KeyUp " + std::to_string(key)); }
  // The character is recorded as its number: 0xE9 becomes "Menu.Text 233".
  void OnText(char16_t c) override { trace.push_back("Menu.Text " + std::to_string(int{c})); }
  void UpdateMusic(bool forced) override {
    trace.push_back(std::string("Menu.UpdateMusic ") + (forced ? "1" : "0"));
  }
  Trace& trace;
  int startGameOnKey = 0;  // the key that makes this menu start a game
};

class RecAssets : public ObjectAssets {
 public:
  explicit RecAssets(Trace& t) : trace(t) {}
  int LoadWorldSprites() override {
    trace.push_back("Assets.LoadWorldSprites");
    return 0;
  }
  int LoadBonusImages() override {
    trace.push_back("Assets.LoadBonusImages");
    return 0;
  }
  void ReleaseWorldSprites() override { trace.push_back("Assets.ReleaseWorldSprites"); }
  Trace& trace;
};

class RecWorld : public World {
 public:
  RecWorld(WorldContext& c, LoadingStages& l, Trace& t)
      : World(c, Parts(t)), loading(l), trace(t) {}
  // Static for the base constructor's sake, like NoFiles. The recording assets passed here write
  // to the same trace, so sprite loading shows up in order among the world's own calls.
  static WorldParts Parts(Trace& t) {
    WorldParts parts;
    parts.assets = std::make_unique<RecAssets>(t);
    return parts;
  }
  // The loading stages the real Init shows, without loading or spawning anything.
  int Init() override {
    trace.push_back("World.Init");
    // Stages 4 to 7 therefore appear in a trace only when Init runs; a level start that goes
    // through Restart has none of them.
    for (int stage = 4; stage <= 7; ++stage) loading.ShowLoadingStage(stage);
    return 0;
  }
  void Update() override { trace.push_back("World.Update"); }
  void RenderLayer(int layer) override { trace.push_back("World.Render " + std::to_string(layer)); }
  void Restart() override { trace.push_back("World.Restart"); }
  void Release() override { trace.push_back("World.Release"); }
  LoadingStages& loading;
  Trace& trace;
};

class RecLevelMap : public LevelMap {
 public:
  explicit RecLevelMap(Trace& t) : trace(t) {}
  int Init() override { return Rec("LevelMap.Init"); }
  void Update() override { Rec("LevelMap.Update"); }
  void RenderLayer(int layer) override { Rec("LevelMap.Render " + std::to_string(layer)); }
  void Restart() override { Rec("LevelMap.Restart"); }
  void Release() override { Rec("LevelMap.Release"); }
  int Rec(const std::string& what) {
    trace.push_back(what);
    return 0;
  }
  Trace& trace;
};

class RecHud : public Hud {
 public:
  RecHud(WorldContext& c, ObjectAssets& a, Trace& t) : Hud(c, a), trace(t) {}
  int Init() override { return Rec("Hud.Init"); }
  void Update() override { Rec("Hud.Update"); }
  void Render() override { Rec("Hud.Render"); }
  void Reset() override { Rec("Hud.Reset"); }
  void Release() override { Rec("Hud.Release"); }
  int Rec(const std::string& what) {
    trace.push_back(what);
    return 0;
  }
  Trace& trace;
};

class RecLoading : public LoadingScreen {
 public:
  RecLoading(ShellState& s, Renderer& r, Trace& t) : LoadingScreen(s, r), trace(t) {}
  // The number comes from the shared state at the time of the call, so the state must already hold
  // the new stage when the screen is drawn.
  void DrawLoadingScreen(bool) override {
    trace.push_back("Stage " + std::to_string(state_.LoadingStage));
  }
  void LoadLoadingImages() override { trace.push_back("Loading.LoadImages"); }
  void ReleaseLoadingImages() override { trace.push_back("Loading.ReleaseImages"); }
  void LoadStartupImages() override { trace.push_back("Loading.LoadStartup"); }
  void ReleaseStartupImages() override { trace.push_back("Loading.ReleaseStartup"); }
  Trace& trace;
};

// Runs each test in a fresh folder with a Data/Config/Config.ini of the test's choosing.
class ShellTest : public ::testing::Test {
 protected:
  // Process id and test name keep tests that run side by side apart. The name of a parameterised
  // test contains a slash, so the folder may be nested, and create_directories makes the levels in
  // between.
  ShellTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("vantrel_shell_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Remembered before the directory changes, so that the destructor can go back.
    previous_ = std::filesystem::current_path();
    // Removes what an earlier run with the same name may have left, which would otherwise be read
    // as this test's settings or log.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Data" / "Config");
    // Relative paths such as Data/Config/Config.ini now lead into the test's folder. The members
    // below were constructed before this body began, so none of them had the folder as working
    // directory in its constructor.
    std::filesystem::current_path(folder_);
  }
  ~ShellTest() override {
    // Leaves the folder before deleting it. The shell and its parts are destroyed after this body,
    // when the folder is already gone.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  void WriteConfig(const std::string& body);
  std::string ReadFile(const std::string& path) const;

  // Builds the shell over the stand-ins; the settings are those of the config file when
  // `readConfig`, else the given ones.
  Shell& MakeShell(RunOptions options = {});
  // Count of `what` in the trace.
  int Count(const std::string& what) const;
  // The trace from the first `from` on, up to and including the next `to`.
  Trace Slice(const std::string& from, const std::string& to) const;

  std::filesystem::path folder_;
  std::filesystem::path previous_;
  // Declaration order matters from here on: members are built from top to bottom, and the later
  // ones take references to the earlier ones.
  Trace trace;
  ShellState state;
  LevelGrids grids;
  platform::Log log;
  platform::Window window;
  // Time starts at 1000 ms and does not pass by itself, so the expected times in the tests are
  // exact.
  platform::ManualClock clock{1000};
  RecRenderer renderer{window, log, trace};
  RecInput input{trace};
  RecSound sound{trace};
  RecLoading loading{state, renderer, trace};
  // Pack 0 has levels 0 to 2 and pack 1 has levels 0 and 1; there is no pack 2.
  RecProgress progress{trace, {3, 2}};
  RecMenu menu{state, loading, progress, sound, trace};
  GameState game;
  platform::GameRandom random{1};
  WorldContext worldContext{state, game, grids, renderer, input, sound, random, log, loading};
  RecWorld world{worldContext, loading, trace};
  RecLevelMap levelMap{trace};
  // Calls world.Assets() while being built, so `world` has to be declared above it.
  RecHud hud{worldContext, world.Assets(), trace};
  // Null until MakeShell is called. Declared last so that it is destroyed first, while the parts
  // it refers to are still alive.
  std::unique_ptr<Shell> shell;
};

}  // namespace vantrel::testing
