// Drawing the level map's three layers from the camera.
#include <algorithm>
#include <cmath>

#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world_camera.h"

namespace vantrel {

namespace {

constexpr int kMapShakeSlot = 0;
constexpr int kOffScreenMargin = 40;  // pixels: a cell this far off the screen may still show
constexpr int kGlintWaitMin = 180;    // ticks between a glint's flashes
constexpr int kGlintWaitMax = 600;
// Where the end knobs sit against their ladder or bar cell's top-left corner, in pixels.
constexpr int kLadderTopKnobY = -20;
constexpr int kLadderBottomKnobY = 18;
constexpr int kBarLeftKnobX = -6;
constexpr int kBarRightKnobX = 30;
constexpr int kBarKnobY = 1;

uint32_t WhiteWithOpacity(double opacity) {
  // Like every particle: the opacity's whole part, its low eight bits, becomes the alpha.
  const auto alpha = static_cast<uint32_t>(static_cast<int>(opacity)) & 0xFFu;
  return alpha << 24 | 0xFFFFFFu;
}

// The source rectangle of a frame of a block picture, from `top` down to the cell's bottom.
void FrameSource(int frame, int top, int32_t source[4]) {
  source[0] = frame * kCellSize;
  source[1] = top;
  source[2] = frame * kCellSize + kCellSize;
  source[3] = kCellSize;
}

}  // namespace

void LevelMap::RenderLayer(int layer) {
  if (context_ == nullptr) return;
  Renderer& renderer = context_->renderer;
  renderer.BeginShake(kMapShakeSlot);
  // The scenery runs on behind the status panel; the level's own pieces stop at its top edge.
  const int clip = renderer.ClipBottom();
  if (layer != 0) renderer.SetClipBottom(kStatusPanelTop);
  switch (layer) {
    case 0:
      DrawSky();
      break;
    case 1:
      DrawLaddersAndBars();
      break;
    case 2:
      DrawBlocks();
      DrawGlints();
      DrawHoles();
      break;
    default:
      break;
  }
  renderer.SetClipBottom(clip);
  renderer.EndShake();
}

bool LevelMap::CellOnScreen(int column, int row, int& x, int& y) const {
  const GameState& game = context_->game;
  const Renderer& renderer = context_->renderer;
  x = column * kCellSize - static_cast<int>(game.CameraX);
  y = row * kCellSize - static_cast<int>(game.CameraY);
  return x > -kOffScreenMargin && x < renderer.ScreenWidth() + kOffScreenMargin &&
         y > -kOffScreenMargin && y < renderer.ScreenHeight() + kOffScreenMargin;
}

void LevelMap::DrawPicture(const Texture& picture, double x, double y, const int32_t* source) {
  if (picture.texture == 0) return;
  context_->renderer.DrawSprite(picture, x, y, 0, 0, 0xFFFFFFFF, nullptr, source);
}

void LevelMap::DrawSky() {
  const GameState& game = context_->game;
  // The view may rise a little above the world's top row; the scenery's top edge stays at the
  // screen's top edge then, so that no gap opens above it.
  const double skyY = std::max(0.0, game.CameraY);
  const double backX = -game.CameraX / 8;
  const double backY = -skyY / 6;
  const double frontX = -game.CameraX / 4;
  const double frontY = -skyY / 3;
  // Without clouds nothing in the sky moves but the camera: while it stands still, the sky drawn
  // last time is put back in one copy instead of two full-screen pictures drawn again.
  const bool still = !HasClouds();
  const Texture& back = pictures_.backBackground;
  const Renderer::LayerKey key{static_cast<double>(pictures_.frontBackground.texture), frontX,
                               frontY};
  Renderer& renderer = context_->renderer;
  if (still && renderer.ReuseLayer(key, back, backX, backY)) return;
  DrawPicture(back, backX, backY);
  DrawClouds();
  DrawFrontBackground(frontX, frontY);
  if (still) renderer.KeepLayer(key, back, backX, backY);
}

void LevelMap::DrawFrontBackground(double x, double y) {
  const Texture& front = pictures_.frontBackground;
  Renderer& renderer = context_->renderer;
  // Its top rows are open sky, transparent throughout: the screen rows that show only them are
  // left out, which gives the same picture for far fewer pixels filled.
  const double top = y + renderer.Shake(kMapShakeSlot).dy + front.clearAbove;
  const int clip = renderer.ClipTop();
  renderer.SetClipTop(std::max(clip, static_cast<int>(std::floor(top))));
  DrawPicture(front, x, y);
  renderer.SetClipTop(clip);
}

void LevelMap::DrawClouds() {
  const GameState& game = context_->game;
  const double step = context_->shell.FrameStep;
  Renderer& renderer = context_->renderer;
  for (int k = 0; k < CloudSky::kLayers; ++k) {
    for (Cloud& cloud : sky_.Lists()[k]) {
      const float scale[2] = {static_cast<float>(cloud.scale), static_cast<float>(cloud.scale)};
      // Scaled down, the clouds are sampled smoothly.
      renderer.DrawAnimationFrame(pictures_.clouds[k], cloud.animation, cloud.x - game.CameraX / 4,
                                  cloud.y - game.CameraY / cloud.parallax, step, 1, 1, -1, 0, 1, 1,
                                  WhiteWithOpacity(cloud.opacity), nullptr, scale, nullptr, 0, 1);
    }
  }
}

template <class Draw>
void LevelMap::ForEachCellOnScreen(Draw draw) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      int x = 0;
      int y = 0;
      if (CellOnScreen(column, row, x, y)) draw(column, row, x, y);
    }
  }
}

