// All menu screens on their scrolling background: the screens fly in and push the old one out,
// fade in and out, and are worked with the mouse, the keyboard and the controller.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/bindings.h"
#include "menu/menu_button.h"
#include "menu/menu_screen_host.h"
#include "menu/menu_surface.h"
#include "menu/saved_replay.h"
#include "menu/volume_slider.h"
#include "platform/random.h"
#include "render/bitmap_font.h"
#include "render/texture.h"

namespace platform {
class Clock;
}

namespace vantrel {

class ControlsPage;
class InputDevice;
class LevelPreview;
class LoadingStages;
class PlayersScreen;
class ReplaysScreen;
class Progress;
class Renderer;
class SoundSystem;
struct GameState;
struct ShellState;

// What the menu works with besides the shell's state, the progress and the sound.
struct MenuDevices {
  Renderer& renderer;
  InputDevice& input;
  GameState& game;               // the Score a finished game leaves, zeroed when a game starts
  platform::GameRandom& random;  // screen directions and sounds: the game's shared generator
  platform::Clock& clock;        // the controller's repeat delay
  std::function<void()> quit;    // asks the program to end (the exit question's Yes)
  // Opens a document or a web address with the desktop's own program; false when that could not
  // be started. Left empty where nothing may be launched (headless runs, tests): the menu then
  // only logs what it would have opened.
  std::function<bool(const std::string&)> open;
  // Shows the solution replay at the game path, and returns once the viewer has left it; false
  // when it could not be shown. Left empty where none can be shown: the button then stays off.
  std::function<bool(const std::string&)> watch;
  // The replays saved in the player's replays folder, for the Replays screen (which `watch`
  // plays); left empty where there are none to list.
  std::function<std::vector<SavedReplay>()> savedReplays;
};

// The colour depth and vertical synchronisation the options screen shows and changes; the shell
// owns them and carries out a change at the next frame.
struct VideoSettings {
  int* depth = nullptr;
  int* vsync = nullptr;
  // Whether the game is in full screen now: the window's own record, which Alt+Enter changes as
  // well. The shell changes depth and synchronisation only in full screen; empty counts as full
  // screen.
  std::function<bool()> fullScreen;
};

// The game speed the options screen shows and changes, in percent; `store` keeps a confirmed
// choice for the next start (empty: it is kept for this run only).
struct SpeedSetting {
  int* percent = nullptr;
  std::function<void(int)> store;
};

class Menu : public MenuScreenHost {
 public:
  enum Screen {
    kMainScreen = 0,
    kOptionsScreen = 1,
    kHighScoreScreen = 2,
    kHelpScreen = 3,
    kExitScreen = 4,
    kLevelScreen = 6,
    kPlayersScreen = 7,
    kControlsScreen = 8,
    kPacksScreen = 9,
    kReplaysScreen = 10,
  };
  // The menu's own buttons, in creation order.
  enum Button {
    kMainPlay,
    kMainHighscore,
    kMainOptions,
    kMainHelp,
    kMainExit,
    kChangeDepth1,
    kChangeDepth2,
    kOptionOk,
    kOptionCancel,
    kAdvancedOptions,
    kPrevGame,
    kNextGame,
    kHighscoreOk,
    kScoreBoard,
    kSendScore,
    kHelpOk,
    kHelpPrevious,
    kHelpNext,
    kExitYes,
    kExitNo,
    kPlayCancel,
    kLevelUp,
    kLevelDown,
    kPlayPackPrevious,
    kPlayPackNext,
    kPlayStart,
    kEasyGame,
    kNormalGame,
    kChangePlayer,
    kMainEditor,
    kGameSpeed,
    kShowMeHow,
    kMainReplays,
    kButtonCount
  };
  static constexpr double kRestX = 400;  // where a screen's centre is at rest
  static constexpr double kRestY = 300;
  static constexpr uint32_t kJoystickRepeatMs = 151;
  static constexpr int kVsyncBoxSide = 20;  // pixels: the vertical synchronisation box
  static constexpr uint32_t kClosedChoiceAlpha = 0x60000000u;  // a video choice shut in a window
  // The ScoreBoard button's action; no number of its own was given to it before.
  static constexpr int kScoreBoardAction = 31;
  // The Editor button's action: the menu fades out and the level editor comes up.
  static constexpr int kEditorAction = 60;
  static constexpr int kGameSpeedAction = 61;  // the game speed button: the next speed
  static constexpr int kShowMeHowAction = 62;  // the level's solution, shown in its own window
  static constexpr int kReplaysAction = 63;    // the Replays screen, its list read afresh

