// The banner over a watched replay: a strip along the top edge that stays clear of the panels
// the game shows below it, whatever the pace or pause says and however long its words are.
#include "app/watch_banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/replay_player.h"
#include "app/replay_watch.h"
#include "app/watch_buttons.h"
#include "input/scripted_input_source.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/window.h"
#include "render/recording_backend.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

// The highest panel of the game, the tutorial hint (560 by 160 pixels centred 110 pixels down,
// as Tutorial.ini places it), begins here.
constexpr float kHighestPanelTop = 30;
constexpr float kScreenWidth = 800;
constexpr uint32_t kWordColour = 0xFFFFFFFF;  // the buttons' words
constexpr uint32_t kTitleColour = 0xFFFFE070;

struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

void Grow(Box& box, const RecordedCommand& command) {
  for (const Vertex& corner : command.quad.corners) {
    box.left = std::min(box.left, corner.x);
    box.right = std::max(box.right, corner.x);
    box.top = std::min(box.top, corner.y);
    box.bottom = std::max(box.bottom, corner.y);
  }
}

// The outline of everything drawn in the colour (every colour when 0).
Box Outline(const std::vector<RecordedCommand>& quads, uint32_t colour = 0) {
  Box box;
  for (const RecordedCommand& command : quads) {
    if (colour == 0 || command.quad.corners[0].colour == colour) Grow(box, command);
  }
  return box;
}

