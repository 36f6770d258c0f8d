// The controls screen around its item grid: the pictures, the three buttons and the actions
// that keep, drop or reset the player's bindings.
#include "menu/controls_page.h"

#include <string>
#include <vector>

#include "menu/focus_walk.h"
#include "menu/menu_button.h"
#include "menu/menu_screen_host.h"
#include "menu/menu_surface.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/window.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr std::string_view kSurfacesFile = "Data\\Config\\MenuSurfaces.ini";
constexpr int kMissingPosition = 600;
using platform::vk::kDown;
using platform::vk::kEscape;
using platform::vk::kLeft;
using platform::vk::kReturn;
using platform::vk::kRight;
using platform::vk::kUp;
constexpr int kOptionsScreen = 1;

}  // namespace

struct ControlsPage::Buttons {
  explicit Buttons(const ButtonServices& services)
      : ok(services, "AdvancedOptionOk"),
        cancel(services, "AdvancedOptionCancel"),
        reset(services, "ResetToDefault") {}

  MenuButton ok, cancel, reset;
};

struct ControlsPage::Pictures {
  explicit Pictures(Renderer& renderer)
      : page(Place(renderer, "data\\menu\\surfaces\\controlspage.dds", "ControlsPage")),
        joystick(Place(renderer, "data\\menu\\surfaces\\controlspage_joystick.dds",
                       "ControlsPageJoystick")),
        mouse(
            Place(renderer, "data\\menu\\surfaces\\controlspage_mouse.dds", "ControlsPageMouse")) {}

  // Built in place: a surface cannot be copied or moved.
  static MenuSurface Place(Renderer& renderer, std::string_view path, std::string_view section) {
    return MenuSurface(
        renderer, platform::GetPrivateProfileIntA(section, "Xpos", kMissingPosition, kSurfacesFile),
        platform::GetPrivateProfileIntA(section, "Ypos", kMissingPosition, kSurfacesFile), path,
        false);
  }

  MenuSurface page, joystick, mouse;
};

ControlsPage::ControlsPage(MenuScreenHost& host) : host_(host) {}

ControlsPage::~ControlsPage() {
  Release();
}

void ControlsPage::Init() {
  Release();
  Renderer& renderer = host_.GetRenderer();
  pictures_ = std::make_unique<Pictures>(renderer);
  buttons_ = std::make_unique<Buttons>(host_.Buttons());
  items_.Init(renderer, host_.HighScoreFont());
}

void ControlsPage::Release() {
  items_.Release();
  buttons_.reset();
  pictures_.reset();
}

MenuButton* ControlsPage::Button(std::string_view name) const {
  if (!buttons_) return nullptr;
  for (MenuButton* button : {&buttons_->ok, &buttons_->cancel, &buttons_->reset}) {
    if (button->Name() == name) return button;
  }
  return nullptr;
}

bool ControlsPage::Waiting() const {
  return items_.Waiting();
}

void ControlsPage::Draw(double offsetX, double offsetY) {
  if (!buttons_ || !pictures_) return;
  items_.CaptureBinding(host_.Input());
  pictures_->page.Draw(offsetX, offsetY);
  pictures_->joystick.Draw(offsetX, offsetY);
  pictures_->mouse.Draw(offsetX, offsetY);
  const int cx = host_.CursorX();
  const int cy = host_.CursorY();
  buttons_->ok.Draw(cx, cy, offsetX, offsetY, true);
  buttons_->cancel.Draw(cx, cy, offsetX, offsetY, true);
  buttons_->reset.Draw(cx, cy, offsetX, offsetY, true);
  items_.Draw(cx, cy, offsetX, offsetY, host_.PanelStep());
}

void ControlsPage::MouseDown(int x, int y) {
  if (!buttons_) return;
  buttons_->cancel.Press(x, y);
  buttons_->ok.Press(x, y);
  buttons_->reset.Press(x, y);
  items_.Press(x, y);
}

void ControlsPage::MouseUp(int x, int y) {
  if (!buttons_) return;
  if (buttons_->cancel.Release(x, y)) DoAction(35);
  if (buttons_->ok.Release(x, y)) DoAction(36);
  if (buttons_->reset.Release(x, y)) DoAction(44);
  items_.Select(x, y);
}

