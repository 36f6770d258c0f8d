// The controls screen's working copy of the 21 bindings: their shown names, the item waiting for
// a new key or button, capturing it from the devices, and writing the bindings back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "input/bindings.h"

namespace vantrel {

class InputDevice;

class ControlItems {
 public:
  // What the screen reads for a key missing from the file; it names no key, so it shows empty.
  static constexpr int kMissingBinding = 600;
  // The bindings the "reset to default" button writes, in item order.
  static constexpr std::array<int16_t, kBindingCount> kDefaults = {
      200, 208, 203, 205, 44, 45, 57, 50, 72, 80, 75, 77, 44, 45, 57, 37, 0, 1, 2, 3, 4};

  static bool IsKeyboardItem(std::size_t item) { return item < kKeyboardBindingCount; }

  // Drops unsaved changes: reads all 21 bindings from the file and names them; nothing selected,
  // nothing waiting.
  void ReloadBindings();
  // Writes the defaults to the file and reads them back.
  void ResetBindings();
  // Marks an item chosen by the player for rebinding; the next key or button goes to it.
  void Select(std::size_t item);
  // Ends a capture with every binding as it was (the player changed his mind).
  void CancelCapture();

  // Once per controls-screen frame: while an item waits, takes the lowest key held (or, with no
  // key held, the lowest controller button) and binds it. A key goes to keyboard items only and a
  // button to controller items only; a key that may not be bound (Escape) leaves the item waiting.
  // The item that had the new key or button before loses it, except that Up and DigLeft may share.
  void CaptureBinding(InputDevice& input);

  // Ends any capture and writes the 21 bindings (thresholds are never written). False when the
  // file could not be written.
  bool SaveBindings();

  bool Waiting() const { return waiting_; }
  bool Selected(std::size_t item) const { return selected_.at(item); }
  int16_t Binding(std::size_t item) const { return bindings_.at(item); }
  // The shown name, up to kKeyNameCapacity - 1 characters.
  const std::u16string& Text(std::size_t item) const { return texts_.at(item); }

 private:
  void SetBinding(std::size_t item, int16_t value);
  void CaptureKey(std::size_t item, int code);
  void CaptureButton(std::size_t item, int button);

  std::array<int16_t, kBindingCount> bindings_{};
  std::array<std::u16string, kBindingCount> texts_{};
  std::array<bool, kBindingCount> selected_{};
  bool waiting_ = false;
};

}  // namespace vantrel
