// Reading the bindings, the hero's actions from them, and key and button names.
#include "input/bindings.h"

#include <algorithm>
#include <string>

#include "platform/ini_file.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

// Turns the controls file into a GameBindings and turns device state into hero actions through it.
// LoadBindings fills the struct; StickArrowKey, ReadJoystickActions and ReadKeyboardActions only
// compare the state passed in with it, so nothing is kept between calls. Names take another path:
// a scan code becomes a DIK_ key through kKeyNames, and that key is looked up in the KeyName
// section for the text to show. IsBindableKey checks a code against its own range table, so a key
// added to kBindableCodes alone can be bound but shows an empty name.
struct KeyNameEntry {
  int code;
  std::string_view key;
};

// The scan codes the controls screen can name. Caps Lock and Num Lock may be bound but have no
// name; the other keys of a keyboard can be neither bound nor named.
constexpr KeyNameEntry kKeyNames[] = {
    {-1, "DIK_NONE"},      {2, "DIK_1"},
    {3, "DIK_2"},          {4, "DIK_3"},
    {5, "DIK_4"},          {6, "DIK_5"},
    {7, "DIK_6"},          {8, "DIK_7"},
    {9, "DIK_8"},          {10, "DIK_9"},
    {11, "DIK_0"},         {12, "DIK_MINUS"},
    {13, "DIK_EQUALS"},    {14, "DIK_BACK"},
    {15, "DIK_TAB"},       {16, "DIK_Q"},
    {17, "DIK_W"},         {18, "DIK_E"},
    {19, "DIK_R"},         {20, "DIK_T"},
    {21, "DIK_Y"},         {22, "DIK_U"},
    {23, "DIK_I"},         {24, "DIK_O"},
    {25, "DIK_P"},         {26, "DIK_LBRACKET"},
    {27, "DIK_RBRACKET"},  {28, "DIK_RETURN"},
    {29, "DIK_LCONTROL"},  {30, "DIK_A"},
    {31, "DIK_S"},         {32, "DIK_D"},
    {33, "DIK_F"},         {34, "DIK_G"},
    {35, "DIK_H"},         {36, "DIK_J"},
    {37, "DIK_K"},         {38, "DIK_L"},
    {39, "DIK_SEMICOLON"}, {40, "DIK_APOSTROPHE"},
    {41, "DIK_GRAVE"},     {42, "DIK_LSHIFT"},
    {43, "DIK_BACKSLASH"}, {44, "DIK_Z"},
    {45, "DIK_X"},         {46, "DIK_C"},
    {47, "DIK_V"},         {48, "DIK_B"},
    {49, "DIK_N"},         {50, "DIK_M"},
    {51, "DIK_COMMA"},     {52, "DIK_PERIOD"},
    {53, "DIK_SLASH"},     {54, "DIK_RSHIFT"},
    {55, "DIK_MULTIPLY"},  {56, "DIK_LMENU"},
    {57, "DIK_SPACE"},     {59, "DIK_F1"},
    {60, "DIK_F2"},        {61, "DIK_F3"},
    {62, "DIK_F4"},        {63, "DIK_F5"},
    {64, "DIK_F6"},        {65, "DIK_F7"},
    {66, "DIK_F8"},        {67, "DIK_F9"},
    {68, "DIK_F10"},       {71, "DIK_NUMPAD7"},
    {72, "DIK_NUMPAD8"},   {73, "DIK_NUMPAD9"},
    {74, "DIK_SUBTRACT"},  {75, "DIK_NUMPAD4"},
    {76, "DIK_NUMPAD5"},   {77, "DIK_NUMPAD6"},
    {78, "DIK_ADD"},       {79, "DIK_NUMPAD1"},
    {80, "DIK_NUMPAD2"},   {81, "DIK_NUMPAD3"},
    {82, "DIK_NUMPAD0"},   {83, "DIK_DECIMAL"},
    {87, "DIK_F11"},       {88, "DIK_F12"},
    {100, "DIK_F13"},      {101, "DIK_F14"},
    {102, "DIK_F15"},      {156, "DIK_NUMPADENTER"},
    {157, "DIK_RCONTROL"}, {181, "DIK_DIVIDE"},
    {184, "DIK_RMENU"},    {199, "DIK_HOME"},
    {200, "DIK_UP"},       {201, "DIK_PRIOR"},
    {203, "DIK_LEFT"},     {205, "DIK_RIGHT"},
    {207, "DIK_END"},      {208, "DIK_DOWN"},
    {209, "DIK_NEXT"},     {210, "DIK_INSERT"},
    {211, "DIK_DELETE"},
};