void ControlsPage::PressAtCursor() {
  MouseDown(host_.CursorX(), host_.CursorY());
}

void ControlsPage::ReleaseAtCursor() {
  MouseUp(host_.CursorX(), host_.CursorY());
}

// The arrows walk the grid of items and the three buttons; at the grid's left and right edges
// they reach OK and Cancel.
void ControlsPage::Walk(int arrowKey) {
  if (!buttons_) return;
  std::vector<FocusPoint> points(kBindingCount);
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    items_.ItemCentre(item, points[item].x, points[item].y);
  }
  MenuButton* const buttons[] = {&buttons_->ok, &buttons_->reset, &buttons_->cancel};
  for (MenuButton* button : buttons) {
    FocusPoint point;
    button->Centre(point.x, point.y);
    points.push_back(point);
  }
  const int next = NextFocus(host_.CursorX(), host_.CursorY(), points, arrowKey);
  if (next >= static_cast<int>(kBindingCount)) {
    host_.CursorToButton(*buttons[next - kBindingCount]);
  } else if (next >= 0) {
    host_.CursorToPoint(points[next].x, points[next].y);
  } else if (arrowKey == kLeft) {
    host_.CursorToButton(buttons_->ok);
  } else if (arrowKey == kRight) {
    host_.CursorToButton(buttons_->cancel);
  }
}

// While a binding is awaited the key goes to the item (read from the device state), not here;
// only Escape, which no item may take, ends the wait.
void ControlsPage::OnKeyDown(int key) {
  if (Waiting() || !buttons_) return;
  if (key == kReturn) {
    PressAtCursor();
  } else if (key == kLeft || key == kRight || key == kUp || key == kDown) {
    Walk(key);
  }
}

void ControlsPage::OnKeyUp(int key) {
  if (Waiting()) {
    if (key == kEscape) items_.CancelCapture();
    return;
  }
  if (key == kReturn) {
    ReleaseAtCursor();
  } else if (key == kEscape) {
    ReleaseAtCursor();
    DoAction(35);
  }
}

void ControlsPage::JoyConfirmDown() {
  if (!Waiting()) PressAtCursor();
}

void ControlsPage::JoyConfirmUp() {
  if (!Waiting()) ReleaseAtCursor();
}

void ControlsPage::JoyEscDown() {
  escapeDownWhileWaiting_ = Waiting();
}

// The back button pressed during a wait either became the binding of a controller item or, for a
// keyboard item (which no button can take), ends the wait; it never leaves the screen.
void ControlsPage::JoyEscUp() {
  if (escapeDownWhileWaiting_ || Waiting()) {
    escapeDownWhileWaiting_ = false;
    if (Waiting()) items_.CancelCapture();
    return;
  }
  ReleaseAtCursor();
  DoAction(35);
}

void ControlsPage::JoyStick(int arrowKey) {
  if (!Waiting()) Walk(arrowKey);
}

// The player is not stopped: the game goes on with the bindings the file holds.
void ControlsPage::LogUnsaved() {
  host_.GetRenderer().Log().Write("Controls: the bindings could not be written to %s\n",
                                  std::string(kControlsFile).c_str());
}

bool ControlsPage::DoAction(int action) {
  switch (action) {
    case 35:
      host_.PlaySound(SoundEffect::kClickButton);
      items_.ReloadBindings();
      host_.SwitchScreen(kOptionsScreen);
      host_.PlaySwitchSound();
      if (MenuButton* back = host_.FindButton("OptionCancel")) host_.CursorToButton(*back);
      return true;
    case 36:
      host_.PlaySound(SoundEffect::kClickButton);
      if (!items_.SaveBindings()) LogUnsaved();
      host_.SwitchScreen(kOptionsScreen);
      host_.PlaySwitchSound();
      if (MenuButton* back = host_.FindButton("OptionOk")) host_.CursorToButton(*back);
      return true;
    case 44:
      host_.PlaySound(SoundEffect::kClickButton);
      items_.ResetBindings();
      // The reset reads the file back: anything but the defaults means the write failed.
      for (std::size_t item = 0; item < kBindingCount; ++item) {
        if (items_.Bindings().Binding(item) != ControlItems::kDefaults[item]) {
          LogUnsaved();
          break;
        }
      }
      return true;
    default:
      return false;
  }
}

}  // namespace vantrel
