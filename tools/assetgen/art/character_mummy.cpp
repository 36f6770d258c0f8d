// The mummy, chaser of the desert temple: a stooped figure wound in pale bandages, with one
// loose end trailing from its head and cold cyan eyes glowing out of the gap.
#include <cmath>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_chasers.h"
#include "assetgen/art/character_parts.h"

namespace vantrel::assetgen::characters {

namespace {

// Draws the mummy as a Look and supplies the ChaserKind that bundles it with a gait, a face and
// colours. DrawFigure solves a pose with the proportions from Body, then calls Leg, Arm, Torso and
// Head in the order the view needs; each lays down a shaded bandage shape and strokes wrap lines
// over it. Limbs are painted in frame pixels from the solved joints, while the torso and head open
// a PartFrame and draw around a local origin. The drawing methods change no state of the look, so
// view, stretch and expression must arrive with the skeleton and pose.
const Tone kBandage = Tone::Of(0xE6DFC9);
const Rgb kWrapLine = Rgb::Hex(0xA89C80);
const Tone kGap = Tone::Of(0x3C2C34);
const Rgb kGlowEye = Rgb::Hex(0x72F2E2);

// Turns of bandage across a limb or body from `a` to `b`, `r` pixels either side of its middle.
void PaintWraps(cairo_t* cr, Vec a, Vec b, double r, double step = 2.3) {
  const Vec d = b - a;
  const double length = Length(d);
  // Spans under a pixel get no wraps, which also keeps the division below from meeting zero when
  // both joints coincide.
  if (length < 1) return;
  const Vec u = d * (1 / length);
  const Vec n{-u.y, u.x};
  PaintLine(
      cr,
      [&](cairo_t* p) {
        // On a 6.0 pixel thigh with the default step, turns fall at 1.38 and 3.68; the next, 5.98,
        // is beyond the 5.5 limit, so none lands on the joint.
        for (double at = step * 0.6; at < length - 0.5; at += step) {
          const Vec c = a + u * at;
          // One end slips 0.6 towards `a` and the other 0.6 towards `b`, giving the turn its
          // slant. The 0.3 inset leaves room for the round caps, which add 0.35 to a 0.7 line.
          const Vec from = c - n * (r - 0.3) - u * 0.6;
          const Vec to = c + n * (r - 0.3) + u * 0.6;
          cairo_move_to(p, from.x, from.y);
          cairo_line_to(p, to.x, to.y);
        }
      },
      kWrapLine, 0.7);
}

// Bands across a round head, `rx` by `ry`, skipping the band the eyes look out of.
void PaintHeadWraps(cairo_t* cr, double rx, double ry) {
  PaintLine(
      cr,
      [&](cairo_t* p) {
        for (double y : {-4.7, -2.7, 2.4, 4.5}) {
          // Half the oval's chord at height y, less a margin for the line's cap: with rx 6.3, ry
          // 6.7 and y -4.7 it is about 4.49 - 0.6 = 3.89. The max keeps the square root real if a
          // band lies beyond ry.
          const double half = rx * std::sqrt(std::max(0.0, 1 - (y * y) / (ry * ry))) - 0.6;
          cairo_move_to(p, -half, y - 0.5);
          cairo_line_to(p, half, y + 0.5);
        }
      },
      kWrapLine, 0.7);
}

void PaintGlowingEye(cairo_t* cr, Vec c, Eyes eyes) {
  const double size = eyes == Eyes::kWide ? 1.35 : 1.0;
  // The glow goes down before the switch, so it lies beneath the eye in every expression, even the
  // closed one.
  PaintGlow(cr, c.x, c.y, 3.4 * size, kGlowEye, 0.75);
  switch (eyes) {
    case Eyes::kDizzy:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - 1, c.y - 1);
            cairo_line_to(p, c.x + 1, c.y + 1);
            cairo_move_to(p, c.x + 1, c.y - 1);
            cairo_line_to(p, c.x - 1, c.y + 1);
          },
          kGlowEye.Lighter(0.4), 0.9);
      return;
    case Eyes::kClosed:
    case Eyes::kSquint:
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, c.x - 1.3, c.y);
            cairo_line_to(p, c.x + 1.3, c.y + 0.2);
          },
          kGlowEye.Lighter(0.5), 1.0);
      return;
    case Eyes::kOpen:
    case Eyes::kWide:
      PaintFlat(
          cr, [&](cairo_t* p) { CirclePath(p, c, 1.15 * size); }, kGlowEye.Lighter(0.3));
      PaintFlat(
          cr,
          [&](cairo_t* p) {
            // The glint keeps its size and offset when a wide eye grows; only the glow and the
            // disc follow `size`.
            CirclePath(p, c + Vec{-0.3, -0.3}, 0.5);
          },
          Rgb::Hex(0xFFFFFF));
      return;
  }
}

