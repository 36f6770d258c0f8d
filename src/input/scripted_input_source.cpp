// The hand-set input source.
#include "input/scripted_input_source.h"

namespace vantrel {

namespace {

template <typename Array>
bool InRange(const Array& array, int index) {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  return index >= 0 && static_cast<std::size_t>(index) < array.size();
}

}  // namespace

// The read is counted before it can fail, and a failed one leaves all keys up. Taps are added to
// the copy only, so keys_ keeps just the keys held down.
bool ScriptedInputSource::ReadKeyboard(KeyboardState& out) {
  ++keyboardReads_;
  out.fill(0);
  if (!ReadsWork()) return false;
  out = keys_;
  keyTaps_.AddTo(out);
  return true;
}

bool ScriptedInputSource::ReadMouse(MouseReading& out) {
  ++mouseReads_;
  out = MouseReading{};
  if (!ReadsWork()) return false;
  // Motion and place are used up by a successful read, while buttons stay. A failed read returns
  // earlier, so the motion waits for the next one that works.
  out = mouse_;
  mouse_.x = mouse_.y = mouse_.z = 0;
  mouse_.place.reset();
  return true;
}

bool ScriptedInputSource::ReadJoystick(JoyState& out) {
  ++joystickReads_;
  out = JoyState{};
  // An unplugged controller fails like a lost one, but joystick_ keeps its state for when it is
  // plugged in again.
  if (!joystickPlugged_ || !ReadsWork()) return false;
  out = joystick_;
  buttonTaps_.AddTo(out.buttons);
  return true;
}

void ScriptedInputSource::PressKey(int scanCode) {
  if (InRange(keys_, scanCode)) keys_[static_cast<std::size_t>(scanCode)] = platform::kDownBit;
}

void ScriptedInputSource::TapKey(int scanCode) {
  if (InRange(keys_, scanCode)) keyTaps_.Press(static_cast<std::size_t>(scanCode));
}

void ScriptedInputSource::TapJoystickButton(int button) {
  if (InRange(joystick_.buttons, button)) buttonTaps_.Press(static_cast<std::size_t>(button));
}

// Reads leave the taps standing, so several reads in one frame agree; they end here.
void ScriptedInputSource::EndFrame() {
  keyTaps_.Clear();
  buttonTaps_.Clear();
}

void ScriptedInputSource::ReleaseKey(int scanCode) {
  if (InRange(keys_, scanCode)) keys_[static_cast<std::size_t>(scanCode)] = 0;
}

// Adds up between reads: two moves by 3 are read as 6, then as 0.
void ScriptedInputSource::MoveMouse(int dx, int dy, int dz) {
  mouse_.x += dx;
  mouse_.y += dy;
  mouse_.z += dz;
}

void ScriptedInputSource::SetMouseButton(int index, bool down) {
  if (InRange(mouse_.buttons, index)) {
    mouse_.buttons[static_cast<std::size_t>(index)] = down ? platform::kDownBit : 0;
  }
}

// Leaves the other axes alone and does not limit the values.
void ScriptedInputSource::SetJoystickAxes(int x, int y) {
  joystick_.x = x;
  joystick_.y = y;
}

void ScriptedInputSource::SetJoystickButton(int button, bool down) {
  if (InRange(joystick_.buttons, button)) {
    joystick_.buttons[static_cast<std::size_t>(button)] = down ? platform::kDownBit : 0;
  }
}

}  // namespace vantrel
