// What the viewer of a replay in a window can do with it: pause and resume, step one frame while
// paused, watch at half, normal, double or four times the pace, start it again, take over the
// game, and leave. Keys and a controller both reach every control.
#pragma once

#include <cstdint>

#include "input/input_source.h"

namespace vantrel {

// Everything the viewer can ask for, whether by a key, a controller button or a click on the
// banner's buttons.
enum class WatchAction {
  kPauseOrResume,
  kHalfPace,
  kNormalPace,
  kDoublePace,
  kFourfoldPace,
  kStep,
  kRestart,
  kTakeOver,
  kLeave,
};

class WatchControls {
 public:
  // Percent of the recorded pace, slowest first; the viewer starts at the normal one.
  static constexpr int kPaces[] = {50, 100, 200, 400};
  static constexpr int kNormalPace = 1;

  // One key the viewer pressed (a Windows virtual-key code): Space pauses or resumes, "." steps
  // while paused, 1 to 4 choose a pace and + / - move it, R restarts, T takes over, Escape leaves.
  void OnKey(int key);
  // What a click on one of the banner's buttons asks for; the key of the same name does the same.
  void Do(WatchAction action);
  // The controller read this frame, against the reading before: A pauses or resumes, the right
  // shoulder steps, the left shoulder and Y choose a slower or faster pace, X takes over, Start
  // restarts, B or Back leaves.
  void OnJoystick(const JoyState& previous, const JoyState& now);

  bool Paused() const { return paused_; }
  int Pace() const { return kPaces[pace_]; }
  int PaceIndex() const { return pace_; }
  // True when the replay may run its next frame: it is not paused, or a step was asked for
  // (which this uses up).
  bool TakeFrame();
  // True once after the pause ends: the real time that passed meanwhile is not the replay's.
  bool TakeResumed();
  bool RestartAsked() const { return restart_; }
  bool TakeOverAsked() const { return takeOver_; }
  bool LeaveAsked() const { return leave_; }

 private:
  void SetPace(int index);
  void TogglePause();

  bool paused_ = false;
  bool step_ = false;
  bool resumed_ = false;
  int pace_ = kNormalPace;
  bool restart_ = false;
  bool takeOver_ = false;
  bool leave_ = false;
};

}  // namespace vantrel
