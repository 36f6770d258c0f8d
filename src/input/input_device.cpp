// Input device set-up, immediate reads, the cursor and typed codes.
#include "input/input_device.h"

#include <algorithm>

#include "input/device_input_source.h"

namespace vantrel {

// The member order in the class matters here: ownSource_ is declared before source_, so the
// reference binds to an object that already exists.
InputDevice::InputDevice()
    : ownSource_(std::make_unique<DeviceInputSource>()), source_(*ownSource_) {}

InputDevice::InputDevice(InputSource& source) : source_(source) {}

InputDevice::~InputDevice() = default;

int InputDevice::Create() {
  return source_.Open();
}

int InputDevice::SetAcquired(bool on) {
  acquired_ = on;
  source_.SetAcquired(on);
  return 0;
}

void InputDevice::Release() {
  acquired_ = false;
  source_.Close();
}

void InputDevice::ReadKeyboard(KeyboardState& state) {
  source_.ReadKeyboard(state);
}

bool InputDevice::ReadJoystick(JoyState& state) {
  return source_.ReadJoystick(state);
}

void InputDevice::EndFrame() {
  source_.EndFrame();
  // The flag is passed on before it is cleared, so it speaks for the frame just drawn. A frame in
  // which nobody calls NoteCursorDrawn reports false.
  source_.SetGameCursorShown(cursorDrawn_);
  cursorDrawn_ = false;
}

void InputDevice::ReadMouse(int scale) {
  prevMouseState_ = mouseState_;
  source_.ReadMouse(mouseState_);
  // A known pointer place wins over the counts and ignores scale.
  if (const auto& place = mouseState_.place) {
    cursorX_ = std::clamp(place->x, 0, kScreenWidth);
    cursorY_ = std::clamp(place->y, 0, kScreenHeight);
    return;
  }
  // In 64 bits: a wild count from a device must not wrap the cursor to the other side.
  auto move = [scale](int position, int32_t counts, int limit) {
    // At 790 with scale 2, a count of 10 gives 810, which is clamped to 800.
    const int64_t moved = position + static_cast<int64_t>(scale) * counts;
    return static_cast<int>(std::clamp<int64_t>(moved, 0, limit));
  };
  cursorX_ = move(cursorX_, mouseState_.x, kScreenWidth);
  cursorY_ = move(cursorY_, mouseState_.y, kScreenHeight);
}

void InputDevice::SetCursor(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
  source_.ForgetMotion();
}

void InputDevice::PushTypedKey(int key) {
  // One character goes out for each that comes in, so the length stays at kTypedKeysLength.
  typedKeys_.erase(0, 1);
  typedKeys_.push_back(static_cast<char>(key & 0xFF));
}

bool InputDevice::MatchTypedCode(std::string_view text) {
  if (text.size() > typedKeys_.size()) return false;
  if (typedKeys_.compare(typedKeys_.size() - text.size(), text.size(), text) != 0) return false;
  // Refilling with '0' instead of clearing keeps that length, which PushTypedKey's erase and the
  // size test above count on.
  typedKeys_.assign(kTypedKeysLength, '0');
  return true;
}

}  // namespace vantrel
