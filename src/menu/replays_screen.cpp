// The Replays screen's rows, its three buttons and its input.
#include "menu/replays_screen.h"

#include <algorithm>

#include "menu/focus_walk.h"
#include "menu/menu_button.h"
#include "menu/menu_screen_host.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/window.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeft;
using platform::vk::kReturn;
using platform::vk::kRight;
using platform::vk::kUp;

constexpr char kTexts[] = "data\\config\\unistring.ini";
constexpr char kSection[] = "Replays";
constexpr std::size_t kTextSize = 200;

// The rows on the big panel (720 by 540 pixels, centred on the screen), in pixels.
constexpr double kHeaderY = 112;
constexpr double kFirstRowY = 146;
// Neighbouring rows lie 32 pixels apart and each takes clicks less than 15 pixels from its middle,
// so a thin strip between them belongs to no row: row 0 takes y 132 to 160 and row 1 takes 164 to
// 192.
constexpr double kRowStep = 32;
constexpr double kRowHalfHeight = 15;
constexpr double kRowLeft = 56;
constexpr double kRowRight = 744;
constexpr double kDetailY = 478;
// Left edges of the columns, except kLengthRight, the right edge that lengths are aligned to. A
// column is as wide as the distance to the next one less kColumnGap: the level gets 252 - 64 - 10
// = 178 pixels.
constexpr double kLevelX = 64, kPlayerX = 252, kDateX = 396, kOutcomeX = 566, kLengthRight = 736;
constexpr double kColumnGap = 10;
constexpr double kRowScale = 0.8;
constexpr double kDetailScale = 0.7;

constexpr uint32_t kHeaderColour = 0xB8D8FF;  // without opacity: the screen's fade gives it
constexpr uint32_t kRowColour = 0xFFFFFF;
constexpr uint32_t kChosenColour = 0xFFE070;
constexpr uint32_t kUnplayableColour = 0x8C8C8C;

std::u16string Text(std::string_view key, std::u16string_view fallback) {
  return ReadUnicodeIni(kSection, key, fallback, kTextSize, kTexts);
}

