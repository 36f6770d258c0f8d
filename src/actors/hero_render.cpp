// Which picture the hero shows, advancing it with the step and drawing it at its screen place.
#include <algorithm>

#include "actors/hero.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Picks one picture from the hero's state flags, then advances it when the drawing pass is off or
// draws it when it is on. The walk cycles are the exception: the movement actions advance them
// through AdvanceWalk, and Render only shows them. The frames advanced here also drive the life
// cycle, because StepAppearing, StepTeleport and StepDig compare them with the frame count to end
// their phases. Dig positions are kept in DigAnimationFrames, the other positions in the animation
// states themselves.
constexpr double kScreenCentreX = 400;  // pixels: the view centre the hero is drawn around
constexpr double kScreenCentreY = 300;

std::size_t Index(HeroAnimation which) {
  return static_cast<std::size_t>(which);
}

}  // namespace

// The picture of this step: one of the facing animations, a dig, or one of the single ones.
struct Hero::Choice {
  enum Kind { kNothing, kFacing, kDig, kAppear, kTeleport, kExit } kind = kNothing;
  // Read only when kind is kFacing, as dig is only for kDig; otherwise the defaults mean nothing.
  HeroAnimation facing = HeroAnimation::kStandGround;
  HeroDig dig = HeroDig::kGround;
  bool walk = false;  // advanced by the actions, not by Render
};

// The order of the tests is the priority: appearing, teleport, fall, exit, then what supports the
// hero. On each support a dig comes before movement, and the last lines are reached only on a
// ladder.
Hero::Choice Hero::ChooseAnimation() {
  Choice choice;
  const bool digging = DigLeft || DigRight;
  const bool moving = MovingLeft || MovingRight;
  auto facing = [&](HeroAnimation which, bool walk) {
    choice.kind = Choice::kFacing;
    choice.facing = which;
    choice.walk = walk;
    return choice;
  };
  auto dig = [&](HeroDig which) {
    choice.kind = Choice::kDig;
    choice.dig = which;
    return choice;
  };
  if (Appearing) {
    // Until the delay is below 0 the kind stays kNothing and the hero is invisible. From 45, steps
    // of one tick reach 0 on the 45th and turn negative on the 46th.
    if (AppearDelay < 0) choice.kind = Choice::kAppear;
    return choice;
  }
  if (Teleporting) {
    choice.kind = Choice::kTeleport;
    return choice;
  }
  // Physics sets OnGround together with OnLadder, so a climbing hero gets past this test.
  if (!OnGround) return facing(HeroAnimation::kFall, false);
  if (Exiting) {
    choice.kind = Choice::kExit;
    return choice;
  }
  if (OnHBar) {
    if (digging) return dig(HeroDig::kHBar);
    return moving ? facing(HeroAnimation::kScramble, true)
                  : facing(HeroAnimation::kStandHBar, false);
  }
  if (!OnLadder) {
    if (digging) return dig(HeroDig::kGround);
    return moving ? facing(HeroAnimation::kRun, true) : facing(HeroAnimation::kStandGround, false);
  }
  if (digging) return dig(HeroDig::kLadder);
  // Sideways wins over up and down when one step set both, as mouse walking can.
  if (moving) return facing(HeroAnimation::kClimbSide, true);
  if (ClimbingUp) return facing(HeroAnimation::kClimbUp, true);
  if (ClimbingDown) return facing(HeroAnimation::kClimbDown, true);
  return facing(HeroAnimation::kStandLadder, false);
}