  // A menu without screens: Init only steps through the loading stages. The shell's tests use it
  // as a stand-in.
  Menu(ShellState& state, LoadingStages& loading, Progress& progress, SoundSystem& sound);
  Menu(ShellState& state, LoadingStages& loading, Progress& progress, SoundSystem& sound,
       const MenuDevices& devices);
  ~Menu() override;

  // Builds every screen, showing loading stages 2 to 8; clears MenuReloadPending at the end and
  // marks the menu as up. Keeps the current screen.
  virtual int Init();
  // One menu frame: mouse, fade, controller, the screens in motion, the cursor.
  virtual void UpdateAndDraw();
  // Gives back every button, picture and font.
  virtual void Release();
  // Windows virtual-key codes from the window; nothing while input is off or the menu reloads.
  virtual void OnKeyDown(int key, int count);
  virtual void OnKeyUp(int key);
  // Key releases may have been missed (a wait dropped the window's messages, the focus left):
  // what Enter pressed is let go of without its click, and no release still to come acts.
  void ForgetHeldKeys();
  // One character the keyboard layout typed: it goes into the name being typed, if any. The same
  // key also arrives by OnKeyDown, where it types nothing.
  virtual void OnText(char16_t character);
  // Keeps the menu's or the current world's music playing; `forced` starts the track anew.
  virtual void UpdateMusic(bool forced);
  // True from the end of Init until the menu starts a game.
  virtual bool IsUp() const { return up_; }

  Progress& GetProgress() override { return progress_; }
  // The menu's track choice differs from run to run, as players expect.
  void SeedMusicRandom(uint32_t seed) { musicRandom_.Seed(seed); }
  // The shell's Depth and VSync; until set the menu keeps copies of its own (32 bits, on).
  void SetVideoSettings(const VideoSettings& video);
  // The shell's game speed; until set the menu keeps a copy of its own (100 %).
  void SetSpeedSetting(const SpeedSetting& speed);
  int GameSpeed() const { return *speed_.percent; }

  // One numbered action of a button, key or controller; nothing while a game is starting.
  void DoAction(int action);

  // MenuScreenHost
  void SwitchScreen(int screen) override;
  void PlaySwitchSound() override;
  void PlaySound(SoundEffect effect) override;
  bool NavigationMode() const override { return navigationMode_; }
  void CursorToButton(const MenuButton& button) override;
  void CursorToPoint(int x, int y) override;
  int CursorX() const override;
  int CursorY() const override;
  double PanelX() const override { return panelX_; }
  double PanelY() const override { return panelY_; }
  BitmapFont& HighScoreFont() override { return highScoreFont_; }
  const ButtonServices& Buttons() const override { return *buttonServices_; }
  MenuButton* FindButton(std::string_view name) override;
  Renderer& GetRenderer() override { return devices_->renderer; }
  InputDevice& Input() override { return devices_->input; }
  double PanelStep() const override;

  // What the screens show, for the shell and for tests.
  int CurrentScreen() const { return screen_; }
  // The line under the best scores: the table's name, or what to do while a score waits for its
  // name.
  const std::u16string& HighScoreTableLine() const;
  // A screen's title. The main screen's greets the current player by name, cut to fit its bar;
  // a player who never typed a name is greeted as the text file's own title says.
  std::u16string TitleText(int screen) const;
  int PreviousScreen() const { return previousScreen_; }
  double PreviousPanelX() const { return previousPanelX_; }
  double PreviousPanelY() const { return previousPanelY_; }
  double BackgroundX() const;
  double BackgroundY() const;
  void SetBackground(double x, double y);
  const MenuSurface* Background() const { return background_.get(); }
  const SpriteSheet& CursorSheet() const { return cursorSheet_; }
  double Fade() const { return fade_; }
  bool FadingOut() const { return fadingOut_; }
  bool InputEnabled() const { return inputEnabled_; }
  bool Built() const { return built_; }
  int HelpPage() const { return helpPage_; }
  int HelpPageCount() const { return static_cast<int>(helpPages_.size()); }
  int TableShown() const { return tableShown_; }
  bool EntryFinished() const { return entryFinished_; }
  MenuButton& Get(Button button) { return *buttons_[button]; }
  VolumeSlider* SoundSlider() { return soundSlider_.get(); }
  VolumeSlider* MusicSlider() { return musicSlider_.get(); }
  const MenuSurface* SoundBar() const { return soundBar_.get(); }
  const MenuSurface* MusicBar() const { return musicBar_.get(); }
  // The level-selection picture drawn over a level not yet reached is showing.
  bool LevelLocked() const;
  LevelPreview* Preview() { return preview_.get(); }
  PlayersScreen* Players() { return players_.get(); }
  ControlsPage* Controls() { return controls_.get(); }
  ReplaysScreen* Replays() { return replays_.get(); }

