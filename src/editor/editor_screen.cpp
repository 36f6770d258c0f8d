// The editor's states, keys and edits.
#include "editor/editor_screen.h"

#include <algorithm>

#include "editor/editor_keys.h"
#include "editor/palette.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "input/input_source.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "progress/progress.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world.h"

namespace vantrel::editor {

namespace fs = std::filesystem;

namespace {

constexpr int kMouseScale = 2;  // cursor pixels per mouse count, as in the menus
// OnText holds typed characters to this; a name that StartTyping puts in the box is not cut to it.
constexpr std::size_t kMaxNameChars = 40;
constexpr int kStartingLives = 5;
constexpr char kHelpPicture[] = "Data\\menu\\Surfaces\\editor_help.dds";

}  // namespace

EditorScreen::EditorScreen(const EditorParts& parts) : parts_(parts) {}

// Remembers the request without opening anything. Enter carries it out, once the fonts and the
// pack list are there.
void EditorScreen::OpenAtStart(const fs::path& file, int level) {
  openAtStart_ = file;
  openAtLevel_ = level;
}

// Counts every mouse button as already down, so one still held from before starts nothing until
// HandleMouse has seen it up. A drag under way is dropped without filling.
void EditorScreen::TakeMouseAfterRelease() {
  for (bool& down : buttonsWereDown_) down = true;
  dragButton_ = -1;
}

// Clears the message as well, so a caller with something to say sets message_ after this call, as
// KeepProof does.
void EditorScreen::Modified() {
  pack_->modified = true;
  message_.clear();
}

void EditorScreen::Enter() {
  entered_ = true;
  message_.clear();  // what was said before the editor was left belongs to then
  TakeMouseAfterRelease();
  bindings_ = LoadBindings();
  LoadResources();
  RefreshPackList();
  // The pack list is the state to fall back on: when the requested pack cannot be read, Enter
  // returns with the list open and the reason in message_.
  mode_ = Mode::kPackList;
  if (!openAtStart_) return;
  const fs::path file = *openAtStart_;
  // Taken before the load is tried, so a file that fails is not tried again the next time the
  // editor is entered.
  openAtStart_.reset();
  PackDocument pack;
  std::string error;
  std::error_code ec;
  const bool folder = fs::is_directory(file, ec);
  // A folder is read as exported level sources, a file as a finished pack; both fill the same
  // PackDocument.
  const bool read = folder ? ImportPackFolder(file, pack, error) : LoadPack(file, pack, error);
  if (!read) {
    message_ = "Cannot open " + file.filename().string() + ": " + error;
    parts_.log.Write("Editor: %s\n", message_.c_str());
    return;
  }
  // Only a pack that already lies in the player's folder is saved back where it came from.
  const bool own = !folder && fs::equivalent(file.parent_path(), OwnFolder(), ec);
  if (!own && !folder) {
    // A pack from elsewhere (a shipped one) is never changed in place.
    pack.fileStem = FreePackStem(OwnFolder(), PackName(file) + " copy");
    // The copy exists in memory alone, so it counts as changed and leaving it asks first.
    pack.modified = true;
    // Its solutions prove the copy's levels as they prove the pack's own.
    TakeShippedSolutions(file, pack);
  }
  // An empty path stands for a pack with no file of its own yet.
  StartEditing(std::move(pack), own ? file : fs::path());
  // StartEditing has already shown the first level. SelectLevel ignores a number outside the pack,
  // so a wrong openAtLevel_ simply leaves that one open.
  SelectLevel(openAtLevel_);
}

void EditorScreen::LeaveToMenu() {
  ReleaseView();
  ReleaseResources();
  pack_.reset();
  // From here OnKeyDown notes Ctrl and Shift but passes no key on, and the next Frame goes through
  // Enter again, which loads the resources released above.
  entered_ = false;
  parts_.progress.ReloadOwnPacks();
  parts_.state.GameMode = 0;
  parts_.state.MenuReloadPending = true;
  parts_.renderer.Clear(0xFF000000);
}

void EditorScreen::LoadResources() {
  if (resourcesLoaded_) return;
  font_.LoadFont(parts_.renderer, "data\\menu\\fonts\\highscorefont.dds",
                 "data\\menu\\fonts\\highscorefont.ufpt");
  white_ = MakeWhiteTexture(parts_.renderer);
  help_ = Texture{};
  // A missing help page is logged and no more. The resources still count as loaded, so it is not
  // tried again until ReleaseResources has run.
  if (LoadTexture(parts_.renderer, help_, kHelpPicture) != kOk) {
    parts_.log.Write("Editor: the help page %s did not load\n", kHelpPicture);
  }
  resourcesLoaded_ = true;
}

void EditorScreen::ReleaseResources() {
  if (!resourcesLoaded_) return;
  font_.Release();
  parts_.renderer.ReleaseTexture(white_.texture);
  ReleaseTexture(parts_.renderer, help_);
  resourcesLoaded_ = false;
}

// ---- The pack list ----

void EditorScreen::RefreshPackList() {
  ownPacks_ = ListMyPacks(OwnFolder());
  shippedPacks_.clear();
  for (const char* folder : {"packs\\kids", "packs\\standard"}) {
    for (const std::string& file : platform::FindFiles(folder, "*.lpk")) {
      const std::string path = std::string(folder) + "\\" + file;
      shippedPacks_.push_back(
          {path, PackName(platform::ResolvePath(path)), folder == std::string("packs\\kids")});
    }
  }
  // The list may have shrunk: with five rows and the last one deleted, row 4 becomes row 3. The
  // inner max keeps the upper bound at 0 for an empty list, since clamp needs its bounds in order.
  listRow_ = std::clamp(listRow_, 0, std::max(0, PackListRows() - 1));
}

std::string EditorScreen::FreePackName() const {
  // A name the folder does not hold yet, so that Enter alone (or the mouse) makes a new pack.
  // Not "My pack": the Play menu already heads the player's own packs with that.
  return FreePackStem(OwnFolder(), "My levels");
}

// Rows count the player's packs first and the shipped ones after them. With three own packs, row 4
// is shippedPacks_[1].
int EditorScreen::PackListRows() const {
  return static_cast<int>(ownPacks_.size() + shippedPacks_.size());
}

void EditorScreen::PackListKey(int key) {
  // Also false when the list is empty, so R and Delete then do nothing.
  const bool onOwn = listRow_ < static_cast<int>(ownPacks_.size());
  // Left and Right (the stick) light the buttons along the bottom, Enter (dig left) presses the
  // lit one; Up and Down go back to the rows.
  const int buttonCount = static_cast<int>(Buttons().size());
  switch (key) {
    case kLeft:
      // With nothing lit (-1), Left gives max(0, -2) = 0 and Right gives -1 + 1 = 0, so either one
      // lights the first button.
      litButton_ = std::max(0, litButton_ - 1);
      break;
    case kRight:
      litButton_ = std::min(buttonCount - 1, litButton_ + 1);
      break;
    case kUp:
      litButton_ = -1;
      listRow_ = std::max(0, listRow_ - 1);
      break;
    case kDown:
      litButton_ = -1;
      listRow_ = std::min(std::max(0, PackListRows() - 1), listRow_ + 1);
      break;
    case kEnter:
      if (litButton_ >= 0 && litButton_ < buttonCount) {
        // Copied out and unlit before the press, because the press can change the mode and with it
        // the buttons on the screen.
        const Button button = Buttons()[static_cast<std::size_t>(litButton_)];
        litButton_ = -1;
        Press(button);
      } else if (PackListRows() > 0) {
        // Enter opens the player's own pack in place and a shipped one as a copy; C makes a copy
        // of either.
        OpenSelected(!onOwn);
      }
      break;
    case 'C':
      if (PackListRows() > 0) OpenSelected(true);
      break;
    case 'N':
      StartTyping(Typing::kNewPack, FreePackName());
      break;
    case 'R':
      if (onOwn) StartTyping(Typing::kRenamePack, ownPacks_[listRow_].stem);
      break;
    case kDelete:
      if (onOwn) Ask(Question::kDeletePack, "Delete the pack " + ownPacks_[listRow_].stem + "?");
      break;
    case kF1:
    case 'H':
      ShowHelp();
      break;
    case kEscape:
      LeaveToMenu();
      break;
    default:
      break;
  }
}

// Needs a listRow_ that names an existing row: the callers check that the list is not empty, or
// that the clicked row lies in it.
void EditorScreen::OpenSelected(bool asCopy) {
  const bool onOwn = listRow_ < static_cast<int>(ownPacks_.size());
  const fs::path file =
      onOwn ? ownPacks_[listRow_].file
            : platform::ResolvePath(shippedPacks_[listRow_ - ownPacks_.size()].path);
  PackDocument pack;
  std::string error;
  // Read into a local document, so a failed load leaves the editor as it was, with just the
  // message changed.
  if (!LoadPack(file, pack, error)) {
    message_ = "Cannot open " + file.filename().string() + ": " + error;
    return;
  }
  if (asCopy) {
    // A shipped pack is never changed in place: the copy gets a name of its own, and no pack
    // already in the folder is written over by it.
    pack.fileStem = FreePackStem(OwnFolder(), (onOwn ? pack.fileStem : PackName(file)) + " copy");
    pack.modified = true;
    if (!onOwn) TakeShippedSolutions(file, pack);
  }
  StartEditing(std::move(pack), asCopy ? fs::path() : file);
}

void EditorScreen::StartEditing(PackDocument pack, fs::path savedAs) {
  pack_ = std::move(pack);
  savedAs_ = std::move(savedAs);
  mode_ = Mode::kEditing;
  // Set before RebuildView, which reads Level(): an index left over from a longer pack could lie
  // past the end of this one.
  level_ = 0;
  cursorColumn_ = 2;
  cursorRow_ = kRows - kFloorRows - 1;  // on a new level's floor
  KeepCursorInView();
  message_ = "Editing " + pack_->fileStem + ". F1 or H shows the keys.";
  RebuildView();
}

// ---- Editing ----

LevelDocument& EditorScreen::Level() {
  // Needs an open pack and a level_ inside it. The reference points into the vector, so it must
  // not be kept across inserting or erasing a level.
  return pack_->levels[static_cast<std::size_t>(level_)].level;
}

EditedLevel& EditorScreen::Edited() {
  return pack_->levels[static_cast<std::size_t>(level_)];
}

void EditorScreen::MoveCursor(int dx, int dy) {
  cursorColumn_ = std::clamp(cursorColumn_ + dx, 0, kColumns - 1);
  cursorRow_ = std::clamp(cursorRow_ + dy, 0, kRows - 1);
  KeepCursorInView();
}

void EditorScreen::ScrollView(int dx, int dy) {
  constexpr int kStep = 4;  // cells: a quarter of the view, so the eye keeps its place
  // The camera moves first and the cursor is then pulled to the nearest cell still in view. When
  // the camera goes from column 0 to 4, a cursor at column 2 moves to 4.
  cameraColumn_ = std::clamp(cameraColumn_ + dx * kStep, 0, kColumns - kViewColumns);
  cameraRow_ = std::clamp(cameraRow_ + dy * kStep, 0, kRows - kViewRows);
  cursorColumn_ = std::clamp(cursorColumn_, cameraColumn_, cameraColumn_ + kViewColumns - 1);
  cursorRow_ = std::clamp(cursorRow_, cameraRow_, cameraRow_ + kViewRows - 1);
}

void EditorScreen::KeepCursorInView() {
  // Moves the camera no further than needed to show the cursor. If the view were 10 columns wide,
  // a cursor at column 12 would allow cameras from 3 to 12, so a camera at 0 would go to 3.
  cameraColumn_ = std::clamp(cameraColumn_, cursorColumn_ - kViewColumns + 1, cursorColumn_);
  cameraRow_ = std::clamp(cameraRow_, cursorRow_ - kViewRows + 1, cursorRow_);
  // The ranges above can reach beyond the grid's edges; this holds the whole view inside it.
  cameraColumn_ = std::clamp(cameraColumn_, 0, kColumns - kViewColumns);
  cameraRow_ = std::clamp(cameraRow_, 0, kRows - kViewRows);
}

void EditorScreen::StepPalette(int step) {
  const int count = static_cast<int>(Palette().size());
  // Wraps both ways. In C++ the remainder of a negative number is negative, hence the added count:
  // with 10 entries, stepping back from 0 gives -1, then 9.
  SelectPalette(((paletteIndex_ + step) % count + count) % count, false);
}

void EditorScreen::SelectPalette(int index, bool clicked) {
  const int count = static_cast<int>(Palette().size());
  // A click below the last entry arrives here with too high an index and changes nothing.
  if (index < 0 || index >= count) return;
  paletteIndex_ = index;
  // The last tool's hint goes with it.
  message_ = PaletteHint(Palette()[static_cast<std::size_t>(index)].brush);
  if (clicked) {
    // The list stays put under the mouse; a click on its first or last line brings the next
    // few entries into sight.
    const int line = index - paletteTop_;
    if (line == 0) paletteTop_ -= kPaletteLines / 4;
    if (line == kPaletteLines - 1) paletteTop_ += kPaletteLines / 4;
  } else {
    // Keys, the wheel and a pick keep an entry of room on each side of the chosen one.
    paletteTop_ = std::clamp(paletteTop_, index - kPaletteLines + 2, index - 1);
  }
  // At the ends of the list the spare line gives way: entry 0 asks for a top of -1 and gets 0. A
  // palette shorter than the window stays at 0.
  paletteTop_ = std::clamp(paletteTop_, 0, std::max(0, count - kPaletteLines));
}

void EditorScreen::SelectLevel(int index) {
  // Callers pass level_ - 1 or level_ + 1 unchecked and rely on this: at either end of the pack
  // nothing happens.
  if (index < 0 || index >= static_cast<int>(pack_->levels.size())) return;
  level_ = index;
  problems_.clear();
  RebuildView();
}

void EditorScreen::SetWorld(int world) {
  Change([world](LevelDocument& level) {
    // The edit reports whether it altered the level; choosing the world it already has is no
    // change.
    if (level.world == world) return false;
    level.world = world;
    return true;
  });
}

void EditorScreen::ShowProblems(const std::vector<LevelProblem>& problems) {
  problems_ = problems;
  // An empty list clears the old problems but leaves message_ alone, so the caller can say its own
  // words, as the C key does.
  if (problems.empty()) return;
  message_ = problems.front().message;
  if (problems.size() > 1) message_ += " (and " + std::to_string(problems.size() - 1) + " more)";
  // A negative column marks a problem that belongs to no cell; the cursor then stays where it is.
  if (problems.front().column >= 0) {
    cursorColumn_ = problems.front().column;
    cursorRow_ = problems.front().row;
    KeepCursorInView();
  }
}

// False has two meanings: the write failed, or a question was put first. In the second case mode_
// is kQuestion, which is how AnswerLeaving tells them apart. A Yes comes back through Answer as
// Save(true), which skips the check.
bool EditorScreen::Save(bool evenWithProblems) {
  if (!evenWithProblems) {
    for (std::size_t i = 0; i < pack_->levels.size(); ++i) {
      const std::vector<LevelProblem> problems = CheckLevel(pack_->levels[i].level);
      if (problems.empty()) continue;
      // Selecting a level clears problems_, so it has to come before ShowProblems fills them. The
      // check stops at the first level with problems.
      SelectLevel(static_cast<int>(i));
      ShowProblems(problems);
      Ask(Question::kSaveWithProblems,
          "Level " + std::to_string(i + 1) + ": " + problems.front().message + ". Save anyway?");
      return false;
    }
  }
  std::string error;
  const std::string stem = pack_->fileStem;
  // Both steps come before the write, so the file gets the renewed hashes and proofs that name the
  // pack it is saved as. A proof that no longer wins is counted for the message, not removed here.
  const int unproven = RecheckProofs();
  PointProofsAt(OwnFolder() / (SafePackStem(stem) + ".lpk"));
  if (!SavePack(OwnFolder(), *pack_, error)) {
    message_ = "Not saved: " + error;
    parts_.log.Write("Editor: %s\n", message_.c_str());
    return false;
  }
  savedAs_ = OwnFolder() / (SafePackStem(stem) + ".lpk");
  message_ = "Saved as " + savedAs_.filename().string() + " in My packs";
  if (unproven > 0) {
    message_ += "; " + std::to_string(unproven) + (unproven == 1 ? " level is" : " levels are") +
                " no longer proven";
  }
  parts_.log.Write("Editor: saved %s\n", savedAs_.string().c_str());
  return true;
}

void EditorScreen::Export() {
  // An earlier export is never written over: the next free name is taken.
  const std::string base = SafePackStem(pack_->fileStem) + " source";
  fs::path folder = OwnFolder() / base;
  std::error_code ec;
  // The first export carries no number and the second gets 2: "Cave source", then "Cave source 2".
  for (int n = 2; fs::exists(folder, ec) && n < 1000; ++n) {
    folder = OwnFolder() / (base + " " + std::to_string(n));
  }
  // The proofs travel naming the pack they play in, as it is saved into the player's folder.
  PointProofsAt(OwnFolder() / (SafePackStem(pack_->fileStem) + ".lpk"));
  std::string error;
  if (!ExportPack(*pack_, folder, error)) {
    message_ = "Not exported: " + error;
    return;
  }
  message_ = "Exported the level sources to My packs/" + folder.filename().string();
}

void EditorScreen::StartTestPlay() {
  const std::vector<LevelProblem> problems = CheckLevel(Level());
  // Unlike saving, a test-play has no way past the problems: they are shown and the level does not
  // start.
  if (!problems.empty()) {
    ShowProblems(problems);
    return;
  }
  // Gives up the view's map and world before play begins, and marks the view as not loaded, which
  // EndTestPlay counts on.
  ReleaseView();
  // Played from the document in memory, so edits that are not saved yet are played too.
  parts_.progress.PlayAlone(SourceFromDocument(Level()).record);
  parts_.hud.ShowLevelNumber(level_ + 1);
  testPlaying_ = true;
  // Counted afresh for each run, because KeepProof hands the number on with the run it turns into
  // a proof.
  livesLost_ = 0;
  parts_.state.PackAdvanced = false;
  parts_.state.LevelStartPending = true;
  parts_.state.Lives = kStartingLives;
  parts_.game.Score = 0;
  parts_.state.GameMode = 1;
  parts_.log.Write("Editor: test-playing level %d of %s\n", level_ + 1, pack_->fileStem.c_str());
}

void EditorScreen::EndTestPlay(bool won) {
  // A call with no test-play running does nothing, so the window closing can end one without harm.
  if (!testPlaying_) return;
  testPlaying_ = false;
  lastRunWon_ = won;
  parts_.progress.StopPlayingAlone();
  parts_.hud.ShowLevelNumber(0);
  parts_.hud.Release();
  // Released directly: StartTestPlay has already marked the view as not loaded, so ReleaseView
  // would return without doing anything.
  parts_.levelMap.Release();
  parts_.world.Release();
  parts_.state.LevelCompleted = false;
  parts_.state.ReturnToMenuRequested = false;
  parts_.state.RestartState = 0;
  parts_.state.GameMode = kEditorMode;
  parts_.renderer.SetBrightness(100);
  // With map and world gone, this makes the RebuildView below take the full loading path instead
  // of a restart.
  viewLoaded_ = false;
  TakeMouseAfterRelease();
  message_ = won ? "Won! The level can be beaten." : "Back from test-play.";
  RebuildView();
  // Comes last because it may open a question, which lies over the editing mode and needs the view
  // behind it rebuilt.
  if (won) OfferProof();
}

void EditorScreen::EditKey(int key) {
  const Brush& brush = Palette()[static_cast<std::size_t>(paletteIndex_)].brush;
  // Each case in here returns, so a letter held with Ctrl does not also do its plain work: Ctrl+C
  // copies, while C alone checks the level.
  if (ctrl_) {
    switch (key) {
      case 'Z':
        // False when there is no step to take back; the pack is then not marked as changed. A step
        // may alter the world too, and RebuildView decides whether that needs other pictures.
        if (Edited().history.Undo(Level())) {
          Modified();
          RebuildView();
        }
        return;
      case 'Y':
        if (Edited().history.Redo(Level())) {
          Modified();
          RebuildView();
        }
        return;
      case 'C':
        // Copies from the mark to the cursor. Without a mark both corners are the cursor, so a
        // single cell is copied.
        clip_ = Copy(Level(), {mark_ ? mark_->first : cursorColumn_,
                               mark_ ? mark_->second : cursorRow_, cursorColumn_, cursorRow_});
        message_ = "Copied " + std::to_string(clip_.width) + " x " + std::to_string(clip_.height);
        return;
      case 'V':
        Change([this](LevelDocument& l) { return Paste(l, cursorColumn_, cursorRow_, clip_); });
        return;
      case 'S':
        Save(false);
        return;
      case 'E':
        Export();
        return;
      case kLeft:
      case kRight:
      case kUp:
      case kDown: {
        const int dx = key == kLeft ? -1 : key == kRight ? 1 : 0;
        const int dy = key == kUp ? -1 : key == kDown ? 1 : 0;
        Change([dx, dy](LevelDocument& l) { return Shift(l, dx, dy); });
        return;
      }
      case kPageUp:
      case kPageDown:
      case 'D':
      case kDelete:
        LevelOrderKey(key);
        return;
      default:
        return;
    }
  }
  if (shift_ && (key == kLeft || key == kRight || key == kUp || key == kDown)) {
    ScrollView(key == kLeft ? -1 : key == kRight ? 1 : 0, key == kUp ? -1 : key == kDown ? 1 : 0);
    return;
  }
  switch (key) {
    case kLeft:
      MoveCursor(-1, 0);
      break;
    case kRight:
      MoveCursor(1, 0);
      break;
    case kUp:
      MoveCursor(0, -1);
      break;
    case kDown:
      MoveCursor(0, 1);
      break;
    case kSpace:
    case kEnter:
      Change([&](LevelDocument& l) { return Paint(l, cursorColumn_, cursorRow_, brush); });
      break;
    case kBackspace:
    case kDelete:
      Change([this](LevelDocument& l) { return Erase(l, cursorColumn_, cursorRow_); });
      break;
    case kTab:
      StepPalette(shift_ ? -1 : 1);
      break;
    case 0xDB:
      StepPalette(-1);
      break;  // [
    case 0xDD:
      StepPalette(1);
      break;  // ]
    case 'Q':
      SelectPalette(PaletteIndexOf(Pick(Level(), cursorColumn_, cursorRow_)), false);
      break;
    case 'M':
      mark_ = mark_ ? std::nullopt : std::optional(std::pair(cursorColumn_, cursorRow_));
      break;
    case 'F':
      // Without a mark F does nothing. The mark is used up by the fill, so the next F needs a new
      // one.
      if (mark_) {
        const CellRect rect{mark_->first, mark_->second, cursorColumn_, cursorRow_};
        Change([&](LevelDocument& l) { return FillRect(l, rect, &brush); });
        mark_.reset();
      }
      break;
    case 'G':
      grid_ = !grid_;
      break;
    case 'W':
      // Goes round the worlds 0, 1 and 2: from 2 it is 3 % 3, back to 0.
      SetWorld((Level().world + 1) % 3);
      break;
    case 'T':
    case kF5:
      StartTestPlay();
      break;
    case 'C':
      ShowProblems(CheckLevel(Level()));
      if (problems_.empty()) message_ = "No problems found.";
      break;
    case kF2:
      StartTyping(Typing::kLevelName, Level().name);
      break;
    case kPageUp:
      SelectLevel(level_ - 1);
      break;
    case kPageDown:
      SelectLevel(level_ + 1);
      break;
    case 'N':
      // The new level goes right behind the current one, in the same world, with an empty history
      // and no proof.
      pack_->levels.insert(pack_->levels.begin() + level_ + 1,
                           EditedLevel{NewLevel(Level().world), {}, std::nullopt});
      Modified();
      SelectLevel(level_ + 1);
      // After SelectLevel, so that Level() is the new one. On the second level N makes level_ 2
      // and the name "Level 3". It is set directly and leaves no step in the history.
      Level().name = "Level " + std::to_string(level_ + 1);
      break;
    case kF1:
    case 'H':
      ShowHelp();
      break;
    case kEscape:
      // Escape goes one stage at a time: it first drops a mark, and a later press leaves the pack,
      // asking if there are unsaved changes.
      if (mark_) {
        mark_.reset();
      } else if (pack_->modified) {
        AskBeforeLeaving(LeaveTo::kPackList);
      } else {
        // Leave does nothing while leaveTo_ is kStay, so the goal has to be set before the call.
        leaveTo_ = LeaveTo::kPackList;
        Leave();
        message_.clear();  // "Editing ..." belongs to the pack just left
      }
      break;
    default:
      break;
  }
}

// Ctrl+PageUp / PageDown move the level in the pack's order, Ctrl+D duplicates it, Ctrl+Delete
// deletes it after a question.
void EditorScreen::LevelOrderKey(int key) {
  auto& levels = pack_->levels;
  const std::size_t at = static_cast<std::size_t>(level_);
  if (key == kPageUp && level_ > 0) {
    // The whole entry is swapped, so history and proof travel with the level, and the selection
    // follows it to its new place.
    std::swap(levels[at], levels[at - 1]);
    Modified();
    SelectLevel(level_ - 1);
  } else if (key == kPageDown && at + 1 < levels.size()) {
    std::swap(levels[at], levels[at + 1]);
    Modified();
    SelectLevel(level_ + 1);
  } else if (key == 'D') {
    // Made before the insert, which may move the entries it is copied from. The copy keeps the
    // proof, its cells being the same, but starts with an empty history.
    EditedLevel copy{levels[at].level, {}, levels[at].proof};
    levels.insert(levels.begin() + level_ + 1, std::move(copy));
    Modified();
    SelectLevel(level_ + 1);
  } else if (key == kDelete) {
    // Level() and Edited() need an entry to point at, so the last level cannot go.
    if (levels.size() == 1) {
      message_ = "A pack keeps at least one level.";
    } else {
      Ask(Question::kDeleteLevel, "Delete level " + std::to_string(level_ + 1) + "?");
    }
  }
}

// ---- Keys ----

void EditorScreen::OnKeyDown(int key) {
  // Noted even while the editor is closed, so a Ctrl or Shift held down on the way in is already
  // known.
  if (key == kCtrlKey) ctrl_ = true;
  if (key == kShiftKey) shift_ = true;
  if (!entered_) return;
  const bool wasTyping = mode_ == Mode::kTyping;
  KeyDown(key);
  // The letter of the key that opened the name box (N, R) follows as typed text: not a name's.
  if (!wasTyping && mode_ == Mode::kTyping) dropNextText_ = true;
}

void EditorScreen::KeyDown(int key) {
  switch (mode_) {
    case Mode::kPackList:
      PackListKey(key);
      break;
    case Mode::kEditing:
      EditKey(key);
      break;
    case Mode::kTyping:
      if (key == kEnter) {
        FinishTyping();
      } else if (key == kEscape) {
        mode_ = modeBeforeOverlay_;
      } else if (key == kBackspace && typedIsProposal_) {
        // While the box still holds the proposed name, one Backspace removes it whole; after that
        // it takes single characters.
        typed_.clear();
        typedIsProposal_ = false;
      } else if (key == kBackspace && !typed_.empty()) {
        typed_.pop_back();
      }
      break;
    case Mode::kQuestion:
      QuestionKey(key);
      break;
    case Mode::kHelp:
      if (key == kEscape || key == kEnter || key == kF1 || key == 'H') mode_ = modeBeforeOverlay_;
      break;
  }
}

void EditorScreen::OnKeyUp(int key) {
  if (key == kCtrlKey) ctrl_ = false;
  if (key == kShiftKey) shift_ = false;
}

void EditorScreen::OnText(char16_t character) {
  if (mode_ != Mode::kTyping) return;
  if (dropNextText_) {
    dropNextText_ = false;
    return;
  }
  // Control characters are no part of a name; Enter, Escape and Backspace do their work in
  // KeyDown.
  if (character < 0x20 || character == 0x7F) return;
  // The first character typed replaces the proposed name instead of being added to it.
  if (typedIsProposal_) typed_.clear();
  typedIsProposal_ = false;
  if (typed_.size() >= kMaxNameChars) return;
  typed_ += character;
}

// ---- The view ----

void EditorScreen::RebuildView() {
  if (!pack_) return;
  // DrawObjects chooses its pictures by this value, so it has to follow the level even when
  // nothing is reloaded.
  parts_.state.CurrentWorld = Level().world;
  if (!viewLoaded_ || viewWorld_ != Level().world) {
    LoadViewWorld();
    return;
  }
  // The same world's pictures are still loaded, so after an edit it is enough to refill the grids
  // and restart map and world.
  LoadLevelGrids(parts_.grids, Level().tiles, Level().gems);
  parts_.levelMap.Restart();
  parts_.world.Restart();
}

void EditorScreen::LoadViewWorld() {
  // Lets go of the world shown before, and does nothing when no view is loaded.
  ReleaseView();
  LoadLevelGrids(parts_.grids, Level().tiles, Level().gems);
  parts_.levelMap.Init();
  parts_.world.Init();
  viewLoaded_ = true;
  viewWorld_ = Level().world;
}

void EditorScreen::ReleaseView() {
  // Makes repeated calls harmless, such as leaving for the menu after Leave has already released
  // the view.
  if (!viewLoaded_) return;
  parts_.levelMap.Release();
  parts_.world.Release();
  viewLoaded_ = false;
  viewWorld_ = -1;
}

// ---- Mouse ----

bool EditorScreen::CellUnderMouse(int x, int y, int& column, int& row) const {
  // Negative positions are turned away before the division, which rounds towards zero and would
  // count x = -1 as column 0.
  if (x < 0 || y < 0 || x >= kViewColumns * kCell || y >= kViewRows * kCell) return false;
  column = cameraColumn_ + x / kCell;
  row = cameraRow_ + y / kCell;
  return InsideGrid(column, row);
}

void EditorScreen::HandleMouse() {
  InputDevice& input = parts_.input;
  if (!input.HasMouse()) return;
  input.ReadMouse(kMouseScale);
  const auto& mouse = input.MouseState();
  const int x = input.CursorX();
  const int y = input.CursorY();
  bool down[3];
  // A press is a button down now that was up a frame ago; holding it does not press again.
  for (int b = 0; b < 3; ++b) down[b] = IsDown(mouse.buttons[static_cast<std::size_t>(b)]);
  const int over = ButtonAt(x, y);
  // The mouse going onto a button moves the choice there, as in the game's menus; in the pack
  // list the button the keys lit is let go of (Enter there still opens the chosen row).
  if (over >= 0 && (x != lastMouseX_ || y != lastMouseY_)) {
    if (mode_ == Mode::kQuestion) questionChoice_ = over;
    if (mode_ == Mode::kPackList) litButton_ = -1;
  }
  bool pressed = false;
  if (down[0] && !buttonsWereDown_[0] && over >= 0) {
    Press(Buttons()[static_cast<std::size_t>(over)]);
    pressed = true;
  }
  if (pressed) {
    // The click was the button's alone: it paints nothing and picks no row.
  } else if (mode_ == Mode::kPackList) {
    if (down[0] && !buttonsWereDown_[0] && y >= 110 && y < 110 + kPackListLines * 26) {
      // The rows start at y = 110 and are 26 pixels high: y = 170 gives 60 / 26 = 2, the third row
      // shown.
      const int row = PackListTop() + (y - 110) / 26;
      if (row >= 0 && row < PackListRows()) {
        // Compared before listRow_ changes: the first click on a row chooses it, and a click on
        // the row already chosen opens it.
        if (row == listRow_) OpenSelected(row >= static_cast<int>(ownPacks_.size()));
        listRow_ = row;
        litButton_ = -1;
      }
    }
  } else if (mode_ == Mode::kEditing) {
    int column = 0, row = 0;
    const bool onCell = CellUnderMouse(x, y, column, row);
    // The cell cursor follows the mouse whenever the mouse moves; the keys move it otherwise.
    if (onCell && (x != lastMouseX_ || y != lastMouseY_)) {
      cursorColumn_ = column;
      cursorRow_ = row;
    }
    if (mouse.z != 0) StepPalette(mouse.z > 0 ? -1 : 1);
    // The palette: a click picks the entry under the cursor.
    if (down[0] && !buttonsWereDown_[0] && x >= kViewColumns * kCell &&
        y < 4 + kPaletteLines * 20) {
      // The lines start at y = 4 and are 20 pixels high: y = 64 gives 60 / 20 = 3, the fourth line
      // shown.
      SelectPalette(PaletteFirstShown() + (y - 4) / 20, true);
    }
    for (int b = 0; b < 2; ++b) {
      // One drag at a time: while one button is dragging, pressing the other starts nothing.
      if (down[b] && !buttonsWereDown_[b] && onCell && dragButton_ < 0) {
        dragButton_ = b;
        dragColumn_ = column;
        dragRow_ = row;
      }
    }
    // The fill waits for the button to come up. Its far corner is the cell cursor, which stays
    // behind when the mouse leaves the cells, so a release outside the view still fills up to
    // there.
    if (dragButton_ >= 0 && !down[dragButton_]) {
      // A click paints one cell; a drag fills the rectangle it spans (the right button erases).
      const CellRect rect{dragColumn_, dragRow_, cursorColumn_, cursorRow_};
      const Brush brush = Palette()[static_cast<std::size_t>(paletteIndex_)].brush;
      const bool erase = dragButton_ == 1;
      Change([&](LevelDocument& l) { return FillRect(l, rect, erase ? nullptr : &brush); });
      dragButton_ = -1;
    }
    if (down[2] && !buttonsWereDown_[2] && onCell) {
      SelectPalette(PaletteIndexOf(Pick(Level(), column, row)), false);
    }
  }
  // Stored last, since the tests above compare with the frame before.
  for (int b = 0; b < 3; ++b) buttonsWereDown_[b] = down[b];
  lastMouseX_ = x;
  lastMouseY_ = y;
}

void EditorScreen::Press(const Button& button) {
  // A button on the screen works as its key with its own Ctrl and Shift. What is really held on
  // the keyboard is put back afterwards, so a click neither loses nor leaves behind a modifier.
  const bool heldCtrl = ctrl_;
  const bool heldShift = shift_;
  ctrl_ = button.ctrl;
  shift_ = button.shift;
  OnKeyDown(button.key);
  ctrl_ = heldCtrl;
  shift_ = heldShift;
}

void EditorScreen::HandleController() {
  InputDevice& input = parts_.input;
  if (!input.HasJoystick()) return;
  JoyState joy;
  input.ReadJoystick(joy);
  const int arrow = StickArrowKey(joy, bindings_);
  constexpr double kFirstRepeat = 25, kRepeat = 8;  // interface ticks
  // A new direction acts at once and starts the longer wait. With a PanelStep of 1, a held arrow
  // acts on tick 0, then on 25, 33, 41 and so on. Letting go counts as a change too, to 0, which
  // sends no key.
  if (arrow != joyArrowHeld_) {
    joyArrowHeld_ = arrow;
    joyRepeatTicks_ = kFirstRepeat;
    if (arrow != 0) OnKeyDown(arrow);
  } else if (arrow != 0 && (joyRepeatTicks_ -= parts_.state.PanelStep) <= 0) {
    joyRepeatTicks_ = kRepeat;
    OnKeyDown(arrow);
  }
  const bool listLike = mode_ != Mode::kEditing;
  const std::array<int, 4> buttons = {bindings_.JoyDigLeft, bindings_.JoyDigRight,
                                      bindings_.JoyUseItem, bindings_.JoyESC};
  // Matched with the buttons by position. The first paints with Space while editing and confirms
  // with Enter elsewhere, since KeyDown takes no Space as an answer to a name box.
  const std::array<int, 4> keys = {listLike ? kEnter : kSpace, kBackspace, 0xDD, kEscape};
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    const bool down = ButtonDown(joy, buttons[b]);
    if (down && !joyButtonsWereDown_[b]) {
      // With a mark set the button goes through as a plain Escape, which drops the mark; the menu
      // comes up once there is none.
      if (keys[b] == kEscape && mode_ == Mode::kEditing && !mark_) {
        // The controller has no keys for test-play and saving: its Escape offers them.
        Ask(Question::kControllerMenu,
            "Level " + std::to_string(level_ + 1) + " of " + pack_->fileStem);
      } else {
        OnKeyDown(keys[b]);
      }
    }
    joyButtonsWereDown_[b] = down;
  }
}

void EditorScreen::Frame() {
  // Loading a world's pictures draws loading-screen frames of its own: never inside a scene.
  if (!entered_) Enter();
  dropNextText_ = false;  // a key's text comes with the key, before the next frame
  // Input comes before drawing, so the picture already shows what this frame's mouse and
  // controller did.
  HandleMouse();
  HandleController();
  Draw();
}

}  // namespace vantrel::editor
