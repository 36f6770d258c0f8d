// Keyboard, mouse and controller, the game's own mouse cursor, and the typed-key buffer that
// recognises typed codes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "input/input_source.h"

namespace vantrel {

// There is no central poll: the hero, the in-game interface and the menus each read the device
// state they need when they need it.
class InputDevice {
 public:
  static constexpr std::size_t kTypedKeysLength = 30;
  static constexpr int kScreenWidth = 800;  // pixels: the logical screen the cursor stays on
  static constexpr int kScreenHeight = 600;

  // Reads the machine's own devices (opened by Create).
  InputDevice();
  // Reads `source`, which must outlive the device: a script in tests, a replay.
  explicit InputDevice(InputSource& source);
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;
  virtual ~InputDevice();

  // Opens the devices; negative when keyboard or mouse cannot be had. A missing controller is
  // not a failure.
  virtual int Create();
  // Called with the window's activation: devices are read only while acquired. Returns 0.
  virtual int SetAcquired(bool on);
  // Safe to call when Create failed part-way.
  virtual void Release();

  bool HasKeyboard() const { return source_.HasKeyboard(); }
  bool HasMouse() const { return source_.HasMouse(); }
  // A controller plugged in while the game runs is picked up here.
  bool HasJoystick() { return source_.HasJoystick(); }

  // The 256 key states by scan code; all up when the read fails.
  void ReadKeyboard(KeyboardState& state);
  // The controller now; false, with centred axes and no button, without one or when the read
  // fails.
  bool ReadJoystick(JoyState& state);
  // Called by the shell once a frame's reads are done and drawn: a press shorter than a frame has
  // been seen by all of them.
  void EndFrame();
  // Keeps the last reading as PrevMouseState and takes a new MouseState. A pointer that moved
  // puts the cursor where it now is; a reading with counts only (a replay recorded before the
  // pointer was followed) moves the cursor by scale times the counts (2 in the menus and panels,
  // 1 in play). The cursor stays inside 0..800 and 0..600, both bounds included.
  void ReadMouse(int scale);
  const MouseReading& MouseState() const { return mouseState_; }
  const MouseReading& PrevMouseState() const { return prevMouseState_; }

  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  // Places the cursor on a button or a panel: where the player's eye should go next. Pointer
  // motion not yet read is dropped with it: it is older than this place.
  void SetCursor(int x, int y);
  // Called by whoever draws the game's cursor in a frame; the machine's pointer is hidden over
  // the picture only in frames that draw it.
  void NoteCursorDrawn() { cursorDrawn_ = true; }

  // Set by the hero when its mouse read saw motion, cleared when it moves by keyboard; the
  // status panel shows the cursor while it is set.
  bool MouseMoved() const { return mouseMoved_; }
  void SetMouseMoved(bool moved) { mouseMoved_ = moved; }

  // Appends the low byte of a virtual-key code to the typed-key buffer, dropping the oldest.
  void PushTypedKey(int key);
  // True when the buffer ends with `text` (case-sensitive); a match empties the buffer so that
  // a code typed twice matches twice.
  bool MatchTypedCode(std::string_view text);
  const std::string& TypedKeys() const { return typedKeys_; }

  bool Acquired() const { return acquired_; }

 private:
  std::unique_ptr<InputSource> ownSource_;
  InputSource& source_;
  MouseReading mouseState_;
  MouseReading prevMouseState_;
  int cursorX_ = kScreenWidth / 2;
  int cursorY_ = kScreenHeight / 2;
  bool mouseMoved_ = false;
  bool cursorDrawn_ = false;  // in the frame being drawn
  std::string typedKeys_ = std::string(kTypedKeysLength, '0');
  bool acquired_ = false;
};

}  // namespace vantrel
