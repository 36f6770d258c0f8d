// The arrow keys' choice of the next thing on a screen, and the stick's letter wheel for names.
#include "menu/focus_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "menu/stick_typing.h"
#include "platform/window.h"

namespace vantrel {
namespace {

using platform::vk::kDown;
using platform::vk::kLeft;
using platform::vk::kRight;
using platform::vk::kUp;

// Two columns of three rows and one button below, centred between the columns.
const std::vector<FocusPoint> kGrid = {{100, 100}, {100, 150}, {100, 200}, {300, 100},
                                       {300, 150}, {300, 200}, {200, 300}};

// The expected value is an index into kGrid in list order: 0 to 2 run down the left column, 3 to 5
// down the right one, and 6 is the button below; -1 means there is no step.
struct WalkCase {
  const char* name;
  FocusPoint from;
  int arrow;
  int expected;
};

class NextFocusTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(NextFocusTest, FollowsRowsAndColumnsFirst) {
  const WalkCase& c = GetParam();
  EXPECT_EQ(NextFocus(c.from.x, c.from.y, kGrid, c.arrow), c.expected);
}

// From the button at (200, 300) Up finds (100, 200) and (300, 200) equally far, 100 across and 100
// up; 2 is expected, so the earlier entry of the list wins the tie. From (100, 200) Down has just
// the button lower than it, so the walk leaves the column for 6.
INSTANTIATE_TEST_SUITE_P(
    Walks, NextFocusTest,
    ::testing::Values(WalkCase{"DownTheColumn", {100, 100}, kDown, 1},
                      WalkCase{"UpTheColumn", {300, 200}, kUp, 4},
                      WalkCase{"AcrossTheRow", {100, 150}, kRight, 4},
                      WalkCase{"BackAcross", {300, 200}, kLeft, 2},
                      WalkCase{"OutOfTheGridToTheButton", {100, 200}, kDown, 6},
                      WalkCase{"FromTheButtonIntoTheGrid", {200, 300}, kUp, 2},
                      WalkCase{"NothingFurther", {100, 100}, kLeft, -1},
                      WalkCase{"NothingBelowTheButton", {200, 300}, kDown, -1},
                      // A few pixels off counts as the same place, not as a step.
                      WalkCase{"ANudgeIsNoStep", {102, 200}, kLeft, -1},
                      WalkCase{"NotAnArrow", {100, 100}, 13, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NextFocusTest, NoTargetsNoStep) {
  EXPECT_EQ(NextFocus(0, 0, {}, kRight), -1);
}

// The two results combine: both set replaces the last letter, add alone appends one, removeLast
// alone deletes one, and false with 0 leaves the name as it was.
struct StickCase {
  const char* name;
  std::u16string name_before;
  int arrow;
  bool removeLast;
  char16_t add;
};

class StickTypingTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickTypingTest, TurnsAddsAndTakesAway) {
  const StickCase& c = GetParam();
  // A font without small letters: the wheel passes over them.
  const auto drawable = [](char16_t ch) { return !(ch >= u'a' && ch <= u'z'); };
  const StickEdit edit = StickTyping(c.name_before, c.arrow, drawable);
  EXPECT_EQ(edit.removeLast, c.removeLast);
  EXPECT_EQ(edit.add, c.add);
}

// With a to z refused by the font, Z turns straight to 0, and the full stop, the wheel's last
// place, goes round to A.
INSTANTIATE_TEST_SUITE_P(
    Moves, StickTypingTest,
    ::testing::Values(StickCase{"UpStartsAnEmptyName", u"", kUp, false, u'A'},
                      StickCase{"DownStartsAtTheEnd", u"", kDown, false, u'.'},
                      StickCase{"UpTurnsTheLastLetter", u"JA", kUp, true, u'B'},
                      StickCase{"DownTurnsItBack", u"JB", kDown, true, u'A'},
                      StickCase{"PastTheCapitalsToTheDigits", u"Z", kUp, true, u'0'},
                      StickCase{"TheWheelGoesRound", u".", kUp, true, u'A'},
                      StickCase{"AForeignLetterTurnsToTheFirst", u"\u00e9", kUp, true, u'A'},
                      StickCase{"RightAddsALetter", u"JO", kRight, false, u'A'},
                      StickCase{"LeftTakesOneAway", u"JO", kLeft, true, 0},
                      StickCase{"LeftOnNothingDoesNothing", u"", kLeft, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Turning X would normally take it away and add its neighbour on the wheel. With no letter to put
// in its place nothing may be taken away either, or the key would eat the name.
TEST(StickTypingTest, AFontWithNoneOfTheWheelTypesNothing) {
  const StickEdit edit = StickTyping(u"X", kUp, [](char16_t) { return false; });
  EXPECT_FALSE(edit.removeLast);
  EXPECT_EQ(edit.add, 0);
}

}  // namespace
}  // namespace vantrel
