// The shared movement cycles.
#include "assetgen/art/character_motion.h"

#include <algorithm>
#include <cmath>

#include "assetgen/art/character_sheet.h"

namespace vantrel::assetgen::characters {

namespace {

// Phases are multiplied by this, so sines and cosines have the same value at phase 0 and 1 and a
// loop closes without a jump.
constexpr double kTurn = 2 * kPi;

double Wave(double phase) {
  return std::sin(kTurn * phase);
}
double Frac(double x) {
  // Rounding down keeps the result from 0 up to 1 for negative input too: -0.25 gives 0.75.
  return x - std::floor(x);
}

double LegLength(const Proportions& body) {
  return body.thigh + body.shin;
}
double AnkleOnFloor(const Proportions& body) {
  // Limbs are aimed at the ankle, not the sole, so floor targets are raised by the boot's depth.
  return kFloor - body.soleBelowAnkle;
}

// Knees bend forward in profile; seen from the front or back, knees and elbows bend outward.
constexpr Vec kKneeForward{1, -0.3};
// Side 0 is the one on the +x side of the frame in both front and back views.
Vec Outward(int side) {
  return {side == 0 ? 1.0 : -1.0, 0.15};
}

// Where the shoulders and hips of `pose` will be, before its limbs are placed.
Skeleton Frame(const Proportions& body, const Pose& pose) {
  // Call this once pelvis, lean and stretch are final. The limb targets are measured from the hips
  // and shoulders it returns, so moving the body afterwards would leave them out of place.
  return Solve(body, pose);
}

// Hanging, the arms are drawn out a little past their rest length and spread so the hands close
// on the bar beside the head rather than over the face.
constexpr double kHangStretch = 1.2;
double GripHalf(const Proportions& body) {
  return body.headRadius + 4.4;
}

// How far below the bar a hanging figure's shoulders are: as far as its arms reach (`slack` of
// their length squared), but never so far that its dangling feet would go through the floor.
double HangingShoulderY(const Proportions& body, double reach, double spread, double slack) {
  // The arm is the long side of a right triangle and the spread its horizontal side. For the hero
  // in HangPose, reach 10.56 and spread 7.7 with slack 0.94 give a drop of about 6.75, so y =
  // 37.25. The floor of 1.0 keeps the root real when the spread exceeds the reach.
  const double byArms =
      kBarGripY + std::sqrt(std::max(1.0, reach * reach * slack - spread * spread));
  const double byLegs = kFloor - body.soleBelowAnkle - (body.thigh + body.shin) * 0.96 - 1.0 -
                        (body.torsoLength - body.shoulderDrop);
  // Smaller y is higher, so the minimum picks whichever limit holds the figure further off the
  // floor.
  return std::min(byArms, byLegs);
}

}  // namespace

Pose StandingPose(const Proportions& body, const Gait& gait) {
  // Phase 0 has no breath in it, so a cycle that starts from this pose joins on to the first idle
  // frame.
  return IdlePose(body, gait, 0);
}

Pose IdlePose(const Proportions& body, const Gait& gait, double phase) {
  Pose pose;
  const double breath = 0.5 - 0.5 * std::cos(kTurn * phase);  // 0 at the start, 1 half-way
  // The pelvis sinks by up to 0.35 pixels while the torso grows by 2.5 percent. The ankles are
  // aimed at a fixed height, so the knees take up the difference.
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor) + 0.35 * breath};
  pose.stretch = 1 + 0.025 * breath;
  pose.lean = gait.stoop;
  pose.headTilt = -0.02 + 0.04 * breath;
  const Skeleton s = Frame(body, pose);
  for (int i = 0; i < 2; ++i) {
    const double ahead = i == 0 ? 1.0 : -0.8;
    pose.legs[i] = Reach({s.hip[i].x + ahead * gait.stanceWidth, AnkleOnFloor(body)}, kKneeForward);
    const double swing = (i == 0 ? 0.18 : -0.22) + 0.05 * breath;
    pose.arms[i] = gait.armsAhead ? Angles(1.25 + 0.06 * breath, 1.4) : Angles(swing, swing + 0.3);
  }
  return pose;
}

