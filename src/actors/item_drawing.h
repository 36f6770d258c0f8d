// What the items and collectibles share: their animations' random start, the one call that
// advances (drawing pass off) or draws (on) an animation at a world position, the light glow
// behind pickups, bonuses and exits, and sounds panned by where the item lies.
#pragma once

#include "audio/sound_effects.h"
#include "level/object_sprites.h"

namespace platform {
class GameRandom;
}

namespace vantrel {

struct WorldContext;

// A copy of the sprite's animation starting on a random frame, so that items of one kind do not
// all move in step. An animation without frames (not loaded) starts on frame 0.
Animation RandomStart(const AnimatedSprite& sprite, platform::GameRandom& random);

// Whether a one-shot animation has reached its last frame.
inline bool Finished(const Animation& animation) {
  return animation.currentFrame >= animation.frameCount;
}

// With the drawing pass off: advances the animation by the step. On: draws its frame centred on
// the world point (x, y), opaque white, scaled by `scale`, without advancing it.
void StepOrDraw(const WorldContext& context, const SpriteSheet& sheet, Animation& animation,
                double x, double y, bool loop, double scale = 1);

// The same for a light drawn as a glow (it brightens what lies beneath), bilinear, rotated by
// `rotation` radians. Leaves ordinary transparency set afterwards.
void StepOrDrawGlow(const WorldContext& context, const SpriteSheet& sheet, Animation& animation,
                    double x, double y, double scale, double rotation = 0);

// Plays the effect panned by the source's x against the view's centre.
void PlayPanned(const WorldContext& context, SoundEffect effect, double x, bool loop = false);

}  // namespace vantrel
