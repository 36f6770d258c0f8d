// The best-score tables' entry rules.
#include "progress/high_scores.h"

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

// Drives the name entry one call at a time. While pending_ is set, Input first has Place find a
// row, then applies the key to that row's name and advances the caret, all in the same call. Place
// clears pending_ and stores editingRow_, which later calls use to find the name; confirming sets
// pending_ again.
bool EmptyOrSpaces(const std::u16string& name) {
  return name.find_first_not_of(u' ') == std::u16string::npos;
}

}  // namespace

HighScoreEvent HighScoreEntry::Input(int key, HighScoreTable& table, int32_t& score,
                                     std::u16string_view playerName, std::u16string_view anonymous,
                                     const NameFont& font, double panelStep, int speed) {
  HighScoreEvent event = HighScoreEvent::kNone;
  if (pending_) {
    // With no row beaten, the key and caret are skipped and pending_ stays set, so the next call
    // tries again.
    if (!Place(table, score, playerName, speed)) return HighScoreEvent::kNothingPlaced;
    event = HighScoreEvent::kPlaced;
  }
  NameBuffer& name = table[editingRow_].name;
  if (key == kConfirmKey) {
    if (EmptyOrSpaces(NameText(name))) SetNameText(name, anonymous);
    pending_ = true;
    event = HighScoreEvent::kConfirmed;
  } else if (key != 0) {
    Edit(key, name, font);
  }
  Blink(panelStep);
  return event;
}

// A score must beat a row strictly to take its place; the rows below move down and the last
// one drops off.
bool HighScoreEntry::Place(HighScoreTable& table, int32_t& score, std::u16string_view playerName,
                           int speed) {
  // Equal scores keep their place: with 900, 500, 300 on top, a new 500 stops at row 2.
  int row = 0;
  while (row < kHighScoreRows && table[row].score >= score) ++row;
  if (row == kHighScoreRows) return false;
  // Copied from the bottom up, so each row is saved before it is overwritten.
  for (int moved = kHighScoreRows - 1; moved > row; --moved) table[moved] = table[moved - 1];
  table[row].score = score;
  // The row holds the speed in one byte: 300 is stored as 255, 0 as 1.
  table[row].speed = static_cast<uint8_t>(std::clamp(speed, 1, 255));
  SetNameText(table[row].name, playerName);
  score = 0;
  pending_ = false;
  editingRow_ = row;
  return true;
}

void HighScoreEntry::Edit(int key, NameBuffer& name, const NameFont& font) {
  std::u16string text = NameText(name);
  if (key == kBackspaceKey) {
    if (text.empty()) return;
    text.pop_back();
  } else {
    const char16_t character = static_cast<char16_t>(key);
    // The width is measured before the character is added, so a name 189 pixels wide still takes
    // one more.
    if (!font.HasGlyph(character) || font.Width(text) >= kNameWidthLimit ||
        text.size() >= static_cast<std::size_t>(kMaxNameLength)) {
      return;
    }
    text.push_back(character);
  }
  SetNameText(name, text);
}

void HighScoreEntry::Blink(double panelStep) {
  caretTimer_ += panelStep;
  if (caretTimer_ > kCaretBlinkTicks) {
    caretTimer_ = 0;
    caretVisible_ = !caretVisible_;
  }
}

}  // namespace vantrel