Pose RunPose(const Proportions& body, const Gait& gait, double phase) {
  Pose pose;
  pose.lean = gait.lean;
  // The head turns back by half the lean, keeping the face more level, and bobs twice a cycle,
  // once for each step.
  pose.headTilt = -gait.lean * 0.5 + gait.headBob * std::sin(2 * kTurn * phase);
  const double leg = LegLength(body);
  double footAhead[2] = {0, 0};
  double footLift[2] = {0, 0};
  double stanceAhead = 0;
  for (int i = 0; i < 2; ++i) {
    // The feet are half a cycle apart and a foot is planted for half of it, so exactly one is down
    // at a time and sets stanceAhead.
    const double q = Frac(phase + 0.5 * i);
    if (q < 0.5) {  // on the floor, pushed back under the body
      // Goes evenly from +stride at q = 0 through 0 at 0.25 to -stride at 0.5. The even speed
      // matters: ground moving at a steady rate then stays matched to the foot. The hero's foot
      // covers 13.6 pixels in half a cycle.
      footAhead[i] = gait.stride * (1 - 4 * q);
      stanceAhead = footAhead[i];
    } else {  // swinging forward for the next step
      const double u = (q - 0.5) * 2;
      footAhead[i] = -gait.stride + 2 * gait.stride * Ease(u);
      footLift[i] = gait.lift * std::sin(kPi * u);
    }
  }
  // The pelvis rides as high as the planted foot allows, dipping as the weight comes on.
  const double reach =
      std::sqrt(std::max(0.0, 0.985 * leg * 0.985 * leg - stanceAhead * stanceAhead));
  const double dip = gait.bounce * (0.5 + 0.5 * std::cos(2 * kTurn * (phase - 0.25)));
  // Takes the lower of the bounce curve and what the planted leg can span. The hero's legs are
  // 11.6 long: at phase 0, with the foot 6.8 ahead, the curve allows 11.25 but the leg only 9.18,
  // so 9.18 wins. At phase 0.25 the full dip gives 10.05, under the leg's 11.43.
  const double height = std::min(0.97 * leg - dip, reach);
  pose.pelvis = {kCentreX - 0.5, AnkleOnFloor(body) - height};
  const Skeleton s = Frame(body, pose);
  for (int i = 0; i < 2; ++i) {
    const double q = Frac(phase + 0.5 * i);
    const double toe = q < 0.5 ? 0 : 0.35 * std::sin(kPi * (q - 0.5) * 2);
    pose.legs[i] =
        Reach({s.hip[i].x + footAhead[i], AnkleOnFloor(body) - footLift[i]}, kKneeForward, toe);
    // Arms swing against the legs: at phase 0 foot 0 is furthest ahead and arm 0 furthest back.
    // Arms held ahead keep only a tenth of the swing.
    const double swing = (i == 0 ? -1 : 1) * gait.armSwing * std::cos(kTurn * phase);
    pose.arms[i] = gait.armsAhead ? Angles(1.3 + 0.1 * swing, 1.42 + 0.1 * swing)
                                  : Angles(swing, swing + gait.elbow);
  }
  return pose;
}

Pose FallPose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kFront;
  // Lifted 2.5 pixels above standing height, which leaves the legs room to dangle.
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor) - 2.5};
  pose.stretch = 1.02;
  pose.face = {Eyes::kWide, Mouth::kOpen, 0};
  pose.headTilt = 0.04 * Wave(phase);
  const Skeleton s = Frame(body, pose);
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    const double flap = Wave(phase + 0.5 * i);
    // Flung up beside the head rather than behind it, however long the arms.
    const double arm = body.upperArm + body.foreArm;
    // The sideways offset varies by 1.2 about 5.0, so the hand's target stays at least 3.8 pixels
    // clear of the head's radius.
    pose.arms[i] = Reach({kCentreX + sign * (body.headRadius + 5.0 + 1.2 * flap),
                          s.shoulder[i].y - arm * (0.5 + 0.2 * flap)},
                         Outward(i));
    const double kick = 0.5 + 0.5 * Wave(phase + 0.25 + 0.5 * i);
    // The foot's drop varies between 0.98 and 0.68 of the leg's length, the two legs kicking in
    // turn.
    pose.legs[i] = Reach(s.hip[i] + Vec{sign * (1.2 + kick), LegLength(body) * (0.98 - 0.3 * kick)},
                         Outward(i));
  }
  return pose;
}

Pose ClimbPose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kBack;
  const double w = Wave(phase);
  // The absolute value lifts the body twice a cycle, once as each hand reaches its highest.
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor) - 2 - 0.8 * std::fabs(w)};
  pose.lean = 0.03 * w;
  const Skeleton s = Frame(body, pose);
  const double reach = body.upperArm + body.foreArm;
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    const double high = i == 0 ? w : -w;  // right hand and left foot rise together
    // The hand's height runs from 0.32 to 0.92 of the arm's length above the shoulder, short of a
    // straight arm.
    pose.arms[i] =
        Reach({kCentreX + sign * (kRailHalf + 1), s.shoulder[i].y - reach * (0.62 + 0.3 * high)},
              Outward(i));
    pose.legs[i] =
        Reach({s.hip[i].x + sign * 0.8, AnkleOnFloor(body) - 2.5 + 2.5 * high}, Outward(i));
  }
  return pose;
}

