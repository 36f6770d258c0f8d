// Recording a run while the game is played: the clock, the input and the window messages of
// every frame, as the game was handed them — to a file for the whole run (--record), and in
// memory from the start of the level being played (the player's own last attempt).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_feed.h"
#include "input/frame_input.h"
#include "input/recording_input_source.h"
#include "input/replay_file.h"
#include "platform/clock.h"

namespace vantrel {

// The clock of a recorded run. Before the first frame it is the clock it wraps; from then on the
// game sees one time per frame, taken as the frame begins, so the replay can say exactly how far
// each frame moved it.
class FrameLatchedClock final : public platform::Clock {
 public:
  explicit FrameLatchedClock(platform::Clock& inner) : inner_(inner) {}
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override { inner_.Sleep(ms); }
  // The deadline is in the time this clock hands out; the wrapped clock runs `offset_` ahead.
  void SleepUntil(uint32_t deadline) override { inner_.SleepUntil(deadline + offset_); }
  // Takes the time for the frame that begins: milliseconds since the last time handed out (0 if
  // none was), at most kMaxFrameMs. A longer gap (the machine slept) counts as kMaxFrameMs for
  // the game as well, so that the replay and the recorded run agree.
  uint32_t Latch();

 private:
  platform::Clock& inner_;
  bool latched_ = false;
  bool anyRead_ = false;
  uint32_t now_ = 0;     // the last time handed out
  uint32_t offset_ = 0;  // milliseconds dropped by long gaps
};

class ReplayRecorder final : public FrameFeed {
 public:
  // Records what the run takes from `clock` and `devices`; both must outlive it.
  ReplayRecorder(platform::Clock& clock, InputSource& devices);

  // Writes the whole run to `file` as well: opens the file's temporary twin and writes the
  // header. False, with `error`, when it cannot.
  bool Start(std::filesystem::path file, const ReplayHeader& header, std::string& error);
  platform::Clock& Clock() { return clock_; }
  InputSource& Input() { return input_; }

  bool Poll(platform::Window& window, platform::WindowEvent& out) override;
  bool Wait(platform::Window& window, platform::WindowEvent& out) override;
  void BeginFrame() override;
  long long Frames() const { return frames_; }

  // Writes the last frame and the end line and puts the file in place. False, with `error`, when
  // the file could not be written; an older file of the same name is then left as it was.
  bool Finish(ReplayOutcome outcome, std::string& error);

  // A level has just been set up and play on it begins: the attempt kept in memory starts anew,
  // with `header` (its `entry` set) as the replay's header. `thisFrame`: the set-up ran inside
  // the frame now running, before its play; otherwise after it, and play begins next frame.
  void LevelEntered(const ReplayHeader& header, bool thisFrame);
  // No attempt is kept until the next level entered.
  void ForgetAttempt() {
    attemptFirst_ = 0;
    attemptLines_.clear();
    pause_.reset();
  }
  bool HasAttempt() const { return attemptFirst_ > 0 && frames_ >= attemptFirst_; }
  // The attempt so far, through the frame now running, as a whole replay ending with `outcome`
  // (its frame count is filled in) and naming `data` as the files it depends on. Call it once
  // the frame has read its input. Empty when no level has been entered.
  std::string Attempt(ReplayOutcome outcome, const std::vector<ReplayDataFile>& data) const;
  // The frame now running moved the game by `ms` milliseconds of play.
  void CountPlayed(double ms);
  // The game has just been paused, the attempt standing at `outcome`: until the next level is
  // entered, AttemptToPause gives the attempt through this frame. Call it once the frame has
  // read its input.
  void MarkPause(ReplayOutcome outcome);
  // The attempt through the frame its last pause began in, as Attempt gives it then; empty when
  // it has not been paused.
  std::string AttemptToPause(const std::vector<ReplayDataFile>& data) const;

 private:
  void Take(platform::WindowEvent& event);
  void WriteRecord();
  // The frame now running as its line will read, without the messages taken after it.
  std::string CurrentFrameLine() const;
  std::string AttemptText(const ReplayOutcome& outcome, const std::vector<ReplayDataFile>& data,
                          std::size_t lines, const std::string& lastFrame, double playedMs) const;

  std::filesystem::path file_;
  std::filesystem::path partial_;
  std::ofstream out_;
  FrameLatchedClock clock_;
  RecordingInputSource input_;
  FrameInput previous_;  // what the record before this one handed out
  ReplayFrame record_;   // this frame's milliseconds and the messages taken after it
  long long frames_ = 0;

  ReplayHeader attemptHeader_;
  long long attemptFirst_ = 0;  // the attempt's first frame; 0: none yet
  std::string attemptLines_;    // its start-up line and the frames written since
  double playedMs_ = 0;         // the attempt's milliseconds of play
  // Where the attempt stood as its last pause began.
  struct Pause {
    std::size_t lines = 0;  // of attemptLines_
    std::string frame;      // the frame the pause began in
    ReplayOutcome outcome;  // its frames counted
    double playedMs = 0;
  };
  std::optional<Pause> pause_;
  FrameInput lastInput_;                             // the input of the last record written
  std::vector<platform::WindowEvent> lastMessages_;  // and the messages taken after it
};

}  // namespace vantrel
