// Input device set-up and typed codes.
#include "input/input_device.h"

namespace vantrel {

int InputDevice::Create() { return 0; }

int InputDevice::SetAcquired(bool on) {
  acquired_ = on;
  return 0;
}

void InputDevice::Release() { acquired_ = false; }

void InputDevice::PushTypedKey(int key) {
  typedKeys_.erase(0, 1);
  typedKeys_.push_back(static_cast<char>(key & 0xFF));
}

bool InputDevice::MatchTypedCode(std::string_view text) {
  if (text.size() > typedKeys_.size()) return false;
  if (typedKeys_.compare(typedKeys_.size() - text.size(), text.size(), text) != 0) return false;
  typedKeys_.assign(kTypedKeysLength, '0');
  return true;
}

}  // namespace vantrel
