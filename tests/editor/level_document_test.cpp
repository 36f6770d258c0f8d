/*
 * Exercises the editor's grid edits and the undo history kept alongside them. In the parameterised
 * cases an edit runs on a small prepared level, and both its return value and the resulting cells
 * are checked: it must return true only when something changed. The history tests show the order a
 * caller follows: copy the level, edit it in place, then hand both states to Record. Undo and redo
 * are then compared with whole levels saved along the way.
 */
#include "editor/level_document.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/edit_history.h"
#include "level/tile_codes.h"

namespace vantrel::editor {
namespace {

const Brush kBlock{Brush::Kind::kTile, kTileBlock};
const Brush kLadder{Brush::Kind::kTile, kTileLadder};
const Brush kHero{Brush::Kind::kTile, kTileHeroStart};
const Brush kRedGem{Brush::Kind::kGem, kGemFirst};
const Brush kBuried{Brush::Kind::kBuriedGem, kGemFirst + 2};

// changes is the expected return value of edit; expect then looks at the cells, and does nothing
// where the return value alone settles the case.
struct EditCase {
  const char* what;
  std::function<bool(LevelDocument&)> edit;
  bool changes;
  std::function<void(const LevelDocument&)> expect;
};

class EditCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditCases, ChangeTheGridsAsThePlayerMeant) {
  LevelDocument level;
  // The ladder with a gem at (5, 5) gives the edits something to move, copy and erase; the
  // concrete sits in the last column and row, where a shift right has to wrap.
  level.tiles[CellIndex(5, 5)] = kTileLadder;
  level.gems[CellIndex(5, 5)] = kGemFirst;
  level.tiles[CellIndex(39, 29)] = kTileConcrete;
  const EditCase& c = GetParam();
  EXPECT_EQ(c.edit(level), c.changes) << c.what;
  c.expect(level);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditCases,
    ::testing::Values(
        EditCase{"paint a block", [](LevelDocument& l) { return Paint(l, 1, 2, kBlock); }, true,
                 [](const LevelDocument& l) { EXPECT_EQ(TileAt(l, 1, 2), kTileBlock); }},
        EditCase{"paint the same again changes nothing",
                 [](LevelDocument& l) { return Paint(l, 5, 5, kLadder); }, false,
                 [](const LevelDocument&) {}},
        EditCase{
            "paint outside the grid is refused",
            [](LevelDocument& l) { return Paint(l, 40, 0, kBlock) || Paint(l, 0, -1, kBlock); },
            false, [](const LevelDocument&) {}},
        EditCase{"a gem goes onto the gem grid and keeps the ladder",
                 [](LevelDocument& l) {
                   // kGemLast differs from the gem already there, so this counts as a change.
                   return Paint(l, 5, 5, {Brush::Kind::kGem, kGemLast});
                 },
                 true,
                 [](const LevelDocument& l) {
                   EXPECT_EQ(TileAt(l, 5, 5), kTileLadder);
                   EXPECT_EQ(GemAt(l, 5, 5), kGemLast);
                 }},
        EditCase{"a buried gem is a block with the gem inside",
                 [](LevelDocument& l) { return Paint(l, 2, 2, kBuried); }, true,
                 [](const LevelDocument& l) {
                   EXPECT_EQ(TileAt(l, 2, 2), kTileBlock);
                   EXPECT_EQ(GemAt(l, 2, 2), kGemFirst + 2);
                 }},
        EditCase{"a second hero start moves the first",
                 [](LevelDocument& l) { return Paint(l, 1, 1, kHero) && Paint(l, 8, 3, kHero); },
                 true,
                 [](const LevelDocument& l) {
                   EXPECT_EQ(TileAt(l, 1, 1), kTileEmpty);
                   EXPECT_EQ(TileAt(l, 8, 3), kTileHeroStart);
                 }},
        EditCase{"erase empties tile and gem", [](LevelDocument& l) { return Erase(l, 5, 5); },
                 true,
                 [](const LevelDocument& l) {
                   EXPECT_EQ(TileAt(l, 5, 5), 0);
                   EXPECT_EQ(GemAt(l, 5, 5), 0);
                 }},
        EditCase{"fill a rectangle given by any two corners, clipped to the grid",
                 [](LevelDocument& l) {
                   // The corners come in reverse order and column 41 lies past the grid. Put in
                   // order and clipped they leave columns 37 to 39 and rows 27 to 29, nine cells.
                   return FillRect(l, {41, 29, 37, 27}, &kBlock);
                 },
                 true,
                 [](const LevelDocument& l) {
                   for (int c = 37; c <= 39; ++c)
                     for (int r = 27; r <= 29; ++r)
                       EXPECT_EQ(TileAt(l, c, r), kTileBlock) << c << "," << r;
                   EXPECT_EQ(TileAt(l, 36, 29), 0);
                 }},
        EditCase{"fill with no brush erases",
                 [](LevelDocument& l) {
                   return FillRect(l, {4, 4, 6, 6}, nullptr);
                 },
                 true, [](const LevelDocument& l) { EXPECT_EQ(TileAt(l, 5, 5), 0); }},
        EditCase{"paste at the right edge keeps what fits",
                 [](LevelDocument& l) {
                   // The ladder is the middle of the copied 3 by 3 block, at offset (1, 1), so
                   // pasting at (38, 0) puts it at (39, 1). The block's third column would be 40
                   // and is dropped.
                   return Paste(l, 38, 0, Copy(l, {4, 4, 6, 6}));
                 },
                 true,
                 [](const LevelDocument& l) {
                   EXPECT_EQ(TileAt(l, 39, 1), kTileLadder);
                   EXPECT_EQ(GemAt(l, 39, 1), kGemFirst);
                   EXPECT_EQ(TileAt(l, 5, 5), kTileLadder);
                 }},
        EditCase{"shift right wraps the last column to the first",
                 [](LevelDocument& l) { return Shift(l, 1, 0); }, true,
                 [](const LevelDocument& l) {
                   // Tiles and gems move together: (5, 5) goes to (6, 5), while the concrete in
                   // column 39 comes back in column 0.
                   EXPECT_EQ(TileAt(l, 6, 5), kTileLadder);
                   EXPECT_EQ(GemAt(l, 6, 5), kGemFirst);
                   EXPECT_EQ(TileAt(l, 0, 29), kTileConcrete);
                 }},
        EditCase{"shift up wraps the top row to the bottom",
                 [](LevelDocument& l) { return Shift(l, 0, -1) && Shift(l, 0, -1); }, true,
                 [](const LevelDocument& l) {
                   // Two shifts by one row: 5 becomes 3 and 29 becomes 27. Joining them with &&
                   // asks that each reports a change.
                   EXPECT_EQ(TileAt(l, 5, 3), kTileLadder);
                   EXPECT_EQ(TileAt(l, 39, 27), kTileConcrete);
                 }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PickTest, GivesTheBrushThatPutsTheCellBack) {
  LevelDocument level;
  Paint(level, 1, 1, kBuried);
  Paint(level, 2, 1, kRedGem);
  Paint(level, 3, 1, kLadder);
  Paint(level, 4, 1, kLadder);
  Paint(level, 4, 1, kRedGem);
  // Painting the picked brush on a blank level must rebuild the cell, for a buried gem, a loose
  // gem and a ladder. Column 4 is left out because its ladder and gem took two brushes to paint.
  for (int column = 1; column <= 3; ++column) {
    LevelDocument copy;
    ASSERT_TRUE(Paint(copy, column, 1, Pick(level, column, 1)));
    EXPECT_EQ(TileAt(copy, column, 1), TileAt(level, column, 1));
    EXPECT_EQ(GemAt(copy, column, 1), GemAt(level, column, 1));
  }
  EXPECT_EQ(Pick(level, 4, 1), kLadder);  // the gem on a ladder: the ladder is what is picked
  EXPECT_EQ(Pick(level, -1, 0), (Brush{Brush::Kind::kTile, 0}));
}

// Mixed steps, undone and redone in turn, give back each state exactly.
TEST(EditHistoryTest, UndoAndRedoAcrossMixedSteps) {
  LevelDocument level;
  EditHistory history;
  // states[0] is the start and states[n] the level after step n, which gives the undo and redo
  // loops their expected values.
  std::vector<LevelDocument> states{level};
  auto step = [&](const std::function<void(LevelDocument&)>& edit) {
    LevelDocument before = level;
    edit(level);
    history.Record(before, level);
    states.push_back(level);
  };
  step([](LevelDocument& l) { Paint(l, 3, 3, kHero); });
  step([](LevelDocument& l) { FillRect(l, {0, 29, 39, 29}, &kBlock); });
  step([](LevelDocument& l) {
    l.name = "Ladders";
    l.world = 2;
  });
  // This moves the hero from (3, 3), so one step covers two changed cells.
  step([](LevelDocument& l) { Paint(l, 9, 3, kHero); });
  step([](LevelDocument& l) { Shift(l, 0, 1); });
  step([](LevelDocument& l) { Paste(l, 20, 20, Copy(l, {0, 0, 10, 5})); });
  ASSERT_EQ(history.UndoSteps(), 6u);
  // Six steps are recorded, so the first undo leads from states[6] back to states[5] and the last
  // one to the start.
  for (int i = 5; i >= 0; --i) {
    ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, states[i]) << "undo to state " << i;
  }
  EXPECT_FALSE(history.Undo(level));
  // Only three of the six are redone, which leaves redo steps for the next edit to discard.
  // states[3] still has the hero at (3, 3), so the erase below changes something.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level, states[i]) << "redo to state " << i;
  }
  // A new edit after undoing drops what could have been redone.
  step([](LevelDocument& l) { Erase(l, 3, 3); });
  EXPECT_FALSE(history.CanRedo());
  // An edit that changed nothing is no step.
  history.Record(level, level);
  // Three redone steps plus the erase make four.
  EXPECT_EQ(history.UndoSteps(), 4u);
}

TEST(EditHistoryTest, KeepsAtLeastTwoHundredSteps) {
  LevelDocument level;
  const LevelDocument start = level;
  EditHistory history;
  for (int i = 0; i < 300; ++i) {
    LevelDocument before = level;
    // 300 edits fill seven and a half rows of 40 columns, so no cell is painted twice and each
    // edit is a real change. Even i paints a ladder, odd i a block.
    Paint(level, i % kColumns, (i / kColumns) % kRows, i % 2 ? kBlock : kLadder);
    history.Record(before, level);
  }
  EXPECT_EQ(history.UndoSteps(), EditHistory::kMaxSteps);
  EXPECT_GE(EditHistory::kMaxSteps, 200u);
  int undone = 0;
  while (history.Undo(level)) ++undone;
  EXPECT_EQ(undone, static_cast<int>(EditHistory::kMaxSteps));
  // The oldest 44 steps are gone: the cells they painted stay painted.
  EXPECT_NE(level, start);
  EXPECT_EQ(TileAt(level, 0, 0), kTileLadder);
  // Edit 44 went to column 44 % 40 = 4, row 44 / 40 = 1, and is the oldest of the 256 still held.
  EXPECT_EQ(TileAt(level, 4, 1), kTileEmpty);  // step 44 was undone
}

}  // namespace
}  // namespace vantrel::editor
