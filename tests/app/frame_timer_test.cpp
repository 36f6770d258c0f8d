// Frame timing: milliseconds to ticks, pausing and the stall clamp.
#include "app/frame_timer.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The game speed scales the time before it becomes ticks; the stall clamp holds on the result.
TEST(FrameTimerTest, TheSpeedScalesTheElapsedTimeBeforeTheClamp) {
  struct Case {
    int percent;
    uint32_t elapsedMs;
    double ticks;
  };
  for (const Case c :
       {Case{50, 16, 8 * FrameTimer::kTicksPerMs}, Case{75, 16, 12 * FrameTimer::kTicksPerMs},
        Case{125, 16, 20 * FrameTimer::kTicksPerMs}, Case{50, 140, 70 * FrameTimer::kTicksPerMs},
        Case{125, 60, FrameTimer::kMaxStep}}) {
    FrameTimer timer;
    timer.SetSpeed(c.percent);
    timer.Step(1000, false);
    timer.Step(1000 + c.elapsedMs, false);
    EXPECT_DOUBLE_EQ(timer.FrameStep(), c.ticks) << c.percent << " % of " << c.elapsedMs << " ms";
    EXPECT_DOUBLE_EQ(timer.PanelStep(), c.ticks) << c.percent << " % of " << c.elapsedMs << " ms";
  }
}

TEST(FrameTimerTest, FirstFrameMeasuresNothing) {
  FrameTimer timer;
  timer.Step(5000, false);
  EXPECT_EQ(timer.FrameStep(), 0.0);
  EXPECT_EQ(timer.PanelStep(), 0.0);
}

struct StepCase {
  uint32_t elapsedMs;
  bool paused;
  double frameStep;
  double panelStep;
};

class FrameTimerStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FrameTimerStepTest, ElapsedTimeBecomesTicks) {
  const StepCase c = GetParam();
  FrameTimer timer;
  timer.Step(1000, false);
  timer.Step(1000 + c.elapsedMs, c.paused);
  EXPECT_DOUBLE_EQ(timer.FrameStep(), c.frameStep);
  EXPECT_DOUBLE_EQ(timer.PanelStep(), c.panelStep);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FrameTimerStepTest,
    ::testing::Values(StepCase{16, false, 16 * 0.08499997025001042, 16 * 0.08499997025001042},
                      StepCase{16, true, 0.0, 16 * 0.08499997025001042},
                      StepCase{0, false, 0.0, 0.0},
                      // 70 ms is 5.95 ticks, just under the clamp; 71 ms is past it.
                      StepCase{70, false, 70 * 0.08499997025001042, 70 * 0.08499997025001042},
                      StepCase{71, false, 6.0, 6.0}, StepCase{60000, true, 0.0, 6.0}));

TEST(FrameTimerTest, MillisecondCounterWrapIsOneShortFrame) {
  FrameTimer timer;
  timer.Step(0xFFFFFFF0u, false);
  timer.Step(0x00000004u, false);  // 20 ms later, across the wrap
  EXPECT_DOUBLE_EQ(timer.FrameStep(), 20 * FrameTimer::kTicksPerMs);
}

}  // namespace
}  // namespace vantrel
