// A walker blown up by a bomb: the body it leaves flies, falls out of view and is gone.
#include <gtest/gtest.h>

#include "actors/flying_body.h"
#include "actors/walker_monster.h"
#include "level/game_state.h"
#include "level/tile_codes.h"
#include "world/world_fixture.h"

namespace vantrel::testing {
namespace {

// A walker stands at column 10 with an already exploding bomb one cell to its right, so a single
// frame must kill it and leave one flying body. The test then follows that body for 400 frames to
// check its throw, and finally places it at the lower edge of the view to check its removal.
class WalkerBlastTest : public WorldTest {
 protected:
  void SetUp() override {
    Start({"P.......................................",  //
           "..........>.............................",  //
           "========================================"});
  }
};

TEST_F(WalkerBlastTest, TheBodyFliesOffBouncesOffTheTopAndFallsOutOfView) {
  lists().bombs.push_back(std::make_unique<Bomb>(rec.context, world->Assets(), 11, 1));
  lists().bombs[0]->Exploding = true;
  lists().bombs[0]->BlastStarted = true;
  rec.game.Score = 0;
  Frame(1);
  EXPECT_EQ(rec.game.Score, 65) << "killed and removed";
  EXPECT_TRUE(world->Lists().monsters.empty());
  EXPECT_TRUE(world->RespawnRecords().Queue().empty()) << "walkers never come back";
  ASSERT_EQ(world->Lists().flyingBodies.size(), 1u);
  FlyingBody& body = *lists().flyingBodies[0];
  EXPECT_EQ(body.MonsterKind, kWalkerKind);
  EXPECT_TRUE(body.SpinDown == 0.01 || body.SpinDown == 0.015) << body.SpinDown;
  lists().bombs.clear();

  // Either throw direction is accepted; the one found here is what each later frame is held to.
  const bool right = body.vx > 0;
  double x = body.x;
  bool bounced = false;
  for (int tick = 0; tick < 400; ++tick) {
    Frame(1);
    ASSERT_EQ(body.vx == 0 || (body.vx > 0) == right, true) << "never turns back";
    EXPECT_EQ(right ? body.x >= x : body.x <= x, true);
    x = body.x;
    ASSERT_GE(body.y, 0);
    if (body.y == 0 && body.vy == 1) bounced = true;
  }
  EXPECT_EQ(body.vx, 0) << "the throw has died away";
  EXPECT_TRUE(bounced) << "thrown up past the level's top";

  // At no more than 0.1 a frame, one frame reaches 599.9 at most and three more 600.2.
  body.y = rec.game.CameraY + 599.8;
  body.vy = 0;  // the fixture's death gravity and top fall speed are both 0.1
  Frame(1);
  ASSERT_EQ(world->Lists().flyingBodies.size(), 1u) << "still in view";
  // Once the list drops the body, the reference `body` must not be used.
  Ticks(3);
  EXPECT_TRUE(world->Lists().flyingBodies.empty()) << "fallen below the view";
}

}  // namespace
}  // namespace vantrel::testing
