// SDL keyboard state, mouse events and game controllers turned into the game's device readings.
#include "platform/input_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/window.h"

namespace platform {

namespace {

struct ScancodeDik {
  SDL_Scancode scancode;
  uint8_t dik;
};

// Every key DirectInput has a scan code for, by its position on the keyboard. The extended keys
// (those a PC keyboard sends with the E0 prefix) have bit 7 set in their DirectInput code.
constexpr ScancodeDik kScancodeDiks[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_NONUSHASH, 0x2B},  // the ISO key beside Return sends the same code
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},  // the ISO key beside left Shift
    {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_F13, 0x64},
    {SDL_SCANCODE_F14, 0x65},
    {SDL_SCANCODE_F15, 0x66},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70},  // Kana
    {SDL_SCANCODE_INTERNATIONAL1, 0x73},  // the Brazilian and Japanese key left of right Shift
    {SDL_SCANCODE_INTERNATIONAL4, 0x79},  // Convert
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B},  // No Convert
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D},  // Yen
    {SDL_SCANCODE_KP_EQUALS, 0x8D},
    {SDL_SCANCODE_AUDIOPREV, 0x90},
    {SDL_SCANCODE_STOP, 0x95},
    {SDL_SCANCODE_AUDIONEXT, 0x99},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_MUTE, 0xA0},
    {SDL_SCANCODE_AUDIOMUTE, 0xA0},
    {SDL_SCANCODE_CALCULATOR, 0xA1},
    {SDL_SCANCODE_AUDIOPLAY, 0xA2},
    {SDL_SCANCODE_AUDIOSTOP, 0xA4},
    {SDL_SCANCODE_VOLUMEDOWN, 0xAE},
    {SDL_SCANCODE_VOLUMEUP, 0xB0},
    {SDL_SCANCODE_AC_HOME, 0xB2},
    {SDL_SCANCODE_KP_COMMA, 0xB3},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_SYSREQ, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},
    {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},
    {SDL_SCANCODE_POWER, 0xDE},
    {SDL_SCANCODE_SLEEP, 0xDF},
    {SDL_SCANCODE_AC_SEARCH, 0xE5},
    {SDL_SCANCODE_AC_BOOKMARKS, 0xE6},
    {SDL_SCANCODE_AC_REFRESH, 0xE7},
    {SDL_SCANCODE_AC_STOP, 0xE8},
    {SDL_SCANCODE_AC_FORWARD, 0xE9},
    {SDL_SCANCODE_AC_BACK, 0xEA},
    {SDL_SCANCODE_COMPUTER, 0xEB},
    {SDL_SCANCODE_MAIL, 0xEC},
    {SDL_SCANCODE_MEDIASELECT, 0xED},
};

// SDL scancode -> DirectInput scan code, built once from the table above.
struct DikLookup {
  std::array<uint8_t, SDL_NUM_SCANCODES> dik{};
  constexpr DikLookup() {
    for (const ScancodeDik& entry : kScancodeDiks) dik[entry.scancode] = entry.dik;
  }
};
constexpr DikLookup kDikLookup;

// Game-controller buttons in the order DirectInput numbers an Xbox-style pad: A, B, X, Y, the
// shoulders, Back, Start, the stick clicks; the rest after them.
constexpr SDL_GameControllerButton kControllerButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1,
    SDL_CONTROLLER_BUTTON_PADDLE2,
    SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4,
    SDL_CONTROLLER_BUTTON_TOUCHPAD,
};
static_assert(std::size(kControllerButtons) <= kJoystickButtons);

// Where a controller button is in the game's reading; kJoystickButtons for one the game has not.
std::size_t ControllerButtonIndex(int sdlButton) {
  for (std::size_t i = 0; i < std::size(kControllerButtons); ++i) {
    if (kControllerButtons[i] == sdlButton) return i;
  }
  return kJoystickButtons;
}

constexpr int kWheelNotch = 120;  // DirectInput's wheel counts per notch

// SDL numbers mouse buttons left 1, middle 2, right 3, side 4 and 5; DirectInput left 0,
// right 1, middle 2, side 3 and 4. -1 for buttons past the eighth.
int MouseButtonIndex(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return sdlButton >= SDL_BUTTON_X1 && sdlButton <= static_cast<int>(kMouseButtons)
                 ? sdlButton - 1
                 : -1;
  }
}

int32_t AddClamped(int32_t total, int64_t delta) {
  return static_cast<int32_t>(std::clamp<int64_t>(total + delta, INT32_MIN, INT32_MAX));
}

}  // namespace

int DikFromSdlScancode(int sdlScancode) {
  if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) return 0;
  return kDikLookup.dik[static_cast<std::size_t>(sdlScancode)];
}

