// Turns the milliseconds between frames into game ticks.
#pragma once

#include <cstdint>

namespace vantrel {

class FrameTimer {
 public:
  static constexpr double kTicksPerMs = 0.08499997025001042;  // about 85 ticks a second
  static constexpr double kMaxStep = 6.0;  // ticks: a stall never moves objects through walls

  // Measures the frame ending at `now` (milliseconds). The first frame measures nothing.
  void Step(uint32_t now, bool gamePaused);

  double FrameStep() const { return frameStep_; }  // 0 while the game is paused
  double PanelStep() const { return panelStep_; }  // the same, but runs during pauses

 private:
  uint32_t previous_ = 0;
  double frameStep_ = 0;
  double panelStep_ = 0;
};

}  // namespace vantrel
