// Drawing the editor: the level through the game's own map and objects, then the editor's marks,
// palette and status lines over it.
#include <algorithm>
#include <iterator>
#include <utility>

#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "editor/palette.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world.h"

namespace vantrel::editor {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kYellow = 0xFFFFE060;
constexpr uint32_t kGrey = 0xFFB0B0B0;
constexpr uint32_t kRed = 0xFFFF6060;
// The palette and the status lines stand beside the level, not over it: nothing shows through.
constexpr uint32_t kSideBacking = 0xFF182030;
constexpr int kViewWidth = EditorScreen::kViewColumns * EditorScreen::kCell;  // 640
constexpr int kViewHeight = EditorScreen::kViewRows * EditorScreen::kCell;    // 560
constexpr double kSmall = 0.55;  // text scale of the palette and status lines
// The row under the palette with the view's scroll arrows; their caption takes its left part.
constexpr double kScrollRowY = 4 + EditorScreen::kPaletteLines * 20 + 2;
constexpr double kScrollCaptionWidth = 53;  // pixels
constexpr const char* kWorldNames[3] = {"Desert temple", "Ruins by the sea", "Ice cave"};

// The cells whose content the game never draws (a hidden ladder, a respawn point, a bonus drop
// cell) or draws as something else (a false block): the editor marks them so the player sees
// what is there.
bool NeedsMark(uint16_t tile) {
  return tile == kTileHiddenLadder || tile == kTileFalseBlock || IsRespawnPoint(tile) ||
         tile == kBonusDropMarker;
}

// What the view draws with the game's pictures of it (DrawObjects).
bool IsObject(uint16_t tile) {
  return tile == kTileHeroStart || IsChaserSpawn(tile) || IsWalkerSpawn(tile) ||
         tile == kTileExit || tile == kTileLockedExit || IsTeleportIn(tile) || IsTeleportOut(tile);
}

// The small tag on an object drawn with the game's picture where codes still look alike: the
// chaser's number (where it comes back), a walker's way (its picture faces the player), a seeker
// beside a walker, a teleport's pair. Empty for the rest.
std::string TagOf(uint16_t tile, const std::string& mark) {
  if (IsChaserSpawn(tile)) return mark.substr(1);  // "C3" -> "3"
  if (tile == kSpawnWalkerLeft) return "<";
  if (tile == kSpawnWalkerRight) return ">";
  if (tile == kSpawnSeekerLeft) return "S<";
  if (tile == kSpawnSeekerRight) return "S>";
  if (IsTeleportIn(tile) || IsTeleportOut(tile)) return mark;
  return {};
}

// A row of buttons of one width, centred on `centre`.
void Row(std::vector<EditorScreen::Button>& buttons, double centre, double y, double width,
         double height, const std::vector<std::pair<std::string, int>>& labelsAndKeys) {
  constexpr double kGap = 12;
  const double count = static_cast<double>(labelsAndKeys.size());
  double x = centre - (count * width + (count - 1) * kGap) / 2;
  for (const auto& [label, key] : labelsAndKeys) {
    buttons.push_back({x, y, width, height, label, key});
    x += width + kGap;
  }
}

}  // namespace

