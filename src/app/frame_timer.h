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
  // The frame before ended at `now`: the next Step measures from there, even as the first.
  void Prime(uint32_t now) {
    previous_ = now;
    primed_ = true;
  }
  // How fast the game's clock runs, in percent of the real one: the elapsed time is scaled
  // before it becomes ticks, so the rules and the tick length stay as they are.
  void SetSpeed(int percent) { speed_ = percent; }
  int Speed() const { return speed_; }

  double FrameStep() const { return frameStep_; }  // 0 while the game is paused
  double PanelStep() const { return panelStep_; }  // the same, but runs during pauses

 private:
  uint32_t previous_ = 0;
  bool primed_ = false;
  double frameStep_ = 0;
  double panelStep_ = 0;
  int speed_ = 100;
};

}  // namespace vantrel
