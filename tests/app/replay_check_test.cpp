// A shipped solution replay checked without drawing on a screen against the same replay on
// OpenGL: both end in the same world; a replay changed in one input ends in another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temp_dir.h"
#include "replay_runner.h"
#include "world/recording_context.h"
#include "world/world_digest.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using platform::test_util::ReadBytes;
using platform::test_util::WriteBytes;

const fs::path kReplay = fs::path(VANTREL_SOURCE_DIR) / "data/replays/kids_00_first_steps_01.vrp";

ReplayRunResult Play(const fs::path& file, bool check) {
  return RunReplayHeadless(file, {}, check ? ReplayWay::kChecked : ReplayWay::kOnOpenGl);
}

// The program folder's data and packs, so that a shipped replay plays as in the program folder.
class ReplayCheckTest : public ::testing::Test {
 protected:
  ReplayCheckTest() {
    std::error_code ec;
    fs::create_directory_symlink(fs::path(VANTREL_GAME_DIR) / "packs", "packs", ec);
    EXPECT_FALSE(ec) << ec.message();
  }
  testing::ProgramFolderCopy folder_;
};

TEST_F(ReplayCheckTest, CheckedAndOnOpenGlTheReplayEndsInTheSameWorld) {
  const ReplayRunResult onScreen = Play(kReplay, false);
  const ReplayRunResult checked = Play(kReplay, true);
  ASSERT_EQ(onScreen.exitStatus, 0) << onScreen.report.message;
  ASSERT_EQ(checked.exitStatus, 0) << checked.report.message;
  EXPECT_TRUE(checked.report.played.won);
  EXPECT_EQ(checked.report.played, onScreen.report.played);
  EXPECT_EQ(FormatDigest(checked.report.worldDigest), FormatDigest(onScreen.report.worldDigest));
}

// A player who rebinds the keys can still watch every solution: it plays with the keys it was
// recorded with, and the player's controls file is left byte for byte as it was.
TEST_F(ReplayCheckTest, ASolutionPlaysToItsWinWhateverKeysThePlayerHasBound) {
  folder_.Remove("Data/Config/Controls.ini");
  const std::string mine =
      "[CONTROLS]\r\n; mine: WASD to move, Q and E to dig\r\nUp=17\r\nDown=31\r\nLeft=30\r\n"
      "Right=32\r\nDigLeft=16\r\nDigRight=18\r\nAltLeft=203\r\nAltRight=205\r\n";
  WriteBytes("Data/Config/Controls.ini", mine);
  const ReplayRunResult checked = Play(kReplay, true);
  EXPECT_EQ(checked.exitStatus, 0) << checked.report.message;
  EXPECT_TRUE(checked.report.played.won);
  EXPECT_EQ(ReadBytes("Data/Config/Controls.ini"), mine);
}

// The replay with the first frame line from `line` lines after its "begin" on that `change`
// changes, changed.
std::string Altered(const std::string& text, int line,
                    const std::function<std::string(const std::string&)>& change) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  const auto begin = std::find(rows.begin(), rows.end(), "begin");
  if (rows.end() - begin <= line) return text;
  for (auto row = begin + line; row < rows.end(); ++row) {
    if (row->rfind("end", 0) == 0) break;
    const std::string changed = change(*row);
    if (changed == *row) continue;
    *row = changed;
    break;
  }
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

// A frame line whose keys change, changed to let go of every key instead; others unchanged.
std::string LetGoOfKeys(const std::string& row) {
  const std::size_t keys = row.find(" k=");
  if (keys == std::string::npos) return row;
  const std::size_t end = row.find(' ', keys + 1);
  if (end == keys + 3 || keys + 3 == row.size()) return row;  // none held already
  return row.substr(0, keys + 3) + (end == std::string::npos ? "" : row.substr(end));
}

TEST_F(ReplayCheckTest, AReplayChangedInOneInputEndsInAnotherWorld) {
  const ReplayRunResult original = Play(kReplay, true);
  ASSERT_EQ(original.exitStatus, 0) << original.report.message;
  struct Alteration {
    const char* name;
    int line;  // the first line from "begin" that may be changed
  };
  // Early in the run, and late in it.
  const std::vector<Alteration> alterations = {{"EarlyKeyLetGo", 60}, {"LateKeyLetGo", 300}};
  const std::string text = ReadBytes(kReplay);
  for (const Alteration& alteration : alterations) {
    SCOPED_TRACE(alteration.name);
    const std::string altered = Altered(text, alteration.line, LetGoOfKeys);
    ASSERT_NE(altered, text);
    WriteBytes("altered.vrp", altered);
    const ReplayRunResult run = Play("altered.vrp", true);
    EXPECT_FALSE(run.report.refused) << run.report.message;
    EXPECT_NE(FormatDigest(run.report.worldDigest), FormatDigest(original.report.worldDigest));
  }
}

}  // namespace
}  // namespace vantrel
