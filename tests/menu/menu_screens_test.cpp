// The menu's screens on the real progress and save file in a copy of the program folder: help
// pages, options and volumes, level selection, high scores after a game, the video choices and
// the score board's address.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_test_tools.h"
#include "platform/window.h"
#include "progress/progress.h"
#include "render/renderer.h"
#include "world/level_preview.h"

namespace vantrel {
namespace {

using testing::MenuHarness;
using testing::PacksLink;
using testing::ProgramFolderCopy;

using platform::vk::kEscape;
using platform::vk::kReturn;

class MenuScreensTest : public ::testing::Test {
 protected:
  void Start() {
    h = std::make_unique<MenuHarness>();
    ASSERT_EQ(h->menu->Init(), 0);
    h->Settle();
  }
  Menu& menu() { return *h->menu; }
  bool Enabled(Menu::Button b) { return menu().Get(b).Enabled(); }

  ProgramFolderCopy folder;
  PacksLink packs;
  std::unique_ptr<MenuHarness> h;
};

TEST_F(MenuScreensTest, HelpWithOnlyItsFirstPageHasTwoPagesAndStopsAtBothEnds) {
  folder.Remove("Data/menu/Surfaces/helppage1.dds");
  Start();
  menu().DoAction(4);
  EXPECT_EQ(menu().HelpPageCount(), 2);
  EXPECT_EQ(menu().HelpPage(), 0);
  EXPECT_FALSE(Enabled(Menu::kHelpPrevious));
  EXPECT_TRUE(Enabled(Menu::kHelpNext));
  for (int i = 0; i < 3; ++i) menu().DoAction(12);
  EXPECT_EQ(menu().HelpPage(), 1);
  EXPECT_FALSE(Enabled(Menu::kHelpNext));
  EXPECT_TRUE(Enabled(Menu::kHelpPrevious));
  for (int i = 0; i < 3; ++i) menu().DoAction(11);
  EXPECT_EQ(menu().HelpPage(), 0);
  EXPECT_FALSE(Enabled(Menu::kHelpPrevious));
  EXPECT_EQ(h->parts.sound.Count(SoundEffect::kClickArrow), 6);
  // Back to the main screen and in again: the first page.
  menu().DoAction(12);
  menu().DoAction(6);
  menu().DoAction(4);
  EXPECT_EQ(menu().HelpPage(), 0);
  EXPECT_FALSE(Enabled(Menu::kHelpPrevious));
}

TEST_F(MenuScreensTest, TheHelpArrowKeysTurnThePages) {
  Start();
  menu().DoAction(4);
  ASSERT_EQ(menu().HelpPageCount(), 3);  // two numbered pages and the last one
  h->Key(39);
  h->Key(39);
  EXPECT_EQ(menu().HelpPage(), 2);
  h->Key(37);
  EXPECT_EQ(menu().HelpPage(), 1);
}

TEST_F(MenuScreensTest, CancellingTheOptionsAfterDraggingRestoresBothVolumes) {
  Start();
  ASSERT_EQ(h->progress.SoundVolume(), 100);
  h->ClickButton(Menu::kMainOptions);
  h->Settle();
  VolumeSlider& soundKnob = *menu().SoundSlider();
  VolumeSlider& musicKnob = *menu().MusicSlider();
  EXPECT_EQ(soundKnob.Value(), 100);
  auto drag = [&](VolumeSlider& knob, int toX) {
    const int grabX = knob.KnobX() + 5;
    const int grabY = knob.KnobY() + 5;
    h->MoveTo(grabX, grabY);
    h->source.SetMouseButton(0, true);
    h->Frame();
    ASSERT_TRUE(knob.Grabbed());
    h->MoveTo(toX + 5, grabY);
    h->source.SetMouseButton(0, false);
    h->Frame();
  };
  const int minX = soundKnob.Place().minX;
  const int maxX = soundKnob.Place().maxX;
  drag(soundKnob, minX);
  drag(musicKnob, (minX + maxX) / 2);
  EXPECT_EQ(soundKnob.Value(), 0);
  EXPECT_EQ(musicKnob.Value(), 50);
  EXPECT_EQ(h->parts.sound.SoundVolume(), 0);
  EXPECT_EQ(h->parts.sound.MusicVolume(), 50);
  // Green at nothing, yellow at half.
  EXPECT_EQ(menu().SoundBar()->colour, 0xFF00FF37u);
  EXPECT_EQ(menu().MusicBar()->colour, 0xFFFFFF37u);
  h->Key(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  EXPECT_EQ(soundKnob.Value(), 100);
  EXPECT_EQ(h->parts.sound.SoundVolume(), 100);
  EXPECT_EQ(h->parts.sound.MusicVolume(), musicKnob.Value());
  EXPECT_EQ(musicKnob.Value(), h->progress.MusicVolume());
  EXPECT_EQ(menu().SoundBar()->colour, 0xFFFF0037u);  // red at full
}

TEST_F(MenuScreensTest, ConfirmedVolumesAreKept) {
  Start();
  menu().DoAction(3);
  menu().SoundSlider()->SetValue(40);
  menu().MusicSlider()->SetValue(20);
  menu().DoAction(8);
  EXPECT_EQ(h->progress.SoundVolume(), 40);
  EXPECT_EQ(h->progress.MusicVolume(), 20);
  // The next build puts the knobs there.
  ASSERT_EQ(menu().Init(), 0);
  EXPECT_EQ(menu().SoundSlider()->Value(), 40);
  EXPECT_EQ(menu().MusicSlider()->Value(), 20);
}

TEST_F(MenuScreensTest, AColourDepthChangeKeepsTheVolumesBeingSet) {
  Start();
  menu().DoAction(3);
  h->Settle();
  menu().SoundSlider()->SetValue(30);
  menu().MusicSlider()->SetValue(10);
  h->Frame();  // heard at once
  // The new device rebuilds the menu where it stands, on the options.
  h->parts.state.DepthToggleRequested = true;
  menu().Release();
  ASSERT_EQ(menu().Init(), 0);
  h->parts.state.DepthToggleRequested = false;
  ASSERT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
  EXPECT_EQ(menu().SoundSlider()->Value(), 30);
  EXPECT_EQ(menu().MusicSlider()->Value(), 10);
  EXPECT_EQ(h->parts.sound.SoundVolume(), 30);
  EXPECT_EQ(h->parts.sound.MusicVolume(), 10);
  // Cancel still goes back to the volumes the options opened with.
  h->Key(kEscape);
  EXPECT_EQ(menu().SoundSlider()->Value(), 100);
  EXPECT_EQ(h->parts.sound.SoundVolume(), 100);
  EXPECT_EQ(h->progress.SoundVolume(), 100);
}

// Show me how plays the shipped solution of a level the player has reached; a level not reached
// yet, or one without a solution in the program folder, shows none.
TEST_F(MenuScreensTest, ShowMeHowShowsTheSolutionOfAReachedLevelOnly) {
  Start();
  h->progress.SetCategory(kStandardCategory);
  ASSERT_TRUE(h->progress.SelectLevel(0, 2));
  h->progress.RecordReachedLevel();
  menu().DoAction(40);
  ASSERT_EQ(h->progress.LevelIndex(), 2);
  h->Settle();
  ASSERT_TRUE(Enabled(Menu::kShowMeHow));
  h->ClickButton(Menu::kShowMeHow);
  EXPECT_EQ(h->watched,
            std::vector<std::string>{"Data\\Solutions\\standard_00_first_steps_03.vrp"});
  EXPECT_EQ(menu().CurrentScreen(), Menu::kLevelScreen);  // back where the player was

  menu().DoAction(48);  // level 4, not reached
  h->Settle();
  EXPECT_FALSE(Enabled(Menu::kShowMeHow));
  h->ClickButton(Menu::kShowMeHow);
  EXPECT_EQ(h->watched.size(), 1u);

  menu().DoAction(49);
  std::filesystem::remove("Data/Solutions/standard_00_first_steps_03.vrp");
  menu().DoAction(48);
  menu().DoAction(49);
  h->Settle();
  EXPECT_FALSE(Enabled(Menu::kShowMeHow));
}

TEST_F(MenuScreensTest, APlayerCanStartTheLevelAfterTheLastReachedButNoFurther) {
  Start();
  h->progress.SetCategory(kStandardCategory);
  ASSERT_TRUE(h->progress.SelectLevel(0, 3));
  h->progress.RecordReachedLevel();
  ASSERT_EQ(h->progress.ReachedLevel(kStandardCategory, 0), 3);
  menu().DoAction(40);
  EXPECT_EQ(h->progress.LevelIndex(), 3);
  h->Frame();
  EXPECT_FALSE(menu().LevelLocked());
  EXPECT_TRUE(Enabled(Menu::kPlayStart));
  menu().DoAction(48);
  EXPECT_EQ(h->progress.LevelIndex(), 4);
  h->Frame();
  EXPECT_TRUE(menu().LevelLocked());
  EXPECT_FALSE(Enabled(Menu::kPlayStart));
  // A click on the locked level's preview starts nothing either.
  h->Settle();
  const LevelPreview* preview = menu().Preview();
  ASSERT_NE(preview, nullptr);
  h->Click(preview->boxX + 200, preview->boxY + 150);
  EXPECT_FALSE(menu().FadingOut());
  menu().DoAction(49);
  h->Frame();
  h->Click(preview->boxX + 200, preview->boxY + 150);
  EXPECT_TRUE(menu().FadingOut());
}

TEST_F(MenuScreensTest, TheStepButtonsStopAtTheFirstPackAndTheLastLevel) {
  Start();
  h->progress.UnlockAllLevels();
  menu().DoAction(40);
  EXPECT_EQ(h->progress.CurrentPack(), 0);
  EXPECT_FALSE(Enabled(Menu::kPlayPackPrevious));
  EXPECT_TRUE(Enabled(Menu::kPlayPackNext));
  EXPECT_FALSE(Enabled(Menu::kLevelDown));
  const int levels = h->progress.LevelCount(0);
  for (int i = 1; i < levels; ++i) menu().DoAction(48);
  EXPECT_EQ(h->progress.LevelIndex(), levels - 1);
  EXPECT_FALSE(Enabled(Menu::kLevelUp));
  EXPECT_TRUE(Enabled(Menu::kLevelDown));
  menu().DoAction(51);
  const int last = h->progress.PackCount() - 1;
  EXPECT_EQ(h->progress.CurrentPack(), 1);
  EXPECT_EQ(Enabled(Menu::kPlayPackNext), 1 < last);
  EXPECT_TRUE(Enabled(Menu::kPlayPackPrevious));
  EXPECT_EQ(h->parts.sound.Count(SoundEffect::kClickButton), levels);
}

// The main title greets the player by name; the first player of a new save, who typed none, is
// greeted as a digger. A name too long for the title bar is cut, and a "%s" in a name is a name.
TEST_F(MenuScreensTest, TheMainTitleGreetsTheCurrentPlayerByName) {
  Start();
  EXPECT_EQ(menu().TitleText(Menu::kMainScreen), u"Welcome, digger!");
  const auto become = [&](std::u16string_view name) {
    ASSERT_TRUE(h->progress.AddPlayer());
    h->progress.SetNewPlayerName(name);
    ASSERT_EQ(h->progress.ConfirmNewPlayer(), NewPlayerResult::kAccepted);
  };
  become(u"Mira");
  EXPECT_EQ(menu().TitleText(Menu::kMainScreen), u"Welcome, Mira!");
  become(u"100%s");
  EXPECT_EQ(menu().TitleText(Menu::kMainScreen), u"Welcome, 100%s!");
  const std::u16string longName(60, u'W');
  become(longName);
  const std::u16string cut = menu().TitleText(Menu::kMainScreen);
  EXPECT_EQ(cut.substr(0, 10), u"Welcome, W");
  EXPECT_EQ(cut.substr(cut.size() - 4), u"...!");
  EXPECT_LT(cut.size(), longName.size());
}

TEST_F(MenuScreensTest, AfterAGameThatEarnedARowTheNameIsTypedAndConfirmed) {
  Start();
  menu().DoAction(39);  // the kids packs
  h->Settle();
  menu().DoAction(10);
  for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
  ASSERT_EQ(h->parts.state.GameMode, 1);
  // The game ends with a score; the shell brings the menu back.
  h->game.Score = 5000;
  h->parts.state.GameMode = 0;
  h->parts.state.MenuReloadPending = true;
  ASSERT_EQ(menu().Init(), 0);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);
  EXPECT_FALSE(Enabled(Menu::kPrevGame));
  EXPECT_FALSE(Enabled(Menu::kSendScore));
  h->Frame();
  const HighScoreTable& table = h->progress.HighScores(0);
  EXPECT_EQ(table[0].score, 5000);
  EXPECT_EQ(NameText(table[0].name), h->progress.PlayerName(h->progress.CurrentPlayer()));
  EXPECT_EQ(menu().TableShown(), 0);
  EXPECT_EQ(h->game.Score, 0);
  for (int i = 0; i < 20; ++i) menu().OnKeyDown(8, 1);  // backspace the name away
  // Keys type nothing (not "%&" for the arrows, not "¾½" for "." and "-"); the text typed keeps
  // its case.
  for (int key : {37, 38, 39, 40, 0xBE, 0xBD, int{'J'}}) menu().OnKeyDown(key, 1);
  EXPECT_EQ(NameText(table[0].name), u"");
  menu().OnText(u'J');
  menu().OnText(u'o');
  menu().OnText(u'.');
  EXPECT_EQ(NameText(table[0].name), u"Jo.");
  menu().OnKeyDown(8, 1);
  EXPECT_EQ(NameText(table[0].name), u"Jo");
  EXPECT_FALSE(Enabled(Menu::kNextGame));
  menu().OnKeyDown(kReturn, 1);
  menu().OnKeyUp(kReturn);
  EXPECT_TRUE(menu().EntryFinished());
  EXPECT_TRUE(Enabled(Menu::kPrevGame));
  EXPECT_TRUE(Enabled(Menu::kNextGame));
  EXPECT_TRUE(Enabled(Menu::kSendScore));
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);  // confirming does not leave
  EXPECT_EQ(NameText(table[0].name), u"Jo");
  h->Key(kReturn);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
}

TEST_F(MenuScreensTest, LeavingTheHighScoresMidNameConfirmsIt) {
  Start();
  h->game.Score = 700;
  menu().DoAction(10);
  for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
  h->game.Score = 700;
  h->parts.state.GameMode = 0;
  ASSERT_EQ(menu().Init(), 0);
  h->Frame();
  menu().OnText(u'Q');
  h->Settle();
  h->Key(kEscape);
  EXPECT_TRUE(menu().EntryFinished());
  EXPECT_EQ(menu().CurrentScreen(), Menu::kMainScreen);
  const HighScoreTable& table = h->progress.HighScores(h->progress.Category());
  EXPECT_EQ(table[0].score, 700);
  EXPECT_EQ(NameText(table[0].name).back(), u'Q');
}

TEST_F(MenuScreensTest, TheControllersConfirmButtonFinishesTheName) {
  Start();
  h->source.PlugJoystick(true);
  menu().DoAction(10);
  for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
  h->game.Score = 300;
  h->parts.state.GameMode = 0;
  ASSERT_EQ(menu().Init(), 0);
  h->Frame();
  ASSERT_FALSE(menu().EntryFinished());
  h->source.SetJoystickButton(0, true);
  h->Frame();
  EXPECT_TRUE(menu().EntryFinished());
  h->source.SetJoystickButton(0, false);
  h->Frame();
  EXPECT_EQ(menu().CurrentScreen(), Menu::kHighScoreScreen);  // it stays for the table
  EXPECT_EQ(h->progress.HighScores(h->progress.Category())[0].score, 300);
}

TEST_F(MenuScreensTest, TheTablesTurnRoundBothWays) {
  Start();
  menu().DoAction(2);
  EXPECT_EQ(menu().TableShown(), 0);
  menu().DoAction(42);
  EXPECT_EQ(menu().TableShown(), 1);
  menu().DoAction(42);
  EXPECT_EQ(menu().TableShown(), 0);
  menu().DoAction(43);
  EXPECT_EQ(menu().TableShown(), 1);
  menu().DoAction(43);
  EXPECT_EQ(menu().TableShown(), 0);
}

TEST_F(MenuScreensTest, DepthAndSynchronisationOnlyAskTheFrame) {
  Start();
  menu().DoAction(3);
  menu().DoAction(37);
  EXPECT_TRUE(h->parts.state.DepthToggleRequested);
  EXPECT_EQ(h->depth, 32);  // the frame changes it
  h->parts.state.DepthToggleRequested = false;
  menu().DoAction(38);
  EXPECT_TRUE(h->parts.state.DepthToggleRequested);
  // Flipped here so that the frame's own flip restores it; the synchronisation changes.
  EXPECT_EQ(h->depth, 16);
  EXPECT_EQ(h->vsync, 0);
  // Without the other depth on offer, nothing.
  h->parts.state.DepthToggleRequested = false;
  h->depth = 32;
  h->parts.renderer.Recording().options.displayModes = {{800, 600, 22}};
  menu().DoAction(37);
  EXPECT_FALSE(h->parts.state.DepthToggleRequested);
}

TEST_F(MenuScreensTest, InAWindowDepthAndSynchronisationAreRefused) {
  Start();
  h->fullScreen = 0;
  menu().DoAction(3);
  menu().DoAction(37);
  menu().DoAction(38);
  EXPECT_FALSE(h->parts.state.DepthToggleRequested);
  EXPECT_EQ(h->depth, 32);
  EXPECT_EQ(h->vsync, 1);
  EXPECT_EQ(h->parts.sound.Count(SoundEffect::kError), 2);
  EXPECT_EQ(h->parts.sound.Count(SoundEffect::kClickButton), 0);
}

TEST_F(MenuScreensTest, TheScoreBoardOpensOnlyAWebAddress) {
  for (const char* address : {"0", "file:///etc/passwd", "/usr/bin/xterm", "-e rm", "httpx://a"}) {
    folder.Write("Data/Config/Config.ini", std::string("[CONFIG]\nScoreBoard=") + address + "\n");
    Start();
    menu().DoAction(2);
    menu().DoAction(Menu::kScoreBoardAction);
    EXPECT_EQ(h->parts.sound.Count(SoundEffect::kError), 1) << address;
    EXPECT_EQ(h->parts.sound.Count(SoundEffect::kClickButton), 0) << address;
    h.reset();
  }
}

TEST_F(MenuScreensTest, ShareWritesThePageAnewFromTheTablesAndOpensIt) {
  Start();
  menu().DoAction(10);
  for (int i = 0; i < 40 && h->parts.state.GameMode == 0; ++i) h->Frame(5);
  h->game.Score = 4321;
  h->parts.state.GameMode = 0;
  ASSERT_EQ(menu().Init(), 0);
  h->Frame();
  for (int i = 0; i < 20; ++i) menu().OnKeyDown(8, 1);
  for (char16_t c : std::u16string(u"<script>")) menu().OnText(c);
  // Share finishes the name first, then writes the page and hands it to the desktop.
  menu().DoAction(30);
  EXPECT_TRUE(menu().EntryFinished());
  const std::filesystem::path page = std::filesystem::absolute("Data/Highscore.html");
  ASSERT_EQ(h->opened, std::vector<std::string>{page.string()});
  std::string html = folder.Read("Data/Highscore.html");
  EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find(">4321<"), std::string::npos);
  EXPECT_NE(html.find("<img src=\"Highscore_logo.png\""), std::string::npos);
  EXPECT_TRUE(std::filesystem::file_size("Data/Highscore_logo.png") > 0);
  EXPECT_FALSE(std::filesystem::exists("Data/Highscore.html.tmp"));
  // Written anew each time: a page left from before does not stay.
  folder.Write("Data/Highscore.html", "old");
  menu().DoAction(30);
  EXPECT_NE(folder.Read("Data/Highscore.html").find(">4321<"), std::string::npos);
  EXPECT_EQ(h->opened.size(), 2u);
}

