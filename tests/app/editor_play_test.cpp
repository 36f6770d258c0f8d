// The real program, headless, in a copy of the program folder: a player who has never seen the
// level text makes a level in the editor with the keys alone, test-plays it to a win, saves it,
// and finds it in the Play menu.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "app/application.h"
#include "app/editor_run.h"
#include "app/replay_run.h"
#include "app/shell.h"
#include "editor/editor_screen.h"
#include "editor/palette.h"
#include "input/bindings.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "progress/progress.h"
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

// The won test-play is kept as the level's proof, saved beside the pack, and plays back to a
// win as a replay of the saved pack.
TEST(EditorPlayTest, KeysMakeALevelThatIsWonProvenSavedAndFoundInThePlayMenu) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 6000);
  setup.checkReplay = CheckWithTheGame;

  // One key message a frame, queued by the steps below.
  std::deque<WindowEvent> keys;
  auto key = [&](int k) {
    keys.push_back({WindowMessage::kKeyDown, k});
    keys.push_back({WindowMessage::kKeyUp, k});
  };
  auto ctrlKey = [&](int k) {
    keys.push_back({WindowMessage::kKeyDown, kCtrl});
    key(k);
    keys.push_back({WindowMessage::kKeyUp, kCtrl});
  };
  auto type = [&](const std::u16string& text) {
    for (char16_t c : text) keys.push_back({WindowMessage::kText, c});
  };

  // Each step runs once its condition holds, then the next one waits.
  struct Step {
    std::function<bool(Shell&)> ready;
    std::function<void(Shell&)> act;
  };
  EditorScreen* editorScreen = nullptr;
  auto editing = [&](Shell& s) {
    return s.State().GameMode == editor::kEditorMode &&
           editorScreen->CurrentMode() == EditorScreen::Mode::kEditing;
  };
  auto toPalette = [&](int target) {
    // Tab walks the palette one entry on.
    const int count = static_cast<int>(editor::Palette().size());
    const int steps = ((target - editorScreen->PaletteIndex()) % count + count) % count;
    for (int i = 0; i < steps; ++i) key(kTab);
  };
  bool wonInEditor = false;
  std::vector<std::string> offered;
  bool provenInEditor = false;
  std::vector<editor::MyPackEntry> listed;
  int packListFrames = 0;
  bool tapped = false;
  int ownPack = -1;
  bool startedOwnPack = false;
  std::vector<Step> steps = {
      // The main menu's Editor button, with the arrow keys and Enter.
      {[](Shell& s) {
         const Menu& menu = s.Parts().menu;
         return menu.Built() && menu.Fade() >= 100 && menu.PanelX() == 400;
       },
       [&](Shell&) {
         for (int i = 0; i < 5; ++i) key(kDown);  // past Replays
         key(kEnter);
       }},
      {[&](Shell& s) {
         editorScreen = s.Parts().editor;
         // A frame on the pack list first: the editor comes up in its first frame.
         return s.State().GameMode == editor::kEditorMode &&
                editorScreen->CurrentMode() == EditorScreen::Mode::kPackList && keys.empty() &&
                ++packListFrames > 1;
       },
       [&](Shell& s) {
         // As the window system sends a letter key: its press and its typed character at once.
         s.Parts().window.Post({WindowMessage::kKeyDown, 'N'});
         s.Parts().window.Post({WindowMessage::kText, u'n'});
         s.Parts().window.Post({WindowMessage::kKeyUp, 'N'});
         type(u"Keys test");
         key(kEnter);
       }},
      // Hero on the new level's floor, an exit four cells on, a gem between them.
      {editing,
       [&](Shell&) {
         toPalette(PaletteIndex(kTileHeroStart));
         key(kSpace);
       }},
      {[&](Shell& s) { return editing(s) && keys.empty(); },
       [&](Shell&) {
         for (int i = 0; i < 4; ++i) key(kRight);
         toPalette(PaletteIndex(kTileExit));
         key(kSpace);
       }},
      {[&](Shell& s) { return editing(s) && keys.empty(); },
       [&](Shell&) {
         key(kLeft);
         key(kLeft);
         toPalette(PaletteIndex(kGemFirst, Brush::Kind::kGem));
         key(kSpace);
         key('T');
       }},
      // Test-play: run right until the level is won and its panel is sent away.
      {[&](Shell& s) { return s.State().GameMode == 1 && keys.empty(); },
       [&](Shell&) { devices.PressKey(kScanRight); }},
      {[&](Shell& s) {
         // The won panel waits for a key: Return is tapped, down one frame and up the next.
         if (s.State().GameMode == 1 && s.Parts().world.Game().LevelWon) {
           devices.ReleaseKey(kScanRight);
           tapped = !tapped;
           if (tapped) {
             devices.PressKey(kScanReturn);
           } else {
             devices.ReleaseKey(kScanReturn);
           }
         }
         return s.State().GameMode == editor::kEditorMode;
       },
       [&](Shell&) {
         devices.ReleaseAllKeys();
         wonInEditor = editorScreen->LastRunWon();
         offered = editorScreen->CurrentMode() == EditorScreen::Mode::kQuestion
                       ? editorScreen->QuestionChoices()
                       : std::vector<std::string>{};
         key('K');
       }},
      // Kept as the proof: saved with the pack, and the pack list counts it.
      {[&](Shell& s) { return editing(s) && keys.empty(); },
       [&](Shell&) {
         provenInEditor = editor::Proven(editorScreen->Pack()->levels[0]);
         ctrlKey('S');
         key(kEscape);
       }},
      {[&](Shell& s) {
         return s.State().GameMode == editor::kEditorMode && keys.empty() &&
                editorScreen->CurrentMode() == EditorScreen::Mode::kPackList;
       },
       [&](Shell&) {
         listed = editor::ListMyPacks("Data/MyPacks");
         key(kEscape);
       }},
      // Back in the menu: the pack is among the Normal packs and plays from there.
      {[&](Shell& s) {
         const Menu& menu = s.Parts().menu;
         return s.State().GameMode == 0 && menu.Built() && menu.Fade() >= 100 &&
                menu.PanelX() == 400 && keys.empty();
       },
       [&](Shell& s) {
         Progress& progress = s.Parts().progress;
         progress.SetCategory(kStandardCategory);
         const auto& names = progress.PackNames(kStandardCategory);
         for (std::size_t i = 0; i < names.size(); ++i) {
           if (names[i] == "Data\\MyPacks\\Keys test.lpk") ownPack = static_cast<int>(i);
         }
         if (ownPack < 0) return;
         s.Parts().menu.DoAction(0);  // Play
       }},
      // Normal, then the next-pack arrow until the level selection shows the new pack, then Go!
      {[&](Shell& s) { return s.Parts().menu.CurrentScreen() == Menu::kPacksScreen; },
       [&](Shell& s) { s.Parts().menu.DoAction(40); }},
      {[&](Shell& s) {
         Menu& menu = s.Parts().menu;
         if (menu.CurrentScreen() != Menu::kLevelScreen) return false;
         if (s.Parts().progress.CurrentPack() < ownPack) menu.DoAction(51);
         return s.Parts().progress.CurrentPack() == ownPack;
       },
       [&](Shell& s) {
         EXPECT_EQ(s.Parts().progress.LevelCount(ownPack), 1);
         s.Parts().menu.DoAction(10);
       }},
  };
  std::size_t next = 0;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    if (!keys.empty()) {
      shell.Parts().window.Post(keys.front());
      keys.pop_front();
    }
    if (next < steps.size() && steps[next].ready(shell)) {
      steps[next].act(shell);
      ++next;
    }
    if (shell.State().GameMode == 1 && ownPack >= 0 &&
        shell.Parts().progress.CurrentPack() == ownPack && !shell.State().LevelStartPending) {
      startedOwnPack = true;
      shell.Parts().window.Post({WindowMessage::kClose});
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_GE(next, 9u) << "stopped at step " << next;
  EXPECT_TRUE(wonInEditor);
  EXPECT_EQ(offered, (std::vector<std::string>{"Keep as proof", "Not now"}));
  EXPECT_TRUE(provenInEditor);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].levels, 1);
  EXPECT_EQ(listed[0].proven, 1);
  EXPECT_TRUE(fs::exists("Data/MyPacks/Keys test.lpk"));
  EXPECT_GE(ownPack, 0);
  EXPECT_TRUE(startedOwnPack);

  // The saved proof is a replay of the saved pack that the checker plays to its recorded win.
  ApplicationSetup check;
  check.commandLine.headless = true;
  check.commandLine.check = true;
  check.commandLine.replay = (fs::current_path() / "Data/MyPacks/Keys test.proofs/01.vrp").string();
  ReplayReport report;
  check.replayReport = &report;
  EXPECT_EQ(RunApplication(check), 0) << report.message;
  EXPECT_TRUE(report.played.won);
}

