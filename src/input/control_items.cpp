// Rebinding on the controls screen: reading, capturing and saving the 21 bindings.
#include "input/control_items.h"

#include <cstdio>
#include <string>

#include "input/input_device.h"
#include "platform/ini_file.h"

namespace vantrel {

namespace {

// Keeps the controls screen's bindings, shown names, selection and waiting flag in step while the
// player rebinds. Select starts a wait; CaptureBinding then polls the devices and hands the lowest
// code held to CaptureKey or CaptureButton, which take it from other items, store it and end the
// wait. Captured bindings stay in memory until SaveBindings writes them, and ReloadBindings
// replaces them with the file's.
constexpr std::size_t kUpItem = 0;
constexpr std::size_t kDigLeftItem = 4;

// Up and DigLeft may keep one key between them: a player digs left with the key he climbs with.
bool MayShareKey(std::size_t a, std::size_t b) {
  return (a == kUpItem && b == kDigLeftItem) || (a == kDigLeftItem && b == kUpItem);
}

// With A (30) and left shift (42) both held, this gives 30; -1 means no key is down.
int LowestKeyDown(const KeyboardState& keys) {
  for (std::size_t code = 0; code < keys.size(); ++code) {
    if (IsDown(keys[code])) return static_cast<int>(code);
  }
  return -1;
}

int LowestButtonDown(const JoyState& joy) {
  for (std::size_t button = 0; button < joy.buttons.size(); ++button) {
    if (IsDown(joy.buttons[button])) return static_cast<int>(button);
  }
  return -1;
}

}  // namespace

void ControlItems::ReloadBindings() {
  selected_.fill(false);
  waiting_ = false;
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    const int value = platform::GetPrivateProfileIntA(kControlsSection, kBindingKeys[item],
                                                      kMissingBinding, kControlsFile);
    SetBinding(item, static_cast<int16_t>(value));
  }
}

void ControlItems::ResetBindings() {
  // This leaves the shown names out of date until ReloadBindings sets them. If the write fails,
  // the reload brings back what the file still holds.
  bindings_ = kDefaults;
  SaveBindings();
  ReloadBindings();
}

void ControlItems::Select(std::size_t item) {
  if (item >= kBindingCount) return;
  selected_[item] = true;
  waiting_ = true;
}

void ControlItems::CancelCapture() {
  selected_.fill(false);
  waiting_ = false;
}

void ControlItems::CaptureBinding(InputDevice& input) {
  if (!waiting_ || !input.HasKeyboard()) return;
  KeyboardState keys{};
  input.ReadKeyboard(keys);
  const int key = LowestKeyDown(keys);
  int button = -1;
  // The controller is read only when no key is held, so at most one of key and button is set
  // below.
  if (key < 0) {
    if (!input.HasJoystick()) return;
    JoyState joy;
    input.ReadJoystick(joy);
    button = LowestButtonDown(joy);
    if (button < 0) return;
  }
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    if (!selected_[item]) continue;
    if (key >= 0 && IsKeyboardItem(item)) {
      CaptureKey(item, key);
    } else if (button >= 0 && !IsKeyboardItem(item)) {
      CaptureButton(item, button);
    }
  }
}

void ControlItems::CaptureKey(std::size_t item, int code) {
  // Room for two hex digits, the space and the terminator: code 28 becomes "1c ".
  char text[4];
  std::snprintf(text, sizeof text, "%02x ", code);
  const std::optional<int> bindable = IsBindableKey(text);
  if (!bindable) return;
  for (std::size_t other = 0; other < kKeyboardBindingCount; ++other) {
    if (other == item || bindings_[other] != *bindable) continue;
    if (MayShareKey(item, other)) break;
    SetBinding(other, kUnbound);
  }
  SetBinding(item, static_cast<int16_t>(*bindable));
  selected_[item] = false;
  waiting_ = false;
}

void ControlItems::CaptureButton(std::size_t item, int button) {
  // Only controller items are searched, because button 2 and scan code 2 are equal numbers with
  // different meanings.
  for (std::size_t other = kKeyboardBindingCount; other < kBindingCount; ++other) {
    if (other != item && bindings_[other] == button) SetBinding(other, kUnbound);
  }
  SetBinding(item, static_cast<int16_t>(button));
  selected_[item] = false;
  waiting_ = false;
}

bool ControlItems::SaveBindings() {
  selected_.fill(false);
  waiting_ = false;
  bool written = true;
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    const std::string value = std::to_string(bindings_[item]);
    // The &= still runs the write after an earlier failure, so one bad item does not stop the
    // rest.
    written &= platform::WritePrivateProfileStringA(kControlsSection, kBindingKeys[item], value,
                                                    kControlsFile);
  }
  return written;
}

void ControlItems::SetBinding(std::size_t item, int16_t value) {
  bindings_[item] = value;
  // The name is set with the value so that the two cannot drift apart.
  texts_[item] = IsKeyboardItem(item) ? KeyDisplayName(value) : ButtonDisplayName(value);
}

}  // namespace vantrel
