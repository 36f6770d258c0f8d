// The players screen: choosing, creating and deleting player profiles.
#include "menu/players_screen.h"

#include <algorithm>
#include <vector>

#include "menu/focus_walk.h"
#include "menu/menu_button.h"
#include "menu/menu_screen_host.h"
#include "menu/menu_surface.h"
#include "menu/stick_typing.h"
#include "platform/ini_file.h"
#include "platform/window.h"
#include "progress/player_record.h"
#include "progress/progress.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

// Runs the menu screen where a player profile is picked from a scrolling list, created by typing a
// name, or deleted after a question. Init reads the layout and builds pictures and buttons;
// without them drawing and mouse presses do nothing. Mouse, keyboard and controller share DoAction
// for the numbered commands, while a list click or a knob drag selects a player directly. Progress
// holds the players and the current index; the rows shown are the half-open range from first_ to
// last_, and highlightY_ and knobY_ are kept beside it. Three dialog flags decide which part of
// the screen takes input.
constexpr std::string_view kSurfacesFile = "Data\\Config\\MenuSurfaces.ini";
constexpr std::string_view kTextsFile = "data\\config\\unistring.ini";
constexpr int kMissingPosition = 600;
constexpr std::size_t kLabelCapacity = 100;  // characters, terminator included

using platform::vk::kBackspace;
using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeft;
using platform::vk::kReturn;
using platform::vk::kRight;
using platform::vk::kUp;
constexpr int kPacksScreen = 9;

// StepCaret flips the caret once the sum exceeds this, so with steps of exactly 1 the flip comes
// on the 31st call, not the 30th.
constexpr double kCaretPeriod = 30;      // ticks of one caret phase
constexpr double kMaxNameWidth = 190;    // pixels at scale 1: the dialog's name field
// T is an origin above the window itself, so offsets taken from T are larger than they look: the
// first name at T + 128 is 128 - 33 = 95 pixels below the window's top, and the click strip runs
// from 82 to 170 below it.
constexpr int kListTopAboveWindow = 33;  // pixels from the window's top to the list top T
constexpr int kKnobTopBelowWindow = 100;
// The list strip that takes clicks, relative to the list top and the window's left edge.
constexpr int kListClickTop = 115, kListClickBottom = 203, kListClickLeft = 10,
              kListClickRight = 240;
// The knob's grab area, relative to its top-left corner.
constexpr int kKnobGrabTop = 6, kKnobGrabBottom = 23, kKnobGrabLeft = 5, kKnobGrabRight = 29;
// With the knob's picture 244 from the window's left edge, its grab area spans 249 to 273. The
// list strip ends at 240, so one press cannot both grab the knob and select a row.
constexpr int kKnobLeft = 244, kScrollBarLeft = 196, kScrollBarTop = 64;  // from the window
constexpr int kNameLeft = 17, kNameTop = 128;                             // from X and T
// Dialog texts, relative to the panel's centre.
constexpr double kDialogNameX = -10, kDialogNameY = -60, kTypedNameX = -100, kTypedNameY = -40;

// A missing key yields 600 rather than an error, so a picture whose section is absent is still
// placed, at (600, 600).
int ReadSurface(std::string_view section, std::string_view key) {
  return platform::GetPrivateProfileIntA(section, key, kMissingPosition, kSurfacesFile);
}

}  // namespace

// Kept in one object so that the whole set is created by Init and dropped by Release together; a
// null buttons_ is how the other methods know the screen is not built.
struct PlayersScreen::Buttons {
  explicit Buttons(const ButtonServices& services)
      : changeNew(services, "ChangeNew"),
        changeOk(services, "ChangeOk"),
        changeDelete(services, "ChangeDelete"),
        scrollDown(services, "ScrollDown"),
        scrollUp(services, "ScrollUp"),
        deleteYes(services, "DeleteYes"),
        deleteNo(services, "DeleteNo"),
        newPlayerOk(services, "NewPlayerOk"),
        alreadyOk(services, "AlreadyOk") {}

