// The movement cycles the hero and the chasers share, as poses of the rig at a phase of the
// cycle (0 up to 1 for loops). Each figure brings its own proportions and gait, so a troll
// lumbers and the hero scampers through the same cycle.
#pragma once

#include "assetgen/art/character_rig.h"

namespace vantrel::assetgen::characters {

// Where a hanging figure's hands close: the middle of the bar, 7.5 pixels into its cell, whose top
// line is 40 pixels above the floor line of the frame.
constexpr double kBarGripY = 30.5;
// Half the distance between a ladder's rails, which a climber holds.
constexpr double kRailHalf = 9.5;

// How a figure moves. Lengths in pixels, angles in radians.
struct Gait {
  double stride = 5;       // how far a foot lands ahead of the hip (and leaves behind it)
  double lift = 3.5;       // how high a swinging foot rises
  double bounce = 1.0;     // how far the pelvis dips as a foot takes the weight
  double lean = 0.14;      // forward lean while moving
  double armSwing = 0.8;   // either side of hanging straight
  double elbow = 1.2;      // forearm bend while running
  bool armsAhead = false;  // arms held out in front (the mummy's shuffle)
  double headBob = 0.05;
  double stanceWidth = 2.2;  // feet apart when standing
  double stoop = 0.02;       // forward lean while standing
};

// A figure at rest in profile, its soles on the floor: the start of most cycles.
Pose StandingPose(const Proportions& body, const Gait& gait);
// Breathing on the spot.
Pose IdlePose(const Proportions& body, const Gait& gait, double phase);
// Running right: one stride of each foot per cycle, a foot always on the floor.
Pose RunPose(const Proportions& body, const Gait& gait, double phase);
// Dropping, seen from the front: arms flailing overhead, legs kicking.
Pose FallPose(const Proportions& body, double phase);
// Climbing a ladder seen from behind; played backwards it climbs down.
Pose ClimbPose(const Proportions& body, double phase);
// Holding still on a ladder.
Pose LadderRestPose(const Proportions& body, double phase);
// Moving right across a ladder, hand over hand.
Pose LadderSidePose(const Proportions& body, double phase);
// Hanging from a bar, seen from the front.
Pose HangPose(const Proportions& body, double phase);
// Moving right along a bar, hand over hand.
Pose ScramblePose(const Proportions& body, double phase);
// Limbs flung out, centred in the frame for spinning away after a death.
Pose TumblePose(const Proportions& body, double phase);

// Moves pose `a` towards `b` by `t`: the body's numbers blend, each hand and foot travels
// straight between its two places, and the view, face and tool are `a`'s below one half and
// `b`'s from there on.
Pose Blend(const Proportions& body, const Pose& a, const Pose& b, double t);

}  // namespace vantrel::assetgen::characters
