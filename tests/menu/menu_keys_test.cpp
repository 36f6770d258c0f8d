// Every menu screen and dialog worked with the keys alone, and then with the controller alone:
// the arrows (or the stick) reach every button, Enter (or a confirm button) answers it, Escape
// (or the back button) goes back or closes the dialog.
#include <gtest/gtest.h>

#include <string>

#include "menu/controls_page.h"
#include "menu/menu.h"
#include "menu/menu_test_tools.h"
#include "menu/players_screen.h"
#include "platform/window.h"
#include "progress/progress.h"

namespace vantrel {
namespace {

using testing::MenuHarness;
using testing::PacksLink;
using testing::ProgramFolderCopy;

using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeft;
using platform::vk::kReturn;
using platform::vk::kRight;
using platform::vk::kUp;

constexpr int kJoyConfirm = 0;  // the shipped bindings: button 0 digs left, button 4 is Escape
constexpr int kJoyBack = 4;

class MenuKeysTest : public ::testing::Test {
 protected:
  void Start(int players = 1) {
    h = std::make_unique<MenuHarness>();
    while (h->progress.PlayerCount() < players) {
      ASSERT_TRUE(h->progress.AddPlayer());
      const std::string name = "P" + std::to_string(h->progress.PlayerCount() - 1);
      h->progress.SetNewPlayerName(std::u16string(name.begin(), name.end()));
      ASSERT_EQ(h->progress.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
    }
    h->progress.SelectPlayer(0);
    ASSERT_EQ(menu().Init(), 0);
    h->Settle();
  }
  Menu& menu() { return *h->menu; }
  // One key pressed and let go, then the screen settles.
  void Press(int key) {
    h->Key(key);
    h->Frame();
    h->Settle();
  }
  void Keys(std::initializer_list<int> keys) {
    for (int key : keys) Press(key);
  }
  bool On(Menu::Button b) { return menu().Get(b).Contains(h->input.CursorX(), h->input.CursorY()); }
  bool On(const MenuButton* b) {
    return b != nullptr && b->Contains(h->input.CursorX(), h->input.CursorY());
  }
  PlayersScreen& players() { return *menu().Players(); }
  // A game of the kids packs that ends with `score`: its row (in table 0) is named at once, then
  // the high scores are left for the main screen.
  void EarnARow(int32_t score) {
    menu().DoAction(39);
    h->Settle();
    menu().DoAction(10);
    for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
    ASSERT_EQ(h->parts.state.GameMode, 1);
    h->game.Score = score;
    h->parts.state.GameMode = 0;
    ASSERT_EQ(menu().Init(), 0);
    h->Settle();
    ASSERT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
    Press(kReturn);
    ASSERT_TRUE(menu().EntryFinished());
    Press(kReturn);
    ASSERT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  }

  // The controller: a stick move held for one repeat and let go, or a button pressed and let go.
  void Stick(int x, int y) {
    h->source.SetJoystickAxes(x, y);
    h->Frame(13);  // 13 ticks of interface time: past the controller's repeat delay
    h->source.SetJoystickAxes(0, 0);
    h->Frame(13);
  }
  void JoyButton(int button) {
    h->source.SetJoystickButton(button, true);
    h->Frame(13);
    h->source.SetJoystickButton(button, false);
    h->Frame(13);
    h->Settle();
  }

  ProgramFolderCopy folder;
  PacksLink packs;
  std::unique_ptr<MenuHarness> h;
};

TEST_F(MenuKeysTest, TheOptionsAreWalkedUpAndDownAndTheKnobsMoveWithLeftAndRight) {
  Start();
  Keys({kDown, kDown, kReturn});
  ASSERT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
  ASSERT_TRUE(On(Menu::kOptionOk));
  Press(kUp);
  EXPECT_TRUE(On(Menu::kAdvancedOptions));
  Press(kUp);  // the game speed: Left and Right choose it, without wrapping round
  EXPECT_TRUE(On(Menu::kGameSpeed));
  Keys({kLeft, kLeft, kLeft, kRight});
  EXPECT_EQ(menu().GameSpeed(), 75);
  EXPECT_TRUE(On(Menu::kGameSpeed));
  Press(kUp);  // the vertical synchronisation box
  EXPECT_EQ(h->input.CursorX(), 410 + Menu::kVsyncBoxSide / 2);
  EXPECT_EQ(h->input.CursorY(), 320 + Menu::kVsyncBoxSide / 2);
  Press(kReturn);
  EXPECT_TRUE(h->parts.state.DepthToggleRequested);
  h->parts.state.DepthToggleRequested = false;
  Press(kUp);
  EXPECT_TRUE(On(Menu::kChangeDepth1));
  Press(kRight);
  EXPECT_TRUE(On(Menu::kChangeDepth2));
  Press(kUp);  // the music knob, then the sound knob
  EXPECT_EQ(h->input.CursorY(), menu().MusicSlider()->KnobY() + 14);
  Press(kUp);
  EXPECT_EQ(h->input.CursorY(), menu().SoundSlider()->KnobY() + 14);
  ASSERT_EQ(menu().SoundSlider()->Value(), 100);
  const int music = menu().MusicSlider()->Value();
  Keys({kLeft, kLeft, kRight, kLeft});
  EXPECT_EQ(menu().SoundSlider()->Value(), 80);
  EXPECT_EQ(menu().MusicSlider()->Value(), music);
  h->Frame();
  EXPECT_EQ(h->parts.sound.SoundVolume(), 80);  // heard at once
  // Down walks back to the buttons: the row of OK and Cancel.
  for (int i = 0; i < 6 && !On(Menu::kOptionOk); ++i) Press(kDown);
  ASSERT_TRUE(On(Menu::kOptionOk));
  Press(kRight);
  EXPECT_TRUE(On(Menu::kOptionCancel));
  Press(kEscape);  // cancel: the volume and the speed come back
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_EQ(menu().SoundSlider()->Value(), 100);
  EXPECT_EQ(menu().GameSpeed(), 100);
}

// In a window the depth and synchronisation cannot change: they are greyed and the walk passes
// them by, from Advanced options straight up to the music knob.
TEST_F(MenuKeysTest, InAWindowTheVideoChoicesAreGreyedAndOutOfTheWalk) {
  Start();
  h->fullScreen = 0;
  Keys({kDown, kDown, kReturn});
  ASSERT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
  EXPECT_FALSE(menu().Get(Menu::kChangeDepth1).Enabled());
  EXPECT_FALSE(menu().Get(Menu::kChangeDepth2).Enabled());
  Press(kUp);
  EXPECT_TRUE(On(Menu::kAdvancedOptions));
  Press(kUp);
  EXPECT_TRUE(On(Menu::kGameSpeed));
  Press(kUp);
  EXPECT_EQ(h->input.CursorY(), menu().MusicSlider()->KnobY() + 14);
  // Alt+Enter into full screen opens them again on the screen that is showing.
  h->fullScreen = 1;
  h->Frame();
  EXPECT_TRUE(menu().Get(Menu::kChangeDepth1).Enabled());
  Press(kDown);  // from the music knob to the depth arrows' row
  EXPECT_TRUE(On(Menu::kChangeDepth1) || On(Menu::kChangeDepth2));
}

TEST_F(MenuKeysTest, HowToughReachesChangePlayerAndPickALevelStepsWithLeftAndRight) {
  Start();
  h->progress.UnlockAllLevels();
  Press(kReturn);  // Play
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
  Press(kDown);
  EXPECT_TRUE(On(Menu::kChangePlayer));
  Press(kReturn);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPlayersScreen);
  EXPECT_TRUE(On(players().Button("ChangeOk")));
  Press(kEscape);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
  Keys({kUp, kReturn});  // Normal
  ASSERT_EQ(menu().CurrentScreen(), Menu::kLevelScreen);
  ASSERT_TRUE(On(Menu::kPlayStart));
  const int level = h->progress.LevelIndex();
  Press(kRight);
  EXPECT_EQ(h->progress.LevelIndex(), level + 1);
  Keys({kLeft, kLeft});
  EXPECT_EQ(h->progress.LevelIndex(), level - 1 >= 0 ? level - 1 : 0);
  EXPECT_TRUE(On(Menu::kPlayStart));  // stepping the level leaves the cursor where it was
  // Up and down walk the buttons, the pack buttons among them.
  for (int i = 0; i < 4 && !On(Menu::kPlayPackNext); ++i) Press(kUp);
  ASSERT_TRUE(On(Menu::kPlayPackNext));
  Press(kReturn);
  EXPECT_EQ(h->progress.CurrentPack(), 1);
  Press(kDown);
  EXPECT_TRUE(On(Menu::kPlayCancel) || On(Menu::kLevelDown));
  Press(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

// A player who changes the pack with the keys must still reach Go!: Left and Right step the pack
// on its arrows, and walk the bottom row from Back.
TEST_F(MenuKeysTest, PickALevelStartsAnotherPackWithTheKeysAlone) {
  Start();
  h->progress.UnlockAllLevels();
  Keys({kReturn, kUp, kReturn});  // Play, Normal
  ASSERT_EQ(menu().CurrentScreen(), Menu::kLevelScreen);
  ASSERT_TRUE(On(Menu::kPlayStart));
  for (int i = 0; i < 4 && !On(Menu::kPlayPackNext) && !On(Menu::kPlayPackPrevious); ++i) {
    Press(kUp);
  }
  ASSERT_TRUE(On(Menu::kPlayPackNext) || On(Menu::kPlayPackPrevious));
  Press(kRight);
  EXPECT_EQ(h->progress.CurrentPack(), 1);
  Press(kLeft);
  EXPECT_EQ(h->progress.CurrentPack(), 0);
  Press(kRight);
  ASSERT_EQ(h->progress.CurrentPack(), 1);
  Press(kDown);
  ASSERT_TRUE(On(Menu::kPlayCancel));
  for (int i = 0; i < 3 && !On(Menu::kPlayStart); ++i) Press(kRight);
  ASSERT_TRUE(On(Menu::kPlayStart));
  EXPECT_EQ(h->progress.CurrentPack(), 1);  // walking the row steps nothing
  Press(kReturn);
  for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
  EXPECT_EQ(h->parts.state.GameMode, 1);
  EXPECT_EQ(h->progress.CurrentPack(), 1);
  h->parts.state.GameMode = 0;
}

TEST_F(MenuKeysTest, ThePlayersScreenAndItsDialogsAnswerTheKeys) {
  Start(3);
  Keys({kReturn, kDown, kReturn});
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPlayersScreen);
  Press(kDown);  // the next player
  EXPECT_EQ(h->progress.CurrentPlayer(), 1);
  Press(kUp);
  EXPECT_EQ(h->progress.CurrentPlayer(), 0);
  Press(kRight);
  EXPECT_TRUE(On(players().Button("ChangeDelete")));
  // The delete question opens on No; Escape answers No.
  Press(kReturn);
  ASSERT_TRUE(players().DeleteDialogOpen());
  EXPECT_TRUE(On(players().Button("DeleteNo")));
  Press(kEscape);
  EXPECT_FALSE(players().DeleteDialogOpen());
  EXPECT_EQ(h->progress.PlayerCount(), 3);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kPlayersScreen);
  // Yes by Left and Enter.
  Keys({kReturn, kLeft});
  EXPECT_TRUE(On(players().Button("DeleteYes")));
  Press(kReturn);
  EXPECT_FALSE(players().DeleteDialogOpen());
  EXPECT_EQ(h->progress.PlayerCount(), 2);
  // A new player with a taken name: the notice answers Enter.
  for (int i = 0; i < 3 && !On(players().Button("ChangeNew")); ++i) Press(kLeft);
  ASSERT_TRUE(On(players().Button("ChangeNew")));
  Press(kReturn);
  ASSERT_TRUE(players().EnteringName());
  const std::u16string taken = h->progress.PlayerName(1);
  for (char16_t c : taken) menu().OnText(c);
  Press(kReturn);
  ASSERT_TRUE(players().AlreadyExistsOpen());
  Press(kReturn);
  EXPECT_FALSE(players().AlreadyExistsOpen());
  EXPECT_EQ(h->progress.PlayerCount(), 2);
  // And Escape: the name entry is dropped, then the notice of a second try.
  Press(kReturn);
  ASSERT_TRUE(players().EnteringName());
  Press(kEscape);
  EXPECT_FALSE(players().EnteringName());
  EXPECT_EQ(h->progress.PlayerCount(), 2);
  Press(kReturn);
  for (char16_t c : taken) menu().OnText(c);
  Press(kReturn);
  ASSERT_TRUE(players().AlreadyExistsOpen());
  Press(kEscape);
  EXPECT_FALSE(players().AlreadyExistsOpen());
  EXPECT_EQ(menu().CurrentScreen(), Menu::kPlayersScreen);
  Press(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
}

TEST_F(MenuKeysTest, EscapeEndsAKeyCaptureAndTheArrowsWalkTheItems) {
  Start();
  Keys({kDown, kDown, kReturn, kUp, kReturn});  // Options, Advanced options
  ASSERT_EQ(menu().CurrentScreen(), Menu::kControlsScreen);
  ControlsScreen& items = menu().Controls()->Items();
  auto hovered = [&]() {
    for (std::size_t i = 0; i < kBindingCount; ++i) {
      if (items.HitTest(i, h->input.CursorX(), h->input.CursorY())) return static_cast<int>(i);
    }
    return -1;
  };
  Press(kUp);
  const int first = hovered();
  ASSERT_GE(first, 0);
  Press(kUp);
  EXPECT_GE(hovered(), 0);
  EXPECT_NE(hovered(), first);
  Press(kRight);
  Press(kUp);
  const int chosen = hovered();
  ASSERT_GE(chosen, 0);
  const int16_t before = items.Bindings().Binding(chosen);
  Press(kReturn);
  ASSERT_TRUE(menu().Controls()->Waiting());
  Press(kEscape);  // the wait ends, the binding stays, the screen stays
  EXPECT_FALSE(menu().Controls()->Waiting());
  EXPECT_EQ(items.Bindings().Binding(chosen), before);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kControlsScreen);
  Press(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
}

// Escape on the main menu asks whether to leave, with No under the cursor; Escape again stays.
TEST_F(MenuKeysTest, EscapeOnTheMainMenuAsksWhetherToQuitByKeysAndController) {
  Start();
  Press(kEscape);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kExitScreen);
  EXPECT_TRUE(On(Menu::kExitNo));
  Press(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_EQ(h->quits, 0);

  h->source.PlugJoystick(true);
  JoyButton(kJoyBack);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kExitScreen);
  JoyButton(kJoyBack);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  JoyButton(kJoyBack);
  Stick(-1000, 0);  // left, to Yes
  EXPECT_TRUE(On(Menu::kExitYes));
  JoyButton(kJoyConfirm);
  EXPECT_EQ(h->quits, 1);
}

// Enter went down on Play, then its release was lost (a wait dropped the window's messages, the
// focus left): the press is let go of, so no later release clicks it; Enter again still does.
TEST_F(MenuKeysTest, AnEnterPressWhoseReleaseWasLostClicksNothing) {
  Start();
  ASSERT_TRUE(On(Menu::kMainPlay));
  menu().OnKeyDown(kReturn, 1);
  menu().ForgetHeldKeys();
  EXPECT_FALSE(menu().Get(Menu::kMainPlay).Pressed());
  menu().OnKeyUp(kReturn);
  h->Frame();
  h->Settle();
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  Press(kReturn);
  EXPECT_NE(menu().CurrentScreen(), Menu::kMainScreen);
}

// Escape that left the editor comes up in the menu: a key let go of that went down on another
// screen asks nothing here.
TEST_F(MenuKeysTest, AKeyThatWentDownElsewhereIsNotTakenAsItComesUp) {
  Start();
  menu().OnKeyUp(kEscape);
  h->Frame();
  h->Settle();
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  Press(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kExitScreen);
}

// While every row is zero Share has nothing to show: it is grey, the walk passes it by and a
// click on it opens nothing. A game that earns a row offers it.
TEST_F(MenuKeysTest, ShareIsOfferedOnlyOnceARowHoldsAScore) {
  Start();
  Keys({kDown, kReturn});
  ASSERT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  EXPECT_FALSE(menu().Get(Menu::kSendScore).Enabled());
  ASSERT_TRUE(On(Menu::kHighscoreOk));
  Press(kRight);
  EXPECT_FALSE(On(Menu::kSendScore));
  h->ClickButton(Menu::kSendScore);
  EXPECT_TRUE(h->opened.empty());
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  Press(kEscape);
  EarnARow(1200);
  menu().DoAction(2);
  h->Settle();
  EXPECT_TRUE(menu().Get(Menu::kSendScore).Enabled());
  h->ClickButton(Menu::kSendScore);
  EXPECT_EQ(h->opened.size(), 1u);
}

TEST_F(MenuKeysTest, TheHighScoreButtonsAreWalkedAndEnterClicksTheOneUnderTheCursor) {
  Start();
  EarnARow(300);
  menu().DoAction(2);
  h->Settle();
  ASSERT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  ASSERT_TRUE(On(Menu::kHighscoreOk));
  Press(kRight);
  EXPECT_TRUE(On(Menu::kSendScore));
  Press(kUp);
  EXPECT_TRUE(On(Menu::kNextGame));
  Press(kReturn);
  EXPECT_EQ(menu().TableShown(), 1);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  Keys({kDown, kLeft});
  EXPECT_TRUE(On(Menu::kHighscoreOk));
  // Without an address the score board is disabled and the walk passes it by.
  ASSERT_FALSE(menu().Get(Menu::kScoreBoard).Enabled());
  Press(kLeft);
  EXPECT_TRUE(On(Menu::kPrevGame));
  Press(kReturn);
  EXPECT_EQ(menu().TableShown(), 0);
  Press(kRight);
  EXPECT_TRUE(On(Menu::kHighscoreOk));
  Press(kReturn);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

TEST_F(MenuKeysTest, TheHighScoreNameShowsABlinkingCaret) {
  Start();
  menu().DoAction(10);
  for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
  h->game.Score = 900;
  h->parts.state.GameMode = 0;
  ASSERT_EQ(menu().Init(), 0);
  const TextureHandle page = menu().HighScoreFont().Page().texture;
  int withCaret = 0;
  int withoutCaret = 0;
  for (int i = 0; i < 30; ++i) {
    h->parts.renderer.Recording().ClearCommands();
    h->Frame(5);
    // The caret is one more glyph on the edited row: count the font's quads in the frame.
    int glyphs = 0;
    for (const RecordedCommand& quad : h->parts.renderer.Recording().Quads()) {
      if (quad.state.texture == page) ++glyphs;
    }
    (h->progress.HighScoreState().CaretVisible() ? withCaret : withoutCaret) = glyphs;
  }
  EXPECT_GT(withCaret, 0);
  EXPECT_EQ(withCaret, withoutCaret + 1);
  // The line under the table says what to do until the name is given, then names the table.
  EXPECT_TRUE(menu().HighScoreTableLine().starts_with(u"Type your name, then press Enter"));
  Press(kReturn);
  EXPECT_EQ(menu().HighScoreTableLine(), menu().Get(Menu::kNormalGame).Caption());
}

TEST_F(MenuKeysTest, WithTheControllerAloneANewPlayerIsNamedAndTheHelpPagesTurn) {
  Start();
  h->source.PlugJoystick(true);
  JoyButton(kJoyConfirm);  // Play
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
  Stick(0, 1000);
  EXPECT_TRUE(On(Menu::kChangePlayer));
  JoyButton(kJoyConfirm);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPlayersScreen);
  Stick(-1000, 0);
  ASSERT_TRUE(On(players().Button("ChangeNew")));
  JoyButton(kJoyConfirm);
  ASSERT_TRUE(players().EnteringName());
  // Up twice turns a new letter to B, right adds an A, up turns it to B again.
  for (auto [x, y] : {std::pair{0, -1000}, {0, -1000}, {1000, 0}, {0, -1000}}) Stick(x, y);
  EXPECT_EQ(players().NewName(), u"BB");
  Stick(-1000, 0);
  EXPECT_EQ(players().NewName(), u"B");
  JoyButton(kJoyConfirm);
  EXPECT_FALSE(players().EnteringName());
  EXPECT_EQ(h->progress.PlayerName(h->progress.CurrentPlayer()), u"B");
  JoyButton(kJoyBack);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
  JoyButton(kJoyBack);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  // The help pages turn with the stick.
  for (int i = 0; i < 3; ++i) Stick(0, 1000);
  ASSERT_TRUE(On(Menu::kMainHelp));
  JoyButton(kJoyConfirm);
  ASSERT_EQ(menu().CurrentScreen(), Menu::kHelpScreen);
  Stick(1000, 0);
  EXPECT_EQ(menu().HelpPage(), 1);
  Stick(-1000, 0);
  EXPECT_EQ(menu().HelpPage(), 0);
}

TEST_F(MenuKeysTest, TheControllersBackButtonEndsTheWaitOfAKeyboardItemOnly) {
  Start();
  h->source.PlugJoystick(true);
  Keys({kDown, kDown, kReturn, kUp, kReturn});
  ASSERT_EQ(menu().CurrentScreen(), Menu::kControlsScreen);
  ControlsScreen& items = menu().Controls()->Items();
  auto choose = [&](std::size_t item) {
    int x = 0, y = 0;
    items.ItemCentre(item, x, y);
    h->input.SetCursor(x, y);
    JoyButton(kJoyConfirm);
    ASSERT_TRUE(menu().Controls()->Waiting());
  };
  constexpr std::size_t kUpItem = 0;
  constexpr std::size_t kJoyMapItem = 19;
  // A keyboard item waits: no button can be its binding, and the back button ends the wait.
  const int16_t up = items.Bindings().Binding(kUpItem);
  choose(kUpItem);
  JoyButton(kJoyBack);
  EXPECT_FALSE(menu().Controls()->Waiting());
  EXPECT_EQ(items.Bindings().Binding(kUpItem), up);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kControlsScreen);
  // A controller item takes the back button as its binding, and the screen stays.
  choose(kJoyMapItem);
  JoyButton(kJoyBack);
  EXPECT_FALSE(menu().Controls()->Waiting());
  EXPECT_EQ(items.Bindings().Binding(kJoyMapItem), kJoyBack);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kControlsScreen);
  JoyButton(kJoyBack);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
}

}  // namespace
}  // namespace vantrel
