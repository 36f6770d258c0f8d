// Keyboard, mouse and controller, and the typed-key buffer that recognises typed codes.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

class InputDevice {
 public:
  static constexpr std::size_t kTypedKeysLength = 30;

  virtual ~InputDevice() = default;

  // Opens the devices; negative when keyboard or mouse cannot be had. A missing controller is
  // not a failure.
  virtual int Create();
  virtual int SetAcquired(bool on);
  // Safe to call when Create failed part-way.
  virtual void Release();

  // Appends the low byte of a virtual-key code to the typed-key buffer, dropping the oldest.
  void PushTypedKey(int key);
  // True when the buffer ends with `text` (case-sensitive); a match empties the buffer so that
  // a code typed twice matches twice.
  bool MatchTypedCode(std::string_view text);
  const std::string& TypedKeys() const { return typedKeys_; }

  bool Acquired() const { return acquired_; }

 private:
  std::string typedKeys_ = std::string(kTypedKeysLength, '0');
  bool acquired_ = false;
};

}  // namespace vantrel