void DikStatesFromSdl(const uint8_t* sdlStates, int sdlCount, KeyStates& out) {
  out.fill(0);
  if (sdlStates == nullptr) return;
  const int count = std::min(sdlCount, static_cast<int>(SDL_NUM_SCANCODES));
  for (int scancode = 0; scancode < count; ++scancode) {
    if (sdlStates[scancode] == 0) continue;
    const int dik = DikFromSdlScancode(scancode);
    if (dik != 0) out[static_cast<std::size_t>(dik)] = kDownBit;
  }
}

int32_t ScaleAxis(int sdlValue) {
  const int64_t value = std::clamp(sdlValue, -32768, 32767);
  return static_cast<int32_t>(value >= 0 ? value * kAxisLimit / 32767 : value * kAxisLimit / 32768);
}

InputBackend::~InputBackend() {
  Close();
}

bool InputBackend::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  controllerSupport_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  SDL_AddEventWatch(&InputBackend::WatchEvent, this);
  open_ = true;
  if (controllerSupport_) OpenFirstController();
  return true;
}

void InputBackend::Close() {
  if (!open_) return;
  SetAcquired(false);
  SDL_DelEventWatch(&InputBackend::WatchEvent, this);
  CloseController();
  if (controllerSupport_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllerSupport_ = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  open_ = false;
}

void InputBackend::SetLogicalScreen(int width, int height) {
  logicalWidth_ = width;
  logicalHeight_ = height;
}

void InputBackend::SetAcquired(bool on) {
  if (!open_ || on == acquired_) return;
  acquired_ = on;
  // Motion and presses made while the game did not have the devices are not the game's.
  mouse_ = MouseReading{};
  EndFrame();
  if (on) {
    int x = 0;
    int y = 0;
    const uint32_t held = SDL_GetMouseState(&x, &y);
    for (int sdlButton = 1; sdlButton <= static_cast<int>(kMouseButtons); ++sdlButton) {
      const int index = MouseButtonIndex(sdlButton);
      if (index >= 0) mouseButtons_[index] = (held & SDL_BUTTON(sdlButton)) != 0 ? kDownBit : 0;
    }
    // The pointer may have come over the window while another program had the focus: the
    // cursor starts where it is now, not where it was last seen.
    if (SDL_Window* under = SDL_GetMouseFocus()) PlacePointer(SDL_GetWindowID(under), x, y);
  }
  ShowSystemPointer();
}

void InputBackend::SetGameCursorShown(bool shown) {
  gameCursorShown_ = shown;
  ShowSystemPointer();
}

void InputBackend::ForgetMotion() {
  if (!open_) return;
  // Motion the window system holds but has not handed over is older too: the pointer the window
  // appeared under while the game loaded must not take the cursor off the menu's first button.
  SDL_PumpEvents();
  mouse_.x = mouse_.y = 0;
  mouse_.place.reset();
}

void InputBackend::PlacePointer(uint32_t windowId, int windowX, int windowY) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (window == nullptr) return;
  int width = 0;
  int height = 0;
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
  const LogicalPoint point = PointOnLogicalScreen(windowX, windowY, width, height, drawableWidth,
                                                  drawableHeight, logicalWidth_, logicalHeight_);
  mouse_.place = ScreenPlace{point.x, point.y};
  pointerOnPicture_ = point.onPicture;
}