class Mummy final : public Look {
 public:
  Mummy() {
    body_.headRadius = 6.4;
    // The head's oval reaches 6.7 below its centre, more than this 5.4, so an unstretched head
    // overlaps the neck and hides the join.
    body_.headAbove = 5.4;
    body_.torsoLength = 9.4;
    body_.shoulderDrop = 1.8;
    body_.shoulderHalf = 4.6;
    body_.hipHalf = 2.3;
    body_.upperArm = 5.4;
    body_.foreArm = 5.2;
    body_.thigh = 6.0;
    body_.shin = 5.8;
    // Used twice, and both uses must agree: StandingPelvisY raises the pelvis by 11.8 * 0.97 +
    // 3.5, about 14.95 above the floor, and Leg hands the same 3.5 to PaintFoot.
    body_.soleBelowAnkle = 3.5;
  }

  const Proportions& Body() const override { return body_; }

  void Leg(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    // Side 1 is the far limb only in profile; from the front or back both legs are equally near
    // and keep the full colour.
    const bool far = s.view == View::kSide && side == 1;
    PaintLimb(cr, s.hip[side], s.knee[side], s.ankle[side], 2.3, 2.1, 1.9,
              far ? kBandage.Far() : kBandage);
    PaintWraps(cr, s.hip[side], s.knee[side], 2.2);
    PaintWraps(cr, s.knee[side], s.ankle[side], 2.0);
    // Painted last so that the foot covers the end of the shin and any wrap near the ankle.
    PaintFoot(cr, s.ankle[side], s.footAngle[side], s.view, 5.0, body_.soleBelowAnkle,
              far ? kBandage.Far() : kBandage);
  }

  void Arm(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    const bool far = s.view == View::kSide && side == 1;
    PaintLimb(cr, s.shoulder[side], s.elbow[side], s.hand[side], 2.1, 1.8, 1.6,
              far ? kBandage.Far() : kBandage);
    PaintWraps(cr, s.shoulder[side], s.elbow[side], 2.0);
    PaintWraps(cr, s.elbow[side], s.hand[side], 1.7);
    // The hand is a shape of its own, 0.3 wider than the end of the forearm, so its outline
    // separates it from the wrapped arm.
    PaintShape(
        cr, [&](cairo_t* p) { CirclePath(p, s.hand[side], 1.9); }, far ? kBandage.Far() : kBandage,
        kSmallRelief);
  }

  void Torso(cairo_t* cr, const Skeleton& s, const Pose&) const override {
    // The same stretched length Solve uses to place the neck, so the body follows the head when
    // the figure squashes. Up is negative y in this frame, with the neck at -t.
    const double t = body_.torsoLength * s.stretch;
    PartFrame frame(cr, s.pelvis, s.torsoAngle);
    const bool side = s.view == View::kSide;
    const double rb = side ? 4.4 : 5.0, rt = side ? 4.0 : 4.8;
    if (side) {
      // A loose strip hanging from the hip.
      PaintShape(
          cr,
          [](cairo_t* p) {
            // Painted before the body, which then covers the strip's upper end and leaves only the
            // tail showing behind the hip.
            cairo_new_sub_path(p);
            cairo_move_to(p, -3.2, -1.8);
            cairo_curve_to(p, -4.8, 0.5, -5.2, 2.5, -6.4, 4.6);
            cairo_line_to(p, -5.0, 4.8);
            cairo_curve_to(p, -4.0, 2.6, -3.0, 0.8, -1.8, -1.0);
            cairo_close_path(p);
          },
          kBandage.Far(), kSmallRelief);
    }
    PaintShape(
        cr,
        [&](cairo_t* p) {
          // From the front at stretch 1 the circles sit at y -1.4 and -7.0, so the body runs from
          // 3.6 below the pelvis to 2.4 above the neck, where the head is painted over it.
          CapsulePath(p, {0, -1.4}, {side ? 0.4 : 0, -t + 2.4}, rb, rt);
        },
        kBandage);
    PaintLine(
        cr,
        [&](cairo_t* p) {
          // Spacing stays fixed while t changes, so stretching alters the number of bands: t of
          // 9.4 gives four, at -1.0, -3.2, -5.4 and -7.6. The upper two take their width from
          // `rt`, the lower two from `rb`.
          for (double y = -1.0; y > -t + 0.5; y -= 2.2) {
            const double half = (y > -t / 2 ? rb : rt) - 0.5;
            cairo_move_to(p, -half, y + 0.6);
            cairo_line_to(p, half, y - 0.6);
          }
        },
        kWrapLine, 0.7);
  }

