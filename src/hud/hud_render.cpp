// Drawing the in-game interface: the status strip and its counters, the carried item, the panels
// and the cursor.
#include <algorithm>
#include <cstdio>

#include "actors/object_assets.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "render/renderer.h"
#include "world/world_camera.h"

namespace vantrel {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int kCellStep = 64;    // the strip's cells are 64 pixels high: it ends at the bottom
constexpr double kPanelX = 400;  // where the centred panels stand
constexpr double kPanelY = 268;
constexpr double kMapInnerX = 393;
constexpr double kItemX = 718;  // the carried item's box on the strip
constexpr double kItemY = 563;
constexpr double kPulseGrowth = 0.2;  // gem count scale per tick
constexpr double kPulseShrink = 0.1;
constexpr double kBlinkSpeed = 20;   // press-any-key opacity per tick
constexpr double kBlinkTop = 355;    // above 255 the text holds fully opaque for a moment
constexpr double kPreviewRise = 10;  // the level map's opacity per tick, coming ...
constexpr double kPreviewFall = 50;  // ... and going
constexpr double kTitleSpeed = 20;
// The Save replay note: centred below every panel and above the status strip.
constexpr double kNoteY = 478;      // screen pixels: the line's middle
constexpr double kNoteWidth = 760;  // screen pixels: a longer line is drawn smaller
constexpr uint32_t kNoteShadow = 0xC0000000;
constexpr uint32_t kNoteFailedColour = 0xFFFF8080;

uint32_t AlphaWhite(double alpha) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0.0, 255.0)) << 24) | 0xFFFFFFu;
}

}  // namespace

void Hud::Render() {
  Renderer& renderer = context_.renderer;
  if (fadeInterface_) renderer.SetBrightness(fade_);
  DrawStatusPanel();
  DrawHeldItem();
  DrawPanels();
  if (context_.input.MouseMoved()) DrawCursor();
  renderer.SetBrightness(100);
}

int Hud::LevelNumberShown() const {
  return levelNumber_ > 0 ? levelNumber_ : context_.shell.CurrentLevelIndex + 1;
}

void Hud::DrawStatusPanel() {
  Renderer& renderer = context_.renderer;
  const ShellState& shell = context_.shell;
  const GameState& game = context_.game;
  for (int k = 0; k < kStatusCells; ++k) {
    if (statusCells_[k].texture != 0)
      renderer.DrawSprite(statusCells_[k], kCellStep * k, kStatusPanelTop);
  }
  char text[16];
  std::snprintf(text, sizeof text, "%d", LevelNumberShown());
  numberFont_.DrawRollingText(std::string_view(text), 80, 570, levelRoll_, 1, 0, 1, kWhite);
  StepGemPulse();
  std::snprintf(text, sizeof text, "%d", game.GemsLeft);
  numberFont_.DrawRollingText(std::string_view(text), 205, 568, gemsRoll_, gemPulse_,
                              gemPulse_ > 1 ? 1 : 0, 1, kWhite);
  // Six digits at least: a longer score shows whole.
  std::snprintf(text, sizeof text, "%06d", game.Score);
  scoreFont_.DrawRollingText(std::string_view(text), 400, 564, scoreRoll_, 1, 0, 1, kWhite);
  std::snprintf(text, sizeof text, "%d", shell.Lives);
  numberFont_.DrawRollingText(std::string_view(text), 593, 570, livesRoll_, 1, 0, 1, kWhite);
}

void Hud::StepGemPulse() {
  GameState& game = context_.game;
  const double step = context_.shell.FrameStep;
  if (game.GemPulse) {
    // A gem taken while the count still pulses grows it on from where it is.
    if (gemPulse_ < 2) gemPulse_ += step * kPulseGrowth;
    if (gemPulse_ >= 2) {
      gemPulse_ = 2;
      game.GemPulse = false;
    }
  } else if (gemPulse_ > 1) {
    gemPulse_ = std::max(1.0, gemPulse_ - step * kPulseShrink);
  }
}

