// What the renderer hands its device for sprites, animation frames, trails, fills and the frame
// rate: corners, texture coordinates, colours and state, and how draws are batched.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "render/fps_font.h"
#include "render/recording_backend.h"
#include "render/renderer.h"

namespace vantrel {
namespace {

struct Corner {
  float x;
  float y;
};

// Corners run clockwise on screen from the top left of an untransformed sprite: top left, top
// right, bottom right, bottom left, with y growing downwards. The tolerance absorbs float rounding
// from rotation.
void ExpectCorners(const Quad& quad, const Corner (&expected)[4]) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad.corners[i].x, expected[i].x, 1e-4) << "corner " << i;
    EXPECT_NEAR(quad.corners[i].y, expected[i].y, 1e-4) << "corner " << i;
  }
}

// A new fixture is built for each test, so the random sequence, clock and renderer counters start
// afresh. The log, random source and clock are declared before the renderer and so outlive it,
// which matters because it is set up with all three.
class RendererSpriteTest : public ::testing::Test {
 protected:
  RendererSpriteTest() : renderer_(log_) {
    renderer_.SetRandom(random_);
    renderer_.SetClock(clock_);
    // The handle is just a number to find again in the recorded state; no texture is created for
    // it. The 40 x 20 image fills part of a 64 x 64 texture, so its far corner lies at u 0.625, v
    // 0.3125 rather than 1, 1.
    texture_.texture = 7;
    texture_.width = 40;
    texture_.height = 20;
    texture_.extentU = 40.0f / 64;
    texture_.extentV = 20.0f / 64;
  }

  std::vector<RecordedCommand> Quads() { return renderer_.Recording().Quads(); }
  // Ends the scene before reading, so call it once after the draw under test. The count uses
  // EXPECT because ASSERT cannot return from a function with a result; the empty check then keeps
  // a failed test from indexing past the end.
  Quad OnlyQuad() {
    renderer_.EndScene();
    const std::vector<RecordedCommand> quads = Quads();
    EXPECT_EQ(quads.size(), 1u);
    return quads.empty() ? Quad{} : quads[0].quad;
  }

  platform::Log log_;
  platform::GameRandom random_{1234};
  platform::ManualClock clock_;
  RecordingRenderer renderer_;
  Texture texture_;
};

