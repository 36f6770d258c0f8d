// The cyclop, chaser of the ruins by the sea: a stocky olive-green brute with one huge purple eye
// under a heavy brow, a stubby horn and a wide toothy mouth, in a rust-brown tunic and sandals.
#include <cmath>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_chasers.h"
#include "assetgen/art/character_parts.h"

namespace vantrel::assetgen::characters {

namespace {

const Tone kSkin = Tone::Of(0x8CAE48);
const Tone kBrow = Tone::Of(0x749A36);
const Tone kTunic = Tone::Of(0x8C4E2C);
const Tone kBelt = Tone::Of(0x4E3420);
const Tone kBuckle = Tone::Of(0xD8B050);
const Tone kHorn = Tone::Of(0xEFE4C6);
const Tone kSandal = Tone::Of(0x6A4428);
const Tone kMouth = Tone::Of(0x45202A);
// Iris and pupil are single colours rather than tones because the eye paints them flat, with no
// relief.
const Rgb kIris = Rgb::Hex(0x8A48C0);
const Rgb kPupil = Rgb::Hex(0x1E1020);

// Layers go from back to front: white, iris, pupil, glint, then the scowling lid, so each may
// cover the one before. Closed and dizzy eyes show no eyeball and return early. `c` is the centre,
// `rx` and `ry` the half-width and half-height.
void PaintBigEye(cairo_t* cr, Vec c, double rx, double ry, const Face& face) {
  if (face.eyes == Eyes::kClosed || face.eyes == Eyes::kDizzy) {
    PaintShape(
        cr, [&](cairo_t* p) { OvalPath(p, c, rx, ry); }, kBrow, kSmallRelief);
    if (face.eyes == Eyes::kDizzy) {
      PaintLine(
          cr,
          [&](cairo_t* p) {
            // Two separate strokes make a cross; the second move keeps them from joining up.
            cairo_move_to(p, c.x - rx * 0.6, c.y - ry * 0.6);
            cairo_line_to(p, c.x + rx * 0.6, c.y + ry * 0.6);
            cairo_move_to(p, c.x + rx * 0.6, c.y - ry * 0.6);
            cairo_line_to(p, c.x - rx * 0.6, c.y + ry * 0.6);
          },
          kPupil, 1.1);
    } else {
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - rx * 0.8, c.y);
            // The control points lie half of `ry` below the ends, so the lash line sags three
            // quarters of that: about 1.2 for the front eye's 3.3.
            cairo_curve_to(p, c.x - rx * 0.3, c.y + ry * 0.5, c.x + rx * 0.3, c.y + ry * 0.5,
                           c.x + rx * 0.8, c.y);
          },
          kPupil, 1.0);
    }
    return;
  }
  // Only the white grows when the eye is wide. The iris shrinks instead, so the startled look
  // comes from the extra white around it.
  const double grow = face.eyes == Eyes::kWide ? 1.1 : 1.0;
  PaintShape(cr, [&](cairo_t* p) { OvalPath(p, c, rx * grow, ry * grow); },
             Tone::From(Rgb::Hex(0xFFFFFF)), {0.6, 0.9, 1.0});
  // Sized by the smaller half-axis so the iris fits both ways. The front eye, 3.2 by 3.3, gets
  // 2.11 normally and 1.44 when wide.
  const double iris = std::min(rx, ry) * (face.eyes == Eyes::kWide ? 0.45 : 0.66);
  // The iris travels 70% of the room beside it. In the front eye a `look` of 1 shifts it 0.76,
  // putting its edge at 2.87 of 3.2. A `look` beyond -1 to 1 could push it over the rim.
  const Vec at = c + Vec{face.look * (rx - iris) * 0.7, ry * 0.08};
  PaintFlat(
      cr, [&](cairo_t* p) { CirclePath(p, at, iris); }, kIris);
  PaintFlat(
      cr, [&](cairo_t* p) { CirclePath(p, at, iris * 0.5); }, kPupil);
  PaintFlat(
      cr,
      [&](cairo_t* p) {
        // Placed relative to the iris, not the eye, so the glint follows the gaze.
        CirclePath(p, at + Vec{-iris * 0.4, -iris * 0.45}, iris * 0.3);
      },
      Rgb::Hex(0xFFFFFF));
  if (face.eyes == Eyes::kSquint) {
    // A scowl: the lid comes down over the top of the eye.
    PaintShape(
        cr,
        [&](cairo_t* p) {
          // The lid's lower edge slants, reaching almost to the eye's middle on the left and
          // staying higher on the right. The other sides overshoot the white by 0.3 and 0.6 so no
          // rim shows around the lid.
          cairo_new_sub_path(p);
          cairo_move_to(p, c.x - rx - 0.3, c.y - ry * 0.05);
          cairo_line_to(p, c.x + rx + 0.3, c.y - ry * 0.35);
          cairo_line_to(p, c.x + rx + 0.3, c.y - ry - 0.6);
          cairo_line_to(p, c.x - rx - 0.3, c.y - ry - 0.6);
          cairo_close_path(p);
        },
        kBrow, kSmallRelief);
  }
}

