// Writing a replay's lines and reading them back strictly.
#include "input/replay_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "input/bindings.h"
#include "input/replay_line.h"

namespace vantrel {

namespace {

constexpr std::string_view kBegin = "begin";
constexpr std::string_view kStartup = "init";
constexpr std::string_view kEnd = "end";
constexpr char kNoPack[] = "-";

// Leading zeros are kept because the reader accepts a data hash of exactly 16 digits: 255 becomes
// 00000000000000ff.
std::string Hash16(uint64_t hash) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// The first word and what follows the space after it.
std::string_view FirstWord(std::string_view line, std::string_view& rest) {
  // Only the first space splits, so whatever follows may hold spaces itself, as a path or a
  // player's name can. "seed 42" gives "seed" and "42"; a lone "begin" gives an empty rest.
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) {
    rest = {};
    return line;
  }
  rest = line.substr(space + 1);
  return line.substr(0, space);
}

// The rest of a line that names something: no control characters.
bool PlainText(std::string_view text) {
  for (char c : text) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be
    // negative there and be taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// A path from the file: no control characters (line breaks, NULs) and not empty.
bool PlainPath(std::string_view path) {
  return !path.empty() && PlainText(path);
}

bool InRange(std::string_view text, long long low, long long high, long long& value) {
  // Both bounds are included. The test is made on the 64-bit value, so callers can narrow it
  // afterwards without losing anything.
  return ParseDecimal(text, value) && value >= low && value <= high;
}

bool IsControlsKey(std::string_view key) {
  for (std::string_view known : kBindingKeys) {
    if (key == known) return true;
  }
  for (std::string_view known : kThresholdKeys) {
    if (key == known) return true;
  }
  return false;
}

// "Up=200 Down=208 ...": each key of the controls file at most once, with a 32-bit value.
bool ParseControls(std::string_view text, std::vector<ReplayControl>& controls) {
  // A "controls" line with no fields is valid and means a run that had no keys set, which differs
  // from a header without the line.
  if (text.empty()) return true;
  for (std::string_view field : SplitFields(text)) {
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = field.substr(0, equals);
    long long value = 0;
    if (!IsControlsKey(key) || !InRange(field.substr(equals + 1), INT32_MIN, INT32_MAX, value)) {
      return false;
    }
    // A linear search is enough: each key must be a known one and may appear once, so the list
    // cannot outgrow the two key tables.
    for (const ReplayControl& seen : controls) {
      if (seen.key == key) return false;
    }
    controls.push_back(ReplayControl{std::string(key), static_cast<int>(value)});
  }
  return true;
}

std::string Hex8(uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

// The names of an entry line's fields, in the order they stand.
constexpr std::string_view kEntryFields[] = {"lives", "score",        "random", "life",
                                             "force", "invulnerable", "timed",  "sky"};

// A double written so that reading it back gives the same bits.
std::string ExactNumber(double value) {
  char text[40];
  // Seventeen significant digits identify any double: 0.1 is written as 0.10000000000000001 and
  // reads back unchanged.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

bool ParseSky(std::string_view text, std::vector<double>& out) {
  out.clear();
  // Sky writes an empty list as "sky=" with nothing after it, so empty text has to be accepted as
  // no timers.
  if (text.empty()) return true;
  const std::vector<std::string_view> items = SplitFields(text, ',');
  if (items.size() > kMaxSkyTimers) return false;
  for (const std::string_view item : items) {
    // strtod needs a terminated string and a view into the line has no terminator, hence the copy.
    const std::string number(item);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // Comparing end with the end of the copy refuses trailing text such as "1.5x". The finiteness
    // test is needed because strtod also accepts "inf" and "nan".
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value) ||
        std::abs(value) > 1e9) {
      return false;
    }
    out.push_back(value);
  }
  return true;
}

std::string Sky(const std::vector<double>& timers) {
  std::string text;
  for (std::size_t i = 0; i < timers.size(); ++i) text += (i ? "," : "") + ExactNumber(timers[i]);
  return text;
}

// The names and their order must match kEntryFields: ParseEntry checks each field's name by its
// position, so a field moved here alone would make new recordings unreadable.
std::string FormatEntry(const ReplayLevelEntry& entry) {
  return "entry lives=" + std::to_string(entry.lives) + " score=" + std::to_string(entry.score) +
         " random=" + Hex8(entry.randomBefore) + "," + Hex8(entry.randomAfter) +
         " life=" + std::to_string(entry.levelsBeforeLife) + "," +
         std::to_string(entry.dropsBeforeLife) + "," + std::to_string(entry.levelsSinceLife) +
         " force=" + (entry.forceLife ? "1" : "0") +
         " invulnerable=" + (entry.invulnerable ? "1" : "0") +
         " timed=" + (entry.timed ? "1" : "0") + " sky=" + Sky(entry.skyTimers) + "\n";
}

// The comma-separated numbers of one field, each within its limits (hexadecimal when `hex`).
bool ParseList(std::string_view text, std::size_t count, bool hex, long long low, long long high,
               long long* out) {
  const std::vector<std::string_view> items = SplitFields(text, ',');
  if (items.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    unsigned long long bits = 0;
    // At most eight hexadecimal digits means the value fits 32 bits, so callers can cast it to
    // uint32_t. The low and high limits apply to decimal lists only.
    if (hex && (items[i].empty() || items[i].size() > 8 || !ParseHex(items[i], bits))) {
      return false;
    }
    if (!hex && !InRange(items[i], low, high, out[i])) return false;
    if (hex) out[i] = static_cast<long long>(bits);
  }
  return true;
}

bool ParseEntry(std::string_view value, ReplayLevelEntry& entry) {
  const std::vector<std::string_view> fields = SplitFields(value);
  // The exact count is checked first, which also keeps the index into values and kEntryFields
  // within bounds below.
  if (fields.size() != std::size(kEntryFields)) return false;
  std::string_view values[std::size(kEntryFields)];
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t equals = fields[i].find('=');
    if (equals == std::string_view::npos || fields[i].substr(0, equals) != kEntryFields[i]) {
      return false;
    }
    values[i] = fields[i].substr(equals + 1);
  }
  long long lives = 0, score = 0, random[2] = {}, life[3] = {}, force = 0, invulnerable = 0,
            timed = 0;
  // The score may be negative but the lives may not, and the flags accept just 0 or 1. The two
  // generator states are the hexadecimal list, written by Hex8.
  if (!InRange(values[0], 0, INT32_MAX, lives) ||
      !InRange(values[1], INT32_MIN, INT32_MAX, score) ||
      !ParseList(values[2], 2, true, 0, 0, random) ||
      !ParseList(values[3], 3, false, INT32_MIN, INT32_MAX, life) ||
      !InRange(values[4], 0, 1, force) || !InRange(values[5], 0, 1, invulnerable) ||
      !InRange(values[6], 0, 1, timed) || !ParseSky(values[7], entry.skyTimers)) {
    return false;
  }
  std::vector<double> sky = std::move(entry.skyTimers);
  // The values are matched to ReplayLevelEntry's members by position, so a change to the order of
  // its declaration has to be repeated here.
  entry = ReplayLevelEntry{static_cast<int>(lives),
                           static_cast<int>(score),
                           static_cast<uint32_t>(random[0]),
                           static_cast<uint32_t>(random[1]),
                           static_cast<int>(life[0]),
                           static_cast<int>(life[1]),
                           static_cast<int>(life[2]),
                           force != 0,
                           invulnerable != 0,
                           timed != 0,
                           std::move(sky)};
  return true;
}

}  // namespace

