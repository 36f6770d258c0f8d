// Reading the devices once a frame and keeping what was handed out.
#include "input/recording_input_source.h"

namespace vantrel {

bool RecordingInputSource::HasJoystick() {
  LatchJoystickPresence();
  return server_.Input().joystickPresent;
}

void RecordingInputSource::LatchJoystickPresence() {
  // Presence is asked of the devices once per frame. Their answer may change between two calls,
  // and the frame must be recorded with one answer only.
  if (joystickLooked_) return;
  joystickLooked_ = true;
  FrameInput& input = server_.MutableInput();
  const bool present = devices_.HasJoystick();
  if (present != input.joystickPresent) {
    // A controller that came or went has no reading yet.
    input.joystickPresent = present;
    input.joystickOk = false;
    input.joystick = JoyState{};
  }
}

bool RecordingInputSource::ReadKeyboard(KeyboardState& out) {
  if (!keyboardRead_) {
    keyboardRead_ = true;
    FrameInput& input = server_.MutableInput();
    input.keyboardOk = devices_.ReadKeyboard(input.keys);
    // A failed read is stored as no key down, whatever the device left in the array, so the
    // recording and the game see the same state.
    if (!input.keyboardOk) input.keys.fill(0);
    NormaliseKeys(input.keys);
  }
  return server_.ReadKeyboard(out);
}

bool RecordingInputSource::ReadMouse(MouseReading& out) {
  if (!mouseRead_) {
    mouseRead_ = true;
    FrameInput& input = server_.MutableInput();
    input.mouseOk = devices_.ReadMouse(input.mouse);
    if (!input.mouseOk) input.mouse = MouseReading{};
    NormaliseMouse(input.mouse);
  }
  return server_.ReadMouse(out);
}

bool RecordingInputSource::ReadJoystick(JoyState& out) {
  if (!joystickRead_) {
    joystickRead_ = true;
    // Presence is settled before the reading, so a frame cannot hold a reading from a controller
    // it reports as absent.
    LatchJoystickPresence();
    FrameInput& input = server_.MutableInput();
    input.joystickOk = input.joystickPresent && devices_.ReadJoystick(input.joystick);
    if (!input.joystickOk) input.joystick = JoyState{};
    NormaliseJoystick(input.joystick);
  }
  return server_.ReadJoystick(out);
}

FrameInput RecordingInputSource::FinishFrame() {
  // This is a copy, because Start below replaces the server's input.
  const FrameInput finished = server_.Input();
  FrameInput next = finished;
  // Keys, buttons and axes carry over, but motion belongs to one frame: kept, it would be reported
  // again by a frame that never reads the mouse.
  next.mouse.x = next.mouse.y = next.mouse.z = 0;
  next.mouse.place.reset();
  server_.Start(next);
  keyboardRead_ = mouseRead_ = joystickLooked_ = joystickRead_ = false;
  return finished;
}

}  // namespace vantrel