// The mouse on the editing screen of the real program: a click on a palette entry chooses it, a
// click on a cell paints it, a drag fills the rectangle it spans, the right button erases and the
// middle button picks.
TEST(EditorPlayTest, TheMousePaintsFillsErasesAndPicks) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 400);
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  constexpr int kCell = EditorScreen::kCell;
  const int ladder = editor::PaletteIndexOf({Brush::Kind::kTile, kTileLadder});
  // One line per frame: where the cursor is and which buttons are down (left, right, middle).
  struct Frame {
    int x, y;
    bool left, right, middle;
  };
  auto at = [](int column, int row) { return std::pair(column * kCell + 5, row * kCell + 5); };
  // Named copies: not every compiler we build with lets a lambda capture a structured binding.
  const int c2x = at(2, 2).first;
  const int r2y = at(2, 2).second;
  const auto [c4x, r1y] = at(4, 1);
  const auto [c6x, r3y] = at(6, 3);
  const auto [c5x, r2y5] = at(5, 2);
  const std::vector<Frame> script = {
      {700, 4 + ladder * 20 + 9, true, false, false},  // the ladder's palette line
      {700, 4 + ladder * 20 + 9, false, false, false},
      {c2x, r2y, false, false, false},  // a click on one cell
      {c2x, r2y, true, false, false},
      {c2x, r2y, false, false, false},
      {c4x, r1y, false, false, false},  // a drag from (4, 1) to (6, 3)
      {c4x, r1y, true, false, false},
      {c6x, r3y, true, false, false},
      {c6x, r3y, false, false, false},
      {c5x, r2y5, false, false, false},  // the right button on (5, 2)
      {c5x, r2y5, false, true, false},
      {c5x, r2y5, false, false, false},
      {0, 0, false, false, false},  // the palette moves off the ladder ...
  };
  std::size_t next = 0;
  int settle = 0;
  EditorScreen* screen = nullptr;
  int camC = -1, camR = -1;
  editor::LevelDocument before, after;
  int paletteAfterPick = -1;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode ||
        screen->CurrentMode() != EditorScreen::Mode::kEditing || ++settle < 3) {
      return;
    }
    if (next == 0) {
      before = screen->Pack()->levels[0].level;
      camC = screen->CameraColumn();
      camR = screen->CameraRow();
    }
    if (next < script.size()) {
      const Frame& f = script[next++];
      shell.Parts().input.SetCursor(f.x, f.y);
      devices.SetMouseButton(0, f.left);
      devices.SetMouseButton(1, f.right);
      devices.SetMouseButton(2, f.middle);
      if (next == script.size()) {
        // ... and the middle button on the painted cell picks the ladder again.
        shell.Parts().window.Post({WindowMessage::kKeyDown, kTab});
      }
      return;
    }
    if (next == script.size()) {
      shell.Parts().input.SetCursor(c2x, r2y);
      devices.SetMouseButton(2, true);
      ++next;
      return;
    }
    devices.SetMouseButton(2, false);
    after = screen->Pack()->levels[0].level;
    paletteAfterPick = screen->PaletteIndex();
    shell.Parts().window.Post({WindowMessage::kClose});
  };
  ASSERT_EQ(RunApplication(setup), 0);
  ASSERT_GT(next, script.size());
  auto tile = [&](int column, int row) { return editor::TileAt(after, camC + column, camR + row); };
  EXPECT_EQ(tile(2, 2), kTileLadder);
  for (int c = 4; c <= 6; ++c) {
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(tile(c, r), c == 5 && r == 2 ? kTileEmpty : kTileLadder) << c << "," << r;
    }
  }
  EXPECT_EQ(tile(3, 2), editor::TileAt(before, camC + 3, camR + 2));  // between them: untouched
  EXPECT_EQ(paletteAfterPick, ladder);
}

