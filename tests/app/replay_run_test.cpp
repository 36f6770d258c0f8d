// Recording a run of the real program and playing it back: the replay is handed the same clock,
// input and messages frame by frame and ends the same; a damaged or foreign replay, or one made
// with other data, is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/replay_data.h"
#include "app/shell.h"
#include "input/bindings.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/temp_dir.h"
#include "platform/window.h"
#include "replay_runner.h"

namespace vantrel {
namespace {

using platform::WindowEvent;
using platform::WindowMessage;
using platform::test_util::ReadBytes;
using platform::test_util::WriteBytes;

constexpr long kFrames = 12;  // then the closing frame
// The player's controls while the run is recorded: a key of their own for digging left.
constexpr char kRecordedControls[] = "[CONTROLS]\r\nUp=200\r\nDigLeft=31\r\nMap=\r\n";

WindowEvent Message(WindowMessage message, int key = 0, bool active = false,
                    bool minimized = false) {
  WindowEvent event{message};
  event.key = key;
  event.active = active;
  event.minimized = minimized;
  return event;
}

// What a consumer of the input device sees after a frame, and the shell's state then: the hero's
// stand-in until the hero reads the devices itself.
std::string Observe(Shell& shell) {
  InputDevice& input = shell.Parts().input;
  KeyboardState keys{};
  input.ReadKeyboard(keys);
  input.ReadMouse(1);
  JoyState joy;
  const bool joyOk = input.ReadJoystick(joy);
  std::string text = "frame " + std::to_string(shell.FramesRun()) +
                     " step=" + std::to_string(shell.State().FrameStep) + " keys";
  for (std::size_t code = 0; code < keys.size(); ++code) {
    if (keys[code] != 0) text += " " + std::to_string(code);
  }
  const MouseReading& mouse = input.MouseState();
  text += " mouse " + std::to_string(mouse.x) + "," + std::to_string(mouse.y) + "," +
          std::to_string(mouse.z) + " b0=" + std::to_string(mouse.buttons[0]);
  text += " cursor " + std::to_string(input.CursorX()) + "," + std::to_string(input.CursorY());
  text += " joy " + std::string(joyOk ? "ok " : "none ") + std::to_string(joy.x) + "," +
          std::to_string(joy.y) + " b3=" + std::to_string(joy.buttons[3]);
  text += " typed " + input.TypedKeys().substr(input.TypedKeys().size() - 4);
  return text + "\n";
}

// The player's doing after frame `frame`: keys, the mouse, a controller, and window messages.
void Play(long frame, ScriptedInputSource& devices, platform::Window& window) {
  switch (frame) {
    case 2:
      devices.PressKey(0x1E);
      window.Post(Message(WindowMessage::kKeyDown, 'A'));
      window.Post(Message(WindowMessage::kKeyDown, 'B'));
      window.Post(Message(WindowMessage::kKeyUp, 'B'));
      break;
    case 4:
      devices.MoveMouse(30, -10, 120);
      devices.SetMouseButton(0, true);
      break;
    case 5:
      // Minimised and restored before the next frame: the shell waits for the restore.
      window.Post(Message(WindowMessage::kActivate, 0, false, true));
      window.Post(Message(WindowMessage::kActivate, 0, true, false));
      window.Post(Message(WindowMessage::kKeyDown, 'C'));
      break;
    case 7:
      devices.PlugJoystick(true);
      devices.SetJoystickAxes(500, -500);
      devices.SetJoystickButton(3, true);
      devices.MoveMouse(-5, 5);
      break;
    case 9:
      devices.ReleaseAllKeys();
      devices.SetMouseButton(0, false);
      break;
    default:
      break;
  }
}

class ReplayRunTest : public ::testing::Test {
 protected:
  ReplayRunTest() {
    WriteBytes("Data/Config/Config.ini",
               "[CONFIG]\r\nFullScreen=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\n");
    WriteBytes("Data/Config/Hero.ini", "[HERO]\r\nvx_run_ground=2.5\r\n");
    WriteBytes("Data/Config/Controls.ini", kRecordedControls);
  }

