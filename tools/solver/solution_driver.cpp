// The closed-loop solution driver.
#include "solution_driver.h"

#include <algorithm>
#include <cmath>

#include "app/frame_timer.h"
#include "world/world.h"

namespace solver {

namespace {

using vantrel::FrameTimer;
using vantrel::Hero;
using vantrel::World;

// Turns script steps into key presses and frame lengths. AfterFrame adds up the time of the frame
// it chose last, settles a win, a death or a finished script, and otherwise lets Act pass the
// current step to the routine for its kind. That routine keeps its place between calls in phase_
// and ends through Next or Fail. A key's effect is judged in a later call, so the game has to run
// each returned choice as its very next frame, or the tick counts and the checks after a tap go
// wrong.
constexpr double kCentreSlack = 0.5;    // pixels: close enough to a cell's centre or row line
constexpr uint32_t kTapMs = 12;         // a key pressed for about one tick
constexpr int kStuckFrames = 90;        // frames without progress before a step gives up
constexpr double kUntilTimeout = 6000;  // ticks a condition may take
constexpr double kWinTimeout = 600;     // ticks after the last step for the exit to finish
constexpr double kCellSize = 40;

// Capped at kMaxStep, so a longer frame adds no more ticks than that to the driver's counts.
double MsToTicks(uint32_t ms) {
  return std::min(ms * FrameTimer::kTicksPerMs, FrameTimer::kMaxStep);
}

// The frame length that moves a speed of `speed` pixels per tick about `distance` pixels, at
// most an ordinary frame.
uint32_t FrameFor(double distance, double speed) {
  // Pixels per tick times ticks per ms gives pixels per ms. Rounding down makes the hero stop
  // short rather than overshoot: at about 0.085 ticks per ms, 10 pixels at speed 4 give 29.4, so
  // 29 ms. The lower bound of 1 keeps the clock moving when less than 1 ms remains.
  const double ms = distance / (speed * FrameTimer::kTicksPerMs);
  return static_cast<uint32_t>(std::clamp(std::floor(ms), 1.0, double{SolutionDriver::kFrameMs}));
}

// OnGround is also set while hanging from a bar; Drop relies on that, since it starts only after
// this test and then requires OnHBar.
bool Controllable(const Hero& hero) {
  return !hero.Appearing && !hero.Teleporting && !hero.DigLeft && !hero.DigRight && !hero.Exiting &&
         !hero.HeldByTrap && !hero.Dead && hero.OnGround;
}

// Measured half a cell above the feet, so feet exactly on a floor line still count for the row
// above that line: feet at 200 give 180 * 0.025 = 4.5, row 4.
int BodyRow(const Hero& hero) {
  return static_cast<int>((hero.posy_ground - 20) * 0.025);
}

// A gem carried by a monster still counts as left: two lying gems and one carried make 3.
int GemsLeft(World& world) {
  int left = 0;
  for (const auto& gem : world.Lists().gems) left += gem->Dying ? 0 : 1;
  for (const auto& monster : world.Lists().monsters) left += monster->CarryingGem ? 1 : 0;
  return left;
}

std::string Where(World& world, const Hero& hero) {
  return "the hero is at column " + std::to_string(hero.column) + ", row " +
         std::to_string(BodyRow(hero)) + " with " + std::to_string(GemsLeft(world)) +
         " gem(s) left";
}

// Compares the foot row, not the body row that MonsterInRow uses, because the script names the
// cell of the hole itself. A chaser already climbing out no longer counts as held.
bool ChaserHeldAt(World& world, int column, int row) {
  for (const auto& monster : world.Lists().monsters) {
    if (monster->IsChaser() && monster->InHole && !monster->ClimbingOut &&
        monster->Column() == column && monster->FootRow() == row) {
      return true;
    }
  }
  return false;
}

// Both end columns are included and may come in either order, so 9 to 3 covers the same cells as 3
// to 9.
bool MonsterInRow(World& world, int firstColumn, int lastColumn, int row) {
  for (const auto& monster : world.Lists().monsters) {
    const int column = monster->Column();
    if (!monster->Dying && monster->BodyRow() == row &&
        column >= std::min(firstColumn, lastColumn) &&
        column <= std::max(firstColumn, lastColumn)) {
      return true;
    }
  }
  return false;
}

// Goes by Caught alone; InHole plays no part, so this count is independent of ChaserHeldAt.
int ChasersCaught(World& world) {
  int caught = 0;
  for (const auto& monster : world.Lists().monsters) caught += monster->Caught ? 1 : 0;
  return caught;
}

bool HoleAt(World& world, int column, int row) {
  for (const auto& hole : world.HoleManager().List()) {
    if (hole.column == column && hole.row == row) return true;
  }
  return false;
}

}  // namespace

std::string SolutionDriver::Describe(World& world) {
  const Hero* hero = world.GetHero();
  if (hero == nullptr) return "no hero";
  std::string text = Where(world, *hero) + " (x " + std::to_string(hero->x) + ", feet " +
                     std::to_string(hero->posy_ground) + (hero->OnGround ? ", supported" : "") +
                     (hero->OnLadder ? ", on a ladder" : "") + (hero->OnHBar ? ", on a bar" : "") +
                     ")";
  for (const auto& monster : world.Lists().monsters) {
    text += "; monster at " + std::to_string(monster->Column()) + "," +
            std::to_string(monster->BodyRow()) + (monster->InHole ? " in a hole" : "") +
            (monster->Caught ? " caught" : "") + (monster->Appearing ? " appearing" : "");
  }
  return text;
}

// An empty list is accepted: the run then goes straight to waiting for the exit.
SolutionDriver::SolutionDriver(std::vector<Step> steps) : steps_(std::move(steps)) {}

FrameChoice SolutionDriver::AfterFrame(World& world) {
  // lastMs_ is still the length handed out by the previous call, and 0 on the first call, so time
  // is counted after it has passed.
  ticks_ += MsToTicks(lastMs_);
  stepTicks_ += MsToTicks(lastMs_);
  FrameChoice choice{{}, kFrameMs};
  Hero* hero = world.GetHero();
  if (state_ == RunState::kRunning && hero != nullptr) {
    // Tested before the script's position, so a finished exit wins even with steps left over.
    if (hero->Exiting && hero->ExitAnimationDone()) {
      state_ = RunState::kWon;
    } else if (hero->Dead) {
      choice = Fail(current_ < steps_.size() ? "the hero died" : "the hero died after the script");
    } else if (current_ >= steps_.size()) {
      // Counted apart from stepTicks_, so the time limit for the exit starts only once the last
      // step has ended.
      afterScriptTicks_ += MsToTicks(lastMs_);
      if (afterScriptTicks_ > kWinTimeout) {
        choice = Fail("the script ended, but the level is not won: " + Where(world, *hero));
      }
    } else {
      choice = Act(world);
    }
  }
  lastMs_ = choice.ms;
  return choice;
}

FrameChoice SolutionDriver::Act(World& world) {
  const Step& step = steps_[current_];
  Hero& hero = *world.GetHero();
  // Every step begins with the hero standing free: landed, not digging, not teleporting.
  if (phase_ == 0) {
    // Waiting for control leaves phase_ at 0, so none of this time counts towards the step's own
    // ticks or stuck frames.
    if (!Controllable(hero)) return FrameChoice{{}, kFrameMs};
    phase_ = 1;
    stepTicks_ = 0;
    stuckFrames_ = 0;
    // NaN equals nothing, so the first Stuck call of a step can never match a value left by the
    // step before.
    lastProgress_ = std::nan("");
  }
  switch (step.kind) {
    case StepKind::kRight:
    case StepKind::kLeft:
      return Move(world, step);
    case StepKind::kUp:
    case StepKind::kDown:
      return Climb(world, step);
    case StepKind::kDrop:
      return Drop(world);
    case StepKind::kDigLeft:
    case StepKind::kDigRight:
      return Dig(world, step);
    case StepKind::kUse:
      return Use(world);
    case StepKind::kWait:
    case StepKind::kUntilGems:
    case StepKind::kUntilTrapped:
    case StepKind::kUntilClear:
    case StepKind::kUntilMonster:
    case StepKind::kUntilCaught:
      return Wait(world, step);
  }
  return Fail("unknown step");
}

FrameChoice SolutionDriver::Move(World& world, const Step& step) {
  const Hero& hero = *world.GetHero();
  // The middle of the cell: column 12 gives 12 * 40 + 20 = 500.
  const double target = step.a * kCellSize + kCellSize / 2;
  const double distance = std::abs(target - hero.x);
  if (hero.column == step.a && distance < kCentreSlack) return Next();
  // Mixes both coordinates into one value, so falling or climbing counts as progress even while x
  // stands still.
  if (Stuck(hero.x + hero.posy_ground * 1000)) {
    return Fail("cannot get to column " + std::to_string(step.a) + ": " + Where(world, hero));
  }
  const vantrel::GameBindings& keys = world.Bindings();
  // The key follows the side the target lies on, not the step's kind, so a hero who ran past the
  // centre is steered back.
  const bool right = target > hero.x;
  // The faster of the two surfaces is assumed, which keeps the frame short enough for either.
  const double speed = std::max(hero.Params.vx_run_ground, hero.Params.vx_run_ice);
  return FrameChoice{{right ? keys.Right : keys.Left}, FrameFor(distance, speed)};
}

FrameChoice SolutionDriver::Climb(World& world, const Step& step) {
  const Hero& hero = *world.GetHero();
  const double target = step.a * kCellSize + kCellSize;  // the feet on the row's floor line
  const double distance = std::abs(target - hero.posy_ground);
  // Support is required too, otherwise a hero falling past the line would end the step in mid-air.
  if (BodyRow(hero) == step.a && distance < kCentreSlack && hero.OnGround) return Next();
  if (Stuck(hero.posy_ground + hero.x * 1000)) {
    return Fail("cannot get to row " + std::to_string(step.a) + ": " + Where(world, hero));
  }
  const vantrel::GameBindings& keys = world.Bindings();
  // y grows downwards, so a smaller target lies above the hero.
  const bool up = target < hero.posy_ground;
  // An unsupported hero may fall faster than he climbs, so the fall speed then shortens the frame
  // as well.
  const double speed = std::max({hero.Params.vy_climbup, hero.Params.vy_climbdown,
                                 hero.OnGround ? 0.0 : hero.Params.vy_maxfall});
  return FrameChoice{{up ? keys.Up : keys.Down}, FrameFor(distance, speed)};
}

FrameChoice SolutionDriver::Drop(World& world) {
  const Hero& hero = *world.GetHero();
  // Phase 1 taps Down, phase 2 checks one frame later that the bar was released, and phase 3 waits
  // for the landing.
  if (phase_ == 1) {
    if (!hero.OnHBar)
      return Fail("drop: the hero is not hanging from a bar: " + Where(world, hero));
    phase_ = 2;
    return FrameChoice{{world.Bindings().Down}, kTapMs};
  }
  if (phase_ == 2) {
    // Checked only in this one frame, so landing on another bar further down still completes the
    // step.
    if (hero.OnGround && hero.OnHBar) return Fail("drop: the hero did not let go of the bar");
    phase_ = 3;
  }
  // Support alone is not enough: the step also waits until the falling speed is back to
  // vy_startfall or less.
  if (hero.OnGround && hero.vy <= hero.Params.vy_startfall) return Next();
  return FrameChoice{{}, kFrameMs};
}

FrameChoice SolutionDriver::Dig(World& world, const Step& step) {
  const Hero& hero = *world.GetHero();
  const bool left = step.kind == StepKind::kDigLeft;
  if (phase_ == 1) {
    phase_ = 2;
    const vantrel::GameBindings& keys = world.Bindings();
    return FrameChoice{{left ? keys.DigLeft : keys.DigRight}, kTapMs};
  }
  if (phase_ == 2) {
    // Any of the three flags proves that the tap was taken; the keys are already released by now.
    if (!hero.DigConfirmed && !hero.DigLeft && !hero.DigRight) {
      return Fail("the dig did not start: " + Where(world, hero));
    }
    // An unconfirmed dig must already have its hole beside the hero, one row below his body: from
    // column 7, row 4, digging left needs a hole at column 6, row 5.
    if (!hero.DigConfirmed && !HoleAt(world, hero.column + (left ? -1 : 1), BodyRow(hero) + 1)) {
      return Fail("the dig makes no hole: " + Where(world, hero));
    }
    phase_ = 3;
  }
  // Holds the step open until the dig ends, so the next step does not start during it.
  if (hero.DigLeft || hero.DigRight) return FrameChoice{{}, kFrameMs};
  return Next();
}

FrameChoice SolutionDriver::Use(World& world) {
  const Hero& hero = *world.GetHero();
  if (phase_ == 1) {
    phase_ = 2;
    return FrameChoice{{world.Bindings().UseItem}, kTapMs};
  }
  // A running cooldown is the evidence that the tap placed the item, so it has to be read in the
  // frame right after the tap.
  if (hero.ItemCooldown <= 0) return Fail("the item could not be used: " + Where(world, hero));
  return Next();
}

FrameChoice SolutionDriver::Wait(World& world, const Step& step) {
  bool done = false;
  switch (step.kind) {
    case StepKind::kWait: {
      // The remaining ticks are passed to FrameFor as a distance at speed 1, so the last frame
      // shrinks to fit. This case returns early and so is not bound by kUntilTimeout, which a long
      // scripted wait may exceed.
      const double left = step.a - stepTicks_;
      if (left <= 0) return Next();
      return FrameChoice{{}, FrameFor(left, 1.0)};
    }
    case StepKind::kUntilGems:
      done = GemsLeft(world) <= step.a;
      break;
    case StepKind::kUntilTrapped:
      done = ChaserHeldAt(world, step.a, step.b);
      break;
    case StepKind::kUntilClear:
      done = !MonsterInRow(world, step.a, step.b, step.c);
      break;
    case StepKind::kUntilMonster:
      done = MonsterInRow(world, step.a, step.b, step.c);
      break;
    // Act sends only waiting kinds here, so what remains is kUntilCaught.
    default:
      done = ChasersCaught(world) >= step.a;
      break;
  }
  // Tested before the timeout, so a condition met in the very last frame still succeeds.
  if (done) return Next();
  if (stepTicks_ > kUntilTimeout) return Fail("waited too long");
  return FrameChoice{{}, kFrameMs};
}

FrameChoice SolutionDriver::Next() {
  // After the last step this equals the number of steps, which AfterFrame takes as the end of the
  // script.
  ++current_;
  phase_ = 0;
  // The next step starts at once with a short frame, so no time passes unused.
  return FrameChoice{{}, 1};
}

FrameChoice SolutionDriver::Fail(const std::string& why) {
  // Leaving kRunning stops AfterFrame from acting again, so the first error is kept. current_ is
  // not advanced, which lets the message name the failing step.
  state_ = RunState::kFailed;
  if (current_ < steps_.size()) {
    const Step& step = steps_[current_];
    error_ = "line " + std::to_string(step.line) + " '" + step.text + "': " + why;
  } else {
    error_ = why;
  }
  return FrameChoice{{}, kFrameMs};
}

bool SolutionDriver::Stuck(double progressValue) {
  if (progressValue == lastProgress_) {
    // The first 90 repeats are tolerated and the 91st reports stuck. The comparison is exact, so
    // even a tiny movement starts the count again.
    return ++stuckFrames_ > kStuckFrames;
  }
  lastProgress_ = progressValue;
  stuckFrames_ = 0;
  return false;
}

}  // namespace solver
