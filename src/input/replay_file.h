// The replay file: a versioned, line-oriented UTF-8 text that lets a run of the game be repeated
// exactly, frame for frame. docs/replay-format.md describes it line by line.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/frame_input.h"
#include "input/game_speed.h"

namespace vantrel {

inline constexpr std::string_view kReplayMagic = "vantrel-replay";
inline constexpr int kReplayVersion = 1;
// Past these a value cannot have come from a real run; a file holding more is refused.
inline constexpr uint32_t kMaxFrameMs = 86'400'000;            // one day in a single frame
inline constexpr std::size_t kMaxReplayLine = 1u << 20;        // bytes in one line
inline constexpr long long kMaxReplayFrames = 10'000'000'000;  // over five years at 60 per second
inline constexpr int kMaxStartIndex = 100'000;   // packs in a category, levels in a pack
inline constexpr std::size_t kMaxSkyTimers = 8;  // values of an entry's sky field

// One file of the game's data the run depended on, by its content.
struct ReplayDataFile {
  std::string path;   // relative to the program folder, with '/'
  uint64_t hash = 0;  // FNV-1a, 64 bits, over the file's bytes
};

// One key of the controls file as the run read it.
struct ReplayControl {
  std::string key;  // as the controls file names it ("DigLeft", "JoyPlusX")
  int value = 0;
  bool operator==(const ReplayControl&) const = default;
};

// The game's state as a level was entered in a running game, for a run recorded from there
// instead of from the program's start: what the level's set-up drew from the generator and
// what the game carries from level to level.
struct ReplayLevelEntry {
  int lives = 0;
  int score = 0;
  uint32_t randomBefore = 0;  // the generator as the level began to be set up ...
  uint32_t randomAfter = 0;   // ... and once it stood ready
  int levelsBeforeLife = 0;   // the life bonus's counters
  int dropsBeforeLife = 0;
  int levelsSinceLife = 0;
  bool forceLife = false;  // the cheats that last from level to level
  bool invulnerable = false;
  // The level's first frame moved the game by its time; only the program's very first frame
  // measures nothing.
  bool timed = true;
  // The sky's layers' timers (ticks) as the level began to be set up: they run on from level to
  // level and decide when the next cloud draws from the generator.
  std::vector<double> skyTimers;
  bool operator==(const ReplayLevelEntry&) const = default;
};

// What the run started from.
struct ReplayHeader {
  uint32_t seed = 0;  // of the game's one random generator
  std::string pack;   // the pack the game started straight in; empty when it started in the menu
  int category = 0;   // where the library stood at the start
  int packIndex = 0;
  int level = 0;
  int debugCheats = 0;           // the configuration's DebugCheats: it changes what typed keys do
  int speed = kNormalGameSpeed;  // percent: how fast the game's clock ran against the real one
  // The controls the run was played with, a key the file lacked (or left empty) left out; unset
  // in a file from before the controls travelled with the replay, which played with the
  // player's own file.
  std::optional<std::vector<ReplayControl>> controls;
  std::vector<ReplayDataFile> data;
  // The player's name as typed (UTF-8), for a run recorded in a player's game; empty when none.
  std::string player;
  // Set for a run recorded from a level's start inside a running game.
  std::optional<ReplayLevelEntry> entry;
};

// How the run ended.
struct ReplayOutcome {
  long long frames = 0;
  bool won = false;  // the level was won
  int lives = 0;
  int score = 0;
  bool operator==(const ReplayOutcome&) const = default;
};

// "frames=1234 won=1 lives=5 score=350".
std::string FormatOutcome(const ReplayOutcome& outcome);

// The header, from the magic line to "begin", each line ended by '\n'. Paths must not hold line
// breaks.
std::string FormatReplayHeader(const ReplayHeader& header);
// The start-up line: the input and messages from the start to the first frame.
std::string FormatReplayStartup(const ReplayFrame& startup);
// One frame line.
std::string FormatReplayFrame(const ReplayFrame& frame);
// `playedMs`, when given: the milliseconds the game's clock ran, the time spent paused left out.
std::string FormatReplayEnd(const ReplayOutcome& outcome,
                            std::optional<long long> playedMs = std::nullopt);

// Reads a replay strictly, line by line: anything it cannot take for certain refuses the whole
// file with a message naming the line. It holds one line at a time, so a file of any length is
// read in bounded memory.
class ReplayReader {
 public:
  enum class Next { kFrame, kEnd, kRefused };

  // `in` must outlive the reader.
  explicit ReplayReader(std::istream& in) : in_(in) {}

  // The header and the start-up line. False when refused: see Error().
  bool ReadHeader();
  const ReplayHeader& Header() const { return header_; }
  const ReplayFrame& Startup() const { return startup_; }

  // The next frame into `frame`; kEnd once the end line is read (its frame count checked, and
  // nothing but comments after it).
  Next ReadFrame(ReplayFrame& frame);
  const ReplayOutcome& Outcome() const { return outcome_; }
  // The played time the end line gives; unset when it gives none.
  std::optional<long long> PlayedMs() const { return playedMs_; }
  long long FramesRead() const { return framesRead_; }
  const std::string& Error() const { return error_; }

 private:
  // The next line that is not blank or a comment; false at the end of the input or when refused.
  bool NextLine(std::string_view& line);
  bool ReadHeaderLine(std::string_view line, bool& begun);
  Next ReadEnd(std::string_view line);
  bool Refuse(const std::string& why);
  Next RefuseNext(const std::string& why);

  std::istream& in_;
  std::string line_;
  long long lineNumber_ = 0;
  std::string error_;
  ReplayHeader header_;
  std::set<std::string> seen_;  // header lines already read
  ReplayFrame startup_;
  ReplayOutcome outcome_;
  std::optional<long long> playedMs_;
  long long framesRead_ = 0;
  bool ended_ = false;
};

// Reads a whole replay to see that it can be played: the header, every line, and an end line
// that counts the frames. False with `error` when refused.
bool CheckReplay(std::istream& in, ReplayHeader& header, ReplayOutcome& outcome,
                 std::string& error);

}  // namespace vantrel