  // Compares against the names the buttons report, and returns null for an unknown one. The
  // pointer is into this object, so it dies with the next Init or Release.
  MenuButton* Find(std::string_view name) {
    for (MenuButton* button : {&changeNew, &changeOk, &changeDelete, &scrollDown, &scrollUp,
                               &deleteYes, &deleteNo, &newPlayerOk, &alreadyOk}) {
      if (button->Name() == name) return button;
    }
    return nullptr;
  }

  MenuButton changeNew, changeOk, changeDelete, scrollDown, scrollUp;
  MenuButton deleteYes, deleteNo, newPlayerOk, alreadyOk;
};

// The list window, the highlight and the knob move; the dialogs sit where their sections say.
struct PlayersScreen::Pictures {
  // Expects the list and knob positions already worked out by Init. The y values of the highlight
  // and the knob given here are only starting points, because Draw overwrites both on each frame.
  Pictures(Renderer& renderer, int x, int y, int listTop, int knobTop)
      : window(renderer, x, y, "data\\menu\\surfaces\\player_window.dds", false),
        selected(renderer, x, listTop, "data\\menu\\surfaces\\player_selected.dds", false),
        scrollBar(renderer, x + kScrollBarLeft, y + kScrollBarTop,
                  "data\\menu\\surfaces\\scrollbar.dds", false),
        knob(renderer, x + kKnobLeft, knobTop, "data\\menu\\surfaces\\slider.dds", false),
        deleteDialog(renderer, ReadSurface("DeletePlayer", "Xpos"),
                     ReadSurface("DeletePlayer", "Ypos"),
                     "data\\menu\\surfaces\\del_player_screen.dds", false),
        newDialog(renderer, ReadSurface("NewPlayer", "Xpos"), ReadSurface("NewPlayer", "Ypos"),
                  "data\\menu\\surfaces\\new_player_screen.dds", false),
        alreadyDialog(renderer, ReadSurface("AlreadyExist", "Xpos"),
                      ReadSurface("AlreadyExist", "Ypos"), "data\\menu\\surfaces\\alreadyexist.dds",
                      false) {}

  MenuSurface window, selected, scrollBar, knob, deleteDialog, newDialog, alreadyDialog;
};

PlayersScreen::PlayersScreen(MenuScreenHost& host) : host_(host) {}

PlayersScreen::~PlayersScreen() {
  Release();
}

int PlayersScreen::PlayerCount() const {
  return host_.GetProgress().PlayerCount();
}

// The save file keeps the index in a signed byte.
int PlayersScreen::Current() const {
  return static_cast<int8_t>(host_.GetProgress().CurrentPlayer());
}

// Can be called again to reopen the screen, since it first drops the earlier pictures and buttons.
// The window position has to be read before the list top, the knob top and the pictures that
// derive from it.
void PlayersScreen::Init() {
  Release();
  windowX_ = ReadSurface("PlayerWindow", "Xpos");
  windowY_ = ReadSurface("PlayerWindow", "Ypos");
  listTop_ = windowY_ - kListTopAboveWindow;
  labelX_ = ReadSurface("PlayerChange", "Xpos");
  labelY_ = ReadSurface("PlayerChange", "Ypos");
  labelText_ = ReadUnicodeIni("PlayerName", "Player", u"PLAY", kLabelCapacity, kTextsFile);

  knobTop_ = windowY_ + kKnobTopBelowWindow;
  pictures_ =
      std::make_unique<Pictures>(host_.GetRenderer(), windowX_, windowY_, listTop_, knobTop_);
  buttons_ = std::make_unique<Buttons>(host_.Buttons());

  // The window opens on the current player: on its row among the first four, or on the last row.
  const int count = PlayerCount();
  // With 8 players and number 5 current, last_ becomes 6 and first_ 2, so the player sits on the
  // fourth row. With 2 players and number 1 current, last_ is cut from 4 to 2 and first_ stays 0.
  const int current = Current();
  last_ = current >= kVisibleRows ? current + 1 : kVisibleRows;
  last_ = std::min(last_, count);
  first_ = std::max(0, last_ - kVisibleRows);
  // Needs first_ settled, because the highlight is measured from the first row shown and not from
  // the first player.
  PlaceHighlight();
  PlaceKnob();
  knobGrabbed_ = false;
}

