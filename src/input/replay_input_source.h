// An input source that hands out a replay's recorded input, frame by frame.
#pragma once

#include "input/frame_input.h"
#include "input/input_source.h"

namespace vantrel {

// Stands in for the devices while a replay plays: opening always works, and every read gives
// what the recording handed out in the same frame, whatever the window's activation. (The
// recorded readings already hold the failed reads of a game that did not have the devices.)
class ReplayInputSource : public InputSource {
 public:
  int Open() override { return 0; }
  void Close() override {}
  void SetAcquired(bool) override {}
  bool HasKeyboard() const override { return true; }
  bool HasMouse() const override { return true; }
  bool HasJoystick() override { return server_.Input().joystickPresent; }

  bool ReadKeyboard(KeyboardState& out) override { return server_.ReadKeyboard(out); }
  bool ReadMouse(MouseReading& out) override { return server_.ReadMouse(out); }
  bool ReadJoystick(JoyState& out) override { return server_.ReadJoystick(out); }

  // The input of the frame about to run (or of the start-up, before the first frame).
  void StartFrame(const FrameInput& input) { server_.Start(input); }

 private:
  FrameInputServer server_;
};

}  // namespace vantrel