// The controller alone: the stick moves the cell cursor, dig left places the chosen tile, dig
// right erases, use-item steps the palette.
TEST(EditorPlayTest, TheControllerMovesPlacesAndErases) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  devices.PlugJoystick(true);
  ApplicationSetup setup = HeadlessRun(clock, devices, 400);
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  const GameBindings bindings = LoadBindings();
  ASSERT_GE(bindings.JoyDigLeft, 0);
  ASSERT_GE(bindings.JoyUseItem, 0);
  int frame = 0;
  int startColumn = -1, startRow = -1, startPalette = -1;
  int movedColumn = -1, palette = -1;
  uint16_t placed = 0, erased = 1;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode ||
        screen->CurrentMode() != EditorScreen::Mode::kEditing) {
      return;
    }
    const auto tileAtCursor = [&] {
      return editor::TileAt(screen->Pack()->levels[0].level, screen->CursorColumn(),
                            screen->CursorRow());
    };
    switch (++frame) {
      case 3:
        startColumn = screen->CursorColumn();
        startRow = screen->CursorRow();
        startPalette = screen->PaletteIndex();
        devices.SetJoystickAxes(1000, 0);
        break;
      case 4:
        devices.SetJoystickAxes(0, 0);
        break;
      case 5:
        movedColumn = screen->CursorColumn();
        devices.SetJoystickButton(bindings.JoyUseItem, true);
        break;
      case 6:
        devices.SetJoystickButton(bindings.JoyUseItem, false);
        break;
      case 7:
        palette = screen->PaletteIndex();
        devices.SetJoystickButton(bindings.JoyDigLeft, true);
        break;
      case 8:
        devices.SetJoystickButton(bindings.JoyDigLeft, false);
        break;
      case 9:
        placed = tileAtCursor();
        devices.SetJoystickButton(bindings.JoyDigRight, true);
        break;
      case 10:
        devices.SetJoystickButton(bindings.JoyDigRight, false);
        break;
      case 11:
        erased = tileAtCursor();
        shell.Parts().window.Post({WindowMessage::kClose});
        break;
      default:
        break;
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(movedColumn, startColumn + 1);
  EXPECT_EQ(palette, startPalette + 1);
  EXPECT_EQ(placed, editor::Palette()[static_cast<std::size_t>(palette)].brush.code);
  EXPECT_EQ(erased, kTileEmpty);
  EXPECT_GE(startRow, 0);
}