void PlayersScreen::Release() {
  buttons_.reset();
  pictures_.reset();
}

MenuButton* PlayersScreen::Button(std::string_view name) const {
  return buttons_ ? buttons_->Find(name) : nullptr;
}

// Takes the row as the current index minus first_: player 5 in a window starting at 2 is on row 3.
// The result is right only if the current player lies inside the shown range, so callers adjust
// first_ beforehand.
void PlayersScreen::PlaceHighlight() {
  highlightY_ = listTop_ + kRowHeight * (Current() - first_);
}

// Spreads the players evenly over the knob's travel: with 5 players, number 2 puts it at 2/4,
// halfway down. A single player would make the divisor zero, hence the fixed top position.
void PlayersScreen::PlaceKnob() {
  const int count = PlayerCount();
  knobY_ =
      count > 1 ? knobTop_ + static_cast<double>(kKnobTravel) / (count - 1) * Current() : knobTop_;
}

// Switched off while a dialog is up and on again when it closes. Each path that closes a dialog
// has to restore them, or the list's buttons would stay inactive.
void PlayersScreen::SetListButtonsActive(bool active) {
  if (!buttons_) return;
  for (MenuButton* button : {&buttons_->changeNew, &buttons_->changeOk, &buttons_->changeDelete,
                             &buttons_->scrollDown, &buttons_->scrollUp}) {
    button->SetActive(active);
  }
}

// Called once per frame while the name is drawn and again by the typing handlers, so typing moves
// the blink along a little faster. What is left over past the period is dropped, not carried into
// the next phase.
void PlayersScreen::StepCaret() {
  caretTimer_ += host_.PanelStep();
  if (caretTimer_ > kCaretPeriod) {
    caretTimer_ = 0;
    caretVisible_ = !caretVisible_;
  }
}

// --- drawing ---------------------------------------------------------------------------------

void PlayersScreen::Draw(double offsetX, double offsetY) {
  if (!buttons_ || !pictures_) return;
  const int cx = host_.CursorX();
  const int cy = host_.CursorY();
  buttons_->changeNew.Draw(cx, cy, offsetX, offsetY, true);
  buttons_->changeOk.Draw(cx, cy, offsetX, offsetY, true);
  // Asked afresh on each frame, so Delete follows the player count after a creation or a deletion
  // without either having to update the button.
  buttons_->changeDelete.SetEnabled(PlayerCount() >= 2);
  buttons_->changeDelete.Draw(cx, cy, offsetX, offsetY, true);

  Pictures& pictures = *pictures_;
  // The position fields are the real state and the pictures only receive copies here; moving a
  // picture elsewhere would be undone by the next Draw.
  pictures.selected.y = highlightY_;
  pictures.knob.y = knobY_;
  pictures.window.Draw(offsetX, offsetY);
  pictures.selected.Draw(offsetX, offsetY);
  pictures.scrollBar.Draw(offsetX, offsetY);
  pictures.knob.Draw(offsetX, offsetY);
  buttons_->scrollDown.Draw(cx, cy, offsetX, offsetY, true);
  buttons_->scrollUp.Draw(cx, cy, offsetX, offsetY, true);

  DrawNames(offsetX, offsetY);
  DrawLabel(offsetX, offsetY);
  DrawDialogs(offsetX, offsetY);
}

void PlayersScreen::DrawNames(double offsetX, double offsetY) {
  BitmapFont& font = host_.HighScoreFont();
  const Progress& progress = host_.GetProgress();
  const uint32_t colour = buttons_->changeOk.TextColour();
  for (int i = first_; i < last_; ++i) {
    font.DrawText(progress.PlayerName(i), windowX_ + kNameLeft + offsetX,
                  listTop_ + kNameTop + kRowHeight * (i - first_) + offsetY, 1, 0, 0, colour);
  }
}

