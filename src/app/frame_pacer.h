// Holds the frames to a cap, so that the game never draws faster than the player can see.
#pragma once

#include <cstdint>

namespace platform {
class Clock;
}

namespace vantrel {

class FramePacer {
 public:
  static constexpr int kDefaultMaxFps = 60;

  // 0 (or less): no cap, the frames run as fast as they are drawn. A new cap starts a new pace.
  void SetMaxFps(int maxFps);
  int MaxFps() const { return maxFps_; }
  // Called once a frame is shown: sleeps until the frame's deadline. The deadlines lie at fixed
  // steps from one anchor, so the pace does not drift with the clock's whole milliseconds; a game
  // that fell a frame or more behind is anchored anew instead of racing to catch up.
  void Wait(platform::Clock& clock);

 private:
  int maxFps_ = 0;
  bool anchored_ = false;
  uint32_t anchor_ = 0;  // milliseconds
  uint64_t frames_ = 0;  // frames paced since the anchor
};

}  // namespace vantrel