// Closing the window with unsaved changes asks first: Cancel (a click on its button) keeps the
// game running with the pack open; closing again and answering Save writes the pack and then
// closes the window, long before the run's frame limit.
TEST(EditorPlayTest, ClosingTheWindowWithUnsavedChangesAsksAndSaves) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  constexpr long kFrameLimit = 3000;
  ApplicationSetup setup = HeadlessRun(clock, devices, kFrameLimit);
  // A copy of a shipped pack: changed (and so unsaved) from the start.
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  int step = 0;
  long lastFrame = 0;
  std::vector<std::string> choices;
  bool keptAfterCancel = false;
  EditorScreen::Button cancel{};
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    lastFrame = shell.FramesRun();
    EditorScreen* screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode) return;
    const auto mode = screen->CurrentMode();
    switch (step) {
      case 0:
        if (mode != EditorScreen::Mode::kEditing) return;
        shell.Parts().window.Post({WindowMessage::kClose});
        break;
      case 1: {
        if (mode != EditorScreen::Mode::kQuestion) return;
        choices = screen->QuestionChoices();
        for (const auto& button : screen->Buttons()) {
          if (button.label == "Cancel") cancel = button;
        }
        shell.Parts().input.SetCursor(static_cast<int>(cancel.x + cancel.width / 2),
                                      static_cast<int>(cancel.y + cancel.height / 2));
        devices.SetMouseButton(0, true);
        break;
      }
      case 2:
        devices.SetMouseButton(0, false);
        break;
      case 3:
        keptAfterCancel = mode == EditorScreen::Mode::kEditing && screen->Pack() != nullptr;
        shell.Parts().window.Post({WindowMessage::kClose});
        break;
      case 4:
        if (mode != EditorScreen::Mode::kQuestion) return;
        shell.Parts().window.Post({WindowMessage::kKeyDown, 'S'});
        break;
      default:
        return;
    }
    ++step;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(step, 5);
  EXPECT_EQ(choices, (std::vector<std::string>{"Save", "Don't save", "Cancel"}));
  EXPECT_GT(cancel.width, 0);
  EXPECT_TRUE(keptAfterCancel);
  // Named after the pack's own name, as its card shows it.
  EXPECT_TRUE(fs::exists("Data/MyPacks/First steps copy.lpk"));
  EXPECT_LT(lastFrame, kFrameLimit - 100) << "the window did not close after saving";
}