// Widens each char to one UTF-16 unit, which is right only for plain ASCII such as digits and
// dates. Names and reasons can hold UTF-8 and go through Utf8ToUtf16 instead.
std::u16string Ascii(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

// "4:05", or "1:02:03" from an hour on.
std::u16string Length(long long ms) {
  // A negative length counts as zero and a part second is dropped: 59999 ms gives 59 seconds,
  // shown as "0:59".
  const long long seconds = std::max(0LL, ms) / 1000;
  const long long hours = seconds / 3600;
  // Whole minutes with the full hours taken out: 3723 seconds are 62 minutes, which leaves 2
  // beside the 1 hour.
  const long long minutes = seconds / 60 % 60;
  std::string text = hours > 0 ? std::to_string(hours) + ":" : "";
  text += (hours > 0 && minutes < 10 ? "0" : "") + std::to_string(minutes) + ":";
  text += (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
  return Ascii(text);
}

// The text cut to `width` pixels, ".." marking a cut.
std::u16string Fit(const BitmapFont& font, std::u16string text, double width, double scale) {
  if (font.MeasureText(scale, text) <= width) return text;
  while (!text.empty() && font.MeasureText(scale, text + u"..") > width) text.pop_back();
  // The loop measured the text with its dots, so the result fits. When not even one character fits
  // beside them, the dots alone are returned, whatever their width.
  return text + u"..";
}

}  // namespace

// The wording is looked up by the member initialisers, so each Init reads it again. Every entry
// brings its own fallback.
struct ReplaysScreen::Texts {
  std::u16string level = Text("Level", u"Level");
  std::u16string player = Text("Player", u"Player");
  std::u16string date = Text("Date", u"Date");
  std::u16string outcome = Text("Outcome", u"Outcome");
  std::u16string length = Text("Length", u"Length");
  std::u16string won = Text("Won", u"Won");
  std::u16string lost = Text("Lost", u"Lost");
  std::u16string otherData = Text("OtherData", u"Not playable");
  std::u16string damaged = Text("Damaged", u"Damaged");
  std::u16string otherDataWhy = Text("OtherDataWhy", u"Not playable: ");
  std::u16string damagedWhy = Text("DamagedWhy", u"Damaged: ");
  std::u16string none = Text("None", u"No saved replays yet");
  std::u16string unknown = Text("Unknown", u"-");
};

// Only stores the host and the two callbacks; buttons and texts wait for Init. Either callback may
// be empty, and Reload and Play check for that.
ReplaysScreen::ReplaysScreen(MenuScreenHost& host, Lister list, Player play)
    : host_(host), list_(std::move(list)), play_(std::move(play)) {}

// Defined here because the unique_ptr members can only destroy Texts and MenuButton where both
// types are complete, and the header merely declares them.
ReplaysScreen::~ReplaysScreen() = default;

// Buttons and texts are made together here and dropped together in Release. Drawing and the input
// handlers therefore test back_ alone before using any of them; a new button or text must keep to
// the same pairing.
void ReplaysScreen::Init() {
  up_ = std::make_unique<MenuButton>(host_.Buttons(), "ReplaysUp");
  back_ = std::make_unique<MenuButton>(host_.Buttons(), "ReplaysBack");
  down_ = std::make_unique<MenuButton>(host_.Buttons(), "ReplaysDown");
  texts_ = std::make_unique<Texts>();
}

void ReplaysScreen::Release() {
  up_.reset();
  back_.reset();
  down_.reset();
  texts_.reset();
}

MenuButton* ReplaysScreen::Button(std::string_view name) const {
  for (MenuButton* button : {up_.get(), back_.get(), down_.get()}) {
    if (button != nullptr && button->Name() == name) return button;
  }
  return nullptr;
}

void ReplaysScreen::Reload() {
  // Replaces the whole list, so references and indices into the old rows no longer hold. The
  // callers set the choice again afterwards.
  rows_ = list_ ? list_() : std::vector<SavedReplay>();
  // What the screen shows of a file it cannot play goes to the log as well.
  for (const SavedReplay& row : rows_) {
    if (row.state == SavedReplay::State::kPlayable) continue;
    host_.GetRenderer().Log().Write(
        "Replays: %s %s: %s\n", row.name.c_str(),
        row.state == SavedReplay::State::kDamaged ? "is damaged" : "was made with other game data",
        row.reason.c_str());
  }
}

void ReplaysScreen::Open() {
  Reload();
  top_ = 0;
  chosen_ = -1;
  // Presses remembered from an earlier visit are dropped, so a release arriving now cannot play a
  // row of the new list.
  pressedRow_ = -1;
  enterDown_ = false;
  if (!rows_.empty()) {
    Choose(0);
  } else if (back_) {
    host_.CursorToButton(*back_);
  }
}

// Returns an index into rows_, not a place on the screen: with top_ at 3, the second line drawn is
// row 4. The edges themselves do not count as part of a row.
int ReplaysScreen::RowAt(int x, int y) const {
  if (x <= kRowLeft || x >= kRowRight) return -1;
  for (int i = 0; i < kVisibleRows && top_ + i < static_cast<int>(rows_.size()); ++i) {
    const double middle = kFirstRowY + kRowStep * i;
    if (y > middle - kRowHalfHeight && y < middle + kRowHalfHeight) return top_ + i;
  }
  return -1;
}

// Chooses a row and scrolls just far enough to show it: from top_ 0, row 12 sets top_ to 3 and
// lands on the last line. A negative row only clears the choice. Other values must be valid
// indices, since they are not checked here.
void ReplaysScreen::Choose(int row) {
  chosen_ = row;
  if (row < 0) return;
  if (row < top_) top_ = row;
  if (row >= top_ + kVisibleRows) top_ = row - kVisibleRows + 1;
  // The cursor goes to the middle of the row, x 400, where RowAt finds the same row again. The
  // hover check in Draw then agrees with a choice made by key.
  host_.CursorToPoint(static_cast<int>((kRowLeft + kRowRight) / 2),
                      static_cast<int>(kFirstRowY + kRowStep * (row - top_)));
}

void ReplaysScreen::Scroll(int rows) {
  // The highest top_ that still fills the window, or 0 for a short list. With 25 rows it is 15, so
  // paging down from 10 moves five rows, not ten.
  const int last = std::max(0, static_cast<int>(rows_.size()) - kVisibleRows);
  top_ = std::clamp(top_ + rows, 0, last);
  // A chosen row scrolled away gives way to the nearest one still shown.
  if (chosen_ >= 0) chosen_ = std::clamp(chosen_, top_, top_ + kVisibleRows - 1);
}

void ReplaysScreen::Play(int row) {
  const SavedReplay& replay = rows_[row];
  if (replay.state != SavedReplay::State::kPlayable || !play_) {
    host_.PlaySound(SoundEffect::kError);
    return;
  }
  host_.PlaySound(SoundEffect::kClickButton);
  // A copy, because Reload replaces rows_ and the reference into it would dangle, while the path
  // is still needed to find the row again.
  const std::string file = replay.file;
  if (!play_(file)) {
    host_.GetRenderer().Log().Write("Replays: %s could not be shown\n", file.c_str());
  }
  // Watching may have taken long: the folder is read again, the same row still chosen.
  Reload();
  const auto same = std::find_if(rows_.begin(), rows_.end(),
                                 [&file](const SavedReplay& r) { return r.file == file; });
  // The row is found by its path, since new or removed files can shift its index. If the file has
  // gone, the list returns to its top and the cursor to Back.
  if (same != rows_.end()) {
    Choose(static_cast<int>(same - rows_.begin()));
  } else {
    top_ = 0;
    chosen_ = -1;
    if (back_) host_.CursorToButton(*back_);
  }
}

void ReplaysScreen::Back() {
  host_.PlaySound(SoundEffect::kClickButton);
  host_.SwitchScreen(0);
  host_.PlaySwitchSound();
  // The cursor is placed after the switch, on the main screen's button for this screen, if there
  // is one.
  if (MenuButton* replays = host_.FindButton("MainReplays")) host_.CursorToButton(*replays);
}

void ReplaysScreen::WalkButtons(int arrowKey) {
  MenuButton* next =
      NextButton(host_.CursorX(), host_.CursorY(), {up_.get(), back_.get(), down_.get()}, arrowKey);
  if (next != nullptr) host_.CursorToButton(*next);
}

void ReplaysScreen::OnKeyDown(int key) {
  if (!back_) return;
  const int count = static_cast<int>(rows_.size());
  if (key == kReturn) {
    // Only an Enter that went down here counts on release, so one already held when the screen
    // opened plays nothing.
    enterDown_ = true;
    if (chosen_ < 0) {
      // With no row chosen, Enter acts as a mouse press at the cursor. OnKeyUp completes it
      // through MouseUp at the cursor's position.
      for (MenuButton* button : {up_.get(), back_.get(), down_.get()}) {
        button->Press(host_.CursorX(), host_.CursorY());
      }
    }
  } else if (key == kUp) {
    if (chosen_ > 0) {
      Choose(chosen_ - 1);
    } else if (chosen_ < 0 && count > 0) {
      // Up from the buttons enters the list at the lowest row shown: with 4 rows that is min(10,
      // 4) - 1 = 3.
      Choose(std::min(top_ + kVisibleRows, count) - 1);
    }
  } else if (key == kDown) {
    if (chosen_ >= 0 && chosen_ + 1 < count) {
      Choose(chosen_ + 1);
    } else if (chosen_ >= 0) {
      // Down on the last row leaves the list. Clearing the choice is what lets Left, Right and
      // Enter work the buttons.
      chosen_ = -1;
      host_.CursorToButton(*back_);
    }
  } else if ((key == kLeft || key == kRight) && chosen_ < 0) {
    WalkButtons(key);
  }
}

void ReplaysScreen::ForgetHeldKeys() {
  enterDown_ = false;
  for (MenuButton* button : {up_.get(), back_.get(), down_.get()}) {
    if (button != nullptr) button->CancelPress();
  }
}

void ReplaysScreen::OnKeyUp(int key) {
  if (!back_) return;
  if (key == kEscape) {
    Back();
  } else if (key == kReturn && enterDown_) {
    enterDown_ = false;
    if (chosen_ >= 0) {
      Play(chosen_);
    } else {
      MouseUp(host_.CursorX(), host_.CursorY());
    }
  }
}

void ReplaysScreen::MouseDown(int x, int y) {
  if (!back_) return;
  pressedRow_ = RowAt(x, y);
  for (MenuButton* button : {up_.get(), back_.get(), down_.get()}) button->Press(x, y);
}

void ReplaysScreen::MouseUp(int x, int y) {
  if (!back_) return;
  const int row = RowAt(x, y);
  // Press and release must meet on the same row. The test for row >= 0 is needed because both
  // values are -1 when neither was on a row.
  if (row >= 0 && row == pressedRow_) {
    Choose(row);
    Play(row);
  }
  pressedRow_ = -1;
  if (up_->Release(x, y)) {
    host_.PlaySound(SoundEffect::kClickArrow);
    Scroll(-kVisibleRows);
  }
  if (down_->Release(x, y)) {
    host_.PlaySound(SoundEffect::kClickArrow);
    Scroll(kVisibleRows);
  }
  if (back_->Release(x, y)) Back();
}

std::u16string ReplaysScreen::Outcome(const SavedReplay& row) const {
  switch (row.state) {
    case SavedReplay::State::kOtherData:
      return texts_->otherData;
    case SavedReplay::State::kDamaged:
      return texts_->damaged;
    default:
      return row.won ? texts_->won : texts_->lost;
  }
}

void ReplaysScreen::Draw(double ox, double oy) {
  if (!back_) return;
  BitmapFont& font = host_.HighScoreFont();
  // The rows fade in and out with the screen's buttons.
  const uint32_t opacity = back_->TextColour() & 0xFF000000u;
  const auto put = [&](const std::u16string& text, double x, double y, uint32_t colour,
                       double scale = kRowScale) {
    font.DrawText(text, x + ox, y + oy, scale, 1, 0, opacity | colour);
  };
  const auto cell = [&](const std::u16string& text, double x, double width, double y,
                        uint32_t colour) { put(Fit(font, text, width, kRowScale), x, y, colour); };
  cell(texts_->level, kLevelX, kPlayerX - kLevelX - kColumnGap, kHeaderY, kHeaderColour);
  cell(texts_->player, kPlayerX, kDateX - kPlayerX - kColumnGap, kHeaderY, kHeaderColour);
  cell(texts_->date, kDateX, kOutcomeX - kDateX - kColumnGap, kHeaderY, kHeaderColour);
  // Keeps 60 pixels free for the length column, leaving 110 for the outcome.
  cell(texts_->outcome, kOutcomeX, kLengthRight - kOutcomeX - 60, kHeaderY, kHeaderColour);
  put(texts_->length, kLengthRight - font.MeasureText(kRowScale, texts_->length), kHeaderY,
      kHeaderColour);
  if (rows_.empty()) {
    put(texts_->none, 400 - font.MeasureText(kRowScale, texts_->none) / 2, 280, kRowColour);
  }
  // Under the mouse the row below the cursor is the chosen one.
  if (!host_.NavigationMode()) {
    // A cursor off the rows leaves the last choice standing. In navigation mode the keys alone
    // decide it.
    const int hovered = RowAt(host_.CursorX(), host_.CursorY());
    if (hovered >= 0) chosen_ = hovered;
  }
  for (int i = 0; i < kVisibleRows && top_ + i < static_cast<int>(rows_.size()); ++i) {
    const SavedReplay& row = rows_[top_ + i];
    const double y = kFirstRowY + kRowStep * i;
    // Being chosen outranks being unplayable, so a grey row still lights up under the cursor.
    const uint32_t colour = top_ + i == chosen_                          ? kChosenColour
                            : row.state == SavedReplay::State::kPlayable ? kRowColour
                                                                         : kUnplayableColour;
    const std::u16string level =
        row.level.empty() ? texts_->unknown : platform::Utf8ToUtf16(row.level);
    const std::u16string player =
        row.player.empty() ? texts_->unknown : platform::Utf8ToUtf16(row.player);
    cell(level, kLevelX, kPlayerX - kLevelX - kColumnGap, y, colour);
    cell(player, kPlayerX, kDateX - kPlayerX - kColumnGap, y, colour);
    cell(Ascii(row.date), kDateX, kOutcomeX - kDateX - kColumnGap, y, colour);
    const bool played = row.state == SavedReplay::State::kPlayable;
    // A row that cannot be played shows no length, so its outcome may run on to the right edge,
    // 170 pixels instead of 110.
    cell(Outcome(row), kOutcomeX, (played ? kLengthRight - 60 : kLengthRight) - kOutcomeX, y,
         colour);
    if (played) {
      const std::u16string length = Length(row.lengthMs);
      put(length, kLengthRight - font.MeasureText(kRowScale, length), y, colour);
    }
  }
  // The line under the list gives the chosen file's name, or the reason it cannot be played. The
  // bounds check covers having no choice.
  if (chosen_ >= 0 && chosen_ < static_cast<int>(rows_.size())) {
    const SavedReplay& row = rows_[chosen_];
    std::u16string detail = platform::Utf8ToUtf16(row.name);
    if (row.state == SavedReplay::State::kOtherData) {
      detail = texts_->otherDataWhy + platform::Utf8ToUtf16(row.reason);
    } else if (row.state == SavedReplay::State::kDamaged) {
      detail = texts_->damagedWhy + platform::Utf8ToUtf16(row.reason);
    }
    // Cut before it is centred, so the width measured below is that of the text really drawn.
    detail = Fit(font, detail, kRowRight - kRowLeft, kDetailScale);
    put(detail, 400 - font.MeasureText(kDetailScale, detail) / 2, kDetailY, kRowColour,
        kDetailScale);
  }
  // Set before the buttons are drawn, from the current scroll position. With 23 rows Down goes off
  // at top_ 13, where 13 + 10 reaches the end.
  up_->SetEnabled(top_ > 0);
  down_->SetEnabled(top_ + kVisibleRows < static_cast<int>(rows_.size()));
  for (MenuButton* button : {up_.get(), back_.get(), down_.get()}) {
    button->Draw(host_.CursorX(), host_.CursorY(), ox, oy, true);
  }
}

}  // namespace vantrel