  // Records the scripted run to `replay_`; returns its exit status.
  int Record(const std::filesystem::path& file) {
    ScriptedInputSource devices;
    platform::ManualClock clock(1);
    ApplicationSetup setup;
    setup.commandLine.headless = true;
    setup.commandLine.frames = kFrames;
    setup.commandLine.record = std::filesystem::absolute(file).string();
    setup.clock = &clock;
    setup.input = &devices;
    setup.afterFrame = [&](Shell& shell) {
      recorded_ += Observe(shell);
      if (watch_) watch_(shell);
      Play(shell.FramesRun(), devices, shell.Parts().window);
      clock.Advance(10 + static_cast<uint32_t>(shell.FramesRun() % 7) * 3);  // uneven frames
    };
    return RunApplication(setup);
  }

  void RecordGood() { ASSERT_EQ(Record(replay_), 0); }

  platform::test_util::TempDir folder_;
  std::filesystem::path replay_ = "run.vrp";
  std::string recorded_;
  std::function<void(Shell&)> watch_;  // sees every recorded frame's end
};

TEST_F(ReplayRunTest, ARecordedRunReplaysToTheSameStateFrameForFrame) {
  RecordGood();
  ASSERT_TRUE(std::filesystem::exists(replay_));
  EXPECT_FALSE(std::filesystem::exists("run.vrp.part"));
  const std::string text = ReadBytes(replay_);
  EXPECT_NE(text.find("data "), std::string::npos) << text;
  EXPECT_NE(text.find(" w=D41,D42,U42"), std::string::npos) << text;  // after frame 2
  EXPECT_NE(text.find("end frames=13 won=0 lives=5 score=0"), std::string::npos) << text;

  std::string replayed;
  const ReplayRunResult run =
      RunReplayHeadless(replay_, [&](Shell& shell) { replayed += Observe(shell); });
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_FALSE(run.report.refused) << run.report.message;
  EXPECT_TRUE(run.report.message.empty()) << run.report.message;
  EXPECT_EQ(run.report.played, run.report.recorded);
  EXPECT_EQ(run.report.played.frames, kFrames + 1);
  EXPECT_EQ(replayed, recorded_);

  // The script shows in what the frames saw: keys, motion, the controller and typed keys.
  EXPECT_NE(recorded_.find("frame 3 step=1.36"), std::string::npos) << recorded_;
  // The menu takes the mouse's motion in its frame: the cursor shows it, moved twice as far from
  // the Play button (at 600, 600 without the menu's INI files).
  EXPECT_NE(recorded_.find("keys 30 mouse 0,0,0 b0=128 cursor 660,580"), std::string::npos)
      << recorded_;
  EXPECT_NE(recorded_.find("joy ok 500,-500 b3=128 typed 0ABC"), std::string::npos) << recorded_;
}

// A recording is on disk frame by frame while the run goes on: a run that breaks off keeps what it
// played, and whoever drives the game can follow its frames.
TEST_F(ReplayRunTest, EachFrameIsOnDiskOnceTheNextOneBegins) {
  std::vector<std::pair<long, long>> seen;  // frames run, frame lines on disk
  watch_ = [&](Shell& shell) {
    const std::string text = ReadBytes("run.vrp.part");
    const std::size_t init = text.find("\ninit");
    long lines = 0;
    for (std::size_t at = text.find('\n', init + 1);
         at != std::string::npos && at + 1 < text.size(); at = text.find('\n', at + 1)) {
      if (text[at + 1] >= '0' && text[at + 1] <= '9') ++lines;
    }
    seen.emplace_back(shell.FramesRun(), init == std::string::npos ? -1 : lines);
  };
  RecordGood();
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kFrames + 1));
  for (const auto& [frames, lines] : seen) EXPECT_EQ(lines, frames - 1) << "after frame " << frames;
}

TEST_F(ReplayRunTest, AReplayDoesNotWriteThePlayersSaveFile) {
  RecordGood();
  const std::string save = ReadBytes("Data/data.prf");
  ASSERT_FALSE(save.empty());
  std::filesystem::remove("Data/data.prf");
  EXPECT_EQ(RunReplayHeadless(replay_).exitStatus, 0);
  EXPECT_FALSE(std::filesystem::exists("Data/data.prf"));
}

