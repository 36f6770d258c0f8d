// The spine of the program: start-up, the message loop, the window procedure and the frame that
// runs the menu or the game and carries out every level change.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/config.h"
#include "app/frame_pacer.h"
#include "app/frame_timer.h"
#include "input/replay_file.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "platform/window.h"

namespace platform {
class Clock;
class GameRandom;
class Log;
}  // namespace platform

namespace vantrel::editor {
class EditorScreen;
}

namespace vantrel {

class Hud;
class InputDevice;
class LevelMap;
class LoadingScreen;
class Menu;
class Progress;
class Renderer;
class SoundSystem;
class World;

// The program-wide objects the shell drives. The application owns the real ones; tests hand in
// their own.
struct ShellParts {
  platform::Log& log;
  platform::Window& window;
  platform::Clock& clock;
  Renderer& renderer;
  InputDevice& input;
  SoundSystem& sound;
  Progress& progress;
  Menu& menu;
  World& world;
  LevelMap& levelMap;
  Hud& hud;
  LoadingScreen& loading;
  editor::EditorScreen* editor = nullptr;  // the level editor (GameMode 2); null without one
  platform::GameRandom* random = nullptr;  // the game's generator; needed for a level entry
  // The machine's time, for holding frames to their pace where the game's clock (`clock`) only
  // moves once a frame (a recorded game); null: `clock`.
  platform::Clock* paceClock = nullptr;
};

// The moments of a level set up for play, for the recording of the player's attempt.
enum class LevelSetup {
  kBegins,            // before the set-up draws anything from the generator
  kEnteredThisFrame,  // set up inside the running frame, which plays it
  kEnteredNextFrame,  // set up after the running frame's play; the next frame plays it
};

class FrameFeed;
class Shell;

// How a replay shown in a window of its own ended, for the game that waited meanwhile.
enum class Watched {
  kNotShown,
  kShown,
  // The player took the game over and went on to the menu: this game goes there as well.
  kToMenu,
};

// What the shell asks of the recording of the player's attempt at the level in play; each may be
// empty (a replay records none).
struct AttemptHooks {
  std::function<bool()> available;  // an attempt is recorded
  std::function<Watched()> watch;   // shows it; returns once the viewer has left
  // Writes it among the player's replays; true when written. `note`: the file under the replays
  // folder, or why it was not written.
  std::function<bool(std::string& note)> save;
  std::function<void()> won;  // the level has just been won: kept as the last won run
  // Each frame of play, once its update has read the input (the game may have just paused).
  std::function<void()> frameEnded;
};

// Settings given on the command line for this run only.
struct RunOptions {
  int fullScreen = -1;  // -1: as the settings file says; 0 windowed; 1 full screen
  long frames = -1;     // -1: until the window closes; otherwise close after this many frames
  std::function<void(Shell&)> afterFrame;  // called after each frame that ran to its end
  std::string screenshot;  // when set, the last frame drawn is written here as a PNG at the end
  // A recorded or replayed run: the messages pass through it and it sees every frame begin.
  FrameFeed* feed = nullptr;
  std::optional<int> debugCheats;  // replaces the settings file's DebugCheats (a replay's own)
  std::optional<int> gameSpeed;    // replaces the settings file's GameSpeed (a replay's own)
  // Drawn over every frame before it is shown (a watched replay's banner).
  std::function<void()> overlay;
  bool appendLog = false;   // the log is added to, not started anew
  std::string windowTitle;  // empty: the game's own name
  // Shows a level's solution (a game path) and returns once the viewer has left it; empty where
  // none can be shown.
  std::function<Watched(const std::string&)> watchSolution;
  AttemptHooks attempts;
  // Told of every level set up for play (not of a restart after a lost life).
  std::function<void(LevelSetup)> levelSetup;
  // A replay that starts at a level entered in a running game: once the first level start has
  // loaded everything, the level is set up again from this state (it needs ShellParts::random).
  std::optional<ReplayLevelEntry> levelEntry;
  // Frames held to the display or to MaxFps. A replay paces itself by its recorded times when it
  // is watched, and is checked as fast as it goes when it is not.
  bool paced = true;
};

class Shell {
 public:
  static constexpr int kScreenWidth = 800;
  static constexpr int kScreenHeight = 600;
  static constexpr uint32_t kStartupHoldMs = 3000;  // the title stays at least this long

