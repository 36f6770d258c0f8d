// The tombstone that falls on a hero crushed by a closing hole; once settled it ends the life.
#pragma once

#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct WorldContext;

constexpr double kTombstoneRestTime = 50;  // ticks it stays after its animation has played

class Tombstone : public GameObject {
 public:
  // Above the hole cell (column, row) the hero died in.
  Tombstone(WorldContext& context, const ObjectAssets& assets, int column, int row);

  // Falls by Hero.ini [RIP] gravity onto its resting line, shaking the screen when it lands;
  // once rested its animation plays once, then the rest timer runs out and it is Finished.
  void Update() override;
  // Drawn with shake slot 0 in force; the animation advances only once it rests.
  void Render() override;

  double x;
  double y;
  double RestLine;     // y where it comes to rest
  double vy = 2;       // pixels per tick
  double Opacity = 0;  // 0..255, growing by 10 per tick
  double RestTimer = kTombstoneRestTime;
  bool Rested = false;
  bool Finished = false;  // settled and shown: the world restarts the level or ends the game

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  Animation animation_;
};

}  // namespace vantrel
