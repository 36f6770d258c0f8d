// The particle record's defaults and the emit, advance, prune and draw rules.
#include "effects/particle.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/log.h"
#include "render/recording_backend.h"

namespace vantrel {
namespace {

// Runs hand-made particles through emit, advance, prune and draw and checks the list after the
// steps. Position, scale, angle and opacity change in AdvanceParticles, while the animation frame
// moves in DrawParticles, so a test of prune mode 0 has to draw first or start from an ended
// animation. PruneParticles looks at the animation in mode 0, at scale in mode 1 and at opacity in
// mode 2. Whether an animation loops is given at the emit, not in the Animation that OneShot
// builds.
Animation OneShot(int lastFrame = 3, double speed = 1) {
  Animation anim;
  anim.frameCount = lastFrame;
  anim.framesInLine = 4;
  anim.frameWidth = 16;
  anim.frameHeight = 16;
  anim.speed = speed;
  return anim;
}

TEST(ParticleTest, AbsentRecordsTakeTheirDefaults) {
  ParticleList list;
  Animation anim = OneShot();
  anim.currentFrame = 2.5;
  EmitParticle(list, anim, 10, 20);
  ASSERT_EQ(list.size(), 1u);
  const Particle& p = list[0];
  EXPECT_EQ(p.startX, 10);
  EXPECT_EQ(p.startY, 20);
  for (double m : p.motion) EXPECT_EQ(m, 0);
  EXPECT_EQ(p.scale, 1);
  EXPECT_EQ(p.scaleRate, 0);
  EXPECT_EQ(p.scaleLimit, 1);
  EXPECT_EQ(p.scaleDirection, 1);
  EXPECT_EQ(p.angle, 0);
  EXPECT_EQ(p.spin, 0);
  EXPECT_EQ(p.opacity, 255);
  EXPECT_EQ(p.opacityRate, 0);
  EXPECT_EQ(p.opacityDirection, -1);
  for (double v : p.params) EXPECT_EQ(v, 0);
  EXPECT_EQ(p.anim.currentFrame, 2.5);  // copied as it is

  // Opacity falling at rate 0 never reaches its end, so mode 2 keeps it until an effect ends it.
  for (int i = 0; i < 100; ++i) AdvanceParticles(list, 1, 1, 1, 1, 1);
  PruneParticles(list, 2);
  EXPECT_EQ(list.size(), 1u);
  // The default direction is -1, so a hand-set 0 is already the end of the fall; the prune judges
  // the present value and needs no advance first.
  list[0].opacity = 0;
  PruneParticles(list, 2);
  EXPECT_TRUE(list.empty());
}

TEST(ParticleTest, GivenRecordsAreCopied) {
  ParticleList list;
  ParticleParams params{};
  params[19] = 7;
  // The braces hold motion, then scale with its rate, limit and direction, then angle and spin,
  // then opacity with its rate and direction; loop, flip, colour and params follow.
  EmitParticle(list, OneShot(), 1, 2, {3, 4, 5, 6, 7}, {0.5, 0.1, 2, -1}, {1.5, 0.2}, {100, 3, 1},
               1, 1, 0x80112233, params);
  const Particle& p = list[0];
  EXPECT_EQ(p.motion, (std::array<double, 5>{3, 4, 5, 6, 7}));
  EXPECT_EQ(p.scaleDirection, -1);
  EXPECT_EQ(p.scaleLimit, 2);
  EXPECT_EQ(p.spin, 0.2);
  EXPECT_EQ(p.opacityDirection, 1);
  EXPECT_EQ(p.loop, 1);
  EXPECT_EQ(p.flip, 1);
  EXPECT_EQ(p.colour, 0x80112233u);
  EXPECT_EQ(p.params[19], 7);
}

TEST(ParticleTest, AdvanceAppliesOnlyTheEnabledIntegrations) {
  ParticleList list;
  EmitParticle(list, OneShot(), 0, 0, {2, -1}, {1, 0.5, 5, 1}, {0, 0.25}, {200, 10, -1});
  // After the step of 2 come the switches for motion, scale, angle and opacity. Here x becomes 2 *
  // 2 = 4 and the angle 0.25 * 2 = 0.5, while scale and opacity keep their emitted values.
  AdvanceParticles(list, 2, 1, 0, 1, 0);
  EXPECT_EQ(list[0].x, 4);
  EXPECT_EQ(list[0].y, -2);
  EXPECT_EQ(list[0].scale, 1);
  EXPECT_EQ(list[0].angle, 0.5);
  EXPECT_EQ(list[0].opacity, 200);
  AdvanceParticles(list, 2, 0, 1, 0, 1);
  EXPECT_EQ(list[0].x, 4);
  EXPECT_EQ(list[0].scale, 2);
  EXPECT_EQ(list[0].opacity, 180);
}

// Scale and opacity stop exactly at their ends, and the prune of that same step removes them.
struct EndCase {
  const char* name;
  ParticleScale scale;
  ParticleOpacity opacity;
  int mode;
  double endScale;
  double endOpacity;
};

TEST(ParticleTest, LimitsAreClampedAndPrunedInTheSameStep) {
  // Each start and rate lands short of the end after one step of 1 and past it after two: 1, 1.3,
  // 1.6 is held at 1.5, and 50, 10, -30 is held at 0.
  const EndCase cases[] = {
      {"growing scale", {1, 0.3, 1.5, 1}, {}, 1, 1.5, 255},
      {"shrinking scale", {1, 0.3, 0.5, -1}, {}, 1, 0.5, 255},
      {"rising opacity", {}, {200, 40, 1}, 2, 1, 255},
      {"falling opacity", {}, {50, 40, -1}, 2, 1, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleList list;
    EmitParticle(list, OneShot(), 0, 0, {}, c.scale, {}, c.opacity);
    AdvanceParticles(list, 1, 0, 1, 0, 1);
    PruneParticles(list, c.mode);
    ASSERT_EQ(list.size(), 1u);  // one step short of the end
    AdvanceParticles(list, 1, 0, 1, 0, 1);
    // Exact comparison works because the clamp stores the limit itself rather than a sum with
    // rounding error.
    EXPECT_EQ(list[0].scale, c.endScale);
    EXPECT_EQ(list[0].opacity, c.endOpacity);
    PruneParticles(list, c.mode);
    EXPECT_TRUE(list.empty());
  }
}

TEST(ParticleTest, PruneModesOnlyRemoveWhatTheyLookAt) {
  Animation ended = OneShot(3);
  ended.currentFrame = 3;
  {
    // Opacity left alone (direction 0) is never finished for mode 2, even at 0.
    ParticleList list;
    EmitParticle(list, OneShot(), 0, 0, {}, {}, {}, {0, 0, 0});
    PruneParticles(list, 2);
    EXPECT_EQ(list.size(), 1u);
  }
  {
    // A looping animation at its frame count is never finished for mode 0; a one-shot is.
    ParticleList list;
    EmitParticle(list, ended, 0, 0, {}, {}, {}, {}, 1);
    EmitParticle(list, ended, 0, 0, {}, {}, {}, {}, 0);
    PruneParticles(list, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].loop, 1);
  }
  {
    // Scale left alone (direction 0) at its limit is never finished for mode 1.
    ParticleList list;
    EmitParticle(list, OneShot(), 0, 0, {}, {1, 0, 1, 0});
    PruneParticles(list, 1);
    EXPECT_EQ(list.size(), 1u);
  }
  // Other modes remove nothing, even what every mode counts as finished.
  ParticleList list;
  EmitParticle(list, ended, 0, 0, {}, {0, 0, 0, -1}, {}, {0, 0, -1});
  for (int mode : {3, -1, 100}) {
    PruneParticles(list, mode);
    EXPECT_EQ(list.size(), 1u) << mode;
  }
}

TEST(ParticleTest, AdjacentFinishedParticlesAreBothRemovedInOrder) {
  ParticleList list;
  for (int i = 0; i < 6; ++i) EmitParticle(list, OneShot(), i, 0);
  // Particles 1 and 2 are neighbours, so a removal that steps past the slot it has just filled
  // would leave 2 behind; 5 tests the list's end.
  list[1].opacity = 0;
  list[2].opacity = 0;
  list[5].opacity = 0;
  PruneParticles(list, 2);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].x, 0);
  EXPECT_EQ(list[1].x, 3);
  EXPECT_EQ(list[2].x, 4);
}

