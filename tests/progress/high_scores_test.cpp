// Placing a score in a best-score table and editing the row's name.
#include "progress/high_scores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

// A font of fixed-width capitals, digits and space, 10 pixels each.
class FixedFont : public NameFont {
 public:
  bool HasGlyph(char16_t c) const override {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
  }
  // Ten pixels a character makes the width limit easy to count: 19 characters are 190 pixels.
  double Width(std::u16string_view text) const override { return 10.0 * text.size(); }
};

// Rows are named "a", "b" and so on, so a shifted row can be told from its neighbours. `scores`
// must hold at least kHighScoreRows values.
HighScoreTable TableOf(const std::vector<int32_t>& scores) {
  HighScoreTable table;
  for (int i = 0; i < kHighScoreRows; ++i) {
    SetNameText(table[i].name, std::u16string(1, static_cast<char16_t>(u'a' + i)));
    table[i].score = scores[static_cast<std::size_t>(i)];
  }
  return table;
}

class HighScoreTest : public ::testing::Test {
 protected:
  // Sends one key, or 0 for a tick without a key, with the fixture's table and score. Both are
  // changed by the call.
  HighScoreEvent Input(int key) {
    return entry_.Input(key, table_, score_, u"PELKO", u"ANON", font_, 1.0);
  }
  std::u16string RowName(int row) const { return NameText(table_[row].name); }

  FixedFont font_;
  HighScoreEntry entry_;
  HighScoreTable table_ = TableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  int32_t score_ = 0;
};

