// The level editor inside the game: the list of the player's own packs, and the editing screen
// that shows a level exactly as the game draws it, with a palette, a cell cursor, the checks and
// test-play. The shell runs it while GameMode is kEditorMode.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/level_checks.h"
#include "editor/pack_document.h"
#include "editor/proof_replay.h"
#include "input/bindings.h"
#include "level/shell_state.h"
#include "render/bitmap_font.h"
#include "render/texture.h"

namespace platform {
class Log;
}

namespace vantrel {
class Hud;
class InputDevice;
class LevelMap;
class Progress;
class Renderer;
class World;
struct GameState;
struct LevelGrids;
struct ShellState;
}  // namespace vantrel

namespace vantrel::editor {

inline constexpr int kEditorMode = kEditorGameMode;  // GameMode while the editor is up

// What the editor works with; all of it belongs to the application and outlives the editor.
struct EditorParts {
  ShellState& state;
  GameState& game;
  LevelGrids& grids;
  Renderer& renderer;
  InputDevice& input;
  Progress& progress;
  LevelMap& levelMap;
  World& world;
  Hud& hud;
  platform::Log& log;
};

class EditorScreen {
 public:
  // The view's size in cells: the rest of the screen holds the palette and the status lines.
  static constexpr int kViewColumns = 16;
  static constexpr int kViewRows = 14;
  static constexpr int kCell = 40;  // pixels
  // The palette shows this many entries at a time, keeping the selected one in sight.
  static constexpr int kPaletteLines = 20;

  explicit EditorScreen(const EditorParts& parts);
  ~EditorScreen();

  // Opens `file` (an ".lpk" or a level-source folder) at once when the editor comes up: a pack
  // of the player's own folder is edited in place, any other as a copy saved into that folder.
  // `level` counts from 0; one the pack lacks opens its first level.
  void OpenAtStart(const std::filesystem::path& file, int level = 0);

  // One frame while GameMode is kEditorMode: loads what the editor needs the first time, then
  // takes the mouse and draws. Between BeginScene and EndScene.
  void Frame();
  // Windows virtual-key codes and typed characters while the editor is up.
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void OnText(char16_t character);
  // Ctrl and Shift are taken as let go of: their releases may never reach this window.
  void ForgetHeldKeys() {
    ctrl_ = false;
    shift_ = false;
  }

  // The window is being closed (its close button, the window manager): true when it may close
  // now. With unsaved changes the editor asks first (Save / Don't save / Cancel) and returns
  // false; once they are saved or let go, TakeCloseRequest says so, once.
  bool MayCloseWindow();
  bool TakeCloseRequest();
  // A pack is open with changes not yet saved.
  bool HasUnsavedChanges() const { return pack_ && pack_->modified; }

  // What the editor takes from the program around it: the run of the level being test-played
  // so far, as a replay's text (empty when none), and the game's fast replay checker.
  void SetTestPlayRun(std::function<std::string()> run) { testPlayRun_ = std::move(run); }
  void SetReplayChecker(ReplayChecker check) { checker_ = std::move(check); }
  // Called by the shell as a test-played level starts again after the hero lost `count` lives,
  // which the test-play gives back.
  void NoteLivesLost(int count) { livesLost_ += count; }

  // True from the test-play key until the run ends.
  bool TestPlaying() const { return testPlaying_; }
  // Called by the shell when the test-played level is won or the player leaves it (Escape):
  // back to the editing screen where the player was.
  void EndTestPlay(bool won);

  // For tests and the status line.
  enum class Mode { kPackList, kEditing, kTyping, kQuestion, kHelp };
  Mode CurrentMode() const { return mode_; }
  const PackDocument* Pack() const { return pack_ ? &*pack_ : nullptr; }
  int LevelIndex() const { return level_; }
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }
  int PaletteIndex() const { return paletteIndex_; }
  // The level's cell at the view's top-left corner.
  int CameraColumn() const { return cameraColumn_; }
  int CameraRow() const { return cameraRow_; }
  const std::string& Message() const { return message_; }
  // The answers the open question offers, in the order its buttons show them.
  const std::vector<std::string>& QuestionChoices() const { return questionChoices_; }