std::vector<EditorScreen::Button> EditorScreen::Buttons() const {
  std::vector<Button> buttons;
  switch (mode_) {
    case Mode::kQuestion: {
      std::vector<std::pair<std::string, int>> choices;
      for (std::size_t i = 0; i < questionChoices_.size(); ++i) {
        choices.emplace_back(questionChoices_[i], questionKeys_[i]);
      }
      Row(buttons, 400, 305, choices.size() > 3 ? 150 : 160, 34, choices);
      break;
    }
    case Mode::kTyping:
      Row(buttons, 400, 338, 140, 30, {{"Done", kEnter}, {"Cancel", kEscape}});
      break;
    case Mode::kHelp:
      Row(buttons, 400, 524, 140, 30, {{"Close", kEscape}});
      break;
    case Mode::kPackList:
      Row(buttons, 400, 536, 100, 28,
          {{"New", 'N'},
           {"Open", kEnter},
           {"Rename", 'R'},
           {"Delete", kDelete},
           {"Edit a copy", 'C'},
           {"Help", kF1},
           {"Back", kEscape}});
      break;
    case Mode::kEditing: {
      // Two columns under the palette.
      const std::pair<const char*, int> keys[] = {
          {"Test-play", 'T'}, {"Save", 'S'},           {"Undo", 'Z'},
          {"Redo", 'Y'},      {"Prev level", kPageUp}, {"Next level", kPageDown},
          {"New level", 'N'}, {"Name", kF2},           {"World", 'W'},
          {"Grid", 'G'},      {"Help", kF1},           {"Back", kEscape}};
      double top = kScrollRowY;
      // First the view's scroll arrows, after their caption (DrawPalette).
      const std::pair<const char*, int> arrows[] = {
          {"<", kLeft}, {"^", kUp}, {"v", kDown}, {">", kRight}};
      for (std::size_t i = 0; i < std::size(arrows); ++i) {
        buttons.push_back({kViewWidth + kScrollCaptionWidth + static_cast<double>(i) * 27, top, 25,
                           20, arrows[i].first, arrows[i].second, false, true});
      }
      top += 22;
      for (std::size_t i = 0; i < std::size(keys); ++i) {
        const double x = kViewWidth + 3 + static_cast<double>(i % 2) * 78;
        const double y = top + static_cast<double>(i / 2) * 22;
        const bool ctrl = keys[i].second == 'S' || keys[i].second == 'Z' || keys[i].second == 'Y';
        buttons.push_back({x, y, 76, 20, keys[i].first, keys[i].second, ctrl});
      }
      break;
    }
  }
  return buttons;
}

int EditorScreen::ButtonAt(int x, int y) const {
  const std::vector<Button> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Button& b = buttons[i];
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return static_cast<int>(i);
  }
  return -1;
}

void EditorScreen::DrawButtons() {
  const std::vector<Button> buttons = Buttons();
  const int over =
      parts_.input.HasMouse() ? ButtonAt(parts_.input.CursorX(), parts_.input.CursorY()) : -1;
  const double scale = mode_ == Mode::kEditing ? 0.4 : 0.5;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Button& b = buttons[i];
    // One button is lit: the choice Enter would take, which the mouse moves onto the button it
    // goes over; with no choice to make, the button under the mouse.
    const int index = static_cast<int>(i);
    const bool lit = mode_ == Mode::kQuestion ? index == questionChoice_
                     : mode_ == Mode::kPackList
                         ? index == litButton_ || (litButton_ < 0 && index == over)
                         : index == over;
    DrawBox(b.x, b.y, b.width, b.height, lit ? 0xFFE0C060 : 0xFF506080);
    DrawBox(b.x + 2, b.y + 2, b.width - 4, b.height - 4, lit ? 0xFF705818 : 0xFF243048);
    DrawLabel(b.label, b.x + b.width / 2, b.y + b.height / 2, scale, lit ? kYellow : kWhite, true);
  }
}

void EditorScreen::DrawBox(double x, double y, double width, double height, uint32_t colour) {
  DrawFilledBox(parts_.renderer, white_, x, y, width, height, colour);
}

void EditorScreen::DrawDialog(double x, double y, double width, double height, uint32_t fill) {
  // What lies under a dialog is dimmed, and the dialog stands on it in a frame of its own: the
  // screen behind never reads as part of it.
  DrawBox(0, 0, 800, 600, 0xB0000000);
  DrawBox(x - 3, y - 3, width + 6, height + 6, 0xFFE0C060);
  DrawBox(x, y, width, height, fill);
}

void EditorScreen::DrawLabel(const std::string& text, double x, double y, double scale,
                             uint32_t colour, bool centred) {
  font_.DrawText(text, x, y, scale, 1, centred ? 1 : 0, colour);
}