TEST_F(RendererSpriteTest, PlacesTheRectangleByCornerOrCentre) {
  renderer_.DrawSprite(texture_, 0, 0);
  // With the last argument at 1 the position is the centre: 100.25 - 40 / 2 = 80.25 and 50 - 20 /
  // 2 = 40. The quarter pixel must survive, so positions are not rounded.
  renderer_.DrawSprite(texture_, 100.25, 50, 0, 1);
  renderer_.EndScene();
  const std::vector<RecordedCommand> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  ExpectCorners(quads[0].quad, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  ExpectCorners(quads[1].quad, {{80.25f, 40}, {120.25f, 40}, {120.25f, 60}, {80.25f, 60}});
  const Vertex* c = quads[0].quad.corners;
  EXPECT_FLOAT_EQ(c[0].u, 0);
  EXPECT_FLOAT_EQ(c[2].u, 0.625f);
  EXPECT_FLOAT_EQ(c[2].v, 0.3125f);
  EXPECT_EQ(quads[0].state.texture, 7u);
  EXPECT_EQ(quads[0].state.blend, kNormalBlend);
  EXPECT_EQ(quads[0].state.filter, TextureFilter::kPoint);
}

TEST_F(RendererSpriteTest, SourceRectangleDrawsThatPartAtItsSize) {
  // Left, top, right and bottom edges in pixels, not a position and size: 24 - 8 and 20 - 4 give a
  // 16 x 16 quad. Texture coordinates divide these edges by the full 64, not by the image's 40 x
  // 20.
  const int32_t source[4] = {8, 4, 24, 20};
  renderer_.DrawSprite(texture_, 10, 10, 0, 0, 0xFFFFFFFF, nullptr, source, nullptr, nullptr, 0, 1);
  const Quad quad = OnlyQuad();
  ExpectCorners(quad, {{10, 10}, {26, 10}, {26, 26}, {10, 26}});
  EXPECT_FLOAT_EQ(quad.corners[0].u, 8.0f / 64);
  EXPECT_FLOAT_EQ(quad.corners[0].v, 4.0f / 64);
  EXPECT_FLOAT_EQ(quad.corners[2].u, 24.0f / 64);
  EXPECT_FLOAT_EQ(quad.corners[2].v, 20.0f / 64);
  EXPECT_EQ(Quads()[0].state.filter, TextureFilter::kBilinear);
}

// Each case changes one thing about a 40 x 20 sprite at (100, 100), apart from the flip with
// scale. A null pivot means the centre, here (120, 110).
TEST_F(RendererSpriteTest, TransformsAboutThePivot) {
  const float doubleWidth[2] = {2, 1};
  // The pivot is measured from the sprite's own top left corner. Taken as a screen position, (0,
  // 0) would put the left edge at 200 under double width, not at 100.
  const float pivotTopLeft[2] = {0, 0};
  // Four x, y pairs in corner order. A positive y moves a corner up, against the screen axis: 100
  // - 10 = 90, while -20 brings the top edge down to 120.
  const float up[8] = {0, 10, 0, 10, 0, 0, 0, 0};
  const float collapse[8] = {0, -20, 0, -20, 0, 0, 0, 0};
  struct Case {
    const char* name;
    int flip;
    const float* scale;
    const float* pivot;
    float rotation;
    const float* offsets;
    Corner corners[4];
  };
  // In the quarter turn the top left corner lies (-20, -10) from the centre and ends at (-10, 20),
  // which is (110, 130) on screen. For flip with scale, the half width 20 x 2 puts the mirrored
  // edges at 120 + 40 and 120 - 40.
  const Case cases[] = {
      {"flip mirrors about the centre",
       1,
       nullptr,
       nullptr,
       0,
       nullptr,
       {{140, 100}, {100, 100}, {100, 120}, {140, 120}}},
      {"flip with scale (2, 1) is -2",
       1,
       doubleWidth,
       nullptr,
       0,
       nullptr,
       {{160, 100}, {80, 100}, {80, 120}, {160, 120}}},
      {"scale about a given pivot",
       0,
       doubleWidth,
       pivotTopLeft,
       0,
       nullptr,
       {{100, 100}, {180, 100}, {180, 120}, {100, 120}}},
      {"positive rotation is counter-clockwise",
       0,
       nullptr,
       nullptr,
       static_cast<float>(std::numbers::pi / 2),
       nullptr,
       {{110, 130}, {110, 90}, {130, 90}, {130, 130}}},
      {"top corners raised by 10",
       0,
       nullptr,
       nullptr,
       0,
       up,
       {{100, 90}, {140, 90}, {140, 120}, {100, 120}}},
      {"top corners lowered to the bottom edge",
       0,
       nullptr,
       nullptr,
       0,
       collapse,
       {{100, 120}, {140, 120}, {140, 120}, {100, 120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the quads of earlier cases would still be recorded and OnlyQuad would count
    // more than one.
    renderer_.Recording().ClearCommands();
    renderer_.DrawSprite(texture_, 100, 100, c.flip, 0, 0xFFFFFFFF, nullptr, nullptr, c.scale,
                         c.pivot, c.rotation, 0, c.offsets);
    ExpectCorners(OnlyQuad(), c.corners);
  }
}

TEST_F(RendererSpriteTest, BrightnessScalesColourButNotAlphaAndNotFills) {
  renderer_.SetBrightness(50);
  // Each colour channel is halved and truncated: 0xFF becomes 127 (0x7F), 0x80 becomes 0x40, and
  // 1, 2, 3 become 0, 1, 1. The differing alphas, one of them zero, show that the top byte passes
  // through untouched.
  const uint32_t corners[4] = {0xFFFFFFFF, 0x80FF8040, 0x00FFFFFF, 0xFF010203};
  renderer_.DrawSprite(texture_, 0, 0, 0, 0, 0xFFFFFFFF, corners);
  renderer_.FillScreen(0x80FF8040);
  renderer_.EndScene();
  const std::vector<RecordedCommand> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].quad.corners[0].colour, 0xFF7F7F7Fu);
  EXPECT_EQ(quads[0].quad.corners[1].colour, 0x807F4020u);
  EXPECT_EQ(quads[0].quad.corners[2].colour, 0x007F7F7Fu);
  EXPECT_EQ(quads[0].quad.corners[3].colour, 0xFF000101u);
  EXPECT_EQ(quads[1].quad.kind, QuadKind::kFill);
  // A fill samples no texture, which the state shows as handle 0, and its colour keeps full
  // strength at brightness 50.
  EXPECT_EQ(quads[1].state.texture, 0u);
  for (const Vertex& v : quads[1].quad.corners) EXPECT_EQ(v.colour, 0x80FF8040u);
  ExpectCorners(quads[1].quad, {{0, 0}, {800, 0}, {800, 600}, {0, 600}});
}

TEST_F(RendererSpriteTest, ShakeMovesOnlyDrawsBetweenBeginAndEnd) {
  // Slot 3 gets amplitude 10, losing 0.5 at each change. With a frame step of 1 a change comes on
  // every second tick, which also sets the timer back to 0.
  renderer_.SetShake(3, 10, 0.5);
  renderer_.SetFrameStep(1);
  renderer_.StepShake();
  EXPECT_EQ(renderer_.Shake(3).amplitude, 10);  // the first tick only runs the timer
  renderer_.StepShake();
  const ShakeSlot& slot = renderer_.Shake(3);
  EXPECT_DOUBLE_EQ(slot.amplitude, 9.5);
  EXPECT_EQ(slot.timer, 0);
  // The same random numbers give the same offsets: truncate((rand mod 9) - 4.75).
  platform::GameRandom again(1234);
  // This replays the fixture's seed, so it holds only if nothing drew a random number before the
  // second tick, and if dx is drawn before dy. A remainder of 0 gives -4 and 8 gives 3, since the
  // cast truncates towards zero.
  EXPECT_EQ(slot.dx, static_cast<int>((again.Next() % 9) - 4.75));
  EXPECT_EQ(slot.dy, static_cast<int>((again.Next() % 9) - 4.75));

  renderer_.BeginShake(3);
  renderer_.DrawSprite(texture_, 100, 100);
  renderer_.EndShake();
  renderer_.DrawSprite(texture_, 100, 100);
  renderer_.EndScene();
  const std::vector<RecordedCommand> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0].quad.corners[0].x, 100.0f + slot.dx);
  EXPECT_FLOAT_EQ(quads[0].quad.corners[0].y, 100.0f + slot.dy);
  EXPECT_FLOAT_EQ(quads[1].quad.corners[0].x, 100.0f);
}

