// The editor in the real program, headless: what test-play shows of the level being played, and
// the ways between the editor, the game and the menu.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor_run.h"
#include "app/shell.h"
#include "editor/editor_screen.h"
#include "editor/pack_document.h"
#include "editor/palette.h"
#include "hud/hud.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "menu/menu.h"
#include "platform/window.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using editor::EditorScreen;
using platform::WindowEvent;
using platform::WindowMessage;
using namespace editor_run;

// The second level of a pack test-played alone shows 2 on the status panel's flag, and the
// game's own levels show their places in their packs again afterwards.
TEST(EditorTestPlayTest, TheStatusPanelShowsTheNumberOfTheLevelBeingPlayed) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 2000);
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  setup.commandLine.level = 2;
  int step = 0;
  int shownInPlay = -1, shownAfter = -1;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    const int mode = shell.State().GameMode;
    if (step == 0 && mode == editor::kEditorMode &&
        screen->CurrentMode() == EditorScreen::Mode::kEditing) {
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'T'});
      ++step;
    } else if (step == 1 && mode == 1 && !shell.State().LevelStartPending) {
      shownInPlay = shell.Parts().hud.LevelNumberShown();
      shell.Parts().window.Post({WindowMessage::kKeyDown, kEscape});
      ++step;
    } else if (step == 2 && mode == editor::kEditorMode) {
      shownAfter = shell.Parts().hud.LevelNumberShown();
      shell.Parts().window.Post({WindowMessage::kClose});
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'D'});  // Don't save
      ++step;
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(shownInPlay, 2);
  EXPECT_EQ(shownAfter, 1);
}

// The pack list's Back acts as the button goes down; the menu comes up under the button still
// held and must not take its release as a click of its own (the main menu's Play lies there).
TEST(EditorTestPlayTest, TheClickOnBackIsNotAClickInTheMenu) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 3000);
  MenuToEditor toEditor;
  int step = 0, held = 0;
  int screenAfter = -1, modeAfter = -1;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    if (step == 0) {
      if (toEditor.Step(shell) || shell.State().GameMode != editor::kEditorMode) return;
      EditorScreen* screen = shell.Parts().editor;
      if (screen->CurrentMode() != EditorScreen::Mode::kPackList) return;
      for (const auto& button : screen->Buttons()) {
        if (button.label != "Back") continue;
        shell.Parts().input.SetCursor(static_cast<int>(button.x + button.width / 2),
                                      static_cast<int>(button.y + button.height / 2));
        devices.SetMouseButton(0, true);
        ++step;
      }
    } else if (step == 1) {
      // Held until the menu is up and taking the mouse, then let go.
      const Menu& menu = shell.Parts().menu;
      if (shell.State().GameMode == 0 && menu.Built() && menu.Fade() >= 100 && ++held == 10) {
        devices.SetMouseButton(0, false);
        ++step;
      }
    } else if (++step == 40) {
      screenAfter = shell.Parts().menu.CurrentScreen();
      modeAfter = shell.State().GameMode;
      shell.Parts().window.Post({WindowMessage::kClose});
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(modeAfter, 0);
  EXPECT_EQ(screenAfter, Menu::kMainScreen);
}

// The won panel goes as a button goes down; the editor's question (Keep as proof / Not now)
// comes up under the button still held, and its release answers nothing. The first win finds
// where Not now lies; the second is sent away by a click there.
TEST(EditorTestPlayTest, TheClickThatEndsTheWonPanelAnswersNothingInTheEditor) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 6000);
  WriteDigLevel(fs::current_path() / "walk");
  setup.commandLine.edit = (fs::current_path() / "walk").string();
  int step = 0, frames = 0, wins = 0, wonFrames = 0;
  int notNowX = -1, notNowY = -1;
  bool tapped = false;
  EditorScreen::Mode modeAfter = EditorScreen::Mode::kEditing;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    const int mode = shell.State().GameMode;
    if (step == 0 && mode == editor::kEditorMode &&
        screen->CurrentMode() == EditorScreen::Mode::kEditing) {
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'T'});
      frames = 0;
      ++step;
    } else if (step == 1 && mode == 1 && !shell.State().LevelStartPending) {
      if (++frames == 60) devices.PressKey(kScanRight);
      if (!shell.Parts().world.Game().LevelWon) return;
      devices.ReleaseKey(kScanRight);
      if (wins == 0) {
        wins = 1;
        ++step;
      } else if (++wonFrames == 90) {
        // Once the won panel is up.
        wins = 2;
        shell.Parts().input.SetCursor(notNowX, notNowY);
        devices.SetMouseButton(0, true);
        frames = 0;
        step = 3;
      }
    } else if (step == 2) {
      // The first win: sent away by Enter; the question shows where its buttons are.
      if (mode == 1) {
        tapped = !tapped;
        tapped ? devices.PressKey(kScanReturn) : devices.ReleaseKey(kScanReturn);
        return;
      }
      devices.ReleaseAllKeys();
      if (screen->CurrentMode() != EditorScreen::Mode::kQuestion) return;
      for (const auto& button : screen->Buttons()) {
        if (button.label != "Not now") continue;
        notNowX = static_cast<int>(button.x + button.width / 2);
        notNowY = static_cast<int>(button.y + button.height / 2);
      }
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'N'});
      step = 0;
    } else if (step == 3 && mode == editor::kEditorMode && ++frames > 5) {
      devices.SetMouseButton(0, false);
      frames = 0;
      ++step;
    } else if (step == 4 && ++frames == 5) {
      modeAfter = screen->CurrentMode();
      shell.Parts().window.Post({WindowMessage::kClose});
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'D'});  // Don't save
      ++step;
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  ASSERT_EQ(wins, 2);
  ASSERT_GE(notNowX, 0);
  EXPECT_EQ(modeAfter, EditorScreen::Mode::kQuestion);
}