// Over the bars, over a picture without the game's cursor and while the game has not the devices
// the player needs the system's own pointer.
void InputBackend::ShowSystemPointer() {
  const bool show = !(acquired_ && gameCursorShown_ && pointerOnPicture_);
  if (show == systemPointerShown_ || !open_) return;
  systemPointerShown_ = show;
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool InputBackend::ReadKeyboard(KeyStates& out) {
  out.fill(0);
  if (!open_ || !acquired_) return false;
  int count = 0;
  const uint8_t* states = SDL_GetKeyboardState(&count);
  DikStatesFromSdl(states, count, out);
  keyPresses_.AddTo(out);
  return true;
}

bool InputBackend::ReadMouse(MouseReading& out) {
  out = MouseReading{};
  if (!open_ || !acquired_) return false;
  out = mouse_;
  out.buttons = mouseButtons_;
  mousePresses_.AddTo(out.buttons);
  mouse_ = MouseReading{};
  return true;
}

bool InputBackend::HasJoystick() {
  if (devicesChanged_ && controllerSupport_) {
    devicesChanged_ = false;
    bool attached = false;
    if (controller_ != nullptr) attached = SDL_GameControllerGetAttached(controller_) == SDL_TRUE;
    if (joystick_ != nullptr) attached = SDL_JoystickGetAttached(joystick_) == SDL_TRUE;
    if (!attached) {
      CloseController();
      OpenFirstController();
    }
  }
  return controller_ != nullptr || joystick_ != nullptr;
}

bool InputBackend::ReadJoystick(JoystickState& out) {
  out = JoystickState{};
  if (!HasJoystick() || !acquired_) return false;
  // The poll: the state read below is the device's now, not the last event pump's.
  SDL_JoystickUpdate();
  if (controller_ != nullptr) {
    ReadGameController(out);
  } else {
    ReadRawJoystick(out);
  }
  joystickPresses_.AddTo(out.buttons);
  return true;
}

void InputBackend::EndFrame() {
  keyPresses_.Clear();
  mousePresses_.Clear();
  joystickPresses_.Clear();
}

int InputBackend::WatchEvent(void* self, SDL_Event* event) {
  static_cast<InputBackend*>(self)->OnEvent(*event);
  return 1;
}

// Runs inside SDL's event pump: it only gathers, and leaves opening devices to the next read.
void InputBackend::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) inBackground_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) inBackground_ = false;
      return;
    case SDL_MOUSEMOTION:
      if (!acquired_ || inBackground_) return;
      mouse_.x = AddClamped(mouse_.x, event.motion.xrel);
      mouse_.y = AddClamped(mouse_.y, event.motion.yrel);
      PlacePointer(event.motion.windowID, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEWHEEL: {
      if (!acquired_ || inBackground_) return;
      const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      mouse_.z = AddClamped(mouse_.z, static_cast<int64_t>(event.wheel.y) * flip * kWheelNotch);
      return;
    }
    case SDL_KEYDOWN: {
      const int dik = DikFromSdlScancode(event.key.keysym.scancode);
      if (acquired_ && dik != 0) keyPresses_.Press(static_cast<std::size_t>(dik));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int index = MouseButtonIndex(event.button.button);
      if (index < 0) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      mouseButtons_[index] = down ? kDownBit : 0;
      if (down && acquired_) mousePresses_.Press(static_cast<std::size_t>(index));
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      if (acquired_ && controller_ != nullptr &&
          event.cbutton.which ==
              SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        joystickPresses_.Press(ControllerButtonIndex(event.cbutton.button));
      }
      return;
    case SDL_JOYBUTTONDOWN:
      // A device with a controller mapping has its presses come as controller buttons.
      if (acquired_ && joystick_ != nullptr &&
          event.jbutton.which == SDL_JoystickInstanceID(joystick_)) {
        joystickPresses_.Press(event.jbutton.button);
      }
      return;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
      devicesChanged_ = true;
      return;
    default:
      return;
  }
}

void InputBackend::OpenFirstController() {
  const int count = SDL_NumJoysticks();
  for (int index = 0; index < count; ++index) {
    if (SDL_IsGameController(index)) {
      controller_ = SDL_GameControllerOpen(index);
      if (controller_ != nullptr) return;
    }
    // A device SDL has no controller mapping for is read as DirectInput would: axes and buttons
    // by their device numbers.
    joystick_ = SDL_JoystickOpen(index);
    if (joystick_ != nullptr) return;
  }
}

void InputBackend::CloseController() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
  joystickPresses_.Clear();  // they were the other device's
}

void InputBackend::ReadGameController(JoystickState& out) {
  auto axis = [this](SDL_GameControllerAxis which) {
    return ScaleAxis(SDL_GameControllerGetAxis(controller_, which));
  };
  out.x = axis(SDL_CONTROLLER_AXIS_LEFTX);
  out.y = axis(SDL_CONTROLLER_AXIS_LEFTY);
  out.z = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) - axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  out.rx = axis(SDL_CONTROLLER_AXIS_RIGHTX);
  out.ry = axis(SDL_CONTROLLER_AXIS_RIGHTY);
  for (std::size_t i = 0; i < std::size(kControllerButtons); ++i) {
    out.buttons[i] = SDL_GameControllerGetButton(controller_, kControllerButtons[i]) ? kDownBit : 0;
  }
}

void InputBackend::ReadRawJoystick(JoystickState& out) {
  int32_t* const axes[] = {&out.x,  &out.y,  &out.z,          &out.rx,
                           &out.ry, &out.rz, &out.sliders[0], &out.sliders[1]};
  const int axisCount = std::min(SDL_JoystickNumAxes(joystick_), static_cast<int>(std::size(axes)));
  for (int i = 0; i < axisCount; ++i) *axes[i] = ScaleAxis(SDL_JoystickGetAxis(joystick_, i));
  const int buttonCount =
      std::min(SDL_JoystickNumButtons(joystick_), static_cast<int>(kJoystickButtons));
  for (int i = 0; i < buttonCount; ++i) {
    out.buttons[static_cast<std::size_t>(i)] = SDL_JoystickGetButton(joystick_, i) ? kDownBit : 0;
  }
}

}  // namespace platform