 protected:
  ShellState& state_;
  LoadingStages& loading_;
  Progress& progress_;
  SoundSystem& sound_;

 private:
  struct Title {
    std::u16string text;
    int x = 600;
    int y = 600;
  };
  enum class JoyHeld { kNone, kConfirm, kEscape };

  // A picture with its top-left at the place of its section of MenuSurfaces.ini.
  std::unique_ptr<MenuSurface> Placed(const char* section, const char* file);
  // Init's pieces, in loading order.
  void LoadFirstPictures();
  void LoadOptionsPictures();
  void LoadLevelPictures();
  void CreateButtons();
  void ReadTexts();

  // The frame's pieces.
  void HandleMouse();
  void FrameUpdates();
  // True when the fade-out has ended and the game has started: the frame ends there.
  bool StepFade();
  void HandleJoystick();
  void StepPanel();
  void DrawBackground();
  void DrawCursor();

  // Drawing one screen with its centre at (panelX, panelY).
  void DrawScreen(int screen, double panelX, double panelY);
  void DrawPanel(int screen, double ox, double oy);
  void DrawTitle(const Title& title, double ox, double oy);
  void DrawButton(Button button, double ox, double oy, bool glow);
  void DrawMain(double ox, double oy);
  void DrawOptions(double ox, double oy);
  void DrawHighScores(double panelX, double ox, double oy);
  void DrawHelp(double ox, double oy);
  void DrawExit(double ox, double oy);
  void DrawLevelSelection(double ox, double oy);
  void DrawPacks(double ox, double oy);
  // In place of a pack's picture: the name of a pack of the player's own, and what is wrong
  // with a damaged one.
  void DrawPackLabel(int pack, double ox, double oy);

  // Input for the current screen.
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  bool Clicked(Button button, int x, int y) { return buttons_[button]->Release(x, y); }
  void KeyDownOnScreen(int key);
  void KeyUpOnScreen(int key);
  void PressAtCursor();
  void ReleaseAtCursor();
  void CursorTo(Button button);
  bool CursorOn(Button button) const;
  void JoyConfirmDown();
  void JoyConfirmUp();
  void JoyEscDown();
  void JoyEscUp();
  void JoyStick(int arrowKey);
  // The arrow keys (and the stick) outside the name entries: from thing to thing on the screen.
  void ArrowOnScreen(int arrowKey);
  void ArrowOnOptions(int arrowKey);
  void ArrowOnLevels(int arrowKey);
  // Moves the cursor to the enabled button the arrow leads to; false when none lies that way.
  bool WalkButtons(int arrowKey, std::initializer_list<Button> buttons);
  // The name of a high-score row: Enter and Backspace from the keys, characters from the typing,
  // the stick's letter wheel.
  void HighScoreNameKey(int key);
  void HighScoreStick(int arrowKey);

  // Actions and what they share.
  void Back();
  void ConfirmOptions();
  void CancelOptions();
  void StartGame();
  // The end of the fade-out the Editor button began: the shell runs the editor from now on.
  void StartEditor();
  void PageHelp(int step);
  void EnterLevelSelection(int category);
  void RefreshLevelSelection();
  void StepPack(int step);
  // The current level's shipped solution, when the player has reached the level; empty if none.
  std::string LevelSolution() const;
  void ShowMeHow();
  void ToggleDepth();
  void ToggleVSync();
  // Moves the game speed `step` choices along (wrapping round when `wrap`) and shows it.
  void StepGameSpeed(int step, bool wrap);
  void CaptionGameSpeed();
  // Whether the colour depth and vertical synchronisation can change now: only in full screen.
  bool VideoChoicesOpen() const;
  void ShowVideoChoices();
  // False, with the refusal sound, while the game runs in a window.
  bool VideoModeChangeable();
  void SendScore();
  // Share is offered only once the name is in and some row holds a score: a table of zeros has
  // nothing to show anyone.
  void OfferShare();
  // Writes the page of both tables and its logo picture; false (logged) when it was not written.
  bool WriteScorePage(const std::filesystem::path& page);
  void OpenScoreBoard();
  // The score board's address from the settings; false when it is none a browser should open.
  bool ScoreBoardAddress(std::string& address);
  // Hands a document or an address to the desktop (or, without one, to the log).
  void OpenWithDesktop(const std::string& target);
  void TintBars();
  void ApplyVolumes();
  void HighScoreKey(int key);
  void ReadJoystickButtons();
  int Depth() const;
  int VSync() const;

