// The machine's own keyboard, mouse and controller as an input source.
#pragma once

#include "input/input_source.h"
#include "platform/input_backend.h"

namespace vantrel {

// Adapts the platform's input backend to the InputSource interface, so that code written against
// the interface can read the real devices. Each override goes to the one backend_, which is held
// by value and so lives exactly as long as this object.
class DeviceInputSource : public InputSource {
 public:
  DeviceInputSource();

  int Open() override;
  void Close() override;
  void SetAcquired(bool on) override;

  bool HasKeyboard() const override;
  bool HasMouse() const override;
  bool HasJoystick() override;

  bool ReadKeyboard(KeyboardState& out) override;
  bool ReadMouse(MouseReading& out) override;
  bool ReadJoystick(JoyState& out) override;
  void EndFrame() override { backend_.EndFrame(); }
  void SetGameCursorShown(bool shown) override { backend_.SetGameCursorShown(shown); }
  void ForgetMotion() override { backend_.ForgetMotion(); }

 private:
  platform::InputBackend backend_;
};

}  // namespace vantrel