std::string FormatOutcome(const ReplayOutcome& outcome) {
  // ReadEnd expects these four keys in this order.
  return "frames=" + std::to_string(outcome.frames) + " won=" + (outcome.won ? "1" : "0") +
         " lives=" + std::to_string(outcome.lives) + " score=" + std::to_string(outcome.score);
}

std::string FormatReplayHeader(const ReplayHeader& header) {
  // The magic line has to come first and "begin" last. The reader takes the lines between them in
  // any order, but insists on seed, pack and start, which are therefore written even when they
  // hold defaults.
  std::string text = std::string(kReplayMagic) + " " + std::to_string(kReplayVersion) + "\n";
  text += "seed " + std::to_string(header.seed) + "\n";
  // An empty path would be refused on reading, so a start in the menu is written as "-" and turned
  // back into an empty string by ReadHeaderLine.
  text += "pack " + (header.pack.empty() ? std::string(kNoPack) : header.pack) + "\n";
  text += "start " + std::to_string(header.category) + " " + std::to_string(header.packIndex) +
          " " + std::to_string(header.level) + "\n";
  text += "setting DebugCheats " + std::to_string(header.debugCheats) + "\n";
  // Left out at the normal speed, so that such a replay reads in every version of the game.
  if (header.speed != kNormalGameSpeed) text += "speed " + std::to_string(header.speed) + "\n";
  if (!header.player.empty()) text += "player " + header.player + "\n";
  // The test is for a list being set, not for it holding keys: an empty list still writes its
  // line, so that reading gives back a set, empty list.
  if (header.controls) {
    text += "controls";
    for (const ReplayControl& control : *header.controls) {
      text += " " + control.key + "=" + std::to_string(control.value);
    }
    text += "\n";
  }
  if (header.entry) text += FormatEntry(*header.entry);
  for (const ReplayDataFile& file : header.data) {
    // The hash stands before the path because the path runs to the end of the line and may contain
    // spaces.
    text += "data " + Hash16(file.hash) + " " + file.path + "\n";
  }
  return text + std::string(kBegin) + "\n";
}