// Draws the label and the current name as one centred line. With labelX_ at 400, a label 60 wide
// and a name 100 wide, the line starts at 400 - 80 = 320, the name follows at 380 and ends at 480.
void PlayersScreen::DrawLabel(double offsetX, double offsetY) {
  BitmapFont& font = host_.HighScoreFont();
  const std::u16string name = host_.GetProgress().PlayerName(Current());
  const double labelWidth = font.MeasureText(1, labelText_);
  const double x = labelX_ + offsetX - (font.MeasureText(1, name) + labelWidth) / 2;
  const double y = labelY_ + offsetY;
  font.DrawText(labelText_, x, y, 1, 0, 0, buttons_->changeOk.TextColour());
  const MenuButton* changePlayer = host_.FindButton("ChangePlayer");
  const uint32_t nameColour =
      changePlayer != nullptr ? changePlayer->TextColour() : buttons_->changeOk.TextColour();
  font.DrawText(name, x + labelWidth, y, 1, 0, 0, nameColour);
}

void PlayersScreen::DrawDialogs(double offsetX, double offsetY) {
  BitmapFont& font = host_.HighScoreFont();
  const Progress& progress = host_.GetProgress();
  const int cx = host_.CursorX();
  const int cy = host_.CursorY();
  // The texts are placed from the panel's centre while the pictures and buttons take the offset,
  // so both move together when the screen slides.
  const double panelX = host_.PanelX();
  const double panelY = host_.PanelY();
  if (deleteDialogOpen_) {
    pictures_->deleteDialog.Draw(offsetX, offsetY);
    buttons_->deleteYes.Draw(cx, cy, offsetX, offsetY, true);
    buttons_->deleteNo.Draw(cx, cy, offsetX, offsetY, true);
    font.DrawText(progress.PlayerName(Current()), panelX + kDialogNameX, panelY + kDialogNameY, 1,
                  0, 1, buttons_->deleteYes.TextColour());
  }
  if (enteringName_) {
    pictures_->newDialog.Draw(offsetX, offsetY);
    buttons_->newPlayerOk.Draw(cx, cy, offsetX, offsetY, true);
    StepCaret();
    // The caret is added to a copy, so the underscore never becomes part of the stored name.
    std::u16string shown = newName_;
    if (caretVisible_) shown += u'_';
    font.DrawText(shown, panelX + kTypedNameX, panelY + kTypedNameY, 1, 0, 0,
                  buttons_->newPlayerOk.TextColour());
  }
  if (alreadyExistsOpen_) {
    pictures_->alreadyDialog.Draw(offsetX, offsetY);
    font.DrawText(progress.PlayerName(PlayerCount() - 1), panelX + kDialogNameX,
                  panelY + kDialogNameY, 1, 0, 1, buttons_->alreadyOk.TextColour());
    buttons_->alreadyOk.Draw(cx, cy, offsetX, offsetY, true);
  }
}

// --- typing ----------------------------------------------------------------------------------

void PlayersScreen::PlayerNameInput(int code) {
  if (code == kReturn) {
    DoAction(21);
    return;
  }
  if (code == kBackspace && !newName_.empty()) {
    newName_.pop_back();
    host_.GetProgress().SetNewPlayerName(newName_);
  }
  StepCaret();
}

// Accepts a character only if it is not a control character, the font can draw it and the name has
// room. The width is measured before the character is added, so a name 189 pixels wide still takes
// one more and may end beyond 190. Refused characters are dropped silently.
void PlayersScreen::PlayerNameText(char16_t character) {
  const BitmapFont& font = host_.HighScoreFont();
  if (character >= u' ' && font.FindGlyph(character) != kNoGlyph &&
      font.MeasureText(1, newName_) < kMaxNameWidth &&
      newName_.size() < static_cast<std::size_t>(kMaxNameLength)) {
    newName_ += character;
    // Progress gets the name after each edit because ConfirmNewPlayer is called without one and
    // has to work from what was set here.
    host_.GetProgress().SetNewPlayerName(newName_);
  }
  StepCaret();
}

// Leaves name entry without confirming: Progress is told to give up the player that action 17
// began with AddPlayer, then the list takes input again with the cursor back on New.
void PlayersScreen::CancelName() {
  enteringName_ = false;
  host_.GetProgress().CancelNewPlayer();
  SetListButtonsActive(true);
  host_.PlaySwitchSound();
  FocusOn(&Buttons::changeNew);
}

