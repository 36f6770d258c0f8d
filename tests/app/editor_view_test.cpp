// The editing view in the real program, headless: the level's objects are drawn with the game's
// own pictures of them, not as letter squares; only what the game never draws keeps its mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/editor_run.h"
#include "app/shell.h"
#include "editor/editor_screen.h"
#include "editor/palette.h"
#include "level/tile_codes.h"
#include "platform/window.h"
#include "render/renderer.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using editor::EditorScreen;
using platform::WindowMessage;
using namespace editor_run;

constexpr int kObjectRow = 27;  // the row above the floor, the view's row 11

struct Shown {
  char symbol;    // in the level text
  uint16_t code;  // the tile it stands for
  int column;
  bool pictured;  // drawn with a picture of the game's; else it keeps its letter square
};

const Shown kShown[] = {
    {'P', kTileHeroStart, 1, true},         {'0', kSpawnChaserFirst, 3, true},
    {'<', kSpawnWalkerLeft, 5, true},       {'E', kTileExit, 7, true},
    {'D', kTileLockedExit, 9, true},        {'A', kTileTeleportInFirst, 11, true},
    {'a', kTileTeleportOutFirst, 13, true}, {')', kRespawnPointFirst, 15, false},
};

// Two levels alike but for the objects of kShown, which only the first holds.
void WriteLevels(const fs::path& folder) {
  fs::create_directories(folder);
  for (int level = 1; level <= 2; ++level) {
    // Out of the view: the key, and the second level's hero start.
    std::string objects(40, '.');
    objects[20] = 'K';
    if (level == 1) {
      for (const Shown& shown : kShown)
        objects[static_cast<std::size_t>(shown.column)] = shown.symbol;
    } else {
      objects[30] = 'P';
    }
    std::string text = "name: Objects " + std::to_string(level) + "\nworld: 0\n\ntiles:\n";
    for (int row = 0; row < kObjectRow; ++row) text += std::string(40, '.') + "\n";
    text += objects + "\n" + std::string(40, '=') + "\n" + std::string(40, 'X') + "\n\ngems:\n";
    for (int row = 0; row < 30; ++row) {
      text += (row == kObjectRow ? std::string(25, '.') + "1" + std::string(14, '.')
                                 : std::string(40, '.')) +
              "\n";
    }
    std::ofstream(folder / ("0" + std::to_string(level) + ".lvl")) << text;
  }
  std::ofstream(folder / "README.md") << "# Objects\n\nThe editing view's objects.\n";
}

TEST(EditorViewTest, ObjectsAreDrawnWithTheGamesPictures) {
  testing::ProgramFolderCopy folder;
  platform::ManualClock clock(1);
  ScriptedInputSource devices;
  ApplicationSetup setup = HeadlessRun(clock, devices, 600);
  WriteLevels("objects");
  setup.commandLine.edit = (fs::current_path() / "objects").string();
  std::vector<uint32_t> withObjects, without;
  int frames = 0;
  int cameraColumn = -1, cameraRow = -1;
  setup.afterFrame = [&](Shell& shell) {
    clock.Advance(16);
    EditorScreen* screen = shell.Parts().editor;
    if (screen == nullptr || screen->CurrentMode() != EditorScreen::Mode::kEditing) return;
    ++frames;
    if (frames == 5) {
      cameraColumn = screen->CameraColumn();
      cameraRow = screen->CameraRow();
      shell.Parts().renderer.ReadScreen(withObjects);
      shell.Parts().window.Post({WindowMessage::kKeyDown, kPageDown});
      shell.Parts().window.Post({WindowMessage::kKeyUp, kPageDown});
    } else if (frames == 10) {
      EXPECT_EQ(screen->LevelIndex(), 1);
      shell.Parts().renderer.ReadScreen(without);
      shell.Parts().window.Post({WindowMessage::kClose});
    }
  };
  ASSERT_EQ(RunApplication(setup), 0);
  ASSERT_EQ(withObjects.size(), 800u * 600u);
  ASSERT_EQ(without.size(), withObjects.size());
  ASSERT_EQ(cameraColumn, 0);
  ASSERT_EQ(cameraRow, 16);
  for (const Shown& shown : kShown) {
    const editor::PaletteEntry* entry = editor::EntryForTile(shown.code);
    ASSERT_NE(entry, nullptr);
    // The cell and the one above it, where a picture taller than a cell reaches; a mark or a
    // tag takes the cell's top left corner.
    const int x0 = shown.column * EditorScreen::kCell;
    const int cellTop = (kObjectRow - cameraRow) * EditorScreen::kCell;
    int changed = 0, markColour = 0;
    for (int y = cellTop - EditorScreen::kCell; y < cellTop + EditorScreen::kCell; ++y) {
      for (int x = x0; x < x0 + EditorScreen::kCell; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x);
        const bool inCorner = x < x0 + 28 && y >= cellTop && y < cellTop + 20;
        if (inCorner) {
          if ((withObjects[i] & 0xFFFFFF) == (entry->colour & 0xFFFFFF)) ++markColour;
        } else if ((withObjects[i] & 0xFFFFFF) != (without[i] & 0xFFFFFF)) {
          ++changed;
        }
      }
    }
    SCOPED_TRACE(entry->label);
    if (shown.pictured) {
      EXPECT_GT(changed, 150) << "no picture of the game's";
    } else {
      EXPECT_LT(changed, 20) << "the game draws nothing here";
      EXPECT_GT(markColour, 200) << "its mark is gone";
    }
  }
}

}  // namespace
}  // namespace vantrel
