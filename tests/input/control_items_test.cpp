// Rebinding on the controls screen: capture, conflicts, names, saving and resetting.
#include "input/control_items.h"

#include <gtest/gtest.h>

#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "input_test_files.h"

namespace vantrel {
namespace {

using platform::test_util::TempDir;

enum Item : std::size_t {
  kUp = 0,
  kDown,
  kLeft,
  kRight,
  kDigLeft,
  kDigRight,
  kUseItem,
  kMap,
  kAltUp,
  kAltDown,
  kAltLeft,
  kAltRight,
  kAltDigLeft,
  kAltDigRight,
  kAltUseItem,
  kAltMap,
  kJoyDigLeft,
  kJoyDigRight,
  kJoyUseItem,
  kJoyMap,
  kJoyESC
};

constexpr int kEscape = 1;
constexpr int kZ = 44;
constexpr int kA = 30;
constexpr int kUpArrow = 200;

// The shipped layout: arrows, Z and X to dig, the number pad and Z, X again as the second set.
constexpr std::string_view kControls =
    "; the player's controls\r\n[CONTROLS]\r\nUp=200\r\nDown=208\r\nLeft=203\r\nRight=205\r\n"
    "DigLeft=44\r\nDigRight=45\r\nUseItem=57\r\nMap=50\r\nAltUp=72\r\nAltDown=80\r\n"
    "AltLeft=75\r\nAltRight=77\r\nAltDigLeft=44\r\nAltDigRight=45\r\nAltUseItem=57\r\n"
    "AltMap=37\r\nJoyDigLeft=0\r\nJoyDigRight=1\r\nJoyUseItem=2\r\nJoyMap=3\r\nJoyESC=4\r\n"
    "JoyPlusX=350\r\n";

class ControlItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_util::WriteKeyNames(
        "[KeyName]\nDIK_NONE=None\nDIK_JOYBUTTON=Button\nDIK_A=A\nDIK_Z=Z\nDIK_X=X\n"
        "DIK_UP=Up\nDIK_DOWN=Down\n");
    test_util::WriteControls(kControls);
    items.ReloadBindings();
  }

  // Selects the item, holds the keys and buttons for one controls-screen frame, lets them go.
  void Capture(std::size_t item, std::initializer_list<int> keys,
               std::initializer_list<int> buttons = {}) {
    items.Select(item);
    for (int key : keys) script.PressKey(key);
    for (int button : buttons) script.SetJoystickButton(button, true);
    items.CaptureBinding(input);
    script.ReleaseAllKeys();
    script.Joystick().buttons.fill(0);
  }

  TempDir dir;
  ScriptedInputSource script;
  InputDevice input{script};
  ControlItems items;
};

TEST_F(ControlItemsTest, ReloadReadsAllBindingsAndNamesThem) {
  EXPECT_EQ(items.Binding(kUp), 200);
  EXPECT_EQ(items.Text(kUp), u"Up\r\n");
  EXPECT_EQ(items.Binding(kAltMap), 37);
  EXPECT_EQ(items.Text(kAltMap), u"---");  // a named key the text file lacks
  EXPECT_EQ(items.Binding(kJoyMap), 3);
  EXPECT_EQ(items.Text(kJoyMap), u"Button\r\n 4");
  EXPECT_FALSE(items.Waiting());

  TempDir empty;  // no controls file: every item reads as 600 and shows nothing
  items.ReloadBindings();
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    EXPECT_EQ(items.Binding(item), ControlItems::kMissingBinding) << item;
    EXPECT_EQ(items.Text(item), u"") << item;
  }
}

TEST_F(ControlItemsTest, NewKeyTakesTheKeyFromItsOldItem) {
  Capture(kDown, {kA});
  EXPECT_EQ(items.Binding(kDown), kA);
  EXPECT_EQ(items.Text(kDown), u"A\r\n");
  EXPECT_FALSE(items.Waiting());
  EXPECT_FALSE(items.Selected(kDown));

  Capture(kLeft, {kZ});  // DigLeft and AltDigLeft both had Z
  EXPECT_EQ(items.Binding(kLeft), kZ);
  EXPECT_EQ(items.Binding(kDigLeft), kUnbound);
  EXPECT_EQ(items.Text(kDigLeft), u"None\r\n");
  EXPECT_EQ(items.Binding(kAltDigLeft), kUnbound);
  EXPECT_EQ(items.Binding(kDown), kA);  // items with other keys keep them
}

TEST_F(ControlItemsTest, UpAndDigLeftMayShareAKey) {
  Capture(kDigLeft, {kUpArrow});
  EXPECT_EQ(items.Binding(kDigLeft), kUpArrow);
  EXPECT_EQ(items.Binding(kUp), kUpArrow);
  EXPECT_EQ(items.Text(kUp), u"Up\r\n");

  // Any other item still takes the key from both.
  Capture(kLeft, {kUpArrow});
  EXPECT_EQ(items.Binding(kLeft), kUpArrow);
  EXPECT_EQ(items.Binding(kUp), kUnbound);
  EXPECT_EQ(items.Binding(kDigLeft), kUnbound);
}

