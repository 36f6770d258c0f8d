// What the menu offers the screens that live in their own classes (the players and the controls
// screens): screen changes, sounds, the cursor, the shared fonts and buttons.
#pragma once

#include <string_view>

#include "audio/sound_effects.h"

namespace vantrel {

class BitmapFont;
class InputDevice;
class MenuButton;
class Progress;
class Renderer;
struct ButtonServices;

class MenuScreenHost {
 public:
  virtual ~MenuScreenHost() = default;

  // The new screen flies in from a random side; no sound.
  virtual void SwitchScreen(int screen) = 0;
  // A random one of the three screen-change sounds.
  virtual void PlaySwitchSound() = 0;
  virtual void PlaySound(SoundEffect effect) = 0;
  // Set by keyboard or controller use, cleared by the mouse.
  virtual bool NavigationMode() const = 0;
  // Moves the cursor onto the button's centre, in navigation mode only.
  virtual void CursorToButton(const MenuButton& button) = 0;
  // Moves the cursor onto a point of the screen (a control item's key), in navigation mode only.
  virtual void CursorToPoint(int x, int y) = 0;
  virtual int CursorX() const = 0;
  virtual int CursorY() const = 0;
  // Where the current screen's centre is now: (400, 300) at rest.
  virtual double PanelX() const = 0;
  virtual double PanelY() const = 0;
  // The menu's high-score font (names, rows, key texts).
  virtual BitmapFont& HighScoreFont() = 0;
  virtual const ButtonServices& Buttons() const = 0;
  // A button the menu itself owns ("ChangePlayer", "OptionOk", "OptionCancel"), or null.
  virtual MenuButton* FindButton(std::string_view name) = 0;
  virtual Progress& GetProgress() = 0;
  virtual Renderer& GetRenderer() = 0;
  virtual InputDevice& Input() = 0;
  // Interface time of this frame, in ticks.
  virtual double PanelStep() const = 0;
};

}  // namespace vantrel
