// The input device: typed codes, the mouse cursor and its bounds, and reads that fail.
#include "input/input_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "input/scripted_input_source.h"

namespace vantrel {
namespace {

void Type(InputDevice& input, const std::string& text) {
  for (char c : text) input.PushTypedKey(static_cast<unsigned char>(c));
}

TEST(TypedKeysTest, CodeMatchesAfterOtherKeysAndOnlyOnce) {
  InputDevice input;
  EXPECT_EQ(input.TypedKeys(), std::string(30, '0'));
  Type(input, "QWERTYLAURELS");
  EXPECT_FALSE(input.MatchTypedCode("laurels"));
  EXPECT_TRUE(input.MatchTypedCode("LAURELS"));
  EXPECT_EQ(input.TypedKeys(), std::string(30, '0'));
  EXPECT_FALSE(input.MatchTypedCode("LAURELS"));
  Type(input, "LAURELS");
  EXPECT_TRUE(input.MatchTypedCode("LAURELS"));
}

TEST(TypedKeysTest, BufferKeepsTheLastThirtyKeysAndTheLowByte) {
  InputDevice input;
  Type(input, std::string(40, 'A') + "OP");
  EXPECT_EQ(input.TypedKeys(), std::string(28, 'A') + "OP");
  input.PushTypedKey(0x100 + 'Z');
  EXPECT_EQ(input.TypedKeys().back(), 'Z');
  EXPECT_FALSE(input.MatchTypedCode(std::string(31, 'A')));  // longer than the buffer
}

TEST(TypedKeysTest, FreshBufferCompletesNoLetterCode) {
  InputDevice input;
  input.PushTypedKey('P');
  EXPECT_FALSE(input.MatchTypedCode("OP"));
  EXPECT_TRUE(input.MatchTypedCode("0P"));  // the filler is the digit zero
}

// The cursor moves by scale times the mouse counts and stops on the screen's edges, which it can
// reach.
struct CursorCase {
  const char* name;
  int startX, startY;
  int dx, dy;
  int scale;
  int x, y;
};

class CursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorTest, MovesByScaleTimesTheCountsWithinTheScreen) {
  const CursorCase& c = GetParam();
  ScriptedInputSource script;
  InputDevice input(script);
  input.SetCursor(c.startX, c.startY);
  script.MoveMouse(c.dx, c.dy);
  input.ReadMouse(c.scale);
  EXPECT_EQ(input.CursorX(), c.x);
  EXPECT_EQ(input.CursorY(), c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorTest,
    ::testing::Values(CursorCase{"PlayMovesOnePixel", 400, 300, 1, -1, 1, 401, 299},
                      CursorCase{"PanelMovesTwoPixels", 400, 300, 1, -1, 2, 402, 298},
                      CursorCase{"StopsAtZero", 3, 2, -5, -5, 1, 0, 0},
                      CursorCase{"ReachesTheRightAndBottomEdge", 790, 590, 10, 10, 1, 800, 600},
                      CursorCase{"StopsAtTheRightAndBottomEdge", 790, 590, 6, 6, 2, 800, 600},
                      CursorCase{"WildCountsDoNotWrap", 400, 300, 2000000000, -2000000000, 2, 800,
                                 0},
                      CursorCase{"NoMotionStays", 800, 0, 0, 0, 2, 800, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A pointer that reports its place puts the cursor exactly there, in the menus (scale 2) as in
// play; only a reading without a place moves the cursor by its counts.
TEST(InputDeviceTest, APointersPlaceIsWhereTheCursorGoesWhateverTheScale) {
  ScriptedInputSource script;
  InputDevice input(script);
  for (int scale : {1, 2}) {
    input.SetCursor(10, 10);
    script.MoveMouse(7, 3);
    script.PointAt(401, 299);
    input.ReadMouse(scale);
    EXPECT_EQ(input.CursorX(), 401) << "scale " << scale;
    EXPECT_EQ(input.CursorY(), 299) << "scale " << scale;
    EXPECT_EQ(input.MouseState().x, 7) << "the counts are still the motion the hero notices";
  }
  input.SetCursor(50, 60);  // the game put its cursor on a button; the pointer stayed
  input.ReadMouse(2);
  EXPECT_EQ(input.CursorX(), 50);
  EXPECT_EQ(input.CursorY(), 60);
  script.PointAt(900, 700);
  input.ReadMouse(1);
  EXPECT_EQ(input.CursorX(), InputDevice::kScreenWidth);
  EXPECT_EQ(input.CursorY(), InputDevice::kScreenHeight);
}

// The machine's own pointer, as SDL reports it for a tablet, a virtual machine's pointer or
// `xdotool mousemove`: the cursor lands on the point of the logical screen under it, in a window
// of the logical size and in one scaled with bars.
TEST(InputDeviceTest, TheMachinesPointerPutsTheCursorUnderIt) {
  InputDevice input;
  ASSERT_EQ(input.Create(), 0);
  input.SetAcquired(true);
  SDL_Window* window = SDL_CreateWindow("pointer", 0, 0, 800, 600, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto moveTo = [window](int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  moveTo(613, 77, 5, 5);
  input.ReadMouse(2);
  EXPECT_EQ(input.CursorX(), 613);
  EXPECT_EQ(input.CursorY(), 77);

  SDL_SetWindowSize(window, 1600, 900);  // twice the height; bars of 200 pixels left and right
  moveTo(800, 450, 1, 1);
  input.ReadMouse(2);
  EXPECT_EQ(input.CursorX(), 400);
  EXPECT_EQ(input.CursorY(), 300);
  moveTo(200, 899, 1, 1);
  input.ReadMouse(1);
  EXPECT_EQ(input.CursorX(), 0);
  EXPECT_EQ(input.CursorY(), 599);

  // The pointer moved while nothing read it (a menu flying in), then the menu put the cursor on
  // its first button: the button keeps it until the pointer moves again.
  moveTo(800, 450, 3, 3);
  input.SetCursor(400, 278);
  input.ReadMouse(2);
  EXPECT_EQ(input.CursorX(), 400);
  EXPECT_EQ(input.CursorY(), 278);
  moveTo(800, 452, 0, 2);
  input.ReadMouse(2);
  EXPECT_EQ(input.CursorX(), 400);
  EXPECT_EQ(input.CursorY(), 301);
  SDL_DestroyWindow(window);
  input.Release();
}

TEST(InputDeviceTest, MouseStateKeepsTheLastReadingAndTheOneBefore) {
  ScriptedInputSource script;
  InputDevice input(script);
  script.SetMouseButton(0, true);
  script.MoveMouse(3, 4, 120);
  input.ReadMouse(1);
  EXPECT_EQ(input.MouseState().x, 3);
  EXPECT_EQ(input.MouseState().z, 120);
  EXPECT_TRUE(IsDown(input.MouseState().buttons[0]));
  script.SetMouseButton(0, false);
  input.ReadMouse(1);
  // A release: down in the previous reading, up in this one; the motion was handed out once.
  EXPECT_TRUE(IsDown(input.PrevMouseState().buttons[0]));
  EXPECT_FALSE(IsDown(input.MouseState().buttons[0]));
  EXPECT_EQ(input.PrevMouseState().x, 3);
  EXPECT_EQ(input.MouseState().x, 0);
}

TEST(InputDeviceTest, FailedReadsGiveNoKeyNoMotionAndACentredStick) {
  ScriptedInputSource script;
  InputDevice input(script);
  script.PressKey(57);
  script.MoveMouse(10, 10);
  script.SetMouseButton(1, true);
  script.PlugJoystick(true);
  script.SetJoystickAxes(-1000, 1000);
  script.SetJoystickButton(3, true);
  input.SetAcquired(false);  // the window was minimised

  KeyboardState keys;
  keys.fill(platform::kDownBit);
  input.ReadKeyboard(keys);
  EXPECT_EQ(keys, KeyboardState{});
  input.ReadMouse(2);
  EXPECT_EQ(input.CursorX(), InputDevice::kScreenWidth / 2);
  EXPECT_FALSE(IsDown(input.MouseState().buttons[1]));
  JoyState joy;
  joy.x = 5;
  EXPECT_FALSE(input.ReadJoystick(joy));
  EXPECT_EQ(joy.x, 0);
  EXPECT_EQ(joy.y, 0);
  EXPECT_FALSE(ButtonDown(joy, 3));

  input.SetAcquired(true);
  input.ReadKeyboard(keys);
  EXPECT_TRUE(KeyDown(keys, 57));
  ASSERT_TRUE(input.ReadJoystick(joy));
  EXPECT_EQ(joy.x, -1000);
  EXPECT_TRUE(ButtonDown(joy, 3));
}

TEST(InputDeviceTest, WithoutAControllerItsReadFails) {
  ScriptedInputSource script;
  InputDevice input(script);
  EXPECT_FALSE(input.HasJoystick());
  JoyState joy;
  EXPECT_FALSE(input.ReadJoystick(joy));
  script.PlugJoystick(true);  // plugged in while the game runs
  EXPECT_TRUE(input.HasJoystick());
  EXPECT_TRUE(input.ReadJoystick(joy));
}

TEST(InputDeviceTest, CreateReportsTheDevicesFailure) {
  ScriptedInputSource script;
  InputDevice input(script);
  EXPECT_EQ(input.Create(), 0);
  script.SetOpenResult(-5);
  EXPECT_EQ(input.Create(), -5);
}

TEST(KeyDownTest, CodesOutsideTheDeviceNeverFire) {
  KeyboardState keys;
  keys.fill(platform::kDownBit);
  JoyState joy;
  joy.buttons.fill(platform::kDownBit);
  for (int code : {-1, 256, 600, -32768}) {
    EXPECT_FALSE(KeyDown(keys, code)) << code;
    EXPECT_FALSE(ButtonDown(joy, code)) << code;
  }
  EXPECT_FALSE(ButtonDown(joy, 32));
  EXPECT_TRUE(KeyDown(keys, 255));
  EXPECT_TRUE(ButtonDown(joy, 31));
  keys[30] = 0x7F;  // only bit 7 means down
  EXPECT_FALSE(KeyDown(keys, 30));
}

// The machine's own devices, opened headless: keyboard and mouse are there, and no key is down.
TEST(InputDeviceTest, MachineDevicesOpenAndReadHeadless) {
  InputDevice input;
  ASSERT_EQ(input.Create(), 0);
  input.SetAcquired(true);
  EXPECT_TRUE(input.HasKeyboard());
  EXPECT_TRUE(input.HasMouse());
  KeyboardState keys;
  keys.fill(platform::kDownBit);
  input.ReadKeyboard(keys);
  EXPECT_EQ(keys, KeyboardState{});
  input.Release();
  EXPECT_FALSE(input.HasKeyboard());
  input.Release();
}

}  // namespace
}  // namespace vantrel
