// A text button of the menus and the in-game panels: a caption that fades in, glows under the
// cursor, sounds once when the cursor reaches it, and clicks when pressed and released on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

class BitmapFont;
class Renderer;
class SoundSystem;
struct ShellState;

// What every button draws and sounds through.
struct ButtonServices {
  Renderer& renderer;
  SoundSystem& sound;
  const ShellState& state;  // PanelStep: buttons move on interface time
};

class MenuButton {
 public:
  // Takes its place from section `name` of "Data\Config\MenuButtons.ini" (600, 600 when
  // missing), its speeds from the same file and its caption from section Buttons of
  // "data\config\unistring.ini" under `name` ("PLAY" when missing), unless `caption` is given.
  // The first live button loads the four shared button fonts and the glow picture; the last one
  // destroyed frees them.
  MenuButton(const ButtonServices& services, std::string_view name,
             const std::u16string* caption = nullptr);
  ~MenuButton();
  MenuButton(const MenuButton&) = delete;
  MenuButton& operator=(const MenuButton&) = delete;

  // Strictly inside the hit rectangle.
  bool Contains(int x, int y) const;
  // Pressed = enabled, active and Contains; returns it.
  bool Press(int x, int y);
  // The click: true when it was pressed and the release is on it. Clears pressed.
  bool Release(int x, int y);
  // Let go of without a click: the release went elsewhere.
  void CancelPress() { pressed_ = false; }
  // The middle of the hit rectangle, where keyboard navigation puts the cursor.
  void Centre(int& x, int& y) const;
  // Back to the start position, transparent (it fades in again), enabled and active.
  void Reset();
  // One frame: glow, fade-in, hover sound, then the caption in the font of its state. The
  // offset is the screen offset of a moving menu screen.
  void Draw(int cursorX, int cursorY, double offsetX, double offsetY, bool glowAllowed);

  const std::u16string& Caption() const { return caption_; }
  const std::string& Name() const { return name_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool Active() const { return active_; }
  void SetActive(bool on) { active_ = on; }
  bool Pressed() const { return pressed_; }
  double Opacity() const { return opacity_; }
  void SetOpacity(double opacity) { opacity_ = opacity; }
  // (opacity << 24) | 0xFFFFFF as last drawn: texts that fade in with the button use it.
  uint32_t TextColour() const { return textColour_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  // Left, top, right, bottom.
  const int* HitRect() const { return hit_; }

  // True while the shared fonts and glow picture are loaded (some button is alive and its
  // loading found the glow picture).
  static bool SharedResourcesLoaded();
  static int LiveButtons();
  // The font of an enabled button's caption, for other texts in the buttons' look: loaded while
  // a button lives, drawing nothing otherwise.
  static BitmapFont& CaptionFont();

 private:
  ButtonServices services_;
  std::string name_;
  int x_ = 600;
  int y_ = 600;
  bool enabled_ = true;
  bool active_ = true;
  double opacity_ = 255;
  uint32_t textColour_ = 0xFFFFFFFF;
  uint32_t glowColour_ = 0x00FFFFFF;
  std::u16string caption_;
  int startX_ = 600;
  int startY_ = 600;
  int hit_[4] = {0, 0, 0, 0};
  bool pressed_ = false;
  double appearSpeed_ = 1;
  double disappearSpeed_ = 1;
  double glow_ = 0;
  double glowSpeed_ = 1;
  bool hoverSounded_ = false;
};

}  // namespace vantrel
