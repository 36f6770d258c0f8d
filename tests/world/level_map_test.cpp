// The level map: block frames from the neighbours, what each layer draws where, holes sinking,
// the sky of each world, ice glints and the rebuild at a restart, drawn on a recording renderer
// with the program folder's pictures.
#include "world/level_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "platform/ini_file.h"
#include "render/renderer.h"
#include "world/recording_context.h"
#include "world/world_camera.h"

namespace vantrel {
namespace {

using testing::ProgramFolderCopy;
using testing::RecordingContext;

// One letter per cell: '#' block, '=' block 2, 'C' concrete, 'I' ice, 'F' false block,
// 'H' ladder, '-' hand bar, 'o' an open hole, anything else empty.
uint16_t CodeOf(char c) {
  switch (c) {
    case '#':
      return kTileBlock;
    case '=':
      return kTileBlock2;
    case 'C':
      return kTileConcrete;
    case 'I':
      return kTileIce;
    case 'F':
      return kTileFalseBlock;
    case 'H':
      return kTileLadder;
    case '-':
      return kTileHBar;
    case 'o':
      return kTileHoleOpen;
    default:
      return kTileEmpty;
  }
}

// The rows placed from (left, top). Concrete in two far corners makes the whole grid the used
// area, so preparation adds no border.
LayerGrid Level(int left, int top, std::initializer_list<std::string_view> rows) {
  LayerGrid level{};
  level[CellIndex(0, 0)] = kTileConcrete;
  level[CellIndex(kColumns - 1, kRows - 1)] = kTileConcrete;
  int row = top;
  for (std::string_view text : rows) {
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      level[CellIndex(left + i, row)] = CodeOf(text[i]);
    }
    ++row;
  }
  return level;
}

// A drawn sprite as the test reads it back: its picture, where its top-left corner landed, its
// size and the part of the picture it shows (picture pixels).
struct Drawn {
  TextureHandle texture = 0;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  int sourceLeft = 0;
  int sourceTop = 0;
  uint32_t alpha = 0;
  int clipBottom = 0;
};

class LevelMapTest : public ::testing::Test {
 protected:
  void Start(const LayerGrid& tiles, int world = 0) {
    rec.shell.CurrentWorld = world;
    LoadLevelGrids(rec.grids, tiles, LayerGrid{});
    ASSERT_EQ(map.Init(), kOk);
  }

  std::vector<Drawn> DrawLayer(int layer) {
    RecordingBackend& device = rec.renderer.Recording();
    device.ClearCommands();
    map.RenderLayer(layer);
    std::vector<Drawn> drawn;
    for (const RecordedCommand& command : device.Quads()) {
      const Quad& q = command.quad;
      Drawn d;
      d.texture = command.state.texture;
      d.x = q.corners[0].x;
      d.y = q.corners[0].y;
      d.width = q.corners[2].x - q.corners[0].x;
      d.height = q.corners[2].y - q.corners[0].y;
      if (const RecordedTexture* t = device.FindTexture(d.texture)) {
        d.sourceLeft = static_cast<int>(std::lround(q.corners[0].u * t->width));
        d.sourceTop = static_cast<int>(std::lround(q.corners[0].v * t->height));
      }
      d.alpha = q.corners[0].colour >> 24;
      d.clipBottom = command.state.clipBottom;
      drawn.push_back(d);
    }
    return drawn;
  }

  // The sprites of the layer drawn with `picture`.
  std::vector<Drawn> DrawnWith(int layer, const Texture& picture) {
    std::vector<Drawn> drawn;
    for (const Drawn& d : DrawLayer(layer)) {
      if (d.texture == picture.texture) drawn.push_back(d);
    }
    return drawn;
  }

