// The running program's shared state: the flags through which the menu, the in-game interface and
// the world ask the shell for level changes, and the per-frame values every part reads.
#pragma once

#include <string>

namespace vantrel {

inline constexpr int kEditorGameMode = 2;

// Only the shell's frame carries out level changes; everyone else only raises these flags.
struct ShellState {
  int GameMode = 0;         // 0 menu, 1 in game, kEditorGameMode the level editor
  bool AppRunning = false;  // the window is not minimised: frames run
  bool LevelStartPending = true;
  bool ReturnToMenuRequested = false;
  // The level in play has a shipped solution to show, and the player asked for it (the Escape
  // panel's Show me how); the shell shows it and clears the request.
  bool LevelSolutionAvailable = false;
  bool ShowMeHowRequested = false;
  // The player's own attempt at the level is recorded (AttemptSaved: and saved since it began);
  // the panels offer it to watch again or to save, and the shell does what is asked.
  bool AttemptAvailable = false;
  bool AttemptSaved = false;
  bool WatchAgainRequested = false;
  bool SaveReplayRequested = false;
  // What became of the last Save replay, for the panel it was chosen on: the file's name under
  // the replays folder, or why it was not written (SaveReplayFailed); empty until one is asked.
  std::string SaveReplayNote;
  bool SaveReplayFailed = false;
  bool MenuReloadPending = false;
  bool DepthToggleRequested = false;
  bool LevelCompleted = false;
  int RestartState = 0;  // 0 nothing, 1 fading out after a death, 2 restart now
  bool PackAdvanced = false;
  int Lives = 5;
  int CurrentWorld = 0;
  int CurrentLevelIndex = 0;
  bool LastLevelOfPack = false;
  bool IntroPack = false;
  std::string PackPath;  // the running pack's file ("packs\\standard\\…"); empty in a test-play
  bool KidsMode = false;
  int LoadingStage = 0;  // 0..8
  double FrameStep = 0;  // ticks of game time this frame (0 while paused)
  double PanelStep = 0;  // ticks of interface time this frame
  bool GamePaused = false;
};

// Draws the loading screen at a stage: a whole frame, drawn from inside loading code.
class LoadingStages {
 public:
  virtual ~LoadingStages() = default;
  // Stages outside 0..8 are ignored.
  virtual void ShowLoadingStage(int stage) = 0;
};

}  // namespace vantrel
