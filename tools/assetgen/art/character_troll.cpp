// The troll, chaser of the ice cave: a hulking, hunched brute in shaggy blue-grey fur, with
// long arms, a slate-grey face with an underbite and two tusks, and a brown fur loincloth.
#include <cmath>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_chasers.h"
#include "assetgen/art/character_parts.h"

namespace vantrel::assetgen::characters {

namespace {

// Shaggy slate-blue fur, darker than the cave's snow and lighter than its night, with a pale
// grey face and hands so the features read, and brown fur at the hips.
const Tone kFur = Tone::Of(0x6F86AE);
const Tone kSkin = Tone::Of(0xA9B1D2);
const Tone kBrow = Tone::Of(0x8A91B8);
const Tone kNose = Tone::Of(0xB8A8CC);
const Tone kLoincloth = Tone::Of(0x7C6250);
const Tone kTusk = Tone::Of(0xF3EBD3);
// Eye colours are plain Rgb because they go to the flat and line painters; PaintWideMouth makes
// its own tone from kSocket.
const Rgb kEye = Rgb::Hex(0xFFE34A);
const Rgb kSocket = Rgb::Hex(0x2A2640);
const Rgb kPupil = Rgb::Hex(0x1C1A26);

// A blob with a ragged edge: an ellipse whose rim is cut into `tufts` points.
void ShaggyPath(cairo_t* cr, Vec c, double rx, double ry, int tufts, double depth, double from = 0,
                double to = 2 * kPi) {
  // A new sub-path keeps the blob from being joined to whatever the path already holds, so it can
  // be combined with other outlines in one shape.
  cairo_new_sub_path(cr);
  // An arc short of a full turn becomes a wedge that starts and closes at the centre. The small
  // tolerance lets rounding in `to - from` still count as a full turn.
  const bool whole = to - from >= 2 * kPi - 1e-6;
  if (!whole) cairo_move_to(cr, c.x, c.y);
  // Odd steps are tips on the full ellipse and even steps are notches pulled in by `depth`. Four
  // tufts take steps 0 to 8, with tips at 45, 135, 225 and 315 degrees; a radius of 2.6 with depth
  // 0.35 has its notches at 1.69. On a full turn the last step falls on the first.
  for (int k = 0; k <= 2 * tufts; ++k) {
    const double a = from + (to - from) * k / (2 * tufts);
    const double r = k % 2 ? 1.0 : 1.0 - depth;
    const Vec at{c.x + rx * r * std::cos(a), c.y + ry * r * std::sin(a)};
    if (k == 0 && whole) {
      cairo_move_to(cr, at.x, at.y);
    } else {
      cairo_line_to(cr, at.x, at.y);
    }
  }
  cairo_close_path(cr);
}

// `root` is the middle of a base 2 pixels wide. The tip stands 3.4 above it and leans 0.8 towards
// `side`, so passing -1 and 1 splays a pair apart.
void PaintTusk(cairo_t* cr, Vec root, double side) {
  PaintShape(
      cr,
      [&](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, root.x - 1.0, root.y);
        cairo_curve_to(p, root.x - 1.0, root.y - 1.6, root.x + side * 0.2, root.y - 2.8,
                       root.x + side * 0.8, root.y - 3.4);
        cairo_curve_to(p, root.x + side * 1.0, root.y - 2.2, root.x + 1.0, root.y - 1.2,
                       root.x + 1.0, root.y);
        cairo_close_path(p);
      },
      kTusk, kSmallRelief);
}

// A small yellow eye glinting out of a dark socket.
void PaintSmallEye(cairo_t* cr, Vec c, const Face& face) {
  // Wide eyes enlarge the socket and the yellow disc by a quarter but not the pupil, which makes
  // them stare.
  const double grow = face.eyes == Eyes::kWide ? 1.25 : 1.0;
  PaintFlat(
      cr, [&](cairo_t* p) { OvalPath(p, c, 1.7 * grow, 1.4 * grow); }, kSocket);
  // These three states show a yellow stroke across the dark socket in place of disc and pupil;
  // dizzy adds a second stroke to make a cross.
  if (face.eyes == Eyes::kClosed || face.eyes == Eyes::kSquint || face.eyes == Eyes::kDizzy) {
    PaintLine(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, c.x - 1.2, c.y - 0.2);
          cairo_line_to(p, c.x + 1.2, c.y + 0.3);
          if (face.eyes == Eyes::kDizzy) {
            cairo_move_to(p, c.x - 1.0, c.y + 0.9);
            cairo_line_to(p, c.x + 1.0, c.y - 0.9);
          }
        },
        kEye, 0.9);
    return;
  }
  PaintFlat(
      cr,
      [&](cairo_t* p) {
        // The disc moves less than the pupil, 0.35 against 0.45 for a full sideways look, so the
        // pupil leans to the side looked at yet stays within the yellow.
        CirclePath(p, c + Vec{0.35 * face.look, 0}, 0.95 * grow);
      },
      kEye);
  PaintFlat(
      cr,
      [&](cairo_t* p) {
        CirclePath(p, c + Vec{0.45 * face.look, 0.1}, 0.45);
      },
      kPupil);
}