class DrawParticlesTest : public ::testing::Test {
 protected:
  DrawParticlesTest() {
    std::vector<uint32_t> pixels(64 * 64, 0xFFFFFFFF);
    sheet.pages.push_back(renderer.CreateTexture(64, 64, pixels.data()));
    sheet.pageWidth = 64;
    sheet.pageHeight = 64;
    // Without batching the particles can be counted and compared quad by quad.
    renderer.SetBatching(false);
  }
  std::vector<RecordedCommand> Quads() { return renderer.Recording().Quads(); }
  static float Left(const RecordedCommand& q) { return q.quad.corners[0].x; }
  static float Top(const RecordedCommand& q) { return q.quad.corners[0].y; }

  platform::Log log;
  RecordingRenderer renderer{log};
  SpriteSheet sheet;
};

TEST_F(DrawParticlesTest, CameraIsTruncatedAndOpacityBecomesAlpha) {
  ParticleList list;
  EmitParticle(list, OneShot(3, 0), 300, 200, {}, {}, {}, {254.9, 0, -1}, 0, 0, 0x00102030);
  // The first draw, with the camera at 0, is the reference: subtracting the two cancels any offset
  // between a particle's position and its quad's corner. A camera at 100.7 must then shift by 100,
  // where rounding would give 101.
  DrawParticles(renderer, list, sheet, 0, 1, 1, 0, 0);
  DrawParticles(renderer, list, sheet, 0, 1, 1, 100.7, 50.2);
  const std::vector<RecordedCommand> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(Left(quads[0]) - Left(quads[1]), 100);
  EXPECT_FLOAT_EQ(Top(quads[0]) - Top(quads[1]), 50);
  // Opacity 254.9 is cut to 254, or 0xFE, and replaces the top byte; the lower 0x102030 stays.
  EXPECT_EQ(quads[1].quad.corners[0].colour, 0xFE102030u);
  EXPECT_EQ(list[0].colour, 0xFE102030u);  // stored back
  EXPECT_EQ(quads[1].state.filter, TextureFilter::kBilinear);
}

