// The level-complete and game-over panels' choices: the prompt that goes on, and the Watch again
// and Save replay buttons under it, reached by the arrows, the stick, the mouse or a click.
#include "audio/sound_system.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "level/world_context.h"

namespace vantrel {

namespace {
constexpr int kPromptX = 400;  // screen pixels: where the prompt is centred
}  // namespace

void Hud::StartEndPanel(Panel& panel, int promptY) {
  panel.open = true;
  panel.OpenPanel();
  context_.shell.SaveReplayNote.clear();
  context_.sound.StopAllSamples();
  // Its buttons fade in afresh and stay off until the panel has settled; the choice starts on
  // the prompt, so Enter goes on.
  for (auto& button : endButtons_) {
    if (button) button->Reset();
  }
  EnableEndButtons();
  endSelection_ = 0;
  context_.input.SetCursor(kPromptX, promptY);
}

void Hud::EnableEndButtons() {
  const ShellState& shell = context_.shell;
  const bool choosing = EndPanelChoosing();
  // The player's own attempt, once one is recorded; a saved one is not saved twice.
  if (endButtons_[0]) endButtons_[0]->SetEnabled(choosing && shell.AttemptAvailable);
  if (endButtons_[1]) {
    endButtons_[1]->SetEnabled(choosing && shell.AttemptAvailable && !shell.AttemptSaved);
  }
}

const Panel* Hud::EndPanelUp() const {
  const GameState& game = context_.game;
  if (game.LevelWon && levelComplete_.open) return &levelComplete_;
  if (game.GameOver && gameOver_.open) return &gameOver_;
  return nullptr;
}

bool Hud::EndPanelChoosing() const {
  const Panel* panel = EndPanelUp();
  return panel != nullptr && panel->settled && !panel->closing;
}

void Hud::EndPanelPress(bool confirm, int x, int y) {
  if (confirm) {
    for (auto& button : endButtons_) {
      if (button && button->Press(x, y)) return;
    }
  }
  Dismiss();
}

void Hud::EndNavigate(bool up) {
  constexpr int kStops = kEndButtons + 1;  // the prompt, then the buttons
  // A button that is off (nothing recorded, or already saved) is passed over.
  for (int tried = 0; tried < kStops; ++tried) {
    endSelection_ = (endSelection_ + (up ? kStops - 1 : 1)) % kStops;
    if (endSelection_ == 0) break;
    const MenuButton* button = endButtons_[endSelection_ - 1].get();
    if (button != nullptr && button->Enabled()) break;
  }
  PlaceEndCursor();
}

void Hud::PlaceEndCursor() {
  const MenuButton* button = endSelection_ > 0 ? endButtons_[endSelection_ - 1].get() : nullptr;
  if (button != nullptr) {
    int x = 0;
    int y = 0;
    button->Centre(x, y);
    context_.input.SetCursor(x, y);
    return;
  }
  const bool won = EndPanelUp() == &levelComplete_;
  context_.input.SetCursor(kPromptX, won ? kLevelCompletePromptY : kGameOverPromptY);
}

}  // namespace vantrel