// Closing the window while a level is test-played comes back to the editor and asks there;
// "Don't save" then closes the window.
TEST(EditorPlayTest, ClosingTheWindowDuringTestPlayAsksInTheEditor) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  constexpr long kFrameLimit = 3000;
  ApplicationSetup setup = HeadlessRun(clock, devices, kFrameLimit);
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  int step = 0;
  long lastFrame = 0;
  bool askedInEditor = false;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    lastFrame = shell.FramesRun();
    EditorScreen* screen = shell.Parts().editor;
    const int mode = shell.State().GameMode;
    if (step == 0 && mode == editor::kEditorMode &&
        screen->CurrentMode() == EditorScreen::Mode::kEditing) {
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'T'});
      ++step;
    } else if (step == 1 && mode == 1 && !shell.State().LevelStartPending) {
      shell.Parts().window.Post({WindowMessage::kClose});
      ++step;
    } else if (step == 2) {
      askedInEditor = mode == editor::kEditorMode && !screen->TestPlaying() &&
                      screen->CurrentMode() == EditorScreen::Mode::kQuestion;
      shell.Parts().window.Post({WindowMessage::kKeyDown, 'D'});
      ++step;
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_EQ(step, 3);
  EXPECT_TRUE(askedInEditor);
  EXPECT_LT(lastFrame, kFrameLimit - 100) << "Don't save did not close the window";
}

// Escape from the editing screen with unsaved changes asks too; "Don't save" (the controller's
// stick to it, then dig left) goes back to the pack list and writes nothing.
TEST(EditorPlayTest, EscapeWithUnsavedChangesAsksAndDontSaveWritesNothing) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  devices.PlugJoystick(true);
  ApplicationSetup setup = HeadlessRun(clock, devices, 400);
  setup.commandLine.edit = (fs::current_path() / "packs/standard/00_first_steps.lpk").string();
  const GameBindings bindings = LoadBindings();
  int step = 0;
  int frame = 0;
  bool asked = false;
  EditorScreen::Mode after = EditorScreen::Mode::kEditing;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    if (shell.State().GameMode != editor::kEditorMode) return;
    ++frame;
    switch (step) {
      case 0:
        if (screen->CurrentMode() != EditorScreen::Mode::kEditing) return;
        shell.Parts().window.Post({WindowMessage::kKeyDown, kEscape});
        break;
      case 1:
        asked = screen->CurrentMode() == EditorScreen::Mode::kQuestion;
        devices.SetJoystickAxes(1000, 0);  // from Save to Don't save
        break;
      case 2:
        devices.SetJoystickAxes(0, 0);
        break;
      case 3:
        devices.SetJoystickButton(bindings.JoyDigLeft, true);
        break;
      case 4:
        devices.SetJoystickButton(bindings.JoyDigLeft, false);
        break;
      case 5:
        after = screen->CurrentMode();
        shell.Parts().window.Post({WindowMessage::kClose});
        break;
      default:
        return;
    }
    ++step;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_TRUE(asked);
  EXPECT_EQ(after, EditorScreen::Mode::kPackList);
  std::error_code ec;
  int packs = 0;
  for (const auto& entry : fs::directory_iterator("Data/MyPacks", ec)) {
    packs += entry.path().extension() == ".lpk";
  }
  EXPECT_EQ(packs, 0);
}