  void Head(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    PartFrame frame(cr, s.head, s.headAngle);
    // Only the eyes are read from the face; its mouth and look do not affect this head.
    const Eyes eyes = pose.face.eyes;
    switch (s.view) {
      case View::kSide:
        // The loose end trails back off the crown.
        PaintShape(
            cr,
            [](cairo_t* p) {
              cairo_new_sub_path(p);
              cairo_move_to(p, -3.0, -4.2);
              cairo_curve_to(p, -6.0, -4.4, -8.5, -2.6, -10.4, -0.6);
              cairo_line_to(p, -9.6, 1.0);
              cairo_curve_to(p, -7.6, -0.8, -5.6, -1.6, -3.6, -1.6);
              cairo_close_path(p);
            },
            kBandage.Far(), kSmallRelief);
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0.3, 0}, 6.3, 6.7);
            },
            kBandage);
        PaintHeadWraps(cr, 6.3, 6.7);
        // The gap must follow the wraps and precede the eye. It is just 2.5 high, hence the very
        // shallow crescents, and its middle, -1.3 + 1.25 = -0.05, is the height given to the eye.
        PaintShape(cr, [](cairo_t* p) { RoundedRectPath(p, 0.4, -1.3, 6.0, 2.5, 1.2); }, kGap,
                   {0.2, 0.4, 0.8});
        PaintGlowingEye(cr, {4.3, -0.05}, eyes);
        break;
      case View::kFront:
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, 0}, 6.5, 6.7);
            },
            kBandage);
        PaintHeadWraps(cr, 6.5, 6.7);
        PaintShape(cr, [](cairo_t* p) { RoundedRectPath(p, -5.4, -1.3, 10.8, 2.5, 1.2); }, kGap,
                   {0.2, 0.4, 0.8});
        PaintGlowingEye(cr, {-2.5, -0.05}, eyes);
        PaintGlowingEye(cr, {2.5, -0.05}, eyes);
        break;
      case View::kBack:
        PaintShape(
            cr,
            [](cairo_t* p) {
              OvalPath(p, {0, 0}, 6.5, 6.7);
            },
            kBandage);
        PaintHeadWraps(cr, 6.5, 6.7);
        PaintShape(
            cr,
            [](cairo_t* p) {
              // Unlike the profile's strip, this one is painted over the head. It ends at y 8.0,
              // beyond the oval's 6.7, and so hangs onto the torso, which is already drawn.
              cairo_new_sub_path(p);
              cairo_move_to(p, -0.8, -3.5);
              cairo_curve_to(p, -1.8, 0.0, -0.2, 3.0, -1.4, 7.8);
              cairo_line_to(p, 0.4, 8.0);
              cairo_curve_to(p, 1.4, 3.0, 0.6, 0.0, 1.2, -3.5);
              cairo_close_path(p);
            },
            kBandage.Far(), kSmallRelief);
        break;
    }
  }

 private:
  Proportions body_;
};

}  // namespace

const ChaserKind& MummyKind() {
  // Declared before `kind`, which stores its address; both are built once, on the first call, and
  // last until the program exits, so the returned reference stays valid.
  static const Mummy look;
  static const ChaserKind kind = [] {
    ChaserKind k;
    k.look = &look;
    // A stiff shuffle, arms held out in front.
    k.gait.stride = 4.6;
    k.gait.lift = 2.4;
    k.gait.bounce = 0.6;
    k.gait.lean = 0.2;
    k.gait.armSwing = 0.12;
    k.gait.armsAhead = true;
    k.gait.headBob = 0.08;
    k.gait.stoop = 0.16;
    k.gait.stanceWidth = 2.0;
    k.face = {Eyes::kOpen, Mouth::kFlat, 0.5};
    k.magic = Rgb::Hex(0x7AF0E0);
    k.swirl = Rgb::Hex(0xE0B464);
    k.swirlAccent = Rgb::Hex(0xF6DCA0);
    return k;
  }();
  return kind;
}

}  // namespace vantrel::assetgen::characters