TEST_F(RendererSpriteTest, ShakeDiesDownAndAZeroAmplitudeNeverMoves) {
  renderer_.SetShake(0, 10, 0.5);
  renderer_.SetFrameStep(1);
  // A change on every second tick makes 20 changes in 40 ticks, just enough to take 10 down to 0.
  // The offsets must then be 0 too, or the picture would stay displaced after the shake.
  for (int tick = 0; tick < 40; ++tick) renderer_.StepShake();
  EXPECT_EQ(renderer_.Shake(0).amplitude, 0);  // 20 changes of 0.5
  EXPECT_EQ(renderer_.Shake(0).dx, 0);
  EXPECT_EQ(renderer_.Shake(0).dy, 0);
  renderer_.SetShake(1, 0, 0);
  for (int tick = 0; tick < 10; ++tick) renderer_.StepShake();
  renderer_.BeginShake(1);
  renderer_.DrawSprite(texture_, 50, 60);
  EXPECT_FLOAT_EQ(OnlyQuad().corners[0].x, 50);
  // Slots outside the table are ignored rather than written past its end.
  renderer_.SetShake(30, 5, 1);
  renderer_.SetShake(-1, 5, 1);
  // Reading a slot outside the table is allowed as well and gives a zero amplitude.
  EXPECT_EQ(renderer_.Shake(30).amplitude, 0);
  renderer_.SetShake(29, 5, 1);
  renderer_.ResetShake();
  EXPECT_EQ(renderer_.Shake(29).amplitude, 0);
  EXPECT_EQ(renderer_.Shake(29).decay, 0);
}

