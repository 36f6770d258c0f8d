// An input source whose keys, mouse and controller are set by hand: tests drive the game with it
// the way a player would, without devices.
#pragma once

#include "input/input_source.h"

namespace vantrel {

// Starts open-able, acquired, with keyboard and mouse present and no controller. Every read
// gives the state set last; mouse motion is handed out once, like a device's.
class ScriptedInputSource : public InputSource {
 public:
  int Open() override { return openResult_; }
  void Close() override {}
  void SetAcquired(bool on) override { acquired_ = on; }

  bool HasKeyboard() const override { return true; }
  bool HasMouse() const override { return true; }
  bool HasJoystick() override { return joystickPlugged_; }

  bool ReadKeyboard(KeyboardState& out) override;
  bool ReadMouse(MouseReading& out) override;
  bool ReadJoystick(JoyState& out) override;

  // Keys by DirectInput scan code; codes outside 0..255 are ignored.
  void PressKey(int scanCode);
  void ReleaseKey(int scanCode);
  void ReleaseAllKeys() { keys_.fill(0); }
  // A key pressed and let go before the game looked: down until the end of the next frame.
  void TapKey(int scanCode);
  void EndFrame() override;

  // Adds motion (and wheel counts) for the next mouse read.
  void MoveMouse(int dx, int dy, int dz = 0);
  // A pointer that came to rest at (x, y) of the logical screen, for the next mouse read.
  void PointAt(int x, int y) { mouse_.place = platform::ScreenPlace{x, y}; }
  void SetMouseButton(int index, bool down);

  void PlugJoystick(bool plugged) { joystickPlugged_ = plugged; }
  void SetJoystickAxes(int x, int y);
  void SetJoystickButton(int button, bool down);
  // A button pressed and let go before the game looked, like TapKey.
  void TapJoystickButton(int button);
  JoyState& Joystick() { return joystick_; }

  void SetOpenResult(int result) { openResult_ = result; }
  // While set, every read fails the way a lost device's does.
  void SetReadsFail(bool fail) { readsFail_ = fail; }
  bool Acquired() const { return acquired_; }

  // How many reads of each device were asked for, failed or not.
  int KeyboardReads() const { return keyboardReads_; }
  int MouseReads() const { return mouseReads_; }
  int JoystickReads() const { return joystickReads_; }

 private:
  bool ReadsWork() const { return acquired_ && !readsFail_; }

  KeyboardState keys_{};
  platform::PressLatch<platform::kKeyCount> keyTaps_;
  platform::PressLatch<platform::kJoystickButtons> buttonTaps_;
  MouseReading mouse_;
  JoyState joystick_;
  bool joystickPlugged_ = false;
  bool acquired_ = true;
  bool readsFail_ = false;
  int openResult_ = 0;
  int keyboardReads_ = 0;
  int mouseReads_ = 0;
  int joystickReads_ = 0;
};

}  // namespace vantrel
