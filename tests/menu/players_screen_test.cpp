// The players screen: the list window, scrolling, the knob, and creating and deleting players on
// the real progress and save file.
#include "menu/players_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/window.h"
#include "players_screen_host.h"

namespace vantrel::testing {
namespace {

using platform::vk::kEscape;
using platform::vk::kReturn;

// Drives a PlayersScreen by direct calls and reads the result back from three places: the screen's
// own geometry, the real progress, and what the host recorded. Expected pixels are worked out from
// WindowX, ListTop and KnobTop, so the tests fix distances inside the window and not its place on
// the display.
class PlayersScreenTest : public ScreenHostTest {
 protected:
  // Adds players named "P1", "P2", … after the first one until there are `count`, then selects
  // `current` and builds the screen.
  void Start(int count, int current) {
    // Players come first because `current` may be one of those just added, and Init comes last
    // because it lays out the window around the current player. A test may call this again with a
    // larger count.
    AddPlayers(count);
    progress_.SelectPlayer(current);
    ASSERT_EQ(progress_.CurrentPlayer(), current);
    screen_.Init();
  }
  void AddPlayers(int count) {
    // Adds only up to `count`: a list that is already long enough is left as it is.
    while (progress_.PlayerCount() < count) {
      ASSERT_TRUE(progress_.AddPlayer());
      // The pending player is already counted, so the count less one is its index: the first one
      // added to a single player sits at index 1 and is named "P1".
      const std::string name = "P" + std::to_string(progress_.PlayerCount() - 1);
      // Widens char by char, which is enough for these ASCII names.
      progress_.SetNewPlayerName(std::u16string(name.begin(), name.end()));
      ASSERT_EQ(progress_.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
    }
  }
  // Presses and releases on the button's centre. An unknown name fails the test inside ClickAt,
  // but that assertion leaves only ClickAt, so the click still goes on at (0, 0).
  void Click(std::string_view button) {
    int x = 0, y = 0;
    ClickAt(screen_.Button(button), x, y);
    screen_.MouseDown(x, y);
    screen_.MouseUp(x, y);
  }
  // Sends characters as text, not as key presses; the screen takes the two by separate paths.
  void Type(std::u16string_view text) {
    for (char16_t c : text) screen_.OnText(c);
  }
  // A press and release inside the list strip, on row `row` of the window.
  void ClickRow(int row) {
    const int x = screen_.WindowX() + 100;
    // The strip starts 115 pixels below the list's top and its rows are 22 high; 11 more hits the
    // middle of a row. Row 1 is clicked at ListTop + 148.
    const int y = screen_.ListTop() + 115 + 22 * row + 11;
    screen_.MouseDown(x, y);
    screen_.MouseUp(x, y);
  }
  // The highlight is measured from the list's top without the 115 pixels that clicks need, so
  // Row(3) is ListTop + 66.
  int Row(int row) const { return screen_.ListTop() + 22 * row; }
  double KnobAt(int index) const {
    const int count = progress_.PlayerCount();
    // The 24 pixels of travel are shared by the gaps between players: with 6 players a gap is 4.8,
    // so index 3 lies 14.4 below the top. Needs two players or more, as one would divide by zero.
    return screen_.KnobTop() + 24.0 / (count - 1) * index;
  }
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    for (int i = 0; i < progress_.PlayerCount(); ++i) names.push_back(progress_.PlayerName(i));
    return names;
  }
  SoundEffect LastSound() const {
    // With nothing recorded, kEsc is the answer, because back() needs a sound to return.
    return host_.sounds.empty() ? SoundEffect::kEsc : host_.sounds.back();
  }

