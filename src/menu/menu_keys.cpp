// Working the menu without the mouse: the keys of each screen and the controller, which move
// the cursor from button to button and press, click and go back.
#include <algorithm>
#include <vector>

#include "input/input_device.h"
#include "level/shell_state.h"
#include "menu/controls_page.h"
#include "menu/focus_walk.h"
#include "menu/menu.h"
#include "menu/players_screen.h"
#include "menu/replays_screen.h"
#include "menu/stick_typing.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "progress/progress.h"

namespace vantrel {

namespace {

using platform::vk::kBackspace;
using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeft;
using platform::vk::kReturn;
using platform::vk::kRight;
using platform::vk::kUp;

}  // namespace

void Menu::OnKeyDown(int key, int) {
  if (devices_ == nullptr || !built_ || !inputEnabled_ || state_.MenuReloadPending) return;
  if (key >= 0 && key < static_cast<int>(keysDown_.size())) keysDown_.set(key);
  navigationMode_ = true;
  KeyDownOnScreen(key);
}

void Menu::OnKeyUp(int key) {
  if (devices_ == nullptr || !built_ || !inputEnabled_ || state_.MenuReloadPending) return;
  // Only a key that went down here: Escape let go of after it left the editor is not a second
  // Escape on the main menu.
  if (key < 0 || key >= static_cast<int>(keysDown_.size()) || !keysDown_.test(key)) return;
  keysDown_.reset(key);
  KeyUpOnScreen(key);
}

void Menu::ForgetHeldKeys() {
  keysDown_.reset();
  for (auto& button : buttons_) {
    if (button) button->CancelPress();
  }
  if (players_) players_->ForgetHeldKeys();
  if (replays_) replays_->ForgetHeldKeys();
}

void Menu::PressAtCursor() {
  MouseDown(CursorX(), CursorY());
}

void Menu::ReleaseAtCursor() {
  MouseUp(CursorX(), CursorY());
}

void Menu::OnText(char16_t character) {
  if (devices_ == nullptr || !built_ || !inputEnabled_ || state_.MenuReloadPending) return;
  if (character < u' ') return;  // control characters are keys, not text
  if (screen_ == kPlayersScreen) {
    players_->OnText(character);
  } else if (screen_ == kHighScoreScreen && !entryFinished_) {
    HighScoreKey(character);
  }
}

bool Menu::WalkButtons(int arrowKey, std::initializer_list<Button> buttons) {
  std::vector<MenuButton*> list;
  for (Button b : buttons) list.push_back(buttons_[b].get());
  MenuButton* next = NextButton(CursorX(), CursorY(), list, arrowKey);
  if (next == nullptr) return false;
  CursorToButton(*next);
  return true;
}

void Menu::HighScoreNameKey(int key) {
  if (key == kReturn) {
    HighScoreKey(kReturn);
    nameConfirmedByPress_ = true;
  } else if (key == kBackspace) {
    HighScoreKey(kBackspace);
  }
  // Every other key types nothing: its character, if it has one, comes as text.
}

void Menu::HighScoreStick(int arrowKey) {
  const HighScoreEntry& entry = progress_.HighScoreState();
  if (entry.Pending()) return;
  const std::u16string name =
      NameText(progress_.HighScores(progress_.Category())[entry.EditingRow()].name);
  const StickEdit edit = StickTyping(
      name, arrowKey, [this](char16_t c) { return highScoreFont_.FindGlyph(c) != kNoGlyph; });
  if (edit.removeLast) HighScoreKey(kBackspace);
  if (edit.add != 0) HighScoreKey(edit.add);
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
  if (screen_ == kReplaysScreen) {
    replays_->OnKeyDown(key);
    return;
  }
  if (screen_ == kHighScoreScreen && !entryFinished_) {
    HighScoreNameKey(key);
    return;
  }
  if (key == kReturn) {
    PressAtCursor();
    return;
  }
  if (key == kLeft || key == kRight || key == kUp || key == kDown) ArrowOnScreen(key);
}

void Menu::ArrowOnScreen(int key) {
  switch (screen_) {
    case kMainScreen:
      if (key == kUp) {
        if (CursorOn(kMainExit)) {
          CursorTo(kMainEditor);
        } else if (CursorOn(kMainEditor)) {
          CursorTo(kMainReplays);
        } else if (CursorOn(kMainReplays)) {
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
        } else if (CursorOn(kMainHelp)) {
          CursorTo(kMainReplays);
        } else if (CursorOn(kMainReplays)) {
          CursorTo(kMainEditor);
        } else {
          CursorTo(kMainExit);
        }
      }
      break;
    case kOptionsScreen:
      ArrowOnOptions(key);
      break;
    case kHighScoreScreen:
      WalkButtons(key, {kPrevGame, kNextGame, kScoreBoard, kSendScore, kHighscoreOk});
      break;
    case kExitScreen:
      if (key == kLeft) CursorTo(kExitYes);
      if (key == kRight) CursorTo(kExitNo);
      break;
    case kLevelScreen:
      ArrowOnLevels(key);
      break;
    case kPacksScreen:
      if (!WalkButtons(key, {kEasyGame, kNormalGame, kChangePlayer}) && key == kUp) {
        CursorTo(kEasyGame);
      }
      break;
    default:
      break;
  }
}

// Up and down walk the knobs, the video choices and the buttons; left and right move a knob the
// cursor is on by a tenth, and otherwise walk along the row (to OK and Cancel at its ends).
void Menu::ArrowOnOptions(int key) {
  constexpr int kVolumeStep = 10;
  if (CursorOn(kGameSpeed) && (key == kLeft || key == kRight)) {
    StepGameSpeed(key == kLeft ? -1 : 1, false);
    CursorTo(kGameSpeed);
    PlaySound(SoundEffect::kClickArrow);
    return;
  }
  for (VolumeSlider* slider : {soundSlider_.get(), musicSlider_.get()}) {
    const SliderPlace& place = slider->Place();
    const int x = CursorX() - slider->KnobX();
    const int y = CursorY() - slider->KnobY();
    const bool onKnob = x > place.rLeft && x < place.rRight && y > place.rTop && y < place.rBottom;
    if (onKnob && (key == kLeft || key == kRight)) {
      slider->SetValue(
          std::clamp(slider->Value() + (key == kLeft ? -kVolumeStep : kVolumeStep), 0, 100));
      CursorToPoint(slider->KnobX() + (place.rLeft + place.rRight) / 2,
                    slider->KnobY() + (place.rTop + place.rBottom) / 2);
      PlaySound(SoundEffect::kClickArrow);
      return;
    }
  }
  std::vector<FocusPoint> points;
  for (VolumeSlider* slider : {soundSlider_.get(), musicSlider_.get()}) {
    const SliderPlace& place = slider->Place();
    points.push_back({slider->KnobX() + (place.rLeft + place.rRight) / 2,
                      slider->KnobY() + (place.rTop + place.rBottom) / 2});
  }
  // The video choices are out of the walk while they are shut (in a window).
  const bool video = VideoChoicesOpen();
  if (video) points.push_back({vsyncBoxX_ + kVsyncBoxSide / 2, vsyncBoxY_ + kVsyncBoxSide / 2});
  const std::size_t firstButton = points.size();
  std::vector<Button> buttons = {kGameSpeed, kAdvancedOptions, kOptionOk, kOptionCancel};
  if (video) buttons.insert(buttons.begin(), {kChangeDepth1, kChangeDepth2});
  for (Button b : buttons) {
    FocusPoint point;
    buttons_[b]->Centre(point.x, point.y);
    points.push_back(point);
  }
  const int next = NextFocus(CursorX(), CursorY(), points, key);
  if (next >= static_cast<int>(firstButton)) {
    CursorTo(buttons[next - firstButton]);
  } else if (next >= 0) {
    CursorToPoint(points[next].x, points[next].y);
  } else if (key == kLeft) {
    CursorTo(kOptionOk);
  } else if (key == kRight) {
    CursorTo(kOptionCancel);
  }
}

// Left and right step through the levels of the pack; up and down walk the buttons.
// Left and Right step what the cursor stands by: the pack on the pack arrows, the level anywhere
// else above the bottom row and on Go!. On Back and "Show me how" they walk the bottom row, so that
// every button stays in reach of the keys: Up from Go! leads to the arrows, Down from the pack
// arrows to Back, Right from there back to Go!.
void Menu::ArrowOnLevels(int key) {
  const std::initializer_list<Button> buttons = {
      kPlayStart, kShowMeHow, kPlayCancel, kLevelUp, kLevelDown, kPlayPackPrevious, kPlayPackNext};
  if (key == kUp || key == kDown) {
    WalkButtons(key, buttons);
    return;
  }
  if (key != kLeft && key != kRight) return;
  const bool left = key == kLeft;
  if (CursorOn(kPlayCancel) || CursorOn(kShowMeHow)) {
    WalkButtons(key, {kPlayStart, kShowMeHow, kPlayCancel});
  } else if (CursorOn(kPlayPackPrevious) || CursorOn(kPlayPackNext)) {
    const Button step = left ? kPlayPackPrevious : kPlayPackNext;
    if (buttons_[step]->Enabled()) DoAction(left ? 50 : 51);
  } else {
    const Button step = left ? kLevelDown : kLevelUp;
    if (buttons_[step]->Enabled()) DoAction(left ? 49 : 48);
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
    case kReplaysScreen:
      replays_->OnKeyUp(key);
      return;
    case kMainScreen:
      if (key == kReturn) ReleaseAtCursor();
      // Back from the first screen is leaving the game: the question comes, with No at hand.
      if (key == kEscape) DoAction(5);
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
        if (nameConfirmedByPress_) {
          nameConfirmedByPress_ = false;
          CursorTo(kHighscoreOk);
        } else if (entryFinished_) {
          ReleaseAtCursor();
        }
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
  const int arrow = StickArrowKey(joy, bindings_);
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
    case kReplaysScreen:
      replays_->JoyConfirmDown();
      return;
    case kHighScoreScreen:
      if (!entryFinished_) {
        HighScoreNameKey(kReturn);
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
    case kReplaysScreen:
      replays_->JoyConfirmUp();
      return;
    default:
      KeyUpOnScreen(kReturn);
      return;
  }
}

void Menu::JoyEscDown() {
  if (screen_ == kPlayersScreen) {
    players_->JoyEscDown();
  } else if (screen_ == kControlsScreen) {
    controls_->JoyEscDown();
  } else if (screen_ == kHighScoreScreen && !entryFinished_) {
    HighScoreKey(kEscape);
  }
}

void Menu::JoyEscUp() {
  switch (screen_) {
    case kPlayersScreen:
      players_->JoyEscUp();
      return;
    case kControlsScreen:
      controls_->JoyEscUp();
      return;
    case kReplaysScreen:
      replays_->JoyEscUp();
      return;
    default:
      KeyUpOnScreen(kEscape);
      return;
  }
}

void Menu::JoyStick(int arrowKey) {
  switch (screen_) {
    case kHelpScreen:
      // The pages turn as with the arrow keys, so that a controller reaches every page.
      if (arrowKey == kLeft || arrowKey == kRight) KeyUpOnScreen(arrowKey);
      return;
    case kHighScoreScreen:
      if (!entryFinished_) {
        HighScoreStick(arrowKey);
        return;
      }
      KeyDownOnScreen(arrowKey);
      return;
    case kPlayersScreen:
      players_->JoyStick(arrowKey);
      return;
    case kControlsScreen:
      controls_->JoyStick(arrowKey);
      return;
    case kReplaysScreen:
      replays_->JoyStick(arrowKey);
      return;
    default:
      KeyDownOnScreen(arrowKey);
      return;
  }
}

}  // namespace vantrel