// `base` is the middle of the root and `lean` the tip's sideways offset. Call this before painting
// the skull, which hides the flat root.
void PaintHorn(cairo_t* cr, Vec base, double lean) {
  PaintShape(
      cr,
      [&](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, base.x - 1.8, base.y + 0.6);
        cairo_curve_to(p, base.x - 1.6, base.y - 2.0, base.x + lean * 0.6, base.y - 3.4,
                       base.x + lean, base.y - 4.2);
        cairo_curve_to(p, base.x + lean * 0.3 + 1.0, base.y - 2.8, base.x + 1.8, base.y - 1.2,
                       base.x + 1.8, base.y + 0.6);
        cairo_close_path(p);
      },
      kHorn, kSmallRelief);
}

void PaintWideMouth(cairo_t* cr, Vec left, Vec right, double drop, const Face& face) {
  const bool open = face.mouth == Mouth::kOpen || face.mouth == Mouth::kGrit;
  // The lower lip sinks three quarters of `depth` at its middle: with the front view's drop of 2.4
  // that is 1.8 shut and 3.24 open.
  const double depth = open ? drop * 1.8 : drop;
  PaintShape(cr,
             [&](cairo_t* p) {
               cairo_new_sub_path(p);
               cairo_move_to(p, left.x, left.y);
               cairo_curve_to(p, left.x + 1.5, left.y + depth, right.x - 1.5, right.y + depth,
                              right.x, right.y);
               cairo_curve_to(p, right.x - 2.0, right.y + 0.8, left.x + 2.0, left.y + 0.8, left.x,
                              left.y);
               cairo_close_path(p);
             },
             kMouth, {0.3, 0.5, 1.0});
  // Two stubby teeth.
  for (double u : {0.3, 0.7}) {
    // The teeth hang from the line between the corners, whatever the depth. In the front view
    // their tips are at 6.1, past the shut lip's lowest point of 5.8 but inside the open mouth.
    const Vec at = Lerp(left, right, u) + Vec{0, 0.5};
    PaintFlat(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, at.x - 0.8, at.y);
          cairo_line_to(p, at.x + 0.8, at.y - 0.1);
          cairo_line_to(p, at.x, at.y + 1.6);
          cairo_close_path(p);
        },
        Rgb::Hex(0xFFFCEC));
  }
}

// The measurements are filled in once by the constructor and only read afterwards, and the
// painting methods keep nothing between calls, so one instance can serve every frame.
class Cyclop final : public Look {
 public:
  Cyclop() {
    // The outlines in Torso and Head use their own literal widths, so a new head radius or
    // shoulder width here must be matched there by hand.
    body_.headRadius = 8.0;
    body_.headAbove = 4.8;
    body_.torsoLength = 8.4;
    body_.shoulderDrop = 2.2;
    body_.shoulderHalf = 5.6;
    body_.hipHalf = 2.8;
    body_.upperArm = 5.2;
    body_.foreArm = 4.8;
    body_.thigh = 5.6;
    body_.shin = 5.4;
    body_.soleBelowAnkle = 3.8;
  }

