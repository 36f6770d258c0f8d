// A bonus that pops up on a drop cell once the last gem is taken: a life, or score of the
// world's three kinds.
#pragma once

#include "actors/collide_rect.h"
#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

constexpr int kLifeBonus = 0;  // kinds 1..9 are the score bonuses

class Bonus : public GameObject {
 public:
  // Feet on `feet`, its reference point `height` above; it shows itself after `delay` ticks.
  Bonus(WorldContext& context, const ObjectAssets& assets, double x, double feet, double vy,
        int height, double delay, int kind);

  // Takes its life and fall values; a bonus dropped with no speed stands on its floor and grows
  // in from nothing. Returns 0.
  int Init() override;
  // Waits out its delay, grows in, falls to its floor if it is in the air, and shrinks away
  // once taken or when its life is over; then it is finished.
  void Update() override;
  // Its light behind, then its own picture.
  void Render() override;

  int Kind;
  double x;
  double posy_ground;
  double y;  // reference point: posy_ground - Height
  int Height;
  double vy;  // pixels per tick
  bool OnGround = false;
  bool Available = true;  // not yet taken
  double DrawScale = 0;
  double Delay;                    // ticks before it shows
  double Life = 0;                 // ticks it stays once shown
  bool AppearEffectShown = false;  // the world's glitter when it shows
  double GlowAngle;                // radians
  CollideRect Rect;

 private:
  void Fall(double dt);

  WorldContext& context_;
  const ObjectAssets& assets_;
  double vy_maxfall_ = 0;  // the hero's fall values: pixels per tick
  double vy_fall_ = 0;     // per tick
  Animation animation_;    // of its kind
  Animation light_;
};

}  // namespace vantrel
