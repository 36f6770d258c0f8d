// Test-play from the editor in the real program, headless: what the game shows of the level
// being played.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/editor_run.h"
#include "app/shell.h"
#include "editor/editor_screen.h"
#include "hud/hud.h"
#include "level/shell_state.h"
#include "platform/window.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using editor::EditorScreen;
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

}  // namespace
}  // namespace vantrel