TEST_F(RendererSpriteTest, BatchesRunsOfEqualStateAndCountsCalls) {
  renderer_.SetBatching(true);
  Texture other = texture_;
  other.texture = 8;
  // The first three draws share texture, blend and filter and go out as one call. Each later draw
  // differs from the one before it in just one of these, so each opens a new call.
  renderer_.DrawSprite(texture_, 0, 0);
  renderer_.DrawSprite(texture_, 10, 0);
  renderer_.DrawSprite(texture_, 20, 0);
  renderer_.DrawSprite(other, 30, 0);  // texture
  renderer_.DrawSprite(other, 40, 0, 0, 0, 0xFFFFFFFF, nullptr, nullptr, nullptr, nullptr, 0,
                       1);  // filter
  renderer_.SetBlend(kGlowBlend);
  renderer_.DrawSprite(other, 50, 0, 0, 0, 0xFFFFFFFF, nullptr, nullptr, nullptr, nullptr, 0,
                       1);  // blend
  renderer_.Present();
  // The count belongs to the frame that Present has just closed. The recorded quads outlast
  // Present and can still be read below.
  EXPECT_EQ(renderer_.DrawCallsLastFrame(), 4);
  const std::vector<RecordedCommand> quads = Quads();
  ASSERT_EQ(quads.size(), 6u);
  // Index of the draw call that carried each quad, counted from 0. Batching may join neighbours
  // but never reorder them, since later sprites cover earlier ones; the x positions 0, 10, 20 and
  // so on check this.
  const int expectedCalls[6] = {0, 0, 0, 1, 2, 3};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(quads[i].drawCall, expectedCalls[i]);
    EXPECT_FLOAT_EQ(quads[i].quad.corners[0].x, 10.0f * i);  // order kept
  }
  EXPECT_EQ(quads[5].state.blend, kGlowBlend);

  renderer_.SetBatching(false);
  renderer_.DrawSprite(texture_, 0, 0);
  renderer_.DrawSprite(texture_, 0, 0);
  renderer_.Present();
  // Two draws of equal state stay two calls with batching off. The total is 2 and not 6 because
  // counting restarts with each frame.
  EXPECT_EQ(renderer_.DrawCallsLastFrame(), 2);
}

TEST_F(RendererSpriteTest, ClearAndReleaseFlushWhatIsQueued) {
  renderer_.SetBatching(true);
  TextureHandle handle = renderer_.CreateTexture(2, 2, std::vector<uint32_t>(4, ~0u).data());
  Texture made = texture_;
  // Keeps a copy of the handle, since ReleaseTexture sets the variable passed to it to 0 and the
  // checks below still need the number.
  made.texture = handle;
  renderer_.DrawSprite(made, 0, 0);
  // The queued sprite uses this texture, so it has to reach the device before the texture is
  // destroyed.
  renderer_.ReleaseTexture(handle);
  EXPECT_EQ(handle, 0u);
  renderer_.DrawSprite(texture_, 0, 0);
  renderer_.Clear(0xFF102030);
  // No EndScene or Present comes before this, so both quads can only be here because the release
  // and the clear pushed them out. The order matters: a sprite sent after the clear would remain
  // visible.
  const std::vector<RecordedCommand>& commands = renderer_.Recording().Commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].state.texture, made.texture);
  EXPECT_EQ(commands[1].kind, RecordedCommand::Kind::kQuad);
  EXPECT_EQ(commands[2].kind, RecordedCommand::Kind::kClear);
  EXPECT_EQ(commands[2].colour, 0xFF102030u);
  EXPECT_EQ(renderer_.Recording().FindTexture(made.texture), nullptr);
}