void Hero::Render() {
  const GameState& game = context_.game;
  const Choice choice = ChooseAnimation();
  if (choice.kind == Choice::kNothing) return;
  const HeroSprites& sprites = assets_.Common().heroSprites;
  Animation* animation = nullptr;
  const SpriteSheet* sheet = nullptr;
  Animation digState;
  bool loop = true;
  bool forward = true;
  switch (choice.kind) {
    case Choice::kFacing:
      animation = &Facing(choice.facing);
      sheet = &SpriteOf(choice.facing).sheet;
      break;
    case Choice::kDig: {
      const std::size_t i = static_cast<std::size_t>(choice.dig);
      // A working copy: the descriptor comes from digs_, the position from DigAnimationFrames. The
      // advanced position must be written back below, or the dig would stay on its frame and
      // StepDig would not end it.
      digState = digs_[i];
      digState.currentFrame = DigAnimationFrames[i];
      animation = &digState;
      const AnimatedSprite* digSprites[] = {&sprites.Dig_Ground, &sprites.Dig_Ladder,
                                            &sprites.Dig_HBar};
      sheet = &digSprites[i]->sheet;
      loop = false;
      break;
    }
    case Choice::kAppear:
      animation = &appear_;
      sheet = &sprites.Appear.sheet;
      loop = false;
      break;
    case Choice::kTeleport:
      animation = &teleport_;
      sheet = &sprites.Teleport.sheet;
      loop = false;
      // StepTeleport waits for the last frame while vanishing and for frame 0 afterwards, so the
      // direction also decides whether the teleport can end.
      forward = Vanishing;  // it plays back while the hero reappears at the exit
      break;
    case Choice::kExit:
      animation = &exit_;
      sheet = &sprites.Exit.sheet;
      loop = false;
      break;
    case Choice::kNothing:
      return;
  }
  if (!game.DrawingPass) {
    // Advancing a walk cycle here as well would run it at double speed, and would move the legs of
    // a hero whom UpAction holds still under a solid cell.
    if (!choice.walk) {
      AdvanceAnimation(*animation, game.StepTicks, animation->speed, forward, loop);
    }
    if (choice.kind == Choice::kDig) {
      DigAnimationFrames[static_cast<std::size_t>(choice.dig)] = digState.currentFrame;
    }
    // The same condition guards the drawing below, so the trap's picture moves only while it is
    // shown.
    if (HeldByTrap && choice.kind == Choice::kFacing &&
        choice.facing == HeroAnimation::kStandGround)
      AdvanceAnimation(trapCatch_, game.StepTicks, trapCatch_.speed, true, true);
    return;
  }
  const double screenX = kScreenCentreX + game.HeroScreenOffsetX;
  const double screenY = kScreenCentreY + game.HeroScreenOffsetY;
  // Opacity becomes the top byte over white: 128 gives 0x80FFFFFF. The clamp comes before the cast
  // because converting a negative double to an unsigned type is undefined.
  const uint32_t colour =
      static_cast<uint32_t>(std::clamp(Opacity, 0.0, 255.0)) << 24 | 0x00FFFFFFu;
  const float scale[2] = {static_cast<float>(Fade), static_cast<float>(Fade)};
  const int flip = FacingLeft ? 1 : 0;
  context_.renderer.DrawAnimationFrame(*sheet, *animation, screenX, screenY, 0, 1, loop ? 1 : 0, 0,
                                       flip, 1, 1, colour, nullptr, scale);
  if (HeldByTrap && choice.kind == Choice::kFacing &&
      choice.facing == HeroAnimation::kStandGround) {
    context_.renderer.DrawAnimationFrame(assets_.Common().trapSprites.Catch.sheet, trapCatch_,
                                         screenX, screenY, 0, 1, 1, 0, flip, 1, 1, colour, nullptr,
                                         scale);
  }
}

// The facing selects the state, so FacingLeft must be set before a walk is advanced; RunAction
// does this first.
Animation& Hero::Facing(HeroAnimation which) {
  return (FacingLeft ? left_ : right_)[Index(which)];
}

void Hero::AdvanceWalk(HeroAnimation which, double dt) {
  Animation& animation = Facing(which);
  AdvanceAnimation(animation, dt, animation.speed, true, true);
}

const AnimatedSprite& Hero::SpriteOf(HeroAnimation which) const {
  const HeroSprites& s = assets_.Common().heroSprites;
  // The entries must stand in the order of HeroAnimation, whose value is the index. A new
  // enumerator needs its entry here, and kCount must not be passed.
  const AnimatedSprite* all[] = {&s.Run,        &s.Stand_Ground, &s.Stand_Ladder,
                                 &s.Stand_HBar, &s.Fall,         &s.ClimbSide,
                                 &s.ClimbUp,    &s.ClimbDown,    &s.Scramble};
  return *all[Index(which)];
}

// Copies each sprite's animation whole, position included. For the digs this renews only the
// descriptors; DigAnimationFrames is not touched here.
void Hero::ResetAnimations() {
  for (std::size_t i = 0; i < left_.size(); ++i) {
    left_[i] = right_[i] = SpriteOf(static_cast<HeroAnimation>(i)).animation;
  }
  const HeroSprites& s = assets_.Common().heroSprites;
  digs_ = {s.Dig_Ground.animation, s.Dig_Ladder.animation, s.Dig_HBar.animation};
  appear_ = s.Appear.animation;
  teleport_ = s.Teleport.animation;
  exit_ = s.Exit.animation;
  trapCatch_ = assets_.Common().trapSprites.Catch.animation;
}

void Hero::SetAnimation(HeroAnimation which, const Animation& animation) {
  left_[Index(which)] = right_[Index(which)] = animation;
}

// The frame inside `animation` has no effect, since Render overwrites it from DigAnimationFrames.
void Hero::SetDigAnimation(HeroDig which, const Animation& animation) {
  digs_[static_cast<std::size_t>(which)] = animation;
}

// Here the positions do count, as these states hold their own. All three parameters have one type,
// so a swapped order would still compile.
void Hero::SetSpecialAnimations(const Animation& appear, const Animation& exit,
                                const Animation& teleport) {
  appear_ = appear;
  exit_ = exit;
  teleport_ = teleport;
}

// The reference is to the live state and shows later steps too.
const Animation& Hero::AnimationState(HeroAnimation which, bool left) const {
  return (left ? left_ : right_)[Index(which)];
}

}  // namespace vantrel
