// How fast the game's clock may run against the real one: the choices the options offer and
// what a replay may record.
#pragma once

namespace vantrel {

inline constexpr int kNormalGameSpeed = 100;  // percent; a replay without a speed line ran so
// The speeds the options offer, in percent, slowest first: slower for players who need time.
inline constexpr int kGameSpeeds[] = {50, 75, 100, 125};

// A speed that is none of kGameSpeeds counts as the normal one.
constexpr int UsableGameSpeed(int percent) {
  for (const int speed : kGameSpeeds) {
    if (speed == percent) return percent;
  }
  return kNormalGameSpeed;
}

}  // namespace vantrel