// --- actions ---------------------------------------------------------------------------------

bool PlayersScreen::DoAction(int action) {
  Progress& progress = host_.GetProgress();
  // True means the number belongs to this screen, even when the command was refused, as with a
  // full list; false leaves it to the caller.
  switch (action) {
    case 16:
      host_.SwitchScreen(kPacksScreen);
      host_.PlaySwitchSound();
      // The choice of packs opens on the button that brought the player here.
      if (MenuButton* back = host_.FindButton("ChangePlayer")) host_.CursorToButton(*back);
      return true;
    case 17:
      // A full list takes no one more: the player hears the refusal and stays in the list.
      if (!progress.AddPlayer()) {
        host_.PlaySound(SoundEffect::kError);
        return true;
      }
      newName_.clear();
      enteringName_ = true;
      SetListButtonsActive(false);
      host_.PlaySwitchSound();
      FocusOn(&Buttons::newPlayerOk);
      return true;
    case 18:
      // Repeats the check made by the mouse handler, so that the last remaining player cannot be
      // put to the delete question by another route either.
      if (PlayerCount() < 2) return true;
      deleteDialogOpen_ = true;
      SetListButtonsActive(false);
      host_.PlaySound(SoundEffect::kError);
      // Keeping the player is the answer a stray key gives.
      FocusOn(&Buttons::deleteNo);
      return true;
    case 19:
      // Yes and No differ only in this call; the closing steps are shared by falling through.
      // Deleting first matters, since FocusOnList picks its button by the new player count.
      DeleteCurrent();
      [[fallthrough]];
    case 20:
      deleteDialogOpen_ = false;
      SetListButtonsActive(true);
      host_.PlaySwitchSound();
      FocusOnList();
      return true;
    case 21:
      ConfirmName();
      return true;
    case 22:
      SetListButtonsActive(true);
      progress.CancelNewPlayer();
      alreadyExistsOpen_ = false;
      host_.PlaySwitchSound();
      FocusOn(&Buttons::changeNew);
      return true;
    case 23:
      ScrollDown();
      return true;
    case 24:
      ScrollUp();
      return true;
    default:
      return false;
  }
}

// Pulls the window back if it now reaches past the end: with rows 2 to 5 shown and 6 players,
// deleting one leaves last_ at 5 and first_ at 1. The highlight is placed after that, from the new
// first_.
void PlayersScreen::DeleteCurrent() {
  host_.GetProgress().DeletePlayer();
  const int count = PlayerCount();
  if (last_ > count) {
    last_ = count;
    first_ = std::max(0, count - kVisibleRows);
  }
  PlaceHighlight();
  if (count == 1) knobY_ = knobTop_;
}

// Closes name entry before looking at the result, so that a duplicate leaves alreadyExistsOpen_ as
// the flag Showing finds. The list buttons are switched on for the other outcomes and off again
// for the duplicate notice.
void PlayersScreen::ConfirmName() {
  enteringName_ = false;
  SetListButtonsActive(true);
  Progress& progress = host_.GetProgress();
  switch (progress.ConfirmNewPlayer()) {
    case NewPlayerResult::kCancelled:
      FocusOn(&Buttons::changeNew);
      return;
    case NewPlayerResult::kDuplicate:
      alreadyExistsOpen_ = true;
      SetListButtonsActive(false);
      host_.PlaySound(SoundEffect::kError);
      FocusOn(&Buttons::alreadyOk);
      return;
    case NewPlayerResult::kAccepted:
      break;
  }
  // The new player is current (the confirmation selected it) and is shown on the last row.
  const int count = PlayerCount();
  last_ = count;
  first_ = std::max(0, count - kVisibleRows);
  PlaceHighlight();
  PlaceKnob();
  progress.SetLevelIndex(0);
  host_.PlaySwitchSound();
  FocusOn(&Buttons::changeOk);
}

