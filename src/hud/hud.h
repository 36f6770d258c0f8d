// The in-game interface: the status panel along the bottom of the screen, the mouse cursor, the
// in-game panels (Escape, help, level complete, game over, hints, level map) and the fade that
// begins and ends every level.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "audio/sound_effects.h"
#include "hud/panel.h"
#include "input/input_source.h"
#include "level/game_object.h"
#include "menu/menu_button.h"
#include "render/bitmap_font.h"
#include "render/texture.h"
#include "world/level_preview.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

// Lives for the whole program; the shell drives it every in-game frame. It only raises the
// shell's flags (LevelCompleted, RestartState 2, ReturnToMenuRequested with MenuReloadPending)
// and the world's GiveUpRequest; the shell carries the level changes out.
class Hud : public GameObject {
 public:
  static constexpr int kStatusCells = 13;
  static constexpr int kEscapeButtons = 8;
  // The level-complete and game-over panels' buttons: Watch again, Save replay.
  static constexpr int kEndButtons = 2;
  static constexpr int kHints = 8;
  static constexpr int kWorlds = 3;  // each world has its own set of hint pictures

  // Everything in `context` and `assets` (the world's, for the carried item's icon) must outlive
  // the interface.
  Hud(WorldContext& context, ObjectAssets& assets);
  ~Hud() override;
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  // Every level start that shows the loading screen: loads every picture, font, button and text,
  // and leaves the panels closed. kFail as soon as the cursor, a status cell, the no-item picture
  // or a hint picture is missing (what follows is then not loaded); other missing pieces only
  // stay empty.
  int Init() override;
  // Every in-game frame, after the world: mouse, controller, keyboard, the map key, the panels,
  // the fade.
  void Update() override;
  // Every in-game frame, after the world's layers.
  void Render() override;
  // Over the panel that asked for a solution (or the player's own attempt) to be shown, while
  // the window that shows it starts: "Loading the solution...". Drawn inside a scene.
  void DrawWaitLine(bool solution);
  // Back from watching a replay over the Escape panel: its choice goes back to "Carry on", where
  // a player returning to the held game looks for it.
  void BackFromWatching();
  // Back to the state of a freshly started level: every panel closed, nothing requested, not
  // paused, the level neither won nor lost, the screen faded out and about to fade in.
  virtual void Reset();
  // Before a pack change and on the way back to the menu: gives back everything Init loaded.
  virtual void Release();

  // The level's number on the status panel: its place in its pack unless set here. The editor's
  // test-play plays a level alone and shows its number in the pack being edited; 0 goes back.
  void ShowLevelNumber(int number) { levelNumber_ = number; }
  int LevelNumberShown() const;

  // What tests and the shell look at.
  const Panel& EscapePanel() const { return escape_; }
  const Panel& HelpPanel() const { return help_; }
  const Panel& LevelCompletePanel() const { return levelComplete_; }
  const Panel& GameOverPanel() const { return gameOver_; }
  const Panel& HintPanel() const { return hint_; }
  const Panel& MapPanel() const { return map_; }
  // The hint's centre's height on the screen and its opacity factor (0..1) as it is drawn.
  double HintY() const { return hintDrawY_; }
  double HintOpacity() const { return hintOpacity_; }
  double Fade() const { return fade_; }
  double FadeTarget() const { return fadeTarget_; }
  bool FadesInterface() const { return fadeInterface_; }
  double GemPulseFactor() const { return gemPulse_; }
  // Null until Init has made the buttons.
  MenuButton* EscapeButton(int index) { return escapeButtons_[index].get(); }
  MenuButton* HelpOkButton() { return helpOk_.get(); }
  MenuButton* EndButton(int index) { return endButtons_[index].get(); }
  // Where the arrows have put the choice on an end-of-level panel: 0 the prompt (Enter goes on),
  // 1 + the end button's index otherwise.
  int EndSelection() const { return endSelection_; }

 private:
  // Where the end-of-level panels write their prompt, screen pixels.
  static constexpr int kLevelCompletePromptY = 310;
  static constexpr int kGameOverPromptY = 305;

  // Init's pieces, in its order.
  int LoadPictures();
  void LoadPanels();
  void ReadTexts();
  void ReleaseTextures();

  // Update's pieces, in its order.
  void MouseStep();
  void JoystickStep();
  void KeyboardStep();
  void MapKeyStep();
  void EscapePanelStep();
  void LevelCompleteStep();
  void GameOverStep();
  void HelpPanelStep();
  void HintStep();
  void MapPanelStep();
  void FadeStep();
  // The readings of this frame become the ones the next presses are told from, and nothing is
  // done with them: what the player pressed in the watching window is not meant for this one.
  void TakeInputAsHeld();

  // The interface's actions, whatever device asked for them.
  void EscapeKey();
  void Navigate(bool up);
  void PressAt(int x, int y);
  void ClickAt(int x, int y);
  // A key, controller button or mouse button pressed this frame: closes the end-of-level panels
  // and the level map once they have settled.
  void Dismiss();
  // A press on a settled end-of-level panel: a confirming one (Return, dig, the left mouse
  // button) on a button that is on presses it (its release clicks it); any other press goes on.
  void EndPanelPress(bool confirm, int x, int y);
  // The arrows and the stick move the choice between the prompt and the buttons that are on.
  void EndNavigate(bool up);
  void PlaceEndCursor();
  // The level-complete or game-over panel while it takes choices: open, settled, not closing.
  bool EndPanelChoosing() const;
  const Panel* EndPanelUp() const;
  // Opens the level-complete or game-over panel, its prompt at `promptY`.
  void StartEndPanel(Panel& panel, int promptY);
  // On while the panel takes choices, as far as there is an attempt to watch or save.
  void EnableEndButtons();

