// A replay watched in a window: the viewer's controls over the recorded run (pause, step, pace,
// restart, leave), the banner that says what is shown, and taking over — from that frame on the
// game is played with the machine's own clock, devices and window, as a normal game of the level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/frame_feed.h"
#include "app/frame_pacer.h"
#include "app/replay_recorder.h"
#include "app/watch_controls.h"
#include "input/input_source.h"
#include "platform/clock.h"

namespace vantrel {

class ReplayPlayer;
struct ShellState;

class ReplayWatch final : public FrameFeed {
 public:
  // `player` is loaded; `clock` and `devices` are the machine's. All must outlive the watch.
  // `paced`: held to the chosen pace in real time (a window); otherwise as fast as it goes.
  ReplayWatch(ReplayPlayer& player, platform::Clock& clock, InputSource& devices, bool paced);

  platform::Clock& Clock() { return clock_; }
  InputSource& Input() { return input_; }
  WatchControls& Controls() { return controls_; }
  const WatchControls& Controls() const { return controls_; }
  // The game's state, so that a game taken over ends the watch when it goes back to the menu.
  void SetState(const ShellState& state) { state_ = &state; }

  bool Poll(platform::Window& window, platform::WindowEvent& out) override;
  bool Wait(platform::Window& window, platform::WindowEvent& out) override;
  void BeginFrame() override;
  bool Holding() override;

  bool TakenOver() const { return takenOver_; }
  long long TakenOverAt() const { return takenOverAt_; }
  // The game taken over went back to the menu (the player asked for it, or the game ended).
  bool WentToMenu() const { return wentToMenu_; }
  // What records the game from the take-over on, as the recorder of a normal game does: the
  // player's own attempts at the levels entered after it.
  ReplayRecorder& Live() { return live_; }
  // Where the viewer's pointer is on the screen, once it has moved there: the banner's buttons
  // light under it.
  std::optional<platform::ScreenPlace> Pointer() const { return pointer_; }
  // The recorded run has played to its end and the last frame stays up until the viewer leaves.
  bool AtEnd() const { return atEnd_; }

 private:
  // The clock the game sees: the recording's, then the machine's from the take-over on.
  class WatchClock final : public platform::Clock {
   public:
    explicit WatchClock(ReplayWatch& watch) : watch_(watch) {}
    uint32_t Milliseconds() override;
    void Sleep(uint32_t ms) override;
    void SleepUntil(uint32_t deadline) override;

   private:
    ReplayWatch& watch_;
  };
  // The devices the game reads: the recording's, then the machine's.
  class WatchInput final : public InputSource {
   public:
    explicit WatchInput(ReplayWatch& watch) : watch_(watch) {}
    int Open() override;
    void Close() override;
    void SetAcquired(bool on) override;
    bool HasKeyboard() const override;
    bool HasMouse() const override;
    bool HasJoystick() override;
    bool ReadKeyboard(KeyboardState& out) override;
    bool ReadMouse(MouseReading& out) override;
    bool ReadJoystick(JoyState& out) override;
    void EndFrame() override;
    void SetGameCursorShown(bool shown) override;
    void ForgetMotion() override { Now().ForgetMotion(); }

   private:
    InputSource& Now() const;
    ReplayWatch& watch_;
  };

  // The machine's clock from the take-over on, going on from the game's time at that moment.
  class HandedOverClock final : public platform::Clock {
   public:
    explicit HandedOverClock(ReplayWatch& watch) : watch_(watch) {}
    uint32_t Milliseconds() override;
    void Sleep(uint32_t ms) override { watch_.real_.Sleep(ms); }
    void SleepUntil(uint32_t deadline) override;

   private:
    ReplayWatch& watch_;
  };

  void TakeOver();
  void ReadViewerController();
  void ReadViewerMouse();

  ReplayPlayer& player_;
  platform::Clock& real_;
  InputSource& devices_;
  bool paced_;
  WatchClock clock_{*this};
  WatchInput input_{*this};
  WatchControls controls_;
  const ShellState* state_ = nullptr;
  bool devicesOpen_ = false;
  JoyState previousJoy_{};
  std::optional<platform::ScreenPlace> pointer_;
  bool buttonHeld_ = false;       // the viewer's left mouse button, as last read
  bool gameCursorShown_ = false;  // the recorded game draws its cursor
  bool takenOver_ = false;
  long long takenOverAt_ = 0;
  bool atEnd_ = false;
  uint32_t handOverMs_ = 0;  // the game's time at the take-over
  uint32_t realAtHandOver_ = 0;
  bool wentToMenu_ = false;
  FramePacer pacer_;
  HandedOverClock handedOver_{*this};
  ReplayRecorder live_{handedOver_, devices_};
};

}  // namespace vantrel