TEST_F(ControlItemsTest, UpTakingDigLeftsKeyStopsLookingForOtherHolders) {
  // DigLeft is the first holder of Z found; the scan ends there, so AltDigLeft keeps Z as well.
  Capture(kUp, {kZ});
  EXPECT_EQ(items.Binding(kUp), kZ);
  EXPECT_EQ(items.Binding(kDigLeft), kZ);
  EXPECT_EQ(items.Binding(kAltDigLeft), kZ);
}

TEST_F(ControlItemsTest, LowestHeldKeyIsTakenAndEscapeIsNot) {
  Capture(kMap, {kZ, kA});
  EXPECT_EQ(items.Binding(kMap), kA);

  Capture(kMap, {kEscape});
  EXPECT_TRUE(items.Waiting());
  EXPECT_EQ(items.Binding(kMap), kA);
  Capture(kMap, {0x46});  // Scroll Lock
  EXPECT_TRUE(items.Waiting());
  Capture(kMap, {0x3A});  // Caps Lock: bindable, without a name
  EXPECT_FALSE(items.Waiting());
  EXPECT_EQ(items.Binding(kMap), 0x3A);
  EXPECT_EQ(items.Text(kMap), u"");
}

TEST_F(ControlItemsTest, KeysGoToKeyboardItemsAndButtonsToControllerItems) {
  script.PlugJoystick(true);
  Capture(kJoyESC, {kA});
  EXPECT_TRUE(items.Waiting());
  EXPECT_EQ(items.Binding(kJoyESC), 4);

  Capture(kJoyESC, {}, {9, 12});
  EXPECT_FALSE(items.Waiting());
  EXPECT_EQ(items.Binding(kJoyESC), 9);
  EXPECT_EQ(items.Text(kJoyESC), u"Button\r\n 10");

  Capture(kUseItem, {}, {5});
  EXPECT_TRUE(items.Waiting());
  EXPECT_EQ(items.Binding(kUseItem), 57);
}

TEST_F(ControlItemsTest, KeyHeldWinsOverAButton) {
  script.PlugJoystick(true);
  Capture(kJoyMap, {kA}, {6});  // a key is down: the controller is not looked at
  EXPECT_TRUE(items.Waiting());
  EXPECT_EQ(items.Binding(kJoyMap), 3);
}

TEST_F(ControlItemsTest, NewButtonTakesTheButtonFromItsOldItem) {
  script.PlugJoystick(true);
  Capture(kJoyMap, {}, {0});
  EXPECT_EQ(items.Binding(kJoyMap), 0);
  EXPECT_EQ(items.Binding(kJoyDigLeft), kUnbound);
  EXPECT_EQ(items.Text(kJoyDigLeft), u"None\r\n");
  EXPECT_EQ(items.Binding(kJoyDigRight), 1);
}

TEST_F(ControlItemsTest, NothingHeldOrNothingWaitingBindsNothing) {
  Capture(kDown, {});  // no key and no controller
  EXPECT_TRUE(items.Waiting());
  script.PlugJoystick(true);
  Capture(kDown, {});
  EXPECT_TRUE(items.Waiting());
  EXPECT_EQ(items.Binding(kDown), 208);

  items.ReloadBindings();
  const int reads = script.KeyboardReads();
  script.PressKey(kA);
  items.CaptureBinding(input);
  EXPECT_EQ(script.KeyboardReads(), reads);  // not waiting: the keyboard is not even read
  EXPECT_EQ(items.Binding(kDown), 208);
}

TEST_F(ControlItemsTest, SaveWritesAllTwentyOneBindingsAndKeepsTheRest) {
  script.PlugJoystick(true);
  Capture(kLeft, {kZ});
  Capture(kJoyESC, {}, {3});
  items.Select(kRight);
  ASSERT_TRUE(items.SaveBindings());
  EXPECT_FALSE(items.Waiting());
  EXPECT_FALSE(items.Selected(kRight));
  EXPECT_EQ(test_util::ReadControls(),
            "; the player's controls\r\n[CONTROLS]\r\nUp=200\r\nDown=208\r\nLeft=44\r\n"
            "Right=205\r\nDigLeft=-1\r\nDigRight=45\r\nUseItem=57\r\nMap=50\r\nAltUp=72\r\n"
            "AltDown=80\r\nAltLeft=75\r\nAltRight=77\r\nAltDigLeft=-1\r\nAltDigRight=45\r\n"
            "AltUseItem=57\r\nAltMap=37\r\nJoyDigLeft=0\r\nJoyDigRight=1\r\nJoyUseItem=2\r\n"
            "JoyMap=-1\r\nJoyESC=3\r\nJoyPlusX=350\r\n");
}

TEST_F(ControlItemsTest, ResetWritesTheDefaultsAndShowsThem) {
  TempDir empty;
  test_util::WriteKeyNames("[KeyName]\nDIK_K=K\nDIK_JOYBUTTON=Button\n");
  items.ResetBindings();
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    EXPECT_EQ(items.Binding(item), ControlItems::kDefaults[item]) << item;
  }
  EXPECT_EQ(items.Text(kAltMap), u"K\r\n");
  EXPECT_EQ(items.Text(kJoyESC), u"Button\r\n 5");
  const std::string file = test_util::ReadControls();
  EXPECT_NE(file.find("[CONTROLS]\r\nUp=200\r\nDown=208\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("JoyESC=4\r\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("JoyPlusX"), std::string::npos);  // thresholds are never written
}

}  // namespace
}  // namespace vantrel
