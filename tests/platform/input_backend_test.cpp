// The input backend: scan codes, axis scaling, mouse gathering and controllers plugged in and out.
#include "platform/input_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace platform {
namespace {

struct DikCase {
  int scancode;
  int dik;
};

class DikFromSdlScancodeTest : public ::testing::TestWithParam<DikCase> {};

TEST_P(DikFromSdlScancodeTest, KeysGetTheirDirectInputCode) {
  EXPECT_EQ(DikFromSdlScancode(GetParam().scancode), GetParam().dik);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DikFromSdlScancodeTest,
    ::testing::Values(
        DikCase{SDL_SCANCODE_ESCAPE, 1}, DikCase{SDL_SCANCODE_1, 2}, DikCase{SDL_SCANCODE_0, 11},
        DikCase{SDL_SCANCODE_Q, 16}, DikCase{SDL_SCANCODE_A, 30}, DikCase{SDL_SCANCODE_Z, 44},
        DikCase{SDL_SCANCODE_M, 50}, DikCase{SDL_SCANCODE_SPACE, 57},
        DikCase{SDL_SCANCODE_LCTRL, 29}, DikCase{SDL_SCANCODE_LALT, 56},
        DikCase{SDL_SCANCODE_CAPSLOCK, 58}, DikCase{SDL_SCANCODE_F1, 59},
        DikCase{SDL_SCANCODE_F10, 68}, DikCase{SDL_SCANCODE_NUMLOCKCLEAR, 69},
        DikCase{SDL_SCANCODE_KP_7, 71}, DikCase{SDL_SCANCODE_KP_8, 72},
        DikCase{SDL_SCANCODE_KP_2, 80}, DikCase{SDL_SCANCODE_KP_PERIOD, 83},
        DikCase{SDL_SCANCODE_NONUSBACKSLASH, 86}, DikCase{SDL_SCANCODE_F11, 87},
        DikCase{SDL_SCANCODE_F13, 100}, DikCase{SDL_SCANCODE_F15, 102},
        // The extended keys: the same key position as a main-block key, the code with bit 7 set.
        DikCase{SDL_SCANCODE_KP_ENTER, 156}, DikCase{SDL_SCANCODE_RCTRL, 157},
        DikCase{SDL_SCANCODE_KP_DIVIDE, 181}, DikCase{SDL_SCANCODE_RALT, 184},
        DikCase{SDL_SCANCODE_HOME, 199}, DikCase{SDL_SCANCODE_UP, 200},
        DikCase{SDL_SCANCODE_PAGEUP, 201}, DikCase{SDL_SCANCODE_LEFT, 203},
        DikCase{SDL_SCANCODE_RIGHT, 205}, DikCase{SDL_SCANCODE_END, 207},
        DikCase{SDL_SCANCODE_DOWN, 208}, DikCase{SDL_SCANCODE_PAGEDOWN, 209},
        DikCase{SDL_SCANCODE_INSERT, 210}, DikCase{SDL_SCANCODE_DELETE, 211},
        DikCase{SDL_SCANCODE_LGUI, 219}, DikCase{SDL_SCANCODE_APPLICATION, 221},
        // Keys DirectInput has no code for, and values that are no scancode at all.
        DikCase{SDL_SCANCODE_UNKNOWN, 0}, DikCase{SDL_SCANCODE_F16, 0}, DikCase{-1, 0},
        DikCase{SDL_NUM_SCANCODES, 0}));

TEST(DikFromSdlScancodeTest, NoTwoKeysShareACodeUnlessTheyAreOneKey) {
  // Keys that are one key on a PC keyboard, or one scan code to DirectInput.
  const std::set<std::set<int>> sameKey = {{SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_NONUSHASH},
                                           {SDL_SCANCODE_MUTE, SDL_SCANCODE_AUDIOMUTE},
                                           {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_SYSREQ}};
  std::map<int, std::set<int>> byDik;
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const int dik = DikFromSdlScancode(scancode);
    ASSERT_GE(dik, 0);
    ASSERT_LT(dik, 256);
    if (dik != 0) byDik[dik].insert(scancode);
  }
  for (const auto& [dik, scancodes] : byDik) {
    if (scancodes.size() > 1) {
      EXPECT_TRUE(sameKey.count(scancodes)) << "scan code " << dik;
    }
  }
  EXPECT_GT(byDik.size(), 130u);  // the whole keyboard, media keys included
}

