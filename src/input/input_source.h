// Where the input device's readings come from: the machine's devices, a script in tests, or a
// replay. Everything the game learns from keyboard, mouse and controller passes through here.
#pragma once

#include <cstdint>

#include "platform/input_backend.h"

namespace vantrel {

// One byte per DirectInput scan code; bit 7 set while the key is down.
using KeyboardState = platform::KeyStates;
// Relative mouse counts since the previous reading, the wheel, and eight buttons (bit 7 = down).
using MouseReading = platform::MouseReading;
// The controller: axes of -1000..1000 (x, y, z, rx, ry, rz, two sliders) and 32 buttons.
using JoyState = platform::JoystickState;

inline bool IsDown(uint8_t state) {
  return (state & platform::kDownBit) != 0;
}

// A binding's key or button: codes outside the device's range (-1 for unbound) are never down.
bool KeyDown(const KeyboardState& keys, int scanCode);
bool ButtonDown(const JoyState& joy, int button);

class InputSource {
 public:
  virtual ~InputSource() = default;

  // Opens the devices: negative when the keyboard or the mouse cannot be had; a missing
  // controller is not a failure.
  virtual int Open() = 0;
  // Safe when Open failed or was never called.
  virtual void Close() = 0;
  // The game has the devices only while its window is active; reads fail while it has not.
  virtual void SetAcquired(bool on) = 0;

  virtual bool HasKeyboard() const = 0;
  virtual bool HasMouse() const = 0;
  // May change between two calls: controllers come and go while the game runs.
  virtual bool HasJoystick() = 0;

  // Each read replaces the whole reading. False when it failed, leaving the reading zeroed:
  // no key down, no motion, centred axes, no button.
  virtual bool ReadKeyboard(KeyboardState& out) = 0;
  // Consumes the motion: the next read counts from here.
  virtual bool ReadMouse(MouseReading& out) = 0;
  virtual bool ReadJoystick(JoyState& out) = 0;
  // The frame's reads are done. A press shorter than a frame reads as down until here, so that
  // every reader of that frame sees it once; sources without such presses ignore this.
  virtual void EndFrame() {}
  // Whether the frame just drawn showed the game's own cursor, so that the machine's pointer can
  // stand aside for it. Nothing the game reads depends on it.
  virtual void SetGameCursorShown(bool /*shown*/) {}
  // The game has just put its cursor somewhere itself: pointer motion not yet read is older than
  // that and is dropped, so that the pointer's next move, not its last one, takes the cursor.
  virtual void ForgetMotion() {}
};

}  // namespace vantrel
