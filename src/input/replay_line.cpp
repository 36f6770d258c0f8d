// Writing and reading the input and message fields of a replay frame line.
#include "input/replay_line.h"

#include <charconv>
#include <cstdio>

namespace vantrel {

namespace {

using platform::WindowEvent;
using platform::WindowMessage;

// Pads with zeros up to minDigits but never cuts a longer value, so 0xb with two digits gives "0b"
// and 0x20ac gives "20ac". The buffer holds the 16 digits of the widest value and its end mark.
std::string Hex(unsigned long long value, int minDigits) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*llx", minDigits, value);
  return text;
}

// Cuts a long field so that a damaged line cannot flood the error message.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;  // characters of a bad field shown in a message
  if (text.size() > kShown) return "'" + std::string(text.substr(0, kShown)) + "...'";
  return "'" + std::string(text) + "'";
}

// A failed read is "k!", while a good read with nothing held is "k=" with no codes; the two must
// stay apart. The codes go out in the order of keys.down, which has to be rising and without
// repeats, or ParseKeys refuses the line.
std::string KeyboardField(const KeyboardChange& keys) {
  if (!keys.ok) return "k!";
  std::string field = "k=";
  for (std::size_t i = 0; i < keys.down.size(); ++i) {
    if (i > 0) field += ',';
    field += Hex(keys.down[i], 2);
  }
  return field;
}

std::string MouseField(const MouseChange& mouse) {
  if (!mouse.ok) return "m!";
  std::string field = "m=" + std::to_string(mouse.x) + "," + std::to_string(mouse.y) + "," +
                      std::to_string(mouse.z) + "," + Hex(mouse.buttons, 1);
  // The pointer's place is optional, so the field has either four or six parts, and ParseMouse
  // tells the two forms apart by that count alone.
  if (mouse.place)
    field += "," + std::to_string(mouse.place->x) + "," + std::to_string(mouse.place->y);
  return field;
}

// Packs the buttons into one number, button i in bit i: buttons 0 and 3 down give 1 + 8 = 9. The
// shift is only defined for i below 32, so a controller state must not grow past 32 buttons.
uint32_t JoystickButtonBits(const JoyState& joy) {
  uint32_t bits = 0;
  for (std::size_t i = 0; i < joy.buttons.size(); ++i) {
    if (IsDown(joy.buttons[i])) bits |= 1u << i;
  }
  return bits;
}

std::string JoystickField(const JoystickChange& joy) {
  // Presence is tested first, because a missing controller has no read that could have failed.
  if (!joy.present) return "j-";
  if (!joy.ok) return "j!";
  const JoyState& s = joy.state;
  std::string field = "j=";
  // The order of the axes is part of the format and must match the pointer table in ParseJoystick.
  // Each axis brings its own comma, which leaves the buttons as the ninth part.
  for (int32_t axis : {s.x, s.y, s.z, s.rx, s.ry, s.rz, s.sliders[0], s.sliders[1]}) {
    field += std::to_string(axis) + ",";
  }
  return field + Hex(JoystickButtonBits(s), 1);
}

// One letter for the kind, then its data: key 0x41 going down is "D41", and an activation that is
// not minimized is "A10". ParseMessage reads the same letters back, so a new message kind needs a
// case in both.
std::string MessageItem(const WindowEvent& event) {
  switch (event.message) {
    case WindowMessage::kKeyDown:
      return "D" + Hex(static_cast<unsigned>(event.key), 2);
    case WindowMessage::kKeyUp:
      return "U" + Hex(static_cast<unsigned>(event.key), 2);
    case WindowMessage::kText:
      return "T" + Hex(static_cast<unsigned>(event.key), 2);
    case WindowMessage::kActivate:
      return std::string("A") + (event.active ? '1' : '0') + (event.minimized ? '1' : '0');
    case WindowMessage::kClose:
      return "C";
    case WindowMessage::kQuit:
      return "Q";
  }
  // Reached only by a value outside the cases above; it gives every path a return.
  return "Q";
}