  ProgramFolderCopy folder;
  RecordingContext rec;
  LevelMap map{rec.context};
};

TEST(BlockFrameTest, EachSetOfJoinedSidesHasItsFrame) {
  struct Case {
    int frame;
    bool up, left, right, down;
  };
  const Case cases[] = {
      {0, false, false, false, false}, {1, true, false, false, false},
      {2, false, false, true, false},  {3, false, false, false, true},
      {4, false, true, false, false},  {5, true, false, true, false},
      {6, false, false, true, true},   {7, false, true, false, true},
      {8, true, true, false, false},   {9, false, true, true, false},
      {10, true, false, false, true},  {11, true, true, true, false},
      {12, true, false, true, true},   {13, false, true, true, true},
      {14, true, true, false, true},   {15, true, true, true, true},
  };
  // Every code that joins, in turn, so that concrete, ice and false blocks count like blocks.
  const uint16_t joiners[] = {kTileBlock, kTileBlock2, kTileConcrete, kTileIce, kTileFalseBlock};
  int n = 0;
  for (const Case& c : cases) {
    LayerGrid level{};
    const uint16_t joiner = joiners[n++ % 5];
    level[CellIndex(10, 10)] = kTileBlock;
    // Cells that do not join stay busy with things that are not blocks.
    level[CellIndex(10, 9)] = c.up ? joiner : kTileLadder;
    level[CellIndex(9, 10)] = c.left ? joiner : kTileHBar;
    level[CellIndex(11, 10)] = c.right ? joiner : kTileHoleOpen;
    level[CellIndex(10, 11)] = c.down ? joiner : kTileExit;
    EXPECT_EQ(BlockFrame(level, 10, 10), c.frame) << "frame " << c.frame;
  }
}

TEST(BlockFrameTest, TheSideEdgesJoinAndTheTopAndBottomDoNot) {
  LayerGrid level{};
  for (const int column : {0, 20, 39}) {
    level[CellIndex(column, 10)] = kTileBlock;
    level[CellIndex(column, 0)] = kTileBlock;
    level[CellIndex(column, 29)] = kTileBlock;
  }
  EXPECT_EQ(BlockFrame(level, 0, 10), 4);   // joined on the left by the edge
  EXPECT_EQ(BlockFrame(level, 39, 10), 2);  // on the right
  EXPECT_EQ(BlockFrame(level, 20, 10), 0);
  EXPECT_EQ(BlockFrame(level, 20, 0), 0);
  EXPECT_EQ(BlockFrame(level, 20, 29), 0);
  EXPECT_EQ(BlockFrame(level, 0, 0), 4);
  EXPECT_EQ(BlockFrame(level, -1, 5), 0);  // outside the grid: nothing read there
  EXPECT_EQ(BlockFrame(level, 40, 5), 0);
}

TEST_F(LevelMapTest, BlocksDrawTheFrameOfTheirCellFromTheirPicture) {
  Start(Level(0, 10, {"#.=.C.I.F#...", "", "....#F"}));
  rec.game.CameraY = 200.9;  // truncated: row 10 lands at 200
  const LevelMapPictures& p = map.Pictures();
  // The lone block against the left edge is joined there; a block beside a false block joins
  // it, and the false block joins back.
  EXPECT_EQ(map.TileFrames()[CellIndex(0, 10)], 4);
  EXPECT_EQ(map.TileFrames()[CellIndex(4, 12)], 2);
  EXPECT_EQ(map.TileFrames()[CellIndex(5, 12)], 4);

  std::vector<Drawn> blocks = DrawnWith(2, p.block);
  ASSERT_EQ(blocks.size(), 6u);  // codes 1, 4 and 5
  const struct {
    float x, y;
    int frame;
  } expected[] = {{0, 200, 4},   {240, 200, 0}, {320, 200, 2},
                  {360, 200, 4}, {160, 280, 2}, {200, 280, 4}};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(blocks[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(blocks[i].y, expected[i].y);
    EXPECT_EQ(blocks[i].sourceLeft, expected[i].frame * 40);
    EXPECT_FLOAT_EQ(blocks[i].width, 40);
    EXPECT_FLOAT_EQ(blocks[i].height, 40);
  }
  const std::vector<Drawn> block2 = DrawnWith(2, p.block2);
  ASSERT_EQ(block2.size(), 1u);
  EXPECT_FLOAT_EQ(block2[0].x, 80);
  const std::vector<Drawn> concrete = DrawnWith(2, p.concrete);
  ASSERT_EQ(concrete.size(), 1u);  // the corner anchor at (0, 0) is off the screen now
  EXPECT_FLOAT_EQ(concrete[0].x, 160);
}

TEST_F(LevelMapTest, LaddersAndBarsShowKnobsAtTheirEnds) {
  Start(Level(2, 3, {"H....-..H..---", "........H"}));
  const LevelMapPictures& p = map.Pictures();
  const std::vector<Drawn> drawn = DrawLayer(1);
  auto at = [&](const Texture& picture, float x, float y) {
    for (const Drawn& d : drawn) {
      if (d.texture == picture.texture && d.x == x && d.y == y) return true;
    }
    return false;
  };
  int knobs = 0;
  for (const Drawn& d : drawn) knobs += d.texture == p.ladderKnob.texture;
  EXPECT_EQ(knobs, 4);  // two for the lone ladder, one at each end of the two-cell one
  // A ladder of one cell: a knob 20 pixels above it and one 18 below.
  EXPECT_TRUE(at(p.ladder, 80, 120));
  EXPECT_TRUE(at(p.ladderKnob, 80, 100));
  EXPECT_TRUE(at(p.ladderKnob, 80, 138));
  // A ladder of two cells: a knob over the top one and under the bottom one only.
  EXPECT_TRUE(at(p.ladder, 400, 120));
  EXPECT_TRUE(at(p.ladder, 400, 160));
  EXPECT_TRUE(at(p.ladderKnob, 400, 100));
  EXPECT_TRUE(at(p.ladderKnob, 400, 178));
  EXPECT_FALSE(at(p.ladderKnob, 400, 138));
  EXPECT_FALSE(at(p.ladderKnob, 400, 140));

  int barKnobs = 0;
  for (const Drawn& d : drawn) barKnobs += d.texture == p.barKnob.texture;
  EXPECT_EQ(barKnobs, 4);
  // A bar of one cell: a knob on each side; a bar of three: on its outer sides only.
  EXPECT_TRUE(at(p.bar, 280, 120));
  EXPECT_TRUE(at(p.barKnob, 274, 121));
  EXPECT_TRUE(at(p.barKnob, 310, 121));
  EXPECT_TRUE(at(p.barKnob, 514, 121));
  EXPECT_TRUE(at(p.barKnob, 630, 121));
  EXPECT_FALSE(at(p.barKnob, 550, 121));
}

TEST_F(LevelMapTest, AHoleShowsWhatIsLeftOfItsBlock) {
  Start(Level(0, 5, {"..###", "..=.."}));
  const LevelMapPictures& p = map.Pictures();
  const int frame = map.TileFrames()[CellIndex(3, 5)];
  ASSERT_EQ(frame, 9);  // joined left and right: the hole keeps the frame its block had
  rec.grids.Level[CellIndex(3, 5)] = kTileHoleOpen;
  rec.game.CameraX = 40;
  struct Case {
    double depth;
    int drawn;
    float y, height;
  };
  for (const Case& c : {Case{0, 1, 200, 40}, Case{20.7, 1, 220, 20}, Case{40, 0, 0, 0}}) {
    SCOPED_TRACE(c.depth);
    rec.game.Holes.clear();
    HoleRecord hole;
    hole.savedTile = kTileBlock;
    hole.column = 3;
    hole.row = 5;
    hole.depth = c.depth;
    rec.game.Holes.push_back(hole);
    std::vector<Drawn> blocks = DrawnWith(2, p.block);
    ASSERT_EQ(blocks.size(), 2u + c.drawn);  // the blocks beside the hole, then the hole
    if (c.drawn == 0) continue;
    const Drawn& sinking = blocks.back();
    EXPECT_FLOAT_EQ(sinking.x, 80);
    EXPECT_FLOAT_EQ(sinking.y, c.y);
    EXPECT_FLOAT_EQ(sinking.height, c.height);
    EXPECT_EQ(sinking.sourceLeft, frame * 40);
    EXPECT_EQ(sinking.sourceTop, 40 - static_cast<int>(c.height));
  }
  // A hole in a second kind of block sinks that block; other saved codes draw nothing.
  rec.game.Holes.front().depth = 10;
  rec.game.Holes.front().savedTile = kTileBlock2;
  EXPECT_EQ(DrawnWith(2, p.block2).size(), 2u);
  rec.game.Holes.front().savedTile = kTileConcrete;
  EXPECT_TRUE(DrawnWith(2, p.concrete).empty());
}

TEST_F(LevelMapTest, OnlyCellsOnOrNearTheScreenAreDrawn) {
  LayerGrid full{};
  full.fill(kTileBlock);
  Start(full);
  rec.game.CameraX = 390.5;
  rec.game.CameraY = 290;
  const std::vector<Drawn> blocks = DrawnWith(2, map.Pictures().block);
  EXPECT_EQ(blocks.size(), 22u * 17u);
  for (const Drawn& d : blocks) {
    EXPECT_GT(d.x, -40);
    EXPECT_LT(d.x, 840);
    EXPECT_GT(d.y, -40);
    EXPECT_LT(d.y, 640);
  }
}

TEST_F(LevelMapTest, WorldTwoHasNoClouds) {
  Start(Level(0, 0, {""}), 2);
  for (const std::string& path : rec.LoadedPictures()) {
    EXPECT_EQ(path.find("Cloud"), std::string::npos) << path;
  }
  EXPECT_NE(rec.LoadedPictures().back().find("Worlds\\3\\"), std::string::npos);
  rec.shell.FrameStep = 6;
  for (int frame = 0; frame < 500; ++frame) map.Update();
  for (const auto& list : map.Sky().Lists()) EXPECT_TRUE(list.empty());
  rec.game.CameraX = 80;
  rec.game.CameraY = 60;
  const std::vector<Drawn> sky = DrawLayer(0);
  ASSERT_EQ(sky.size(), 2u);
  EXPECT_EQ(sky[0].texture, map.Pictures().backBackground.texture);
  EXPECT_FLOAT_EQ(sky[0].x, -10);
  EXPECT_FLOAT_EQ(sky[0].y, -10);
  EXPECT_EQ(sky[1].texture, map.Pictures().frontBackground.texture);
  EXPECT_FLOAT_EQ(sky[1].x, -20);
  EXPECT_FLOAT_EQ(sky[1].y, -20);
}

TEST_F(LevelMapTest, TheSkyOfWorldsZeroAndOneIsFullFromTheStart) {
  for (const int world : {0, 1}) {
    SCOPED_TRACE(world);
    Start(Level(0, 0, {""}), world);
    std::size_t clouds = 0;
    for (const auto& list : map.Sky().Lists()) clouds += list.size();
    EXPECT_GT(clouds, 0u);
    const std::vector<Drawn> sky = DrawLayer(0);
    ASSERT_EQ(sky.size(), clouds + 2);
    EXPECT_EQ(sky.front().texture, map.Pictures().backBackground.texture);
    EXPECT_EQ(sky.back().texture, map.Pictures().frontBackground.texture);
    // Each cloud shows at the opacity of the layer that sent it.
    std::set<uint32_t> opacities;
    for (int k = 1; k <= 3; ++k) {
      opacities.insert(static_cast<uint32_t>(platform::GetPrivateProfileIntA(
          "LEVEL", "CloudsAlpha" + std::to_string(k), 3, "Data\\Config\\Level.ini")));
    }
    for (std::size_t i = 1; i + 1 < sky.size(); ++i) EXPECT_EQ(opacities.count(sky[i].alpha), 1u);
  }
}

TEST(CloudSkyTest, CloudsComeInFromTheLeftAndGoPastTheRightEdge) {
  platform::GameRandom random(7);
  CloudSky sky;
  sky.SetOpacities({200, 150, 0});
  sky.Spawn(0, random);  // every layer's time has come at the start
  std::vector<Cloud> clouds;
  for (const auto& list : sky.Lists()) clouds.insert(clouds.end(), list.begin(), list.end());
  ASSERT_EQ(clouds.size(), 3u);
  for (const Cloud& cloud : clouds) {
    EXPECT_EQ(cloud.x, -300);
    if (cloud.scale == 1.0) {  // near
      EXPECT_TRUE(cloud.vx == 0.6 || cloud.vx == 0.7) << cloud.vx;
      EXPECT_GE(cloud.y, 15);
      EXPECT_LE(cloud.y, 84);
      EXPECT_EQ(cloud.parallax, 2);
      EXPECT_EQ(cloud.opacity, 200);
    } else if (cloud.scale == 0.7) {  // middle
      EXPECT_GE(cloud.vx, 0.40 - 1e-9);
      EXPECT_LE(cloud.vx, 0.45 + 1e-9);
      EXPECT_GE(cloud.y, 125);
      EXPECT_LE(cloud.y, 194);
      EXPECT_EQ(cloud.parallax, 3);
    } else {  // far
      EXPECT_EQ(cloud.scale, 0.4);
      EXPECT_GE(cloud.y, 235);
      EXPECT_LE(cloud.y, 304);
      EXPECT_EQ(cloud.parallax, 3.76);
    }
  }
  EXPECT_GE(sky.Timers()[0], 1400);
  EXPECT_LE(sky.Timers()[0], 1700);
  EXPECT_GE(sky.Timers()[2], 1000);
  EXPECT_LE(sky.Timers()[2], 1200);

  // The far layer's clouds are fully transparent: they never show. The others drift right.
  sky.Move(10);
  std::size_t left = 0;
  for (auto& list : sky.Lists()) {
    for (Cloud& cloud : list) {
      EXPECT_NEAR(cloud.x, -300 + 10 * cloud.vx, 1e-9);
      cloud.x = 1150.5;
      ++left;
    }
  }
  EXPECT_EQ(left, 2u);
  sky.Spawn(1, random);  // no layer is due yet
  sky.Move(1);
  for (const auto& list : sky.Lists()) EXPECT_TRUE(list.empty());
}

TEST_F(LevelMapTest, GlintsFlashNowAndThenOnIce) {
  Start(Level(5, 8, {"I"}));
  ASSERT_EQ(map.Glints().size(), 1u);
  const IceGlint start = map.Glints()[0];
  EXPECT_EQ(start.x, 5 * 40 - 10);
  EXPECT_EQ(start.y, 8 * 40 - 12);
  EXPECT_GE(start.waitTimer, 180);
  EXPECT_LE(start.waitTimer, 600);
  const SpriteSheet& sheet = map.Pictures().ice[start.sheet];
  ASSERT_FALSE(sheet.pages.empty());

  rec.shell.FrameStep = 1;
  bool flashed = false;
  int advances = 0;
  for (int frame = 0; frame < 1000 && !flashed; ++frame) {
    const double before = map.Glints()[0].animation.currentFrame;
    const double wait = map.Glints()[0].waitTimer;
    DrawLayer(2);
    const IceGlint& glint = map.Glints()[0];
    if (wait - 1 > 0) {
      EXPECT_EQ(glint.animation.currentFrame, before);  // resting between flashes
      EXPECT_EQ(advances, 0);
    } else if (glint.waitTimer > 0) {
      // The flash played its frames once, then the glint went back to frame 0 to wait anew.
      flashed = true;
      EXPECT_EQ(advances + 1,
                static_cast<int>(std::ceil(start.animation.frameCount / start.animation.speed)));
      EXPECT_EQ(glint.animation.currentFrame, 0);
      EXPECT_GE(glint.waitTimer, 180);
      EXPECT_LE(glint.waitTimer, 600);
    } else {
      EXPECT_GT(glint.animation.currentFrame, before);
      ++advances;
    }
  }
  EXPECT_TRUE(flashed);
}

TEST_F(LevelMapTest, ARestartRebuildsTheMapFromTheReloadedGrids) {
  Start(Level(3, 4, {"I#", "##"}));
  EXPECT_EQ(map.Glints().size(), 1u);
  EXPECT_EQ(map.TileFrames()[CellIndex(4, 4)], 7);  // ice to the left, a block below
  rec.game.GemsLeft = 7;
  rec.game.HeldItem = kPickupBomb;
  const int levels = rec.game.LevelsSinceLife;

  LoadLevelGrids(rec.grids, Level(3, 4, {".#"}), LayerGrid{});
  map.Restart();
  EXPECT_TRUE(map.Glints().empty());
  EXPECT_EQ(map.TileFrames()[CellIndex(4, 4)], 0);
  EXPECT_EQ(rec.game.GemsLeft, 0);
  EXPECT_EQ(rec.game.HeldItem, 0);
  EXPECT_EQ(rec.game.LevelsSinceLife, levels + 1);
}

TEST_F(LevelMapTest, EveryLayerShakesWithSlotZero) {
  Start(Level(0, 2, {".#.H..I"}));
  rec.renderer.SetShake(0, 30, 0);
  rec.renderer.SetShake(1, 90, 0);
  rec.renderer.SetFrameStep(2);
  for (int i = 0; i < 20 && rec.renderer.Shake(0).dx == 0; ++i) rec.renderer.StepShake();
  const ShakeSlot& slot = rec.renderer.Shake(0);
  ASSERT_NE(slot.dx, 0);
  const std::vector<Drawn> sky = DrawLayer(0);
  EXPECT_FLOAT_EQ(sky.front().x, static_cast<float>(slot.dx));
  EXPECT_FLOAT_EQ(sky.front().y, static_cast<float>(slot.dy));
  const std::vector<Drawn> ladders = DrawnWith(1, map.Pictures().ladder);
  ASSERT_EQ(ladders.size(), 1u);
  EXPECT_FLOAT_EQ(ladders[0].x, 120.0f + slot.dx);
  const std::vector<Drawn> blocks = DrawnWith(2, map.Pictures().block);
  ASSERT_EQ(blocks.size(), 2u);  // the block, and the ice as a block
  EXPECT_FLOAT_EQ(blocks[0].y, 80.0f + slot.dy);
  // The shake ends with the layer.
  RecordingBackend& device = rec.renderer.Recording();
  device.ClearCommands();
  rec.renderer.DrawSprite(map.Pictures().ladder, 0, 0);
  EXPECT_FLOAT_EQ(device.Quads().at(0).quad.corners[0].x, 0);
}

// The status panel covers the screen's bottom; the level's cells must not show in its open top
// edge, while the scenery runs on behind it. A view above the world keeps the scenery at the top.
TEST_F(LevelMapTest, TheCellsStopAtTheStatusPanelAndTheSceneryRunsOnBehindIt) {
  Start(Level(0, 12, {".#.H..I", "=======", "=======", "======="}), 2);
  rec.game.CameraY = 0;
  for (int layer : {0, 1, 2}) {
    SCOPED_TRACE(layer);
    const std::vector<Drawn> drawn = DrawLayer(layer);
    ASSERT_FALSE(drawn.empty());
    for (const Drawn& d : drawn) EXPECT_EQ(d.clipBottom, layer == 0 ? 0 : kStatusPanelTop);
    EXPECT_EQ(rec.renderer.ClipBottom(), 0) << "lifted after the layer";
  }
  rec.game.CameraX = 80;
  rec.game.CameraY = -kCameraTopMargin;
  const std::vector<Drawn> sky = DrawLayer(0);
  ASSERT_EQ(sky.size(), 2u);
  EXPECT_FLOAT_EQ(sky[0].y, 0);
  EXPECT_FLOAT_EQ(sky[1].y, 0);
}

// The pictures only draw the level; its rules must not run on what the last level left behind.
TEST_F(LevelMapTest, AMissingPictureStopsTheLoadButTheLevelIsStillPrepared) {
  folder.Remove("Data/Game/Worlds/1/blocks/Block2.tga");
  rec.shell.CurrentWorld = 0;
  // What the previous level's preparation left: its respawn and bonus cells.
  rec.grids.EmptyCells = {GridCell{30, 25}};
  rec.grids.BonusDropCells = {GridCell{31, 25}};
  LayerGrid tiles{};
  tiles[CellIndex(3, 4)] = kTileBlock;
  tiles[CellIndex(4, 4)] = kTileBlock2;
  tiles[CellIndex(5, 4)] = kTileIce;
  tiles[CellIndex(6, 4)] = kBonusDropMarker;
  LoadLevelGrids(rec.grids, tiles, LayerGrid{});
  EXPECT_EQ(map.Init(), kFail);
  EXPECT_EQ(rec.renderer.ErrorBoxes(),
            std::vector<std::string>{"Can't load - Data\\Game\\Worlds\\1\\Blocks\\Block2.tga"});
  EXPECT_NE(rec.LogText().find("LevelMap: the level's pictures stop at"), std::string::npos);
  EXPECT_EQ(rec.grids.UsedArea, (CellArea{0, 19, 0, 14}));
  EXPECT_EQ(rec.grids.Level[CellIndex(20, 4)], kTileConcrete);
  EXPECT_EQ(rec.grids.BonusDropCells, (std::vector<GridCell>{{6, 4}}));
  ASSERT_FALSE(rec.grids.EmptyCells.empty());
  for (const GridCell& cell : rec.grids.EmptyCells) EXPECT_LE(cell.column, 19);
  EXPECT_EQ(map.Glints().size(), 1u);
  EXPECT_EQ(map.TileFrames()[CellIndex(3, 4)], 2);  // joined to block 2 on its right
  // What did load still draws; nothing is drawn with a picture that is missing.
  for (int layer = 0; layer < 3; ++layer) {
    for (const Drawn& d : DrawLayer(layer)) EXPECT_NE(d.texture, 0u) << layer;
  }
  EXPECT_EQ(DrawnWith(2, map.Pictures().block).size(), 2u);
}

TEST_F(LevelMapTest, ReleaseGivesEveryPictureBack) {
  const std::size_t empty = rec.renderer.Recording().LiveTextures();
  Start(Level(0, 0, {"I"}));
  EXPECT_GT(rec.renderer.Recording().LiveTextures(), empty);
  map.Release();
  EXPECT_EQ(rec.renderer.Recording().LiveTextures(), empty);
  EXPECT_TRUE(map.Glints().empty());
  for (const auto& list : map.Sky().Lists()) EXPECT_TRUE(list.empty());
  EXPECT_TRUE(DrawLayer(2).empty());
}

}  // namespace
}  // namespace vantrel
