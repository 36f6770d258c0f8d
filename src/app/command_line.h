// The game's command-line options.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

struct CommandLine {
  bool help = false;
  bool version = false;    // --version: print the game's version and stop
  bool headless = false;   // offscreen video, silent audio, no message boxes
  bool appendLog = false;  // --append-log: add to the log (a solution shown from the game)
  int fullScreen = -1;     // -1 as configured; 0 --windowed; 1 --fullscreen
  long frames = -1;        // --frames N: end after N frames as if the window were closed
  long level = 0;          // --level N: start at level N (from 1) of the --pack pack; 0: not given
  long seed = -1;          // --seed N: the random generator's seed; -1 takes it from the time
  std::string pack;        // --pack FILE, absolute (resolved against the starting folder)
  std::string screenshot;  // --screenshot FILE, absolute: the last frame as a PNG at the end
  std::string record;      // --record FILE, absolute: this run is written down as a replay
  std::string replay;      // --replay FILE, absolute: the run is a replay played back
  std::string edit;        // --edit FILE, absolute: the editor opens on this pack or folder
  bool check = false;      // --check: with --replay, played through without drawing on a screen
  std::string error;       // set when the arguments cannot be used
};

// Parses argv[1..]. `startFolder` is the folder the command was started in.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& startFolder);

// The usage text for --help and for mistakes.
std::string UsageText();

}  // namespace vantrel
