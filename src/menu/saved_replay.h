// One saved replay as the Replays screen lists it: what it shows of the run and whether this
// game can play it.
#pragma once

#include <string>

namespace vantrel {

struct SavedReplay {
  enum class State {
    kPlayable,
    kOtherData,  // made with other level data: `reason` names the file that differs
    kDamaged,    // the file cannot be read as a replay: `reason` says why
  };
  std::string file;    // what "Show me how" is handed to play it
  std::string name;    // the file's name below the replays folder, '/' between folders
  std::string level;   // "first steps 3"; empty when the file does not say
  std::string player;  // UTF-8, as the profile's name was typed; empty when the file names none
  std::string date;    // when it was saved, "2026-12-19 21:30"
  bool won = false;
  long long lengthMs = 0;  // the run's played length at the recorded pace, pauses left out
  State state = State::kPlayable;
  std::string reason;
};

}  // namespace vantrel