  Shell(ShellState& state, LevelGrids& grids, const ShellParts& parts, RunOptions options = {});

  // The whole program after the objects exist: start-up, message loop, shutdown. Returns the
  // process's exit status.
  int Main();
  // Start-up in its fixed order; negative on failure.
  int InitApp();
  // Runs frames until the quit message is taken.
  void MessageLoop();
  void Frame();
  // While the feed holds the game back: the last frame's picture again, moving nothing.
  void Redraw();
  // After a frame is shown: waits for the display when it syncs, else for the MaxFps deadline.
  void PaceFrame();
  // What the window procedure does with one message.
  void WindowProc(const platform::WindowEvent& event);

  const AppConfig& Config() const { return config_; }
  AppConfig& MutableConfig() { return config_; }
  const FrameTimer& Timer() const { return timer_; }
  const FramePacer& Pacer() const { return pacer_; }
  long FramesRun() const { return framesRun_; }
  const ShellParts& Parts() const { return parts_; }
  const ShellState& State() const { return state_; }
  const LevelGrids& Grids() const { return grids_; }

 private:
  void LevelStart();
  void FinishLevel();
  void ReturnToMenu();
  void DepthToggle();
  // Carries out a level change within the pack, once Progress points at the new level: at once
  // in the same world, through a level start when the level is set in another world.
  void EnterSteppedLevel();
  // Releases the running world's pictures so that the next frame's level start loads those of
  // the level Progress points at (a new pack, or a level of another world).
  void LoadNextLevelsWorld();
  void FillGrids();
  // A replay's level entry: the level set up as it was in the recorded game.
  void ApplyLevelEntry(const ReplayLevelEntry& entry);
  void TellLevelSetup(LevelSetup moment);
  // Puts the level's objects back to the start of the level just loaded into the grids.
  void RestartObjects();
  void OnKeyDown(int key);
  // Test-play from the editor: the level runs as in a game until it is won or left.
  bool TestPlaying() const;
  void DrawGameLayers();
  // Whether the level Progress points at has a solution to show; the Escape panel offers it.
  void FindLevelSolution();
  void ShowMeHow();
  // Shows the replay the frame asked for, once the frame is on the screen.
  void WatchPending();
  // After a replay shown from the Escape panel: the player comes back to the panel, or goes to
  // the menu when they took the replay over and went there.
  void AfterWatching(Watched watched);
  // A headless run's last frame: the window closes without asking anything.
  void CloseAtFrameLimit();
  // The Escape panel's Watch again and Save replay, and keeping a won run.
  void AttemptRequests();
  // The next message from the window, or from the feed when a run is recorded or replayed.
  bool TakeMessage(platform::WindowEvent& event, bool wait);
  // Keys held in the editor and the menu are let go of without their releases acting: the
  // releases may have gone to another window or been dropped with a wait's messages.
  void ForgetHeldKeys();
  // Forgets them once the window has dropped messages since the last look.
  void ForgetKeysAfterDrops();

  ShellState& state_;
  LevelGrids& grids_;
  ShellParts parts_;
  RunOptions options_;
  AppConfig config_;
  FrameTimer timer_;
  FramePacer pacer_;
  long framesRun_ = 0;
  bool wonKept_ = false;       // the level's win has been handed to AttemptHooks::won
  bool savedInPause_ = false;  // the attempt saved last was saved while the game was paused
  enum class PendingWatch { kNone, kSolution, kAttempt };
  PendingWatch pendingWatch_ = PendingWatch::kNone;
  unsigned dropsSeen_ = 0;  // the window's MessagesDropped when last looked at
};

}  // namespace vantrel
