// What the input device is handed during one frame of a recorded or replayed run, and how one
// frame's input is written down as its changes from the frame before.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "input/input_source.h"
#include "platform/window.h"

namespace vantrel {

// Past these a value cannot have come from a real device: a recording keeps inside them and a
// replay holding more is refused as damaged.
inline constexpr int32_t kMaxMouseCounts = 1'000'000;  // counts per frame, each axis and the wheel

// Everything the devices hand out during one frame. Within a frame the devices do not change:
// every keyboard and controller read gives the same answer, and the mouse's motion goes to the
// first read only (later ones see none), as the event pump runs only between frames.
struct FrameInput {
  bool keyboardOk = false;  // false: reads fail (the game does not have the devices)
  KeyboardState keys{};     // each byte 0 or kDownBit
  bool mouseOk = false;
  MouseReading mouse;  // the frame's motion; buttons 0 or kDownBit
  bool joystickPresent = false;
  bool joystickOk = false;  // false: reads fail, with centred axes and no button
  JoyState joystick;        // axes in -kAxisLimit..kAxisLimit; buttons 0 or kDownBit
};

bool SameMouse(const MouseReading& a, const MouseReading& b);
bool SameJoystick(const JoyState& a, const JoyState& b);
bool operator==(const FrameInput& a, const FrameInput& b);

// Brings a reading into the shapes a replay can hold: only the down bit of keys and buttons, axes
// and motion inside their limits.
void NormaliseKeys(KeyboardState& keys);
void NormaliseMouse(MouseReading& mouse);
void NormaliseJoystick(JoyState& joy);

struct KeyboardChange {
  bool ok = true;
  std::vector<uint8_t> down;  // scan codes held, rising
  bool operator==(const KeyboardChange&) const = default;
};

struct MouseChange {
  bool ok = true;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  uint8_t buttons = 0;                         // bit i: button i held
  std::optional<platform::ScreenPlace> place;  // where the pointer came to rest, when it moved
  bool operator==(const MouseChange&) const = default;
};

struct JoystickChange {
  bool present = true;
  bool ok = true;
  JoyState state;  // buttons 0 or kDownBit
};

// One frame as a replay keeps it: the milliseconds the game's clock moved at its start, what of
// the input changed, and the window messages the shell took after the frame and before the next.
struct ReplayFrame {
  uint32_t elapsedMs = 0;
  std::optional<KeyboardChange> keyboard;  // absent: as in the frame before
  std::optional<MouseChange> mouse;        // absent: no motion, buttons as in the frame before
  std::optional<JoystickChange> joystick;  // absent: as in the frame before
  std::vector<platform::WindowEvent> messages;
};

// The input of `current` as changes from `previous`; only what differs is kept.
void DescribeChanges(const FrameInput& previous, const FrameInput& current, ReplayFrame& frame);
// The input of the frame that follows `previous` with the changes of `frame`.
FrameInput ApplyChanges(const FrameInput& previous, const ReplayFrame& frame);

// Hands out one frame's input through the three reads of an input source. The recording source
// and the replay source share it, so that both hand out exactly the same.
class FrameInputServer {
 public:
  // Starts a frame: the next mouse read takes its motion.
  void Start(const FrameInput& input);
  const FrameInput& Input() const { return input_; }
  FrameInput& MutableInput() { return input_; }

  bool ReadKeyboard(KeyboardState& out) const;
  bool ReadMouse(MouseReading& out);
  bool ReadJoystick(JoyState& out) const;

 private:
  FrameInput input_;
  bool motionTaken_ = false;
};

}  // namespace vantrel
