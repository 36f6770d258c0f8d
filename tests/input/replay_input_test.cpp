// Recording the input a run is handed and handing it out again: a replay's reads get exactly
// what the recorded run's reads got, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/frame_input.h"
#include "input/recording_input_source.h"
#include "input/replay_file.h"
#include "input/replay_input_source.h"
#include "input/replay_line.h"
#include "input/scripted_input_source.h"

namespace vantrel {
namespace {

std::string KeysText(const KeyboardState& keys) {
  std::string text;
  for (std::size_t code = 0; code < keys.size(); ++code) {
    if (keys[code] != 0) text += " " + std::to_string(code) + ":" + std::to_string(keys[code]);
  }
  return text;
}

std::string MouseText(const MouseReading& m) {
  std::string text = std::to_string(m.x) + "," + std::to_string(m.y) + "," + std::to_string(m.z);
  for (uint8_t b : m.buttons) text += b != 0 ? "+" : ".";
  return text;
}

std::string JoyText(const JoyState& j) {
  std::string text = std::to_string(j.x) + "," + std::to_string(j.y) + "," + std::to_string(j.rz);
  for (uint8_t b : j.buttons) text += b != 0 ? "+" : ".";
  return text;
}

// What one frame's consumers are handed: the keyboard and the mouse read twice (the hero, then
// the interface), the controller looked at and read. `between` runs between the two keyboard
// reads, as a device that changes in the middle of a frame.
std::string ReadFrame(InputSource& source, bool readMouse, const std::function<void()>& between) {
  auto keyboard = [&source] {
    KeyboardState keys{};
    const bool ok = source.ReadKeyboard(keys);
    return "K" + std::string(ok ? "" : "!") + KeysText(keys);
  };
  auto mouse = [&source] {
    MouseReading reading;
    const bool ok = source.ReadMouse(reading);
    return " M" + std::string(ok ? "" : "!") + MouseText(reading);
  };
  std::string log = keyboard();
  if (between) between();
  log += " " + keyboard();
  if (readMouse) {
    log += mouse();
    log += mouse();
  }
  log += source.HasJoystick() ? " J+" : " J-";
  JoyState joy;
  const bool ok = source.ReadJoystick(joy);
  log += std::string(ok ? "" : "!") + JoyText(joy);
  return log + "\n";
}

struct ScriptFrame {
  std::function<void(ScriptedInputSource&)> before;  // the player's doing before the frame
  bool readMouse = true;
  std::function<void(ScriptedInputSource&)> between;
};

std::vector<ScriptFrame> Script() {
  return {
      {[](ScriptedInputSource& s) {
         s.PressKey(0x1E);
         s.MoveMouse(3, -2, 120);
         s.SetMouseButton(0, true);
       },
       true, [](ScriptedInputSource& s) { s.PressKey(0x30); }},
      {[](ScriptedInputSource& s) { s.MoveMouse(5, 5); }, false, nullptr},  // motion waits
      {[](ScriptedInputSource& s) {
         s.MoveMouse(1, 0);
         s.PlugJoystick(true);
         s.SetJoystickAxes(5000, -300);  // past the axis range: kept inside it
         s.SetJoystickButton(31, true);
         s.Joystick().buttons[2] = 0x01;  // a byte without the down bit is not a press
       },
       true, nullptr},
      {[](ScriptedInputSource& s) { s.SetReadsFail(true); }, true, nullptr},
      {[](ScriptedInputSource& s) {
         s.SetReadsFail(false);
         s.ReleaseAllKeys();
         s.PlugJoystick(false);
       },
       true, nullptr},
      {nullptr, true, nullptr},  // nothing changes
  };
}

TEST(ReplayInputTest, AReplayHandsOutWhatTheRecordingWasHandedFrameByFrame) {
  ScriptedInputSource devices;
  RecordingInputSource recorder(devices);
  std::string recorded;
  std::vector<std::string> lines;
  FrameInput previous;
  for (const ScriptFrame& step : Script()) {
    if (step.before) step.before(devices);
    auto between = [&] {
      if (step.between) step.between(devices);
    };
    recorded += ReadFrame(recorder, step.readMouse, between);
    const FrameInput handedOut = recorder.FinishFrame();
    ReplayFrame frame;
    DescribeChanges(previous, handedOut, frame);
    previous = handedOut;
    lines.push_back(FormatReplayFrame(frame));
  }

  ReplayInputSource replay;
  FrameInput current;
  std::string replayed;
  const std::vector<ScriptFrame> script = Script();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ReplayFrame frame;
    std::string line = lines[i].substr(0, lines[i].size() - 1);  // the '\n'
    const std::size_t space = line.find(' ');
    std::string error;
    ASSERT_TRUE(
        ParseFrameFields(space == std::string::npos ? "" : line.substr(space + 1), frame, error))
        << error << " in " << line;
    current = ApplyChanges(current, frame);
    replay.StartFrame(current);
    replayed += ReadFrame(replay, script[i].readMouse, nullptr);
  }
  EXPECT_EQ(replayed, recorded);