// A heavy tuft of brow, tilted by `tilt` into a scowl.
void PaintBrow(cairo_t* cr, Vec c, double width, double tilt) {
  PaintShape(
      cr, [&](cairo_t* p) { OvalPath(p, c, width / 2, 1.3, tilt); }, kFur.Far(), kSmallRelief);
}

// The dark mouth between the face and the jutting jaw.
void PaintWideMouth(cairo_t* cr, Vec left, Vec right, double drop) {
  // The lower edge sags by `drop` and the upper one by a fixed 0.6, so `drop` must be larger than
  // 0.6 for the mouth to open. A curve reaches three quarters of its control points' offset: with
  // level corners, a drop of 2.4 leaves a gap of 1.35 in the middle and 1.2 leaves 0.45.
  PaintShape(cr,
             [&](cairo_t* p) {
               cairo_new_sub_path(p);
               cairo_move_to(p, left.x, left.y);
               cairo_curve_to(p, left.x + 1.5, left.y + drop, right.x - 1.5, right.y + drop,
                              right.x, right.y);
               cairo_curve_to(p, right.x - 2.0, right.y + 0.6, left.x + 2.0, left.y + 0.6, left.x,
                              left.y);
               cairo_close_path(p);
             },
             Tone::From(kSocket), {0.2, 0.4, 0.9});
}

// Holds nothing but the proportions set in its constructor. The painting methods are const and
// take all movement from the skeleton and pose passed in, so one shared instance can draw any
// frame. Each method draws from back to front, later shapes covering the joins of earlier ones.
class Troll final : public Look {
 public:
  Troll() {
    body_.headRadius = 6.6;
    body_.headAbove = 2.6;
    body_.torsoLength = 13.5;
    body_.shoulderDrop = 4.0;
    body_.shoulderHalf = 9.5;
    body_.hipHalf = 4.0;
    body_.upperArm = 7.8;
    body_.foreArm = 7.2;
    body_.thigh = 5.8;
    body_.shin = 5.4;
    // Leg passes this same value to PaintFoot, so a change here moves the drawn sole as well.
    body_.soleBelowAnkle = 4.2;
  }

  const Proportions& Body() const override { return body_; }

  void Leg(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    // Only the side view has a far limb, and it is always index 1; from the front or back both
    // legs get the near tones. Arm follows the same rule.
    const bool far = s.view == View::kSide && side == 1;
    PaintLimb(cr, s.hip[side], s.knee[side], s.ankle[side], 4.0, 3.4, 2.6, far ? kFur.Far() : kFur);
    PaintFoot(cr, s.ankle[side], s.footAngle[side], s.view, 6.6, body_.soleBelowAnkle,
              far ? kSkin.Far() : kSkin);
  }

  void Arm(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    const bool far = s.view == View::kSide && side == 1;
    const Tone& fur = far ? kFur.Far() : kFur;
    PaintLimb(cr, s.shoulder[side], s.elbow[side], s.hand[side], 4.2, 3.4, 2.8, fur);
    // A tuft at the elbow.
    const Vec out =
        s.elbow[side] + (s.elbow[side] - Lerp(s.shoulder[side], s.hand[side], 0.5)) * 0.35;
    // The tuft sits beyond the elbow, away from the midpoint between shoulder and hand. With the
    // shoulder at (0, 0), the hand at (0, 14) and the elbow at (4, 7), it lands at (5.4, 7). On a
    // straight arm the two points nearly meet and it stays on the joint.
    PaintShape(
        cr, [&](cairo_t* p) { ShaggyPath(p, out, 2.6, 2.2, 4, 0.35); }, fur, kSmallRelief);
    PaintShape(
        cr, [&](cairo_t* p) { CirclePath(p, s.hand[side], 3.4); }, far ? kSkin.Far() : kSkin,
        kSmallRelief);
  }