// The run plays with the controls it was recorded with, whatever the player has set since, and
// what it writes to its controls goes to a copy of its own: the player's file is left as it was.
TEST_F(ReplayRunTest, AReplayPlaysWithItsRecordedControlsAndLeavesThePlayersFileAlone) {
  RecordGood();
  const std::string text = ReadBytes(replay_);
  EXPECT_NE(text.find("\ncontrols Up=200 DigLeft=31\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Controls.ini"), std::string::npos) << text;

  const std::string mine = "[CONTROLS]\r\n; rebound\r\nDigLeft=44\r\n";
  WriteBytes("Data/Config/Controls.ini", mine);
  GameBindings during;
  std::filesystem::path copy;
  const ReplayRunResult run = RunReplayHeadless(replay_, [&](Shell& shell) {
    if (shell.FramesRun() != 1) return;
    during = LoadBindings();
    copy = platform::ResolvePath(kControlsFile);
    // As the controls screen saves a rebinding the replay makes.
    EXPECT_TRUE(platform::WritePrivateProfileStringA(kControlsSection, "Up", "17", kControlsFile));
  });
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_EQ(during.DigLeft, 31);
  EXPECT_EQ(during.Up, 200);
  EXPECT_EQ(during.Map, GameBindings{}.Map);  // left empty, as a missing key reads
  EXPECT_EQ(ReadBytes("Data/Config/Controls.ini"), mine);
  EXPECT_EQ(LoadBindings().DigLeft, 44);
  EXPECT_NE(copy, platform::ResolvePath(kControlsFile));
  EXPECT_FALSE(copy.empty() || std::filesystem::exists(copy.parent_path())) << copy;
}

// A replay made before the controls travelled with it names the controls file among its data: it
// plays with the player's file while that is as it was, and is refused once it differs.
void MakeOldReplay(const std::filesystem::path& replay) {
  std::string text = ReadBytes(replay);
  const std::size_t at = text.find("controls ");
  ASSERT_NE(at, std::string::npos);
  const std::optional<uint64_t> hash = HashFile("Data/Config/Controls.ini");
  ASSERT_TRUE(hash);
  char line[80];
  std::snprintf(line, sizeof line, "data %016llx Data/Config/Controls.ini",
                static_cast<unsigned long long>(*hash));
  text.replace(at, text.find('\n', at) - at, line);
  WriteBytes(replay, text);
}

TEST_F(ReplayRunTest, AReplayWithoutItsControlsPlaysWithThePlayersFile) {
  RecordGood();
  const std::string recorded = ReadBytes(replay_);
  MakeOldReplay(replay_);
  const ReplayRunResult old = RunReplayHeadless(replay_);
  EXPECT_EQ(old.exitStatus, 0) << old.report.message;
  // Nor is one refused that names neither its controls nor the file.
  std::string text = recorded;
  const std::size_t at = text.find("controls ");
  text.erase(at, text.find('\n', at) + 1 - at);
  WriteBytes(replay_, text);
  const ReplayRunResult bare = RunReplayHeadless(replay_);
  EXPECT_EQ(bare.exitStatus, 0) << bare.report.message;
  EXPECT_EQ(ReadBytes("Data/Config/Controls.ini"), kRecordedControls);
}

struct Refusal {
  const char* name;
  void (*damage)(const std::filesystem::path& replay);
  const char* message;
};

void Edit(const std::filesystem::path& file, const std::string& from, const std::string& to) {
  std::string text = ReadBytes(file);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in\n" << text;
  WriteBytes(file, text.replace(at, from.size(), to));
}

