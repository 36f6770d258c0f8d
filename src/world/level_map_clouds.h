// The drifting clouds of the sky in worlds 0 and 1: three layers that each send a cloud across
// the screen now and then, into three lists drawn with the three cloud pictures.
#pragma once

#include <array>
#include <vector>

#include "render/texture.h"

namespace platform {
class GameRandom;
}

namespace vantrel {

struct Cloud {
  double x = 0;  // screen pixels before the parallax shift: the cloud's centre
  double y = 0;
  double vx = 0;  // pixels per tick, to the right
  double scale = 1;
  double opacity = 0;   // 0..255
  double parallax = 1;  // the view's vertical movement is divided by this
  Animation animation;
};

class CloudSky {
 public:
  static constexpr int kLayers = 3;
  static constexpr int kWarmUpSteps = 1000;
  static constexpr double kWarmUpStep = 3;  // ticks

  // CloudsAlpha1..3: the opacity of the near, middle and far layer's clouds.
  void SetOpacities(const std::array<int, kLayers>& opacities) { opacities_ = opacities; }
  // The animation every new cloud plays (a copy each).
  void SetAnimation(const Animation& animation) { animation_ = animation; }

  // Each layer's timer runs down by `step` ticks; a layer whose time has come waits anew and sends
  // one cloud into a list chosen at random, so a picture does not belong to a layer.
  void Spawn(double step, platform::GameRandom& random);
  // Drops the clouds past the right edge, then moves the others by `step` ticks.
  void Move(double step);
  // Runs the sky for a while so that it is already full when the level starts.
  void WarmUp(platform::GameRandom& random);
  // Empties the lists; the layers' timers run on.
  void Clear();
  // An empty sky whose layers' timers stand at `timers` (a level set up again as it once was).
  void Resume(const std::array<double, kLayers>& timers) {
    Clear();
    timers_ = timers;
  }

  // List k is drawn with the picture Cloud<k + 1>.
  std::array<std::vector<Cloud>, kLayers>& Lists() { return lists_; }
  const std::array<std::vector<Cloud>, kLayers>& Lists() const { return lists_; }
  const std::array<double, kLayers>& Timers() const { return timers_; }

 private:
  void Emit(int layer, platform::GameRandom& random);

  std::array<std::vector<Cloud>, kLayers> lists_;
  std::array<double, kLayers> timers_ = {0, 0, 0};  // ticks until the layer's next cloud
  std::array<int, kLayers> opacities_ = {3, 3, 3};
  Animation animation_;
};

}  // namespace vantrel