  // Being a member of the derived class, the screen is built after the host it refers to and
  // destroyed before it.
  PlayersScreen screen_{host_};
};

TEST_F(PlayersScreenTest, TheWindowOpensOnTheCurrentPlayer) {
  struct Case {
    // `first` is inclusive and `last` is one past the end. The window holds four rows, so with 6
    // players and current 5 it covers 2 to 5 and the highlight is on row 5 - 2 = 3.
    int players, current, first, last, row;
  };
  // Counts only grow: each case adds to the players of the one before.
  for (const Case& c : {Case{1, 0, 0, 1, 0}, Case{2, 1, 0, 2, 1}, Case{6, 0, 0, 4, 0},
                        Case{6, 3, 0, 4, 3}, Case{6, 5, 2, 6, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.players << " players, current " << c.current);
    Start(c.players, c.current);
    EXPECT_EQ(screen_.First(), c.first);
    EXPECT_EQ(screen_.Last(), c.last);
    EXPECT_EQ(screen_.HighlightY(), Row(c.row));
    EXPECT_EQ(screen_.KnobTop(), screen_.WindowY() + 100);
    // A lone player has no gap to divide, so the knob is expected at its top instead of through
    // KnobAt.
    EXPECT_DOUBLE_EQ(screen_.KnobY(), c.players > 1 ? KnobAt(c.current) : screen_.KnobTop());
  }
}

TEST_F(PlayersScreenTest, ScrollingPastTheWindowsEdgesMovesTheWindow) {
  Start(6, 3);
  // Player 3 is on the bottom row of the window 0 to 3, so one step down has to shift the window
  // by one while the highlight stays on row 3.
  Click("ScrollDown");
  EXPECT_EQ(progress_.CurrentPlayer(), 4);
  EXPECT_EQ(screen_.First(), 1);
  EXPECT_EQ(screen_.Last(), 5);
  EXPECT_EQ(screen_.HighlightY(), Row(3));
  EXPECT_DOUBLE_EQ(screen_.KnobY(), KnobAt(4));
  EXPECT_EQ(LastSound(), SoundEffect::kClickArrow);

  // From 4 to 1 the highlight climbs from row 3 to row 0 inside the unmoved window; only the next
  // click shifts it.
  for (int i = 0; i < 3; ++i) Click("ScrollUp");
  EXPECT_EQ(progress_.CurrentPlayer(), 1);
  EXPECT_EQ(screen_.First(), 1);
  EXPECT_EQ(screen_.HighlightY(), Row(0));
  Click("ScrollUp");
  EXPECT_EQ(progress_.CurrentPlayer(), 0);
  EXPECT_EQ(screen_.First(), 0);
  EXPECT_EQ(screen_.Last(), 4);
  EXPECT_EQ(screen_.HighlightY(), Row(0));
  // One sound for each of the 1 + 3 + 1 clicks, whether or not the window moved.
  EXPECT_EQ(host_.sounds, std::vector<SoundEffect>(5, SoundEffect::kClickArrow));
}

TEST_F(PlayersScreenTest, ScrollingBeyondTheListEndsOnlySounds) {
  Start(6, 5);
  Click("ScrollDown");
  EXPECT_EQ(progress_.CurrentPlayer(), 5);
  EXPECT_EQ(screen_.First(), 2);
  EXPECT_EQ(screen_.Last(), 6);
  EXPECT_EQ(screen_.HighlightY(), Row(3));
  EXPECT_DOUBLE_EQ(screen_.KnobY(), screen_.KnobBottom());
  EXPECT_EQ(host_.sounds, std::vector<SoundEffect>{SoundEffect::kClickArrow});
}

TEST_F(PlayersScreenTest, ALonePlayerCannotScroll) {
  Start(1, 0);
  Click("ScrollDown");
  Click("ScrollUp");
  EXPECT_EQ(progress_.CurrentPlayer(), 0);
  EXPECT_EQ(screen_.HighlightY(), Row(0));
  EXPECT_DOUBLE_EQ(screen_.KnobY(), screen_.KnobTop());
  // Unlike a click at the end of a longer list, an arrow with one player does not even sound.
  EXPECT_TRUE(host_.sounds.empty());
}

TEST_F(PlayersScreenTest, TheKnobStepsThroughThePlayersAsItIsDragged) {
  Start(3, 0);
  const int x = screen_.WindowX() + 244 + 15;
  // The knob is grabbed 10 pixels below its top, and the steps below are offsets from this point,
  // so `dy` is also the knob's travel until it reaches a limit.
  const int y = static_cast<int>(screen_.KnobY()) + 10;
  screen_.MouseDown(x, y);
  ASSERT_TRUE(screen_.KnobGrabbed());
  struct Step {
    int dy, player;
    int knob;  // pixels below the knob's top
  };
  // With 3 players the knob's 24 pixels of travel give a player every 12 pixels.
  for (const Step& step : {Step{11, 0, 11}, Step{12, 1, 12}, Step{23, 1, 23}, Step{24, 2, 24},
                           Step{80, 2, 24}, Step{-30, 0, 0}}) {
    SCOPED_TRACE(step.dy);
    host_.cursorY = y + step.dy;
    // Dragging is followed once a frame from the host's cursor, not from mouse events, so the
    // cursor must be set before this call.
    screen_.FrameUpdate();
    EXPECT_EQ(progress_.CurrentPlayer(), step.player);
    EXPECT_DOUBLE_EQ(screen_.KnobY(), screen_.KnobTop() + step.knob);
    EXPECT_EQ(screen_.HighlightY(), Row(step.player));
  }
  screen_.MouseUp(x, host_.cursorY);
  EXPECT_FALSE(screen_.KnobGrabbed());
  // The drag ended on player 0, and this offset would pick player 2 if the knob were still held.
  host_.cursorY = y + 24;
  screen_.FrameUpdate();
  EXPECT_EQ(progress_.CurrentPlayer(), 0);
}

TEST_F(PlayersScreenTest, TheKnobAtTheBottomSelectsTheLastPlayerOfAnyList) {
  // 60 players: a step of 24 / 59 pixels, which in floating point falls just short of the last.
  Start(60, 0);
  const int x = screen_.WindowX() + 244 + 15;
  const int y = static_cast<int>(screen_.KnobY()) + 10;
  screen_.MouseDown(x, y);
  // Well past the 24 pixels of travel, so the knob stops at its bottom. Rounding the quotient down
  // there without care would give player 58 instead of 59.
  host_.cursorY = y + 100;
  screen_.FrameUpdate();
  EXPECT_EQ(progress_.CurrentPlayer(), 59);
  EXPECT_EQ(screen_.First(), 56);
  EXPECT_EQ(screen_.Last(), 60);
  EXPECT_EQ(screen_.HighlightY(), Row(3));
}

TEST_F(PlayersScreenTest, AClickInTheListSelectsItsRowOnly) {
  Start(2, 0);
  const double knob = screen_.KnobY();
  ClickRow(3);  // below the last player
  EXPECT_EQ(progress_.CurrentPlayer(), 0);
  EXPECT_EQ(screen_.HighlightY(), Row(0));
  EXPECT_DOUBLE_EQ(screen_.KnobY(), knob);
  ClickRow(1);
  EXPECT_EQ(progress_.CurrentPlayer(), 1);
  EXPECT_EQ(screen_.HighlightY(), Row(1));
  // With two players the single gap is the whole travel, so player 1 puts the knob at the bottom.
  EXPECT_DOUBLE_EQ(screen_.KnobY(), screen_.KnobBottom());
}

TEST_F(PlayersScreenTest, ANameAlreadyTakenIsRefusedWithTheNotice) {
  Start(2, 0);
  const std::vector<std::u16string> before = Names();
  Click("ChangeNew");
  ASSERT_TRUE(screen_.EnteringName());
  // The list's buttons are inactive while a dialog is open and active again once it closes, which
  // the last line of this test checks.
  EXPECT_FALSE(screen_.Button("ChangeOk")->Active());
  Type(before[1]);
  screen_.OnKeyDown(kReturn);
  EXPECT_TRUE(screen_.AlreadyExistsOpen());
  EXPECT_EQ(LastSound(), SoundEffect::kError);
  EXPECT_EQ(progress_.PlayerCount(), 3);  // the refused name stays until the notice is closed
  EXPECT_FALSE(screen_.Button("ChangeOk")->Active());

  Click("ChangeOk");  // under the notice the list does not answer
  EXPECT_TRUE(host_.screens.empty());
  Click("AlreadyOk");
  EXPECT_FALSE(screen_.AlreadyExistsOpen());
  EXPECT_EQ(LastSound(), kAnySwitchSound);
  // Closing the notice also drops the pending third player and returns to the player who was
  // current before.
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(progress_.CurrentPlayer(), 0);
  EXPECT_TRUE(screen_.Button("ChangeOk")->Active());
}

TEST_F(PlayersScreenTest, NamesThatDifferInCaseOrSpacesAreNewPlayers) {
  Start(2, 0);
  const std::u16string taken = progress_.PlayerName(1);  // "P1"
  // Names are compared exactly: "p1" and "P1 " are both accepted beside "P1", and the trailing
  // space is kept.
  for (const std::u16string& name : {std::u16string(u"p1"), taken + u" "}) {
    Click("ChangeNew");
    Type(name);
    screen_.OnKeyDown(kReturn);
    EXPECT_FALSE(screen_.AlreadyExistsOpen());
    EXPECT_EQ(progress_.PlayerName(progress_.CurrentPlayer()), name);
    EXPECT_EQ(progress_.CurrentPlayer(), progress_.PlayerCount() - 1);
  }
  EXPECT_EQ(progress_.PlayerCount(), 4);
}

TEST_F(PlayersScreenTest, AnEmptyNameClosesTheDialogSilently) {
  // Starts on player 1, so that a fall back to player 0 after the cancelled entry would show.
  Start(2, 1);
  for (std::u16string_view name : {u"", u"   "}) {
    Click("ChangeNew");
    // Opening the dialog makes a sound of its own; clearing it leaves only what typing and Return
    // cause.
    host_.sounds.clear();
    Type(name);
    screen_.OnKeyDown(kReturn);
    EXPECT_FALSE(screen_.AnyDialogOpen());
    EXPECT_EQ(progress_.PlayerCount(), 2);
    EXPECT_EQ(progress_.CurrentPlayer(), 1);
    EXPECT_TRUE(host_.sounds.empty());
    EXPECT_TRUE(screen_.Button("ChangeNew")->Active());
  }
}

TEST_F(PlayersScreenTest, ANewPlayerIsCurrentOnTheLastRowAtTheFirstLevel) {
  Start(6, 0);
  Click("ChangeNew");
  EXPECT_EQ(LastSound(), kAnySwitchSound);
  Type(u"ZED");
  screen_.OnKeyUp(kReturn);  // typing takes key downs only
  screen_.JoyConfirmDown();
  EXPECT_FALSE(screen_.EnteringName());
  EXPECT_EQ(progress_.PlayerCount(), 7);
  EXPECT_EQ(progress_.CurrentPlayer(), 6);
  EXPECT_EQ(progress_.PlayerName(6), u"ZED");
  EXPECT_EQ(progress_.LevelIndex(), 0);
  // Seven players less the four rows of the window put the first visible index at 3.
  EXPECT_EQ(screen_.First(), 3);
  EXPECT_EQ(screen_.Last(), 7);
  EXPECT_EQ(screen_.HighlightY(), Row(3));
  EXPECT_DOUBLE_EQ(screen_.KnobY(), screen_.KnobBottom());
  EXPECT_EQ(LastSound(), kAnySwitchSound);

  // The save file has the new player at once.
  Progress reread;
  // A second Progress reads the save file afresh, so this sees what was written and not what the
  // first one holds in memory.
  EXPECT_EQ(reread.PlayerCount(), 7);
  EXPECT_EQ(reread.PlayerName(6), u"ZED");
}

TEST_F(PlayersScreenTest, TypingTakesWhatTheFontShowsWhileTheFieldHasRoom) {
  Start(1, 0);
  Click("ChangeNew");
  screen_.PlayerNameText(u'A');
  screen_.PlayerNameText(u'\x1b');  // no glyph: ignored
  screen_.PlayerNameText(u'B');
  // Code 8 takes off the last character, leaving "A" of "AB".
  screen_.PlayerNameInput(8);
  EXPECT_EQ(screen_.NewName(), u"A");
  // The pending player's name in the progress follows the field at each change, before it is
  // confirmed.
  EXPECT_EQ(progress_.PlayerName(1), u"A");
  for (int i = 0; i < 100; ++i) screen_.PlayerNameText(u'W');
  const std::u16string name = screen_.NewName();
  const BitmapFont& font = host_.HighScoreFont();
  ASSERT_GT(name.size(), 2u);
  // Room is checked before a character is added, not after: a name below 190 pixels takes one
  // more, which may carry it past the limit. Hence the name without its last character is below
  // 190 and the whole name is not.
  EXPECT_LT(font.MeasureText(1, std::u16string_view(name).substr(0, name.size() - 1)), 190);
  EXPECT_GE(font.MeasureText(1, name), 190);
  EXPECT_EQ(progress_.PlayerName(1), name);
}

TEST_F(PlayersScreenTest, DeletingTheLastPlayerOfTheListSelectsTheNewLast) {
  Start(6, 5);
  Click("ChangeDelete");
  EXPECT_TRUE(screen_.DeleteDialogOpen());
  EXPECT_EQ(LastSound(), SoundEffect::kError);
  Click("DeleteYes");
  EXPECT_FALSE(screen_.DeleteDialogOpen());
  EXPECT_EQ(LastSound(), kAnySwitchSound);
  EXPECT_EQ(progress_.PlayerCount(), 5);
  // Index 5 no longer exists after the deletion, so the selection moves to 4 and the window to 5 -
  // 4 = 1.
  EXPECT_EQ(progress_.CurrentPlayer(), 4);
  EXPECT_EQ(progress_.PlayerName(4), u"P4");
  EXPECT_EQ(screen_.First(), 1);
  EXPECT_EQ(screen_.Last(), 5);
  EXPECT_EQ(screen_.HighlightY(), Row(3));
}

TEST_F(PlayersScreenTest, DeletingDownToOnePlayerEndsDeleting) {
  Start(2, 1);
  Click("ChangeDelete");
  Click("DeleteNo");
  EXPECT_EQ(progress_.PlayerCount(), 2);
  Click("ChangeDelete");
  Click("DeleteYes");
  EXPECT_EQ(progress_.PlayerCount(), 1);
  EXPECT_EQ(progress_.CurrentPlayer(), 0);
  EXPECT_DOUBLE_EQ(screen_.KnobY(), screen_.KnobTop());
  EXPECT_EQ(screen_.HighlightY(), Row(0));
  screen_.Draw(0, 0);
  EXPECT_FALSE(screen_.Button("ChangeDelete")->Enabled());
  Click("ChangeDelete");
  // The action is refused just as the click is, yet it still returns true.
  EXPECT_TRUE(screen_.DoAction(18));
  EXPECT_FALSE(screen_.DeleteDialogOpen());
  EXPECT_EQ(progress_.PlayerCount(), 1);
}

TEST_F(PlayersScreenTest, AFullListTakesNoNewPlayer) {
  Start(kMaxPlayers, 0);
  // Clears what the setup recorded, so the error sound below is shown to be the only answer to the
  // click, with no switch sound.
  host_.sounds.clear();
  Click("ChangeNew");
  EXPECT_FALSE(screen_.EnteringName());
  EXPECT_TRUE(screen_.Button("ChangeNew")->Active());
  EXPECT_EQ(progress_.PlayerCount(), kMaxPlayers);
  EXPECT_EQ(host_.sounds, std::vector<SoundEffect>{SoundEffect::kError});
}

TEST_F(PlayersScreenTest, EscapeGoesBackToThePacksOnTheButtonThatCameHere) {
  Start(2, 0);
  // The host ignores cursor requests outside navigation mode, so without this no button name would
  // be recorded.
  host_.navigation = true;
  screen_.OnKeyDown(40);  // Down picks the next player
  EXPECT_EQ(progress_.CurrentPlayer(), 1);
  // Escape acts on its release, not on its press.
  screen_.OnKeyUp(kEscape);
  EXPECT_EQ(host_.screens, std::vector<int>{9});
  EXPECT_EQ(host_.sounds, (std::vector<SoundEffect>{SoundEffect::kClickArrow, kAnySwitchSound}));
  EXPECT_EQ(host_.cursorButtons, std::vector<std::string>{"ChangePlayer"});
}

TEST_F(PlayersScreenTest, WhileTypingKeysTypeNothingTheTextKeepsItsCaseAndEscapeCancels) {
  Start(1, 0);
  Click("ChangeNew");
  // Arrows, the full stop and the minus key, Escape's press and a letter's key type nothing:
  // characters come only as text.
  for (int key : {37, 38, 39, 40, 0xBE, 0xBD, kEscape, int{'K'}}) screen_.OnKeyDown(key);
  EXPECT_EQ(screen_.NewName(), u"");
  Type(u"Kä.-z");
  EXPECT_EQ(screen_.NewName(), u"Kä.-z");
  screen_.OnKeyUp(kEscape);  // the dialog goes, and the half-typed player with it
  EXPECT_FALSE(screen_.EnteringName());
  EXPECT_EQ(progress_.PlayerCount(), 1);
  // Escape closed only the dialog; it leaves the screen when no dialog is open.
  EXPECT_TRUE(host_.screens.empty());
  EXPECT_TRUE(screen_.Button("ChangeOk")->Active());
  // The controller's back button cancels as well; its confirm button confirms.
  Click("ChangeNew");
  screen_.JoyEscDown();
  // The release that follows the cancelling press must not leave the screen as well. The single 9
  // expected at the end of the test covers this.
  screen_.JoyEscUp();
  EXPECT_FALSE(screen_.EnteringName());
  EXPECT_EQ(progress_.PlayerCount(), 1);
  Click("ChangeNew");
  Type(u"Jo");
  screen_.JoyConfirmDown();
  screen_.JoyConfirmUp();
  EXPECT_FALSE(screen_.EnteringName());
  EXPECT_EQ(progress_.PlayerName(1), u"Jo");
  // With no dialog open, the same release goes back to the packs.
  screen_.JoyEscUp();
  EXPECT_EQ(host_.screens, std::vector<int>{9});
}

TEST_F(PlayersScreenTest, AMissingPictureIsReportedAndTheScreenGoesOn) {
  // Removed before Start because the picture is loaded in Init; the error box is expected before
  // anything is drawn.
  folder_.Remove("Data/menu/Surfaces/player_window.dds");
  Start(2, 0);
  ASSERT_EQ(host_.Recorder().ErrorBoxes().size(), 1u);
  EXPECT_NE(host_.Recorder().ErrorBoxes()[0].find("player_window.dds"), std::string::npos);
  screen_.Draw(0, 0);
  ClickRow(1);
  EXPECT_EQ(progress_.CurrentPlayer(), 1);
}

TEST_F(PlayersScreenTest, TheWindowShowsTheNamesOfItsRows) {
  Start(6, 5);
  screen_.Draw(0, 0);
  const TextureHandle page = host_.HighScoreFont().Page().texture;
  std::set<int> rows;
  for (const RecordedCommand& quad : host_.Recorder().Recording().Quads()) {
    // Text is told from other pictures by its texture, the font's page.
    if (quad.state.texture != page) continue;
    const float x = quad.quad.corners[0].x;
    const double y = (quad.quad.corners[0].y + quad.quad.corners[2].y) / 2.0;
    // The strip of names runs from 115 to 203 below the list's top, which is four rows of 22
    // pixels.
    if (x > screen_.WindowX() && y > screen_.ListTop() + 115 && y < screen_.ListTop() + 203) {
      // The set folds the letters of a name, which share a middle height, into one entry per row.
      rows.insert(static_cast<int>(std::lround(y)));
    }
  }
  std::set<int> expected;
  // Letters are centred 13 pixels into their row, giving 128, 150, 172 and 194. Comparing whole
  // sets also fails on text at any other height in the strip.
  for (int row = 0; row < 4; ++row) expected.insert(screen_.ListTop() + 128 + 22 * row);
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace vantrel::testing
