// The player's figure: its place in the level, its movement and life cycle flags, and what the
// world reads and writes of it each step.
#pragma once

#include <array>

#include "actors/collide_rect.h"
#include "actors/object_params.h"
#include "audio/sound_effects.h"
#include "input/bindings.h"
#include "level/game_object.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct AnimatedSprite;
struct WorldContext;

constexpr double kHeroAppearDelay = 45;   // ticks between placing and the appear animation
constexpr double kHeroTrapTime = 120;     // ticks a trap holds the hero before the restart
constexpr double kHeroItemCooldown = 60;  // ticks between two item requests

// The hero's pictures that follow its facing: each has a left and a right state.
enum class HeroAnimation {
  kRun,
  kStandGround,
  kStandLadder,
  kStandHBar,
  kFall,
  kClimbSide,
  kClimbUp,
  kClimbDown,
  kScramble,
  kCount
};
// The three digs, in the order of Hero::DigAnimationFrames.
enum class HeroDig { kGround, kLadder, kHBar };

class Hero : public GameObject {
 public:
  // Plays with `bindings`, which must outlive the hero.
  Hero(WorldContext& context, const ObjectAssets& assets, const GameBindings& bindings);

  // One step: appearing and teleports, the controls (only while supported), exit, trap and dig
  // bookkeeping, then the physics. A step of length 0 does nothing.
  void Update() override;
  // Advances the chosen animation by the step (drawing pass off) or draws it at the hero's screen
  // place (on). The walk cycles advance only with the actions that move the hero.
  void Render() override;

  // At every level (re)start: alive, appearing, centred in the cell with its feet on the cell's
  // floor line, every animation fresh, the values of Hero.ini copied. Clears Invulnerable and
  // HeroDying and sets HeroNotMoved.
  void Place(int column, int row);
  // Also for teleports: x and feet, standing, and the chase target on the new place.
  void SetPosition(double x, double feet);
  // One control action: the player's, or a test's.
  void DoAction(HeroAction action);

  // Whether any of the three dig animations has passed `frame` (the hole is made then).
  bool DigPassedFrame(int frame) const;
  // The exit animation has played to its last frame: the level is won.
  bool ExitAnimationDone() const;
  void SetTeleportFrame(double frame) { teleport_.currentFrame = frame; }
  double TeleportFrame() const { return teleport_.currentFrame; }
  // The column of x and the body row (the row of feet - 20): where items are placed.
  int Column() const;
  int BodyRow() const;

  // Replaces an animation's descriptor and state, both facings (tests; pictures loaded late).
  void SetAnimation(HeroAnimation which, const Animation& animation);
  void SetDigAnimation(HeroDig which, const Animation& animation);
  void SetSpecialAnimations(const Animation& appear, const Animation& exit,
                            const Animation& teleport);
  const Animation& AnimationState(HeroAnimation which, bool left) const;

  double x = 0;
  double posy_ground = 0;
  double y = 0;  // reference point: posy_ground - Height
  double previousX = 0;
  double previousY = 0;
  double vx = 0;  // pixels per tick, this step only
  double vy = 0;  // pixels per tick, downward positive
  int column = 0;
  int row = 0;  // the foot row (of feet - 1)
  int groundLine = 0;
  int ceilingLine = 0;
  int Height = 3;
  CollideRect Rect;
  bool OnGround = true;
  bool OnLadder = false;
  bool OnHBar = false;
  bool HeadBumped = false;
  bool InputLocked = false;
  bool MovingLeft = false;
  bool MovingRight = false;
  bool FacingLeft = false;
  bool ClimbingUp = false;
  bool ClimbingDown = false;
  bool MouseWalk = false;  // the left mouse button is held: walk toward the cursor
  HeroParams Params;       // Hero.ini [HERO], copied at every placing

  bool Dead = false;  // the hero has died and stops moving (not the object's dead flag)
  double Fade = 1;    // drawing scale; a dead hero is drawn until it has shrunk to 0
  double Opacity = 255;
  bool Appearing = false;
  double AppearDelay = kHeroAppearDelay;
  bool AppearSoundPlayed = false;
  double SparkleTimer = 0;  // ticks to the next sparkle while appearing
  bool DigLeft = false;
  bool DigRight = false;
  bool DigConfirmed = false;                             // the running dig will make a hole
  std::array<double, 3> DigAnimationFrames = {0, 0, 0};  // Dig_Ground, Dig_Ladder, Dig_HBar
  bool Exiting = false;
  bool ItemRequest = false;  // the player asked to use the held item
  double ItemCooldown = 0;   // ticks until the next request is taken
  bool Teleporting = false;
  bool Vanishing = false;       // fading out at the entrance (else reappearing at the exit)
  bool EntranceMarked = false;  // the entrance has reacted to this teleport
  bool HeldByTrap = false;
  double TrapTimer = kHeroTrapTime;
  bool LandingDustRequest = false;  // read and cleared by the world

 private:
  // Steps of Update (hero_actions.cpp).
  void StepAppearing(double dt);
  void StepTeleport();
  void StepExit(double dt);
  void StepTrap(double dt);
  void StepDig(double dt);
  void Dig(bool left);
  bool MayUseItem() const;
  void RequestItem();
  // Controls (hero_controls.cpp).
  void ReadMouse();
  void ReadControls(double dt);
  void MouseWalkActions();
  // Movement (hero_physics.cpp).
  void Physics(double dt);
  void Land();
  void RunAction(bool left, double dt);
  void UpAction(double dt);
  void DownAction(double dt);
  void RecomputeCell();
  void UpdateRect();
  void SyncY() { y = posy_ground - Height; }
  int CellCode(int c, int r) const;
  // Animations (hero_render.cpp).
  struct Choice;
  Choice ChooseAnimation();
  Animation& Facing(HeroAnimation which);
  void AdvanceWalk(HeroAnimation which, double dt);
  void ResetAnimations();
  const AnimatedSprite& SpriteOf(HeroAnimation which) const;
  void Play(SoundEffect effect);
  void Stop(SoundEffect effect);

  WorldContext& context_;
  const ObjectAssets& assets_;
  const GameBindings& bindings_;
  std::array<Animation, static_cast<int>(HeroAnimation::kCount)> left_{};
  std::array<Animation, static_cast<int>(HeroAnimation::kCount)> right_{};
  std::array<Animation, 3> digs_{};  // descriptors; their positions are DigAnimationFrames
  Animation appear_;
  Animation teleport_;
  Animation exit_;
  Animation trapCatch_;
  int teleportCode_ = 0;  // the entrance the running teleport started from
};

}  // namespace vantrel