constexpr std::string_view kJoyButtonKey = "DIK_JOYBUTTON";
constexpr std::u16string_view kMissingName = u"---";

// Runs of scan codes the player may bind, both ends included.
struct CodeRange {
  int first;
  int last;
};
// The gap at 0x46 between the first two runs keeps Scroll Lock out, and starting at 0x02 keeps out
// Escape. A single key is a run with equal ends.
constexpr CodeRange kBindableCodes[] = {
    {0x02, 0x45}, {0x47, 0x53}, {0x57, 0x58}, {0x64, 0x66}, {0x9C, 0x9D}, {0xB5, 0xB5},
    {0xB8, 0xB8}, {0xC7, 0xC9}, {0xCB, 0xCB}, {0xCD, 0xCD}, {0xCF, 0xD3},
};

// Narrowing turns 65535 into -1, which is kUnbound, and 70000 into 4464.
int16_t ReadBinding(std::string_view key, int defaultValue) {
  // The file stores 16-bit values; a larger number wraps as it always has.
  return static_cast<int16_t>(
      platform::GetPrivateProfileIntA(kControlsSection, key, defaultValue, kControlsFile));
}

// Thresholds keep all 32 bits, so 40000 stays positive here where a binding would wrap to -25536.
int32_t ReadThreshold(std::string_view key, int32_t defaultValue) {
  return platform::GetPrivateProfileIntA(kControlsSection, key, defaultValue, kControlsFile);
}