// The game's text files hold UTF-16 LE after a byte-order mark, lines ended by CR LF.
std::string GameTexts(const std::string& lines) {
  std::string bytes = "\xFF\xFE";
  for (char c : lines) {
    if (c == '\n') bytes += std::string("\r\0", 2);
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

class WatchBannerTest : public ::testing::Test {
 protected:
  WatchBannerTest() {
    folder_.Write("short.vrp",
                  "vantrel-replay 1\nseed 1\npack -\nstart 0 0 0\nbegin\ninit\n16\n"
                  "end frames=1 won=0 lives=5 score=0\n");
    EXPECT_EQ(renderer_.InitD3D(800, 600, 32, 0), kOk);
  }

  // What the banner draws in one frame.
  std::vector<RecordedCommand> Drawn(WatchBanner& banner) {
    renderer_.Recording().ClearCommands();
    renderer_.BeginScene();
    banner.Draw();
    renderer_.EndScene();
    return renderer_.Recording().Quads();
  }

  // The strip, its words and its buttons all stay along the top edge, inside the screen.
  void ExpectOnTheStrip(const std::vector<RecordedCommand>& quads, const std::string& state) {
    ASSERT_FALSE(quads.empty()) << state;
    const Box box = Outline(quads);
    EXPECT_GE(box.top, 0) << state;
    EXPECT_LE(box.bottom, kHighestPanelTop) << state;
    EXPECT_GE(box.left, 0) << state;
    EXPECT_LE(box.right, kScreenWidth) << state;
    // Every word stands on its own: the white button words lie inside the buttons' row.
    const Box words = Outline(quads, kWordColour);
    EXPECT_GE(words.left, WatchButtons().front().x) << state;
    EXPECT_LE(words.right, WatchButtons().back().x + WatchButtons().back().width) << state;
  }

  testing::ProgramFolderCopy folder_;
  platform::Log log_;
  RecordingRenderer renderer_{log_};
  platform::ManualClock clock_{1};
  ScriptedInputSource devices_;
};

TEST_F(WatchBannerTest, ItsLineStaysAboveEveryPanelWhateverItSays) {
  ReplayPlayer player("short.vrp", false);
  ASSERT_TRUE(player.Load()) << player.Error();
  ReplayWatch watch(player, clock_, devices_, false);
  WatchBanner banner(renderer_, watch, 11);
  ExpectOnTheStrip(Drawn(banner), "x1");
  watch.Controls().OnKey('4');
  ExpectOnTheStrip(Drawn(banner), "x4");
  watch.Controls().OnKey(' ');
  ExpectOnTheStrip(Drawn(banner), "paused");
}

// A click on each of the banner's buttons does what its key does, through the same reading of
// the viewer's devices the held and running frames make.
TEST_F(WatchBannerTest, AClickOnEachButtonDoesWhatItsKeyDoes) {
  struct Case {
    WatchAction action;
    int key;
  };
  const Case cases[] = {
      {WatchAction::kPauseOrResume, ' '},
      {WatchAction::kHalfPace, '1'},
      {WatchAction::kNormalPace, '2'},
      {WatchAction::kDoublePace, '3'},
      {WatchAction::kFourfoldPace, '4'},
      {WatchAction::kStep, 0xBE},
      {WatchAction::kRestart, 'R'},
      {WatchAction::kTakeOver, 'T'},
      {WatchAction::kLeave, platform::vk::kEscape},
  };
  ASSERT_EQ(std::size(cases), WatchButtons().size());
  const auto state = [](ReplayWatch& watch, bool holding) {
    const WatchControls& c = watch.Controls();
    return std::to_string(holding) + " paused " + std::to_string(c.Paused()) + " pace " +
           std::to_string(c.Pace()) + " restart " + std::to_string(c.RestartAsked()) +
           " take over " + std::to_string(c.TakeOverAsked()) + " leave " +
           std::to_string(c.LeaveAsked());
  };
  for (const bool paused : {false, true}) {
    for (const Case& test : cases) {
      const WatchButton& button =
          *std::find_if(WatchButtons().begin(), WatchButtons().end(),
                        [&](const WatchButton& b) { return b.action == test.action; });
      ReplayPlayer keyedPlayer("short.vrp", false);
      ReplayPlayer clickedPlayer("short.vrp", false);
      ASSERT_TRUE(keyedPlayer.Load() && clickedPlayer.Load());
      ScriptedInputSource clickedDevices;
      ReplayWatch keyed(keyedPlayer, clock_, devices_, false);
      ReplayWatch clicked(clickedPlayer, clock_, clickedDevices, false);
      // Something other than x1 first, so that the normal pace's button shows it chose.
      keyed.Controls().OnKey('4');
      clicked.Controls().OnKey('4');
      if (paused) {
        keyed.Controls().OnKey(' ');
        clicked.Controls().OnKey(' ');
      }
      keyed.Controls().OnKey(test.key);
      const bool keyedHolds = keyed.Holding();
      clickedDevices.PointAt(static_cast<int>(button.x + button.width / 2),
                             static_cast<int>(button.y + button.height / 2));
      clickedDevices.SetMouseButton(0, true);
      const bool clickedHolds = clicked.Holding();
      const std::string label =
          std::string(paused ? "paused, " : "") + "key " + std::to_string(test.key);
      EXPECT_EQ(state(clicked, clickedHolds), state(keyed, keyedHolds)) << label;
      // Held down, the button does it once; off the buttons, a click does nothing.
      clickedDevices.PointAt(400, 300);
      clicked.Holding();
      clickedDevices.SetMouseButton(0, false);
      clicked.Holding();
      clickedDevices.SetMouseButton(0, true);
      EXPECT_EQ(state(clicked, clicked.Holding()), state(keyed, keyed.Holding())) << label;
    }
  }
}

// Taken over, the banner tells the player that the game is theirs now, on the same line, for a
// few seconds; then it leaves the top edge to the game.
TEST_F(WatchBannerTest, AfterTheTakeOverItSaysSoForAWhile) {
  // Frames still to come: the viewer takes over from the first.
  folder_.Write("three.vrp",
                "vantrel-replay 1\nseed 1\npack -\nstart 0 0 0\nbegin\ninit\n16\n16\n16\n"
                "end frames=3 won=0 lives=5 score=0\n");
  ReplayPlayer player("three.vrp", false);
  ASSERT_TRUE(player.Load()) << player.Error();
  ReplayWatch watch(player, clock_, devices_, false);
  WatchBanner banner(renderer_, watch, 0);
  platform::Window window;
  watch.BeginFrame();
  watch.Controls().OnKey('T');
  // The recording's messages of the frame are handed out first.
  platform::WindowEvent event;
  for (int poll = 0; poll < 10 && !watch.TakenOver(); ++poll) watch.Poll(window, event);
  ASSERT_TRUE(watch.TakenOver());
  for (int frame = 0; frame < WatchBanner::kTakenOverFrames; ++frame) {
    const std::vector<RecordedCommand> quads = Drawn(banner);
    ExpectOnTheStrip(quads, "frame " + std::to_string(frame));
    // The line alone, no buttons: nothing is left to click.
    EXPECT_EQ(Outline(quads, kWordColour).right, Box{}.right) << "frame " << frame;
    EXPECT_GT(Outline(quads, kTitleColour).right, 0) << "frame " << frame;
  }
  EXPECT_TRUE(Drawn(banner).empty());
}

// A translation with longer words is drawn smaller rather than past the screen's edge.
TEST_F(WatchBannerTest, LongerTextsAreDrawnSmallerToFitTheLine) {
  std::string keys;
  for (int i = 0; i < 6; ++i) keys += "Spacebar pauses or resumes the replay  ";
  folder_.Write("Data/Config/gamestring.ini",
                GameTexts("[Watch]\nTitle=Watching the solution of level\nPaused=Held still\n"
                          "ButtonTakeOver=" +
                          keys + "\nButtonLeave=" + keys + "\n"));
  ReplayPlayer player("short.vrp", false);
  ASSERT_TRUE(player.Load()) << player.Error();
  ReplayWatch watch(player, clock_, devices_, false);
  WatchBanner banner(renderer_, watch, 0);
  ExpectOnTheStrip(Drawn(banner), "long texts");
}

}  // namespace
}  // namespace vantrel
