// An input source that reads another one (the devices, or a script) and keeps what it hands out
// frame by frame, for the replay being recorded.
#pragma once

#include "input/frame_input.h"
#include "input/input_source.h"

namespace vantrel {

// Each device is read once per frame, at the frame's first read of it; the frame's later reads
// get the same answer (the mouse: the same buttons, no further motion). What the game is handed
// is therefore exactly what FinishFrame reports, and a replay of it hands out the same again.
class RecordingInputSource : public InputSource {
 public:
  // `devices` must outlive this source.
  explicit RecordingInputSource(InputSource& devices) : devices_(devices) {}

  int Open() override { return devices_.Open(); }
  void Close() override { devices_.Close(); }
  void SetAcquired(bool on) override { devices_.SetAcquired(on); }
  bool HasKeyboard() const override { return devices_.HasKeyboard(); }
  bool HasMouse() const override { return devices_.HasMouse(); }
  bool HasJoystick() override;

  bool ReadKeyboard(KeyboardState& out) override;
  bool ReadMouse(MouseReading& out) override;
  bool ReadJoystick(JoyState& out) override;
  void EndFrame() override { devices_.EndFrame(); }
  void SetGameCursorShown(bool shown) override { devices_.SetGameCursorShown(shown); }
  // Motion the frame has read is kept: it was handed to the game.
  void ForgetMotion() override { devices_.ForgetMotion(); }

  // Ends the frame being recorded and returns what its reads were handed (for a device that was
  // not read: its state from the frame before, without mouse motion). The next read starts the
  // next frame.
  FrameInput FinishFrame();
  // What the frame being recorded has been handed so far.
  const FrameInput& Current() const { return server_.Input(); }

 private:
  void LatchJoystickPresence();

  InputSource& devices_;
  FrameInputServer server_;
  bool keyboardRead_ = false;
  bool mouseRead_ = false;
  bool joystickLooked_ = false;
  bool joystickRead_ = false;
};

}  // namespace vantrel
