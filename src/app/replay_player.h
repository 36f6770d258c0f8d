// Playing a replay back: the recorded clock, input and window messages handed to the game frame
// by frame in place of the machine's, and what went out of step.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/frame_feed.h"
#include "input/frame_input.h"
#include "input/replay_file.h"
#include "input/replay_input_source.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace vantrel {

class ReplayPlayer final : public FrameFeed {
 public:
  // `paced`: frames are held back to the recorded pace, for a replay watched in a window; a
  // headless replay runs as fast as it can.
  ReplayPlayer(std::filesystem::path file, bool paced);

  // Reads the whole file to check it, then opens it again to play. False, with Error(), when the
  // file cannot be read or is refused.
  bool Load();
  const std::string& Error() const { return error_; }
  const ReplayHeader& Header() const { return header_; }
  const ReplayOutcome& Recorded() const { return recorded_; }

  platform::Clock& Clock() { return clock_; }
  InputSource& Input() { return input_; }

  // The window's own messages are not the game's during a replay: only Escape and closing the
  // window reach the player, and both end the replay.
  bool Poll(platform::Window& window, platform::WindowEvent& out) override;
  bool Wait(platform::Window& window, platform::WindowEvent& out) override;
  void BeginFrame() override;

  long long FramesBegun() const { return framesBegun_; }
  // The recording holds a frame after the one running.
  bool HasNextFrame() const { return haveNext_; }
  // A watched replay: the viewer's key-downs go to `keys` (Escape and closing still leave).
  void SetViewerKeys(std::function<void(int)> keys) { viewerKeys_ = std::move(keys); }
  // The pace, in percent of the recorded one; a new pace (or a pause that ended) starts anew.
  void SetPace(int percent);
  void RestartPace() { paceStarted_ = false; }
  bool ViewerLeft() const { return viewerLeft_; }
  // Empty while the game followed the recording; otherwise how it left it.
  const std::string& OutOfStep() const { return outOfStep_; }

 private:
  void ReadAhead();
  void TakeViewerMessages(platform::Window& window);
  void Pace(uint32_t elapsedMs);
  void LoseStep(const std::string& why);

  std::filesystem::path file_;
  bool paced_;
  std::string error_;
  ReplayHeader header_;
  ReplayOutcome recorded_;

  std::istringstream in_;  // the whole file, read once
  std::unique_ptr<ReplayReader> reader_;
  ReplayFrame next_;  // the frame after the one running, read ahead
  bool haveNext_ = false;
  FrameInput current_;
  std::deque<platform::WindowEvent> pending_;  // recorded messages still to hand out

  platform::ManualClock clock_;
  ReplayInputSource input_;
  platform::SystemClock realClock_;  // only for pacing: never seen by the game
  uint32_t realStart_ = 0;
  int64_t pacedMs_ = 0;  // where the replay's time stands against the real time since realStart_

  long long framesBegun_ = 0;
  bool viewerLeft_ = false;
  std::function<void(int)> viewerKeys_;
  int pace_ = 100;  // percent of the recorded pace
  bool paceStarted_ = false;
  std::string outOfStep_;
};

}  // namespace vantrel
