// The editor's proofs in the real program, headless: a shipped pack's copy starts proven, and a
// save plays each changed level's proof again.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor_run.h"
#include "app/shell.h"
#include "editor/editor_screen.h"
#include "editor/pack_document.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "platform/window.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using editor::Brush;
using editor::EditorScreen;
using platform::WindowEvent;
using platform::WindowMessage;
using namespace editor_run;

// A copy of a shipped pack starts with the game's solutions as its proofs. Before the save each
// changed level's proof is played again on the level as it now is: a block far from the route
// keeps the first level proven, a gem the route never reaches unproves the second.
TEST(EditorPlayTest, ProofsAreCheckedAgainWhenTheEditedPackIsSaved) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 3000);
  setup.checkReplay = CheckWithTheGame;
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  KeyQueue keys;
  EditorScreen* screen = nullptr;
  int step = 0;
  int levels = 0, provenAtStart = -1;
  std::vector<bool> provenAfter;
  std::string message;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    if (keys.PostNext(shell)) return;
    screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode ||
        screen->CurrentMode() != EditorScreen::Mode::kEditing) {
      return;
    }
    const editor::PackDocument& pack = *screen->Pack();
    if (step == 0) {
      levels = static_cast<int>(pack.levels.size());
      provenAtStart = pack.ProvenCount();
      // Column 12, row 17 of the first level: open air between two floors, above the route.
      for (int i = screen->CursorRow(); i > 17; --i) keys.Tap(kUp);
      for (int i = screen->CursorColumn(); i < 12; ++i) keys.Tap(kRight);
    } else if (step == 1) {
      keys.TabsTo(screen->PaletteIndex(), PaletteIndex(kTileConcrete));
    } else if (step == 2) {
      keys.Tap(kSpace);
      keys.Tap(kPageDown);
      // Column 20, row 13 of the second: open air the route never climbs to.
      for (int i = 17; i > 13; --i) keys.Tap(kUp);
      for (int i = 12; i < 20; ++i) keys.Tap(kRight);
    } else if (step == 3) {
      keys.TabsTo(screen->PaletteIndex(), PaletteIndex(kGemFirst, Brush::Kind::kGem));
    } else if (step == 4) {
      keys.Tap(kSpace);
      keys.Push({WindowMessage::kKeyDown, kCtrl});
      keys.Tap('S');
      keys.Push({WindowMessage::kKeyUp, kCtrl});
    } else if (step == 5) {
      message = screen->Message();
      for (const editor::EditedLevel& level : pack.levels) {
        provenAfter.push_back(editor::Proven(level));
      }
      shell.Parts().window.Post({WindowMessage::kClose});
    }
    ++step;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  ASSERT_GT(levels, 2);
  EXPECT_EQ(provenAtStart, levels);
  ASSERT_EQ(static_cast<int>(provenAfter.size()), levels);
  EXPECT_TRUE(provenAfter[0]);
  EXPECT_FALSE(provenAfter[1]);
  EXPECT_EQ(message, "Saved as First steps copy.lpk in My packs; 1 level is no longer proven");
  const std::vector<editor::MyPackEntry> listed = editor::ListMyPacks("Data/MyPacks");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].proven, levels - 1);
}