// Called for a list with at least one message; ParseMessages refuses a bare "w=".
std::string MessagesField(const std::vector<WindowEvent>& messages) {
  std::string field = "w=";
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i > 0) field += ',';
    field += MessageItem(messages[i]);
  }
  return field;
}

// A number field inside limits; `what` names it in the message.
bool Number(std::string_view text, long long low, long long high, const char* what,
            long long& value, std::string& error) {
  // A text that is no number and a number out of range get different messages. Both limits are
  // themselves allowed.
  if (!ParseDecimal(text, value)) {
    error = std::string("bad ") + what + " " + Quoted(text);
    return false;
  }
  if (value < low || value > high) {
    error = std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
            ".." + std::to_string(high);
    return false;
  }
  return true;
}

// The digit limit also bounds the value: two digits reach at most 0xff and eight fill 32 bits, so
// the callers' narrowing casts lose nothing. Padding counts as digits, so "01e" is refused where
// two are allowed.
bool HexNumber(std::string_view text, std::size_t maxDigits, const char* what,
               unsigned long long& value, std::string& error) {
  if (text.empty() || text.size() > maxDigits || !ParseHex(text, value)) {
    error = std::string("bad ") + what + " " + Quoted(text) + " (1 to " +
            std::to_string(maxDigits) + " hex digits)";
    return false;
  }
  return true;
}

bool ParseKeys(std::string_view value, KeyboardChange& keys, std::string& error) {
  // This also overwrites the ok flag that ParseField has just stored, so a field with a value ends
  // with the default of KeyboardChange.
  keys = KeyboardChange{};
  // Has to come before the split, since SplitFields turns an empty text into one empty piece,
  // which HexNumber would refuse.
  if (value.empty()) return true;  // nothing held
  // One below the lowest code, so that scan code 0 can open the list.
  int last = -1;
  for (std::string_view item : SplitFields(value, ',')) {
    unsigned long long code = 0;
    if (!HexNumber(item, 2, "scan code", code, error)) return false;
    // Requiring a rising order catches repeats as well: "1e,1e" and "cb,1e" both fail, and each
    // set of keys has a single order in which it can be listed.
    if (static_cast<int>(code) <= last) {
      error = "scan codes must be listed once each, rising: " + Quoted(value);
      return false;
    }
    last = static_cast<int>(code);
    keys.down.push_back(static_cast<uint8_t>(code));
  }
  return true;
}

// Takes the value without its "m=". For "3,-1,0,1" the motion is 3 and -1, the wheel 0 and button
// bit 0 is set; two more parts would give the pointer's place.
bool ParseMouse(std::string_view value, MouseChange& mouse, std::string& error) {
  const std::vector<std::string_view> parts = SplitFields(value, ',');
  if (parts.size() != 4 && parts.size() != 6) {
    error = "the mouse needs dx,dy,wheel,buttons and maybe the pointer's x,y: " + Quoted(value);
    return false;
  }
  long long counts[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!Number(parts[i], -kMaxMouseCounts, kMaxMouseCounts, "mouse motion", counts[i], error)) {
      return false;
    }
  }
  unsigned long long buttons = 0;
  if (!HexNumber(parts[3], 2, "mouse buttons", buttons, error)) return false;
  // The values are matched to the members by position, so this list depends on the order of the
  // fields in MouseChange.
  mouse = MouseChange{true,
                      static_cast<int32_t>(counts[0]),
                      static_cast<int32_t>(counts[1]),
                      static_cast<int32_t>(counts[2]),
                      static_cast<uint8_t>(buttons),
                      std::nullopt};
  if (parts.size() == 6) {
    long long place[2] = {};
    for (int i = 0; i < 2; ++i) {
      // Unlike the motion, a place cannot be negative; its upper limit is the same.
      if (!Number(parts[4 + i], 0, kMaxMouseCounts, "pointer place", place[i], error)) return false;
    }
    mouse.place =
        platform::ScreenPlace{static_cast<int32_t>(place[0]), static_cast<int32_t>(place[1])};
  }
  return true;
}

