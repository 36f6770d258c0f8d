// Placing the last game's score in a best-score table and typing the name of its row.
#pragma once

#include <cstdint>
#include <string_view>

#include "progress/player_record.h"

namespace vantrel {

// What the high-score font answers about a name being typed.
class NameFont {
 public:
  virtual ~NameFont() = default;
  // The font can draw the character (its glyph search does not answer 1000).
  virtual bool HasGlyph(char16_t character) const = 0;
  // Pixels across the text at scale 1.
  virtual double Width(std::u16string_view text) const = 0;
};

// What an input did, for the high-score screen's buttons.
enum class HighScoreEvent {
  kNone,           // the name was edited, or nothing happened
  kNothingPlaced,  // the score earns no row: the entry is finished at once
  kPlaced,         // a row was placed: PrevGame and NextGame stay off while its name is edited
  kConfirmed,      // the entry is finished: PrevGame, NextGame and SendScore come back
};

// The entry of one finished game into a table. At most one row is placed per game: placing
// clears pending, and only a confirmation sets it again.
class HighScoreEntry {
 public:
  static constexpr double kNameWidthLimit = 190;  // pixels at scale 1
  static constexpr double kCaretBlinkTicks = 30;
  static constexpr int kConfirmKey = 13;
  static constexpr int kBackspaceKey = 8;

  // Called by the high-score screen once per frame with key 0 while the entry is unfinished, and
  // with each key pressed. The first call places `score` (the game's final Score, set to 0 once
  // placed, so the same result can't be placed twice) with `playerName` in the first row it beats.
  // Key 13 confirms the row, putting `anonymous` in place of an empty or all-space name.
  // `panelStep` is the frame's interface time in ticks, for the caret.
  // The row placed is marked with `speed`, the game speed in percent the score was made at.
  HighScoreEvent Input(int key, HighScoreTable& table, int32_t& score,
                       std::u16string_view playerName, std::u16string_view anonymous,
                       const NameFont& font, double panelStep, int speed = 100);

  bool Pending() const { return pending_; }
  int EditingRow() const { return editingRow_; }
  bool CaretVisible() const { return caretVisible_; }

 private:
  bool Place(HighScoreTable& table, int32_t& score, std::u16string_view playerName, int speed);
  void Edit(int key, NameBuffer& name, const NameFont& font);
  void Blink(double panelStep);

  bool pending_ = true;
  int editingRow_ = 0;
  double caretTimer_ = 0;
  bool caretVisible_ = false;
};

}  // namespace vantrel
