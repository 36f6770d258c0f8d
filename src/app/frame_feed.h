// What stands between the window and the shell's message loop in a recorded or replayed run.
#pragma once

namespace platform {
class Window;
struct WindowEvent;
}  // namespace platform

namespace vantrel {

// A recorder writes down what passes; a replay hands out what was written instead of what the
// window has. Together with the clock and the input source, this is everything a run takes in.
class FrameFeed {
 public:
  virtual ~FrameFeed() = default;
  // The message loop's two ways of taking the next message, with the window's contracts: Poll
  // takes one without waiting (false: none is waiting); Wait waits for one (false: none will
  // come).
  virtual bool Poll(platform::Window& window, platform::WindowEvent& out) = 0;
  virtual bool Wait(platform::Window& window, platform::WindowEvent& out) = 0;
  // Called first in every frame, before anything reads the clock or the devices.
  virtual void BeginFrame() = 0;
  // True while the next frame is held back (a watched replay paused): the shell then only shows
  // the last picture again, and asks again after taking the messages.
  virtual bool Holding() { return false; }
};

}  // namespace vantrel