// Ctrl held for Ctrl+S is let go of while the proofs are checked: the check's wait drops the
// window's messages, the release with them. The Right pressed next moves the cursor; it must
// not shift the level, which the next Ctrl+S would save. Nor after a release lost while
// another window had the focus.
TEST(EditorPlayTest, CtrlReleasedDuringTheProofCheckIsNotHeldAfterIt) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 3000);
  platform::Window* window = nullptr;
  int checks = 0;
  setup.checkReplay = [&](const std::string& replay) {
    // As the game's own checker waits: the player lets go of Ctrl meanwhile.
    ++checks;
    window->Post({WindowMessage::kKeyUp, kCtrl});
    window->DropMessages();
    return CheckWithTheGame(replay);
  };
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  KeyQueue keys;
  int step = 0;
  editor::LevelDocument saved;
  editor::LevelDocument after, afterFocus;
  bool modifiedAfter = true;
  int columnSaved = -1, columnAfter = -1, columnAfterFocus = -1;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    window = &shell.Parts().window;
    if (keys.PostNext(shell)) return;
    EditorScreen* screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode ||
        screen->CurrentMode() != EditorScreen::Mode::kEditing) {
      return;
    }
    const editor::PackDocument& pack = *screen->Pack();
    if (step == 0) {
      // A block in the open air above the first level's route: its proof still wins.
      for (int i = screen->CursorRow(); i > 17; --i) keys.Tap(kUp);
      for (int i = screen->CursorColumn(); i < 12; ++i) keys.Tap(kRight);
      keys.Tap(kSpace);
      keys.Push({WindowMessage::kKeyDown, kCtrl});
      keys.Tap('S');
    } else if (step == 1) {
      saved = pack.levels[0].level;
      columnSaved = screen->CursorColumn();
      keys.Tap(kRight);
    } else if (step == 2) {
      after = pack.levels[0].level;
      modifiedAfter = pack.modified;
      columnAfter = screen->CursorColumn();
      // Ctrl held again, and let go of while another window has the focus.
      keys.Push({WindowMessage::kKeyDown, kCtrl});
      keys.Push({WindowMessage::kActivate});
      WindowEvent back{WindowMessage::kActivate};
      back.active = true;
      keys.Push(back);
      keys.Tap(kRight);
    } else if (step == 3) {
      afterFocus = pack.levels[0].level;
      columnAfterFocus = screen->CursorColumn();
      shell.Parts().window.Post({WindowMessage::kClose});
    }
    ++step;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  ASSERT_GT(checks, 0) << "the save checked no proof";
  EXPECT_TRUE(after == saved) << "the level was shifted";
  EXPECT_FALSE(modifiedAfter);
  EXPECT_EQ(columnAfter, columnSaved + 1);
  EXPECT_TRUE(afterFocus == saved) << "the level was shifted after the focus came back";
  EXPECT_EQ(columnAfterFocus, columnSaved + 2);
}

// The hero digs beside his feet, walks into the hole and is buried when it closes; the panel shows
// the life going until the level starts again, the test-play gives it back and the second try
// wins. That run, lost life and all, plays back to the
// same win and is kept as the level's proof.
TEST(EditorPlayTest, ARunThatLostALifeIsKeptAsTheProof) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 6000);
  setup.checkReplay = CheckWithTheGame;
  WriteDigLevel(fs::current_path() / "dig");
  setup.commandLine.edit = (fs::current_path() / "dig").string();
  constexpr int kScanDigRight = 0x2D;  // X
  int step = 0;
  int playFrames = 0;
  bool restarted = false;
  int livesAtRestart = -1, livesAfterRestart = -1;
  bool tapped = false;
  std::vector<std::string> offered;
  bool proven = false;
  std::string message;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    const int mode = shell.State().GameMode;
    if (step == 0 && mode == editor::kEditorMode &&
        screen->CurrentMode() == EditorScreen::Mode::kEditing) {
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'T'});
      ++step;
    } else if (step == 1 && mode == 1 && !shell.State().LevelStartPending) {
      // Once the level has settled: dig, then walk into the hole and stay there.
      ++playFrames;
      if (playFrames == 100) devices.PressKey(kScanDigRight);
      if (playFrames == 106) devices.ReleaseKey(kScanDigRight);
      if (playFrames == 200) devices.PressKey(kScanRight);
      if (playFrames == 260) devices.ReleaseKey(kScanRight);
      if (shell.State().RestartState != 0 && !restarted) {
        restarted = true;
        livesAtRestart = shell.State().Lives;
      }
      if (restarted && shell.State().RestartState == 0) {
        livesAfterRestart = shell.State().Lives;
        devices.PressKey(kScanRight);
        ++step;
      }
    } else if (step == 2) {
      if (mode == 1 && shell.Parts().world.Game().LevelWon) {
        devices.ReleaseKey(kScanRight);
        tapped = !tapped;
        if (tapped) {
          devices.PressKey(kScanReturn);
        } else {
          devices.ReleaseKey(kScanReturn);
        }
      }
      if (mode == editor::kEditorMode) {
        devices.ReleaseAllKeys();
        offered = screen->QuestionChoices();
        shell.Parts().window.Post({WindowMessage::kKeyDown, 'K'});
        ++step;
      }
    } else if (step == 3) {
      proven = editor::Proven(screen->Pack()->levels[0]);
      message = screen->Message();
      shell.Parts().window.Post({WindowMessage::kClose});
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'D'});  // Don't save
      ++step;
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_TRUE(restarted) << "the hero was never buried";
  EXPECT_EQ(livesAtRestart, 4) << "the life lost never showed";
  EXPECT_EQ(livesAfterRestart, 5);
  EXPECT_EQ(offered, (std::vector<std::string>{"Keep as proof", "Not now"}));
  EXPECT_TRUE(proven) << message;
}

}  // namespace
}  // namespace vantrel
