// Watching a replay in a window, and taking it over.
#include "app/replay_watch.h"

#include "app/replay_player.h"
#include "app/watch_buttons.h"
#include "level/shell_state.h"
#include "platform/window.h"

namespace vantrel {

namespace {
using platform::WindowEvent;
using platform::WindowMessage;
constexpr uint32_t kHeldFrameMs = 15;  // how long a held picture waits before it looks again
constexpr int kLiveFps = 60;           // the pace of a game taken over
}  // namespace

ReplayWatch::ReplayWatch(ReplayPlayer& player, platform::Clock& clock, InputSource& devices,
                         bool paced)
    : player_(player), real_(clock), devices_(devices), paced_(paced) {
  player_.SetViewerKeys([this](int key) { controls_.OnKey(key); });
}

void ReplayWatch::ReadViewerController() {
  if (!devicesOpen_) {
    devicesOpen_ = devices_.Open() >= 0;
    devices_.SetAcquired(true);
  }
  JoyState joy{};
  if (devicesOpen_ && devices_.HasJoystick() && devices_.ReadJoystick(joy)) {
    controls_.OnJoystick(previousJoy_, joy);
  }
  previousJoy_ = joy;
  ReadViewerMouse();
}

// A click on one of the banner's buttons does what its key does.
void ReplayWatch::ReadViewerMouse() {
  MouseReading mouse;
  if (!devicesOpen_ || !devices_.HasMouse() || !devices_.ReadMouse(mouse)) return;
  if (mouse.place) pointer_ = *mouse.place;
  const bool held = (mouse.buttons[0] & platform::kDownBit) != 0;
  if (held && !buttonHeld_ && pointer_) {
    if (const auto action = WatchButtonAt(pointer_->x, pointer_->y)) controls_.Do(*action);
  }
  buttonHeld_ = held;
}

bool ReplayWatch::Poll(platform::Window& window, WindowEvent& out) {
  if (takenOver_) {
    // The game taken over ends where a normal game goes back to the menu: its scores are not
    // the player's to enter.
    if (state_ != nullptr && state_->GameMode == 0) {
      wentToMenu_ = true;
      out = WindowEvent{WindowMessage::kQuit};
      return true;
    }
    return live_.Poll(window, out);
  }
  if (atEnd_) {
    // The recording has nothing more to hand out: only the viewer's keys and the close count.
    WindowEvent event;
    while (window.Poll(event)) {
      if (event.message == WindowMessage::kKeyDown) controls_.OnKey(event.key);
      if (event.message == WindowMessage::kClose) controls_.OnKey(platform::vk::kEscape);
    }
  }
  if (controls_.LeaveAsked() || controls_.RestartAsked()) {
    out = WindowEvent{WindowMessage::kQuit};
    return true;
  }
  if (atEnd_) return false;
  const bool taken = player_.Poll(window, out);
  if (paced_ && taken && !player_.HasNextFrame() && !player_.ViewerLeft() &&
      (out.message == WindowMessage::kClose || out.message == WindowMessage::kQuit)) {
    // The recording closed the game after its last frame; a viewer keeps the last picture.
    atEnd_ = true;
    return false;
  }
  if (taken) return true;
  if (controls_.TakeOverAsked() && player_.FramesBegun() > 0) {
    TakeOver();
    return live_.Poll(window, out);
  }
  return false;
}

bool ReplayWatch::Wait(platform::Window& window, WindowEvent& out) {
  if (takenOver_) return live_.Wait(window, out);
  return player_.Wait(window, out);
}

bool ReplayWatch::Holding() {
  if (takenOver_) return false;
  ReadViewerController();
  if (!atEnd_ && controls_.TakeFrame()) return false;
  if (paced_) real_.Sleep(kHeldFrameMs);
  return true;
}

void ReplayWatch::BeginFrame() {
  if (takenOver_) {
    if (paced_) {
      pacer_.SetMaxFps(kLiveFps);
      pacer_.Wait(real_);
    }
    live_.BeginFrame();
    return;
  }
  if (controls_.TakeResumed()) player_.RestartPace();
  player_.SetPace(controls_.Pace());
  player_.BeginFrame();
}

void ReplayWatch::TakeOver() {
  handOverMs_ = player_.Clock().Milliseconds();
  realAtHandOver_ = real_.Milliseconds();
  if (!devicesOpen_) devicesOpen_ = devices_.Open() >= 0;
  devices_.SetAcquired(true);
  takenOver_ = true;
  takenOverAt_ = player_.FramesBegun();
  devices_.SetGameCursorShown(gameCursorShown_);
}

uint32_t ReplayWatch::HandedOverClock::Milliseconds() {
  return watch_.handOverMs_ + (watch_.real_.Milliseconds() - watch_.realAtHandOver_);
}

void ReplayWatch::HandedOverClock::SleepUntil(uint32_t deadline) {
  watch_.real_.SleepUntil(deadline - watch_.handOverMs_ + watch_.realAtHandOver_);
}

uint32_t ReplayWatch::WatchClock::Milliseconds() {
  if (!watch_.takenOver_) return watch_.player_.Clock().Milliseconds();
  return watch_.live_.Clock().Milliseconds();
}

void ReplayWatch::WatchClock::Sleep(uint32_t ms) {
  if (watch_.takenOver_) {
    watch_.live_.Clock().Sleep(ms);
  } else {
    watch_.player_.Clock().Sleep(ms);
  }
}

void ReplayWatch::WatchClock::SleepUntil(uint32_t deadline) {
  if (watch_.takenOver_) {
    watch_.live_.Clock().SleepUntil(deadline);
  } else {
    watch_.player_.Clock().SleepUntil(deadline);
  }
}

InputSource& ReplayWatch::WatchInput::Now() const {
  return watch_.takenOver_ ? watch_.live_.Input() : watch_.player_.Input();
}

int ReplayWatch::WatchInput::Open() {
  return watch_.player_.Input().Open();
}

void ReplayWatch::WatchInput::Close() {
  watch_.player_.Input().Close();
  if (watch_.devicesOpen_) watch_.devices_.Close();
}

void ReplayWatch::WatchInput::SetAcquired(bool on) {
  if (watch_.takenOver_) watch_.devices_.SetAcquired(on);
}

bool ReplayWatch::WatchInput::HasKeyboard() const {
  return Now().HasKeyboard();
}

bool ReplayWatch::WatchInput::HasMouse() const {
  return Now().HasMouse();
}

bool ReplayWatch::WatchInput::HasJoystick() {
  return Now().HasJoystick();
}

bool ReplayWatch::WatchInput::ReadKeyboard(KeyboardState& out) {
  return Now().ReadKeyboard(out);
}

bool ReplayWatch::WatchInput::ReadMouse(MouseReading& out) {
  return Now().ReadMouse(out);
}

bool ReplayWatch::WatchInput::ReadJoystick(JoyState& out) {
  return Now().ReadJoystick(out);
}

// The viewer's devices are read while watching too (the viewer's controller), not only after a
// take-over.
void ReplayWatch::WatchInput::EndFrame() {
  watch_.player_.Input().EndFrame();
  watch_.live_.Input().EndFrame();
}

// The viewer's pointer stays in sight for the banner's buttons while the recording moves the
// cursor on the screen; once the game is taken over it stands aside for that cursor.
void ReplayWatch::WatchInput::SetGameCursorShown(bool shown) {
  watch_.gameCursorShown_ = shown;
  watch_.devices_.SetGameCursorShown(shown && watch_.takenOver_);
}

}  // namespace vantrel