TEST_F(DrawParticlesTest, OldestIsDrawnFirst) {
  ParticleList list;
  EmitParticle(list, OneShot(3, 0), 100, 100);
  EmitParticle(list, OneShot(3, 0), 200, 100);
  DrawParticles(renderer, list, sheet, 0, 1, 0, 0, 0);
  const std::vector<RecordedCommand> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_LT(Left(quads[0]), Left(quads[1]));
}

TEST_F(DrawParticlesTest, DrawZeroOnlyAdvancesAndEndsOneShots) {
  ParticleList list;
  EmitParticle(list, OneShot(3, 1), 100, 100);
  EmitParticle(list, OneShot(3, 1), 100, 100, {}, {}, {}, {}, 1);  // looping
  // Step 1 at speed 1 takes the frame from 0 to 2, below the count of 3, so the first prune finds
  // nothing finished; the third draw ends the one-shot.
  for (int i = 0; i < 2; ++i) DrawParticles(renderer, list, sheet, 1, 0, 0, 0, 0);
  EXPECT_TRUE(Quads().empty());
  EXPECT_EQ(list[0].anim.currentFrame, 2);
  PruneParticles(list, 0);
  EXPECT_EQ(list.size(), 2u);
  DrawParticles(renderer, list, sheet, 1, 0, 0, 0, 0);
  PruneParticles(list, 0);
  ASSERT_EQ(list.size(), 1u);  // the one-shot held its last frame and is gone
  EXPECT_EQ(list[0].loop, 1);
}

}  // namespace
}  // namespace vantrel