  const Proportions& Body() const override { return body_; }

  void Leg(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    // Only a side view has a far limb, always index 1; from the front or back both limbs take the
    // near tones.
    const bool far = s.view == View::kSide && side == 1;
    PaintLimb(cr, s.hip[side], s.knee[side], s.ankle[side], 2.6, 2.4, 2.2,
              far ? kSkin.Far() : kSkin);
    PaintFoot(cr, s.ankle[side], s.footAngle[side], s.view, 5.4, body_.soleBelowAnkle,
              far ? kSandal.Far() : kSandal);
  }

  void Arm(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    const bool far = s.view == View::kSide && side == 1;
    PaintLimb(cr, s.shoulder[side], s.elbow[side], s.hand[side], 2.6, 2.2, 2.0,
              far ? kSkin.Far() : kSkin);
    // The cuff covers the forearm from 55% to 80% of the way to the hand. The hand is painted
    // last, over the wrist.
    const Vec cuff = Lerp(s.elbow[side], s.hand[side], 0.55);
    PaintShape(
        cr,
        [&](cairo_t* p) { CapsulePath(p, cuff, Lerp(s.elbow[side], s.hand[side], 0.8), 2.3, 2.2); },
        far ? kBelt.Far() : kBelt, kSmallRelief);
    PaintShape(
        cr, [&](cairo_t* p) { CirclePath(p, s.hand[side], 2.4); }, far ? kSkin.Far() : kSkin,
        kSmallRelief);
  }

  void Torso(cairo_t* cr, const Skeleton& s, const Pose&) const override {
    // Lengthening with the stretch keeps the tunic's top in step with a stretched body.
    // Coordinates below are relative to the pelvis, with negative y towards the head.
    const double t = body_.torsoLength * s.stretch;
    PartFrame frame(cr, s.pelvis, s.torsoAngle);
    const bool side = s.view == View::kSide;
    const double half = side ? 5.6 : 6.6;
    // The tunic's skirt over the thighs, its hem cut in points.
    PaintShape(
        cr,
        [&](cairo_t* p) {
          cairo_new_sub_path(p);
          cairo_move_to(p, -half + 0.4, -1.0);
          cairo_line_to(p, half - 0.4, -1.0);
          cairo_line_to(p, half + 0.4, 3.8);
          // Runs right to left, as the path has just come down the right side. Odd steps are
          // points at 4.6, even ones notches at 3.4; from the front x goes 7, 4.2, 1.4, -1.4,
          // -4.2, -7.
          for (int k = 5; k >= 0; --k) {
            const double x = -half - 0.4 + (2 * half + 0.8) * k / 5.0;
            cairo_line_to(p, x, k % 2 ? 4.6 : 3.4);
          }
          cairo_close_path(p);
        },
        kTunic);
    PaintShape(
        cr,
        [&](cairo_t* p) {
          CapsulePath(p, {0, -1.6}, {side ? 0.3 : 0, -t + 2.6}, half - 0.6, half - 1.0);
        },
        kTunic);
    PaintShape(
        cr, [&](cairo_t* p) { RoundedRectPath(p, -half + 0.2, -2.2, 2 * half - 0.4, 2.1, 0.9); },
        kBelt, kSmallRelief);
    if (s.view != View::kBack) {
      // In profile the buckle spans 2.6 to 5.4, ending flush with the belt's front end; from the
      // front it is centred.
      const double x = side ? half - 3.0 : -1.4;
      PaintShape(
          cr, [&](cairo_t* p) { RoundedRectPath(p, x, -2.5, 2.8, 2.7, 0.7); }, kBuckle,
          kSmallRelief);
    }
  }

