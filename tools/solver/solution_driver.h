// Carries out a solution script on the running game, closed loop: after every frame it looks at
// the hero and the world and chooses the keys and the length of the next frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/bindings.h"
#include "solution_script.h"

namespace vantrel {
class World;
}

namespace solver {

// What the next frame is handed: the keys held (scan codes) and how far the clock moves.
struct FrameChoice {
  std::vector<int> keys;
  uint32_t ms = 0;
};

enum class RunState { kRunning, kWon, kFailed };

class SolutionDriver {
 public:
  static constexpr uint32_t kFrameMs = 40;  // an ordinary frame: about 3.4 ticks

  explicit SolutionDriver(std::vector<Step> steps);

  // Called after every frame of the game; returns what the next frame gets. Once the state is
  // no longer kRunning the choice holds no keys.
  FrameChoice AfterFrame(vantrel::World& world);

  RunState State() const { return state_; }
  // Why the run failed: the script line and what went wrong.
  const std::string& Error() const { return error_; }
  // Game ticks the run has taken so far.
  double Ticks() const { return ticks_; }
  // One line on where the hero and the monsters are, for following a script that goes astray.
  static std::string Describe(vantrel::World& world);

 private:
  FrameChoice Act(vantrel::World& world);
  FrameChoice Move(vantrel::World& world, const Step& step);
  FrameChoice Climb(vantrel::World& world, const Step& step);
  FrameChoice Drop(vantrel::World& world);
  FrameChoice Dig(vantrel::World& world, const Step& step);
  FrameChoice Use(vantrel::World& world);
  FrameChoice Wait(vantrel::World& world, const Step& step);
  // Ends the current step and goes on with the next in the following frame.
  FrameChoice Next();
  FrameChoice Fail(const std::string& why);
  // Counts frames without progress; fails once there have been too many.
  bool Stuck(double progressValue);

  std::vector<Step> steps_;
  std::size_t current_ = 0;
  int phase_ = 0;            // progress within the current step
  double stepTicks_ = 0;     // ticks spent in the current step
  double lastProgress_ = 0;  // the value Stuck watches
  int stuckFrames_ = 0;
  double ticks_ = 0;
  double afterScriptTicks_ = 0;
  uint32_t lastMs_ = 0;
  RunState state_ = RunState::kRunning;
  std::string error_;
};

}  // namespace solver