TEST_F(RendererSpriteTest, AnimationFrameDrawsItsCellAndAdvancesEvenWhenNotDrawn) {
  SpriteSheet sheet;
  sheet.pages = {11, 12};
  sheet.pageWidth = 128;
  sheet.pageHeight = 128;
  // Frame 17 of 32 x 32 cells on 128 x 128 pages: 4 x 4 cells make 16 a page, so it is cell 1 of
  // the second page, texture 12, with u from 0.25 to 0.5 and v from 0 to 0.25.
  Animation animation{31, 4, 17.0, 32, 32, 0.5};
  renderer_.SetFrameStep(2);
  // The speed argument of -1 selects the animation's own speed. The cell is drawn before the frame
  // advances: drawing frame 18 instead would start at u 0.5.
  renderer_.DrawAnimationFrame(sheet, animation, 200, 100, -1, 1, 1, -1, 0, 1, 1);
  EXPECT_DOUBLE_EQ(animation.currentFrame, 18.0);  // FrameStep 2 x its own speed 0.5
  const Quad quad = OnlyQuad();
  EXPECT_EQ(Quads()[0].state.texture, 12u);
  ExpectCorners(quad, {{184, 84}, {216, 84}, {216, 116}, {184, 116}});
  EXPECT_FLOAT_EQ(quad.corners[0].u, 0.25f);
  EXPECT_FLOAT_EQ(quad.corners[2].u, 0.5f);
  EXPECT_FLOAT_EQ(quad.corners[2].v, 0.25f);

  renderer_.Recording().ClearCommands();
  // A speed given by the caller is not multiplied by the frame step of 2: the frame goes from 18
  // to 15, not to 12. It moves although nothing is drawn, so a hidden animation keeps time.
  renderer_.DrawAnimationFrame(sheet, animation, 0, 0, 1, 0, 1, 3, 0, 0, 0);
  renderer_.EndScene();
  EXPECT_TRUE(Quads().empty());
  EXPECT_DOUBLE_EQ(animation.currentFrame, 15.0);  // backward by 1 x 3
}

TEST_F(RendererSpriteTest, AnimationFrameOnAMissingPageDrawsNothing) {
  SpriteSheet sheet;
  sheet.pages = {11};
  sheet.pageWidth = 64;
  sheet.pageHeight = 64;
  Animation animation{15, 2, 9.0, 32, 32, 1};  // 4 frames a page: frame 9 is on page 2
  renderer_.DrawAnimationFrame(sheet, animation, 0, 0, 1, 1, 1, -1, 0, 1, 0);
  // With a cell size of 0, working out the cells in a row would divide by zero, so such an
  // animation must draw nothing.
  Animation zeroSized{3, 0, 1.0, 0, 0, 1};
  renderer_.DrawAnimationFrame(sheet, zeroSized, 0, 0, 1, 1, 1, -1, 0, 1, 0);
  renderer_.EndScene();
  EXPECT_TRUE(Quads().empty());
  EXPECT_DOUBLE_EQ(animation.currentFrame, 10.0);
}