// The question before leaving unsaved changes starts on Save; the mouse going over Don't save
// moves the choice there, so Enter takes what is lit: the pack is left unsaved.
TEST(EditorTestPlayTest, TheMouseOverAnAnswerMovesTheChoiceThere) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 400);
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  int step = 0;
  EditorScreen::Mode after = EditorScreen::Mode::kEditing;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode) return;
    if (step == 0 && screen->CurrentMode() == EditorScreen::Mode::kEditing) {
      shell.Parts().window.Post({WindowMessage::kKeyDown, kEscape});
      ++step;
    } else if (step == 1 && screen->CurrentMode() == EditorScreen::Mode::kQuestion) {
      for (const auto& button : screen->Buttons()) {
        if (button.label != "Don't save") continue;
        shell.Parts().input.SetCursor(static_cast<int>(button.x + button.width / 2),
                                      static_cast<int>(button.y + button.height / 2));
        ++step;
      }
    } else if (step == 2) {
      shell.Parts().window.Post({WindowMessage::kKeyDown, kEnter});
      ++step;
    } else if (step == 3) {
      after = screen->CurrentMode();
      shell.Parts().window.Post({WindowMessage::kClose});
      ++step;
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(step, 4);
  EXPECT_EQ(after, EditorScreen::Mode::kPackList);
  EXPECT_TRUE(editor::ListMyPacks("Data/MyPacks").empty()) << "the pack was saved";
}

// What the status line says belongs to the moment it was said: a tool's hint goes with the tool,
// "Saved as" with the next edit, and "were not saved" with leaving the editor.
TEST(EditorTestPlayTest, AStatusMessageEndsWithTheMomentItWasSaidIn) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 4000);
  KeyQueue keys;
  EditorScreen* screen = nullptr;
  MenuToEditor toEditor, backToEditor;
  bool left = false;
  int step = 0;
  std::vector<std::string> said;  // the message at each step's end
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    if (keys.PostNext(shell)) return;
    MenuToEditor& walk = left ? backToEditor : toEditor;
    if (walk.Step(shell) || shell.State().GameMode != editor::kEditorMode) return;
    screen = shell.Parts().editor;
    if (step > 0 && step < 8) said.push_back(screen->Message());
    switch (step) {
      case 0:  // a new pack
        keys.Tap('N');
        keys.Tap(kEnter);
        break;
      case 1:
        keys.TabsTo(screen->PaletteIndex(), PaletteIndex(kSpawnChaserFirst));
        break;
      case 2:
        keys.TabsTo(screen->PaletteIndex(), PaletteIndex(kTileBlock));
        break;
      case 3:
        keys.Push({WindowMessage::kKeyDown, kCtrl});
        keys.Tap('S');
        keys.Push({WindowMessage::kKeyUp, kCtrl});
        keys.Tap('Y');  // saved with its problems (no hero, no gem, no exit)
        break;
      case 4:
        keys.Tap(kSpace);
        break;
      case 5:
        keys.Tap(kEscape);
        keys.Tap('D');  // Don't save
        break;
      case 6:
        keys.Tap(kEscape);  // to the menu, and back into the editor
        left = true;
        break;
      case 7:
        shell.Parts().window.Post({WindowMessage::kClose});
        break;
      default:
        return;
    }
    ++step;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  ASSERT_EQ(said.size(), 7u);
  EXPECT_EQ(said[1].rfind("Chaser 0 comes back", 0), 0u) << said[1];
  EXPECT_EQ(said[2], "") << "the chaser's hint outlived the tool";
  EXPECT_EQ(said[3].rfind("Saved as", 0), 0u) << said[3];
  EXPECT_EQ(said[4], "") << "\"Saved as\" outlived the save";
  EXPECT_EQ(said[5].rfind("The changes to", 0), 0u) << said[5];
  EXPECT_EQ(said[6], "") << "the message outlived the editor";
}

}  // namespace
}  // namespace vantrel
