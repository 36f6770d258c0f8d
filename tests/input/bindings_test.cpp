// Bindings from the controls file, the hero's actions from them, and key and button names.
#include "input/bindings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "input_test_files.h"
#include "platform/input_backend.h"

namespace vantrel {
namespace {

using platform::test_util::TempDir;
using test_util::WriteControls;
using test_util::WriteKeyNames;

// Every name the game asks for, as the player's text file lists them.
constexpr std::string_view kKeyNameLines =
    "[Buttons]\n"
    "DIK_SPACE=wrong section\n"
    "[KeyName]\n"
    "DIK_NONE=None\n"
    "DIK_JOYBUTTON=Button\n"
    "DIK_1=1\n"
    "DIK_Z=Z\n"
    "DIK_SPACE=Space\n"
    "DIK_F10=F10\n"
    "DIK_F13=F13\n"
    "DIK_NUMPADENTER=Num Enter\n"
    "DIK_RCONTROL=Right Ctrl\n"
    "DIK_DIVIDE=Num /\n"
    "DIK_RMENU=Right Alt\n"
    "DIK_UP=Up\n"
    "DIK_DELETE=Delete\n";

// A key code and the complete text expected for it, line end included.
struct NameCase {
  int code;
  std::u16string_view name;
};

class KeyDisplayNameTest : public ::testing::TestWithParam<NameCase> {
 protected:
  // Gives each case a directory of its own, so the names file written by one case is not seen by
  // another.
  TempDir dir_;
};

TEST_P(KeyDisplayNameTest, NamesComeFromTheKeyNameSection) {
  // The list also holds DIK_SPACE under [Buttons], with another text. Code 57 must still give
  // "Space", which fails if the section is ignored.
  WriteKeyNames(kKeyNameLines);
  EXPECT_EQ(KeyDisplayName(GetParam().code), GetParam().name);
}

// There are two kinds of missing name. A code that has a key name but no line in the file gives
// "---", while a code with no key name gives an empty text. -1 stands for unbound and has a name
// of its own; -2 has none.
INSTANTIATE_TEST_SUITE_P(Codes, KeyDisplayNameTest,
                         ::testing::Values(
                             // Values keep their line end; the fonts draw nothing for it.
                             NameCase{-1, u"None\r\n"}, NameCase{2, u"1\r\n"},
                             NameCase{44, u"Z\r\n"}, NameCase{57, u"Space\r\n"},
                             NameCase{68, u"F10\r\n"}, NameCase{100, u"F13\r\n"},
                             NameCase{156, u"Num Enter\r\n"}, NameCase{157, u"Right Ctrl\r\n"},
                             NameCase{181, u"Num /\r\n"}, NameCase{184, u"Right Alt\r\n"},
                             NameCase{200, u"Up\r\n"}, NameCase{211, u"Delete\r\n"},
                             // Named codes the file lacks.
                             NameCase{30, u"---"}, NameCase{209, u"---"},
                             // Codes without a name: Escape, Caps Lock, Num Lock, Scroll Lock, the
                             // controls screen's missing-key value, and others.
                             NameCase{1, u""}, NameCase{58, u""}, NameCase{69, u""},
                             NameCase{70, u""}, NameCase{84, u""}, NameCase{89, u""},
                             NameCase{212, u""}, NameCase{255, u""}, NameCase{600, u""},
                             NameCase{-2, u""}, NameCase{0, u""}));

TEST(KeyNamesTest, MissingFileGivesTheDefaultName) {
  TempDir dir;
  EXPECT_EQ(KeyDisplayName(57), u"---");
  EXPECT_EQ(KeyDisplayName(1), u"");
  // The number is added to the default name as well.
  EXPECT_EQ(ButtonDisplayName(0), u"--- 1");
}

TEST(KeyNamesTest, ButtonsAreCountedFromOne) {
  TempDir dir;
  WriteKeyNames(kKeyNameLines);
  // The index is raised by one for display, 9 becoming " 10". The line end sits in the middle
  // because the value read from the file keeps it and the number is appended after it.
  EXPECT_EQ(ButtonDisplayName(9), u"Button\r\n 10");
  EXPECT_EQ(ButtonDisplayName(0), u"Button\r\n 1");
  EXPECT_EQ(ButtonDisplayName(31), u"Button\r\n 32");
  EXPECT_EQ(ButtonDisplayName(-1), u"None\r\n");
  // Indices no controller button has show nothing, like keys without a name.
  EXPECT_EQ(ButtonDisplayName(32), u"");
  EXPECT_EQ(ButtonDisplayName(600), u"");
  EXPECT_EQ(ButtonDisplayName(-2), u"");
}

TEST(KeyNamesTest, NamesFitTheCallersBuffer) {
  TempDir dir;
  WriteKeyNames(kKeyNameLines);
  EXPECT_EQ(KeyDisplayName(57, 8), u"Space\r\n");  // 7 characters and the terminator
  EXPECT_EQ(KeyDisplayName(57, 7), u"---");        // too long: the default
  // "---" needs four places with its terminator.
  EXPECT_EQ(KeyDisplayName(57, 3), u"");           // the default does not fit either
  // "Button\r\n" fills eight places and the terminator the ninth, so " 10" is left out and the
  // name stands alone.
  EXPECT_EQ(ButtonDisplayName(9, 9), u"Button\r\n");
  EXPECT_EQ(ButtonDisplayName(9, 0), u"");
}

// The shipped text file names every key the controls screen can show.
TEST(KeyNamesTest, ShippedTextsNameEveryKey) {
  // Read from the source tree, because this test is about the shipped file and not one written for
  // the test.
  std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/data/text/unistring.txt");
  ASSERT_TRUE(in) << "data/text/unistring.txt";
  std::set<std::string> keys;
  bool inKeyNames = false;
  for (std::string line; std::getline(in, line);) {
    // Any line starting with a bracket ends the section before it. Only the start of the line is
    // compared, so a carriage return left by getline does no harm.
    if (!line.empty() && line[0] == '[') inKeyNames = line.rfind("[KeyName]", 0) == 0;
    if (inKeyNames && line.find('=') != std::string::npos)
      keys.insert(line.substr(0, line.find('=')));
  }
  // Checked apart from the loop because controller buttons take their word from this key.
  EXPECT_TRUE(keys.count("DIK_JOYBUTTON"));
  // Starts at -1 to take in the name shown for an unbound item. Codes without a key name are
  // skipped, as the file owes them nothing.
  for (int code = -1; code < 256; ++code) {
    const std::string_view key = KeyNameKey(code);
    if (!key.empty()) {
      EXPECT_TRUE(keys.count(std::string(key))) << key;
    }
  }
}

TEST(IsBindableKeyTest, AcceptsExactlyTheGamesKeys) {
  // The set is spelled out here instead of being derived from the code under test. It leaves out
  // 0x46, Scroll Lock, but includes 0x45, Num Lock, which can be bound although it has no display
  // name.
  std::set<int> expected;
  for (int code = 0x02; code <= 0x45; ++code) expected.insert(code);
  for (int code = 0x47; code <= 0x53; ++code) expected.insert(code);
  for (int code : {0x57, 0x58, 0x64, 0x65, 0x66, 0x9C, 0x9D, 0xB5, 0xB8, 0xC7, 0xC8, 0xC9, 0xCB,
                   0xCD, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3}) {
    expected.insert(code);
  }
  for (int code = 0; code < 256; ++code) {
    char lower[8];
    char upper[8];
    // The accepted form is two hex digits and one space, so code 44 is tried as "2c " and as "2C
    // ".
    std::snprintf(lower, sizeof lower, "%02x ", code);
    std::snprintf(upper, sizeof upper, "%02X ", code);
    const std::optional<int> wanted =
        expected.count(code) ? std::optional<int>(code) : std::nullopt;
    EXPECT_EQ(IsBindableKey(lower), wanted) << lower;
    EXPECT_EQ(IsBindableKey(upper), wanted) << upper;
  }
}

TEST(IsBindableKeyTest, RefusesTextNotInTheScanCodeForm) {
  // A lenient parser such as strtol in base 16 would take several of these, among them " 2c",
  // "0x2c" and "-1 ". The form has to match exactly, down to the single space at the end.
  for (std::string_view text :
       {"", "2c", "2c  ", " 2c", "2c\t", "zz ", "-1 ", "g0 ", "0x2c", "1c 1"}) {
    EXPECT_EQ(IsBindableKey(text), std::nullopt) << '"' << text << '"';
  }
}

// Every key the player may bind comes from some key of a Linux keyboard.
TEST(IsBindableKeyTest, EveryBindableKeyCanBePressed) {
  std::set<int> pressable;
  // 512 is the size of SDL's scancode table, so every scancode is put through the mapping.
  for (int scancode = 0; scancode < 512; ++scancode) {
    pressable.insert(platform::DikFromSdlScancode(scancode));
  }
  for (int code = 0; code < 256; ++code) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x ", code);
    // The check runs one way only: a key that can be pressed need not be bindable, as with Escape.
    if (IsBindableKey(text)) {
      EXPECT_TRUE(pressable.count(code)) << text;
    }
  }
}

TEST(LoadBindingsTest, MissingFileGivesTheGameDefaults) {
  TempDir dir;
  // With no file, all sixteen keyboard bindings fall back to the same code 2, the 1 key, and not
  // to the layout that resetting the controls screen writes. Buttons fall back to unbound.
  const GameBindings b = LoadBindings();
  for (int16_t key :
       {b.Up, b.Down, b.Left, b.Right, b.DigLeft, b.DigRight, b.UseItem, b.Map, b.AltUp, b.AltDown,
        b.AltLeft, b.AltRight, b.AltDigLeft, b.AltDigRight, b.AltUseItem, b.AltMap}) {
    EXPECT_EQ(key, 2);
  }
  for (int16_t button : {b.JoyDigLeft, b.JoyDigRight, b.JoyUseItem, b.JoyESC}) {
    EXPECT_EQ(button, kUnbound);
  }
  // A centred stick must not count as pushed.
  for (int32_t threshold : {b.JoyPlusX, b.JoyMinusX, b.JoyPlusY, b.JoyMinusY}) {
    EXPECT_EQ(threshold, 100);
  }
  EXPECT_EQ(ReadJoystickActions(JoyState{}, b).move, HeroAction::kNone);
}

TEST(LoadBindingsTest, ReadsEveryKeyOfTheSectionInAnyLetterCase) {
  TempDir dir;
  WriteControls(
      "[Controls]\r\nup=200\r\nDown=208\r\nLeft=203\r\nRight=205\r\nDigLeft=44\r\n"
      "DigRight=45\r\nUseItem=57\r\nMap=50\r\nAltUp=72\r\nAltDown=80\r\nAltLeft=75\r\n"
      "AltRight=77\r\nAltDigLeft=30\r\nAltDigRight=31\r\nAltUseItem=-1\r\nAltMap=70000\r\n"
      "JoyDigLeft=0\r\nJoyDigRight=1\r\nJoyUseItem=2\r\nJoyESC=4\r\n"
      "JoyPlusX=350\r\nJoyMinusX=-1\r\nJoyPlusY=999\r\nJoyMinusY=0\r\n");
  // The file spells the first key "up" in lower case, and it must still fill Up.
  const GameBindings b = LoadBindings();
  EXPECT_EQ(b.Up, 200);
  EXPECT_EQ(b.Down, 208);
  EXPECT_EQ(b.Left, 203);
  EXPECT_EQ(b.Right, 205);
  EXPECT_EQ(b.DigLeft, 44);
  EXPECT_EQ(b.DigRight, 45);
  EXPECT_EQ(b.UseItem, 57);
  EXPECT_EQ(b.Map, 50);
  EXPECT_EQ(b.AltUp, 72);
  EXPECT_EQ(b.AltDown, 80);
  EXPECT_EQ(b.AltLeft, 75);
  EXPECT_EQ(b.AltRight, 77);
  EXPECT_EQ(b.AltDigLeft, 30);
  EXPECT_EQ(b.AltDigRight, 31);
  // -1 is how the file stores an unbound item.
  EXPECT_EQ(b.AltUseItem, -1);
  // 70000 - 65536 = 4464.
  EXPECT_EQ(b.AltMap, 4464);  // stored in 16 bits: 70000 wraps
  EXPECT_EQ(b.JoyDigLeft, 0);
  EXPECT_EQ(b.JoyDigRight, 1);
  EXPECT_EQ(b.JoyUseItem, 2);
  EXPECT_EQ(b.JoyESC, 4);
  EXPECT_EQ(b.JoyPlusX, 350);
  EXPECT_EQ(b.JoyMinusX, -1);  // the player's own value is kept
  EXPECT_EQ(b.JoyPlusY, 999);
  EXPECT_EQ(b.JoyMinusY, 0);
}

GameBindings Thresholds350() {
  GameBindings b;
  // The minus thresholds are stored as positive numbers and negated when compared: with 350, left
  // needs x below -350.
  b.JoyPlusX = b.JoyMinusX = b.JoyPlusY = b.JoyMinusY = 350;
  b.JoyDigLeft = 0;
  b.JoyDigRight = 1;
  b.JoyUseItem = 2;
  return b;
}

struct StickCase {
  int x;
  int y;
  HeroAction move;
};

class JoystickActionsTest : public ::testing::TestWithParam<StickCase> {};

// Directions are tried in the order left, right, up, down, and the value must lie strictly past
// the threshold: 350 gives nothing, 351 gives right. So (-1000, 1000) is left and not down, while
// (100, -1000) reaches up because x stays within its threshold.
TEST_P(JoystickActionsTest, FirstDirectionPastItsThresholdWins) {
  JoyState joy;
  joy.x = GetParam().x;
  joy.y = GetParam().y;
  EXPECT_EQ(ReadJoystickActions(joy, Thresholds350()).move, GetParam().move);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, JoystickActionsTest,
    ::testing::Values(StickCase{0, 0, HeroAction::kNone}, StickCase{-351, 0, HeroAction::kLeft},
                      StickCase{-350, 0, HeroAction::kNone}, StickCase{351, 0, HeroAction::kRight},
                      StickCase{350, 350, HeroAction::kNone}, StickCase{0, -351, HeroAction::kUp},
                      StickCase{0, 351, HeroAction::kDown},
                      StickCase{-1000, 1000, HeroAction::kLeft},
                      StickCase{1000, -1000, HeroAction::kRight},
                      StickCase{100, -1000, HeroAction::kUp}));

TEST(JoystickActionsTest, ButtonsActAlongsideTheStick) {
  JoyState joy;
  joy.x = -1000;
  joy.buttons[0] = joy.buttons[1] = joy.buttons[2] = platform::kDownBit;
  const JoystickActions a = ReadJoystickActions(joy, Thresholds350());
  EXPECT_EQ(a.move, HeroAction::kLeft);
  EXPECT_TRUE(a.digLeft);
  EXPECT_TRUE(a.digRight);
  EXPECT_TRUE(a.useItem);
  EXPECT_TRUE(a.AnyAction());

  // Starts from a centred stick again, since the pushed one would count as an action by itself.
  joy = JoyState{};
  joy.buttons[2] = platform::kDownBit;  // only the item: no movement action
  EXPECT_FALSE(ReadJoystickActions(joy, Thresholds350()).AnyAction());
  EXPECT_TRUE(ReadJoystickActions(joy, Thresholds350()).useItem);

  GameBindings unbound = Thresholds350();
  unbound.JoyDigLeft = kUnbound;
  unbound.JoyDigRight = 600;
  // With every button down, a false result can only come from a binding that names no button,
  // whether -1 or 600.
  joy.buttons.fill(platform::kDownBit);
  const JoystickActions none = ReadJoystickActions(joy, unbound);
  EXPECT_FALSE(none.digLeft);
  EXPECT_FALSE(none.digRight);
}

TEST(JoystickActionsTest, ExtremeThresholdsDoNotOverflow) {
  GameBindings b;
  // Negating INT_MIN does not fit in an int, so the comparison has to avoid doing that. Its true
  // opposite is 2147483648, which every x is below, so even a centred stick reads as left.
  b.JoyMinusX = INT_MIN;  // minus it is beyond any axis value: left always holds
  b.JoyPlusX = INT_MAX;
  JoyState joy;
  EXPECT_EQ(ReadJoystickActions(joy, b).move, HeroAction::kLeft);
}

TEST(KeyboardActionsTest, OneActionByPriorityMainOrAlternativeKey) {
  GameBindings b;
  b.DigLeft = 44, b.AltDigLeft = 30, b.DigRight = 45, b.AltDigRight = 31;
  b.Left = 203, b.AltLeft = 75, b.Right = 205, b.AltRight = 77;
  b.Up = 200, b.AltUp = 72, b.Down = 208, b.AltDown = 80;
  // The alternative item key stays unbound so that the last check below depends on UseItem alone.
  b.UseItem = 57, b.AltUseItem = kUnbound;
  struct Case {
    std::vector<int> held;
    HeroAction action;
  };
  // The priority is dig left, dig right, left, right, up, down. Held keys are listed with the
  // weaker ones first, to show that their order does not matter. {208, 72} gives up: an
  // alternative key of a stronger action beats the main key of a weaker one. The item key 57 is no
  // action, so {57, 2} gives none.
  const Case cases[] = {
      {{}, HeroAction::kNone},
      {{208, 200, 205, 203, 45, 44}, HeroAction::kDigLeft},
      {{30}, HeroAction::kDigLeft},
      {{208, 200, 205, 203, 31}, HeroAction::kDigRight},
      {{80, 72, 77, 75}, HeroAction::kLeft},
      {{208, 200, 205}, HeroAction::kRight},
      {{208, 72}, HeroAction::kUp},
      {{80}, HeroAction::kDown},
      {{57, 2}, HeroAction::kNone},
  };
  for (const Case& c : cases) {
    KeyboardState keys{};
    for (int code : c.held) keys[static_cast<std::size_t>(code)] = platform::kDownBit;
    EXPECT_EQ(ReadKeyboardActions(keys, b).action, c.action) << c.held.size();
  }
  KeyboardState keys{};
  keys[57] = platform::kDownBit;
  keys[203] = platform::kDownBit;
  // The item is reported beside the action, so using it does not stop the hero from moving.
  const KeyboardActions a = ReadKeyboardActions(keys, b);
  EXPECT_EQ(a.action, HeroAction::kLeft);
  EXPECT_TRUE(a.useItem);
  keys.fill(platform::kDownBit);
  // Every key is held here, so only a code outside the keyboard table can leave the item unused.
  b.UseItem = 600;  // names no key: never held
  EXPECT_FALSE(ReadKeyboardActions(keys, b).useItem);
}

}  // namespace
}  // namespace vantrel