void Hud::DrawHeldItem() {
  Renderer& renderer = context_.renderer;
  const PickupSprites& pickups = assets_.Common().pickupSprites;
  const AnimatedSprite* sprite = nullptr;
  Animation* icon = nullptr;
  switch (context_.game.HeldItem) {
    case 0:
      if (noItem_.texture != 0) renderer.DrawSprite(noItem_, kItemX, kItemY, 0, 1);
      return;
    case kPickupKey:
      sprite = &pickups.Key;
      icon = &keyIcon_;
      break;
    case kPickupFakeHero:
      sprite = &pickups.FakeHero;
      icon = &fakeHeroIcon_;
      break;
    case kPickupTrap:
      sprite = &pickups.Trap;
      icon = &trapIcon_;
      break;
    case kPickupBomb:
      sprite = &pickups.Bomb;
      icon = &bombIcon_;
      break;
    default:
      return;  // nothing the hero can carry
  }
  renderer.DrawAnimationFrame(sprite->sheet, *icon, kItemX, kItemY, context_.shell.FrameStep, 1, 1,
                              -1, 0, 1, 1);
}

void Hud::DrawPanels() {
  Renderer& renderer = context_.renderer;
  if (escape_.open) {
    if (escape_.image.texture != 0) escape_.DrawPanel(renderer, escape_.image, kPanelX, kPanelY);
    MenuButton* buttons[kEscapeButtons];
    for (int i = 0; i < kEscapeButtons; ++i) buttons[i] = escapeButtons_[i].get();
    DrawButtons(buttons, kEscapeButtons, escape_);
    DrawCursor();
  }
  if (help_.open) {
    if (help_.image.texture != 0) help_.DrawPanel(renderer, help_.image, kPanelX, kPanelY);
    MenuButton* buttons[1] = {helpOk_.get()};
    DrawButtons(buttons, 1, help_);
    DrawCursor();
  }
  if (levelComplete_.open) DrawEndPanel(levelComplete_, kLevelCompletePromptY);
  if (gameOver_.open) DrawEndPanel(gameOver_, kGameOverPromptY);
  const int hint = HintNumber();
  if (hint_.open && hint != 0) {
    if (hint_.image.texture != 0) {
      hint_.DrawPanel(renderer, hint_.image, hintX_, hintDrawY_, hintOpacity_);
    }
    const Texture& picture = HintPicture(hint);
    if (picture.texture != 0) hint_.DrawPanel(renderer, picture, hintX_, hintDrawY_, hintOpacity_);
  }
  DrawMapPanel();
  DrawSaveNote();
}

void Hud::DrawSaveNote() {
  const ShellState& shell = context_.shell;
  if (shell.SaveReplayNote.empty()) return;
  const bool shown = (escape_.open && escape_.settled && !escape_.closing) || EndPanelChoosing();
  if (!shown) return;
  // The file's name and the system's reason are plain ASCII as the game writes them.
  const std::u16string note(shell.SaveReplayNote.begin(), shell.SaveReplayNote.end());
  const std::u16string line = (shell.SaveReplayFailed ? notSaved_ : savedAs_) + u' ' + note;
  // A failure stands out in red.
  DrawNoteLine(line, shell.SaveReplayFailed ? kNoteFailedColour : kWhite);
}

void Hud::DrawNoteLine(const std::u16string& line, uint32_t colour) {
  BitmapFont& font = MenuButton::CaptionFont();
  const double width = font.MeasureText(1, line);
  const double scale = width > kNoteWidth ? kNoteWidth / width : 1.0;
  // A shadow keeps it readable over any world.
  font.DrawText(line, kPanelX + 2, kNoteY + 2, scale, 1, 1, kNoteShadow);
  font.DrawText(line, kPanelX, kNoteY, scale, 1, 1, colour);
}

