// Frame pacing on absolute deadlines.
#include "app/frame_pacer.h"

#include "platform/clock.h"

namespace vantrel {

void FramePacer::SetMaxFps(int maxFps) {
  const int cap = maxFps > 0 ? maxFps : 0;
  if (cap != maxFps_) anchored_ = false;
  maxFps_ = cap;
}

void FramePacer::Wait(platform::Clock& clock) {
  if (maxFps_ == 0) return;
  const uint32_t now = clock.Milliseconds();
  if (!anchored_) {
    // The first frame of a pace sets it going; its deadlines count from here.
    anchor_ = now;
    frames_ = 0;
    anchored_ = true;
    return;
  }
  ++frames_;
  const auto deadline =
      anchor_ + static_cast<uint32_t>(frames_ * 1000 / static_cast<uint64_t>(maxFps_));
  // Signed difference: the millisecond counter may wrap between two frames.
  const auto ahead = static_cast<int32_t>(deadline - now);
  if (ahead > 0) {
    clock.SleepUntil(deadline);
  } else if (-static_cast<int64_t>(ahead) * maxFps_ >= 1000) {
    anchor_ = now;
    frames_ = 0;
  }
}

}  // namespace vantrel
