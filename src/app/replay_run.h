// What --record and --replay add to a run of the game. An ordinary run has neither, and then
// every step here hands back what it was given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "input/replay_file.h"

namespace platform {
class Clock;
class Log;
}  // namespace platform

namespace vantrel {

class InputSource;
class Progress;
class Renderer;
class ReplayControlsFile;
class ReplayPlayer;
class ReplayRecorder;
class ReplayWatch;
class WatchBanner;
struct ShellState;
struct ProgressOptions;
struct RunOptions;

// Exit status of a replay that was refused or did not end as recorded.
inline constexpr int kReplayMismatch = 3;
// What RunApplication returns when the viewer asked for a watched replay to start again.
inline constexpr int kReplayRestart = 4;
// What it returns when a game taken over from a watched replay went back to the menu: the game
// that showed the replay goes to its menu as well.
inline constexpr int kReplayToMenu = 5;

// How a replay run went, for the test runner.
struct ReplayReport {
  bool refused = false;  // the replay never started: see `message`
  bool viewerLeft = false;
  long long takenOverAt = 0;  // the frame the viewer took the game over at; 0 when not
  std::string message;        // why it was refused or differs; empty when it ended as recorded
  ReplayOutcome recorded;
  ReplayOutcome played;
  uint64_t worldDigest = 0;  // the world as the replay left it (see WorldDigest)
};

// How the run left the game.
struct ReplayEnd {
  bool won = false;
  int lives = 0;
  int score = 0;
  uint64_t worldDigest = 0;
};

class ReplayRun {
 public:
  // `clock` and `devices` are what the run uses when it is not a replay; both must outlive this.
  ReplayRun(const CommandLine& commandLine, platform::Clock& clock, InputSource& devices);
  ~ReplayRun();

  // Reads and checks the replay's lines (its data is checked by Start). False when refused.
  bool Prepare();
  // A replay is being played: what it does must not change the player's settings.
  bool Replaying() const { return player_ != nullptr; }
  // Before Prepare: the replay is watched with the viewer's controls and banner even headless
  // (a replay in a window always is).
  void SetWatched(bool watched) { watched_ = watched; }
  // What records the game being played (every run but a replay); null in a replay.
  ReplayRecorder* Recorder() { return recorder_.get(); }
  // A replay that starts at a level entered in a running game goes straight into play.
  bool StartsAtLevelEntry() const;
  // The viewer's controls of a watched replay; null otherwise.
  ReplayWatch* Watch() { return watch_.get(); }
  // The frames the replay has begun so far (0 when not a replay), and whether the viewer has
  // taken the game over.
  long long FramesBegun() const;
  bool TakenOver() const;
  // The recorder of a watched replay's game from its take-over on; null when not watched.
  ReplayRecorder* TakenOverRecorder();
  // Once the game's objects exist: the banner of a watched replay goes over every frame, and a
  // game taken over ends when it goes back to the menu.
  void Adjust(RunOptions& options, Renderer& renderer, const ShellState& state);
  // The seed of the game's generator: the recorded one in a replay, `fresh` otherwise.
  uint32_t Seed(uint32_t fresh) const;
  platform::Clock& Clock();
  InputSource& Input();
  // A replay starts in its own pack and, being watched rather than played, never writes the
  // player's save file.
  void Adjust(ProgressOptions& options) const;
  void Adjust(RunOptions& options);
  // Once the library is read: a recording writes its header; a replay is checked against this
  // game's data and placed at its starting level. False when the run cannot go on.
  bool Start(Progress& progress, uint32_t seed);

  // Tells the player and the log why the run did not start; returns the exit status.
  int Refuse(platform::Log& log, ReplayReport* report) const;
  // After the run: the recording's end line, or the replay's outcome against the recorded one
  // (printed as one line) and the world's digest (one more line). Returns the exit status:
  // `status` unless the recording could not be written or the replay did not end as recorded.
  int Finish(int status, const ReplayEnd& end, ReplayReport* report);

 private:
  const CommandLine& commandLine_;
  platform::Clock& clock_;
  InputSource& devices_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<ReplayPlayer> player_;
  bool watched_ = false;
  std::unique_ptr<ReplayWatch> watch_;
  std::unique_ptr<WatchBanner> banner_;
  std::unique_ptr<ReplayControlsFile> controls_;  // the replay's own controls, while it plays
  std::string error_;
  int refusedStatus_ = kReplayMismatch;
};

}  // namespace vantrel
