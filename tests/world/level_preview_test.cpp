// The level in miniature: where its cells land in the box, which frames its blocks get, what is
// drawn and what is not, and its animations, drawn on a recording renderer with the program
// folder's pictures.
#include "world/level_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "render/renderer.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

using testing::ProgramFolderCopy;
using testing::RecordingContext;

// The box of the shipped data\config\menusurfaces.ini.
constexpr int kBoxX = 307;
constexpr int kBoxY = 141;

struct Drawn {
  TextureHandle texture = 0;
  float x = 0;  // top-left corner
  float y = 0;
  uint32_t colour = 0;
};

class LevelPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(preview.Init(), kOk); }

  std::vector<Drawn> Draw(int offsetX = 0, int offsetY = 0, int alpha = 255) {
    RecordingBackend& device = rec.renderer.Recording();
    device.ClearCommands();
    preview.Draw(offsetX, offsetY, alpha);
    return Recorded();
  }
  std::vector<Drawn> Recorded() {
    std::vector<Drawn> drawn;
    for (const RecordedCommand& command : rec.renderer.Recording().Quads()) {
      drawn.push_back({command.state.texture, command.quad.corners[0].x, command.quad.corners[0].y,
                       command.quad.corners[0].colour});
    }
    return drawn;
  }
  static std::vector<Drawn> With(const std::vector<Drawn>& drawn, const Texture& picture) {
    std::vector<Drawn> found;
    for (const Drawn& d : drawn) {
      if (d.texture == picture.texture) found.push_back(d);
    }
    return found;
  }
  void Show(std::initializer_list<std::pair<GridCell, uint16_t>> cells,
            std::initializer_list<std::pair<GridCell, uint16_t>> gemCells = {}, int world = 0) {
    LayerGrid tiles{};
    LayerGrid gems{};
    for (const auto& [cell, code] : cells) tiles[CellIndex(cell.column, cell.row)] = code;
    for (const auto& [cell, code] : gemCells) gems[CellIndex(cell.column, cell.row)] = code;
    preview.SetLevel(tiles, gems, world);
  }
  const LevelPreview::WorldPictures& World0() const { return preview.Pictures(0); }

  ProgramFolderCopy folder;
  RecordingContext rec;
  LevelPreview preview{rec.renderer, rec.shell};
};

TEST_F(LevelPreviewTest, TheUsedAreaIsCentredInTheBox) {
  const struct {
    int firstColumn, lastColumn, firstRow, lastRow;
    int leftMargin, topMargin;  // cells
  } cases[] = {
      {10, 29, 5, 24, 10, 5},  // ten cells of margin each side, five above and below
      {0, 20, 0, 29, 10, 0},   // 21 wide: 10 cells on the left, 9 on the right
      {0, 39, 3, 3, 0, 15},    // one row: 15 cells above it, 14 below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstColumn * 100 + c.lastColumn);
    Show(
        {{{c.firstColumn, c.firstRow}, kTileConcrete}, {{c.lastColumn, c.lastRow}, kTileConcrete}});
    EXPECT_EQ(preview.colMin, c.firstColumn);
    EXPECT_EQ(preview.colMax, c.lastColumn);
    EXPECT_EQ(preview.rowMin, c.firstRow);
    EXPECT_EQ(preview.rowMax, c.lastRow);
    const std::vector<Drawn> drawn = Draw(7, -3);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].x, kBoxX + 7 + 10 * c.leftMargin);
    EXPECT_EQ(drawn[0].y, kBoxY - 3 + 10 * c.topMargin);
    EXPECT_EQ(drawn[1].x, drawn[0].x + 10 * (c.lastColumn - c.firstColumn));
    EXPECT_EQ(drawn[1].y, drawn[0].y + 10 * (c.lastRow - c.firstRow));
  }
}