  void Torso(cairo_t* cr, const Skeleton& s, const Pose&) const override {
    const double t = body_.torsoLength * s.stretch;
    // From here on the origin is the pelvis and negative y runs up the torso, so the shapes below
    // turn with the body's lean.
    PartFrame frame(cr, s.pelvis, s.torsoAngle);
    const bool side = s.view == View::kSide;
    // One big shaggy barrel of a body, the hump of its back rising behind the head.
    const Vec middle{side ? -2.6 : 0, -t * 0.55};
    // Unstretched, `t` is 13.5, so the barrel reaches from about 17.8 above the pelvis to 2.9
    // below it. It covers the tops of the hips, and the loincloth painted later hides its lower
    // edge.
    PaintShape(
        cr, [&](cairo_t* p) { ShaggyPath(p, middle, side ? 10.5 : 11.5, t * 0.5 + 3.6, 18, 0.12); },
        kFur);
    // The bare patch is central from the front and pushed forward in the side view; the back view
    // has none.
    if (s.view == View::kFront) {
      PaintShape(
          cr,
          [&](cairo_t* p) {
            OvalPath(p, {0, -t * 0.46}, 4.6, 4.8);
          },
          kSkin, kLimbRelief);
    } else if (side) {
      PaintShape(
          cr,
          [&](cairo_t* p) {
            OvalPath(p, {4.2, -t * 0.42}, 3.0, 4.4, -0.1);
          },
          kSkin, kLimbRelief);
    }
    PaintShape(
        cr,
        [&](cairo_t* p) {
          // Angles from 0 to kPi give the lower half, since y points down: a ragged fringe hanging
          // from a flat top. The band on the next line covers that flat edge.
          ShaggyPath(p, {side ? -0.5 : 0, -0.6}, side ? 6.4 : 7.0, 4.6, 8, 0.3, 0, kPi);
          RoundedRectPath(p, side ? -6.9 : -7.0, -1.8, side ? 12.8 : 14.0, 2.2, 1.1);
        },
        kLoincloth, kLimbRelief);
  }

