// The player's figure: its place in the level, its life cycle flags and what the world reads and
// writes of it each step.
#pragma once

#include <array>

#include "actors/collide_rect.h"
#include "render/texture.h"
#include "world/game_object.h"

namespace vantrel {

class ObjectAssets;
struct GameBindings;
struct WorldContext;

constexpr double kHeroAppearDelay = 45;  // ticks between placing and the appear animation
constexpr double kHeroTrapTime = 120;    // ticks a trap holds the hero before the restart

class Hero : public GameObject {
 public:
  // Plays with `bindings`, which must outlive the hero.
  Hero(WorldContext& context, const ObjectAssets& assets, const GameBindings& bindings);

  void Update() override;
  void Render() override;

  // At every level (re)start: alive, appearing, centred in the cell with its feet on the cell's
  // floor line. Clears Invulnerable and HeroDying and sets HeroNotMoved.
  void Place(int column, int row);
  // Also for teleports: x and feet, standing, and the chase target on the new place.
  void SetPosition(double x, double feet);

  // Whether any of the three dig animations has passed `frame` (the hole is made then).
  bool DigPassedFrame(int frame) const;
  // The exit animation has played to its last frame: the level is won.
  bool ExitAnimationDone() const;
  void SetTeleportFrame(double frame) { teleport_.currentFrame = frame; }
  double TeleportFrame() const { return teleport_.currentFrame; }
  // The column of x and the body row (the row of feet - 20): where items are placed.
  int Column() const;
  int BodyRow() const;

  double x = 0;
  double posy_ground = 0;
  double y = 0;  // reference point: posy_ground - Height
  double previousX = 0;
  double previousY = 0;
  double vx = 0;
  double vy = 0;
  int column = 0;
  int row = 0;  // the foot row (of feet - 1)
  int Height = 3;
  CollideRect Rect;
  bool OnGround = true;
  bool OnLadder = false;
  bool OnHBar = false;

  bool Dead = false;  // the hero has died and stops moving (not the object's dead flag)
  double Fade = 1;    // drawing scale; a dead hero is drawn until it has shrunk to 0
  bool Appearing = false;
  double AppearDelay = kHeroAppearDelay;
  double SparkleTimer = 0;  // ticks to the next sparkle while appearing
  bool DigLeft = false;
  bool DigRight = false;
  bool DigConfirmed = false;                             // the running dig will make a hole
  std::array<double, 3> DigAnimationFrames = {0, 0, 0};  // Dig_Ground, Dig_Ladder, Dig_HBar
  bool Exiting = false;
  bool ItemRequest = false;  // the player asked to use the held item
  bool Teleporting = false;
  bool Vanishing = false;       // fading out at the entrance (else reappearing at the exit)
  bool EntranceMarked = false;  // the entrance has reacted to this teleport
  bool HeldByTrap = false;
  double TrapTimer = kHeroTrapTime;
  bool LandingDustRequest = false;  // read and cleared by the world

 private:
  WorldContext& context_;
  const ObjectAssets& assets_;
  const GameBindings& bindings_;
  Animation teleport_;
  Animation exit_;
};

}  // namespace vantrel
