// Animations: the four advance rules, the frame cell across pages, and reading the six keys.
#include "render/animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/temp_dir.h"
#include "render/recording_backend.h"

namespace vantrel {
namespace {

using platform::test_util::TempDir;
using platform::test_util::WriteBytes;

// The expected values fix frameCount as the index of the last frame: with 7 there are eight
// frames, 0 to 7, so a loop is 8 wide. Forward, 7.5 + 1.0 = 8.5 comes back as 0.5; backward, 0.1 -
// 0.2 = -0.1 comes back as 7.9. A one-shot ends on exactly 7.0 or 0.0 and drops the fraction.
TEST(AdvanceAnimationTest, LoopsAndStopsInBothDirections) {
  const struct {
    const char* name;
    double start;
    double step;
    double speed;
    bool forward;
    bool loop;
    double expected;
  } cases[] = {
      {"forward loop", 3.0, 1, 0.2, true, true, 3.2},
      {"forward loop wraps 7.8 + 0.2 to 0", 7.8, 1, 0.2, true, true, 0.0},
      {"forward loop wraps once per call", 7.5, 1, 1.0, true, true, 0.5},
      {"forward one-shot stops on the last frame", 7.8, 1, 0.2, true, false, 7.0},
      {"forward one-shot short of the end", 6.5, 1, 0.2, true, false, 6.7},
      {"backward loop", 3.0, 2, 0.5, false, true, 2.0},
      {"backward loop wraps below 0", 0.1, 1, 0.2, false, true, 7.9},
      {"backward one-shot stops on 0", 0.1, 1, 0.2, false, false, 0.0},
      {"time step 0 stands still", 4.0, 0, 0.2, true, true, 4.0},
  };
  for (const auto& c : cases) {
    // The animation's own speed stays 0.2 in each case while c.speed varies, so the rows with 0.5
    // and 1.0 show that the argument sets the pace, not the field.
    Animation animation{7, 4, c.start, 32, 32, 0.2};
    AdvanceAnimation(animation, c.step, c.speed, c.forward, c.loop);
    EXPECT_NEAR(animation.currentFrame, c.expected, 1e-9) << c.name;
  }
}

TEST(AdvanceAnimationTest, LoopShowsFramesZeroToFrameCount) {
  Animation animation{7, 4, 0.0, 32, 32, 0.2};
  double highest = 0;
  // 80 steps of 0.2 cover 16 frames, two full loops, so the bounds are checked across the wrap as
  // well.
  for (int step = 0; step < 80; ++step) {
    AdvanceAnimation(animation, 1, 0.2, true, true);
    highest = std::max(highest, animation.currentFrame);
    ASSERT_GE(animation.currentFrame, 0);
    ASSERT_LT(animation.currentFrame, 8.0);
  }
  // The range checks alone would also pass if the loop wrapped at 7; this one requires the last
  // frame to be shown for part of its time.
  EXPECT_GT(highest, 7.0);
}

// A 128 x 128 page holds four rows of four 32-pixel cells, 16 frames. Frame 17 is therefore index
// 1 on page 1, at left 32, top 0. The fraction is cut, not rounded: 7.99 is still frame 7, column
// 3 of row 1.
TEST(FrameCellTest, FramesRunAlongRowsAndOnToTheNextPage) {
  SpriteSheet sheet;
  sheet.pageWidth = 128;
  sheet.pageHeight = 128;
  const struct {
    double frame;
    int page;
    int left, top;
  } cases[] = {{0, 0, 0, 0},    {3.5, 0, 96, 0}, {4, 0, 0, 32}, {7.99, 0, 96, 32},
               {15, 0, 96, 96}, {17, 1, 32, 0},  {33, 2, 32, 0}};
  for (const auto& c : cases) {
    Animation animation{47, 4, c.frame, 32, 32, 1};
    const FrameCell cell = FrameCellOf(sheet, animation);
    ASSERT_TRUE(cell.valid);
    EXPECT_EQ(cell.page, c.page) << c.frame;
    EXPECT_EQ(cell.rect[0], c.left) << c.frame;
    EXPECT_EQ(cell.rect[1], c.top) << c.frame;
    EXPECT_EQ(cell.rect[2], c.left + 32) << c.frame;
    EXPECT_EQ(cell.rect[3], c.top + 32) << c.frame;
  }
}

TEST(FrameCellTest, UnusableLayoutSelectsNothing) {
  SpriteSheet sheet;
  sheet.pageWidth = 64;
  sheet.pageHeight = 64;
  // In order: no frame width, no frame height, no frames in a line, a frame wider than the
  // 64-pixel page, and a frame number far beyond what an int can hold.
  const Animation layouts[] = {{3, 2, 1.0, 0, 32, 1},
                               {3, 2, 1.0, 32, 0, 1},
                               {3, 0, 1.0, 32, 32, 1},
                               {3, 2, 1.0, 128, 32, 1},
                               {3, 2, 1e300, 32, 32, 1}};
  for (const Animation& animation : layouts) {
    EXPECT_FALSE(FrameCellOf(sheet, animation).valid) << animation.frameWidth;
  }
}

class LoadAnimationTest : public ::testing::Test {
 protected:
  LoadAnimationTest() : renderer_(log_) {}
  void WriteIni(const std::string& text) {
    WriteBytes(dir_.Path() / "Data" / "Config" / "Hero.ini", text);
  }
  TempDir dir_;
  // Declared before renderer_, which is constructed from it; members are built in declaration
  // order.
  platform::Log log_;
  RecordingRenderer renderer_;
};

// The six values all differ, so a key stored in the wrong field would show.
TEST_F(LoadAnimationTest, ReadsTheSixKeysOfThePrefix) {
  WriteIni(
      "[HERO]\r\nRun_NumFrames=11\r\nRun_FramesInLine=4\r\nRun_Frame=2.5\r\n"
      "Run_FrameWidth=64\r\nRun_FrameHeight=48\r\nRun_AnimSpeed=0.35\r\n");
  Animation animation;
  ASSERT_EQ(LoadAnimation(renderer_, animation, "HERO", "Run", "Data\\Config\\Hero.ini"), kOk);
  EXPECT_EQ(animation.frameCount, 11);
  EXPECT_EQ(animation.framesInLine, 4);
  EXPECT_DOUBLE_EQ(animation.currentFrame, 2.5);
  EXPECT_EQ(animation.frameWidth, 64);
  EXPECT_EQ(animation.frameHeight, 48);
  EXPECT_DOUBLE_EQ(animation.speed, 0.35);
  EXPECT_TRUE(renderer_.ErrorBoxes().empty());
}

// Run_AnimSpeed is the last key read, so the five before it are already stored when the call
// fails.
TEST_F(LoadAnimationTest, MissingKeyKeepsWhatWasReadAndNamesTheKey) {
  WriteIni(
      "[HERO]\r\nRun_NumFrames=11\r\nRun_FramesInLine=4\r\nRun_Frame=0\r\n"
      "Run_FrameWidth=64\r\nRun_FrameHeight=48\r\n");
  Animation animation;
  EXPECT_EQ(LoadAnimation(renderer_, animation, "HERO", "Run", "Data\\Config\\Hero.ini"), kFail);
  EXPECT_EQ(animation.frameCount, 11);
  EXPECT_EQ(animation.frameHeight, 48);
  ASSERT_EQ(renderer_.ErrorBoxes().size(), 1u);
  EXPECT_EQ(renderer_.ErrorBoxes()[0], "Run_AnimSpeed can't load from - Data\\Config\\Hero.ini");
}

// A missing key reads as -1, so a -1 written in the file counts as missing too. It is stored
// before the reading stops, which is why framesInLine ends as -1.
TEST_F(LoadAnimationTest, FirstMinusOneStopsTheReading) {
  WriteIni(
      "[HERO]\r\nRun_NumFrames=11\r\nRun_FramesInLine=-1\r\nRun_Frame=3\r\n"
      "Run_FrameWidth=64\r\nRun_FrameHeight=48\r\nRun_AnimSpeed=1\r\n");
  Animation animation;
  // A marker value: the file's 64 would replace it if reading went on past the failed key.
  animation.frameWidth = 5;
  EXPECT_EQ(LoadAnimation(renderer_, animation, "HERO", "Run", "Data\\Config\\Hero.ini"), kFail);
  EXPECT_EQ(animation.framesInLine, -1);
  EXPECT_EQ(animation.frameWidth, 5);  // never read
  ASSERT_EQ(renderer_.ErrorBoxes().size(), 1u);
  EXPECT_EQ(renderer_.ErrorBoxes()[0], "Run_FramesInLine can't load from - Data\\Config\\Hero.ini");

  // A missing file reads as all defaults: the first key is the one reported.
  renderer_.ClearErrorBoxes();
  EXPECT_EQ(LoadAnimation(renderer_, animation, "HERO", "Run", "Data\\Config\\None.ini"), kFail);
  ASSERT_EQ(renderer_.ErrorBoxes().size(), 1u);
  EXPECT_EQ(renderer_.ErrorBoxes()[0], "Run_NumFrames can't load from - Data\\Config\\None.ini");
}

}  // namespace
}  // namespace vantrel
