// The characters' skeleton: a pose (where the pelvis is, how the torso leans, where each arm and
// leg reaches) is solved into joint positions and drawn part by part by a character's look, so
// that every frame of every animation is the same figure in a new pose.
#pragma once

#include <cairo.h>

#include "assetgen/art/character_paint.h"

namespace vantrel::assetgen::characters {

// Which way the figure is seen. Sheets are drawn facing right; the game mirrors them for left.
enum class View {
  kSide,   // in profile, facing right
  kFront,  // facing the player: hanging from bars, falling, cheering
  kBack,   // from behind: on ladders
};

enum class Eyes { kOpen, kWide, kClosed, kSquint, kDizzy };
enum class Mouth { kSmile, kGrin, kOpen, kGrit, kFlat };

struct Face {
  Eyes eyes = Eyes::kOpen;
  Mouth mouth = Mouth::kSmile;
  double look = 0;  // where the pupils turn, -1 (back or screen left) to 1 (ahead or screen right)
};

// One arm or leg. Either bent by angles (radians from straight down, positive turning towards
// +x), or reaching for a point, bending its middle joint towards `bend`.
struct LimbPose {
  double upper = 0;
  double lower = 0;
  bool reach = false;
  Vec target;      // frame pixels
  Vec bend;        // a direction; the elbow or knee goes to the side of the limb it points to
  double end = 0;  // turn of the hand or foot, radians
};

LimbPose Angles(double upper, double lower, double end = 0);
LimbPose Reach(Vec target, Vec bend, double end = 0);

enum class ToolHold { kNone, kOnBack, kInHand };

// The hero's pick: strapped to his back, or held in the near hand at `angle` (radians from
// pointing straight up along the arm's end, positive turning clockwise).
struct ToolPose {
  ToolHold hold = ToolHold::kNone;
  double angle = 0;
};

struct Pose {
  View view = View::kSide;
  Vec pelvis{32, 50};
  double lean = 0;        // torso turn, radians, clockwise (forward in profile)
  double headTilt = 0;    // head turn on top of the lean
  double stretch = 1;     // torso and head length: below 1 squashed, above 1 stretched
  double armStretch = 1;  // arm length, for a cartoon reach beyond the arm's rest length
  // 0 is the near limb in profile and the screen-right one seen from the front or back.
  LimbPose arms[2];
  LimbPose legs[2];
  Face face;
  ToolPose tool;
};

// The sizes of a figure, in frame pixels.
struct Proportions {
  double headRadius = 7.5;
  double headAbove = 6.5;     // head centre above the neck
  double torsoLength = 9;     // pelvis to neck
  double shoulderDrop = 1.5;  // shoulders below the neck
  double shoulderHalf = 5;    // seen from the front or back
  double hipHalf = 2.6;       // seen from the front or back
  double upperArm = 5;
  double foreArm = 5;
  double thigh = 5;
  double shin = 5;
  double soleBelowAnkle = 2.5;  // pelvis height above the sole is thigh + shin + this
};

// The pose solved into joints, frame pixels.
struct Skeleton {
  View view = View::kSide;
  Vec pelvis;
  Vec neck;
  Vec head;
  Vec up;  // unit vector from pelvis to neck
  double torsoAngle = 0;
  double headAngle = 0;
  double stretch = 1;
  Vec shoulder[2], elbow[2], hand[2];
  Vec hip[2], knee[2], ankle[2];
  double handAngle[2] = {0, 0};
  double footAngle[2] = {0, 0};
};

Skeleton Solve(const Proportions& body, const Pose& pose);

// How one character draws its parts. The figure calls them back to front in the order the view
// needs (far limbs first in profile), each with the solved skeleton.
class Look {
 public:
  virtual ~Look() = default;
  virtual const Proportions& Body() const = 0;
  virtual void Leg(cairo_t* cr, const Skeleton& s, const Pose& pose, int side) const = 0;
  virtual void Arm(cairo_t* cr, const Skeleton& s, const Pose& pose, int side) const = 0;
  virtual void Torso(cairo_t* cr, const Skeleton& s, const Pose& pose) const = 0;
  virtual void Head(cairo_t* cr, const Skeleton& s, const Pose& pose) const = 0;
  // Behind the whole figure (a cape, a trailing bandage, the pick on the back in profile).
  virtual void Behind(cairo_t*, const Skeleton&, const Pose&) const {}
  // Over the torso but under the arms (the pick on the back seen from behind).
  virtual void OverTorso(cairo_t*, const Skeleton&, const Pose&) const {}
  // In front of everything (the pick in hand).
  virtual void InFront(cairo_t*, const Skeleton&, const Pose&) const {}
};

void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose);

// The standing pelvis height of a figure whose soles rest on `floor`.
double StandingPelvisY(const Proportions& body, double floor);

}  // namespace vantrel::assetgen::characters