Pose LadderRestPose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kBack;
  const double breath = 0.5 - 0.5 * std::cos(kTurn * phase);
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor) - 2 + 0.3 * breath};
  pose.stretch = 1 + 0.02 * breath;
  const Skeleton s = Frame(body, pose);
  const double reach = body.upperArm + body.foreArm;
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    // Constants replace the climbing wave, so the grip stays staggered and only the breath moves
    // the figure.
    const double high = i == 0 ? 0.55 : -0.35;
    pose.arms[i] =
        Reach({kCentreX + sign * (kRailHalf + 1), s.shoulder[i].y - reach * (0.62 + 0.3 * high)},
              Outward(i));
    pose.legs[i] =
        Reach({s.hip[i].x + sign * 0.8, AnkleOnFloor(body) - 2.5 - 2.5 * high}, Outward(i));
  }
  return pose;
}

Pose LadderSidePose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kBack;
  const double w = Wave(phase);
  const double c = std::cos(kTurn * phase);
  pose.pelvis = {kCentreX + 1.2 * w, StandingPelvisY(body, kFloor) - 2 - 0.5 * std::fabs(c)};
  pose.lean = 0.06 * w;
  const Skeleton s = Frame(body, pose);
  const double reach = body.upperArm + body.foreArm;
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    // The limbs follow one another round the cycle: hand 0, then foot 0 at 0.15, hand 1 at 0.3 and
    // foot 1 at 0.45.
    const double lead = i == 0 ? Wave(phase) : Wave(phase - 0.3);
    // The cosine is positive while the matching sine rises, so a limb lifts only while it travels
    // right and stays down as it drifts back relative to the body.
    const double rising =
        i == 0 ? std::max(0.0, c) : std::max(0.0, std::cos(kTurn * (phase - 0.3)));
    pose.arms[i] = Reach({kCentreX + sign * (kRailHalf + 1) + 2.5 * lead,
                          s.shoulder[i].y - reach * 0.65 - 1.5 * rising},
                         Outward(i));
    const double step = i == 0 ? Wave(phase - 0.15) : Wave(phase - 0.45);
    const double lifted =
        std::max(0.0, i == 0 ? std::cos(kTurn * (phase - 0.15)) : std::cos(kTurn * (phase - 0.45)));
    pose.legs[i] = Reach(
        {s.hip[i].x + sign * 0.5 + 1.8 * step, AnkleOnFloor(body) - 2.5 - 2 * lifted}, Outward(i));
  }
  return pose;
}

Pose HangPose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kFront;
  const double w = Wave(phase);
  pose.armStretch = kHangStretch;
  // Uses the same stretch as the pose. If the two differed, the shoulders would be placed for arms
  // of another length and the hands would miss the bar.
  const double reach = (body.upperArm + body.foreArm) * kHangStretch;
  const double spread = GripHalf(body) - body.shoulderHalf;
  const double shoulderY = HangingShoulderY(body, reach, spread, 0.94);
  // Works downwards from the bar: hands fix the shoulders, and the pelvis hangs below those by the
  // torso less the shoulder drop, 5.2 pixels for the hero.
  pose.pelvis = {kCentreX + 0.7 * w, shoulderY + body.torsoLength - body.shoulderDrop};
  pose.lean = -0.03 * w;
  const Skeleton s = Frame(body, pose);
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    pose.arms[i] = Reach({kCentreX + sign * GripHalf(body), kBarGripY}, Outward(i));
    const double swing = 0.08 * Wave(phase + 0.15);
    pose.legs[i] = Reach(
        s.hip[i] + Vec{sign * 0.8 + LegLength(body) * swing, LegLength(body) * (0.9 - 0.04 * i)},
        Outward(i));
  }
  return pose;
}

