// The items drawn with the program folder's pictures on a recording renderer: which picture each
// shows, where and how large, the light glows, and what stays hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "level/game_state.h"
#include "level/tile_codes.h"
#include "render/renderer.h"
#include "world/world_camera.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// One recorded quad, reduced to what the tests compare: its texture, its drawing state, and its
// place and size on the screen.
struct Drawn {
  TextureHandle texture = 0;
  BlendMode blend;
  TextureFilter filter = TextureFilter::kPoint;
  double centreX = 0;
  double centreY = 0;
  double width = 0;  // along the top edge, so a rotated quad still tells its size
};

// Runs the world on a copy of the program folder, so sprites have their real sheets and frame
// sizes. A test steps the world, draws one layer into the recording backend, then picks out a
// sprite's quads by texture.
class ItemsDrawTest : public ::testing::Test {
 protected:
  // The grids must be filled before Init, which builds the world's objects from them. Clearing
  // Appearing lets the hero act from the first step.
  void Begin(const std::vector<std::string>& tiles, const std::vector<std::string>& gems = {}) {
    LoadFixtureLevel(rec.grids, rec.random, tiles, gems);
    ASSERT_EQ(world.Init(), 0);
    world.GetHero()->Appearing = false;
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      rec.shell.FrameStep = 1;
      world.Update();
    }
  }
  // Returns the quads of one layer in drawing order. Earlier commands are cleared first, and the
  // world is not stepped, so several layers can be drawn from the same moment.
  std::vector<Drawn> DrawLayer(int layer) {
    RecordingBackend& device = rec.renderer.Recording();
    device.ClearCommands();
    world.RenderLayer(layer);
    std::vector<Drawn> drawn;
    for (const RecordedCommand& command : device.Quads()) {
      // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated quad;
      // corners 0 and 1 span the top edge.
      const Vertex* c = command.quad.corners;
      drawn.push_back({command.state.texture, command.state.blend, command.state.filter,
                       (c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2,
                       std::hypot(c[1].x - c[0].x, c[1].y - c[0].y)});
    }
    return drawn;
  }
  // Matches by texture page alone, whatever the frame, and keeps the drawing order. An empty
  // result means the sprite was not drawn in that layer.
  static std::vector<Drawn> With(const std::vector<Drawn>& drawn, const AnimatedSprite& sprite) {
    std::vector<Drawn> found;
    for (const Drawn& d : drawn) {
      for (TextureHandle page : sprite.sheet.pages) {
        if (d.texture == page) found.push_back(d);
      }
    }
    return found;
  }
  // Where a world point lands on the screen.
  double ScreenX(double x) const { return x - rec.game.CameraX; }
  // The camera is read at the time of the call, so compare with a draw that has no world step in
  // between.
  double ScreenY(double y) const { return y - rec.game.CameraY; }
  const CommonAssets& Common() { return world.Assets().Common(); }
  const WorldAssets& WorldPictures() { return world.Assets().WorldGroup(); }
  WorldLists& lists() { return world.MutableLists(); }

  ProgramFolderCopy folder;
  RecordingContext rec;
  // Members are built in the order declared, and the world takes its context from rec, so it has
  // to come last.
  World world{rec.context};
};