bool ParseJoystick(std::string_view value, JoystickChange& joy, std::string& error) {
  const std::vector<std::string_view> parts = SplitFields(value, ',');
  if (parts.size() != 9) {
    error = "the controller needs eight axes and its buttons: " + Quoted(value);
    return false;
  }
  // As in ParseKeys, the reset replaces the present and ok flags set by ParseField with the type's
  // defaults.
  joy = JoystickChange{};
  JoyState& s = joy.state;
  // Same order as the list in JoystickField; changing only one of them would swap axes when a
  // recording is read back.
  int32_t* axes[8] = {&s.x, &s.y, &s.z, &s.rx, &s.ry, &s.rz, &s.sliders[0], &s.sliders[1]};
  for (int i = 0; i < 8; ++i) {
    long long axis = 0;
    if (!Number(parts[i], -platform::kAxisLimit, platform::kAxisLimit, "controller axis", axis,
                error)) {
      return false;
    }
    *axes[i] = static_cast<int32_t>(axis);
  }
  unsigned long long buttons = 0;
  if (!HexNumber(parts[8], 8, "controller buttons", buttons, error)) return false;
  // Undoes JoystickButtonBits: 9 sets buttons 0 and 3 and clears the others. Bits beyond the last
  // button are dropped.
  for (std::size_t i = 0; i < s.buttons.size(); ++i) {
    s.buttons[i] = (buttons >> i) & 1u ? platform::kDownBit : 0;
  }
  return true;
}

bool ParseMessage(std::string_view item, WindowEvent& event, std::string& error) {
  // An empty item, as between the commas of "D41,,U41", must not reach substr(1), which throws
  // past the end. It gets a kind of '\0' instead and falls through to the error at the bottom.
  const std::string_view rest = item.empty() ? item : item.substr(1);
  const char kind = item.empty() ? '\0' : item[0];
  // Close and quit carry no data, so "C1" fails this test and ends as an unknown message. A
  // malformed 'A' item takes the same way out.
  if ((kind == 'C' || kind == 'Q') && rest.empty()) {
    event = WindowEvent{kind == 'C' ? WindowMessage::kClose : WindowMessage::kQuit};
    return true;
  }
  if (kind == 'A' && rest.size() == 2 && (rest[0] == '0' || rest[0] == '1') &&
      (rest[1] == '0' || rest[1] == '1')) {
    event = WindowEvent{WindowMessage::kActivate};
    event.active = rest[0] == '1';
    event.minimized = rest[1] == '1';
    return true;
  }
  if (kind == 'D' || kind == 'U') {
    unsigned long long key = 0;
    if (!HexNumber(rest, 2, "virtual-key code", key, error)) return false;
    event = WindowEvent{kind == 'D' ? WindowMessage::kKeyDown : WindowMessage::kKeyUp};
    event.key = static_cast<int>(key);
    return true;
  }
  if (kind == 'T') {
    unsigned long long character = 0;
    if (!HexNumber(rest, 4, "typed character", character, error)) return false;
    // Refuses control characters and the halves of UTF-16 surrogate pairs, neither of which is a
    // character on its own.
    if (character < 0x20 || (character >= 0xD800 && character <= 0xDFFF)) {
      error = "a typed character that cannot be typed " + Quoted(item);
      return false;
    }
    event = WindowEvent{WindowMessage::kText};
    event.key = static_cast<int>(character);
    return true;
  }
  error = "unknown window message " + Quoted(item);
  return false;
}

bool ParseMessages(std::string_view value, std::vector<WindowEvent>& messages, std::string& error) {
  messages.clear();
  // A list that was read is therefore never empty, and ParseField relies on that to notice a
  // second 'w' field.
  if (value.empty()) {
    error = "an empty message list";
    return false;
  }
  for (std::string_view item : SplitFields(value, ',')) {
    WindowEvent event;
    if (!ParseMessage(item, event, error)) return false;
    messages.push_back(event);
  }
  return true;
}

