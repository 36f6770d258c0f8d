// The viewer's controls of a watched replay, from the keys and from a controller.
#include "app/watch_controls.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

constexpr int kSpace = 0x20;
constexpr int kPeriod = 0xBE;
constexpr int kPlus = 0xBB;
constexpr int kMinus = 0xBD;

TEST(WatchControlsTest, KeysPauseStepAndChooseThePace) {
  WatchControls controls;
  EXPECT_TRUE(controls.TakeFrame());
  EXPECT_EQ(controls.Pace(), 100);
  controls.OnKey(kPeriod);  // a step only counts while paused
  controls.OnKey(kSpace);
  EXPECT_TRUE(controls.Paused());
  EXPECT_FALSE(controls.TakeFrame());
  controls.OnKey(kPeriod);
  EXPECT_TRUE(controls.TakeFrame());
  EXPECT_FALSE(controls.TakeFrame());  // one frame per step
  controls.OnKey(kSpace);
  EXPECT_TRUE(controls.TakeResumed());
  EXPECT_FALSE(controls.TakeResumed());
  EXPECT_TRUE(controls.TakeFrame());

  const struct {
    int key;
    int pace;
  } paces[] = {{'4', 400}, {kPlus, 400}, {'1', 50}, {kMinus, 50}, {kPlus, 100}, {'3', 200}};
  for (const auto& step : paces) {
    controls.OnKey(step.key);
    EXPECT_EQ(controls.Pace(), step.pace) << step.key;
  }
  EXPECT_FALSE(controls.RestartAsked() || controls.TakeOverAsked() || controls.LeaveAsked());
  controls.OnKey('R');
  controls.OnKey('T');
  controls.OnKey(0x1B);
  EXPECT_TRUE(controls.RestartAsked() && controls.TakeOverAsked() && controls.LeaveAsked());
}

// A button counts when it goes down; held, it does nothing more.
TEST(WatchControlsTest, AControllerAloneReachesEveryControl) {
  WatchControls controls;
  JoyState up{};
  const auto press = [&](int button) {
    JoyState down = up;
    down.buttons[button] = 0x80;
    controls.OnJoystick(up, down);
    controls.OnJoystick(down, down);  // still held
    controls.OnJoystick(down, up);
  };
  press(0);  // A
  EXPECT_TRUE(controls.Paused());
  press(5);  // right shoulder
  EXPECT_TRUE(controls.TakeFrame());
  EXPECT_FALSE(controls.TakeFrame());
  press(0);
  EXPECT_FALSE(controls.Paused());
  press(3);  // Y
  EXPECT_EQ(controls.Pace(), 200);
  press(4);  // left shoulder
  press(4);
  EXPECT_EQ(controls.Pace(), 50);
  press(2);  // X
  EXPECT_TRUE(controls.TakeOverAsked());
  press(7);  // Start
  EXPECT_TRUE(controls.RestartAsked());
  press(1);  // B
  EXPECT_TRUE(controls.LeaveAsked());
}

}  // namespace
}  // namespace vantrel
