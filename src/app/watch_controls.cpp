// The viewer's controls of a watched replay.
#include "app/watch_controls.h"

#include <algorithm>
#include <iterator>

#include "platform/window.h"

namespace vantrel {

namespace {
// Turns keys, button clicks and controller presses into a small state that the replay's owner
// polls. Pause and pace change at once, while a pending step and the end of a pause are used up by
// the TakeFrame or TakeResumed call that reports them. Restart, take over and leave are only ever
// set, so once asked they stay asked for the life of the object.
constexpr int kSpace = 0x20;
constexpr int kPeriod = 0xBE;
constexpr int kPlus = 0xBB;  // the "=" / "+" key
constexpr int kMinus = 0xBD;
constexpr int kPadPlus = 0x6B;
constexpr int kPadMinus = 0x6D;
constexpr int kPaceCount = static_cast<int>(std::size(WatchControls::kPaces));

// Controller buttons as the devices number them.
constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonX = 2;
constexpr int kButtonY = 3;
constexpr int kLeftShoulder = 4;
constexpr int kRightShoulder = 5;
constexpr int kButtonBack = 6;
constexpr int kButtonStart = 7;

// Only the change from up to down counts, so a held button acts once.
bool Pressed(const JoyState& previous, const JoyState& now, int button) {
  return !ButtonDown(previous, button) && ButtonDown(now, button);
}
}  // namespace

void WatchControls::OnKey(int key) {
  if (key == kSpace) Do(WatchAction::kPauseOrResume);
  if (key == kPeriod) Do(WatchAction::kStep);
  // The digit's offset is the index: '3' gives 2, which is 200 percent.
  if (key >= '1' && key < '1' + kPaceCount) SetPace(key - '1');
  if (key == kPlus || key == kPadPlus) SetPace(pace_ + 1);
  if (key == kMinus || key == kPadMinus) SetPace(pace_ - 1);
  if (key == 'R') Do(WatchAction::kRestart);
  if (key == 'T') Do(WatchAction::kTakeOver);
  if (key == platform::vk::kEscape) Do(WatchAction::kLeave);
}

void WatchControls::Do(WatchAction action) {
  switch (action) {
    case WatchAction::kPauseOrResume:
      TogglePause();
      break;
    case WatchAction::kHalfPace:
    case WatchAction::kNormalPace:
    case WatchAction::kDoublePace:
    case WatchAction::kFourfoldPace:
      // Needs the four pace actions to stay consecutive and in kPaces order: kDoublePace is 3 and
      // kHalfPace 1, giving index 2.
      SetPace(static_cast<int>(action) - static_cast<int>(WatchAction::kHalfPace));
      break;
    case WatchAction::kStep:
      if (paused_) step_ = true;
      break;
    case WatchAction::kRestart:
      restart_ = true;
      break;
    case WatchAction::kTakeOver:
      takeOver_ = true;
      break;
    case WatchAction::kLeave:
      leave_ = true;
      break;
  }
}

void WatchControls::OnJoystick(const JoyState& previous, const JoyState& now) {
  if (Pressed(previous, now, kButtonA)) TogglePause();
  if (Pressed(previous, now, kRightShoulder) && paused_) step_ = true;
  if (Pressed(previous, now, kLeftShoulder)) SetPace(pace_ - 1);
  if (Pressed(previous, now, kButtonY)) SetPace(pace_ + 1);
  if (Pressed(previous, now, kButtonX)) takeOver_ = true;
  if (Pressed(previous, now, kButtonStart)) restart_ = true;
  if (Pressed(previous, now, kButtonB) || Pressed(previous, now, kButtonBack)) leave_ = true;
}

bool WatchControls::TakeFrame() {
  if (!paused_) return true;
  // Several steps asked for before this call still yield one frame.
  const bool step = step_;
  step_ = false;
  return step;
}

bool WatchControls::TakeResumed() {
  const bool resumed = resumed_;
  resumed_ = false;
  return resumed;
}

void WatchControls::SetPace(int index) {
  // Holds moves past either end, so callers may pass pace_ - 1 or pace_ + 1 unchecked.
  pace_ = std::clamp(index, 0, kPaceCount - 1);
}

void WatchControls::TogglePause() {
  paused_ = !paused_;
  // A step left pending would otherwise run a frame by itself at the next pause.
  step_ = false;
  if (!paused_) resumed_ = true;
}

}  // namespace vantrel
