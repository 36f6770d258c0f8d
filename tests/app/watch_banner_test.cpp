// The banner over a watched replay: one line along the top edge that stays clear of the panels
// the game shows below it, whatever the pace or pause says and however long its texts are.
#include "app/watch_banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/replay_player.h"
#include "app/replay_watch.h"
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

struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

// The texts' outline from the line's quads: the shadows are left out, each text's letters are
// drawn in one colour.
std::vector<Box> TextBoxes(const std::vector<RecordedCommand>& quads) {
  std::vector<Box> boxes;
  uint32_t colour = 0;
  for (const RecordedCommand& command : quads) {
    const uint32_t argb = command.quad.corners[0].colour;
    if ((argb >> 24) != 0xFF) continue;  // a shadow
    if (boxes.empty() || argb != colour) boxes.emplace_back();
    colour = argb;
    Box& box = boxes.back();
    for (const Vertex& corner : command.quad.corners) {
      box.left = std::min(box.left, corner.x);
      box.right = std::max(box.right, corner.x);
      box.top = std::min(box.top, corner.y);
      box.bottom = std::max(box.bottom, corner.y);
    }
  }
  return boxes;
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

  // The boxes of the texts the banner draws in one frame.
  std::vector<Box> Drawn(WatchBanner& banner) {
    renderer_.Recording().ClearCommands();
    renderer_.BeginScene();
    banner.Draw();
    renderer_.EndScene();
    return TextBoxes(renderer_.Recording().Quads());
  }

  void ExpectOneClearLine(const std::vector<Box>& boxes, const std::string& state) {
    ASSERT_EQ(boxes.size(), 3u) << state;  // the title, the pace or pause, the keys
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].top, 0) << state << ", text " << i;
      EXPECT_LT(boxes[i].bottom, kHighestPanelTop) << state << ", text " << i;
      EXPECT_GE(boxes[i].left, 0) << state << ", text " << i;
      EXPECT_LE(boxes[i].right, kScreenWidth) << state << ", text " << i;
      if (i > 0) {
        EXPECT_LT(boxes[i - 1].right, boxes[i].left) << state << ", text " << i;
      }
    }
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
  ExpectOneClearLine(Drawn(banner), "x1");
  watch.Controls().OnKey('4');
  ExpectOneClearLine(Drawn(banner), "x4");
  watch.Controls().OnKey(' ');
  ExpectOneClearLine(Drawn(banner), "paused");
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
    const std::vector<Box> boxes = Drawn(banner);
    ASSERT_EQ(boxes.size(), 1u) << "frame " << frame;
    EXPECT_GE(boxes[0].top, 0);
    EXPECT_LT(boxes[0].bottom, kHighestPanelTop);
    EXPECT_GE(boxes[0].left, 0);
    EXPECT_LE(boxes[0].right, kScreenWidth);
  }
  EXPECT_TRUE(Drawn(banner).empty());
}

// A translation with longer words is drawn smaller rather than past the screen's edge.
TEST_F(WatchBannerTest, LongerTextsAreDrawnSmallerToFitTheLine) {
  std::string keys;
  for (int i = 0; i < 6; ++i) keys += "Spacebar pauses or resumes the replay  ";
  folder_.Write("Data/Config/gamestring.ini",
                GameTexts("[Watch]\nTitle=Watching the solution of level\nPaused=Held still\n"
                          "Keys=" +
                          keys + "\n"));
  ReplayPlayer player("short.vrp", false);
  ASSERT_TRUE(player.Load()) << player.Error();
  ReplayWatch watch(player, clock_, devices_, false);
  WatchBanner banner(renderer_, watch, 0);
  ExpectOneClearLine(Drawn(banner), "long texts");
}

}  // namespace
}  // namespace vantrel