std::string FormatReplayStartup(const ReplayFrame& startup) {
  // The word takes the place of the milliseconds that open a frame line, so the start-up's
  // elapsedMs is not saved.
  return std::string(kStartup) + FormatFrameFields(startup) + "\n";
}

std::string FormatReplayFrame(const ReplayFrame& frame) {
  return std::to_string(frame.elapsedMs) + FormatFrameFields(frame) + "\n";
}

std::string FormatReplayEnd(const ReplayOutcome& outcome, std::optional<long long> playedMs) {
  // A given time of zero is still written, as " played=0"; the field is left out only when no time
  // was given.
  std::string played = playedMs ? " played=" + std::to_string(*playedMs) : std::string();
  return std::string(kEnd) + " " + FormatOutcome(outcome) + played + "\n";
}

bool ReplayReader::Refuse(const std::string& why) {
  // The first refusal is kept, since later ones may merely follow from it. Once error_ is set it
  // also tells callers of NextLine that false meant a refusal and not the end of the input.
  if (error_.empty()) error_ = "line " + std::to_string(lineNumber_) + ": " + why;
  return false;
}

ReplayReader::Next ReplayReader::RefuseNext(const std::string& why) {
  Refuse(why);
  return Next::kRefused;
}

bool ReplayReader::NextLine(std::string_view& line) {
  // Bytes are taken one at a time from the stream's buffer so that the length limit applies while
  // a line is being read; std::getline would first store the whole line, however long.
  std::streambuf* buffer = in_.rdbuf();
  for (;;) {
    line_.clear();
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
      any = true;
      if (c == '\n') break;
      // The line break is tested first, so a line of exactly 1,048,576 bytes passes and one more
      // byte refuses it. A carriage return counts towards the limit.
      if (line_.size() == kMaxReplayLine) {
        // This exit skips the count below, so the overlong line is counted here for the message to
        // name it.
        ++lineNumber_;
        return Refuse("a line longer than " + std::to_string(kMaxReplayLine) + " bytes");
      }
      line_.push_back(static_cast<char>(c));
    }
    // Without this flag a blank line and the end of the input would look alike. A last line with
    // no line break still counts as a line.
    if (!any) return false;
    ++lineNumber_;
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();  // a copy with CR LF ends
    // Skipped lines have already been counted, so the numbers in messages match what a text editor
    // shows.
    if (line_.empty() || line_[0] == '#') continue;
    // The view points into line_ and holds only until the next call, which overwrites it.
    line = line_;
    return true;
  }
}

bool ReplayReader::ReadHeader() {
  std::string_view line;
  // An empty error_ means the input simply ended; otherwise NextLine has already given the reason.
  if (!NextLine(line)) return error_.empty() ? Refuse("the file is empty") : false;
  std::string_view version;
  if (FirstWord(line, version) != kReplayMagic) {
    return Refuse("not a Vantrel replay (it does not begin with \"vantrel-replay\")");
  }
  long long number = 0;
  if (!ParseDecimal(version, number) || number != kReplayVersion) {
    return Refuse("replay format version '" + std::string(version) +
                  "' is not one this game reads (it reads version " +
                  std::to_string(kReplayVersion) + ")");
  }
  bool begun = false;
  while (!begun) {
    if (!NextLine(line)) {
      return error_.empty() ? Refuse("the replay is cut short inside its header") : false;
    }
    if (!ReadHeaderLine(line, begun)) return false;
  }
  if (!NextLine(line)) {
    return error_.empty() ? Refuse("the replay is cut short: no start-up line") : false;
  }
  std::string_view fields;
  // The start-up line is required even when nothing happened before the first frame; it is read
  // here so that ReadFrame meets only frame lines and the end line.
  if (FirstWord(line, fields) != kStartup) {
    return Refuse("the start-up line ('init') must follow 'begin'");
  }
  std::string why;
  if (!ParseFrameFields(fields, startup_, why)) return Refuse(why);
  return true;
}