void EditorScreen::Draw() {
  Renderer& renderer = parts_.renderer;
  renderer.Clear(0xFF000000);
  renderer.BeginScene();
  if (mode_ == Mode::kPackList ||
      ((mode_ == Mode::kTyping || mode_ == Mode::kQuestion || mode_ == Mode::kHelp) &&
       modeBeforeOverlay_ == Mode::kPackList)) {
    DrawPackList();
  } else if (pack_) {
    DrawEditing();
  }
  if (mode_ == Mode::kTyping) {
    DrawDialog(100, 230, 600, 152, 0xFF1C2A44);
    // The name goes into a field of its own, so that it reads as something to type into.
    DrawBox(114, 274, 572, 32, 0xFF080C14);
    const char* what = typing_ == Typing::kLevelName ? "Name of the level:"
                       : typing_ == Typing::kNewPack ? "Name of the new pack:"
                                                     : "New name of the pack:";
    DrawLabel(what, 120, 255, 0.7, kYellow);
    std::string typed;
    for (char16_t c : typed_) typed += c < 0x80 ? static_cast<char>(c) : '?';
    // A proposed name is shown marked, as one the first key typed replaces.
    if (typedIsProposal_) DrawBox(116, 276, font_.MeasureText(0.8, typed) + 8, 28, 0xFF406080);
    DrawLabel(typed + "_", 120, 290, 0.8, kWhite);
    DrawLabel(typedIsProposal_ ? "Type a name, or Enter takes this one.   Escape: cancel"
                               : "Enter: done   Escape: cancel",
              120, 320, kSmall, kGrey);
  } else if (mode_ == Mode::kQuestion) {
    // An offer is blue; a question about losing or replacing something is red.
    DrawDialog(60, 230, 680, 130, question_ == Question::kKeepProof ? 0xFF1C2A44 : 0xFF3A1C1C);
    DrawLabel(questionText_, 400, 268, 0.6, kWhite, true);
  } else if (mode_ == Mode::kHelp) {
    DrawHelp();
  }
  DrawButtons();
  DrawMouseCursor();
  renderer.EndScene();
}

void EditorScreen::DrawPackList() {
  DrawBox(0, 0, 800, 600, 0xFF101820);
  DrawLabel("Level editor: your packs", 400, 40, 1.0, kYellow, true);
  DrawLabel(
      "Up/Down choose   Enter open   N new   R rename   Del delete   C edit a copy   F1 help   "
      "Esc back",
      400, 80, 0.5, kGrey, true);
  int row = 0;
  const int top = PackListTop();
  auto line = [&](const std::string& text, uint32_t colour) {
    const double y = 110 + (row - top) * 26;
    if (row >= top && row < top + kPackListLines) {
      if (row == listRow_) DrawBox(40, y, 720, 24, 0x80406080);
      DrawLabel(text, 56, y + 12, 0.6, colour);
    }
    ++row;
  };
  for (const MyPackEntry& entry : ownPacks_) {
    if (!entry.damage.empty()) {
      line(entry.stem + "  -  damaged: " + entry.damage, kRed);
    } else {
      line(entry.stem + "  -  " + std::to_string(entry.levels) +
               (entry.levels == 1 ? " level, " : " levels, ") + std::to_string(entry.proven) +
               " of " + std::to_string(entry.levels) + " proven",
           kWhite);
    }
  }
  if (ownPacks_.empty() && message_.empty()) {
    DrawLabel(
        "No packs of your own yet: New makes one, or open a pack that comes with the game to "
        "edit a copy.",
        400, 580, 0.5, kWhite, true);
  }
  for (const ShippedPack& shipped : shippedPacks_) {
    line(shipped.name + (shipped.easy ? "  -  Easy" : "  -  Normal") +
             ", comes with the game (Open edits a copy)",
         kGrey);
  }
  if (!message_.empty()) DrawLabel(message_, 400, 580, 0.5, kYellow, true);
}

