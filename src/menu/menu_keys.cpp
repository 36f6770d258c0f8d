// Working the menu without the mouse: the keys of each screen and the controller, which move
// the cursor from button to button and press, click and go back.
#include "input/input_device.h"
#include "menu/controls_page.h"
#include "menu/menu.h"
#include "menu/players_screen.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "world/shell_state.h"

namespace vantrel {

namespace {

using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeft;
using platform::vk::kReturn;
using platform::vk::kRight;
using platform::vk::kUp;

}  // namespace

void Menu::OnKeyDown(int key, int) {
  if (devices_ == nullptr || !built_ || !inputEnabled_ || state_.MenuReloadPending) return;
  navigationMode_ = true;
  KeyDownOnScreen(key);
}

void Menu::OnKeyUp(int key) {
  if (devices_ == nullptr || !built_ || !inputEnabled_ || state_.MenuReloadPending) return;
  KeyUpOnScreen(key);
}

void Menu::PressAtCursor() {
  MouseDown(CursorX(), CursorY());
}

void Menu::ReleaseAtCursor() {
  MouseUp(CursorX(), CursorY());
}

void Menu::KeyDownOnScreen(int key) {
  if (screen_ == kPlayersScreen) {
    players_->OnKeyDown(key);
    return;
  }
  if (screen_ == kControlsScreen) {
    controls_->OnKeyDown(key);
    return;
  }
  if (screen_ == kHighScoreScreen && !entryFinished_) {
    HighScoreKey(key);
    return;
  }
  if (key == kReturn) {
    PressAtCursor();
    return;
  }
  switch (screen_) {
    case kMainScreen:
      if (key == kUp) {
        if (CursorOn(kMainExit)) {
          CursorTo(kMainHelp);
        } else if (CursorOn(kMainHelp)) {
          CursorTo(kMainOptions);
        } else if (CursorOn(kMainOptions)) {
          CursorTo(kMainHighscore);
        } else {
          CursorTo(kMainPlay);
        }
      } else if (key == kDown) {
        if (CursorOn(kMainPlay)) {
          CursorTo(kMainHighscore);
        } else if (CursorOn(kMainHighscore)) {
          CursorTo(kMainOptions);
        } else if (CursorOn(kMainOptions)) {
          CursorTo(kMainHelp);
        } else {
          CursorTo(kMainExit);
        }
      }
      break;
    case kOptionsScreen:
      if (key == kLeft) CursorTo(kOptionOk);
      if (key == kRight) CursorTo(kOptionCancel);
      break;
    case kExitScreen:
      if (key == kLeft) CursorTo(kExitYes);
      if (key == kRight) CursorTo(kExitNo);
      break;
    case kLevelScreen:
      if (key == kLeft) CursorTo(kPlayStart);
      if (key == kRight) CursorTo(kPlayCancel);
      break;
    case kPacksScreen:
      if (key == kUp) CursorTo(kEasyGame);
      if (key == kDown) CursorTo(kNormalGame);
      break;
    default:
      break;
  }
}

void Menu::KeyUpOnScreen(int key) {
  switch (screen_) {
    case kPlayersScreen:
      players_->OnKeyUp(key);
      return;
    case kControlsScreen:
      controls_->OnKeyUp(key);
      return;
    case kMainScreen:
      if (key == kReturn) ReleaseAtCursor();
      return;
    case kOptionsScreen:
      if (key == kReturn) ReleaseAtCursor();
      if (key == kEscape) {
        ReleaseAtCursor();
        DoAction(9);
      }
      return;
    case kHighScoreScreen:
      if (key == kReturn) {
        CursorTo(kHighscoreOk);
        if (entryFinished_) ReleaseAtCursor();
      }
      if (key == kEscape) {
        ReleaseAtCursor();
        DoAction(6);
      }
      return;
    case kHelpScreen:
      if (key == kReturn || key == kEscape) {
        CursorTo(kHelpOk);
        PressAtCursor();
        const int before = screen_;
        ReleaseAtCursor();
        // Escape goes back once: not again when the click on OK already went back.
        if (key == kEscape && screen_ == before) DoAction(6);
      }
      if (key == kLeft) {
        DoAction(11);
        CursorTo(kHelpOk);
      }
      if (key == kRight) {
        DoAction(12);
        CursorTo(kHelpOk);
      }
      return;
    case kExitScreen:
    case kLevelScreen:
    case kPacksScreen:
      if (key == kReturn) ReleaseAtCursor();
      if (key == kEscape) {
        ReleaseAtCursor();
        DoAction(6);
      }
      return;
    default:
      return;
  }
}

// ---- The controller ---------------------------------------------------------------------------

void Menu::HandleJoystick() {
  InputDevice& input = devices_->input;
  if (!inputEnabled_ || !input.HasJoystick()) return;
  JoyState joy;
  input.ReadJoystick(joy);
  const bool confirm =
      ButtonDown(joy, bindings_.JoyDigLeft) || ButtonDown(joy, bindings_.JoyDigRight);
  const bool escape = ButtonDown(joy, bindings_.JoyESC);
  // A button acts once: while it is held nothing else is taken; letting go is its second half.
  if (joyHeld_ == JoyHeld::kConfirm) {
    if (confirm) return;
    joyHeld_ = JoyHeld::kNone;
    navigationMode_ = true;
    JoyConfirmUp();
    return;
  }
  if (joyHeld_ == JoyHeld::kEscape) {
    if (escape) return;
    joyHeld_ = JoyHeld::kNone;
    navigationMode_ = true;
    JoyEscUp();
    return;
  }
  const uint32_t now = devices_->clock.Milliseconds();
  if (joyRepeat_ && now - joyLastMs_ < kJoystickRepeatMs) return;
  int arrow = 0;
  if (joy.x < -static_cast<int64_t>(bindings_.JoyMinusX)) {
    arrow = kLeft;
  } else if (joy.x > bindings_.JoyPlusX) {
    arrow = kRight;
  } else if (joy.y < -static_cast<int64_t>(bindings_.JoyMinusY)) {
    arrow = kUp;
  } else if (joy.y > bindings_.JoyPlusY) {
    arrow = kDown;
  }
  if (!confirm && !escape && arrow == 0) return;
  navigationMode_ = true;
  joyRepeat_ = true;
  joyLastMs_ = now;
  if (confirm) {
    joyHeld_ = JoyHeld::kConfirm;
    JoyConfirmDown();
  } else if (escape) {
    joyHeld_ = JoyHeld::kEscape;
    JoyEscDown();
  } else {
    JoyStick(arrow);
  }
}

void Menu::JoyConfirmDown() {
  switch (screen_) {
    case kPlayersScreen:
      players_->JoyConfirmDown();
      return;
    case kControlsScreen:
      controls_->JoyConfirmDown();
      return;
    case kHighScoreScreen:
      if (!entryFinished_) {
        HighScoreKey(kReturn);
        return;
      }
      break;
    case kHelpScreen:
      CursorTo(kHelpOk);
      break;
    default:
      break;
  }
  KeyDownOnScreen(kReturn);
}

void Menu::JoyConfirmUp() {
  switch (screen_) {
    case kPlayersScreen:
      players_->JoyConfirmUp();
      return;
    case kControlsScreen:
      controls_->JoyConfirmUp();
      return;
    default:
      KeyUpOnScreen(kReturn);
      return;
  }
}

void Menu::JoyEscDown() {
  if (screen_ == kPlayersScreen) {
    players_->JoyEscDown();
  } else if (screen_ == kHighScoreScreen && !entryFinished_) {
    HighScoreKey(kEscape);
  }
}

void Menu::JoyEscUp() {
  switch (screen_) {
    case kMainScreen:
      return;
    case kPlayersScreen:
      players_->JoyEscUp();
      return;
    case kControlsScreen:
      controls_->JoyEscUp();
      return;
    default:
      KeyUpOnScreen(kEscape);
      return;
  }
}

void Menu::JoyStick(int arrowKey) {
  switch (screen_) {
    case kHelpScreen:
      return;  // the help pages turn only with the keys and buttons
    case kPlayersScreen:
      players_->JoyStick(arrowKey);
      return;
    case kControlsScreen:
      controls_->JoyStick(arrowKey);
      return;
    default:
      KeyDownOnScreen(arrowKey);
      return;
  }
}

}  // namespace vantrel
