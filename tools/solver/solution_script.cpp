// Reading solution scripts.
#include "solution_script.h"

#include <charconv>
#include <sstream>

namespace solver {

namespace {

// Parses a script line by line into steps, with a table of verbs deciding what each line may hold.
// ParseScript cuts off the comment and outer white space, splits the rest into words, finds the
// matching table row, then reads and range-checks as many numbers as that row asks for. The first
// mistake ends the parse. Nothing is kept between calls.
constexpr int kMaxWaitTicks = 100000;  // about twenty minutes: anything longer is a mistake

// ParseScript stores the numbers in a, b and c of a Step, so a row can ask for three at most.
struct Verb {
  const char* word;
  const char* second;  // the fixed second word, or nullptr
  StepKind kind;
  int numbers;  // how many numbers follow
};

// Rows sharing a first word differ in the second, so "dig" alone or "dig up" matches no row and is
// an unknown step.
constexpr Verb kVerbs[] = {
    {"right", nullptr, StepKind::kRight, 1},
    {"left", nullptr, StepKind::kLeft, 1},
    {"up", nullptr, StepKind::kUp, 1},
    {"down", nullptr, StepKind::kDown, 1},
    {"drop", nullptr, StepKind::kDrop, 0},
    {"dig", "left", StepKind::kDigLeft, 0},
    {"dig", "right", StepKind::kDigRight, 0},
    {"use", nullptr, StepKind::kUse, 0},
    {"wait", nullptr, StepKind::kWait, 1},
    {"until", "gems", StepKind::kUntilGems, 1},
    {"until", "trapped", StepKind::kUntilTrapped, 2},
    {"until", "clear", StepKind::kUntilClear, 3},
    {"until", "monster", StepKind::kUntilMonster, 3},
    {"until", "caught", StepKind::kUntilCaught, 1},
};

// The characters Words splits at: a line of nothing else is blank, so it has a first word.
constexpr const char* kSpace = " \t\n\v\f\r";

// The result is a view into the caller's text and stays valid only as long as that text does.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word has to be used up: "3x" stops at the x and is refused. A value too large for int
// is refused through ec, and a leading plus sign is not accepted.
bool ReadNumber(const std::string& word, int& out) {
  const char* end = word.data() + word.size();
  auto [stop, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && stop == end;
}

// Column and row arguments lie inside the grid; counts and ticks are not negative.
std::string CheckRange(StepKind kind, int index, int value) {
  // The meaning of a number depends on its position: in "until clear 3 9 12", indexes 0 and 1 are
  // columns and index 2 is a row.
  const bool column =
      kind == StepKind::kRight || kind == StepKind::kLeft ||
      (kind == StepKind::kUntilTrapped && index == 0) ||
      ((kind == StepKind::kUntilClear || kind == StepKind::kUntilMonster) && index < 2);
  const bool row =
      kind == StepKind::kUp || kind == StepKind::kDown ||
      (kind == StepKind::kUntilTrapped && index == 1) ||
      ((kind == StepKind::kUntilClear || kind == StepKind::kUntilMonster) && index == 2);
  if (column && (value < 0 || value > 39)) return "a column is 0 to 39";
  if (row && (value < 0 || value > 29)) return "a row is 0 to 29";
  if (kind == StepKind::kWait && (value < 1 || value > kMaxWaitTicks)) {
    return "wait takes 1 to " + std::to_string(kMaxWaitTicks) + " ticks";
  }
  // Counts have no upper limit here, unlike waits and grid positions.
  if ((kind == StepKind::kUntilGems || kind == StepKind::kUntilCaught) && value < 0) {
    return "a count is not negative";
  }
  return {};
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  int lineNumber = 0;
  std::size_t at = 0;
  // With <=, a text ending in a newline gets one more pass over an empty line, which is skipped as
  // blank. An empty text likewise yields no steps and no error.
  while (at <= text.size()) {
    // Without a further newline the line runs to the end of the text; at then becomes size + 1 and
    // ends the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    // The comment goes first, so that the spaces before '#' are trimmed as well, along with the
    // '\r' of a Windows line ending.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::vector<std::string> words = Words(line);
    const Verb* verb = nullptr;
    for (const Verb& candidate : kVerbs) {
      if (words[0] != candidate.word) continue;
      if (candidate.second != nullptr && (words.size() < 2 || words[1] != candidate.second)) {
        continue;
      }
      verb = &candidate;
      break;
    }
    auto fail = [&](const std::string& why) {
      // Drops the steps read so far, so a caller cannot run half a script.
      script.steps.clear();
      script.error = std::to_string(lineNumber) + ": " + why + ": '" + std::string(line) + "'";
      return script;
    };
    if (verb == nullptr) return fail("unknown step");
    // Index of the first number: 1 after "right", 2 after "dig left" or "until gems".
    const std::size_t first = verb->second != nullptr ? 2 : 1;
    // The count must match exactly, so surplus words are refused too: "right 3 4" has three words
    // where two are expected.
    if (words.size() != first + static_cast<std::size_t>(verb->numbers)) {
      return fail("expected " + std::to_string(verb->numbers) + " number(s)");
    }
    Step step;
    step.kind = verb->kind;
    step.line = lineNumber;
    step.text = std::string(line);
    for (int i = 0; i < verb->numbers; ++i) {
      int value = 0;
      if (!ReadNumber(words[first + i], value)) return fail("not a number");
      const std::string range = CheckRange(step.kind, i, value);
      if (!range.empty()) return fail(range);
      (i == 0 ? step.a : i == 1 ? step.b : step.c) = value;
    }
    script.steps.push_back(step);
  }
  return script;
}

}  // namespace solver
