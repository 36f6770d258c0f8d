// Where the tutorial hint stands: out of the way of the hero, the exits and the gems, at the top of
// the view when it can, at the other edge when the top is taken, see-through when both are.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "level/tile_codes.h"
#include "render/image_decoder.h"
#include "render/texture.h"

namespace vantrel::testing {
namespace {

// The shipped hint stands centred at y 110 (560 by 160 pixels); its other place is as far above
// the status panel, at y 426.
constexpr double kHome = 110;
constexpr double kAway = 426;
constexpr double kSeeThrough = 0.45;

class HintPlaceTest : public HudTest {
 protected:
  void SetUp() override {
    shell.IntroPack = true;
    shell.CurrentLevelIndex = 0;
    Start();
    ASSERT_TRUE(RunUntil([&] { return hud.HintPanel().open && hud.HintPanel().settled; }));
  }
  // The hero's centre at a screen point.
  void HeroAt(double x, double y) {
    game.HeroScreenOffsetX = x - 400;
    game.HeroScreenOffsetY = y - 300;
  }
  void Settle() {
    Frames(120);
    ASSERT_TRUE(hud.HintPanel().open);
  }
  // The hint frame as it was drawn in the last frame: its centre's height and its opacity.
  void Drawn(double& y, unsigned& alpha) {
    renderer.Recording().ClearCommands();
    Frame();
    int found = 0;
    for (const RecordedCommand& command : Quads()) {
      if (command.state.texture != hud.HintPanel().image.texture) continue;
      y = (command.quad.corners[0].y + command.quad.corners[2].y) / 2;
      alpha = command.quad.corners[0].colour >> 24;
      ++found;
    }
    EXPECT_EQ(found, 1);
  }
};

TEST_F(HintPlaceTest, ItGivesWayToTheHeroAnExitOrAGemAndComesBackWhenTheWayIsClear) {
  ASSERT_EQ(hud.HintY(), kHome);
  struct Case {
    std::string what;
    std::function<void()> put;
    double y;
    double opacity;
  };
  const Case cases[] = {
      {"nothing", [] {}, kHome, 1},
      {"the hero under it", [&] { HeroAt(400, 120); }, kAway, 1},
      {"the hero at its edge", [&] { HeroAt(150, 200); }, kAway, 1},
      {"a gem under it", [&] { grids.GemMark[CellIndex(12, 2)] = kGemFirst; }, kAway, 1},
      {"an exit under it", [&] { grids.Level[CellIndex(5, 3)] = kTileExit; }, kAway, 1},
      {"a locked exit", [&] { grids.Level[CellIndex(14, 4)] = kTileLockedExit; }, kAway, 1},
      // Both places taken: it stays and lets the level show through.
      {"the hero above, a gem below",
       [&] {
         HeroAt(400, 120);
         grids.GemMark[CellIndex(10, 11)] = kGemFirst;
       },
       kHome, kSeeThrough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.put();
    Settle();
    EXPECT_EQ(hud.HintY(), c.y);
    EXPECT_NEAR(hud.HintOpacity(), c.opacity, 1e-9);
    double y = 0;
    unsigned alpha = 0;
    Drawn(y, alpha);
    EXPECT_NEAR(y, c.y, 0.5);
    EXPECT_EQ(alpha, static_cast<unsigned>(hud.HintPanel().alpha * c.opacity));
    // The way clears: back at the top, whole.
    HeroAt(400, 300);
    grids.GemMark = {};
    grids.Level = {};
    Settle();
    EXPECT_EQ(hud.HintY(), kHome);
    EXPECT_EQ(hud.HintOpacity(), 1);
  }
}

TEST_F(HintPlaceTest, TheCameraDecidesWhereTheLevelsThingsAreOnTheScreen) {
  // The gem lies far down the level; only with the view scrolled down to it is it under the hint.
  grids.GemMark[CellIndex(10, 20)] = kGemFirst;
  Settle();
  EXPECT_EQ(hud.HintY(), kHome);
  game.CameraY = 700;
  Settle();
  EXPECT_EQ(hud.HintY(), kAway);
}

TEST_F(HintPlaceTest, ItSlidesOverWithoutJumpingAndSeeThroughWhileItCrossesTheHero) {
  HeroAt(400, 120);
  Frame();
  EXPECT_GT(hud.HintY(), kHome);
  EXPECT_LT(hud.HintY(), kAway) << "on its way";
  // A hero in the middle of the screen is crossed on the way down.
  HeroAt(400, 300);
  grids.GemMark[CellIndex(12, 2)] = kGemFirst;
  bool seeThrough = false;
  for (int i = 0; i < 120; ++i) {
    Frame();
    seeThrough |= hud.HintOpacity() < 1;
  }
  EXPECT_TRUE(seeThrough);
  EXPECT_EQ(hud.HintY(), kAway);
  EXPECT_EQ(hud.HintOpacity(), 1);
}

class HintPictureTest : public HudTest {
 protected:
  // Whether the hint picture drawn in the last frame, at the hint's home place, is the picture of
  // the file `file` of the program folder; `found` is set to the texture drawn there.
  ::testing::AssertionResult DrewHintPicture(const char* file,
                                             const RecordedTexture** found = nullptr);
};

::testing::AssertionResult HintPictureTest::DrewHintPicture(const char* file,
                                                            const RecordedTexture** found) {
  DecodedImage expected;
  std::string error;
  if (!ReadImage(file, expected, error)) return ::testing::AssertionFailure() << error;
  const RecordedTexture* drawn = nullptr;
  for (const RecordedCommand& command : Quads()) {
    const RecordedTexture* texture = renderer.Recording().FindTexture(command.state.texture);
    if (command.state.texture != hud.HintPanel().image.texture && texture != nullptr &&
        texture->width >= expected.width && texture->height >= expected.height &&
        std::abs((command.quad.corners[0].y + command.quad.corners[2].y) / 2 - kHome) < 1) {
      drawn = texture;
    }
  }
  if (found != nullptr) *found = drawn;
  if (drawn == nullptr) return ::testing::AssertionFailure() << "no hint picture drawn";
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (drawn->pixels[static_cast<size_t>(y) * drawn->width + x] !=
          expected.pixels[static_cast<size_t>(y) * expected.width + x]) {
        return ::testing::AssertionFailure() << "not the picture of " << file;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Each world has its own hint pictures, drawn from its own pieces; a level start loads only the
// one hint its level shows, of its world (a world the game has no pictures for shows world 0's).
TEST_F(HintPictureTest, TheHintPictureIsTheOneOfTheLevelsWorldAndTheOnlyOneLoaded) {
  const char* const kFiles[] = {"Data\\Game\\Interface\\Tutorials\\Tutorial2.dds",
                                "Data\\Game\\Worlds\\2\\Tutorials\\Tutorial2.dds",
                                "Data\\Game\\Worlds\\3\\Tutorials\\Tutorial2.dds"};
  shell.IntroPack = true;
  shell.CurrentLevelIndex = 1;  // the second hint
  for (int world : {0, 1, 2, 7}) {
    SCOPED_TRACE(world);
    shell.CurrentWorld = world;
    Start();
    ASSERT_TRUE(RunUntil([&] { return hud.HintPanel().open; }));
    renderer.Recording().ClearCommands();
    Frame();
    const RecordedTexture* first = nullptr;
    EXPECT_TRUE(DrewHintPicture(kFiles[world < 3 ? world : 0], &first));
    ASSERT_NE(first, nullptr);
    // Beside the hint's frame, the hint pictures are the only textures of their size: only the
    // level's own is loaded.
    int hintSized = 0;
    for (const auto& [handle, texture] : renderer.Recording().Textures()) {
      hintSized += handle != hud.HintPanel().image.texture && texture.width == first->width &&
                   texture.height == first->height;
    }
    EXPECT_EQ(hintSized, 1) << "only the hint the level shows is loaded";
  }
}

// A level without a hint holds neither a hint picture nor the hint's frame; one with a hint
// holds its own picture and the frame.
TEST_F(HintPictureTest, ALevelWithoutAHintHoldsNoneOfItsPictures) {
  const char kFrame[] = "Data\\Game\\Interface\\Tutorials\\Panel_Tutorial.dds";
  const char kFirst[] = "Data\\Game\\Interface\\Tutorials\\Tutorial1.dds";
  shell.IntroPack = false;
  shell.PackPath = "packs\\standard\\02_crossroads.lpk";
  shell.CurrentLevelIndex = 0;
  Start();
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kFrame), 0);
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kFirst), 0);
  shell.IntroPack = true;
  Start();
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kFrame), 1);
  EXPECT_EQ(TexturesHolding(renderer.Recording(), kFirst), 1);
  ASSERT_TRUE(RunUntil([&] { return hud.HintPanel().open; }));
  renderer.Recording().ClearCommands();
  Frame();
  EXPECT_TRUE(DrewHintPicture(kFirst));
}

