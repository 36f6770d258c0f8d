/*
 * Checks that CheckLevel names each fault in a level, with the cell it sits in, and stays silent
 * on a good one. The parameterised cases start from Playable(), which has nothing to report, and
 * spoil one thing, so the single problem that comes back must be due to that change. Cells count
 * from 0 in code and from 1 in the messages: (20, 15) reads as column 21, row 16. The other tests
 * cover an accepted level with the trickier pieces, an empty level, and the packs in the game
 * folder.
 */
#include "editor/level_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/pack_document.h"
#include "level/tile_codes.h"

namespace vantrel::editor {
namespace {

// A level that passes every check: hero, gem, exit on a floor.
LevelDocument Playable() {
  LevelDocument level;
  for (int c = 0; c < kColumns; ++c) level.tiles[CellIndex(c, 10)] = kTileBlock;
  level.tiles[CellIndex(2, 9)] = kTileHeroStart;
  level.gems[CellIndex(6, 9)] = kGemFirst;
  level.tiles[CellIndex(12, 9)] = kTileExit;
  return level;
}

// spoil is a plain function pointer, so the lambdas in the table cannot capture anything; each
// writes straight into the level it is given.
struct CheckCase {
  const char* message;  // the start of the one problem found
  int column, row;      // where the view jumps, -1 for none
  void (*spoil)(LevelDocument&);
};

class CheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCases, NameTheProblemAndItsCell) {
  LevelDocument level = Playable();
  const CheckCase& c = GetParam();
  c.spoil(level);
  const std::vector<LevelProblem> problems = CheckLevel(level);
  // Exactly one problem: more would mean the change also upset another check, and none would make
  // problems[0] below invalid, hence ASSERT rather than EXPECT.
  ASSERT_EQ(problems.size(), 1u) << c.message;
  EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
  EXPECT_EQ(problems[0].column, c.column);
  EXPECT_EQ(problems[0].row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, CheckCases,
    ::testing::Values(
        CheckCase{"No hero start", -1, -1, [](LevelDocument& l) { l.tiles[CellIndex(2, 9)] = 0; }},
        CheckCase{"Column 21, row 16: a second hero start", 20, 15,
                  [](LevelDocument& l) { l.tiles[CellIndex(20, 15)] = kTileHeroStart; }},
        CheckCase{"No gem", -1, -1, [](LevelDocument& l) { l.gems[CellIndex(6, 9)] = 0; }},
        CheckCase{"No exit", -1, -1, [](LevelDocument& l) { l.tiles[CellIndex(12, 9)] = 0; }},
        CheckCase{"Column 13, row 10: a locked exit without a key", 12, 9,
                  [](LevelDocument& l) { l.tiles[CellIndex(12, 9)] = kTileLockedExit; }},
        CheckCase{"Column 4, row 6: a teleport entrance without its exit", 3, 5,
                  [](LevelDocument& l) { l.tiles[CellIndex(3, 5)] = kTileTeleportInFirst + 4; }},
        CheckCase{"Column 5, row 6: a teleport exit without its entrance", 4, 5,
                  [](LevelDocument& l) { l.tiles[CellIndex(4, 5)] = kTileTeleportOutLast; }},
        CheckCase{"Column 8, row 11: a gem inside concrete", 7, 10,
                  [](LevelDocument& l) {
                    // The gem code itself is a known one, so only the concrete around it is left
                    // to complain about. A gem in a kTileBlock passes, as the next test shows.
                    l.tiles[CellIndex(7, 10)] = kTileConcrete;
                    l.gems[CellIndex(7, 10)] = kGemLast;
                  }},
        CheckCase{"Column 1, row 30: a tile code the game does not know", 0, 29,
                  [](LevelDocument& l) { l.tiles[CellIndex(0, 29)] = 270; }},
        CheckCase{"Column 6, row 30: hidden under the status panel", 5, 29,
                  [](LevelDocument& l) { l.tiles[CellIndex(5, 29)] = kTileLadder; }},
        CheckCase{"Column 7, row 26: a gem outside the rows and columns the game shows", 6, 25,
                  [](LevelDocument& l) { l.gems[CellIndex(6, 25)] = kGemFirst; }},
        CheckCase{"Column 40, row 1: a gem code the game does not know", 39, 0,
                  [](LevelDocument& l) { l.gems[CellIndex(39, 0)] = 12; }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LevelChecksTest, APlayableLevelAndPairedTeleportsPass) {
  LevelDocument level = Playable();
  level.tiles[CellIndex(3, 5)] = kTileTeleportInFirst;
  level.tiles[CellIndex(30, 5)] = kTileTeleportOutFirst;
  // The plain exit from Playable() is still there; the locked one passes because a key lies at
  // (16, 9).
  level.tiles[CellIndex(14, 9)] = kTileLockedExit;
  level.tiles[CellIndex(16, 9)] = kPickupKey;
  level.tiles[CellIndex(8, 10)] = kTileBlock;
  level.gems[CellIndex(8, 10)] = kGemFirst;  // a buried gem is meant to be dug out
  // In this same row a ladder is reported as hidden under the status panel, while solid tiles draw
  // no complaint.
  for (int c = 0; c < kColumns; ++c) level.tiles[CellIndex(c, 29)] = kTileConcrete;
  level.tiles[CellIndex(3, 29)] = kTileFalseBlock;  // blocks under the panel are only the floor
  EXPECT_TRUE(CheckLevel(level).empty());
}

TEST(LevelChecksTest, AnEmptyLevelListsEveryMissingPieceInOrder) {
  const std::vector<LevelProblem> problems = CheckLevel(LevelDocument{});
  ASSERT_EQ(problems.size(), 3u);
  // rfind with position 0 matches only at the start, so the message must begin with this text.
  EXPECT_EQ(problems[0].message.rfind("No hero start", 0), 0u);
  EXPECT_EQ(problems[1].message.rfind("No gem", 0), 0u);
  EXPECT_EQ(problems[2].message.rfind("No exit", 0), 0u);
}

// The shipped levels are what players learn from: each passes the checks the editor puts to
// theirs, so opening a copy of one never starts with complaints.
TEST(LevelChecksTest, EveryShippedLevelPasses) {
  int levels = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(VANTREL_GAME_DIR) + "/packs")) {
    if (entry.path().extension() != ".lpk") continue;
    PackDocument pack;
    std::string error;
    ASSERT_TRUE(LoadPack(entry.path(), pack, error, false)) << error;
    for (std::size_t i = 0; i < pack.levels.size(); ++i, ++levels) {
      for (const LevelProblem& problem : CheckLevel(pack.levels[i].level)) {
        // ADD_FAILURE does not stop the test, so one run lists the problems of all the levels it
        // loads.
        ADD_FAILURE() << entry.path().filename() << " level " << i + 1 << ": " << problem.message;
      }
    }
  }
  // Without a lower bound the test would also pass if the folder walk found no packs.
  EXPECT_GE(levels, 88);
}

}  // namespace
}  // namespace vantrel::editor
