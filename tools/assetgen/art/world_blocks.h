// The level map's building pieces of each world: the three kinds of blocks in their 16 joined
// frames, ladders, hand bars and their end knobs, and the glints on ice.
#pragma once

#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

enum class BlockKind { kBlock, kBlock2, kConcrete };

// Which neighbours a block frame is joined to; the level map picks the frame from them.
struct BlockJoins {
  bool up = false;
  bool left = false;
  bool right = false;
  bool down = false;
};
BlockJoins JoinsOfFrame(int frame);  // frame 0..15

inline constexpr int kBlockSize = 40;  // pixels, one cell
inline constexpr int kBlockFrames = 16;

// The 16 frames of one kind of block of a world, side by side (640 by 40). A joined side runs
// to the frame's edge with a texture that repeats every cell, so joined blocks meet without a
// seam; an open side has the outline, with a clear pixel outside it.
Image DrawBlockFrames(int world, BlockKind kind);

Image DrawLadder(int world);      // 40 by 40, rails to the top and bottom edges
Image DrawLadderKnob(int world);  // 40 by 20, the rail tops above a ladder's top cell
Image DrawHBar(int world, int width, int height);
Image DrawHBarKnob(int world, int width, int height);

// A glint sweeping over an ice cell; the two variants differ in where the sparkle sits.
Image DrawIceGlint(const SpriteDeclaration& sprite, int variant);

}  // namespace vantrel::assetgen