  const std::string released32 = "................................";
  const std::string b0 = "+.......";
  const std::string none = ".......";
  const std::string expected =
      // The key pressed mid-frame is the next frame's; the mouse's motion goes to its first read.
      "K 30:128 K 30:128 M3,-2,120" + b0 + " M0,0,0" + b0 + " J-!0,0,0" + released32 + "\n" +
      "K 30:128 48:128 K 30:128 48:128 J-!0,0,0" + released32 + "\n" +
      // The motion of the frame that did not read the mouse comes with the next read.
      "K 30:128 48:128 K 30:128 48:128 M6,5,0" + b0 + " M0,0,0" + b0 + " J+1000,-300,0" +
      "..............................." + "+\n" + "K! K! M!0,0,0." + none + " M!0,0,0." + none +
      " J+!0,0,0" + released32 + "\n" + "K K M0,0,0" + b0 + " M0,0,0" + b0 + " J-!0,0,0" +
      released32 + "\n" + "K K M0,0,0" + b0 + " M0,0,0" + b0 + " J-!0,0,0" + released32 + "\n";
  EXPECT_EQ(recorded, expected);
  // A frame in which nothing changed is its milliseconds alone.
  EXPECT_EQ(lines.back(), "0\n");
}

// Where the pointer came to rest is kept with the frame's motion, so that a replay puts the
// cursor exactly where the player's pointer put it; like the motion it goes to the first read.
TEST(ReplayInputTest, APointersPlaceIsRecordedWithTheMotionAndPlaysBack) {
  ScriptedInputSource devices;
  RecordingInputSource recorder(devices);
  devices.MoveMouse(3, -1);
  devices.PointAt(401, 299);
  MouseReading m;
  ASSERT_TRUE(recorder.ReadMouse(m));
  EXPECT_EQ(m.place, (platform::ScreenPlace{401, 299}));
  ASSERT_TRUE(recorder.ReadMouse(m));
  EXPECT_FALSE(m.place.has_value());
  const FrameInput first = recorder.FinishFrame();
  ReplayFrame frame;
  DescribeChanges(FrameInput{}, first, frame);
  const std::string line = FormatReplayFrame(frame);
  EXPECT_NE(line.find(" m=3,-1,0,0,401,299"), std::string::npos) << line;

  ReplayFrame parsed;
  std::string error;
  ASSERT_TRUE(ParseFrameFields(line.substr(line.find(' ') + 1, line.size() - line.find(' ') - 2),
                               parsed, error))
      << error;
  const FrameInput replayed = ApplyChanges(FrameInput{}, parsed);
  EXPECT_TRUE(replayed == first);
  ReplayInputSource replay;
  replay.StartFrame(replayed);
  ASSERT_TRUE(replay.ReadMouse(m));
  EXPECT_EQ(m.place, (platform::ScreenPlace{401, 299}));

  // The next frame the pointer rests: no place, no change to write.
  ASSERT_TRUE(recorder.ReadMouse(m));
  EXPECT_FALSE(m.place.has_value());
  const FrameInput second = recorder.FinishFrame();
  DescribeChanges(first, second, frame);
  EXPECT_FALSE(frame.mouse);
  EXPECT_FALSE(ApplyChanges(first, frame).mouse.place.has_value());
}

TEST(ReplayInputTest, OnlyWhatChangedIsWrittenAndAppliesBack) {
  FrameInput before;
  before.keyboardOk = before.mouseOk = true;
  before.keys[0x1E] = platform::kDownBit;
  before.mouse.buttons[1] = platform::kDownBit;
  before.mouse.x = 7;  // the previous frame's motion is not this frame's
  FrameInput after = before;
  after.mouse.x = 0;
  ReplayFrame frame;
  DescribeChanges(before, after, frame);
  EXPECT_FALSE(frame.keyboard);
  EXPECT_FALSE(frame.mouse);  // held buttons without motion are no change
  EXPECT_FALSE(frame.joystick);
  EXPECT_TRUE(ApplyChanges(before, frame) == after);

  after.joystickPresent = true;
  after.keys[0x1E] = 0;
  DescribeChanges(before, after, frame);
  ASSERT_TRUE(frame.keyboard);
  EXPECT_TRUE(frame.keyboard->down.empty());
  ASSERT_TRUE(frame.joystick);
  EXPECT_TRUE(ApplyChanges(before, frame) == after);
}

}  // namespace
}  // namespace vantrel