// Row 0 holds a trap pickup in column 3, a key in 5, an exit that waits for the gems in 7 and a
// locked exit in 9. The gem in column 2 of row 1 is never taken, so the key and the waiting exit
// must stay hidden.
TEST_F(ItemsDrawTest, GemsPickupsAndExitsShowTheirPicturesAtTheirPlaces) {
  Begin({"P..T.K.E.D....", "", "=============="}, {"", "..3"});
  Ticks(1);
  const std::vector<Drawn> items = DrawLayer(1);
  const Gem& gem = *lists().gems[0];
  // Gem kinds count from 1 in the map and from 0 in the sprites: the 3 in the map is
  // gemSprites[2].
  const std::vector<Drawn> gems = With(items, world.Assets().Bonus().gemSprites[2]);
  ASSERT_EQ(gems.size(), 1u);
  EXPECT_EQ(gems[0].centreX, ScreenX(gem.x));
  EXPECT_EQ(gems[0].centreY, ScreenY(gem.y));
  EXPECT_EQ(gems[0].width, world.Assets().Bonus().gemSprites[2].animation.frameWidth);

  // The trap pickup: its light as a glow, then the item over it in ordinary transparency.
  const std::vector<Drawn> light = With(items, Common().effectSprites.ItemLightfield);
  ASSERT_EQ(light.size(), 1u) << "the key is hidden while a gem is left";
  EXPECT_EQ(light[0].blend, kGlowBlend);
  EXPECT_EQ(light[0].filter, TextureFilter::kBilinear);
  const std::vector<Drawn> trap = With(items, Common().pickupSprites.Trap);
  ASSERT_EQ(trap.size(), 1u);
  EXPECT_EQ(trap[0].blend, kNormalBlend);
  EXPECT_EQ(trap[0].centreX, ScreenX(3 * 40 + 20));
  // The centre lies the item's height above the floor line of row 0, y 40, rather than at the
  // middle of the cell.
  EXPECT_EQ(trap[0].centreY, ScreenY(40 - Common().item.Trap_Height));
  EXPECT_EQ(light[0].centreX, trap[0].centreX);
  EXPECT_TRUE(With(items, Common().pickupSprites.Key).empty());

  // Exits stand on their cell's floor; the open one is hidden while a gem is left.
  const std::vector<Drawn> above = DrawLayer(0);
  EXPECT_TRUE(With(above, WorldPictures().exitSprites.Appear).empty());
  const std::vector<Drawn> closed = With(above, WorldPictures().exitSprites.Closed);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].centreX, ScreenX(9 * 40 + 20));
  EXPECT_EQ(closed[0].centreY, ScreenY(40 - WorldPictures().exit.Height[0]));
  EXPECT_EQ(rec.renderer.Blend(), kNormalBlend) << "restored after the glows";
}

// Gems, monsters and effects on a row behind the status panel must not show in its open top edge;
// only the fading veil covers the whole screen.
TEST_F(ItemsDrawTest, TheLevelsObjectsStopAtTheStatusPanelButTheVeilDoesNot) {
  Begin({"P..T.K.E.D....", "", "=============="}, {"", "..3"});
  Ticks(1);
  // Set after the step and followed by no other, so the veil is drawn at exactly this value.
  rec.game.FadePercent = 50;
  RecordingBackend& device = rec.renderer.Recording();
  for (int layer : {0, 1, 2}) {
    SCOPED_TRACE(layer);
    device.ClearCommands();
    world.RenderLayer(layer);
    const std::vector<RecordedCommand> quads = device.Quads();
    // Without a quad the loop below would check nothing and the layer would pass unseen.
    ASSERT_FALSE(quads.empty());
    int veils = 0;
    for (const RecordedCommand& command : quads) {
      // The veil is the layer's plain fill; the level's objects are textured quads. A clip bottom
      // of 0 stands for no clipping.
      const bool veil = command.quad.kind == QuadKind::kFill;
      veils += veil;
      EXPECT_EQ(command.state.clipBottom, veil ? 0 : kStatusPanelTop);
    }
    EXPECT_EQ(veils, layer == 2 ? 1 : 0);
    EXPECT_EQ(rec.renderer.ClipBottom(), 0) << "lifted after the layer";
  }
}

