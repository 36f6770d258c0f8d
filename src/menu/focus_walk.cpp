// The choice of the next target in a direction.
#include "menu/focus_walk.h"

#include <cstdlib>

#include "menu/menu_button.h"
#include "platform/window.h"

namespace vantrel {

namespace {

constexpr int kMinStep = 4;  // pixels: closer than this along the arrow is the same place

}  // namespace

int NextFocus(int fromX, int fromY, const std::vector<FocusPoint>& targets, int arrowKey) {
  int best = -1;
  long bestScore = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const int dx = targets[i].x - fromX;
    const int dy = targets[i].y - fromY;
    int along = 0;
    int across = 0;
    switch (arrowKey) {
      case platform::vk::kLeft:
        along = -dx, across = dy;
        break;
      case platform::vk::kRight:
        along = dx, across = dy;
        break;
      case platform::vk::kUp:
        along = -dy, across = dx;
        break;
      case platform::vk::kDown:
        along = dy, across = dx;
        break;
      default:
        return -1;
    }
    // Targets behind the start have a negative distance here, so this one test drops them along
    // with the target the cursor already stands on.
    if (along < kMinStep) continue;
    // Going right from (100, 100), a target at (200, 100) scores 100, while one at (150, 140)
    // scores 50 + 2 * 40 = 130 and loses, though it is nearer.
    const long score = along + 2L * std::abs(across);
    // On equal scores the earlier target stays.
    if (best < 0 || score < bestScore) {
      best = static_cast<int>(i);
      bestScore = score;
    }
  }
  return best;
}

MenuButton* NextButton(int fromX, int fromY, const std::vector<MenuButton*>& buttons,
                       int arrowKey) {
  // The two lists grow in step, so an index into the points is also one into the reachable
  // buttons. Skipped buttons would make it wrong for the caller's list.
  std::vector<FocusPoint> points;
  std::vector<MenuButton*> reachable;
  for (MenuButton* button : buttons) {
    if (button == nullptr || !button->Enabled()) continue;
    FocusPoint point;
    button->Centre(point.x, point.y);
    points.push_back(point);
    reachable.push_back(button);
  }
  const int next = NextFocus(fromX, fromY, points, arrowKey);
  return next < 0 ? nullptr : reachable[next];
}

}  // namespace vantrel
