// The buttons along the watched replay's banner: where each stands on the screen and what a click
// on it asks for. The banner draws them there and the watch answers clicks by the same places.
#pragma once

#include <array>
#include <optional>

#include "app/watch_controls.h"

namespace vantrel {

struct WatchButton {
  WatchAction action;
  double x, y, width, height;  // logical-screen pixels
};

// The banner's strip along the top edge: above every panel the game shows (the highest, the
// tutorial hint's, begins 30 pixels down).
inline constexpr double kWatchStripHeight = 30;

// Left to right: pause or resume, the four paces, step, restart, take over, leave.
const std::array<WatchButton, 9>& WatchButtons();
// The button under the point, if any.
std::optional<WatchAction> WatchButtonAt(double x, double y);

}  // namespace vantrel