void LevelMap::DrawLaddersAndBars() {
  ForEachCellOnScreen([this](int column, int row, int x, int y) {
    const LevelGrids& grids = context_->grids;
    const int code = grids.Level[CellIndex(column, row)];
    if (code == kTileLadder) {
      DrawPicture(pictures_.ladder, x, y);
      if (LevelAt(grids, column, row - 1) != kTileLadder) {
        DrawPicture(pictures_.ladderKnob, x, y + kLadderTopKnobY);
      }
      if (LevelAt(grids, column, row + 1) != kTileLadder) {
        DrawPicture(pictures_.ladderKnob, x, y + kLadderBottomKnobY);
      }
    } else if (code == kTileHBar) {
      DrawPicture(pictures_.bar, x, y);
      if (LevelAt(grids, column - 1, row) != kTileHBar) {
        DrawPicture(pictures_.barKnob, x + kBarLeftKnobX, y + kBarKnobY);
      }
      if (LevelAt(grids, column + 1, row) != kTileHBar) {
        DrawPicture(pictures_.barKnob, x + kBarRightKnobX, y + kBarKnobY);
      }
    }
  });
}

void LevelMap::DrawBlocks() {
  ForEachCellOnScreen([this](int column, int row, int x, int y) {
    const int index = CellIndex(column, row);
    const int code = context_->grids.Level[index];
    if (code < kTileBlock || code > kTileFalseBlock) return;
    // Ice and false blocks look like ordinary blocks; the glints set ice apart.
    const Texture& picture = code == kTileBlock2     ? pictures_.block2
                             : code == kTileConcrete ? pictures_.concrete
                                                     : pictures_.block;
    int32_t source[4];
    FrameSource(tileFrames_[index], 0, source);
    DrawPicture(picture, x, y, source);
  });
}

void LevelMap::DrawGlints() {
  const GameState& game = context_->game;
  const double step = context_->shell.FrameStep;
  Renderer& renderer = context_->renderer;
  for (IceGlint& glint : glints_) {
    const SpriteSheet& sheet = pictures_.ice[glint.sheet == 1 ? 1 : 0];
    const double x = glint.x - game.CameraX;
    const double y = glint.y - game.CameraY;
    glint.waitTimer -= step;
    if (glint.waitTimer > 0) {
      // Between flashes the glint rests on its current frame.
      renderer.DrawAnimationFrame(sheet, glint.animation, x, y, 0, 1, 0, -1, 0, 1, 1);
      continue;
    }
    glint.waitTimer = 0;
    renderer.DrawAnimationFrame(sheet, glint.animation, x, y, step, 1, 0, -1, 0, 1, 1);
    if (glint.animation.currentFrame >= glint.animation.frameCount) {
      glint.animation.currentFrame = 0;
      glint.waitTimer = RandomRange(kGlintWaitMin, kGlintWaitMax, 1, context_->random);
    }
  }
}

void LevelMap::DrawHoles() {
  for (const HoleRecord& hole : context_->game.Holes) {
    if (hole.savedTile != kTileBlock && hole.savedTile != kTileBlock2) continue;
    if (!InGrid(hole.column, hole.row)) continue;
    int x = 0;
    int y = 0;
    if (!CellOnScreen(hole.column, hole.row, x, y)) continue;
    // The block sinks into its cell: what is not yet dug away shows, cut off at the cell's bottom.
    const int depth = std::clamp(static_cast<int>(hole.depth), 0, kCellSize);
    if (depth == kCellSize) continue;
    int32_t source[4];
    FrameSource(tileFrames_[CellIndex(hole.column, hole.row)], depth, source);
    DrawPicture(hole.savedTile == kTileBlock ? pictures_.block : pictures_.block2, x, y + depth,
                source);
  }
}

}  // namespace vantrel
