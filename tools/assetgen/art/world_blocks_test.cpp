// Joined blocks meet without a seam, open sides end in a clear pixel, and the pieces that stack
// (ladders, bars) run to the edges they share with their neighbours.
#include "assetgen/art/world_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace vantrel::assetgen {
namespace {

constexpr int kCell = kBlockSize;

uint32_t Pixel(const Image& strip, int frame, int x, int y) {
  return strip.At(frame * kCell + x, y);
}

int Alpha(uint32_t p) {
  return int(p >> 24);
}

// The largest difference of one colour channel between two pixels.
int ChannelStep(uint32_t a, uint32_t b) {
  int step = 0;
  for (int shift : {0, 8, 16}) {
    step = std::max(step, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return step;
}

int FrameOf(bool up, bool left, bool right, bool down) {
  for (int i = 0; i < kBlockFrames; ++i) {
    const BlockJoins j = JoinsOfFrame(i);
    if (j.up == up && j.left == left && j.right == right && j.down == down) return i;
  }
  return -1;
}

struct Strip {
  int world;
  BlockKind kind;
  const char* name;
};

const Strip kStrips[] = {
    {0, BlockKind::kBlock, "desert Block"},       {0, BlockKind::kBlock2, "desert Block2"},
    {0, BlockKind::kConcrete, "desert Concrete"}, {1, BlockKind::kBlock, "ruins Block"},
    {1, BlockKind::kBlock2, "ruins Block2"},      {1, BlockKind::kConcrete, "ruins Concrete"},
    {2, BlockKind::kBlock, "cave Block"},         {2, BlockKind::kBlock2, "cave Block2"},
    {2, BlockKind::kConcrete, "cave Concrete"},
};

// The colour steps along a cell edge, one per pixel of the edge: a seam is a step most of the
// edge shares; the grain of a texture gives small steps with here and there a speck.
void ExpectNoSeam(std::vector<int> steps, const std::string& where) {
  std::sort(steps.begin(), steps.end());
  EXPECT_LE(steps[steps.size() / 2], 10) << where;
  EXPECT_LE(steps[steps.size() * 9 / 10], 40) << where;
}

TEST(BlockFramesTest, FramesFollowTheLevelMapsNeighbourTable) {
  EXPECT_EQ(FrameOf(false, false, false, false), 0);
  EXPECT_EQ(FrameOf(true, false, false, false), 1);
  EXPECT_EQ(FrameOf(false, false, true, false), 2);
  EXPECT_EQ(FrameOf(false, false, false, true), 3);
  EXPECT_EQ(FrameOf(false, true, false, false), 4);
  EXPECT_EQ(FrameOf(false, true, true, false), 9);
  EXPECT_EQ(FrameOf(true, false, false, true), 10);
  EXPECT_EQ(FrameOf(true, true, true, true), 15);
}

TEST(BlockFramesTest, JoinedSidesMeetWithoutASeam) {
  for (const Strip& s : kStrips) {
    const Image strip = DrawBlockFrames(s.world, s.kind);
    ASSERT_EQ(strip.width, kCell * kBlockFrames) << s.name;
    ASSERT_EQ(strip.height, kCell) << s.name;
    for (int a = 0; a < kBlockFrames; ++a) {
      const BlockJoins ja = JoinsOfFrame(a);
      // A joined side looks the same whatever the other sides do, so every frame joined on
      // the right ends like the plain run with its top and bottom, and so on round.
      if (ja.right) {
        const int run = FrameOf(ja.up, true, true, ja.down);
        for (int y = 0; y < kCell; ++y) {
          for (int x = kCell - 4; x < kCell; ++x) {
            ASSERT_EQ(Pixel(strip, a, x, y), Pixel(strip, run, x, y))
                << s.name << " frame " << a << " at " << x << "," << y;
          }
        }
      }
      if (ja.left) {
        const int run = FrameOf(ja.up, true, true, ja.down);
        for (int y = 0; y < kCell; ++y) {
          for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(Pixel(strip, a, x, y), Pixel(strip, run, x, y))
                << s.name << " frame " << a << " at " << x << "," << y;
          }
        }
      }
      if (ja.down) {
        const int column = FrameOf(true, ja.left, ja.right, true);
        for (int y = kCell - 4; y < kCell; ++y) {
          for (int x = 0; x < kCell; ++x) {
            ASSERT_EQ(Pixel(strip, a, x, y), Pixel(strip, column, x, y))
                << s.name << " frame " << a << " at " << x << "," << y;
          }
        }
      }
      if (ja.up) {
        const int column = FrameOf(true, ja.left, ja.right, true);
        for (int y = 0; y < 4; ++y) {
          for (int x = 0; x < kCell; ++x) {
            ASSERT_EQ(Pixel(strip, a, x, y), Pixel(strip, column, x, y))
                << s.name << " frame " << a << " at " << x << "," << y;
          }
        }
      }
    }
    // And a run continues into itself: the last column of one cell flows into the first
    // column of the next, the bottom row into the top row of the cell below. The grain may put
    // a speck on either side, but a seam would show along the whole edge.
    for (bool up : {false, true}) {
      for (bool down : {false, true}) {
        const int run = FrameOf(up, true, true, down);
        std::vector<int> steps;
        for (int y = 0; y < kCell; ++y) {
          const uint32_t end = Pixel(strip, run, kCell - 1, y);
          const uint32_t start = Pixel(strip, run, 0, y);
          EXPECT_EQ(Alpha(end), Alpha(start)) << s.name << " run " << run << " row " << y;
          steps.push_back(ChannelStep(end, start));
        }
        ExpectNoSeam(steps, std::string(s.name) + " run " + std::to_string(run));
      }
    }
    for (bool left : {false, true}) {
      for (bool right : {false, true}) {
        const int column = FrameOf(true, left, right, true);
        std::vector<int> steps;
        for (int x = 0; x < kCell; ++x) {
          const uint32_t end = Pixel(strip, column, x, kCell - 1);
          const uint32_t start = Pixel(strip, column, x, 0);
          EXPECT_EQ(Alpha(end), Alpha(start)) << s.name << " column " << column << " x " << x;
          steps.push_back(ChannelStep(end, start));
        }
        ExpectNoSeam(steps, std::string(s.name) + " column " + std::to_string(column));
      }
    }
  }
}

TEST(BlockFramesTest, OpenSidesEndClearAndJoinedSidesAreSolid) {
  for (const Strip& s : kStrips) {
    const Image strip = DrawBlockFrames(s.world, s.kind);
    for (int f = 0; f < kBlockFrames; ++f) {
      const BlockJoins j = JoinsOfFrame(f);
      for (int i = 0; i < kCell; ++i) {
        // Each border pixel with the sides it lies on.
        struct Border {
          int x, y;
          bool onOpen, onJoined;
        };
        auto side = [](bool joined, bool& open, bool& solid) {
          if (joined) {
            solid = true;
          } else {
            open = true;
          }
        };
        for (Border b : {Border{i, 0, false, false}, Border{i, kCell - 1, false, false},
                         Border{0, i, false, false}, Border{kCell - 1, i, false, false}}) {
          if (b.y == 0) side(j.up, b.onOpen, b.onJoined);
          if (b.y == kCell - 1) side(j.down, b.onOpen, b.onJoined);
          if (b.x == 0) side(j.left, b.onOpen, b.onJoined);
          if (b.x == kCell - 1) side(j.right, b.onOpen, b.onJoined);
          const int alpha = Alpha(Pixel(strip, f, b.x, b.y));
          if (b.onOpen) {
            EXPECT_EQ(alpha, 0) << s.name << " frame " << f << " at " << b.x << "," << b.y;
          } else {
            EXPECT_EQ(alpha, 255) << s.name << " frame " << f << " at " << b.x << "," << b.y;
          }
        }
      }
      // Inside the clear margin a block is solid: no see-through patches in its body.
      for (int y = 3; y < kCell - 3; ++y) {
        for (int x = 3; x < kCell - 3; ++x) {
          ASSERT_EQ(Alpha(Pixel(strip, f, x, y)), 255) << s.name << " frame " << f;
        }
      }
    }
  }
}

TEST(BlockFramesTest, TheThreeKindsOfAWorldLookDifferent) {
  for (int world = 0; world < 3; ++world) {
    const Image block = DrawBlockFrames(world, BlockKind::kBlock);
    const Image block2 = DrawBlockFrames(world, BlockKind::kBlock2);
    const Image concrete = DrawBlockFrames(world, BlockKind::kConcrete);
    auto mean = [](const Image& strip) {
      long r = 0, g = 0, b = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const uint32_t p = Pixel(strip, 15, x, y);
          r += (p >> 16) & 0xFF;
          g += (p >> 8) & 0xFF;
          b += p & 0xFF;
        }
      }
      const long n = kCell * kCell;
      return std::array<long, 3>{r / n, g / n, b / n};
    };
    auto distance = [](const std::array<long, 3>& a, const std::array<long, 3>& b) {
      return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // Told apart at a glance: the average colours of the plain runs lie far apart.
    EXPECT_GT(distance(mean(block), mean(block2)), 60) << "world " << world;
    EXPECT_GT(distance(mean(block), mean(concrete)), 60) << "world " << world;
    EXPECT_GT(distance(mean(block2), mean(concrete)), 60) << "world " << world;
  }
}

TEST(LadderAndBarTest, StackedPiecesJoinAtTheirSharedEdges) {
  for (int world = 0; world < 3; ++world) {
    const Image ladder = DrawLadder(world);
    ASSERT_EQ(ladder.width, kCell);
    ASSERT_EQ(ladder.height, kCell);
    // A ladder cell's top row is its bottom row, so a ladder of many cells is one ladder; and
    // both rails reach the edges.
    int rails = 0;
    for (int x = 0; x < kCell; ++x) {
      EXPECT_EQ(ladder.At(x, 0), ladder.At(x, kCell - 1)) << "world " << world << " x " << x;
      if (Alpha(ladder.At(x, 0)) == 255 && (x == 0 || Alpha(ladder.At(x - 1, 0)) < 255)) ++rails;
    }
    EXPECT_EQ(rails, 2) << "world " << world;
    // One bar cell is exactly the second cell of a bar two cells long: bars side by side run
    // on as one bar.
    const Image bar = DrawHBar(world, kCell, kCell);
    const Image longBar = DrawHBar(world, 2 * kCell, kCell);
    int solidRows = 0;
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        ASSERT_EQ(bar.At(x, y), longBar.At(kCell + x, y))
            << "world " << world << " at " << x << "," << y;
      }
      if (Alpha(bar.At(0, y)) == 255) ++solidRows;
    }
    EXPECT_GE(solidRows, 4) << "world " << world;
  }
}

}  // namespace
}  // namespace vantrel::assetgen