TEST(DikStatesFromSdlTest, HeldKeysSetBitSevenOfTheirCodeOnly) {
  std::vector<uint8_t> sdl(SDL_NUM_SCANCODES, 0);
  sdl[SDL_SCANCODE_A] = 1;
  sdl[SDL_SCANCODE_RCTRL] = 1;
  sdl[SDL_SCANCODE_F16] = 1;  // no code: leaves no trace
  KeyStates out;
  out.fill(0x55);
  DikStatesFromSdl(sdl.data(), static_cast<int>(sdl.size()), out);
  for (std::size_t code = 0; code < out.size(); ++code) {
    EXPECT_EQ(out[code], code == 30 || code == 157 ? kDownBit : 0) << code;
  }
  // A short state array is read no further than its end.
  DikStatesFromSdl(sdl.data(), SDL_SCANCODE_A, out);
  EXPECT_EQ(out[30], 0);
  DikStatesFromSdl(nullptr, 0, out);
  EXPECT_EQ(out[157], 0);
}

TEST(ScaleAxisTest, SdlRangeBecomesPlusMinusThousand) {
  const std::pair<int, int> cases[] = {{0, 0},       {32767, 1000},  {-32768, -1000},
                                       {16384, 500}, {-16384, -500}, {328, 10},
                                       {-328, -10},  {40000, 1000},  {-40000, -1000}};
  for (const auto& [sdl, game] : cases) EXPECT_EQ(ScaleAxis(sdl), game) << sdl;
}

// The backend over SDL's real event queue; events pushed by the test reach it as a device's do.
class InputBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend.Open()) << SDL_GetError();
    backend.SetAcquired(true);
  }
  void TearDown() override {
    while (!plugged.empty()) Unplug(plugged.back());
    backend.Close();
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void Motion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    Push(e);
  }
  // The pointer came to rest at (x, y) of the window, in its own coordinates.
  static void PointerTo(SDL_Window* window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  static void Button(int sdlButton, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(sdlButton);
    Push(e);
  }
  static void Wheel(int notches, bool flipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Push(e);
  }
  // A pad SDL knows the layout of: A, B, X, Y, Back, Guide, Start, stick clicks, shoulders as
  // buttons 0..10; left stick, right stick and triggers as axes 0..5.
  SDL_Joystick* PlugPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 15;
    return Plug(SDL_JoystickAttachVirtualEx(&desc));
  }
  SDL_Joystick* PlugRawStick(int axes, int buttons) {
    return Plug(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, axes, buttons, 0));
  }
  SDL_Joystick* Plug(int index) {
    EXPECT_GE(index, 0) << SDL_GetError();
    // The test's own handle on the device, to move its sticks.
    SDL_Joystick* handle = SDL_JoystickOpen(index);
    EXPECT_NE(handle, nullptr) << SDL_GetError();
    if (handle != nullptr) plugged.push_back(handle);
    return handle;
  }
  // Pulls the device out; device indices shift when one goes, so it is found by its identity.
  void Unplug(SDL_Joystick* handle) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(handle);
    SDL_JoystickClose(handle);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
    std::erase(plugged, handle);
  }

  InputBackend backend;
  std::vector<SDL_Joystick*> plugged;
};