Pose ScramblePose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kFront;
  const double w = Wave(phase);
  pose.armStretch = kHangStretch;
  const double reach = (body.upperArm + body.foreArm) * kHangStretch;
  const double spread = GripHalf(body) - body.shoulderHalf;
  // Less slack than HangPose's 0.94 brings the shoulders nearer the bar, leaving the arms more
  // bend for reaching along it.
  const double shoulderY = HangingShoulderY(body, reach, spread, 0.9);
  pose.pelvis = {kCentreX + 1.4 * w, shoulderY + body.torsoLength - body.shoulderDrop +
                                         0.6 * std::fabs(std::cos(kTurn * phase))};
  pose.lean = -0.07 * w;
  const Skeleton s = Frame(body, pose);
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    const double p = phase + 0.5 * i;
    const double along = Wave(p);
    // The hands are half a cycle apart, so while one is lifted and moving right the other is at
    // bar height, sliding back relative to the body.
    const double moving = std::max(0.0, std::cos(kTurn * p));  // swinging forward, off the bar
    pose.arms[i] = Reach({kCentreX + sign * GripHalf(body) + 3.0 * along, kBarGripY - 2.2 * moving},
                         Outward(i));
    const double kick = Wave(p + 0.25);
    pose.legs[i] = Reach(
        s.hip[i] + Vec{sign * 0.8 + 2.2 * w, LegLength(body) * (0.9 - 0.12 * std::max(0.0, kick))},
        Outward(i));
  }
  return pose;
}

Pose TumblePose(const Proportions& body, double phase) {
  Pose pose;
  pose.view = View::kFront;
  // Centred on the frame's centre, which is the point the flying piece is drawn at and spun about.
  const double top = body.torsoLength + body.headAbove + body.headRadius + 2;
  const double bottom = LegLength(body) + body.soleBelowAnkle;
  // Sets the extents above and below the pelvis evenly about y = 32. For the hero, 22.4 above and
  // 15.3 below put the pelvis at 35.55, so he spans 13.15 to 50.85, or 18.85 either way.
  pose.pelvis = {kCentreX, 32 + (top - bottom) / 2};
  pose.face = {Eyes::kDizzy, Mouth::kOpen, 0};
  const double w = Wave(phase * 2);
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    // Curled a little, so the spinning figure keeps inside its frame.
    pose.arms[i] = Angles(sign * (2.0 + 0.15 * w), sign * (2.9 + 0.2 * w));
    pose.legs[i] = Angles(sign * (0.55 - 0.1 * w), sign * (0.1 - 0.1 * w));
  }
  return pose;
}

Pose Blend(const Proportions& body, const Pose& a, const Pose& b, double t) {
  // Copies the nearer pose whole; whatever is not mixed below therefore switches over at one half.
  Pose out = t < 0.5 ? a : b;
  out.pelvis = Lerp(a.pelvis, b.pelvis, t);
  out.lean = Mix(a.lean, b.lean, t);
  out.headTilt = Mix(a.headTilt, b.headTilt, t);
  out.stretch = Mix(a.stretch, b.stretch, t);
  out.face.look = Mix(a.face.look, b.face.look, t);
  // Angles of tools held in different ways do not compare, so then the copied pose's angle stands.
  if (a.tool.hold == b.tool.hold) out.tool.angle = Mix(a.tool.angle, b.tool.angle, t);
  // Solving both poses gives real joint positions whether a limb was set by angles or by a target,
  // so the two kinds can be blended.
  const Skeleton sa = Solve(body, a);
  const Skeleton sb = Solve(body, b);
  auto blendLimb = [&](const Vec& rootA, const Vec& jointA, const Vec& endA, const Vec& rootB,
                       const Vec& jointB, const Vec& endB, double endTurnA, double endTurnB) {
    // The bend hint is the joint's offset from the middle of the limb: root (0, 0), end (0, 10)
    // and joint (3, 5) give (3, 0). Reach gets the mixed hint and so knows which way to fold the
    // limb.
    const Vec bendA = jointA - Lerp(rootA, endA, 0.5);
    const Vec bendB = jointB - Lerp(rootB, endB, 0.5);
    return Reach(Lerp(endA, endB, t), Lerp(bendA, bendB, t), Mix(endTurnA, endTurnB, t));
  };
  for (int i = 0; i < 2; ++i) {
    out.arms[i] = blendLimb(sa.shoulder[i], sa.elbow[i], sa.hand[i], sb.shoulder[i], sb.elbow[i],
                            sb.hand[i], a.arms[i].end, b.arms[i].end);
    out.legs[i] = blendLimb(sa.hip[i], sa.knee[i], sa.ankle[i], sb.hip[i], sb.knee[i], sb.ankle[i],
                            a.legs[i].end, b.legs[i].end);
  }
  return out;
}

}  // namespace vantrel::assetgen::characters
