// The controls screen: its three page pictures, its three buttons and the grid of the 21 control
// items. The menu draws its panel and title and hands it the screen's input.
#pragma once

#include <memory>
#include <string_view>

#include "menu/controls_screen.h"

namespace vantrel {

class MenuButton;
class MenuScreenHost;

class ControlsPage {
 public:
  explicit ControlsPage(MenuScreenHost& host);
  ~ControlsPage();
  ControlsPage(const ControlsPage&) = delete;
  ControlsPage& operator=(const ControlsPage&) = delete;

  void Init();
  void Release();
  // After the menu has drawn the panel and title: the capture of a binding, the pictures, the
  // buttons, the items.
  void Draw(double offsetX, double offsetY);
  // Both run while a binding is awaited too, so the buttons still work then.
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  // Keys and the controller act only while no binding is awaited, except that Escape (or the
  // controller's back button, when a keyboard item waits) ends the wait with nothing changed.
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void JoyConfirmDown();
  void JoyConfirmUp();
  void JoyEscDown();
  void JoyEscUp();
  void JoyStick(int arrowKey);
  bool Waiting() const;
  // Actions 35 (cancel), 36 (confirm) and 44 (defaults); false for other numbers. After 36
  // returns true the menu re-reads its own controller buttons from the file.
  bool DoAction(int action);

  ControlsScreen& Items() { return items_; }
  MenuButton* Button(std::string_view name) const;

 private:
  struct Buttons;
  struct Pictures;

  void Walk(int arrowKey);
  void PressAtCursor();
  void ReleaseAtCursor();
  void LogUnsaved();

  MenuScreenHost& host_;
  ControlsScreen items_;
  std::unique_ptr<Buttons> buttons_;
  std::unique_ptr<Pictures> pictures_;
  bool escapeDownWhileWaiting_ = false;
};

}  // namespace vantrel
