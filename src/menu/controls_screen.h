// The grid of the 21 control items on the controls screen: each a key picture with the name of
// its binding, rising under the cursor, sinking while pressed, blinking while it awaits a key.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "input/control_items.h"
#include "render/texture.h"

namespace vantrel {

class BitmapFont;
class InputDevice;
class Renderer;

class ControlsScreen {
 public:
  // The items' sections of "Data\Config\MenuButtons.ini", in binding order.
  static const std::array<const char*, kBindingCount> kItemSections;

  ControlsScreen() = default;
  ~ControlsScreen();
  ControlsScreen(const ControlsScreen&) = delete;
  ControlsScreen& operator=(const ControlsScreen&) = delete;

  // Every menu Init: positions, the key picture, the prompts, then the bindings from the file.
  // The renderer and the font (the menu's high-score font) must outlive the next Release.
  void Init(Renderer& renderer, BitmapFont& font);
  // Frees the key picture; the next Init loads it again.
  void Release();
  // One frame; the cursor is in screen coordinates, the offset the moving screen's.
  // `panelStep` is this frame's interface time in ticks.
  void Draw(int cursorX, int cursorY, double offsetX, double offsetY, double panelStep);
  // Mouse down: the items under the cursor become pressed (also while waiting).
  void Press(int cursorX, int cursorY);
  // Mouse up: a pressed item under the cursor is chosen for rebinding. Nothing while waiting.
  void Select(int cursorX, int cursorY);
  void ReloadBindings() { bindings_.ReloadBindings(); }
  void ResetBindings() { bindings_.ResetBindings(); }
  void CaptureBinding(InputDevice& input) { bindings_.CaptureBinding(input); }
  void CancelCapture() { bindings_.CancelCapture(); }
  bool SaveBindings() { return bindings_.SaveBindings(); }
  bool Waiting() const { return bindings_.Waiting(); }

  // The cursor over item i (screen coordinates, no offset).
  bool HitTest(std::size_t item, int cursorX, int cursorY) const;
  // The middle of item i's hot area, where the keys put the cursor.
  void ItemCentre(std::size_t item, int& x, int& y) const;
  const ControlItems& Bindings() const { return bindings_; }
  bool Hovered(std::size_t item) const { return hovered_.at(item); }
  bool Pressed(std::size_t item) const { return pressed_.at(item); }
  double Bounce(std::size_t item) const { return bounce_.at(item); }
  double Opacity() const { return opacity_; }
  bool BlinkOn() const { return blinkOn_; }
  int ItemX(std::size_t item) const { return x_.at(item); }
  int ItemY(std::size_t item) const { return y_.at(item); }

 private:
  void UpdateHovered(int cursorX, int cursorY);
  void StepBounce(std::size_t item, double panelStep);
  const std::u16string* ItemText(std::size_t item) const;

  Renderer* renderer_ = nullptr;
  BitmapFont* font_ = nullptr;
  ControlItems bindings_;
  Texture key_;
  std::array<int, kBindingCount> x_{};
  std::array<int, kBindingCount> y_{};
  std::array<bool, kBindingCount> hovered_{};
  std::array<bool, kBindingCount> pressed_{};
  std::array<double, kBindingCount> bounce_{};
  double opacity_ = 0;
  double blinkTimer_ = 0;
  bool blinkOn_ = false;
  std::u16string keyPrompt_;
  std::u16string buttonPrompt_;
};

}  // namespace vantrel