bool ReplayReader::ReadHeaderLine(std::string_view line, bool& begun) {
  // Lines the header must hold, each once.
  static constexpr std::string_view kRequired[] = {"seed", "pack", "start"};
  std::string_view value;
  const std::string_view key = FirstWord(line, value);
  long long number = 0;
  // "begin" with text after it does not match and ends up refused as an unknown line.
  if (key == kBegin && value.empty()) {
    // Checked at "begin" because the header lines may come in any order, so a missing one is
    // certain only now.
    for (std::string_view required : kRequired) {
      if (seen_.find(std::string(required)) == seen_.end()) {
        return Refuse("the header has no '" + std::string(required) + "' line");
      }
    }
    begun = true;
    return true;
  }
  const bool repeatable = key == "data";
  // The key is noted before it is known to be valid, which does no harm: an unknown key refuses
  // the file further down. "data" is exempt, with one line per file.
  if (!repeatable && !seen_.insert(std::string(key)).second) {
    return Refuse("'" + std::string(key) + "' is given twice");
  }
  if (key == "seed") {
    if (!InRange(value, 0, UINT32_MAX, number))
      return Refuse("bad seed '" + std::string(value) + "'");
    header_.seed = static_cast<uint32_t>(number);
  } else if (key == "pack") {
    if (!PlainPath(value)) return Refuse("bad pack path");
    header_.pack = value == kNoPack ? std::string() : std::string(value);
  } else if (key == "start") {
    const std::vector<std::string_view> parts = SplitFields(value);
    long long place[3] = {};
    bool good = parts.size() == 3;
    // The loop stops at the first bad part. "start 1 4 12" gives category 1, pack 4 and level 12.
    for (std::size_t i = 0; good && i < 3; ++i)
      good = InRange(parts[i], 0, kMaxStartIndex, place[i]);
    // All three parts share the limit kMaxStartIndex, but the category can be only 0 or 1.
    if (!good || place[0] > 1) return Refuse("bad start '" + std::string(value) + "'");
    header_.category = static_cast<int>(place[0]);
    header_.packIndex = static_cast<int>(place[1]);
    header_.level = static_cast<int>(place[2]);
  } else if (key == "setting") {
    std::string_view setting;
    const std::string_view name = FirstWord(value, setting);
    if (name != "DebugCheats" || !InRange(setting, INT32_MIN, INT32_MAX, number)) {
      return Refuse("unknown or bad setting '" + std::string(value) + "'");
    }
    header_.debugCheats = static_cast<int>(number);
  } else if (key == "speed") {
    if (!InRange(value, 1, INT32_MAX, number) ||
        UsableGameSpeed(static_cast<int>(number)) != number) {
      return Refuse("bad speed '" + std::string(value) + "'");
    }
    header_.speed = static_cast<int>(number);
  } else if (key == "controls") {
    std::vector<ReplayControl> controls;
    // Parsing fills a local list, so header_.controls is set only once every field has been
    // accepted.
    if (!ParseControls(value, controls)) {
      return Refuse("bad controls '" + std::string(value) + "'");
    }
    header_.controls = std::move(controls);
  } else if (key == "player") {
    // Unlike a path, the name may be empty, which is the same as having no player line.
    if (!PlainText(value)) return Refuse("bad player name");
    header_.player = std::string(value);
  } else if (key == "entry") {
    ReplayLevelEntry entry;
    if (!ParseEntry(value, entry)) return Refuse("bad entry '" + std::string(value) + "'");
    header_.entry = entry;
  } else if (key == "data") {
    std::string_view path;
    const std::string_view hash = FirstWord(value, path);
    unsigned long long bits = 0;
    if (hash.size() != 16 || !ParseHex(hash, bits) || !PlainPath(path)) {
      return Refuse("bad data line '" + std::string(value) + "'");
    }
    header_.data.push_back(ReplayDataFile{std::string(path), bits});
  } else {
    return Refuse("unknown header line '" + std::string(key) + "'");
  }
  return true;
}