TEST_F(LevelPreviewTest, BlocksAtTheSideEdgesJoinAcrossTheWrap) {
  Show({{{0, 10}, kTileBlock},
        {{39, 10}, kTileBlock},
        {{0, 0}, kTileIce},
        {{0, 1}, kTileFalseBlock},
        {{39, 0}, kTileConcrete}});
  EXPECT_EQ(preview.frames[CellIndex(0, 10)], 4) << "joined on the left by column 39";
  EXPECT_EQ(preview.frames[CellIndex(39, 10)], 2) << "joined on the right by column 0";
  // Ice joins concrete across the edge and the false block below; top and bottom do not wrap.
  EXPECT_EQ(preview.frames[CellIndex(0, 0)], 7);
  EXPECT_EQ(preview.frames[CellIndex(0, 1)], 1);
  EXPECT_EQ(preview.frames[CellIndex(39, 0)], 2);
  const std::vector<Drawn> drawn = Draw();
  EXPECT_EQ(With(drawn, World0().block[4]).size(), 1u);
  EXPECT_EQ(With(drawn, World0().block[2]).size(), 1u);
  EXPECT_EQ(With(drawn, World0().concrete[2]).size(), 1u);
  EXPECT_EQ(With(drawn, World0().ice).size(), 1u) << "over the ice cell's block frame";
  EXPECT_EQ(With(drawn, World0().block[7]).size(), 1u);
}

TEST_F(LevelPreviewTest, GemsShowOnlyInEmptyCellsAndHiddenLaddersNotAtAll) {
  Show({{{5, 5}, kTileBlock},
        {{7, 5}, kTileHiddenLadder},
        {{8, 5}, kTileLadder},
        {{9, 5}, kTileHBar},
        {{10, 5}, 12},
        {{11, 5}, 41}},
       {{{5, 5}, 373}, {{6, 5}, 378}, {{7, 5}, 374}});
  const std::vector<Drawn> drawn = Draw();
  ASSERT_EQ(drawn.size(), 6u);  // block, gem 6, ladder, bar and two teleports
  EXPECT_EQ(drawn[0].texture, World0().block[0].texture);
  EXPECT_EQ(drawn[1].texture, World0().gems[5].texture);
  EXPECT_EQ(drawn[1].x, drawn[0].x + 10);
  EXPECT_EQ(drawn[2].texture, World0().ladder.texture);
  EXPECT_EQ(drawn[2].x, drawn[0].x + 30) << "nothing in the hidden ladder's cell";
  EXPECT_EQ(drawn[3].texture, World0().hbar.texture);
  EXPECT_EQ(With(drawn, World0().teleport).size(), 2u);
  for (const Drawn& d : drawn) EXPECT_EQ(d.colour, 0xFFFFFFFFu);
}

TEST_F(LevelPreviewTest, AnEmptyGridDrawsNothing) {
  Show({}, {{{3, 3}, 373}});
  EXPECT_EQ(preview.colMin, -1);
  EXPECT_EQ(preview.rowMax, -1);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(LevelPreviewTest, ExitsAndTheHeroAnimateByThePanelStepOverTheCells) {
  Show({{{2, 2}, kTileExit},
        {{5, 2}, kTileLockedExit},
        {{3, 4}, kTileHeroStart},
        {{4, 4}, kPickupKey},
        {{6, 4}, kPickupBomb},
        {{7, 4}, kTileBlock}},
       {}, 1);
  ASSERT_EQ(preview.ExitAnimations().size(), 2u);
  const double speed = preview.ExitAnimations()[0].speed;
  ASSERT_GT(speed, 0);
  rec.shell.PanelStep = 2;  // the game may be paused: the preview runs on interface time
  const std::vector<Drawn> drawn = Draw(0, 0, 0x80);
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0].texture, preview.Pictures(1).block[0].texture) << "cells first";
  EXPECT_EQ(preview.ExitAnimations()[0].currentFrame, 2 * speed);
  EXPECT_EQ(preview.ExitAnimations()[1].currentFrame, 2 * speed);
  EXPECT_EQ(preview.HeroAnimation().currentFrame, 2 * preview.HeroAnimation().speed);
  EXPECT_EQ(With(drawn, preview.Pictures(1).key).size(), 1u) << "the world's key";
  EXPECT_EQ(With(drawn, preview.BombPicture()).size(), 1u);
  for (const Drawn& d : drawn) EXPECT_EQ(d.colour, 0x80FFFFFFu);

  // An exit the copy gained without collecting again draws with a shared animation.
  preview.tiles[CellIndex(3, 2)] = kTileExit;
  rec.shell.PanelStep = 1;
  int exits = 0;
  for (const Drawn& d : Draw()) exits += d.texture == preview.ExitSheet().pages.at(0);
  EXPECT_EQ(exits, 3);
  EXPECT_EQ(preview.ExitAnimations().size(), 2u);
  EXPECT_DOUBLE_EQ(preview.ExitAnimations()[0].currentFrame, 3 * speed);
}