  bool Active(const Panel& panel, const MenuButton* first) const;
  bool AnyPanelActive() const;
  bool Opaque(const MenuButton* button) const;
  void CloseHelp();
  // Read the pictures of the map or the help panel as it first opens (a few milliseconds).
  void LoadMapPictures();
  void LoadHelpPicture();
  void EnableEscapeButtons(bool on);
  void PlayOnce(SoundEffect effect);
  // The hint picture of the running level, 0 for none (1..kHints otherwise).
  int HintNumber() const;
  // Hint picture `hint` (1..kHints) of the running level's world.
  const Texture& HintPicture(int hint) const;
  // Reads hint picture `hint` and the hint's frame unless they are loaded: the level's own are
  // loaded with it, any other as it first opens.
  void LoadHintPictures(int hint);
  // The world whose hint pictures are shown: the level's, or world 0 for a world without any.
  int HintWorld() const;
  // Moves the hint toward the place where it hides nothing that matters, and fades it to
  // see-through while it does; `opening` puts it there at once.
  void PlaceHint(double step, bool opening);
  // Whether the hero, an exit or a gem lies under the hint centred at this screen height.
  bool HintCovers(double centreY) const;
  // The hint's place at the other edge of the view.
  double HintAwayY() const;

  // Render's pieces.
  void DrawStatusPanel();
  void DrawHeldItem();
  void StepGemPulse();
  void DrawPanels();
  void DrawButtons(MenuButton* const* buttons, int count, const Panel& panel);
  void DrawCursor();
  // The blinking prompt, zooming and fading with its panel while the panel opens.
  void DrawPrompt(const Panel& panel, const std::u16string& text, double x, double y);
  void DrawEndPanel(const Panel& panel, double promptY);
  // Under the panel Save replay was chosen on: where the replay went, or why it did not.
  void DrawSaveNote();
  // Draws the note line as DrawSaveNote does.
  void DrawNoteLine(const std::u16string& line, uint32_t colour);
  void DrawMapPanel();

  WorldContext& context_;
  ObjectAssets& assets_;
  ButtonServices buttonServices_;

  SpriteSheet cursorSheet_;
  Animation cursor_;
  std::array<Texture, kStatusCells> statusCells_;
  BitmapFont scoreFont_;
  BitmapFont numberFont_;
  BitmapFont titleFont_;
  Texture noItem_;
  // The carried item's icons, each with its own place in the pickups' animations.
  Animation keyIcon_, fakeHeroIcon_, trapIcon_, bombIcon_;

  std::array<std::unique_ptr<MenuButton>, kEscapeButtons> escapeButtons_;
  std::unique_ptr<MenuButton> helpOk_;
  std::array<std::unique_ptr<MenuButton>, kEndButtons> endButtons_;
  int endSelection_ = 0;
  bool inputAsHeld_ = false;  // the next Update only takes its readings (after watching)
  Panel escape_, help_, levelComplete_, gameOver_, hint_, map_;
  // The hints of the world the interface was loaded for (a world without pictures shows world
  // 0's); a level never changes its world.
  std::array<Texture, kHints> hintPictures_;
  std::array<bool, kHints> hintLoaded_{};  // loading was tried since the interface was loaded
  double hintX_ = 3;                       // where the hint is centred, screen pixels
  double hintY_ = 3;
  double hintDrawY_ = 3;    // where it is drawn now, screen pixels
  double hintOpacity_ = 1;  // times the panel's own opacity
  LevelPreview preview_;
  int mapKey_ = 2;
  int altMapKey_ = 2;
  int joyDigLeft_ = -1;
  int joyDigRight_ = -1;
  int joyEsc_ = -1;
  int joyPlusY_ = 100;
  int joyMinusY_ = 100;

  bool helpRequested_ = false;
  bool hintRequested_ = false;
  bool mapRequested_ = false;
  // Pictures found at the level's start and not read yet: they are read when first shown.
  bool mapPicturesFound_ = false;
  bool titleFontFound_ = false;
  bool helpPictureFound_ = false;
  bool hintFrameFound_ = false;
  bool toMainMenu_ = false;

  double fade_ = 0;  // 0..100
  double fadeTarget_ = 100;
  bool fadeInterface_ = false;  // the status panel and the panels fade with the level

  std::u16string pressAnyKey_;
  std::u16string goOn_;
  std::u16string mapTitle_;
  std::u16string savedAs_;   // "Saved as", before the file's name
  std::u16string notSaved_;  // "Not saved:", before the reason
  std::u16string loadingSolution_, loadingAttempt_;
  double blink_ = 0;  // the press-any-key text's opacity; above 255 it holds fully opaque
  double blinkDirection_ = 0;
  double titleAlpha_ = 0;
  double titleSpeed_ = 0;
  double previewAlpha_ = 0;

  KeyboardState keys_{};
  KeyboardState previousKeys_{};
  JoyState joy_;
  JoyState previousJoy_;
  bool mouseButtonHeld_ = false;  // a button that sends panels away was down at the last look

  double gemPulse_ = 1;  // the gem count's scale, 1..2
  // The four counters roll from their old values, also across levels.
  RollingTextState levelRoll_, gemsRoll_, scoreRoll_, livesRoll_;
  int levelNumber_ = 0;  // ShowLevelNumber's; 0 for none
};

}  // namespace vantrel