  // A button on the screen: a click does what its key does.
  struct Button {
    double x, y, width, height;
    std::string label;
    int key;
    bool ctrl = false;
    bool shift = false;
  };
  // The buttons the screen shows now, where the mouse finds them (tests click them too).
  std::vector<Button> Buttons() const;
  // The index in Buttons() of the one under the point, -1 for none.
  int ButtonAt(int x, int y) const;
  bool LastRunWon() const { return lastRunWon_; }

 private:
  enum class Typing { kNewPack, kRenamePack, kLevelName };
  enum class Question {
    kNone,
    kDeletePack,
    kDeleteLevel,
    kLeaveUnsaved,
    kSaveWithProblems,
    kKeepProof,
    kControllerMenu  // the controller's Escape on the editing screen: what its buttons lack
  };

  // Coming up and going away.
  void Enter();
  void LeaveToMenu();
  void LoadResources();
  void ReleaseResources();

  // The pack list.
  void RefreshPackList();
  void PackListKey(int key);
  void OpenSelected(bool asCopy);
  void StartEditing(PackDocument pack, std::filesystem::path savedAs);
  int PackListRows() const;
  std::string FreePackName() const;
  // The list shows kPackListLines rows from this one, keeping the chosen row in sight.
  static constexpr int kPackListLines = 16;
  int PackListTop() const { return listRow_ < kPackListLines ? 0 : listRow_ - kPackListLines + 1; }

  // Editing.
  // The pack has changed since it was saved; what the editor said before the change is over.
  void Modified();
  LevelDocument& Level();
  EditedLevel& Edited();
  // Applies an edit to the current level as one undo step and refreshes the view.
  template <class Edit>
  void Change(Edit edit);
  void EditKey(int key);
  void MoveCursor(int dx, int dy);
  void KeepCursorInView();
  // Shift+arrows and the arrow buttons: the view moves a few cells, the cursor stays inside it.
  void ScrollView(int dx, int dy);
  void StepPalette(int step);
  int PaletteFirstShown() const { return paletteTop_; }
  void SelectPalette(int index, bool clicked);
  void SelectLevel(int index);
  void SetWorld(int world);
  // True when the pack was written.
  bool Save(bool evenWithProblems);
  void Export();
  void StartTestPlay();

  // Proofs (editor_proofs.cpp). A won test-play is offered as the level's proof, and kept once
  // the fast checker has played it back to a win.
  void OfferProof();
  void KeepProof();
  // Before a save: each proof won on another form of its level is played on the level as it is
  // now; one that still wins proves it again. Returns how many no longer do.
  int RecheckProofs();
  // Each proof names `packFile` (the pack as it is about to be saved) as the pack it plays in.
  void PointProofsAt(const std::filesystem::path& packFile);
  // A folder of the player's own in the temporary folder for the checker's files; made when
  // first needed, removed with the editor. Empty when none could be made.
  const std::filesystem::path& Scratch();
  void ShowProblems(const std::vector<LevelProblem>& problems);
  void LevelOrderKey(int key);

  // The key and mouse page, over the screen it was opened on.
  void ShowHelp();
  // Typing and questions.
  void StartTyping(Typing what, const std::string& text);
  void FinishTyping();
  void Ask(Question question, const std::string& text);
  void Answer(bool yes);
  // Save / Don't save / Cancel before the pack is left for `leaveTo_`.
  enum class LeaveTo { kStay, kPackList, kCloseWindow };
  void AskBeforeLeaving(LeaveTo where);
  void AnswerLeaving(int choice);
  void AnswerControllerMenu(int choice);
  void Leave();
  void QuestionKey(int key);
  // OnKeyDown's work for the screen that is up.
  void KeyDown(int key);
  // Does what a click on the button does.
  void Press(const Button& button);

  // The game's view of the level: grids, map and objects rebuilt after each change.
  void RebuildView();
  void LoadViewWorld();
  void ReleaseView();

  // Mouse and controller.
  // A button held as the screen comes up was the click of the screen before (the menu's, the
  // won panel's): the editor takes the mouse's buttons once they were let go.
  void TakeMouseAfterRelease();
  void HandleMouse();
  // The stick moves the cursor (repeating while held); dig left places (or confirms), dig right
  // erases, use-item steps the palette on, Escape goes back, as the keys do.
  void HandleController();
  bool CellUnderMouse(int x, int y, int& column, int& row) const;

