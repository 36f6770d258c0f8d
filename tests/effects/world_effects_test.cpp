// The world's events reaching the real effects: a dug hole foams and puffs in the world's own
// steps and drawing, and a restart leaves no effect behind.
#include <gtest/gtest.h>

#include <memory>

#include "effects/effects_manager.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// Drives a real World through digging, drawing, restart and release, and checks the effect lists
// it fills. Start loads the small level before Init, and Ticks sets a frame step of 1 before each
// Update, so the hole has time to deepen and emit. The quads of RenderLayer are then compared with
// the list, one foam quad per particle.
class WorldEffectsTest : public ::testing::Test {
 protected:
  WorldEffectsTest() : world(std::make_unique<World>(rec.context)) {}

  void Start() {
    LoadFixtureLevel(rec.grids, rec.random, kLevel);
    ASSERT_EQ(world->Init(), 0);
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      rec.shell.FrameStep = 1;
      world->Update();
    }
  }

  static inline const std::vector<std::string> kLevel = {
      "XXXXXXXXXX", "X........X", "X.P......X", "X====X===X", "XXXXXXXXXX",
  };

  ProgramFolderCopy folder;
  RecordingContext rec;
  std::unique_ptr<World> world;
};

TEST_F(WorldEffectsTest, ADugHoleFoamsAndARestartClearsEveryList) {
  Start();
  world->MakeHole(4, 3, 1.5, 470, true);
  Ticks(12);
  const EffectLists& lists = world->Effects().Lists();
  EXPECT_FALSE(lists.Foam.empty()) << "puffs while the hole deepens";
  EXPECT_FALSE(lists.EdgeFoam.empty()) << "foam on its walls";

  rec.renderer.Recording().ClearCommands();
  world->RenderLayer(2);
  int foam = 0;
  for (const RecordedCommand& q : rec.renderer.Recording().Quads()) {
    for (TextureHandle page : world->Assets().Common().effectSprites.Foam.sheets[1].pages) {
      // Matching the texture against the foam pages leaves other quads of the layer out of the
      // count.
      foam += q.state.texture == page;
    }
  }
  EXPECT_EQ(foam, static_cast<int>(lists.Foam.size()));

  LoadFixtureLevel(rec.grids, rec.random, kLevel);
  world->Restart();
  EXPECT_EQ(world->Effects().Lists().Total(), 0u);
  // Restart has already emptied the lists, so one dust effect is added to give Release something
  // to clear.
  world->Effects().EmitDust(100, 100);
  world->Release();
  EXPECT_EQ(world->Effects().Lists().Total(), 0u);
}

}  // namespace
}  // namespace vantrel::testing