TEST_F(InputBackendTest, MouseMotionAddsUpUntilReadAndIsReadOnce) {
  Motion(3, -2);
  Motion(4, -1);
  Wheel(1, false);
  Wheel(2, true);
  MouseReading m;
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.x, 7);
  EXPECT_EQ(m.y, -3);
  EXPECT_EQ(m.z, -120);  // one notch away, two towards (a flipped wheel reports the other way)
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.x, 0);
  EXPECT_EQ(m.y, 0);
  EXPECT_EQ(m.z, 0);
}

// A pointer that reports where it is (a tablet, a virtual machine's or a remote desktop's
// pointer, any mouse outside relative mode) gives its place on the logical screen, through the
// window's letterboxing, whatever size the window has now.
TEST_F(InputBackendTest, APointersPlaceIsMappedOntoTheLogicalScreen) {
  SDL_Window* window = SDL_CreateWindow("pointer", 0, 0, 800, 600, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto moveTo = [window](int x, int y) { PointerTo(window, x, y); };
  MouseReading m;
  moveTo(123, 456);
  ASSERT_TRUE(backend.ReadMouse(m));
  ASSERT_TRUE(m.place.has_value());
  EXPECT_EQ(*m.place, (ScreenPlace{123, 456}));
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_FALSE(m.place.has_value()) << "a pointer that did not move has no new place";

  SDL_SetWindowSize(window, 1000, 500);  // bars of 167 pixels left and right
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  ASSERT_EQ(width, 1000);
  moveTo(10, 10);  // on the left bar: the picture's edge
  moveTo(500, 250);
  ASSERT_TRUE(backend.ReadMouse(m));
  ASSERT_TRUE(m.place.has_value());
  EXPECT_EQ(*m.place, (ScreenPlace{400, 300})) << "the last place of the frame counts";
  moveTo(999, 0);
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.place, (ScreenPlace{800, 0}));

  // While another program has the focus, the pointer passing over the window is not the game's.
  auto focus = [window](Uint8 change) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = change;
    Push(e);
  };
  focus(SDL_WINDOWEVENT_FOCUS_LOST);
  moveTo(20, 20);
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_FALSE(m.place.has_value());
  focus(SDL_WINDOWEVENT_FOCUS_GAINED);
  moveTo(500, 0);
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.place, (ScreenPlace{400, 0}));
  SDL_DestroyWindow(window);
}

// The player sees one pointer: the game's where it draws its cursor over its picture, the
// system's everywhere else (on the bars, over a frame without the game's cursor, and once the
// game has let the devices go).
TEST_F(InputBackendTest, TheSystemPointerShowsWhereTheGameDrawsNoCursor) {
  SDL_Window* window = SDL_CreateWindow("pointer", 0, 0, 1000, 500, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto moveTo = [window](int x, int y) { PointerTo(window, x, y); };
  auto shown = [] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; };
  moveTo(500, 250);
  backend.SetGameCursorShown(true);
  EXPECT_FALSE(shown()) << "over the picture with the game's cursor";
  backend.SetGameCursorShown(false);
  EXPECT_TRUE(shown()) << "over the picture without it";
  backend.SetGameCursorShown(true);
  moveTo(50, 250);
  backend.EndFrame();
  backend.SetGameCursorShown(true);
  EXPECT_TRUE(shown()) << "on a bar";
  moveTo(500, 250);
  backend.SetGameCursorShown(true);
  EXPECT_FALSE(shown());
  backend.SetAcquired(false);
  EXPECT_TRUE(shown()) << "the game let the devices go";
  SDL_DestroyWindow(window);
}

TEST_F(InputBackendTest, MouseButtonsInDirectInputOrderAndHeldAcrossReads) {
  Button(SDL_BUTTON_LEFT, true);
  Button(SDL_BUTTON_RIGHT, true);
  Button(SDL_BUTTON_X1, true);
  Button(8, true);
  MouseReading m;
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.buttons,
            (std::array<uint8_t, 8>{kDownBit, kDownBit, 0, kDownBit, 0, 0, 0, kDownBit}));
  backend.EndFrame();
  Button(SDL_BUTTON_RIGHT, false);
  Button(SDL_BUTTON_MIDDLE, true);
  Button(9, true);  // past the eighth: not a button the game has
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.buttons,
            (std::array<uint8_t, 8>{kDownBit, 0, kDownBit, kDownBit, 0, 0, 0, kDownBit}));
}