TEST_F(RendererSpriteTest, TrailRecordsFadesAndDropsPoints) {
  TrailState trail;
  // Draws one frame of the trail at x and returns only that frame's quads. The trail is captured
  // by reference, so its points and ages carry over from call to call; step is how much they age
  // after being drawn.
  auto drawAt = [&](double x, double step) {
    renderer_.Recording().ClearCommands();
    renderer_.DrawTrailSprite(texture_, x, 100, 0, 1, 0xFFFFFFFF, nullptr, nullptr, nullptr,
                              nullptr, 0, 0, nullptr, trail, step);
    renderer_.EndScene();
    return Quads();
  };
  std::vector<RecordedCommand> quads = drawAt(100, 1);
  ASSERT_EQ(quads.size(), 2u);  // the new point at opacity 74, then the sprite
  EXPECT_EQ(quads[0].quad.corners[0].colour, 0x4AFFFFFFu);
  EXPECT_EQ(quads[1].quad.corners[0].colour, 0xFFFFFFFFu);
  ASSERT_EQ(trail.points.size(), 1u);
  EXPECT_EQ(trail.points[0].age, 1);

  // The older point is now drawn at age 1: 74 - 3.9 truncates to opacity 70. A distance of 10 adds
  // no point, while 20 in the next call does.
  quads = drawAt(110, 1);  // 10 pixels: too close for a new point
  ASSERT_EQ(trail.points.size(), 1u);
  EXPECT_EQ(quads[0].quad.corners[0].colour,
            static_cast<uint32_t>(74 - 1 / 0.9 * 3.5) << 24 | 0xFFFFFF);

  quads = drawAt(120, 8);  // a new point, drawn first (newest first) then the older one
  ASSERT_EQ(trail.points.size(), 2u);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].quad.corners[0].colour >> 24, 74u);
  EXPECT_EQ(quads[1].quad.corners[0].colour >> 24, static_cast<uint32_t>(74 - 2 / 0.9 * 3.5));

  // Age 10 -> 35.1: the old point goes once 74 - a / 0.9 x 3.5 is below 0 (age above ~19).
  drawAt(120, 10);
  // The old point has reached age 20, where 74 - 77.8 is negative, so it goes. The other is at 18,
  // where 74 - 70 leaves 4, so it is still drawn along with the sprite.
  quads = drawAt(120, 1);
  EXPECT_EQ(trail.points.size(), 1u);
  EXPECT_EQ(quads.size(), 2u);

  // At most the 9 newest points stay.
  for (int i = 0; i < 12; ++i) drawAt(200 + 20 * i, 0);
  EXPECT_EQ(trail.points.size(), 9u);
  EXPECT_DOUBLE_EQ(trail.points.back().x, 200 + 20 * 11);
}

TEST_F(RendererSpriteTest, FrameRateIsMeasuredOverASecondAndDrawnUnscaled) {
  renderer_.SetBrightness(50);
  renderer_.DrawFPS(5, 5, 0xFFFF0000);
  renderer_.EndScene();
  std::vector<RecordedCommand> quads = Quads();
  // Before a full second has been measured the rate reads 0. Each character, the point included,
  // is a quad of its own, 5 x 7 pixels here, and text ignores the brightness of 50.
  ASSERT_EQ(quads.size(), 2u);  // "0."
  EXPECT_EQ(quads[0].quad.kind, QuadKind::kText);
  EXPECT_EQ(quads[0].quad.corners[0].colour, 0xFFFF0000u);
  ExpectCorners(quads[0].quad, {{5, 5}, {10, 5}, {10, 12}, {5, 12}});

  // 60 frames in 1001 ms: the rate is taken at the first call past a second.
  for (int frame = 0; frame < 59; ++frame) {
    clock_.Advance(16);
    renderer_.DrawFPS(5, 5, 0xFFFF0000);
  }
  // 59 steps of 16 ms make 944 ms and this adds the remaining 57. The rate is then 60 x 1000 /
  // 1001 = 59.94, using the true elapsed time and not an assumed second.
  clock_.Advance(1001 - 59 * 16);
  renderer_.Recording().ClearCommands();
  renderer_.DrawFPS(5, 5, 0xFFFF0000);
  renderer_.EndScene();
  EXPECT_EQ(Quads().size(), 5u);  // "59.94"
}

// Trailing zeros go but the point stays, so 60 gives "60.". From 10000 on, four digits cannot hold
// the whole part and the exponent form takes over: 123456 rounds to "1.235e+05".
TEST(FormatFrameRateTest, FourSignificantDigitsKeepingThePoint) {
  const struct {
    double rate;
    const char* text;
  } cases[] = {{0, "0."},      {60, "60."},       {59.94005994, "59.94"}, {1234.4, "1234."},
               {75.5, "75.5"}, {9999.4, "9999."}, {10000, "1.e+04"},      {123456, "1.235e+05"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFrameRate(c.rate), c.text) << c.rate;
}

// Each call hands out the current number and then moves on. Starting at 0 relies on the fixture's
// new renderer for each test.
TEST_F(RendererSpriteTest, SerialsCountFromZero) {
  EXPECT_EQ(renderer_.NextSerial(), 0);
  EXPECT_EQ(renderer_.NextSerial(), 1);
  EXPECT_EQ(renderer_.NextSerial(), 2);
}

}  // namespace
}  // namespace vantrel