void Hud::DrawWaitLine(bool solution) {
  DrawNoteLine(solution ? loadingSolution_ : loadingAttempt_, kWhite);
}

const Texture& Hud::HintPicture(int hint) const {
  return hintPictures_[hint - 1];
}

void Hud::DrawButtons(MenuButton* const* buttons, int count, const Panel& panel) {
  const InputDevice& input = context_.input;
  // A closing panel's buttons no longer light up under the cursor.
  for (int i = 0; i < count; ++i) {
    if (buttons[i] != nullptr) {
      buttons[i]->Draw(input.CursorX(), input.CursorY(), 0, 0, !panel.closing);
    }
  }
}

void Hud::DrawCursor() {
  InputDevice& input = context_.input;
  input.NoteCursorDrawn();
  context_.renderer.DrawAnimationFrame(cursorSheet_, cursor_, input.CursorX(), input.CursorY(),
                                       context_.shell.PanelStep, 1, 0, -1, 0, 1, 0);
}

void Hud::DrawEndPanel(const Panel& panel, double promptY) {
  if (panel.image.texture != 0) panel.DrawPanel(context_.renderer, panel.image, kPanelX, kPanelY);
  DrawPrompt(panel, goOn_, kPanelX, promptY);
  MenuButton* buttons[kEndButtons];
  for (int i = 0; i < kEndButtons; ++i) buttons[i] = endButtons_[i].get();
  DrawButtons(buttons, kEndButtons, panel);
}

void Hud::DrawPrompt(const Panel& panel, const std::u16string& text, double x, double y) {
  double alpha = 0;
  int filter = 0;
  if (panel.scale != 1) {
    // While the panel zooms the text zooms and fades with it; it starts blinking from opaque.
    alpha = panel.alpha;
    filter = 1;
    blink_ = 255;
    blinkDirection_ = -kBlinkSpeed;
  } else {
    blink_ += context_.shell.PanelStep * blinkDirection_;
    if (blink_ < 0) {
      blink_ = 1;
      blinkDirection_ = -blinkDirection_;
    } else if (blink_ > kBlinkTop) {
      blink_ = kBlinkTop - 1;
      blinkDirection_ = -blinkDirection_;
    }
    alpha = std::min(255.0, blink_);
  }
  MenuButton::CaptionFont().DrawText(text, x, y, panel.scale, filter, 1, AlphaWhite(alpha));
}

void Hud::DrawMapPanel() {
  if (!map_.open) return;
  Renderer& renderer = context_.renderer;
  const ShellState& shell = context_.shell;
  if (map_.image.texture != 0) map_.DrawPanel(renderer, map_.image, kPanelX, kPanelY);
  if (map_.second.texture != 0) map_.DrawPanel(renderer, map_.second, kMapInnerX, kPanelY);
  if (!map_.closing && map_.scale > 0.5) {
    previewAlpha_ = std::min(255.0, previewAlpha_ + shell.PanelStep * kPreviewRise);
  } else {
    previewAlpha_ = std::max(0.0, previewAlpha_ - shell.PanelStep * kPreviewFall);
  }
  preview_.DrawRunningLevel(context_.grids, shell.CurrentWorld, static_cast<int>(previewAlpha_));
  if (map_.scale != 1) {
    // The texts wait until the panel has come to rest; the prompt then fades in.
    blink_ = 0;
    blinkDirection_ = kBlinkSpeed;
    titleAlpha_ = 0;
    titleSpeed_ = kTitleSpeed;
    return;
  }
  DrawPrompt(map_, pressAnyKey_, 400, 443);
  titleAlpha_ = std::min(255.0, titleAlpha_ + shell.PanelStep * titleSpeed_);
  titleFont_.DrawText(mapTitle_, 400, 85, 1, 0, 1, AlphaWhite(titleAlpha_));
}

}  // namespace vantrel