// A click pressed and let go between two frames (a quick click on a slow frame) reads as down
// for one frame, then up: it is never lost.
TEST_F(InputBackendTest, AClickBetweenTwoFramesIsReadDownForOneFrame) {
  Button(SDL_BUTTON_LEFT, true);
  Button(SDL_BUTTON_LEFT, false);
  MouseReading m;
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.buttons[0], kDownBit);
  backend.EndFrame();
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.buttons[0], 0);
}

TEST_F(InputBackendTest, NothingIsReadWhileUnacquiredAndOldMotionIsDropped) {
  Motion(5, 5);
  backend.SetAcquired(false);
  Motion(9, 9);
  MouseReading m;
  m.x = 77;
  EXPECT_FALSE(backend.ReadMouse(m));
  EXPECT_EQ(m.x, 0);
  KeyStates keys;
  keys.fill(0x80);
  EXPECT_FALSE(backend.ReadKeyboard(keys));
  EXPECT_EQ(keys, KeyStates{});

  backend.SetAcquired(true);
  Motion(1, 2);
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.x, 1);
  EXPECT_EQ(m.y, 2);
  EXPECT_TRUE(backend.ReadKeyboard(keys));
}

// A press let go again before the game looked (both events in one gap between frames) reads as
// down for every read of the next frame, and only then goes.
TEST_F(InputBackendTest, APressShorterThanAFrameIsSeenForOneFrame) {
  SDL_Joystick* pad = PlugPad();
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(backend.HasJoystick());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_Z;
  Push(key);
  key.type = SDL_KEYUP;
  Push(key);
  Button(SDL_BUTTON_RIGHT, true);
  Button(SDL_BUTTON_RIGHT, false);
  // The pad's A pressed and let go between two polls of the device.
  SDL_JoystickSetVirtualButton(pad, 0, 1);
  SDL_JoystickUpdate();
  SDL_JoystickSetVirtualButton(pad, 0, 0);

  constexpr int kZ = 0x2C;
  for (int read = 0; read < 2; ++read) {
    SCOPED_TRACE(read);
    KeyStates keys;
    ASSERT_TRUE(backend.ReadKeyboard(keys));
    EXPECT_EQ(keys[kZ], kDownBit);
    MouseReading m;
    ASSERT_TRUE(backend.ReadMouse(m));
    EXPECT_EQ(m.buttons[1], kDownBit);
    JoystickState joy;
    ASSERT_TRUE(backend.ReadJoystick(joy));
    EXPECT_EQ(joy.buttons[0], kDownBit);
  }

  backend.EndFrame();
  KeyStates keys;
  ASSERT_TRUE(backend.ReadKeyboard(keys));
  EXPECT_EQ(keys, KeyStates{});
  MouseReading m;
  ASSERT_TRUE(backend.ReadMouse(m));
  EXPECT_EQ(m.buttons[1], 0);
  JoystickState joy;
  ASSERT_TRUE(backend.ReadJoystick(joy));
  EXPECT_EQ(joy.buttons[0], 0);
}

TEST_F(InputBackendTest, APressWhileTheGameHasNotTheDevicesIsNotKept) {
  backend.SetAcquired(false);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_Z;
  Push(key);
  backend.SetAcquired(true);
  KeyStates keys;
  ASSERT_TRUE(backend.ReadKeyboard(keys));
  EXPECT_EQ(keys, KeyStates{});
}