TEST_F(ItemsDrawTest, TheLastGemShowsTheKeyAndTheOpenExitWithItsGlow) {
  Begin({"P....K.E......", "", "=============="}, {"", "..3"});
  const Gem& gem = *lists().gems[0];
  // SetPosition takes the height of the feet, so adding the hero's height brings its own point
  // onto the gem, and the next step takes it.
  world.GetHero()->SetPosition(gem.x, gem.y + world.GetHero()->Height);
  Ticks(1);
  ASSERT_EQ(rec.game.GemsLeft, 0);
  // The exit appears; its glow comes up once half of its appearing has played.
  EXPECT_EQ(With(DrawLayer(0), WorldPictures().exitSprites.Appear).size(), 1u);
  EXPECT_TRUE(With(DrawLayer(0), WorldPictures().exitSprites.Glow).empty());
  // Growing from nothing to twice the size at 0.02 a tick takes 100 ticks, which leaves 70 for the
  // part of the appearing before the glow.
  Ticks(170);  // 0.02 a tick from two thirds of the appearing on
  const std::vector<Drawn> above = DrawLayer(0);
  EXPECT_EQ(With(above, WorldPictures().exitSprites.Stand).size(), 1u);
  const std::vector<Drawn> glow = With(above, WorldPictures().exitSprites.Glow);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].blend, kGlowBlend);
  // The tolerance takes up rounding in the scaled corners.
  EXPECT_NEAR(glow[0].width, 2 * WorldPictures().exitSprites.Glow.animation.frameWidth, 1e-3)
      << "grown to twice its size";
  // By now the key has finished growing in and is drawn at its full frame width.
  const std::vector<Drawn> key = With(DrawLayer(1), Common().pickupSprites.Key);
  ASSERT_EQ(key.size(), 1u);
  EXPECT_NEAR(key[0].width, Common().pickupSprites.Key.animation.frameWidth, 1e-3);
}

TEST_F(ItemsDrawTest, ALockedExitOpensThenBecomesAWayOut) {
  Begin({"P....D........", "", "=============="});
  ExitDoor& exit = *lists().exits[0];
  // Set by hand in place of taking a key; the level has neither key nor gem.
  exit.Unlocked = true;
  const Animation& open = WorldPictures().exitSprites.Open.animation;
  // Ticks to play the whole opening, rounded up: 7 frames at half a frame a tick would take 14.
  // One tick short of that the cell must still be locked, and one tick past it the exit must be
  // open.
  const int ticks = static_cast<int>(std::ceil(open.frameCount / open.speed));
  Ticks(ticks - 1);
  EXPECT_EQ(rec.grids.Level[CellIndex(5, 0)], kTileLockedExit) << "still opening";
  EXPECT_EQ(With(DrawLayer(0), WorldPictures().exitSprites.Open).size(), 1u);
  Ticks(2);
  EXPECT_EQ(rec.grids.Level[CellIndex(5, 0)], kTileExit);
  EXPECT_TRUE(exit.Appeared);
  const std::vector<Drawn> above = DrawLayer(0);
  EXPECT_EQ(With(above, WorldPictures().exitSprites.Stand).size(), 1u);
  EXPECT_EQ(With(above, WorldPictures().exitSprites.Glow).size(), 1u);
}

TEST_F(ItemsDrawTest, APlacedTrapAndBombShowTillTheyCatchOrExplode) {
  Begin({"P.............", "=============="});
  // Placed straight into the lists, without the hero using an item. The first draws come before
  // any step, so both still show their appearing pictures.
  lists().traps.push_back(std::make_unique<Trap>(rec.context, world.Assets(), 6, 0));
  lists().bombs.push_back(std::make_unique<Bomb>(rec.context, world.Assets(), 9, 0));
  Trap& trap = *lists().traps[0];
  Bomb& bomb = *lists().bombs[0];
  EXPECT_EQ(With(DrawLayer(0), Common().trapSprites.Appear).size(), 1u);
  EXPECT_EQ(With(DrawLayer(1), Common().bombSprites.Appear).size(), 1u);
  // Long enough for both to finish appearing, yet short of the bomb's explosion, or its standing
  // picture would be gone.
  Ticks(60);
  ASSERT_FALSE(trap.Appearing);
  ASSERT_FALSE(bomb.Appearing);
  EXPECT_EQ(With(DrawLayer(0), Common().trapSprites.Stand).size(), 1u);
  EXPECT_EQ(With(DrawLayer(1), Common().bombSprites.Stand).size(), 1u);
  // The flags are set by hand and no step follows, so the drawing itself has to obey them.
  trap.Triggered = true;  // the caught chaser shows the trap shut on it
  bomb.Exploding = true;
  EXPECT_TRUE(With(DrawLayer(0), Common().trapSprites.Stand).empty());
  EXPECT_TRUE(With(DrawLayer(1), Common().bombSprites.Stand).empty());
}

}  // namespace
}  // namespace vantrel::testing
