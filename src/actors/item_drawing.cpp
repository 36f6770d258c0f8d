// What the items and collectibles share.
#include "actors/item_drawing.h"

#include "audio/sound_system.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Steps and draws item animations through one renderer call, where the drawing pass decides which
// of the two happens. StepOrDraw and StepOrDrawGlow both go through the local Render and differ in
// blending, rotation and filter. World positions become screen positions by subtracting the
// camera.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr double kViewHalfWidth = 400;  // pixels from the view's left edge to its centre

void Render(const WorldContext& context, const SpriteSheet& sheet, Animation& animation, double x,
            double y, bool loop, double scale, double rotation, int filter) {
  const GameState& game = context.game;
  // Only drawing is skipped: with the pass off, an item at scale 0 still advances, so its
  // animation can finish.
  if (game.DrawingPass && scale <= 0) return;  // nothing to see
  const double dt = game.DrawingPass ? 0 : game.StepTicks;
  const float scales[2] = {static_cast<float>(scale), static_cast<float>(scale)};
  context.renderer.DrawAnimationFrame(sheet, animation, x - game.CameraX, y - game.CameraY, dt,
                                      game.DrawingPass ? 1 : 0, loop ? 1 : 0, -1, 0, 1, 1,
                                      kOpaqueWhite, nullptr, scales, nullptr,
                                      static_cast<float>(rotation), filter);
}

}  // namespace

Animation RandomStart(const AnimatedSprite& sprite, platform::GameRandom& random) {
  Animation animation = sprite.animation;
  // The test also prevents a remainder by zero. With 8 frames, a random 19 starts on frame 3.
  animation.currentFrame = animation.frameCount > 0 ? random.Next() % animation.frameCount : 0;
  return animation;
}

void StepOrDraw(const WorldContext& context, const SpriteSheet& sheet, Animation& animation,
                double x, double y, bool loop, double scale) {
  Render(context, sheet, animation, x, y, loop, scale, 0, 0);
}

void StepOrDrawGlow(const WorldContext& context, const SpriteSheet& sheet, Animation& animation,
                    double x, double y, double scale, double rotation) {
  Renderer& renderer = context.renderer;
  if (context.game.DrawingPass) renderer.SetBlend(kGlowBlend);
  Render(context, sheet, animation, x, y, true, scale, rotation, 1);
  // Reset in both passes, and also after Render returned early for a scale of 0, so the glow blend
  // does not leak into later drawing.
  renderer.SetBlend(kNormalBlend);
}

void PlayPanned(const WorldContext& context, SoundEffect effect, double x, bool loop) {
  // Negative means left of the view's centre: with CameraTargetX at 200 the centre is 600, and a
  // source at 450 gives -150.
  const int offset = static_cast<int>(x - (context.game.CameraTargetX + kViewHalfWidth));
  context.sound.PlayEffect(effect, loop, offset, kPositionalPanDivisor, true);
}

}  // namespace vantrel
