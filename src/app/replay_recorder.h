// Writing a replay while the game is played: the clock, the input and the window messages of
// every frame, as the game was handed them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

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
  // Records to `file` what the run takes from `clock` and `devices`; both must outlive it.
  ReplayRecorder(std::filesystem::path file, platform::Clock& clock, InputSource& devices);

  // Opens the file's temporary twin and writes the header. False, with `error`, when it cannot.
  bool Start(const ReplayHeader& header, std::string& error);
  platform::Clock& Clock() { return clock_; }
  InputSource& Input() { return input_; }

  bool Poll(platform::Window& window, platform::WindowEvent& out) override;
  bool Wait(platform::Window& window, platform::WindowEvent& out) override;
  void BeginFrame() override;
  long long Frames() const { return frames_; }

  // Writes the last frame and the end line and puts the file in place. False, with `error`, when
  // the file could not be written; an older file of the same name is then left as it was.
  bool Finish(ReplayOutcome outcome, std::string& error);

 private:
  void Take(platform::WindowEvent& event);
  void WriteRecord();

  std::filesystem::path file_;
  std::filesystem::path partial_;
  std::ofstream out_;
  FrameLatchedClock clock_;
  RecordingInputSource input_;
  FrameInput previous_;  // what the record before this one handed out
  ReplayFrame record_;   // this frame's milliseconds and the messages taken after it
  long long frames_ = 0;
};

}  // namespace vantrel
