// Solving poses into joints and drawing a figure in the order its view needs.
#include "assetgen/art/character_rig.h"

#include <algorithm>

namespace vantrel::assetgen::characters {

namespace {

// The middle joint and the end of a two-part limb from `root`.
void SolveLimb(Vec root, const LimbPose& limb, double first, double second, Vec& joint, Vec& end,
               double& endAngle) {
  if (!limb.reach) {
    joint = root + Down(limb.upper) * first;
    end = joint + Down(limb.lower) * second;
    endAngle = limb.lower + limb.end;
    return;
  }
  Vec d = limb.target - root;
  double length = Length(d);
  const Vec dir = length > 1e-6 ? d * (1 / length) : Vec{0, 1};
  // A limb cannot reach past its full length nor fold onto itself.
  length = std::clamp(length, std::fabs(first - second) + 0.05, first + second - 0.05);
  end = root + dir * length;
  const double along = (first * first - second * second + length * length) / (2 * length);
  const double across = std::sqrt(std::max(0.0, first * first - along * along));
  Vec side{dir.y, -dir.x};
  if (side.x * limb.bend.x + side.y * limb.bend.y < 0) side = side * -1;
  joint = root + dir * along + side * across;
  const Vec lower = end - joint;
  endAngle = std::atan2(lower.x, lower.y) + limb.end;
}

}  // namespace

LimbPose Angles(double upper, double lower, double end) {
  LimbPose limb;
  limb.upper = upper;
  limb.lower = lower;
  limb.end = end;
  return limb;
}

LimbPose Reach(Vec target, Vec bend, double end) {
  LimbPose limb;
  limb.reach = true;
  limb.target = target;
  limb.bend = bend;
  limb.end = end;
  return limb;
}

double StandingPelvisY(const Proportions& body, double floor) {
  // A hair less than the full leg, so that standing knees are soft rather than locked.
  return floor - (body.thigh + body.shin) * 0.97 - body.soleBelowAnkle;
}

Skeleton Solve(const Proportions& body, const Pose& pose) {
  Skeleton s;
  s.view = pose.view;
  s.stretch = pose.stretch;
  s.pelvis = pose.pelvis;
  s.torsoAngle = pose.lean;
  s.up = {std::sin(pose.lean), -std::cos(pose.lean)};
  const Vec across{std::cos(pose.lean), std::sin(pose.lean)};
  s.neck = s.pelvis + s.up * (body.torsoLength * pose.stretch);
  s.headAngle = pose.lean + pose.headTilt;
  s.head =
      s.neck + Vec{std::sin(s.headAngle), -std::cos(s.headAngle)} * (body.headAbove * pose.stretch);
  const Vec shoulders = s.pelvis + s.up * (body.torsoLength * pose.stretch - body.shoulderDrop);
  const bool profile = pose.view == View::kSide;
  const double shoulderHalf = profile ? 0.6 : body.shoulderHalf;
  const double hipHalf = profile ? 0.8 : body.hipHalf;
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    s.shoulder[i] = shoulders + across * (sign * shoulderHalf);
    s.hip[i] = s.pelvis + across * (sign * hipHalf);
    SolveLimb(s.shoulder[i], pose.arms[i], body.upperArm * pose.armStretch,
              body.foreArm * pose.armStretch, s.elbow[i], s.hand[i], s.handAngle[i]);
    double shinAngle = 0;
    SolveLimb(s.hip[i], pose.legs[i], body.thigh, body.shin, s.knee[i], s.ankle[i], shinAngle);
    s.footAngle[i] = pose.legs[i].end;
  }
  return s;
}

void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose) {
  const Skeleton s = Solve(look.Body(), pose);
  look.Behind(cr, s, pose);
  switch (pose.view) {
    case View::kSide:
      look.Arm(cr, s, pose, 1);
      look.Leg(cr, s, pose, 1);
      look.Leg(cr, s, pose, 0);
      look.Torso(cr, s, pose);
      look.OverTorso(cr, s, pose);
      // The big head overhangs the near shoulder, so the near arm goes under it.
      look.Arm(cr, s, pose, 0);
      look.Head(cr, s, pose);
      break;
    case View::kFront:
    case View::kBack:
      // Limbs at the sides: legs under the body, arms over it; raised arms go behind the head,
      // which would otherwise be crossed out by them.
      look.Leg(cr, s, pose, 1);
      look.Leg(cr, s, pose, 0);
      look.Torso(cr, s, pose);
      look.OverTorso(cr, s, pose);
      look.Arm(cr, s, pose, 1);
      look.Arm(cr, s, pose, 0);
      look.Head(cr, s, pose);
      break;
  }
  look.InFront(cr, s, pose);
}

}  // namespace vantrel::assetgen::characters
