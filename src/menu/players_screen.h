// The players screen: the scrolling list of player profiles, and the dialogs that create and
// delete them. The menu draws its panel and title and hands it the screen's input.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class MenuButton;
class MenuScreenHost;

class PlayersScreen {
 public:
  // Rows the list window shows at most.
  static constexpr int kVisibleRows = 4;
  static constexpr int kRowHeight = 22;  // pixels
  // Travel of the scroll knob, pixels.
  static constexpr int kKnobTravel = 24;

  explicit PlayersScreen(MenuScreenHost& host);
  ~PlayersScreen();
  PlayersScreen(const PlayersScreen&) = delete;
  PlayersScreen& operator=(const PlayersScreen&) = delete;

  // Every menu Init: its images, its buttons, the list fields from the current player.
  void Init();
  // From the menu's Release: images and buttons go.
  void Release();
  // After the menu has drawn the panel and title; the offset is the moving screen's.
  void Draw(double offsetX, double offsetY);
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  // Every frame while the screen is current, after the mouse handling: the knob follows the
  // cursor while it is held.
  void FrameUpdate();
  // Windows virtual-key codes, as the menu gets them. Enter answers the focused button (or the
  // dialog), Escape goes back or closes the dialog, Up and Down pick the player, Left and Right
  // walk the buttons.
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  // The confirm held is let go of without acting (see Menu::ForgetHeldKeys).
  void ForgetHeldKeys() { confirmDownIn_.reset(); }
  // A character the keyboard layout typed: it goes into the new name while one is typed.
  void OnText(char16_t character);
  void JoyConfirmDown();
  void JoyConfirmUp();
  void JoyEscDown();
  void JoyEscUp();
  // 37..40, already rate-limited by the menu: as the arrow keys, and in the name the letter wheel.
  void JoyStick(int arrowKey);
  // Actions 16..24; false (nothing done) for other numbers.
  bool DoAction(int action);

  // The keys of a new player's name: Enter confirms, Backspace deletes; other keys type nothing.
  void PlayerNameInput(int code);
  // A typed character joins the name when the font can show it and the name has room.
  void PlayerNameText(char16_t character);

  // What the screen shows, for the menu and for tests.
  int First() const { return first_; }
  int Last() const { return last_; }
  int ListTop() const { return listTop_; }
  int HighlightY() const { return highlightY_; }
  double KnobY() const { return knobY_; }
  int KnobTop() const { return knobTop_; }
  int KnobBottom() const { return knobTop_ + kKnobTravel; }
  int WindowX() const { return windowX_; }
  int WindowY() const { return windowY_; }
  bool KnobGrabbed() const { return knobGrabbed_; }
  bool EnteringName() const { return enteringName_; }
  bool DeleteDialogOpen() const { return deleteDialogOpen_; }
  bool AlreadyExistsOpen() const { return alreadyExistsOpen_; }
  bool AnyDialogOpen() const { return enteringName_ || deleteDialogOpen_ || alreadyExistsOpen_; }
  const std::u16string& NewName() const { return newName_; }
  // One of the screen's own buttons by name, or null (before Init, or a name it does not own).
  MenuButton* Button(std::string_view name) const;

 private:
  struct Buttons;
  struct Pictures;
  // What the screen shows: the list, or one of its three dialogs over it.
  enum class State { kList, kDeleteQuestion, kEnteringName, kNameTaken };

  int PlayerCount() const;
  int Current() const;
  void SetListButtonsActive(bool active);
  void PlaceHighlight();
  void PlaceKnob();
  void StepCaret();
  State Showing() const;
  void PressAtCursor();
  void ReleaseAtCursor();
  void CursorTo(MenuButton& button);
  void FocusOn(MenuButton Buttons::*button);
  void FocusOnList();
  void WalkButtons(int arrowKey, std::initializer_list<MenuButton*> buttons);
  // Enter or a confirm button, Escape or the back button, an arrow or the stick.
  void ConfirmDown();
  void ConfirmUp();
  void EscapeUp();
  void Arrow(int arrowKey);
  void CancelName();
  void ConfirmName();
  void DeleteCurrent();
  void ScrollDown();
  void ScrollUp();
  void ClickList(int x, int y);
  void DrawNames(double offsetX, double offsetY);
  void DrawLabel(double offsetX, double offsetY);
  void DrawDialogs(double offsetX, double offsetY);

  MenuScreenHost& host_;
  std::unique_ptr<Buttons> buttons_;
  std::unique_ptr<Pictures> pictures_;

  int windowX_ = 600;
  int windowY_ = 600;
  int listTop_ = 567;
  int first_ = 0;
  int last_ = 0;
  int highlightY_ = 0;
  double knobY_ = 0;
  int knobTop_ = 0;
  bool knobGrabbed_ = false;
  int grabOffset_ = 0;
  bool enteringName_ = false;
  bool deleteDialogOpen_ = false;
  bool alreadyExistsOpen_ = false;
  std::optional<State> confirmDownIn_;  // where the confirm now held went down
  double caretTimer_ = 0;
  bool caretVisible_ = false;
  int labelX_ = 600;
  int labelY_ = 600;
  std::u16string labelText_;
  std::u16string newName_;
};

}  // namespace vantrel