  // Ears and horn come first in each view so that the skull covers their roots; the features
  // follow on top.
  void Head(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    PartFrame frame(cr, s.head, s.headAngle);
    const Face& face = pose.face;
    switch (s.view) {
      case View::kSide:
        PaintEar(cr, {-6.0, 0.0}, -1);
        PaintHorn(cr, {-0.8, -7.0}, -1.8);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, 0}, 8.0, 7.6);
            },
            kSkin);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {4.0, -4.6}, 3.9, 1.5, -0.1);
            },
            kBrow, kSmallRelief);
        // Squeezes the gaze from -1..1 into 0..1, so in profile the eye never looks backwards: the
        // usual 0.6 becomes 0.8, and -1 looks straight ahead.
        PaintBigEye(cr, {4.2, -1.1}, 2.8, 3.0, {face.eyes, face.mouth, 0.5 + 0.5 * face.look});
        PaintWideMouth(cr, {1.4, 4.0}, {7.6, 3.0}, 2.6, face);
        break;
      case View::kFront:
        PaintEar(cr, {-7.6, -0.4}, -1);
        PaintEar(cr, {7.6, -0.4}, 1);
        PaintHorn(cr, {0, -7.2}, 0.4);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, 0}, 8.2, 7.6);
            },
            kSkin);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, -4.9}, 4.6, 1.5);
            },
            kBrow, kSmallRelief);
        PaintBigEye(cr, {0, -1.2}, 3.2, 3.3, face);
        PaintWideMouth(cr, {-4.6, 4.0}, {4.6, 4.0}, 2.4, face);
        break;
      case View::kBack:
        PaintEar(cr, {-7.6, -0.4}, -1);
        PaintEar(cr, {7.6, -0.4}, 1);
        PaintHorn(cr, {0, -7.2}, 0.4);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, 0}, 8.2, 7.6);
            },
            kSkin);
        // The pose's face has no effect from behind; these uneven spots are all that marks the
        // bare skull.
        for (const Vec& spot : {Vec{-3, -2}, Vec{2.5, -3.5}, Vec{1, 1.5}, Vec{-2, 3.5}}) {
          PaintFlat(
              cr, [&](cairo_t* p) { CirclePath(p, spot, 0.9); }, kBrow.dark);
        }
        break;
    }
  }

 private:
  // A pointed ear sticking out to one side (`side` -1 left, 1 right).
  static void PaintEar(cairo_t* cr, Vec root, double side) {
    // Multiplying the x offsets by `side` mirrors one outline for both ears. The inner edge lies
    // half a unit inside `root`, so the skull, painted later, overlaps it.
    PaintShape(
        cr,
        [&](cairo_t* p) {
          cairo_new_sub_path(p);
          cairo_move_to(p, root.x - side * 0.5, root.y - 2.0);
          cairo_curve_to(p, root.x + side * 1.5, root.y - 2.8, root.x + side * 3.0, root.y - 2.6,
                         root.x + side * 3.6, root.y - 2.8);
          cairo_curve_to(p, root.x + side * 2.6, root.y - 0.6, root.x + side * 1.2, root.y + 1.8,
                         root.x - side * 0.5, root.y + 2.0);
          cairo_close_path(p);
        },
        kSkin, kSmallRelief);
  }

  Proportions body_;
};

}  // namespace

const ChaserKind& CyclopKind() {
  // Must stay static: the kind below keeps its address, and callers get a reference to that kind.
  // Both are built on the first call and shared by later ones.
  static const Cyclop look;
  static const ChaserKind kind = [] {
    ChaserKind k;
    k.look = &look;
    // A heavy, stomping trot.
    k.gait.stride = 5.4;
    k.gait.lift = 3.4;
    k.gait.bounce = 1.6;
    k.gait.lean = 0.1;
    k.gait.armSwing = 0.85;
    k.gait.elbow = 0.8;
    k.gait.headBob = 0.08;
    k.gait.stoop = 0.06;
    k.gait.stanceWidth = 2.6;
    k.face = {Eyes::kOpen, Mouth::kFlat, 0.6};
    k.magic = Rgb::Hex(0xC4F27A);
    k.swirl = Rgb::Hex(0x8CCBE6);
    k.swirlAccent = Rgb::Hex(0xF4FCFF);
    k.size = 1.05;
    return k;
  }();
  return kind;
}

}  // namespace vantrel::assetgen::characters
