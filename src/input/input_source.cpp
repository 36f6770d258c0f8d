// Key and button tests that every reader of a binding shares.
#include "input/input_source.h"

namespace vantrel {

bool KeyDown(const KeyboardState& keys, int scanCode) {
  return scanCode >= 0 && static_cast<std::size_t>(scanCode) < keys.size() &&
         IsDown(keys[static_cast<std::size_t>(scanCode)]);
}

bool ButtonDown(const JoyState& joy, int button) {
  return button >= 0 && static_cast<std::size_t>(button) < joy.buttons.size() &&
         IsDown(joy.buttons[static_cast<std::size_t>(button)]);
}

}  // namespace vantrel
