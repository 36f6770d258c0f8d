// Placing the watched replay's banner buttons.
#include "app/watch_buttons.h"

namespace vantrel {

namespace {
// Lays the buttons out in one row ending at a fixed right edge the first time they are asked for,
// then keeps that array. Clicks are tested against the same array, so a hit matches a placed
// rectangle.
constexpr double kTop = 3;
constexpr double kHeight = kWatchStripHeight - 2 * kTop;
constexpr double kGap = 4;
constexpr double kRight = 796;

struct Width {
  WatchAction action;
  double width;
};
// Each as wide as its longest word needs ("Resume", "Take over") at the banner's text size.
constexpr Width kWidths[] = {
    {WatchAction::kPauseOrResume, 74}, {WatchAction::kHalfPace, 46},
    {WatchAction::kNormalPace, 36},    {WatchAction::kDoublePace, 36},
    {WatchAction::kFourfoldPace, 36},  {WatchAction::kStep, 54},
    {WatchAction::kRestart, 76},       {WatchAction::kTakeOver, 92},
    {WatchAction::kLeave, 62},
};

std::array<WatchButton, 9> Place() {
  // Starting one gap short cancels the gap the loop adds after the last button: 512 of widths and
  // eight gaps of 4 make 544, so the row runs from x 252 to 796.
  double total = -kGap;
  for (const Width& w : kWidths) total += w.width + kGap;
  std::array<WatchButton, 9> buttons{};
  double x = kRight - total;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i] = WatchButton{kWidths[i].action, x, kTop, kWidths[i].width, kHeight};
    x += kWidths[i].width + kGap;
  }
  return buttons;
}
}  // namespace

const std::array<WatchButton, 9>& WatchButtons() {
  static const std::array<WatchButton, 9> buttons = Place();
  return buttons;
}

std::optional<WatchAction> WatchButtonAt(double x, double y) {
  for (const WatchButton& b : WatchButtons()) {
    // Right and bottom edges are outside: y 3 hits, y 27 does not.
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return b.action;
  }
  return std::nullopt;
}

}  // namespace vantrel