TEST_F(MenuScreensTest, APageThatCannotBeWrittenIsNotOpened) {
  std::filesystem::create_directory("Data/Highscore.html");  // a folder in the page's place
  Start();
  menu().DoAction(2);
  menu().DoAction(30);
  EXPECT_TRUE(h->opened.empty());
  EXPECT_EQ(h->parts.sound.Count(SoundEffect::kError), 1);
  EXPECT_NE(folder.Read("Vantrel.log").find("could not write Data\\Highscore.html"),
            std::string::npos);
}

TEST_F(MenuScreensTest, TheScoreBoardIsOffWithoutAnAddressAndOpensOne) {
  Start();
  EXPECT_FALSE(Enabled(Menu::kScoreBoard));  // the shipped settings name none
  menu().DoAction(2);
  h->Settle();
  h->ClickButton(Menu::kScoreBoard);
  EXPECT_TRUE(h->opened.empty());
  h.reset();
  folder.Write("Data/Config/Config.ini", "[CONFIG]\nScoreBoard=https://scores.example/vantrel\n");
  Start();
  EXPECT_TRUE(Enabled(Menu::kScoreBoard));
  menu().DoAction(2);
  h->Settle();
  h->ClickButton(Menu::kScoreBoard);
  EXPECT_EQ(h->opened, std::vector<std::string>{"https://scores.example/vantrel"});
}

TEST_F(MenuScreensTest, ThePacksScreenLeadsToPlayersAndLevels) {
  Start();
  h->Key(kReturn);  // Play, under the cursor from the start
  EXPECT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
  h->Settle();
  h->ClickButton(Menu::kChangePlayer);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kPlayersScreen);
  h->Settle();
  h->Key(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kPacksScreen);
  h->Settle();
  menu().OnKeyDown(38, 1);  // from Change player up to Normal ...
  menu().OnKeyDown(38, 1);  // ... and to Easy
  h->Key(kReturn);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kLevelScreen);
  EXPECT_EQ(h->progress.Category(), kKidsCategory);
  EXPECT_EQ(menu().TableShown(), 0);
}

TEST_F(MenuScreensTest, TheControlsPageIsReachedFromTheOptionsAndReturns) {
  Start();
  menu().DoAction(3);
  h->Settle();
  h->ClickButton(Menu::kAdvancedOptions);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kControlsScreen);
  h->Settle();
  h->Key(kEscape);
  EXPECT_EQ(menu().CurrentScreen(), Menu::kOptionsScreen);
}

}  // namespace
}  // namespace vantrel
