// The chaser's pictures: one animation per state, chosen by the same table in both passes.
#include "actors/chaser_monster.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/world_context.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr double kAppearOverlap = 7;  // frames: the end of Appear2 plays over the start of Appear

}  // namespace

// Advances in the step's pass, draws without advancing in the drawing pass.
void ChaserMonster::Draw(const AnimatedSprite& sprite, Animation& animation, double x, double y,
                         bool loop, bool forward, bool mirror) {
  const GameState& game = context_.game;
  // The step's pass is the one place here where frames move. HoleRule, ClimbOut and TeleportRule
  // read those frames, so advancing them while drawing would tie the chaser's timing to the
  // drawing rate.
  if (!game.DrawingPass) {
    AdvanceAnimation(animation, game.StepTicks, animation.speed, forward, loop);
    return;
  }
  // Update lowers DrawScale by 0.05 a tick while the chaser is dying, so from full size it shrinks
  // to nothing in 20 ticks.
  const float scale[2] = {static_cast<float>(DrawScale), static_cast<float>(DrawScale)};
  const int flip = mirror && FacingLeft ? 1 : 0;
  context_.renderer.DrawAnimationFrame(sprite.sheet, animation, x - game.CameraX, y - game.CameraY,
                                       0, 1, loop ? 1 : 0, 0, flip, forward ? 1 : 0, 1, 0xFFFFFFFF,
                                       nullptr, scale);
}

void ChaserMonster::DrawAppearing() {
  const ChaserSprites& sprites = assets_.Chaser().sprites;
  if (Anim.Appear2.currentFrame < Anim.Appear2.frameCount) {
    // With 20 frames in Appear2, Appear joins in once the frame passes 13. It is drawn first and
    // so lies underneath, and is already some frames in when Appear2 ends.
    if (Anim.Appear2.currentFrame > Anim.Appear2.frameCount - kAppearOverlap) {
      Draw(sprites.Appear, Anim.Appear, posx, y, false, true, false);
    }
    Draw(sprites.Appear2, Anim.Appear2, posx, y, false, true, false);
    return;
  }
  Draw(sprites.Appear, Anim.Appear, posx, y, false, true, false);
}

// The trap closes over it standing, then it is shown trapped for the rest of the level.
void ChaserMonster::DrawCaught() {
  const ChaserSprites& sprites = assets_.Chaser().sprites;
  const double x = Column() * kCellSize + 20;
  // The trap rests on the cell's floor line: in row 4 its bottom is at 200 and its top at 200 less
  // its height.
  const double trapY = (BodyRow() + 1) * kCellSize - assets_.Common().trap.Height;
  if (Anim.Catch.currentFrame < Anim.Catch.frameCount) {
    Draw(sprites.Stand_Ground, Anim.Stand_Ground[Facing()], posx, y, true, true, true);
    Draw(assets_.Common().trapSprites.Catch, Anim.Catch, x, trapY, false, true, false);
    return;
  }
  Draw(sprites.Trapped, Anim.Trapped, x, trapY, true, true, false);
}

void ChaserMonster::Render() {
  const ChaserSprites& s = assets_.Chaser().sprites;
  const int side = Facing();
  const bool sideways = MovingLeft || MovingRight;
  // The order matters: OnGround may still be set while it appears, teleports or climbs out, so
  // these states are tested before the standing ones.
  if (Appearing) {
    DrawAppearing();
  } else if (Teleporting) {
    // Forward on the way in, backward once TeleportPhaseIn is off; TeleportRule ends the teleport
    // when the frame is back at 0.
    Draw(s.Teleport, Anim.Teleport, posx, y, false, TeleportPhaseIn, true);
  } else if (ClimbingOut) {
    // posx and y stay in the hole until ClimbOut places the chaser on the rim, so the arc is added
    // here. Advancing this Jump also gives ClimbOut its take-off and its end.
    Draw(s.Jump, Anim.Jump[side], posx + ClimbOffsetX, y + ClimbOffsetY, false, true, true);
  } else if (OnGround && !OnLadder && !OnHBar && !sideways) {
    if (Caught) {
      DrawCaught();
    } else {
      Draw(s.Stand_Ground, Anim.Stand_Ground[side], posx, y, true, true, true);
    }
  } else if (OnGround && !OnLadder && !OnHBar) {
    Draw(s.Run, Anim.Run[MovingLeft ? 1 : 0], posx, y, true, true, true);
  } else if (OnLadder) {
    if (sideways) {
      Draw(s.ClimbSide, Anim.ClimbSide[side], posx, y, true, true, true);
    } else if (ClimbingUp) {
      Draw(s.ClimbUp, Anim.ClimbUp, posx, y, true, true, false);
    } else if (ClimbingDown) {
      Draw(s.ClimbDown, Anim.ClimbDown, posx, y, true, true, false);
    } else {
      Draw(s.Stand_Ladder, Anim.Stand_Ladder[side], posx, y, true, true, true);
    }
  } else if (OnHBar) {
    if (sideways) {
      Draw(s.Scramble, Anim.Scramble[side], posx, y, true, true, true);
    } else {
      Draw(s.Stand_HBar, Anim.Stand_HBar[side], posx, y, true, true, true);
    }
  } else {
    Draw(s.Fall, Anim.Fall[side], posx, y, true, true, true);
  }
}

}  // namespace vantrel