// The mouse alone on the editor's buttons: New and Done make a pack under the proposed name, a
// click paints the hero in, Save asks about the level's problems and Yes saves it anyway, and
// Back leaves the saved pack without a question.
TEST(EditorPlayTest, TheMouseAloneMakesAndSavesAPackWithTheButtons) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 3000);
  setup.commandLine.edit.clear();
  using Mode = EditorScreen::Mode;
  // Each step waits for its screen, then clicks a button (by its label) or a point.
  struct Click {
    Mode mode;
    const char* label;  // null: the point below
    int x, y;
  };
  const int hero = PaletteIndex(kTileHeroStart);
  const std::vector<Click> clicks = {
      {Mode::kPackList, "New", 0, 0},
      {Mode::kTyping, "Done", 0, 0},
      {Mode::kEditing, nullptr, 700, 4 + hero * 20 + 9},  // the hero start in the palette
      {Mode::kEditing, nullptr, 2 * EditorScreen::kCell + 5, 5 * EditorScreen::kCell + 5},
      {Mode::kEditing, "Save", 0, 0},
      {Mode::kQuestion, "Yes", 0, 0},
      {Mode::kEditing, "Back", 0, 0},
  };
  std::size_t next = 0;
  int held = 0;
  Mode last = Mode::kEditing;
  int paintedColumn = -1, paintedRow = -1;
  MenuToEditor toEditor;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    if (toEditor.Step(shell) || shell.State().GameMode != editor::kEditorMode) return;
    if (held > 0) {
      if (--held == 0) devices.SetMouseButton(0, false);
      return;
    }
    if (next == clicks.size()) {
      last = screen->CurrentMode();
      shell.Parts().window.Post({WindowMessage::kClose});
      ++next;
      return;
    }
    if (next > clicks.size() || screen->CurrentMode() != clicks[next].mode) return;
    int x = clicks[next].x, y = clicks[next].y;
    if (clicks[next].label != nullptr) {
      bool found = false;
      for (const auto& button : screen->Buttons()) {
        if (button.label != clicks[next].label) continue;
        x = static_cast<int>(button.x + button.width / 2);
        y = static_cast<int>(button.y + button.height / 2);
        found = true;
      }
      ASSERT_TRUE(found) << clicks[next].label;
    }
    if (next == 3) {
      paintedColumn = screen->CameraColumn() + 2;
      paintedRow = screen->CameraRow() + 5;
    }
    shell.Parts().input.SetCursor(x, y);
    devices.SetMouseButton(0, true);
    held = 2;
    ++next;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_GT(next, clicks.size()) << "stopped at click " << next;
  EXPECT_EQ(last, Mode::kPackList);
  editor::PackDocument saved;
  std::string error;
  ASSERT_TRUE(editor::LoadPack("Data/MyPacks/My levels.lpk", saved, error)) << error;
  EXPECT_EQ(editor::TileAt(saved.levels[0].level, paintedColumn, paintedRow), kTileHeroStart);
}

// The controller alone from the pack list: the stick lights New, dig left presses it and takes
// the proposed name; on the editing screen its Escape offers Save, and a level with problems is
// saved after one more question.
TEST(EditorPlayTest, TheControllerAloneMakesAndSavesAPack) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  devices.PlugJoystick(true);
  ApplicationSetup setup = HeadlessRun(clock, devices, 3000);
  const GameBindings bindings = LoadBindings();
  using Mode = EditorScreen::Mode;
  // Each step waits for its screen, then holds a button (or the stick right) for one frame.
  struct Push {
    Mode mode;
    int button;  // -1: the stick to the right
  };
  const std::vector<Push> pushes = {
      {Mode::kPackList, -1},                   // New lit
      {Mode::kPackList, bindings.JoyDigLeft},  // pressed
      {Mode::kTyping, bindings.JoyDigLeft},    // the proposed name taken
      {Mode::kEditing, bindings.JoyESC},       // what the controller lacks
      {Mode::kQuestion, -1},                   // Save lit
      {Mode::kQuestion, bindings.JoyDigLeft},  // saving finds no hero ...
      {Mode::kQuestion, bindings.JoyDigLeft},  // ... and Yes saves anyway
  };
  std::size_t next = 0;
  bool held = false;
  int editorFrames = 0;
  std::vector<std::string> menu;
  setup.commandLine.edit.clear();
  MenuToEditor toEditor;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    if (toEditor.Step(shell)) return;
    if (shell.State().GameMode != editor::kEditorMode || ++editorFrames < 3) return;
    EditorScreen* screen = shell.Parts().editor;
    if (held) {
      devices.SetJoystickAxes(0, 0);
      for (const Push& p : pushes) {
        if (p.button >= 0) devices.SetJoystickButton(p.button, false);
      }
      held = false;
      return;
    }
    if (next == pushes.size()) {
      shell.Parts().window.Post({WindowMessage::kClose});
      ++next;
      return;
    }
    if (next > pushes.size() || screen->CurrentMode() != pushes[next].mode) return;
    if (next == 4) menu = screen->QuestionChoices();
    if (pushes[next].button < 0) {
      devices.SetJoystickAxes(1000, 0);
    } else {
      devices.SetJoystickButton(pushes[next].button, true);
    }
    held = true;
    ++next;
  };
  ASSERT_EQ(RunApplication(setup), 0);
  EXPECT_GT(next, pushes.size()) << "stopped at push " << next;
  EXPECT_EQ(menu, (std::vector<std::string>{"Test-play", "Save", "Back", "Cancel"}));
  EXPECT_TRUE(fs::exists("Data/MyPacks/My levels.lpk"));
}

}  // namespace
}  // namespace vantrel
