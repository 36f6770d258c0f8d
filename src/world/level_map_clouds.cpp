// Sending clouds across the sky and letting them drift.
#include "world/level_map_clouds.h"

#include "level/level_grids.h"
#include "platform/random.h"

namespace vantrel {

namespace {

// How each layer's clouds look and move; the near layer is large and fast, the far one small and
// slow, which gives the sky its depth.
struct CloudLayer {
  int waitMin, waitMax;  // ticks between clouds
  int speedMin, speedMax;
  double speedDivisor;  // speed = RandomRange(speedMin, speedMax) / speedDivisor pixels per tick
  double scale;
  int baseY;  // screen pixels: the middle of the layer's band
  double parallax;
};

constexpr CloudLayer kCloudLayers[CloudSky::kLayers] = {
    {1400, 1700, 6, 7, 10, 1.0, 50, 2},
    {1000, 1200, 40, 45, 100, 0.7, 160, 3},
    {1000, 1200, 20, 23, 100, 0.4, 270, 3.76},
};

constexpr double kStartX = -300;  // screen pixels: clouds come in from the left
constexpr double kLeaveX = 1150;  // screen pixels: beyond this a cloud is gone
constexpr int kBandHeight = 70;   // pixels: a cloud starts up to 35 above or below the middle
constexpr int kBandHalf = kBandHeight / 2;

}  // namespace

void CloudSky::Spawn(double step, platform::GameRandom& random) {
  for (int layer = 0; layer < kLayers; ++layer) {
    timers_[layer] -= step;
    if (timers_[layer] > 0) continue;
    const CloudLayer& kind = kCloudLayers[layer];
    timers_[layer] = RandomRange(kind.waitMin, kind.waitMax, 1, random);
    Emit(layer, random);
  }
}

void CloudSky::Emit(int layer, platform::GameRandom& random) {
  const CloudLayer& kind = kCloudLayers[layer];
  std::vector<Cloud>& list = lists_[random.Next() % kLayers];
  Cloud cloud;
  cloud.vx = RandomRange(kind.speedMin, kind.speedMax, 1, random) / kind.speedDivisor;
  cloud.y = kind.baseY + random.Next() % kBandHeight - kBandHalf;
  cloud.x = kStartX;
  cloud.scale = kind.scale;
  cloud.opacity = opacities_[layer];
  cloud.parallax = kind.parallax;
  cloud.animation = animation_;
  list.push_back(cloud);
}

void CloudSky::Move(double step) {
  for (std::vector<Cloud>& list : lists_) {
    // A cloud past the right edge fades to nothing at once; one made transparent by its layer's
    // opacity setting never shows either.
    std::erase_if(list, [](const Cloud& cloud) { return cloud.x > kLeaveX || cloud.opacity <= 0; });
    for (Cloud& cloud : list) cloud.x += step * cloud.vx;
  }
}

void CloudSky::WarmUp(platform::GameRandom& random) {
  for (int i = 0; i < kWarmUpSteps; ++i) {
    Spawn(kWarmUpStep, random);
    Move(kWarmUpStep);
  }
}

void CloudSky::Clear() {
  for (std::vector<Cloud>& list : lists_) list.clear();
}

}  // namespace vantrel
