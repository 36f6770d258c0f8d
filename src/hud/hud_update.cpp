// The in-game interface's frame: what mouse, controller and keyboard ask of it, each panel's
// opening and closing rules, and the fade that ends a level.
#include <algorithm>
#include <string_view>

#include "audio/sound_system.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/random.h"

namespace vantrel {

namespace {

// DirectInput scan codes of the keys the panels answer to, whatever the bindings say.
constexpr int kKeyEscape = 1;
constexpr int kKeyReturn = 28;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;

constexpr int kMousePanelScale = 2;  // the cursor moves twice as far while a panel holds the game
constexpr int kEscapeCursorX = 400;  // where the cursor goes when the Escape panel opens ...
constexpr int kEscapeCursorY = 190;
constexpr int kEscapeRowHeight = 30;  // ... and by how much each selection lower
constexpr int kShowMeHowRow = 5;
constexpr int kWatchAgainRow = 6;
constexpr int kSaveReplayRow = 7;
constexpr int kHelpCursorX = 400;
constexpr int kHelpCursorY = 450;
constexpr double kFadeSpeed = 2;  // percent per tick: a fade takes 50 ticks

// A key that went down since the last reading. Only such a press sends a panel away: a key
// still held from play (running into the exit) must not dismiss the panel the moment it settles.
bool AnyKeyPressed(const KeyboardState& before, const KeyboardState& now) {
  for (std::size_t key = 0; key < now.size(); ++key) {
    if (IsDown(now[key]) && !IsDown(before[key])) return true;
  }
  return false;
}

bool AnyButtonPressed(const JoyState& before, const JoyState& now) {
  for (int button = 0; button < 32; ++button) {
    if (ButtonDown(now, button) && !ButtonDown(before, button)) return true;
  }
  return false;
}

bool DismissButtonDown(const MouseReading& mouse) {
  return IsDown(mouse.buttons[0]) || IsDown(mouse.buttons[1]);
}

bool Released(const KeyboardState& before, const KeyboardState& now, int key) {
  return KeyDown(before, key) && !KeyDown(now, key);
}

// Hints past the first pack, on the standard levels that first ask for a new way of digging:
// the pack's file name, the level (counted from 0) and the picture.
struct LaterHint {
  std::string_view packFile;
  int level;
  int hint;
};
constexpr LaterHint kLaterHints[] = {
    {"03_the_deep_end.lpk", 2, 7},  // "Two floors down": digging two deep
    {"03_the_deep_end.lpk", 5, 8},  // "One hole each": digging from a held chaser's head
};

// The picture of a level of a later standard pack, 0 for none. `packPath` ends in the file name
// after a folder separator (either kind: a pack named on the command line keeps the player's).
int LaterPackHint(std::string_view packPath, int level) {
  const std::size_t slash = packPath.find_last_of("\\/");
  const std::string_view file =
      slash == std::string_view::npos ? packPath : packPath.substr(slash + 1);
  for (const LaterHint& later : kLaterHints) {
    if (later.level == level && later.packFile == file) return later.hint;
  }
  return 0;
}

}  // namespace

void Hud::Update() {
  if (inputAsHeld_) {
    TakeInputAsHeld();
  } else {
    MouseStep();
    JoystickStep();
    KeyboardStep();
  }
  MapKeyStep();
  EscapePanelStep();
  LevelCompleteStep();
  GameOverStep();
  HelpPanelStep();
  HintStep();
  MapPanelStep();
  FadeStep();
}

void Hud::MouseStep() {
  InputDevice& input = context_.input;
  if (!input.HasMouse()) return;
  if (!context_.shell.GamePaused) {
    // In play the hero reads the mouse, but a dead hero reads nothing: once the level has ended
    // the interface takes a reading of its own, so that a click reaches the game-over panel.
    const GameState& game = context_.game;
    if (game.LevelWon || game.GameOver) input.ReadMouse(1);
    // A button pressed now sends the end-of-level panels away, or presses one of their buttons;
    // one held since play does neither.
    const bool down = DismissButtonDown(input.MouseState());
    if (down && !mouseButtonHeld_) {
      if (EndPanelChoosing()) {
        EndPanelPress(IsDown(input.MouseState().buttons[0]), input.CursorX(), input.CursorY());
      } else {
        Dismiss();
      }
    }
    if (!down && mouseButtonHeld_ && EndPanelChoosing()) ClickAt(input.CursorX(), input.CursorY());
    mouseButtonHeld_ = down;
    return;
  }
  input.ReadMouse(kMousePanelScale);
  mouseButtonHeld_ = DismissButtonDown(input.MouseState());
  const bool down = IsDown(input.MouseState().buttons[0]);
  if (down && AnyPanelActive()) PressAt(input.CursorX(), input.CursorY());
  if (IsDown(input.PrevMouseState().buttons[0]) && !down) {
    ClickAt(input.CursorX(), input.CursorY());
  }
}

void Hud::JoystickStep() {
  InputDevice& input = context_.input;
  if (!input.HasJoystick()) return;
  previousJoy_ = joy_;
  input.ReadJoystick(joy_);
  if (AnyButtonPressed(previousJoy_, joy_)) {
    if (EndPanelChoosing()) {
      const bool dig = (ButtonDown(joy_, joyDigLeft_) && !ButtonDown(previousJoy_, joyDigLeft_)) ||
                       (ButtonDown(joy_, joyDigRight_) && !ButtonDown(previousJoy_, joyDigRight_));
      EndPanelPress(dig, input.CursorX(), input.CursorY());
    } else {
      Dismiss();
    }
  }
  const bool digWasDown =
      ButtonDown(previousJoy_, joyDigLeft_) || ButtonDown(previousJoy_, joyDigRight_);
  if (!digWasDown) {
    if (!ButtonDown(previousJoy_, joyEsc_)) {
      // The stick moves the selection when it comes back from a deflection.
      const bool down = previousJoy_.y > joyPlusY_ && joy_.y <= joyPlusY_;
      const bool up = previousJoy_.y < -joyMinusY_ && joy_.y >= -joyMinusY_;
      if (escape_.open && escape_.settled) {
        if (down || up) Navigate(up);
      } else if (EndPanelChoosing()) {
        if (down || up) EndNavigate(up);
      }
    } else if (!ButtonDown(joy_, joyEsc_)) {
      EscapeKey();
    }
  } else if (!ButtonDown(joy_, joyDigLeft_) && !ButtonDown(joy_, joyDigRight_)) {
    // A confirm button released: a press and its click where the cursor is.
    if (AnyPanelActive()) PressAt(input.CursorX(), input.CursorY());
    ClickAt(input.CursorX(), input.CursorY());
  }
}

void Hud::KeyboardStep() {
  InputDevice& input = context_.input;
  KeyboardState scratch{};
  input.ReadKeyboard(scratch);
  if (AnyKeyPressed(keys_, scratch)) {
    const auto pressed = [&](int key) { return KeyDown(scratch, key) && !KeyDown(keys_, key); };
    if (!EndPanelChoosing()) {
      Dismiss();
    } else if (pressed(kKeyUp) || pressed(kKeyLeft)) {
      EndNavigate(true);
    } else if (pressed(kKeyDown) || pressed(kKeyRight)) {
      EndNavigate(false);
    } else {
      EndPanelPress(pressed(kKeyReturn), input.CursorX(), input.CursorY());
    }
  }
  previousKeys_ = keys_;
  input.ReadKeyboard(keys_);
  if (Released(previousKeys_, keys_, kKeyEscape)) EscapeKey();
  if (Released(previousKeys_, keys_, kKeyUp) || Released(previousKeys_, keys_, kKeyLeft)) {
    Navigate(true);
  }
  if (Released(previousKeys_, keys_, kKeyDown) || Released(previousKeys_, keys_, kKeyRight)) {
    Navigate(false);
  }
  if (KeyDown(previousKeys_, kKeyReturn)) {
    if (AnyPanelActive()) PressAt(input.CursorX(), input.CursorY());
    if (!KeyDown(keys_, kKeyReturn)) ClickAt(input.CursorX(), input.CursorY());
  }
}

void Hud::MapKeyStep() {
  const bool released =
      Released(previousKeys_, keys_, mapKey_) || Released(previousKeys_, keys_, altMapKey_);
  if (!released || mapRequested_ || map_.settled || map_.open) return;
  if (context_.shell.GamePaused) return;
  if (escape_.open || levelComplete_.open || gameOver_.open) return;
  mapRequested_ = true;
}

void Hud::EscapePanelStep() {
  if (!escape_.open) return;
  ShellState& shell = context_.shell;
  escape_.StepPanel(shell.PanelStep);
  if (!escape_.closing) {
    if (escape_.scale >= 1) {
      EnableEscapeButtons(true);
      // Only a level with a shipped solution offers it.
      if (escapeButtons_[kShowMeHowRow]) {
        escapeButtons_[kShowMeHowRow]->SetEnabled(context_.shell.LevelSolutionAvailable);
      }
      // The player's own attempt, once one is recorded; a saved one is not saved twice.
      if (escapeButtons_[kWatchAgainRow]) {
        escapeButtons_[kWatchAgainRow]->SetEnabled(context_.shell.AttemptAvailable);
      }
      if (escapeButtons_[kSaveReplayRow]) {
        escapeButtons_[kSaveReplayRow]->SetEnabled(context_.shell.AttemptAvailable &&
                                                   !context_.shell.AttemptSaved);
      }
    }
    return;
  }
  if (escape_.scale <= 1) EnableEscapeButtons(false);
  if (escape_.alpha > 0) return;
  if (toMainMenu_) {
    // The panel stays up, faded out, until the shell has torn the level down.
    fadeInterface_ = true;
    fadeTarget_ = 0;
    if (fade_ == 0) {
      shell.MenuReloadPending = true;
      shell.ReturnToMenuRequested = true;
      // The level's sounds were paused when the panel opened; left paused they would come back
      // in the next game, the first time its Escape panel closes.
      context_.sound.StopAllSamples();
    }
    return;
  }
  fadeTarget_ = 100;
  // A restart under way keeps the game held until the shell rebuilds the level.
  if (shell.RestartState == 0) shell.GamePaused = false;
  escape_.open = false;
  context_.sound.ResumeAllEffects();
}

void Hud::LevelCompleteStep() {
  GameState& game = context_.game;
  if (game.LevelWon && !levelComplete_.open) {
    StartEndPanel(levelComplete_, kLevelCompletePromptY);
    PlayOnce(SoundEffect::kLevelCompleted);
  }
  if (!levelComplete_.open) return;
  levelComplete_.StepPanel(context_.shell.PanelStep);
  EnableEndButtons();
  if (!levelComplete_.FadedOut()) return;
  fadeTarget_ = 0;
  if (fade_ == 0) {
    levelComplete_.open = false;
    context_.shell.LevelCompleted = true;
  }
}

void Hud::GameOverStep() {
  GameState& game = context_.game;
  if (game.GameOver && !gameOver_.open) {
    StartEndPanel(gameOver_, kGameOverPromptY);
    const bool even = context_.random.Next() % 2 == 0;
    PlayOnce(even ? SoundEffect::kGameOver : SoundEffect::kGameOver2);
  }
  if (!gameOver_.open) return;
  gameOver_.StepPanel(context_.shell.PanelStep);
  EnableEndButtons();
  if (!gameOver_.FadedOut()) return;
  fadeInterface_ = true;
  fadeTarget_ = 0;
  if (fade_ == 0) {
    gameOver_.open = false;
    context_.shell.MenuReloadPending = true;
    context_.shell.ReturnToMenuRequested = true;
    context_.sound.StopAllSamples();
  }
}

void Hud::HelpPanelStep() {
  ShellState& shell = context_.shell;
  if (!help_.open) {
    if (help_.settled || !helpRequested_ || shell.GamePaused) return;
    context_.input.SetCursor(kHelpCursorX, kHelpCursorY);
    LoadHelpPicture();
    help_.open = true;
    help_.OpenPanel();
    shell.GamePaused = true;
    helpRequested_ = false;
    // Fades in afresh, and stays unclickable until the panel has opened.
    if (helpOk_) {
      helpOk_->Reset();
      helpOk_->SetEnabled(false);
    }
    PlayOnce(SoundEffect::kEsc);
  }
  // A panel opened this frame takes its first step at once, as every panel does.
  help_.StepPanel(shell.PanelStep);
  if (help_.closing) {
    if (help_.scale <= 1 && helpOk_) helpOk_->SetEnabled(false);
    if (help_.alpha <= 0) {
      fadeTarget_ = 100;
      shell.GamePaused = false;
      help_.open = false;
    }
  } else if (help_.scale >= 1 && helpOk_) {
    helpOk_->SetEnabled(true);
  }
}

void Hud::HintStep() {
  const ShellState& shell = context_.shell;
  if (!shell.IntroPack && HintNumber() == 0) return;
  const bool othersUp = escape_.open || help_.open || levelComplete_.open || gameOver_.open ||
                        map_.open || mapRequested_ || context_.game.HeroDying ||
                        shell.RestartState != 0;
  if (othersUp) {
    if (hintRequested_) {
      hint_.ClosePanel();
      hintRequested_ = false;
    }
  } else if (fade_ == 100 && HintNumber() != 0) {
    hintRequested_ = true;
  }
  if (!hint_.open && !hint_.settled && hintRequested_) {
    LoadHintPictures(HintNumber());
    hint_.open = true;
    hint_.OpenPanel();
    hintRequested_ = false;
    PlaceHint(0, true);
  }
  if (hint_.open) {
    PlaceHint(shell.PanelStep, false);
    hint_.StepPanel(shell.PanelStep);
    if (hint_.FadedOut()) hint_.open = false;
  }
}

void Hud::MapPanelStep() {
  ShellState& shell = context_.shell;
  if (!map_.open) {
    if (map_.settled || !mapRequested_ || shell.GamePaused) return;
    shell.GamePaused = true;
    LoadMapPictures();
    map_.open = true;
    map_.OpenPanel();
    mapRequested_ = false;
  }
  map_.StepPanel(shell.PanelStep);
  if (map_.FadedOut()) {
    map_.open = false;
    shell.GamePaused = false;
  }
}

void Hud::FadeStep() {
  ShellState& shell = context_.shell;
  if (shell.RestartState == 1) fadeTarget_ = 0;
  const double step = kFadeSpeed * shell.PanelStep;
  if (fade_ < fadeTarget_) {
    fade_ = std::min(fadeTarget_, fade_ + step);
  } else if (fade_ > fadeTarget_) {
    fade_ = std::max(fadeTarget_, fade_ - step);
  }
  if (shell.RestartState == 1 && fade_ == 0) shell.RestartState = 2;
  context_.game.FadePercent = fade_;
  if (shell.LastLevelOfPack) fadeInterface_ = true;
}

void Hud::TakeInputAsHeld() {
  InputDevice& input = context_.input;
  const GameState& game = context_.game;
  if (input.HasMouse()) {
    if (context_.shell.GamePaused) {
      input.ReadMouse(kMousePanelScale);
    } else if (game.LevelWon || game.GameOver) {
      input.ReadMouse(1);
    }
    mouseButtonHeld_ = DismissButtonDown(input.MouseState());
  }
  if (input.HasJoystick()) {
    input.ReadJoystick(joy_);
    previousJoy_ = joy_;
  }
  input.ReadKeyboard(keys_);
  previousKeys_ = keys_;
  inputAsHeld_ = false;
}

void Hud::EscapeKey() {
  const GameState& game = context_.game;
  ShellState& shell = context_.shell;
  if (game.LevelWon || game.GameOver) return;
  if (escape_.open) {
    if (escape_.settled && Opaque(escapeButtons_[0].get())) escape_.ClosePanel();
  } else if (!escape_.settled && !shell.GamePaused && fade_ == 100) {
    context_.input.SetCursor(kEscapeCursorX, kEscapeCursorY);
    escape_.open = true;
    escape_.OpenPanel();
    shell.GamePaused = true;
    // A note of an earlier Save replay belongs to the panel it was chosen on.
    shell.SaveReplayNote.clear();
    // Fade in afresh, and stay unclickable until the panel has opened.
    for (auto& button : escapeButtons_) {
      if (button) button->Reset();
    }
    EnableEscapeButtons(false);
    context_.sound.PauseAllEffects();
    PlayOnce(SoundEffect::kEsc);
  }
  if (help_.open && help_.settled && Opaque(helpOk_.get())) CloseHelp();
}

void Hud::BackFromWatching() {
  if (!escape_.open || escape_.closing) return;
  escape_.selection = 0;
  context_.input.SetCursor(kEscapeCursorX, kEscapeCursorY);
}

void Hud::Navigate(bool up) {
  if (!escape_.open || !escape_.settled || !Opaque(escapeButtons_[0].get())) return;
  int& selection = escape_.selection;
  // A button that is off (Show me how on a level without a solution) is passed over.
  for (int tried = 0; tried < kEscapeButtons; ++tried) {
    if (up) {
      selection = selection == 0 ? kEscapeButtons - 1 : selection - 1;
    } else {
      selection = selection == kEscapeButtons - 1 ? 0 : selection + 1;
    }
    const MenuButton* button = escapeButtons_[selection].get();
    if (button == nullptr || button->Enabled()) break;
  }
  context_.input.SetCursor(kEscapeCursorX, kEscapeCursorY + kEscapeRowHeight * selection);
}

void Hud::PressAt(int x, int y) {
  if (escape_.open && escape_.settled) {
    for (auto& button : escapeButtons_) {
      if (button) button->Press(x, y);
    }
  }
  if (help_.open && help_.settled && helpOk_) helpOk_->Press(x, y);
}

void Hud::ClickAt(int x, int y) {
  if (EndPanelChoosing()) {
    bool clicked[kEndButtons] = {};
    for (int i = 0; i < kEndButtons; ++i) {
      clicked[i] = endButtons_[i] && endButtons_[i]->Release(x, y);
    }
    if (clicked[0]) {
      context_.shell.WatchAgainRequested = true;
      // The key that left the watching window may come up, or repeat, in this one: it must not
      // send the panel away that the player has come back to.
      inputAsHeld_ = true;
    } else if (clicked[1]) {
      context_.shell.SaveReplayRequested = true;
    } else {
      return;
    }
    // Back on the prompt, so that the next Enter goes on.
    endSelection_ = 0;
    PlaceEndCursor();
    PlayOnce(SoundEffect::kClickButton);
    return;
  }
  if (escape_.open && escape_.settled) {
    // Every button hears the release, so none stays pressed.
    bool clicked[kEscapeButtons] = {};
    for (int i = 0; i < kEscapeButtons; ++i) {
      clicked[i] = escapeButtons_[i] && escapeButtons_[i]->Release(x, y);
    }
    if (clicked[0]) {
      EscapeKey();
    } else if (clicked[1]) {
      EscapeKey();
      // Starting the level again costs a life as giving up does, but not in the kids packs,
      // where a fresh try is free: the level only fades out and comes back.
      if (context_.shell.KidsMode) {
        context_.shell.RestartState = 1;
      } else {
        context_.game.GiveUpRequest = true;
      }
    } else if (clicked[2]) {
      EscapeKey();
      mapRequested_ = true;
    } else if (clicked[3]) {
      EscapeKey();
      helpRequested_ = true;
    } else if (clicked[4]) {
      escape_.ClosePanel();
      toMainMenu_ = true;
    } else if (clicked[kShowMeHowRow]) {
      // The panel stays up: the player comes back to it, the run held as it was.
      context_.shell.ShowMeHowRequested = true;
    } else if (clicked[kWatchAgainRow]) {
      context_.shell.WatchAgainRequested = true;
    } else if (clicked[kSaveReplayRow]) {
      context_.shell.SaveReplayRequested = true;
    } else {
      return;
    }
    PlayOnce(SoundEffect::kClickButton);
  } else if (help_.open && help_.settled && helpOk_ && helpOk_->Release(x, y)) {
    CloseHelp();
    PlayOnce(SoundEffect::kClickButton);
  }
}

void Hud::Dismiss() {
  const GameState& game = context_.game;
  if (game.LevelWon && levelComplete_.settled) levelComplete_.ClosePanel();
  if (game.GameOver && gameOver_.settled) gameOver_.ClosePanel();
  if (map_.settled) map_.ClosePanel();
}

void Hud::CloseHelp() {
  help_.ClosePanel();
}

// A button that failed to be made does not hold its panel open for ever.
bool Hud::Opaque(const MenuButton* button) const {
  return button == nullptr || button->Opacity() >= 255;
}

void Hud::EnableEscapeButtons(bool on) {
  for (auto& button : escapeButtons_) {
    if (button) button->SetEnabled(on);
  }
}

bool Hud::Active(const Panel& panel, const MenuButton* first) const {
  return panel.open && panel.settled && Opaque(first);
}

bool Hud::AnyPanelActive() const {
  return Active(escape_, escapeButtons_[0].get()) || Active(help_, helpOk_.get());
}

void Hud::PlayOnce(SoundEffect effect) {
  context_.sound.PlayEffect(effect, false, 0, kCentredPanDivisor, true);
}

int Hud::HintNumber() const {
  const ShellState& shell = context_.shell;
  const int level = shell.CurrentLevelIndex;
  if (!shell.IntroPack) return shell.KidsMode ? 0 : LaterPackHint(shell.PackPath, level);
  if (shell.KidsMode) {
    switch (level) {
      case 0:
        return 1;
      case 2:
        return 2;
      case 4:
        return 3;
      default:
        return 0;
    }
  }
  switch (level) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 3:
      return 3;
    case 4:
      return 4;
    case 6:
      return 5;
    case 8:
      return 6;
    default:
      return 0;
  }
}

}  // namespace vantrel
