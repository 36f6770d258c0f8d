// Keyboard, mouse and one game controller over SDL, in the shapes the game was written for:
// key states by DirectInput scan code, mouse counts with the pointer's place on the logical
// screen, controller axes of -1000..1000.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace platform {

constexpr std::size_t kKeyCount = 256;    // DirectInput scan codes 0..255
constexpr std::size_t kMouseButtons = 8;  // left, right, middle, two side buttons, three more
constexpr std::size_t kJoystickButtons = 32;
constexpr int kAxisLimit = 1000;    // every controller axis runs -kAxisLimit..kAxisLimit
constexpr uint8_t kDownBit = 0x80;  // bit 7 of a key or button byte: held down

// One byte per DirectInput scan code, kDownBit set while the key is down.
using KeyStates = std::array<uint8_t, kKeyCount>;

// A place on the logical screen, in its pixels.
struct ScreenPlace {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScreenPlace&) const = default;
};

// The mouse since the previous reading: relative counts, the wheel in 120ths of a notch (away
// from the player is positive), and the buttons held now.
struct MouseReading {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  std::array<uint8_t, kMouseButtons> buttons{};
  // Where the system pointer came to rest on the logical screen when it moved since the last
  // reading: the game's cursor goes there. Unset when it did not move, and in recordings made
  // before the pointer was followed (there the counts move the cursor).
  std::optional<ScreenPlace> place;
};

// The controller now. Axes are centred at 0; a reading that fails is all zero: centred, no button.
struct JoystickState {
  int32_t x = 0;   // left stick, right is positive
  int32_t y = 0;   // left stick, down is positive
  int32_t z = 0;   // the triggers: left positive, right negative (one stick for raw devices)
  int32_t rx = 0;  // right stick
  int32_t ry = 0;
  int32_t rz = 0;
  std::array<int32_t, 2> sliders{};
  std::array<uint8_t, kJoystickButtons> buttons{};
};

// Presses the game has not yet seen. The devices are read during a frame and the events come in
// between frames, so a key pressed and let go in that gap would never be seen down; latched, it
// reads as down until the end of the frame after the press.
template <std::size_t N>
class PressLatch {
 public:
  void Press(std::size_t index) {
    if (index < N) held_[index] = kDownBit;
  }
  // Adds the latched presses to a reading of the same N keys or buttons.
  void AddTo(std::array<uint8_t, N>& states) const {
    for (std::size_t i = 0; i < N; ++i) states[i] |= held_[i];
  }
  void Clear() { held_.fill(0); }

 private:
  std::array<uint8_t, N> held_{};
};

// The DirectInput scan code of an SDL scancode (SDL_Scancode values), 0 for keys DirectInput has
// no code for. Keys that share a scan code with an extended prefix get the extended code: right
// Control 157, keypad Enter 156, right Alt 184, the arrows 200..208 and so on.
int DikFromSdlScancode(int sdlScancode);

// Fills `out` from SDL's key state array (one byte per SDL scancode, non-zero while down).
void DikStatesFromSdl(const uint8_t* sdlStates, int sdlCount, KeyStates& out);

// An SDL axis value (-32768..32767) on the game's scale (-1000..1000, 0 stays 0).
int32_t ScaleAxis(int sdlValue);

// The devices. Nothing is opened before Open; every read before Open or while unacquired fails
// and leaves a zeroed reading, as a lost DirectInput device does.
class InputBackend {
 public:
  InputBackend() = default;
  InputBackend(const InputBackend&) = delete;
  InputBackend& operator=(const InputBackend&) = delete;
  ~InputBackend();

  // Starts SDL's video (keyboard and mouse) and controller support and opens the first attached
  // controller. False when keyboard and mouse cannot be had; a missing controller is no failure.
  bool Open();
  // Safe when Open failed or was never called.
  void Close();
  bool IsOpen() const { return open_; }

  // The size of the logical screen pointer places are measured on (800x600 unless told).
  void SetLogicalScreen(int width, int height);

  // Acquired devices are read. The system pointer is never held: it moves freely in and out of
  // the window, and the game's cursor follows it while the window has the focus.
  void SetAcquired(bool on);
  bool Acquired() const { return acquired_; }

  bool ReadKeyboard(KeyStates& out);
  // Motion and wheel since the previous successful read; the buttons as they are now.
  bool ReadMouse(MouseReading& out);
  // True when a controller is open. A controller plugged in while the game runs is opened here
  // (the first one found); a removed one is closed.
  bool HasJoystick();
  bool ReadJoystick(JoystickState& out);
  // Called when the frame's reads are done: the presses latched before it have been seen.
  void EndFrame();
  // Whether the frame just drawn showed the game's own cursor: the system pointer is hidden over
  // the game's picture only then, so that the player never sees two pointers, or none.
  void SetGameCursorShown(bool shown);
  // Drops the pointer motion gathered since the last read (the wheel and the buttons stay).
  void ForgetMotion();

 private:
  static int WatchEvent(void* self, SDL_Event* event);
  void OnEvent(const SDL_Event& event);
  void PlacePointer(uint32_t windowId, int windowX, int windowY);
  void ShowSystemPointer();
  void OpenFirstController();
  void CloseController();
  void ReadGameController(JoystickState& out);
  void ReadRawJoystick(JoystickState& out);

  bool open_ = false;
  bool controllerSupport_ = false;
  bool acquired_ = false;
  bool devicesChanged_ = false;  // a controller was plugged in or out since the last look
  // Another program has the focus: the pointer passing over the window is not the game's. Known
  // from the focus events only; a window never told (the headless one) counts as in front.
  bool inBackground_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Joystick* joystick_ = nullptr;  // the raw device when SDL knows no mapping for it
  MouseReading mouse_;                 // motion gathered from the events since the last read
  int logicalWidth_ = 800;             // pixels of the logical screen
  int logicalHeight_ = 600;
  bool pointerOnPicture_ = false;  // the system pointer was last seen over the game's picture
  bool gameCursorShown_ = false;
  bool systemPointerShown_ = true;
  std::array<uint8_t, kMouseButtons> mouseButtons_{};
  PressLatch<kKeyCount> keyPresses_;
  PressLatch<kMouseButtons> mousePresses_;
  PressLatch<kJoystickButtons> joystickPresses_;
};

}  // namespace platform