// Moves one player down and lets the window follow. With 6 players, rows 0 to 3 shown and number 3
// current, the highlight is held on the last row, last_ becomes 5 and first_ 1. On the last player
// nothing moves, but the click still sounds; with one player there is no sound.
void PlayersScreen::ScrollDown() {
  const int count = PlayerCount();
  if (count == 1) {
    knobY_ = knobTop_;
    return;
  }
  int current = Current() + 1;
  if (current > count - 1) {
    current = count - 1;
  } else {
    highlightY_ += kRowHeight;
  }
  highlightY_ = std::min(highlightY_, listTop_ + kRowHeight * (kVisibleRows - 1));
  host_.GetProgress().SelectPlayer(current);
  PlaceKnob();
  if (current >= last_ - 1) last_ = current + 1;
  first_ = std::max(0, last_ - kVisibleRows);
  host_.PlaySound(SoundEffect::kClickArrow);
}

// Mirror of ScrollDown, with first_ leading instead of last_. From number 2 in a window starting
// at 2, the current player becomes 1, first_ 1 and last_ 5, while the highlight stays held at the
// list top.
void PlayersScreen::ScrollUp() {
  const int count = PlayerCount();
  if (count == 1) {
    knobY_ = knobTop_;
    return;
  }
  const int current = std::max(0, Current() - 1);
  highlightY_ = std::max(listTop_, highlightY_ - kRowHeight);
  host_.GetProgress().SelectPlayer(current);
  PlaceKnob();
  if (current < first_) first_ = current;
  last_ = std::min(count, first_ + kVisibleRows);
  host_.PlaySound(SoundEffect::kClickArrow);
}

// --- mouse -----------------------------------------------------------------------------------

void PlayersScreen::ClickList(int x, int y) {
  // All four bounds are exclusive, so the distance divided below is at least 1 and a click above
  // the strip cannot round to row 0.
  if (!(listTop_ + kListClickTop < y && y < listTop_ + kListClickBottom &&
        windowX_ + kListClickLeft < x && x < windowX_ + kListClickRight)) {
    return;
  }
  if (PlayerCount() == 1) {
    highlightY_ = listTop_;
    knobY_ = knobTop_;
    return;
  }
  const int row = (y - listTop_ - kListClickTop) / kRowHeight;
  // With fewer players than rows, the blank space below the last name is still inside the strip; a
  // click there selects nobody.
  if (first_ + row >= PlayerCount()) return;
  host_.GetProgress().SelectPlayer(first_ + row);
  highlightY_ = listTop_ + kRowHeight * row;
  PlaceKnob();
}

// Buttons are only armed here and act on the release, but a list row is selected at once. The
// dialogs' buttons are pressed only while their dialog is open.
void PlayersScreen::MouseDown(int x, int y) {
  if (!buttons_) return;
  Buttons& b = *buttons_;
  if (!AnyDialogOpen()) {
    b.changeOk.Press(x, y);
    b.changeNew.Press(x, y);
    b.changeDelete.Press(x, y);
    b.scrollDown.Press(x, y);
    b.scrollUp.Press(x, y);
    const int knobX = windowX_ + kKnobLeft;
    if (PlayerCount() > 1 && knobY_ + kKnobGrabTop < y && y < knobY_ + kKnobGrabBottom &&
        knobX + kKnobGrabLeft < x && x < knobX + kKnobGrabRight) {
      knobGrabbed_ = true;
      // Remembers where on the knob it was caught. FrameUpdate subtracts this from the cursor, so
      // the knob does not jump to put its top edge under the pointer.
      grabOffset_ = static_cast<int>(y - knobY_);
    }
    ClickList(x, y);
  }
  if (deleteDialogOpen_) {
    b.deleteYes.Press(x, y);
    b.deleteNo.Press(x, y);
  }
  if (enteringName_) b.newPlayerOk.Press(x, y);
  if (alreadyExistsOpen_) b.alreadyOk.Press(x, y);
}