TEST_F(LevelPreviewTest, TheLevelMapPanelDrawsTheOverviewThenTheGemsThenTheHero) {
  LevelGrids grids;
  grids.PanelLevel[CellIndex(10, 10)] = kTileBlock;
  grids.PanelLevel[CellIndex(12, 12)] = kTileBlock;
  preview.SetLevel(grids.PanelLevel, {}, 0);
  grids.GemMark[CellIndex(11, 10)] = 375;
  grids.HeroMark[CellIndex(12, 11)] = kHeroMarkCode;
  rec.renderer.Recording().ClearCommands();
  preview.DrawRunningLevel(grids, 0, 255);
  const std::vector<Drawn> drawn = Recorded();
  ASSERT_EQ(drawn.size(), 5u);  // two blocks; the gem; the gem and the hero
  EXPECT_EQ(drawn[0].texture, World0().block[0].texture);
  EXPECT_EQ(drawn[2].texture, World0().gems[2].texture);
  EXPECT_EQ(drawn[3].texture, World0().gems[2].texture);
  EXPECT_EQ(drawn[4].texture, preview.HeroSheet().pages.at(0));
  // The box is moved 107 left and 23 up; the used area stays the overview's.
  EXPECT_EQ(drawn[0].x, kBoxX - 107 + 10 * ((40 - 2) / 2));
  EXPECT_EQ(drawn[0].y, kBoxY - 23 + 10 * ((30 - 2) / 2));
}

// The hero on the top floor and gems above it or out beside the blocks lie outside the cells
// with tiles; the map still shows each of them in its place, the blocks shifted to make room.
TEST_F(LevelPreviewTest, TheLevelMapShowsEveryGemAndTheHeroOutsideTheTiles) {
  LevelGrids grids;
  grids.PanelLevel[CellIndex(10, 16)] = kTileBlock;
  grids.PanelLevel[CellIndex(20, 16)] = kTileBlock;
  preview.SetLevel(grids.PanelLevel, {}, 0);
  grids.GemMark[CellIndex(12, 15)] = 373;  // above the floor
  grids.GemMark[CellIndex(30, 20)] = 374;  // right of the blocks and below them
  grids.HeroMark[CellIndex(11, 15)] = kHeroMarkCode;
  rec.renderer.Recording().ClearCommands();
  preview.DrawRunningLevel(grids, 0, 255);
  const std::vector<Drawn> drawn = Recorded();
  const std::vector<Drawn> blocks = With(drawn, World0().block[0]);
  const std::vector<Drawn> gemAbove = With(drawn, World0().gems[0]);
  const std::vector<Drawn> gemBeside = With(drawn, World0().gems[1]);
  int heroes = 0;
  for (const Drawn& d : drawn) heroes += d.texture == preview.HeroSheet().pages.at(0);
  ASSERT_EQ(blocks.size(), 2u);
  ASSERT_EQ(gemAbove.size(), 2u) << "in the gems' draw and again with the hero";
  ASSERT_EQ(gemBeside.size(), 2u);
  EXPECT_EQ(heroes, 1);
  // Columns 10 to 30 and rows 15 to 20, centred in the box moved 107 left and 23 up.
  const float left = kBoxX - 107 + 10 * ((40 - 20) / 2);
  const float top = kBoxY - 23 + 10 * ((30 - 5) / 2);
  EXPECT_EQ(blocks[0].x, left);
  EXPECT_EQ(blocks[0].y, top + 10);
  EXPECT_EQ(gemAbove[0].x, left + 10 * 2);
  EXPECT_EQ(gemAbove[0].y, top);
  EXPECT_EQ(gemBeside[0].x, left + 10 * 20);
  EXPECT_EQ(gemBeside[0].y, top + 10 * 5);
  EXPECT_EQ(preview.rowMin, 16) << "the prepared area stays the tiles'";
}

TEST(LevelPreviewLoadTest, AMissingPictureFailsInitWithItsMessage) {
  ProgramFolderCopy folder;
  folder.Remove("Data/menu/previewworlds/2/ice.tga");
  RecordingContext rec;
  LevelPreview preview{rec.renderer, rec.shell};
  EXPECT_EQ(preview.Init(), kFail);
  ASSERT_EQ(rec.renderer.ErrorBoxes().size(), 1u);
  EXPECT_EQ(rec.renderer.ErrorBoxes()[0], "Can't load - data\\menu\\previewworlds\\2\\ice.tga");
}

}  // namespace
}  // namespace vantrel
