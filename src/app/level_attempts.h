// The player's own last attempt at the level in play: recorded in memory from the level's start
// (from the menu, after the level before, or a pack's next world) through every life lost on it,
// and written out as a replay to watch again, to share, or to keep as the player's last won run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "input/replay_file.h"

namespace platform {
class GameRandom;
}

namespace vantrel {

class LevelMap;
class Progress;
class ReplayRecorder;
struct AppConfig;
struct GameState;
struct ShellState;

class LevelAttempts {
 public:
  // Everything must outlive this; `config` is the shell's (its speed and DebugCheats).
  LevelAttempts(ReplayRecorder& recorder, Progress& progress, const ShellState& state,
                const GameState& game, const platform::GameRandom& random,
                const LevelMap& levelMap);
  void SetConfig(const AppConfig& config) { config_ = &config; }

  // The shell's level set-up moments (RunOptions::levelSetup).
  void OnLevelSetup(LevelSetup moment);
  bool HasAttempt() const;
  // As each frame of play ends (its input read): counts its time as played when the game's clock
  // ran, and notes where a pause begins.
  void OnFrameEnded();
  // The attempt through the frame now running, as a replay file's text; empty when none.
  std::string Replay() const;
  // The attempt as Watch again and Save replay give it: while the game is paused, it ends with
  // the frame the pause began in, so that it shows the play and not the panel; otherwise as
  // Replay.
  std::string ShownReplay() const;

  // Writes the attempt (as ShownReplay gives it) into `folder` under a name made of the pack, the
  // level and `stamp`, by write and rename; returns the file, or empty with `error`. With a
  // `stamp` an older file is never replaced: a name already taken gets "-2", "-3" and so on after
  // it. Without one the file of that name is replaced.
  std::filesystem::path SaveInto(const std::filesystem::path& folder, const std::string& stamp,
                                 std::string& error) const;
  // Keeps the attempt (a won one) as the player's last won run of this level, in a folder of
  // its own per player, named by a hash of the player's name so that no name can shape a path.
  std::filesystem::path KeepWon(const std::filesystem::path& replaysFolder,
                                std::string& error) const;

  // Writes the attempt into a folder of its own in the system's temporary folder, hands its path
  // to `show` (which plays it and returns once the viewer has left) and removes it again. False,
  // with `error`, when it could not be written or `show` said it was not shown.
  bool Watch(const std::function<bool(const std::string&)>& show, std::string& error) const;

  // The folder name for a player's won runs: "player-" and the name's hash (16 hex digits).
  static std::string PlayerFolderName(const std::string& utf8Name);

 private:
  std::string PlayerName() const;
  ReplayOutcome Outcome() const;
  // "<pack's folder>_<pack file name>_<level, from 1>", of letters, digits, '-' and '_' only.
  std::string LevelName() const;

  ReplayRecorder& recorder_;
  Progress& progress_;
  const ShellState& state_;
  const GameState& game_;
  const platform::GameRandom& random_;
  const LevelMap& levelMap_;
  const AppConfig* config_ = nullptr;
  uint32_t randomBefore_ = 0;
  std::vector<double> skyBefore_;
  bool pausedBefore_ = false;  // the game was paused as the frame before ended
};

}  // namespace vantrel