  // Drawing (editor_view.cpp).
  void Draw();
  void DrawPackList();
  void DrawEditing();
  // The hero, monsters, exits and teleports with the game's pictures (editor_objects.cpp).
  void DrawObjects();
  // Whether DrawObjects shows the tile's object with a picture of the game's.
  bool HasPicture(uint16_t tile) const;
  void DrawMarks();
  void DrawGrid();
  void DrawCursorAndSelection();
  void DrawPalette();
  void DrawStatus();
  void DrawHelp();
  void DrawBox(double x, double y, double width, double height, uint32_t colour);
  // A question's or a name's panel: opaque, framed, over the screen dimmed.
  void DrawDialog(double x, double y, double width, double height, uint32_t fill);
  void DrawLabel(const std::string& text, double x, double y, double scale, uint32_t colour,
                 bool centred = false);
  void DrawMouseCursor();
  void DrawButtons();

  EditorParts parts_;
  bool entered_ = false;
  bool resourcesLoaded_ = false;
  Mode mode_ = Mode::kPackList;
  Mode modeBeforeOverlay_ = Mode::kPackList;
  std::optional<std::filesystem::path> openAtStart_;
  int openAtLevel_ = 0;

  BitmapFont font_;
  Texture white_;  // one white texel, stretched into boxes
  Texture help_;   // the help page; no picture when it failed to load
  std::vector<MyPackEntry> ownPacks_;
  struct ShippedPack {
    std::string path;  // the game path
    std::string name;  // as its card in the Play menu shows it
    bool easy = false;
  };
  std::vector<ShippedPack> shippedPacks_;  // the packs that come with the game
  int listRow_ = 0;
  int litButton_ = -1;  // the pack list's button Left/Right (the stick) lit; -1 for none

  std::optional<PackDocument> pack_;
  std::filesystem::path savedAs_;  // the pack file in the player's folder; empty until saved
  int level_ = 0;
  int cursorColumn_ = 2, cursorRow_ = 27;
  int cameraColumn_ = 0, cameraRow_ = 16;  // the top-left cell of the view
  int paletteIndex_ = 1;
  int paletteTop_ = 0;  // the first palette entry shown
  bool grid_ = true;
  std::optional<std::pair<int, int>> mark_;  // the other corner of the keyboard's rectangle
  Clip clip_;
  bool viewLoaded_ = false;
  int viewWorld_ = -1;

  bool ctrl_ = false;
  bool shift_ = false;
  int dragButton_ = -1;  // mouse button held over the view, -1 for none
  int dragColumn_ = 0, dragRow_ = 0;
  bool buttonsWereDown_[3] = {false, false, false};
  GameBindings bindings_;
  int joyArrowHeld_ = 0;       // the arrow the stick holds, 0 for none
  double joyRepeatTicks_ = 0;  // interface ticks until the held arrow repeats
  std::array<bool, 4> joyButtonsWereDown_{};
  int lastMouseX_ = -1, lastMouseY_ = -1;

  Typing typing_ = Typing::kNewPack;
  std::u16string typed_;
  bool typedIsProposal_ = false;  // a proposed name: the first key typed replaces it
  bool dropNextText_ = false;     // the name box was opened by a letter key this frame
  Question question_ = Question::kNone;
  std::string questionText_;
  std::vector<std::string> questionChoices_;
  std::vector<int> questionKeys_;  // the key that answers with each choice
  int questionChoice_ = 0;         // the choice Enter takes
  LeaveTo leaveTo_ = LeaveTo::kStay;
  bool closeRequested_ = false;

  bool testPlaying_ = false;
  std::function<std::string()> testPlayRun_;
  ReplayChecker checker_;
  int livesLost_ = 0;       // in the test-play running now
  std::string pendingRun_;  // the won test-play the player is asked about
  std::filesystem::path scratch_;
  bool lastRunWon_ = false;
  std::string message_;  // the last thing the editor has to tell the player
  std::vector<LevelProblem> problems_;
};

template <class Edit>
void EditorScreen::Change(Edit edit) {
  const LevelDocument before = Level();
  if (!edit(Level())) return;
  Edited().history.Record(before, Level());
  Modified();
  problems_.clear();
  RebuildView();
}

}  // namespace vantrel::editor
