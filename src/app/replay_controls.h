// The controls a replay travels with: read from the player's controls file when a run is
// recorded, and put in place of that file, as a copy of the replay's own, while it plays — so a
// player's rebound key neither refuses a replay nor makes its recorded keys mean other actions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "input/replay_file.h"

namespace vantrel {

// Every key of the player's controls file as the game reads it now, in the file's order; a key
// the file lacks or leaves empty is left out (each reader then keeps its own default).
std::vector<ReplayControl> ReadReplayControls();

// While it lives, the game reads and writes its controls file in a private copy that holds the
// replay's controls; the player's own file is never opened.
class ReplayControlsFile {
 public:
  ReplayControlsFile() = default;
  ~ReplayControlsFile();
  ReplayControlsFile(const ReplayControlsFile&) = delete;
  ReplayControlsFile& operator=(const ReplayControlsFile&) = delete;

  // Writes the copy into a new folder of the system's temporary folder and puts it in place.
  // False, with `error` saying why, when it cannot be written; nothing is put in place then.
  bool Install(const std::vector<ReplayControl>& controls, std::string& error);

 private:
  std::filesystem::path folder_;  // empty until installed
};

}  // namespace vantrel