  void Head(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    PartFrame frame(cr, s.head, s.headAngle);
    const Face& face = pose.face;
    // Gritted teeth count as open here: the jaw drops and the mouth widens just as for a shout.
    const bool open = face.mouth == Mouth::kOpen || face.mouth == Mouth::kGrit;
    switch (s.view) {
      case View::kSide:
        // The side view faces right, so the single ear points back to the left. It is drawn first
        // so that the mane covers its root.
        PaintEar(cr, {-3.6, -2.2}, -1);
        // A shaggy mane round the back of the head.
        PaintShape(
            cr,
            [](cairo_t* p) {
              ShaggyPath(p, {-2.4, -1.6}, 5.8, 5.8, 8, 0.28);
            },
            kFur, kSmallRelief);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0.9, -0.2}, 5.9, 5.5);
            },
            kSkin);
        // The jutting lower jaw, the dark mouth above it and a tusk standing up from it.
        PaintShape(
            cr,
            [&](cairo_t* p) {
              OvalPath(p, {3.8, open ? 4.6 : 4.0}, 4.6, 2.5);
            },
            kSkin, kLimbRelief);
        PaintWideMouth(cr, {1.8, open ? 2.6 : 2.4}, {8.4, open ? 2.4 : 2.0}, open ? 2.2 : 1.0);
        // The tusk drops by the same 0.6 as the jaw when the mouth opens, so it stays rooted in
        // it. Change the two together.
        PaintTusk(cr, {6.6, open ? 3.6 : 3.0}, 1);
        PaintShape(
            cr,
            [](cairo_t* p) {
              CirclePath(p, {7.4, -0.4}, 2.4);
            },
            kNose, kSmallRelief);
        PaintBrow(cr, {3.6, -3.0}, 4.2, 0.25);
        // The look is squeezed from -1..1 into 0..1, so in profile the eye never turns towards the
        // back of the head: -1 gives 0, and the resting 0.6 gives 0.8.
        PaintSmallEye(cr, {4.1, -1.3}, {face.eyes, face.mouth, 0.5 + 0.5 * face.look});
        break;
      case View::kFront:
        PaintEar(cr, {-5.8, -2.0}, -1);
        PaintEar(cr, {5.8, -2.0}, 1);
        PaintShape(
            cr,
            [](cairo_t* p) {
              ShaggyPath(p, {0, -1.6}, 8.0, 6.6, 10, 0.25);
            },
            kFur, kSmallRelief);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, -0.2}, 6.1, 5.5);
            },
            kSkin);
        PaintShape(
            cr,
            [&](cairo_t* p) {
              OvalPath(p, {0, open ? 4.6 : 4.0}, 5.6, 2.5);
            },
            kSkin, kLimbRelief);
        // Both corners are level here, unlike in the side view, where the front corner sits
        // higher.
        PaintWideMouth(cr, {-4.6, open ? 2.8 : 2.6}, {4.6, open ? 2.8 : 2.6}, open ? 2.4 : 1.2);
        PaintTusk(cr, {-3.2, open ? 3.8 : 3.2}, -1);
        PaintTusk(cr, {3.2, open ? 3.8 : 3.2}, 1);
        PaintShape(
            cr,
            [](cairo_t* p) {
              CirclePath(p, {0, 0.6}, 2.1);
            },
            kNose, kSmallRelief);
        // The tilts have opposite signs so that the brows mirror each other; equal signs would
        // slant both the same way.
        PaintBrow(cr, {-2.7, -2.9}, 3.4, 0.3);
        PaintBrow(cr, {2.7, -2.9}, 3.4, -0.3);
        PaintSmallEye(cr, {-2.7, -1.4}, face);
        PaintSmallEye(cr, {2.7, -1.4}, face);
        break;
      case View::kBack:
        PaintEar(cr, {-5.8, -2.0}, -1);
        PaintEar(cr, {5.8, -2.0}, 1);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, -0.2}, 6.1, 5.5);
            },
            kSkin);
        // The mane goes over the skin here, hiding the face side. Its lowest tip reaches 5.8, past
        // the skin's 5.3, but the notches beside it end near 4.0, so a little skin shows between
        // the tufts at the nape.
        PaintShape(
            cr,
            [](cairo_t* p) {
              ShaggyPath(p, {0, -1.0}, 7.6, 6.8, 10, 0.22);
            },
            kFur, kSmallRelief);
        break;
    }
  }

 private:
  // A big pointed ear, pointing up and out (`side` -1 left, 1 right).
  static void PaintEar(cairo_t* cr, Vec root, double side) {
    // Every x offset is multiplied by `side`, so one outline serves both ears. The base reaches
    // 0.6 inwards from the root, under the mane, and the tip lies 4.4 out and 4.6 up: a root at
    // (-5.8, -2.0) puts it at (-10.2, -6.6).
    PaintShape(
        cr,
        [&](cairo_t* p) {
          cairo_new_sub_path(p);
          cairo_move_to(p, root.x - side * 0.6, root.y - 1.8);
          cairo_curve_to(p, root.x + side * 1.6, root.y - 2.6, root.x + side * 3.4, root.y - 3.6,
                         root.x + side * 4.4, root.y - 4.6);
          cairo_curve_to(p, root.x + side * 3.6, root.y - 1.6, root.x + side * 1.8, root.y + 1.4,
                         root.x - side * 0.6, root.y + 2.0);
          cairo_close_path(p);
        },
        kSkin, kSmallRelief);
  }

  // Body() hands out a reference to this, so the Troll must outlive whoever keeps it.
  Proportions body_;
};

}  // namespace

const ChaserKind& TrollKind() {
  // Must come before `kind`, which stores its address. Both are static, so the pointer and the
  // returned reference stay valid after the call, and each is built once, on the first call.
  static const Troll look;
  static const ChaserKind kind = [] {
    ChaserKind k;
    k.look = &look;
    // A hunched, lumbering stride with long arms swinging low.
    k.gait.stride = 4.8;
    k.gait.lift = 2.8;
    k.gait.bounce = 1.8;
    k.gait.lean = 0.36;
    k.gait.stoop = 0.3;
    k.gait.armSwing = 0.55;
    k.gait.elbow = 0.45;
    k.gait.headBob = 0.1;
    k.gait.stanceWidth = 3.0;
    // The resting face looks ahead rather than straight out, and its flat mouth makes Head draw
    // the jaw closed.
    k.face = {Eyes::kOpen, Mouth::kFlat, 0.6};
    k.magic = Rgb::Hex(0xA6ECFF);
    k.swirl = Rgb::Hex(0xD6ECFA);
    k.swirlAccent = Rgb::Hex(0xFFFFFF);
    k.size = 1.12;
    return k;
  }();
  return kind;
}

}  // namespace vantrel::assetgen::characters
