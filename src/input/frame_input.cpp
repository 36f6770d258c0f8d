// One frame's input, its normalised shape and its changes from the frame before.
#include "input/frame_input.h"

#include <algorithm>

namespace vantrel {

namespace {

// Reduces a frame's input to its changes from the frame before and builds it back from them. The
// Normalise functions bring readings into a fixed shape, so that comparisons are not upset by bits
// other than the down bit. DescribeChanges fills the optional parts of a ReplayFrame and
// ApplyChanges lays them over the previous input, so frames must be applied in order.
// FrameInputServer hands the result to readers and remembers whether the mouse's motion was taken.
template <typename Array>
void KeepDownBit(Array& bytes) {
  for (uint8_t& b : bytes) b = IsDown(b) ? platform::kDownBit : 0;
}

int32_t ClampAxis(int32_t value) {
  return std::clamp(value, -platform::kAxisLimit, platform::kAxisLimit);
}

// Packs button i into bit i: buttons 0 and 2 held give 5. MouseFromChange unpacks the same layout,
// so the two must change together.
uint8_t MouseButtonBits(const MouseReading& mouse) {
  uint8_t bits = 0;
  for (std::size_t i = 0; i < mouse.buttons.size(); ++i) {
    if (IsDown(mouse.buttons[i])) bits = static_cast<uint8_t>(bits | (1u << i));
  }
  return bits;
}

MouseReading MouseFromChange(const MouseChange& change) {
  MouseReading mouse;
  mouse.x = change.x;
  mouse.y = change.y;
  mouse.z = change.z;
  mouse.place = change.place;
  for (std::size_t i = 0; i < mouse.buttons.size(); ++i) {
    mouse.buttons[i] = (change.buttons >> i) & 1u ? platform::kDownBit : 0;
  }
  return mouse;
}

// Lists every key held, not just those that changed, because ApplyChanges clears all keys before
// setting these.
KeyboardChange KeyboardOf(const FrameInput& input) {
  KeyboardChange change;
  change.ok = input.keyboardOk;
  for (std::size_t code = 0; code < input.keys.size(); ++code) {
    if (IsDown(input.keys[code])) change.down.push_back(static_cast<uint8_t>(code));
  }
  return change;
}

}  // namespace

bool SameMouse(const MouseReading& a, const MouseReading& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.buttons == b.buttons && a.place == b.place;
}

bool SameJoystick(const JoyState& a, const JoyState& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.rx == b.rx && a.ry == b.ry && a.rz == b.rz &&
         a.sliders == b.sliders && a.buttons == b.buttons;
}

bool operator==(const FrameInput& a, const FrameInput& b) {
  return a.keyboardOk == b.keyboardOk && a.keys == b.keys && a.mouseOk == b.mouseOk &&
         SameMouse(a.mouse, b.mouse) && a.joystickPresent == b.joystickPresent &&
         a.joystickOk == b.joystickOk && SameJoystick(a.joystick, b.joystick);
}

void NormaliseKeys(KeyboardState& keys) {
  KeepDownBit(keys);
}

void NormaliseMouse(MouseReading& mouse) {
  mouse.x = std::clamp(mouse.x, -kMaxMouseCounts, kMaxMouseCounts);
  mouse.y = std::clamp(mouse.y, -kMaxMouseCounts, kMaxMouseCounts);
  mouse.z = std::clamp(mouse.z, -kMaxMouseCounts, kMaxMouseCounts);
  if (mouse.place) {
    // A place is a position, not a signed movement, so its lower bound is 0.
    mouse.place->x = std::clamp(mouse.place->x, 0, kMaxMouseCounts);
    mouse.place->y = std::clamp(mouse.place->y, 0, kMaxMouseCounts);
  }
  KeepDownBit(mouse.buttons);
}

void NormaliseJoystick(JoyState& joy) {
  for (int32_t* axis : {&joy.x, &joy.y, &joy.z, &joy.rx, &joy.ry, &joy.rz}) {
    *axis = ClampAxis(*axis);
  }
  for (int32_t& slider : joy.sliders) slider = ClampAxis(slider);
  KeepDownBit(joy.buttons);
}

void DescribeChanges(const FrameInput& previous, const FrameInput& current, ReplayFrame& frame) {
  // Clears what a reused frame may still hold; elapsedMs and messages are left to the caller.
  frame.keyboard.reset();
  frame.mouse.reset();
  frame.joystick.reset();
  if (current.keyboardOk != previous.keyboardOk || current.keys != previous.keys) {
    frame.keyboard = KeyboardOf(current);
  }
  const MouseReading& mouse = current.mouse;
  // Motion is compared with zero, not with the frame before: two frames that both move by 5 must
  // both be written, since ApplyChanges starts each frame without motion.
  const bool moved = mouse.x != 0 || mouse.y != 0 || mouse.z != 0 || mouse.place.has_value();
  if (moved || current.mouseOk != previous.mouseOk || mouse.buttons != previous.mouse.buttons) {
    // The buttons go along even when only the motion differs, because ApplyChanges replaces the
    // whole mouse reading.
    frame.mouse = MouseChange{current.mouseOk,        mouse.x,    mouse.y, mouse.z,
                              MouseButtonBits(mouse), mouse.place};
  }
  if (current.joystickPresent != previous.joystickPresent ||
      current.joystickOk != previous.joystickOk ||
      !SameJoystick(current.joystick, previous.joystick)) {
    frame.joystick = JoystickChange{current.joystickPresent, current.joystickOk, current.joystick};
  }
}

FrameInput ApplyChanges(const FrameInput& previous, const ReplayFrame& frame) {
  FrameInput next = previous;
  // Motion belongs to the frame it was read in; only the buttons stay held.
  next.mouse.x = next.mouse.y = next.mouse.z = 0;
  next.mouse.place.reset();
  if (frame.keyboard) {
    next.keyboardOk = frame.keyboard->ok;
    next.keys.fill(0);
    for (uint8_t code : frame.keyboard->down) next.keys[code] = platform::kDownBit;
  }
  if (frame.mouse) {
    next.mouseOk = frame.mouse->ok;
    next.mouse = MouseFromChange(*frame.mouse);
  }
  if (frame.joystick) {
    next.joystickPresent = frame.joystick->present;
    next.joystickOk = frame.joystick->ok;
    next.joystick = frame.joystick->state;
  }
  return next;
}

void FrameInputServer::Start(const FrameInput& input) {
  input_ = input;
  // Without this the new frame's motion would be withheld as already taken.
  motionTaken_ = false;
}

bool FrameInputServer::ReadKeyboard(KeyboardState& out) const {
  // The keys are copied out even when the read is reported as failed.
  out = input_.keys;
  return input_.keyboardOk;
}

bool FrameInputServer::ReadMouse(MouseReading& out) {
  out = input_.mouse;
  // After a first read gave x = 5, a second in the same frame gives 0 with the same buttons, so
  // motion is not counted twice.
  if (motionTaken_) {
    out.x = out.y = out.z = 0;
    out.place.reset();
  }
  motionTaken_ = true;
  return input_.mouseOk;
}

bool FrameInputServer::ReadJoystick(JoyState& out) const {
  out = input_.joystick;
  return input_.joystickPresent && input_.joystickOk;
}

}  // namespace vantrel