TEST(InputBackendClosedTest, ReadsFailBeforeOpenAndCloseIsSafe) {
  InputBackend backend;
  backend.SetAcquired(true);
  KeyStates keys;
  MouseReading m;
  JoystickState joy;
  EXPECT_FALSE(backend.ReadKeyboard(keys));
  EXPECT_FALSE(backend.ReadMouse(m));
  EXPECT_FALSE(backend.HasJoystick());
  EXPECT_FALSE(backend.ReadJoystick(joy));
  backend.Close();
  backend.Close();
}

TEST_F(InputBackendTest, PadPluggedInWhileRunningIsReadAndDroppedWhenPulled) {
  EXPECT_FALSE(backend.HasJoystick());
  SDL_Joystick* pad = PlugPad();
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(backend.HasJoystick());

  SDL_JoystickSetVirtualAxis(pad, 0, 32767);   // left stick full right
  SDL_JoystickSetVirtualAxis(pad, 1, -16384);  // half up
  SDL_JoystickSetVirtualAxis(pad, 4, 32767);   // left trigger full
  SDL_JoystickSetVirtualAxis(pad, 5, -32768);  // right trigger released
  SDL_JoystickSetVirtualButton(pad, 0, 1);     // A
  SDL_JoystickSetVirtualButton(pad, 9, 1);     // left shoulder
  SDL_JoystickSetVirtualButton(pad, 6, 1);     // Start
  JoystickState joy;
  ASSERT_TRUE(backend.ReadJoystick(joy));
  EXPECT_EQ(joy.x, 1000);
  EXPECT_EQ(joy.y, -500);
  EXPECT_EQ(joy.z, 1000);
  std::array<uint8_t, 32> buttons{};
  buttons[0] = kDownBit;  // A
  buttons[4] = kDownBit;  // left shoulder
  buttons[7] = kDownBit;  // Start
  EXPECT_EQ(joy.buttons, buttons);

  backend.SetAcquired(false);
  EXPECT_FALSE(backend.ReadJoystick(joy));
  EXPECT_EQ(joy.x, 0);
  EXPECT_EQ(joy.buttons, (std::array<uint8_t, 32>{}));
  backend.SetAcquired(true);

  Unplug(pad);
  EXPECT_FALSE(backend.HasJoystick());
  EXPECT_FALSE(backend.ReadJoystick(joy));
}

TEST_F(InputBackendTest, DeviceWithoutAMappingIsReadByItsOwnNumbers) {
  SDL_Joystick* stick = PlugRawStick(3, 4);
  ASSERT_NE(stick, nullptr);
  ASSERT_TRUE(backend.HasJoystick());
  SDL_JoystickSetVirtualAxis(stick, 0, -32768);
  SDL_JoystickSetVirtualAxis(stick, 2, 16384);
  SDL_JoystickSetVirtualButton(stick, 3, 1);
  JoystickState joy;
  ASSERT_TRUE(backend.ReadJoystick(joy));
  EXPECT_EQ(joy.x, -1000);
  EXPECT_EQ(joy.y, 0);
  EXPECT_EQ(joy.z, 500);
  EXPECT_TRUE(joy.buttons[3] & kDownBit);
  EXPECT_EQ(joy.buttons[0], 0);
}

TEST_F(InputBackendTest, SecondControllerTakesOverWhenTheFirstIsPulled) {
  SDL_Joystick* first = PlugRawStick(2, 2);
  SDL_Joystick* second = PlugRawStick(2, 2);
  ASSERT_TRUE(backend.HasJoystick());
  SDL_JoystickSetVirtualButton(first, 0, 1);
  SDL_JoystickSetVirtualButton(second, 1, 1);
  JoystickState joy;
  ASSERT_TRUE(backend.ReadJoystick(joy));
  EXPECT_TRUE(joy.buttons[0] & kDownBit);  // the first one found is the one read

  Unplug(first);
  ASSERT_TRUE(backend.HasJoystick());
  ASSERT_TRUE(backend.ReadJoystick(joy));
  EXPECT_EQ(joy.buttons[0], 0);
  EXPECT_TRUE(joy.buttons[1] & kDownBit);
}

}  // namespace
}  // namespace platform
