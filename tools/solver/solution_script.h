// A level's solution written as a short list of high-level steps ("right 12", "dig left",
// "wait 40"), which the solver carries out on the running game to make the level's replay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solver {

enum class StepKind {
  kRight,         // run, hang or climb off sideways until centred in column `a`
  kLeft,          // the mirror of kRight
  kUp,            // climb until the body row is `a`
  kDown,          // climb down, or drop down a ladder's foot, until the body row is `a`
  kDrop,          // let go of a hand bar and wait until landed
  kDigLeft,       // dig beside on the left; the step fails if no hole is made
  kDigRight,      // dig beside on the right
  kUse,           // place the carried item
  kWait,          // stand still for `a` ticks
  kUntilGems,     // stand still until at most `a` gems are left
  kUntilTrapped,  // stand still until a chaser is held in the hole at column `a`, row `b`
  kUntilClear,    // stand still until no monster is in row `c` between columns `a` and `b`
  kUntilMonster,  // stand still until a monster is in row `c` between columns `a` and `b`
  kUntilCaught    // stand still until at least `a` chasers are held by traps
};

struct Step {
  StepKind kind = StepKind::kWait;
  int a = 0;
  int b = 0;
  int c = 0;
  int line = 0;      // 1-based line of the script, for messages
  std::string text;  // the line as written, trimmed
};

struct Script {
  std::vector<Step> steps;
  std::string error;  // "LINE: what is wrong" when the script cannot be used
};

// Reads a script. Blank lines and everything after '#' are ignored. On the first mistake the
// result has an error naming its line and no steps.
Script ParseScript(std::string_view text);

}  // namespace solver