void EditorScreen::DrawEditing() {
  GameState& game = parts_.game;
  game.CameraX = cameraColumn_ * kCell;
  game.CameraY = cameraRow_ * kCell;
  if (viewLoaded_) {
    parts_.levelMap.RenderLayer(0);
    parts_.levelMap.RenderLayer(1);
    parts_.world.RenderLayer(1);
    parts_.levelMap.RenderLayer(2);
  }
  // In place of the world's top layer: before play it shows neither the hero nor the chasers
  // (they have yet to appear) nor an exit (the gems are still there).
  DrawObjects();
  DrawMarks();
  if (grid_) DrawGrid();
  DrawCursorAndSelection();
  DrawPalette();
  DrawStatus();
}

void EditorScreen::DrawMarks() {
  const LevelDocument& level = Level();
  for (int c = 0; c < kViewColumns; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      const int column = cameraColumn_ + c;
      const int row = cameraRow_ + r;
      const uint16_t tile = TileAt(level, column, row);
      const double x = c * kCell;
      const double y = r * kCell;
      const PaletteEntry* entry = EntryForTile(tile);
      const bool pictured = HasPicture(tile);
      if (entry != nullptr && pictured) {
        const std::string tag = TagOf(tile, entry->mark);
        if (!tag.empty()) {
          const double width = 6 + 8 * static_cast<double>(tag.size());
          DrawBox(x + 1, y + 1, width, 13, entry->colour);
          DrawLabel(tag, x + 1 + width / 2, y + 7.5, 0.36, 0xFF000000, true);
        }
      } else if (entry != nullptr && (NeedsMark(tile) || (!pictured && IsObject(tile)))) {
        // Also an object whose pictures did not load: its letter says what is there.
        DrawBox(x + 2, y + 2, 24, 16, entry->colour);
        DrawLabel(entry->mark, x + 14, y + 10, 0.45, 0xFF000000, true);
      }
      const uint16_t gem = GemAt(level, column, row);
      if (gem != 0 && tile != kTileEmpty) {
        // A gem inside a block is hidden in play: the editor shows it is there.
        DrawBox(x + 26, y + 26, 12, 12, 0xC0000000);
        DrawLabel(std::to_string(gem - kGemFirst + 1), x + 32, y + 32, 0.4, kYellow, true);
      }
    }
  }
}

void EditorScreen::DrawGrid() {
  for (int c = 0; c <= kViewColumns; ++c) DrawBox(c * kCell, 0, 1, kViewHeight, 0x50FFFFFF);
  for (int r = 0; r <= kViewRows; ++r) DrawBox(0, r * kCell, kViewWidth, 1, 0x50FFFFFF);
}

void EditorScreen::DrawCursorAndSelection() {
  auto outline = [this](int c0, int r0, int c1, int r1, uint32_t colour) {
    const double x0 = (std::min(c0, c1) - cameraColumn_) * kCell;
    const double y0 = (std::min(r0, r1) - cameraRow_) * kCell;
    const double w = (std::abs(c1 - c0) + 1) * kCell;
    const double h = (std::abs(r1 - r0) + 1) * kCell;
    DrawBox(x0, y0, w, 3, colour);
    DrawBox(x0, y0 + h - 3, w, 3, colour);
    DrawBox(x0, y0, 3, h, colour);
    DrawBox(x0 + w - 3, y0, 3, h, colour);
  };
  if (dragButton_ >= 0) {
    outline(dragColumn_, dragRow_, cursorColumn_, cursorRow_, dragButton_ == 1 ? kRed : kYellow);
  } else if (mark_) {
    outline(mark_->first, mark_->second, cursorColumn_, cursorRow_, 0xFF60FF60);
  }
  outline(cursorColumn_, cursorRow_, cursorColumn_, cursorRow_, kWhite);
  // A teleport's partner is shown with it.
  const uint16_t tile = TileAt(Level(), cursorColumn_, cursorRow_);
  if (IsTeleportIn(tile) || IsTeleportOut(tile)) {
    const uint16_t partner =
        IsTeleportIn(tile) ? tile + kTeleportPairOffset : tile - kTeleportPairOffset;
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (TileAt(Level(), column, row) == partner) outline(column, row, column, row, 0xFFC060FF);
      }
    }
  }
}