ReplayReader::Next ReplayReader::ReadFrame(ReplayFrame& frame) {
  // Both final states are sticky: after a refusal or the end line, further calls repeat the answer
  // without reading on.
  if (!error_.empty()) return Next::kRefused;
  if (ended_) return Next::kEnd;
  std::string_view line;
  if (!NextLine(line)) {
    if (!error_.empty()) return Next::kRefused;
    return RefuseNext("the replay is cut short: it ends without its 'end' line");
  }
  std::string_view fields;
  const std::string_view first = FirstWord(line, fields);
  if (first == kEnd) return ReadEnd(fields);
  long long ms = 0;
  if (!ParseDecimal(first, ms)) {
    return RefuseNext("a frame line must begin with its milliseconds, not '" + std::string(first) +
                      "'");
  }
  // The bound is tested before the value is narrowed to uint32_t below.
  if (ms < 0 || ms > kMaxFrameMs) {
    return RefuseNext(std::to_string(ms) + " ms in one frame is outside 0.." +
                      std::to_string(kMaxFrameMs));
  }
  // The end line has returned above, so a replay with exactly kMaxReplayFrames frames can still be
  // finished.
  if (framesRead_ == kMaxReplayFrames) return RefuseNext("more frames than a replay can hold");
  std::string why;
  if (!ParseFrameFields(fields, frame, why)) return RefuseNext(why);
  frame.elapsedMs = static_cast<uint32_t>(ms);
  ++framesRead_;
  return Next::kFrame;
}

ReplayReader::Next ReplayReader::ReadEnd(std::string_view fields) {
  static constexpr std::string_view kKeys[] = {"frames", "won", "lives", "score"};
  const std::vector<std::string_view> parts = SplitFields(fields);
  long long values[4] = {};
  // The played time may follow the outcome.
  constexpr std::string_view kPlayed = "played=";
  long long played = 0;
  const bool withPlayed = parts.size() == 5;
  bool good =
      parts.size() == 4 || (withPlayed && parts[4].substr(0, kPlayed.size()) == kPlayed &&
                            ParseDecimal(parts[4].substr(kPlayed.size()), played) && played >= 0);
  for (std::size_t i = 0; good && i < 4; ++i) {
    const std::string_view part = parts[i];
    // The length test comes first so that the character after the key exists. In "frames=1234" the
    // key takes six characters, the '=' is at index 6 and the number starts at 7.
    good = part.size() > kKeys[i].size() && part.substr(0, kKeys[i].size()) == kKeys[i] &&
           part[kKeys[i].size()] == '=' &&
           ParseDecimal(part.substr(kKeys[i].size() + 1), values[i]);
  }
  // The frame count needs no upper bound here because it must equal framesRead_ below. Lives and
  // score are held to 32 bits for the casts.
  good = good && values[0] >= 0 && (values[1] == 0 || values[1] == 1) && values[2] >= INT32_MIN &&
         values[2] <= INT32_MAX && values[3] >= INT32_MIN && values[3] <= INT32_MAX;
  if (!good) {
    return RefuseNext("bad end line: 'end frames=N won=0|1 lives=N score=N [played=MS]' expected");
  }
  // This catches a file that lost or gained whole frame lines and is otherwise well formed.
  if (values[0] != framesRead_) {
    return RefuseNext("the end line counts " + std::to_string(values[0]) +
                      " frames but the replay holds " + std::to_string(framesRead_));
  }
  outcome_ = ReplayOutcome{values[0], values[1] == 1, static_cast<int>(values[2]),
                           static_cast<int>(values[3])};
  if (withPlayed) playedMs_ = played;
  std::string_view after;
  // Reading on is the only way to know that nothing but blank lines and comments follows. An
  // overlong line also makes NextLine return false, hence the look at error_ afterwards.
  if (NextLine(after)) return RefuseNext("nothing may follow the end line");
  if (!error_.empty()) return Next::kRefused;
  // Set only after the rest of the input has been checked, although outcome_ is already filled by
  // then: the outcome counts once ReadFrame has returned kEnd.
  ended_ = true;
  return Next::kEnd;
}

bool CheckReplay(std::istream& in, ReplayHeader& header, ReplayOutcome& outcome,
                 std::string& error) {
  ReplayReader reader(in);
  if (!reader.ReadHeader()) {
    error = reader.Error();
    return false;
  }
  // One frame is reused for the whole file, since the frames are checked and not kept.
  ReplayFrame frame;
  ReplayReader::Next next;
  while ((next = reader.ReadFrame(frame)) == ReplayReader::Next::kFrame) {
  }
  if (next == ReplayReader::Next::kRefused) {
    error = reader.Error();
    return false;
  }
  // The results are copied out only after the end line has been accepted; on a refusal the
  // caller's header and outcome stay as they were.
  header = reader.Header();
  outcome = reader.Outcome();
  return true;
}

}  // namespace vantrel