void PlayersScreen::MouseUp(int x, int y) {
  if (!buttons_) return;
  Buttons& b = *buttons_;
  // Each state is looked at after the one before has acted, so a click that opens a dialog
  // cannot also click a button of that dialog: those were never pressed.
  if (!AnyDialogOpen()) {
    if (b.changeOk.Release(x, y)) DoAction(16);
    if (b.changeNew.Release(x, y)) DoAction(17);
    if (b.changeDelete.Release(x, y) && PlayerCount() > 1) DoAction(18);
    if (b.scrollDown.Release(x, y)) DoAction(23);
    if (b.scrollUp.Release(x, y)) DoAction(24);
    knobGrabbed_ = false;
  }
  if (deleteDialogOpen_) {
    if (b.deleteYes.Release(x, y)) DoAction(19);
    if (b.deleteNo.Release(x, y)) DoAction(20);
  }
  if (enteringName_ && b.newPlayerOk.Release(x, y)) DoAction(21);
  if (alreadyExistsOpen_ && b.alreadyOk.Release(x, y)) DoAction(22);
}

// Carries on a knob drag, reading the cursor on each frame until MouseUp lets go. The knob stays
// where the cursor puts it instead of snapping to the chosen player's exact position.
void PlayersScreen::FrameUpdate() {
  const int count = PlayerCount();
  if (!knobGrabbed_ || count < 2) return;
  const int knobY = std::clamp(host_.CursorY() - grabOffset_, knobTop_, KnobBottom());
  knobY_ = knobY;
  // Whole steps of the knob's travel per player, counted exactly: a division in floating point
  // can fall just short of the last player at the bottom.
  const int chosen = std::min(count - 1, (knobY - knobTop_) * (count - 1) / kKnobTravel);
  host_.GetProgress().SelectPlayer(chosen);
  // The window moves only when the choice falls outside it, and then just far enough: number 5
  // with rows 0 to 3 shown gives first_ 2 and last_ 6.
  if (chosen < first_) {
    first_ = chosen;
    last_ = std::min(count, chosen + kVisibleRows);
  } else if (chosen >= last_) {
    first_ = std::max(0, chosen - (kVisibleRows - 1));
    last_ = first_ + kVisibleRows;
  }
  highlightY_ = listTop_ + kRowHeight * (chosen - first_);
}

// --- keys and controller ---------------------------------------------------------------------

PlayersScreen::State PlayersScreen::Showing() const {
  if (enteringName_) return State::kEnteringName;
  if (deleteDialogOpen_) return State::kDeleteQuestion;
  if (alreadyExistsOpen_) return State::kNameTaken;
  return State::kList;
}

// Enter and the controller work as a mouse click at the cursor. That is why the actions move the
// cursor onto a button: it decides what the next confirmation hits.
void PlayersScreen::PressAtCursor() {
  MouseDown(host_.CursorX(), host_.CursorY());
}

void PlayersScreen::ReleaseAtCursor() {
  MouseUp(host_.CursorX(), host_.CursorY());
}

void PlayersScreen::CursorTo(MenuButton& button) {
  host_.CursorToButton(button);
}

// Takes a pointer to member so that callers can name a button even when the set does not exist; it
// is resolved only after the null check.
void PlayersScreen::FocusOn(MenuButton Buttons::*button) {
  if (buttons_) CursorTo((*buttons_).*button);
}

// After the delete question the cursor goes back to Delete, or to OK when no one more may go.
void PlayersScreen::FocusOnList() {
  if (!buttons_) return;
  const bool deletable = PlayerCount() >= 2;
  FocusOn(deletable ? &Buttons::changeDelete : &Buttons::changeOk);
}

void PlayersScreen::WalkButtons(int arrowKey, std::initializer_list<MenuButton*> buttons) {
  MenuButton* next = NextButton(host_.CursorX(), host_.CursorY(), buttons, arrowKey);
  if (next != nullptr) CursorTo(*next);
}

// Arrows are ignored during name entry, and Backspace counts only then. Printable keys are left to
// OnText, so a character is not typed twice.
void PlayersScreen::OnKeyDown(int key) {
  if (key == kReturn) {
    ConfirmDown();
  } else if (key == kBackspace && enteringName_) {
    PlayerNameInput(kBackspace);
  } else if (!enteringName_ && (key == kLeft || key == kRight || key == kUp || key == kDown)) {
    Arrow(key);
  }
  // Other keys type nothing: their characters, if any, arrive as text.
}

