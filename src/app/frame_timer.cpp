// Frame timing.
#include "app/frame_timer.h"

#include <algorithm>

namespace vantrel {

void FrameTimer::Step(uint32_t now, bool gamePaused) {
  if (previous_ != 0 || primed_) {
    // Unsigned difference: the millisecond counter may wrap between two frames.
    const double elapsed = static_cast<double>(now - previous_) * speed_ / 100.0;
    panelStep_ = elapsed * kTicksPerMs;
    frameStep_ = gamePaused ? 0.0 : elapsed * kTicksPerMs;
  }
  frameStep_ = std::min(frameStep_, kMaxStep);
  panelStep_ = std::min(panelStep_, kMaxStep);
  previous_ = now;
  primed_ = false;
}

}  // namespace vantrel
