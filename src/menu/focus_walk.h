// Walking the cursor from one thing on a screen to the next with the arrow keys or the stick.
#pragma once

#include <vector>

namespace vantrel {

class MenuButton;

struct FocusPoint {
  int x = 0;
  int y = 0;
};

// The index of the target the arrow leads to from (fromX, fromY), or -1 when nothing lies that
// way. A target counts when it lies further along the arrow than a few pixels; among those the
// nearest wins, a step off the arrow's line counting double, so that rows and columns are
// followed before diagonals.
int NextFocus(int fromX, int fromY, const std::vector<FocusPoint>& targets, int arrowKey);

// The same among the enabled ones of `buttons` (by their centres); null when none lies that way.
MenuButton* NextButton(int fromX, int fromY, const std::vector<MenuButton*>& buttons, int arrowKey);

}  // namespace vantrel