void PlayersScreen::OnKeyUp(int key) {
  if (key == kReturn) {
    ConfirmUp();
  } else if (key == kEscape) {
    EscapeUp();
  }
}

void PlayersScreen::OnText(char16_t character) {
  if (enteringName_) PlayerNameText(character);
}

// Remembers the state before acting, since DoAction(21) may change it and ConfirmUp compares the
// two. A name is confirmed on the press; the list and the delete question wait for the release.
void PlayersScreen::ConfirmDown() {
  const State state = Showing();
  confirmDownIn_ = state;
  switch (state) {
    case State::kEnteringName:
      DoAction(21);
      break;
    case State::kNameTaken:
      break;  // the notice goes on the release, as a click would
    case State::kList:
    case State::kDeleteQuestion:
      PressAtCursor();
      break;
  }
}

// A release only finishes a press made in the same state: the Enter that confirms a name must not
// also close the notice its confirmation opened.
void PlayersScreen::ConfirmUp() {
  const State state = Showing();
  if (!confirmDownIn_ || *confirmDownIn_ != state) {
    confirmDownIn_.reset();
    return;
  }
  // Cleared before acting, so that a second release without a new press does nothing.
  confirmDownIn_.reset();
  if (state == State::kNameTaken) {
    DoAction(22);
  } else if (state != State::kEnteringName) {
    ReleaseAtCursor();
  }
}

// Backs out of one level: a dialog returns to the list, and only the list itself leaves the
// screen. The delete question is answered with No.
void PlayersScreen::EscapeUp() {
  switch (Showing()) {
    case State::kList:
      // Going through MouseUp first lets go of a grabbed knob before the screen changes.
      ReleaseAtCursor();
      DoAction(16);
      break;
    case State::kDeleteQuestion:
      DoAction(20);
      break;
    case State::kEnteringName:
      CancelName();
      break;
    case State::kNameTaken:
      DoAction(22);
      break;
  }
}

// Up and down use the same commands as the scroll buttons, so they select players and sound alike.
// Left and right walk the cursor along the three list buttons, while the delete question passes
// all four directions to the walk.
void PlayersScreen::Arrow(int arrowKey) {
  if (!buttons_) return;
  Buttons& b = *buttons_;
  switch (Showing()) {
    case State::kList:
      if (arrowKey == kUp) DoAction(24);
      if (arrowKey == kDown) DoAction(23);
      if (arrowKey == kLeft || arrowKey == kRight) {
        WalkButtons(arrowKey, {&b.changeNew, &b.changeOk, &b.changeDelete});
      }
      break;
    case State::kDeleteQuestion:
      WalkButtons(arrowKey, {&b.deleteYes, &b.deleteNo});
      break;
    case State::kEnteringName:
    case State::kNameTaken:
      break;
  }
}

void PlayersScreen::JoyConfirmDown() {
  ConfirmDown();
}

void PlayersScreen::JoyConfirmUp() {
  ConfirmUp();
}

void PlayersScreen::JoyEscDown() {}

void PlayersScreen::JoyEscUp() {
  EscapeUp();
}

// Outside name entry the stick acts as arrow keys. During it, StickTyping turns a direction into
// an edit of the name, told through the callback which characters the font can draw.
void PlayersScreen::JoyStick(int arrowKey) {
  if (!enteringName_) {
    Arrow(arrowKey);
    return;
  }
  const BitmapFont& font = host_.HighScoreFont();
  const StickEdit edit = StickTyping(newName_, arrowKey,
                                     [&font](char16_t c) { return font.FindGlyph(c) != kNoGlyph; });
  // Removal goes first so that an edit with both parts replaces the last character: on a name
  // already at its full length, adding first would be refused. Both go through the keyboard's
  // handlers, so the same limits apply.
  if (edit.removeLast) PlayerNameInput(kBackspace);
  if (edit.add != 0) PlayerNameText(edit.add);
}

}  // namespace vantrel