TEST_F(HighScoreTest, PlacesInTheFirstRowItBeatsStrictly) {
  struct Case {
    int32_t score;
    int row;  // -1: no row
  };
  // A tie goes below the equal row: 900 equals row 0 and lands in row 1, and 600 equals row 3 and
  // lands in row 4. 51 just beats the last row, while 50 only ties with it and finds no place.
  const Case cases[] = {{901, 0}, {900, 1}, {600, 4}, {51, 9}, {50, -1}, {0, -1}, {-7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // Fresh copies for each case leave table_ as the untouched state to compare with.
    HighScoreEntry entry;
    HighScoreTable table = table_;
    int32_t score = c.score;
    const HighScoreEvent event = entry.Input(0, table, score, u"PELKO", u"ANON", font_, 1.0);
    if (c.row < 0) {
      EXPECT_EQ(event, HighScoreEvent::kNothingPlaced);
      EXPECT_EQ(table, table_);
      EXPECT_EQ(score, c.score);
      EXPECT_TRUE(entry.Pending());
      continue;
    }
    EXPECT_EQ(event, HighScoreEvent::kPlaced);
    EXPECT_EQ(entry.EditingRow(), c.row);
    EXPECT_EQ(table[c.row].score, c.score);
    EXPECT_EQ(NameText(table[c.row].name), u"PELKO");
    EXPECT_EQ(score, 0);
    EXPECT_FALSE(entry.Pending());
    for (int row = 0; row < c.row; ++row) EXPECT_EQ(table[row], table_[row]);
    // Rows below the placed one hold what stood one row higher, and the old last row drops out.
    for (int row = c.row + 1; row < kHighScoreRows; ++row) EXPECT_EQ(table[row], table_[row - 1]);
  }
}

// The row placed is marked with the game speed the score was made at; the marks of the rows it
// pushes down go with them.
TEST_F(HighScoreTest, ThePlacedRowCarriesTheGameSpeedAndTheOthersKeepTheirs) {
  // 850 falls between 900 and 800, so it takes row 1 and pushes the 800 row, with its speed of 50,
  // down to row 2.
  table_[1].speed = 50;
  int32_t score = 850;
  ASSERT_EQ(entry_.Input(0, table_, score, u"PELKO", u"ANON", font_, 1.0, 75),
            HighScoreEvent::kPlaced);
  EXPECT_EQ(table_[1].score, 850);
  EXPECT_EQ(table_[1].speed, 75);
  EXPECT_EQ(table_[2].score, 800);
  EXPECT_EQ(table_[2].speed, 50);
  EXPECT_EQ(table_[0].speed, 100);
}

TEST_F(HighScoreTest, AZeroScoreNeverPlacesInAnEmptyTable) {
  table_ = TableOf(std::vector<int32_t>(kHighScoreRows, 0));
  EXPECT_EQ(Input(0), HighScoreEvent::kNothingPlaced);
}

TEST_F(HighScoreTest, TheSameResultIsNotPlacedTwice) {
  score_ = 650;
  EXPECT_EQ(Input(0), HighScoreEvent::kPlaced);
  EXPECT_EQ(Input(13), HighScoreEvent::kConfirmed);
  // Confirming makes the entry pending again, so only the score that placing set to 0 keeps the
  // next call from adding a second row.
  EXPECT_TRUE(entry_.Pending());
  const HighScoreTable afterFirst = table_;
  EXPECT_EQ(Input(0), HighScoreEvent::kNothingPlaced);
  EXPECT_EQ(table_, afterFirst);
}

TEST_F(HighScoreTest, EditsTheNameWithinItsLimits) {
  score_ = 1000;
  // The first call places the row and fills in PELKO; the two backspaces (8) then cut it to PEL.
  Input(0);
  Input(8);
  Input(8);
  EXPECT_EQ(RowName(0), u"PEL");
  Input('X');
  Input('a');  // the font has no lower-case glyphs
  EXPECT_EQ(RowName(0), u"PELX");
  // PELX is 40 pixels wide. At 18 characters the width is 180, still below 190, so a nineteenth is
  // added; at 190 the rest are refused. That leaves room for 15 of the 30 W's.
  for (int i = 0; i < 30; ++i) Input('W');
  // The width test runs before appending: a name below 190 pixels takes one more character.
  EXPECT_EQ(RowName(0), std::u16string(u"PELX") + std::u16string(15, u'W'));
  for (int i = 0; i < 30; ++i) Input(8);
  EXPECT_EQ(RowName(0), u"");
  Input(8);  // backspace on an empty name does nothing
  EXPECT_EQ(RowName(0), u"");
}

TEST_F(HighScoreTest, ConfirmingAnEmptyOrBlankNameStoresTheAnonymousText) {
  // The anonymous text replaces the name on Enter (13), not when the row is placed. Spaces alone
  // count as no name.
  for (const std::u16string& typed : {std::u16string(), std::u16string(u"   ")}) {
    HighScoreEntry entry;
    HighScoreTable table = table_;
    int32_t score = 5000;
    entry.Input(0, table, score, typed, u"ANON", font_, 1.0);
    EXPECT_EQ(entry.Input(13, table, score, typed, u"ANON", font_, 1.0),
              HighScoreEvent::kConfirmed);
    EXPECT_EQ(NameText(table[0].name), u"ANON");
  }
}

TEST_F(HighScoreTest, EnterAsTheFirstInputPlacesAndConfirmsTheRow) {
  score_ = 550;
  // One call does both steps: 550 goes below 600 into row 4, and the same Enter then confirms the
  // name filled in there.
  EXPECT_EQ(Input(13), HighScoreEvent::kConfirmed);
  EXPECT_EQ(table_[4].score, 550);
  EXPECT_EQ(RowName(4), u"PELKO");
  EXPECT_EQ(score_, 0);
}

TEST_F(HighScoreTest, TheCaretFlipsAfter30Ticks) {
  score_ = 1000;
  // The first of these calls also places the row. The caret is still hidden after call 30 and
  // shows at call 31.
  for (int call = 1; call <= 30; ++call) Input(0);
  EXPECT_FALSE(entry_.CaretVisible());
  Input(0);
  EXPECT_TRUE(entry_.CaretVisible());
}

}  // namespace
}  // namespace vantrel
