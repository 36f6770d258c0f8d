// The player's control bindings in "Data\Config\Controls.ini", the hero's actions derived from
// them, and the names the controls screen shows for keys and controller buttons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/input_source.h"

namespace vantrel {

inline constexpr std::string_view kControlsFile = "Data\\Config\\Controls.ini";
inline constexpr std::string_view kControlsSection = "CONTROLS";
inline constexpr std::string_view kKeyNamesFile = "data\\config\\unistring.ini";
inline constexpr std::string_view kKeyNamesSection = "KeyName";

constexpr int kUnbound = -1;                   // a binding that names no key or button
constexpr std::size_t kKeyNameCapacity = 100;  // characters of a name buffer, terminator included

// The 21 binding keys in the controls screen's item order: 16 keyboard items, then 5 buttons.
constexpr std::size_t kBindingCount = 21;
constexpr std::size_t kKeyboardBindingCount = 16;
inline constexpr std::array<std::string_view, kBindingCount> kBindingKeys = {
    "Up",         "Down",   "Left",       "Right",       "DigLeft",    "DigRight",   "UseItem",
    "Map",        "AltUp",  "AltDown",    "AltLeft",     "AltRight",   "AltDigLeft", "AltDigRight",
    "AltUseItem", "AltMap", "JoyDigLeft", "JoyDigRight", "JoyUseItem", "JoyMap",     "JoyESC"};
// The controller's stick thresholds, the file's other keys.
inline constexpr std::array<std::string_view, 4> kThresholdKeys = {"JoyPlusX", "JoyMinusX",
                                                                   "JoyPlusY", "JoyMinusY"};

// The bindings the game plays with. Keys are scan codes, buttons indices 0..31, both -1 when
// unbound; thresholds are in axis units (-1000..1000). The thresholds hold until the first game
// start reads the file.
struct GameBindings {
  int16_t Up = 2, Down = 2, Left = 2, Right = 2, DigLeft = 2, DigRight = 2, UseItem = 2, Map = 2;
  int16_t AltUp = 2, AltDown = 2, AltLeft = 2, AltRight = 2, AltDigLeft = 2, AltDigRight = 2,
          AltUseItem = 2, AltMap = 2;
  int16_t JoyDigLeft = kUnbound, JoyDigRight = kUnbound, JoyUseItem = kUnbound, JoyESC = kUnbound;
  int32_t JoyPlusX = 100, JoyMinusX = 100, JoyPlusY = 100, JoyMinusY = 100;
};

// Reads the bindings afresh (every game start, the in-game interface's start, the menu's start).
// A missing file or key keeps the value of a fresh GameBindings.
GameBindings LoadBindings();

// The arrow key (Windows virtual-key code 0x25 left .. 0x28 down) the controller's stick points
// past its bound for the menus and the editor, across before down; 0 when it rests.
int StickArrowKey(const JoyState& joy, const GameBindings& bindings);

// The hero's actions, numbered as the hero takes them.
enum class HeroAction { kNone = -1, kLeft = 0, kRight, kUp, kDown, kDigLeft, kDigRight };

// What the controller asks of the hero in one step: at most one stick direction (left, right,
// up, down: the first that holds), and each button independently.
struct JoystickActions {
  HeroAction move = HeroAction::kNone;
  bool digLeft = false;
  bool digRight = false;
  bool useItem = false;  // the hero decides whether it may use its item now
  // A stick direction or a dig button: the keyboard is then not read in this step.
  bool AnyAction() const { return move != HeroAction::kNone || digLeft || digRight; }
};
JoystickActions ReadJoystickActions(const JoyState& joy, const GameBindings& bindings);

// What the keyboard asks of the hero: the one action of highest priority (dig left, dig right,
// left, right, up, down; main or alternative key) and the use-item key.
struct KeyboardActions {
  HeroAction action = HeroAction::kNone;
  bool useItem = false;
};
KeyboardActions ReadKeyboardActions(const KeyboardState& keys, const GameBindings& bindings);

// The key of section KeyName that names a scan code ("DIK_SPACE" for 57, "DIK_NONE" for -1);
// empty for codes the game gives no name.
std::string_view KeyNameKey(int code);

// The name shown for a keyboard binding, from the KeyName section of unistring.ini ("---" when
// the file lacks it), as a buffer of `capacity` characters holds it. Empty for codes without a
// name. Names keep the file's CR LF, which the fonts do not draw.
std::u16string KeyDisplayName(int code, std::size_t capacity = kKeyNameCapacity);

// The name shown for a controller binding: the DIK_NONE name for -1, otherwise the DIK_JOYBUTTON
// name, a space and the button's number counted from 1. Empty for indices outside 0..31.
std::u16string ButtonDisplayName(int button, std::size_t capacity = kKeyNameCapacity);

// Reads the "%02x " text of a scan code (either letter case) and gives the code when the player
// may bind it. Escape, Scroll Lock and the keys the game does not know are refused.
std::optional<int> IsBindableKey(std::string_view text);

}  // namespace vantrel