  std::unique_ptr<MenuDevices> devices_;
  std::unique_ptr<ButtonServices> buttonServices_;
  // Track choices follow the music's own timing (a track ends when the mixer says so), so they
  // draw from their own generator and never shift the game's random sequence.
  platform::GameRandom musicRandom_;
  bool up_ = false;
  bool built_ = false;
  bool firstInit_ = true;

  int screen_ = kMainScreen;
  int previousScreen_ = kMainScreen;
  double panelX_ = kRestX;
  double panelY_ = kRestY;
  double previousPanelX_ = kRestX;
  double previousPanelY_ = kRestY;
  double backgroundStartX_ = kRestX;  // kept across Release, so the background does not jump
  double backgroundStartY_ = kRestY;
  double fade_ = 0;
  bool fadingOut_ = false;
  bool editorNext_ = false;  // the fade-out under way ends in the editor, not in a game
  bool inputEnabled_ = true;
  bool navigationMode_ = false;
  bool leftWasDown_ = false;
  // The left button was held as the menu came up: it was the click of the screen before (the
  // editor's Back, a panel's Main menu), and the menu takes it only once it was let go.
  bool leftHeldFromBefore_ = false;
  std::bitset<256> keysDown_;  // the keys that went down in the menu and are not up yet
  JoyHeld joyHeld_ = JoyHeld::kNone;
  bool joyRepeat_ = false;
  // The Enter (or confirm button) that is down finished a high-score name: its release only
  // brings the cursor to OK, it clicks nothing.
  bool nameConfirmedByPress_ = false;
  uint32_t joyLastMs_ = 0;
  GameBindings bindings_;
  double panelSpeed_ = 50;
  int localDepth_ = 32;
  int localVSync_ = 1;
  VideoSettings video_{&localDepth_, &localVSync_, {}};
  int localSpeed_ = 100;
  SpeedSetting speed_{&localSpeed_, {}};
  int savedSpeed_ = 100;  // the game speed when the options screen opened, for Cancel

  // Screen state that outlives a rebuild.
  int helpPage_ = 0;
  int tableShown_ = 0;
  bool entryFinished_ = true;
  int savedSound_ = 100;
  int savedMusic_ = 100;
  // The knobs' values when the menu was released on the options screen, for the rebuild; -1
  // when there is none.
  int keptSound_ = -1;
  int keptMusic_ = -1;

  BitmapFont titleFont_;
  BitmapFont highScoreFont_;
  SpriteSheet cursorSheet_;
  Animation cursorAnimation_;
  std::array<std::unique_ptr<MenuButton>, kButtonCount> buttons_;
  std::unique_ptr<MenuSurface> background_;
  std::unique_ptr<MenuSurface> panelSmall_, panelMedium_, panelBig_;
  std::unique_ptr<MenuSurface> logo_, really_, optionsPage_, soundBar_, musicBar_;
  std::unique_ptr<MenuSurface> bits16_, bits32_, vsyncOn_, vsyncOff_;
  std::unique_ptr<MenuSurface> levelPanel_, notReached_;
  std::vector<std::unique_ptr<MenuSurface>> helpPages_;
  std::array<std::vector<std::unique_ptr<MenuSurface>>, 2> packPreviews_;
  std::unique_ptr<MenuSurface> ownPackCard_;  // null when its picture is missing
  std::unique_ptr<VolumeSlider> soundSlider_, musicSlider_;
  std::unique_ptr<LevelPreview> preview_;
  std::unique_ptr<PlayersScreen> players_;
  std::unique_ptr<ControlsPage> controls_;
  std::unique_ptr<ReplaysScreen> replays_;
  int vsyncBoxX_ = 600;
  int vsyncBoxY_ = 600;
  int levelLineX_ = 600, levelLineY_ = 600;
  int playersX_ = 600, playersY_ = 600;
  int scoresX_ = 600, scoresY_ = 600;
  int categoryNameY_ = 600;
  int playerLineX_ = 600, playerLineY_ = 600;

  // Titles by screen number, and the level selection's second one.
  std::array<Title, 11> titles_;
  Title packTitle_;
  std::u16string levelText_, levelOfText_, playerLabel_, ownPackText_, damagedText_;
  std::u16string namePrompt_;
  std::u16string welcomeText_;  // the main title with "%s" where the player's name goes
  int packPreviewX_ = 600, packPreviewY_ = 600;
};

}  // namespace vantrel
