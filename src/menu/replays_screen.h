// The Replays screen: the replays saved in the player's replays folder, newest first, each row
// with its level, player, date, outcome and length; one that cannot be played here says why. A
// row is played the way "Show me how" plays a solution. The menu draws the panel and the title
// and hands the screen its input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menu/saved_replay.h"

namespace vantrel {

class MenuButton;
class MenuScreenHost;

class ReplaysScreen {
 public:
  // Reads the replays folder afresh; empty where there is none to read.
  using Lister = std::function<std::vector<SavedReplay>()>;
  // Plays the replay at the path and returns once the viewer has left it; false when it could not
  // be shown. Empty where none can be shown.
  using Player = std::function<bool(const std::string&)>;

  static constexpr int kVisibleRows = 10;  // rows shown at once; the list scrolls past them

  ReplaysScreen(MenuScreenHost& host, Lister list, Player play);
  ~ReplaysScreen();
  ReplaysScreen(const ReplaysScreen&) = delete;
  ReplaysScreen& operator=(const ReplaysScreen&) = delete;

  void Init();
  void Release();
  // Lists the folder afresh, the first row chosen (Back when there is none).
  void Open();
  void Draw(double offsetX, double offsetY);
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  // Up and Down walk the rows, scrolling the list, and on past its ends to the buttons; Left and
  // Right walk the buttons; Enter plays the chosen row or presses the button; Escape goes back.
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  // Enter's press is let go of without its click (see Menu::ForgetHeldKeys).
  void ForgetHeldKeys();
  // The controller: the stick as the arrows, its confirm buttons as Enter, its back as Escape.
  void JoyConfirmDown() { OnKeyDown(kEnterKey); }
  void JoyConfirmUp() { OnKeyUp(kEnterKey); }
  void JoyEscUp() { OnKeyUp(kEscapeKey); }
  void JoyStick(int arrowKey) { OnKeyDown(arrowKey); }

  const std::vector<SavedReplay>& Rows() const { return rows_; }
  // The chosen row, or -1 while the cursor is on the buttons.
  int Chosen() const { return chosen_; }
  int FirstShown() const { return top_; }
  // The row drawn at the point, or -1.
  int RowAt(int x, int y) const;
  MenuButton* Button(std::string_view name) const;

 private:
  static constexpr int kEnterKey = 13;
  static constexpr int kEscapeKey = 27;
  struct Texts;

  // Lists the folder afresh into the rows.
  void Reload();
  void Choose(int row);
  void Scroll(int rows);
  void Play(int row);
  void Back();
  void WalkButtons(int arrowKey);
  std::u16string Outcome(const SavedReplay& row) const;

  MenuScreenHost& host_;
  Lister list_;
  Player play_;
  std::unique_ptr<MenuButton> up_, back_, down_;
  std::unique_ptr<Texts> texts_;
  std::vector<SavedReplay> rows_;
  int chosen_ = -1;
  int top_ = 0;
  int pressedRow_ = -1;
  bool enterDown_ = false;
};

}  // namespace vantrel