const Refusal kRefusals[] = {
    {"Truncated",
     [](const std::filesystem::path& r) {
       const std::string text = ReadBytes(r);
       WriteBytes(r, text.substr(0, text.find("end frames=")));
     },
     "cut short"},
    {"ForeignFile",
     [](const std::filesystem::path& r) { WriteBytes(r, ReadBytes("Data/Config/Config.ini")); },
     "not a Vantrel replay"},
    {"OtherVersion",
     [](const std::filesystem::path& r) { Edit(r, "vantrel-replay 1", "vantrel-replay 9"); },
     "version '9'"},
    {"MalformedLine", [](const std::filesystem::path& r) { Edit(r, "\ninit", "\ninit k=1e,"); },
     "bad scan code"},
    {"AbsurdMouse",
     [](const std::filesystem::path& r) { Edit(r, "m=30,-10,120", "m=30,-10000000,120"); },
     "mouse motion -10000000 is outside"},
    {"ChangedConfiguration",
     [](const std::filesystem::path&) {
       WriteBytes("Data/Config/Hero.ini", "[HERO]\r\nvx_run_ground=9\r\n");
     },
     "other game data: Data/Config/Hero.ini differs"},
    {"NewConfiguration",
     [](const std::filesystem::path&) { WriteBytes("Data/Config/Trap.ini", "[TRAP]\r\n"); },
     "Data/Config/Trap.ini is here but not in the replay's data"},
    {"MissingConfiguration",
     [](const std::filesystem::path&) { std::filesystem::remove("Data/Config/Hero.ini"); },
     "Data/Config/Hero.ini is missing here"},
    {"OldReplayWithOtherControls",
     [](const std::filesystem::path& r) {
       MakeOldReplay(r);
       WriteBytes("Data/Config/Controls.ini", "[CONTROLS]\r\nDigLeft=44\r\n");
     },
     "other game data: Data/Config/Controls.ini differs"},
    {"MissingFile", [](const std::filesystem::path& r) { std::filesystem::remove(r); },
     "cannot open the replay"},
    {"Folder",
     [](const std::filesystem::path& r) {
       std::filesystem::remove(r);
       std::filesystem::create_directory(r);
     },
     "is a folder"},
    // A pipe nobody writes to would be waited on for ever if it were read.
    {"Pipe",
     [](const std::filesystem::path& r) {
       std::filesystem::remove(r);
       ASSERT_EQ(mkfifo(r.c_str(), 0600), 0);
     },
     "is not a regular file"},
};

class ReplayRefusalTest : public ReplayRunTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ReplayRefusalTest, IsRefusedWithItsMessageInTheLog) {
  RecordGood();
  GetParam().damage(replay_);
  const ReplayRunResult run = RunReplayHeadless(replay_);
  EXPECT_EQ(run.exitStatus, kReplayMismatch);
  EXPECT_TRUE(run.report.refused);
  EXPECT_NE(run.report.message.find(GetParam().message), std::string::npos) << run.report.message;
  const std::string log = ReadBytes("Vantrel.log");
  EXPECT_NE(log.find("replay refused: "), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().message), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

struct Divergence {
  const char* name;
  const char* from;
  const char* to;
  const char* message;
};

class ReplayDivergenceTest : public ReplayRunTest,
                             public ::testing::WithParamInterface<Divergence> {};

// A replay that reads cleanly but does not lead the game where the recording went is played to
// its end and reported, not refused.
TEST_P(ReplayDivergenceTest, IsPlayedAndReportedAsDiffering) {
  RecordGood();
  Edit(replay_, GetParam().from, GetParam().to);
  const ReplayRunResult run = RunReplayHeadless(replay_);
  EXPECT_EQ(run.exitStatus, kReplayMismatch);
  EXPECT_FALSE(run.report.refused);
  EXPECT_NE(run.report.message.find("did not end as recorded"), std::string::npos)
      << run.report.message;
  EXPECT_NE(run.report.message.find(GetParam().message), std::string::npos) << run.report.message;
}

INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayDivergenceTest,
    ::testing::Values(
        Divergence{"OtherScore", "score=0", "score=50", "frames=13 won=0 lives=5 score=50"},
        // Without the recorded close the game runs on past the recording's last frame.
        Divergence{"CloseLost", " w=C,Q", "", "went on after the recorded run had ended"},
        // Without the restore the game waits for a message the recording does not have.
        Divergence{"RestoreLost", "w=A01,A10,D43", "w=A01,D43",
                   "waited for a message the recording does not have"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayRunTest, EscapeFromTheViewerEndsTheReplayWithoutReachingTheGame) {
  RecordGood();
  std::string typed;
  const ReplayRunResult run = RunReplayHeadless(replay_, [&](Shell& shell) {
    if (shell.FramesRun() == 3) {
      shell.Parts().window.Post(Message(WindowMessage::kKeyDown, 27));
    }
    typed = shell.Parts().input.TypedKeys();
  });
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(run.report.viewerLeft);
  EXPECT_EQ(run.report.played.frames, 3);
  EXPECT_EQ(typed.find('\x1B'), std::string::npos);
}

TEST_F(ReplayRunTest, ARecordingThatCannotBeWrittenStopsTheRunAtOnce) {
  EXPECT_EQ(Record("no such folder/run.vrp"), 1);
  EXPECT_TRUE(recorded_.empty());  // not a frame was played unrecorded
  EXPECT_NE(ReadBytes("Vantrel.log").find("recording refused: cannot write the replay"),
            std::string::npos);
}

}  // namespace
}  // namespace vantrel