// Gives 0 to 15 in either letter case ('c' gives 12), or -1 for any other character, which
// IsBindableKey relies on to refuse bad text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Copies each char into one UTF-16 unit, which is right for ASCII only; the one caller passes
// decimal digits.
std::u16string Widen(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

int StickArrowKey(const JoyState& joy, const GameBindings& bindings) {
  constexpr int kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
  // The minus thresholds are stored as positive distances and negated here, in 64 bits because the
  // lowest int32_t has no 32-bit negative. The comparison is strict: with a threshold of 100, -100
  // still rests and -101 is left.
  if (joy.x < -static_cast<int64_t>(bindings.JoyMinusX)) return kLeft;
  if (joy.x > bindings.JoyPlusX) return kRight;
  if (joy.y < -static_cast<int64_t>(bindings.JoyMinusY)) return kUp;
  if (joy.y > bindings.JoyPlusY) return kDown;
  return 0;
}

GameBindings LoadBindings() {
  GameBindings b;
  // The order must match the first 16 names of kBindingKeys, because the loop pairs the two by
  // index; index 4 is DigLeft in both. A swapped entry would load a key into the wrong action.
  int16_t* const keys[kKeyboardBindingCount] = {
      &b.Up,         &b.Down,        &b.Left,       &b.Right,   &b.DigLeft, &b.DigRight,
      &b.UseItem,    &b.Map,         &b.AltUp,      &b.AltDown, &b.AltLeft, &b.AltRight,
      &b.AltDigLeft, &b.AltDigRight, &b.AltUseItem, &b.AltMap};
  for (std::size_t i = 0; i < kKeyboardBindingCount; ++i) {
    *keys[i] = ReadBinding(kBindingKeys[i], *keys[i]);
  }
  // The buttons are read by name, not by index: GameBindings has no field for JoyMap, which stands
  // before JoyESC in kBindingKeys.
  b.JoyDigLeft = ReadBinding("JoyDigLeft", b.JoyDigLeft);
  b.JoyDigRight = ReadBinding("JoyDigRight", b.JoyDigRight);
  b.JoyUseItem = ReadBinding("JoyUseItem", b.JoyUseItem);
  b.JoyESC = ReadBinding("JoyESC", b.JoyESC);
  // A missing threshold keeps the start value: -1 would count a centred stick as pushed left,
  // and a controller that always acts shuts the keyboard out.
  b.JoyPlusX = ReadThreshold("JoyPlusX", b.JoyPlusX);
  b.JoyMinusX = ReadThreshold("JoyMinusX", b.JoyMinusX);
  b.JoyPlusY = ReadThreshold("JoyPlusY", b.JoyPlusY);
  b.JoyMinusY = ReadThreshold("JoyMinusY", b.JoyMinusY);
  return b;
}

JoystickActions ReadJoystickActions(const JoyState& joy, const GameBindings& b) {
  JoystickActions actions;
  // In 64 bits, so that no threshold in the file can overflow its negation.
  const int64_t x = joy.x;
  const int64_t y = joy.y;
  // One chain gives at most one direction, across before down: with thresholds of 100, x = 500 and
  // y = -900 give kRight, not kUp.
  if (x < -static_cast<int64_t>(b.JoyMinusX)) {
    actions.move = HeroAction::kLeft;
  } else if (x > b.JoyPlusX) {
    actions.move = HeroAction::kRight;
  } else if (y < -static_cast<int64_t>(b.JoyMinusY)) {
    actions.move = HeroAction::kUp;
  } else if (y > b.JoyPlusY) {
    actions.move = HeroAction::kDown;
  }
  // The buttons stand outside the chain, so one step can carry a move and a dig together.
  actions.digLeft = ButtonDown(joy, b.JoyDigLeft);
  actions.digRight = ButtonDown(joy, b.JoyDigRight);
  actions.useItem = ButtonDown(joy, b.JoyUseItem);
  return actions;
}

KeyboardActions ReadKeyboardActions(const KeyboardState& keys, const GameBindings& b) {
  // Either of the two keys is enough, so an action with one of them unbound still works through
  // the other.
  auto held = [&keys](int main, int alt) { return KeyDown(keys, main) || KeyDown(keys, alt); };
  KeyboardActions actions;
  // The order of the tests is the priority. Digging comes first, so DigLeft held with Left digs,
  // and a key shared by Up and DigLeft gives kDigLeft.
  if (held(b.DigLeft, b.AltDigLeft)) {
    actions.action = HeroAction::kDigLeft;
  } else if (held(b.DigRight, b.AltDigRight)) {
    actions.action = HeroAction::kDigRight;
  } else if (held(b.Left, b.AltLeft)) {
    actions.action = HeroAction::kLeft;
  } else if (held(b.Right, b.AltRight)) {
    actions.action = HeroAction::kRight;
  } else if (held(b.Up, b.AltUp)) {
    actions.action = HeroAction::kUp;
  } else if (held(b.Down, b.AltDown)) {
    actions.action = HeroAction::kDown;
  }
  // Tested apart from the chain, so using an item is reported alongside a move or a dig.
  actions.useItem = held(b.UseItem, b.AltUseItem);
  return actions;
}

std::string_view KeyNameKey(int code) {
  for (const KeyNameEntry& entry : kKeyNames) {
    // The view points at a string literal and stays valid for the whole run.
    if (entry.code == code) return entry.key;
  }
  return {};
}

std::u16string KeyDisplayName(int code, std::size_t capacity) {
  const std::string_view key = KeyNameKey(code);
  // Stops codes without a name, such as 600 for a missing binding, before an empty key reaches the
  // lookup.
  if (key.empty()) return {};
  return ReadUnicodeIni(kKeyNamesSection, key, kMissingName, capacity, kKeyNamesFile);
}

std::u16string ButtonDisplayName(int button, std::size_t capacity) {
  // Must come before the range check, which would turn -1 into an empty name.
  if (button == kUnbound) return KeyDisplayName(kUnbound, capacity);
  if (button < 0 || button >= static_cast<int>(platform::kJoystickButtons)) return {};
  std::u16string name =
      ReadUnicodeIni(kKeyNamesSection, kJoyButtonKey, kMissingName, capacity, kKeyNamesFile);
  // The number is added after the name was read to fit the capacity, so the whole can grow too
  // long and is cut again below. With a capacity of 100, 99 characters remain, and an overlong
  // name loses its number first.
  name += u' ';
  name += Widen(std::to_string(button + 1));
  // What the caller's buffer holds: its last place is the terminator.
  name.resize(std::min(name.size(), capacity == 0 ? 0 : capacity - 1));
  return name;
}

std::optional<int> IsBindableKey(std::string_view text) {
  if (text.size() != 3 || text[2] != ' ') return std::nullopt;
  const int high = HexDigit(text[0]);
  const int low = HexDigit(text[1]);
  if (high < 0 || low < 0) return std::nullopt;
  // "1e " gives 1 * 16 + 14 = 30, which lies in the first run and is accepted.
  const int code = high * 16 + low;
  for (const CodeRange& range : kBindableCodes) {
    if (code >= range.first && code <= range.last) return code;
  }
  return std::nullopt;
}

}  // namespace vantrel