// One field: its device letter, then '=' and a value, or a mark alone ('!' failed reads, '-' no
// controller).
bool ParseField(std::string_view field, ReplayFrame& frame, std::string& error) {
  // The field must not be empty; ParseFrameFields has already turned such pieces away. A field of
  // one letter is fine, as substr(1, 1) then gives an empty mark.
  const char device = field[0];
  const std::string_view mark = field.substr(1, 1);
  const std::string_view value = field.size() >= 2 ? field.substr(2) : std::string_view();
  // A mark that stands alone must end the field: "k!" is a failed read, but "k!1e" is neither
  // failed nor given and ends as unknown.
  const bool failed = mark == "!" && value.empty();
  const bool given = mark == "=";
  // The optionals are filled before their values are parsed, so being set is enough to show that
  // the device was already named in this line.
  const bool repeated = (device == 'k' && frame.keyboard) || (device == 'm' && frame.mouse) ||
                        (device == 'j' && frame.joystick) ||
                        (device == 'w' && !frame.messages.empty());
  if (repeated) {
    error = std::string("a second '") + device + "' field";
    return false;
  }
  if (device == 'k' && (failed || given)) {
    frame.keyboard.emplace();
    frame.keyboard->ok = !failed;
    return failed || ParseKeys(value, *frame.keyboard, error);
  }
  if (device == 'm' && (failed || given)) {
    frame.mouse.emplace();
    frame.mouse->ok = !failed;
    return failed || ParseMouse(value, *frame.mouse, error);
  }
  if (device == 'j' && (failed || given || (mark == "-" && value.empty()))) {
    frame.joystick.emplace();
    // Gives three states: "j-" is neither present nor ok, "j!" is present but not ok, and "j="
    // goes on to its values.
    frame.joystick->present = mark != "-";
    frame.joystick->ok = given;
    return !given || ParseJoystick(value, *frame.joystick, error);
  }
  if (device == 'w' && given) return ParseMessages(value, frame.messages, error);
  error = "unknown field " + Quoted(field);
  return false;
}

}  // namespace

// The pieces are views into `text`, which must outlive them. There is always one piece more than
// there are separators: "a  b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool ParseDecimal(std::string_view text, long long& value) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character it cannot use, so "12x" yields 12; comparing
  // stop with end is what refuses it. The value may thus have been written even when the result is
  // false.
  return !text.empty() && ec == std::errc() && stop == end;
}

bool ParseHex(std::string_view text, unsigned long long& value) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value, 16);
  // A "0x" prefix fails here too, because reading stops at the 'x'.
  return !text.empty() && ec == std::errc() && stop == end;
}

// Writes the fields in a fixed order, though ParseFrameFields accepts any. The text starts with a
// space, which must be taken off before reading it back, or it counts as a stray one.
std::string FormatFrameFields(const ReplayFrame& frame) {
  std::string fields;
  if (frame.keyboard) fields += " " + KeyboardField(*frame.keyboard);
  if (frame.mouse) fields += " " + MouseField(*frame.mouse);
  if (frame.joystick) fields += " " + JoystickField(*frame.joystick);
  if (!frame.messages.empty()) fields += " " + MessagesField(frame.messages);
  return fields;
}

bool ParseFrameFields(std::string_view fields, ReplayFrame& frame, std::string& error) {
  // Clears what an earlier line left, since a field missing from this line must read as no change.
  // After a failure the frame may hold the fields read before the bad one.
  frame.keyboard.reset();
  frame.mouse.reset();
  frame.joystick.reset();
  frame.messages.clear();
  if (fields.empty()) return true;
  for (std::string_view field : SplitFields(fields)) {
    if (field.empty()) {
      error = "a stray space";
      return false;
    }
    if (!ParseField(field, frame, error)) return false;
  }
  return true;
}

}  // namespace vantrel