// Past the first pack, the standard pack "The deep end" shows a hint on the two levels that first
// ask for a new way of digging, whatever folder separator names the pack; no other pack, no kids
// pack of that name and no test-play in the editor does.
TEST_F(HintPictureTest, TheDeepEndShowsAHintWhereItFirstAsksForANewDig) {
  shell.CurrentWorld = 1;  // a level start loads its own world's hints only
  Start();
  struct Case {
    const char* pack;
    bool kids;
    int level;
    const char* picture;  // null: no hint
  };
  constexpr char kDeepEnd[] = "packs\\standard\\03_the_deep_end.lpk";
  const Case cases[] = {{kDeepEnd, false, 2, "Data\\Game\\Worlds\\2\\Tutorials\\Tutorial7.dds"},
                        {kDeepEnd, false, 5, "Data\\Game\\Worlds\\2\\Tutorials\\Tutorial8.dds"},
                        {"packs/standard/03_the_deep_end.lpk", false, 5,
                         "Data\\Game\\Worlds\\2\\Tutorials\\Tutorial8.dds"},
                        {kDeepEnd, false, 0, nullptr},
                        {kDeepEnd, false, 3, nullptr},
                        {"packs\\standard\\02_crossroads.lpk", false, 2, nullptr},
                        {"packs\\kids\\03_the_deep_end.lpk", true, 2, nullptr},
                        {"", false, 2, nullptr}};
  shell.IntroPack = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + ", level " + std::to_string(c.level));
    shell.PackPath = c.pack;
    FadeInLevel(c.kids, c.level);
    EXPECT_EQ(hud.HintPanel().open, c.picture != nullptr);
    if (c.picture == nullptr) continue;
    renderer.Recording().ClearCommands();
    Frame();
    EXPECT_TRUE(DrewHintPicture(c.picture));
  }
}

// Another world's hint is not loaded, but a game whose data lacks it, or holds a broken one,
// still refuses every level start as it would its own world's.
TEST_F(HudTest, AnotherWorldsMissingOrBrokenHintStillStopsTheStart) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::string file = "Data/Game/Worlds/3/Tutorials/Tutorial4.dds";
  const Case cases[] = {
      {"missing", [&] { folder.Remove(file); }},
      {"not a picture", [&] { folder.Write(file, "DDS this is no header"); }},
  };
  shell.CurrentWorld = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    renderer.ClearErrorBoxes();
    EXPECT_EQ(hud.Init(), kFail);
    EXPECT_EQ(
        renderer.ErrorBoxes(),
        std::vector<std::string>{"Can't load - Data\\Game\\Worlds\\3\\Tutorials\\Tutorial4.dds"});
  }
}

TEST_F(HintPlaceTest, AHintThatOpensOverTheHeroOpensAtTheOtherEdge) {
  HeroAt(400, 120);
  hud.Reset();
  ASSERT_TRUE(RunUntil([&] { return hud.HintPanel().open; }));
  EXPECT_EQ(hud.HintY(), kAway);
}

}  // namespace
}  // namespace vantrel::testing
