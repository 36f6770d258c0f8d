// Solution scripts: the steps they are read into and the mistakes they are refused for.
#include "solution_script.h"

#include <gtest/gtest.h>

namespace solver {
namespace {

// Runs ParseScript on whole texts and compares the steps or the error it returns. One script uses
// each step kind once, another set checks blank lines, and a parameterised test puts one faulty
// line after a good one.
TEST(SolutionScriptTest, EveryStepIsRead) {
  const Script script = ParseScript(
      "# the first level\n"
      "right 12\n"
      "  left 3   # back\n"
      "\n"
      "up 4\r\n"
      "down 28\n"
      "drop\n"
      "dig left\n"
      "dig right\n"
      "use\n"
      "wait 40\n"
      "until gems 0\n"
      "until trapped 7 9\n"
      "until clear 3 9 12\n"
      "until monster 0 39 5\n"
      "until caught 1\n");
  ASSERT_TRUE(script.error.empty()) << script.error;
  const std::vector<StepKind> kinds = {
      StepKind::kRight,        StepKind::kLeft,         StepKind::kUp,
      StepKind::kDown,         StepKind::kDrop,         StepKind::kDigLeft,
      StepKind::kDigRight,     StepKind::kUse,          StepKind::kWait,
      StepKind::kUntilGems,    StepKind::kUntilTrapped, StepKind::kUntilClear,
      StepKind::kUntilMonster, StepKind::kUntilCaught};
  // Must stop the test on a mismatch, because the lines below index into the steps.
  ASSERT_EQ(script.steps.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(script.steps[i].kind, kinds[i]) << i;
  EXPECT_EQ(script.steps[0].a, 12);
  EXPECT_EQ(script.steps[1].text, "left 3");
  EXPECT_EQ(script.steps[1].line, 3);
  EXPECT_EQ(script.steps[3].a, 28);
  EXPECT_EQ(script.steps[8].a, 40);
  EXPECT_EQ(script.steps[10].a, 7);
  EXPECT_EQ(script.steps[10].b, 9);
  EXPECT_EQ(script.steps[11].c, 12);
}

// A line of vertical tabs or form feeds holds no word: it is blank, like an empty line.
TEST(SolutionScriptTest, LinesOfOtherWhiteSpaceAreBlank) {
  for (const char* blank : {"\v", "\f", " \v\t\f ", "\v# a note"}) {
    const Script script = ParseScript(std::string("right 3\n") + blank + "\nleft 2\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[1].line, 3);
  }
}

// `error` is only a part of the expected message, so the quoted line need not be repeated.
struct Mistake {
  const char* text;
  const char* error;
};

class SolutionScriptMistakeTest : public ::testing::TestWithParam<Mistake> {};

TEST_P(SolutionScriptMistakeTest, IsRefusedNamingItsLine) {
  const Script script = ParseScript(std::string("right 3\n") + GetParam().text + "\n");
  EXPECT_TRUE(script.steps.empty());
  // rfind with position 0 matches only at the start, which makes this a prefix test.
  EXPECT_EQ(script.error.rfind("2: ", 0), 0u) << script.error;
  EXPECT_NE(script.error.find(GetParam().error), std::string::npos) << script.error;
}

// Several entries lie just outside a limit: column 40, row 30, wait 0 and count -1. Tests are
// named by index, since GoogleTest names may not contain the spaces found in these texts.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, SolutionScriptMistakeTest,
    ::testing::Values(Mistake{"jump 3", "unknown step"}, Mistake{"dig", "unknown step"},
                      Mistake{"dig up", "unknown step"}, Mistake{"right", "expected 1"},
                      Mistake{"right 3 4", "expected 1"}, Mistake{"wait soon", "not a number"},
                      Mistake{"right 40", "column is 0 to 39"}, Mistake{"up -1", "row is 0 to 29"},
                      Mistake{"until trapped 3 30", "row is 0 to 29"},
                      Mistake{"wait 0", "wait takes"},
                      Mistake{"until gems -1", "count is not negative"},
                      Mistake{"right 3x", "not a number"},
                      Mistake{"until clear 3 41 2", "column is 0 to 39"}),
    [](const ::testing::TestParamInfo<Mistake>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace solver