void EditorScreen::DrawPalette() {
  DrawBox(kViewWidth, 0, 800 - kViewWidth, kViewHeight, kSideBacking);
  const std::vector<PaletteEntry>& palette = Palette();
  const int count = static_cast<int>(palette.size());
  const int first = PaletteFirstShown();
  for (int line = 0; line < kPaletteLines; ++line) {
    const int index = first + line;
    if (index < 0 || index >= count) continue;
    const PaletteEntry& entry = palette[static_cast<std::size_t>(index)];
    const double y = 4 + line * 20;
    if (index == paletteIndex_) DrawBox(kViewWidth + 2, y - 1, 156, 20, 0xFF406080);
    DrawBox(kViewWidth + 6, y + 2, 16, 14, entry.colour);
    if (!entry.mark.empty()) DrawLabel(entry.mark, kViewWidth + 14, y + 9, 0.35, 0xFF000000, true);
    DrawLabel(entry.label, kViewWidth + 26, y + 9, index == paletteIndex_ ? 0.42 : 0.38,
              index == paletteIndex_ ? kYellow : kWhite);
  }
  if (mode_ == Mode::kEditing) DrawLabel("Scroll", kViewWidth + 6, kScrollRowY + 10, 0.4, kGrey);
}

void EditorScreen::DrawStatus() {
  DrawBox(0, kViewHeight, 800, 600 - kViewHeight, 0xFF101010);
  const LevelDocument& level = Level();
  const EditedLevel& edited = Edited();
  const std::string proof = Proven(edited) ? "proven"
                            : edited.proof ? "UNPROVEN (changed)"
                                           : "not proven";
  std::string line = pack_->fileStem + (pack_->modified ? "*" : "") + "  |  Level " +
                     std::to_string(level_ + 1) + "/" + std::to_string(pack_->levels.size()) +
                     " \"" + level.name + "\"  |  " + kWorldNames[std::clamp(level.world, 0, 2)] +
                     "  |  " + proof + "  |  col " + std::to_string(cursorColumn_ + 1) + ", row " +
                     std::to_string(cursorRow_ + 1);
  DrawLabel(line, 6, kViewHeight + 11, 0.45, kWhite);
  const std::string tool = "Tool: " + Palette()[static_cast<std::size_t>(paletteIndex_)].label;
  DrawLabel(tool, 6, kViewHeight + 29, 0.45, kYellow);
  DrawLabel(message_.empty() ? "F1 or H: help   T test-play   Ctrl+S save" : message_, 230,
            kViewHeight + 29, 0.45, problems_.empty() ? kGrey : kRed);
}

void EditorScreen::DrawHelp() {
  if (help_.texture) {
    parts_.renderer.DrawSprite(help_, 30, 20);
    return;
  }
  DrawBox(30, 20, 740, 560, 0xF4101828);
  DrawLabel("The help page could not be loaded (see the log).", 400, 300, 0.6, kRed, true);
}

void EditorScreen::DrawMouseCursor() {
  if (!parts_.input.HasMouse()) return;
  const int x = parts_.input.CursorX();
  const int y = parts_.input.CursorY();
  DrawBox(x - 1, y - 8, 3, 17, 0xFF000000);
  DrawBox(x - 8, y - 1, 17, 3, 0xFF000000);
  DrawBox(x, y - 7, 1, 15, kWhite);
  DrawBox(x - 7, y, 15, 1, kWhite);
}

}  // namespace vantrel::editor
