// The hero's look: his proportions, colours and parts, and his pick-hammer.
#include <cmath>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_hero.h"
#include "assetgen/art/character_parts.h"

namespace vantrel::assetgen::characters {

namespace {

// Warm, saturated colours, so that he stands out against every world and every monster.
const Tone kSkin = Tone::Of(0xFFC596);
const Tone kHair = Tone::Of(0xA4582A);
const Tone kHelmet = Tone::Of(0xFFB81F);
const Tone kLamp = Tone::Of(0xFFF6C8);
// The band round the helmet takes this colour too, so a change here recolours both.
const Tone kShirt = Tone::Of(0xE5392B);
const Tone kTrousers = Tone::Of(0x3E56A0);
const Tone kBoots = Tone::Of(0x55331F);
const Tone kGloves = Tone::Of(0xF2C25A);
const Tone kBelt = Tone::Of(0x4E2C18);
const Tone kBuckle = Tone::Of(0xFFD447);
const Tone kWood = Tone::Of(0xB8733A);
const Tone kSteel = Tone::Of(0xAEBBC6);
const Rgb kEyeWhite = Rgb::Hex(0xFFFFFF);
const Rgb kPupil = Rgb::Hex(0x2A1A10);
const Rgb kMouth = Rgb::Hex(0x9A2E28);
const Rgb kBlush = Rgb::Hex(0xFF7A6A);
const Rgb kLampGlow = Rgb::Hex(0xFFF0A0);

constexpr Relief kToolRelief{0.9, 1.2, 1.5};
constexpr Relief kFaceRelief{1.2, 1.7, 2.0};
constexpr Relief kEarRelief{0.5, 0.8, 1.0};

}  // namespace

// Coordinates are relative to the head's centre, with y growing downwards. The side, front and
// back heads call this last, so that the helmet covers the upper edge of face and hair.
void PaintHeroHelmet(cairo_t* cr, View view) {
  const bool side = view == View::kSide;
  PaintShape(
      cr,
      [&](cairo_t* p) {
        cairo_new_sub_path(p);
        // Angles run clockwise from +x, so pi to two pi is the upper half: a dome resting on y =
        // -2.4 and topping out at -10.2.
        cairo_arc(p, 0, -2.4, 7.8, kPi, 2 * kPi);
        cairo_close_path(p);
        if (side) {
          // The brim runs from x = -8.4 to 10.0, so it juts 2.2 pixels past the dome in front but
          // only 0.6 behind.
          RoundedRectPath(p, -8.4, -4.0, 18.4, 2.6, 1.3);
        } else {
          OvalPath(p, {0, -2.8}, 8.6, 1.8);
        }
      },
      kHelmet, kBigRelief);
  // A red band round the crown.
  PaintLine(
      cr,
      [&](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, 0, -2.4, 5.2, kPi + 0.35, 2 * kPi - 0.35);
      },
      kShirt.base, 1.6);
  if (view == View::kBack) return;
  // In profile the lamp's centre is about 6.6 from the dome's centre, so with its radius of 1.9 it
  // sticks out some 0.7 past the outline. The glow goes down first, leaving the lens solid on top.
  const Vec lamp = side ? Vec{5.5, -6.1} : Vec{0, -6.5};
  PaintGlow(cr, lamp.x, lamp.y, 4.0, kLampGlow, 0.45);
  PaintShape(
      cr, [&](cairo_t* p) { CirclePath(p, lamp, 1.9); }, kLamp, kSmallRelief);
}

namespace {

void SideHead(cairo_t* cr, const Face& face) {
  // Hair goes first: the head oval then covers all but a thin fringe of it at the back.
  PaintShape(
      cr,
      [](cairo_t* p) {
        OvalPath(p, {-4.8, 2.6}, 3.0, 3.6);
      },
      kHair, kSmallRelief);
  PaintShape(
      cr,
      [](cairo_t* p) {
        OvalPath(p, {0.2, 0.8}, 7.5, 7.1);
      },
      kSkin, kFaceRelief);
  PaintShape(
      cr,
      [](cairo_t* p) {
        CirclePath(p, {6.8, 2.6}, 1.8);
      },
      kSkin, kSmallRelief);
  PaintShape(
      cr,
      [](cairo_t* p) {
        OvalPath(p, {-2.4, 2.2}, 1.3, 1.7);
      },
      kSkin.Far(), kEarRelief);
  PaintGlow(cr, 2.6, 4.6, 2.2, kBlush, 0.35);
  // In profile the gaze is biased ahead: a look of 0 gives 0.6, 1 gives 1.0 and -1 gives 0.2. The
  // front view passes the value through unchanged.
  PaintEye(cr, {3.7, 1.3}, 1.5, 2.0, face.eyes, 0.6 + 0.4 * face.look, kEyeWhite, kPupil,
           kSkin.line);
  PaintMouth(cr, {4.9, 5.0}, 2.6, face.mouth, kSkin.line, kMouth);
  PaintHeroHelmet(cr, View::kSide);
}

}  // namespace

void PaintHeroFace(cairo_t* cr, const Face& face) {
  // Ears come before the face, so that the oval hides their inner parts.
  for (double x : {-7.0, 7.0}) {
    PaintShape(
        cr,
        [x](cairo_t* p) {
          CirclePath(p, {x, 2.0}, 1.8);
        },
        kSkin, kSmallRelief);
  }
  PaintShape(
      cr,
      [](cairo_t* p) {
        OvalPath(p, {0, 0.8}, 7.6, 7.1);
      },
      kSkin, kFaceRelief);
  for (double x : {-4.5, 4.5}) PaintGlow(cr, x, 4.4, 2.2, kBlush, 0.35);
  for (double x : {-2.8, 2.8}) {
    PaintEye(cr, {x, 1.3}, 1.45, 2.0, face.eyes, face.look, kEyeWhite, kPupil, kSkin.line);
  }
  PaintShape(
      cr,
      [](cairo_t* p) {
        CirclePath(p, {0, 3.3}, 1.4);
      },
      kSkin, kSmallRelief);
  PaintMouth(cr, {0, 5.3}, 3.2, face.mouth, kSkin.line, kMouth);
  PaintHeroHelmet(cr, View::kFront);
}

namespace {

void BackHead(cairo_t* cr) {
  for (double x : {-7.0, 7.0}) {
    PaintShape(
        cr,
        [x](cairo_t* p) {
          CirclePath(p, {x, 2.0}, 1.8);
        },
        kSkin, kSmallRelief);
  }
  PaintShape(
      cr,
      [](cairo_t* p) {
        OvalPath(p, {0, 0.8}, 7.6, 7.1);
      },
      kSkin, kFaceRelief);
  // Hair under the helmet's rim, the nape showing below it.
  PaintShape(
      cr,
      [](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, 0, 0.8, 7.1, kPi * 0.98, kPi * 2.02);
        cairo_curve_to(p, 5.0, 3.6, 3.0, 2.6, 1.4, 3.8);
        cairo_curve_to(p, 0.6, 2.8, -0.6, 2.8, -1.4, 3.8);
        // Lands back where the arc began, hence the same 7.1 * sin(0.02 pi), about 0.45 below the
        // centre. Change the arc's radius or angles and this end must follow, or closing the path
        // adds an extra edge.
        cairo_curve_to(p, -3.0, 2.6, -5.0, 3.6, -7.1, 0.8 + 7.1 * std::sin(kPi * 0.02));
        cairo_close_path(p);
      },
      kHair, kSmallRelief);
  PaintHeroHelmet(cr, View::kBack);
}

// In profile side 1 is the far limb and takes the Far tones. For a given pose at most one of
// Behind, OverTorso and InFront paints the pick, so their conditions must stay complementary or it
// appears twice or vanishes.
class Hero final : public Look {
 public:
  Hero() {
    // Equals half the width of the front face. The movement cycles space the hanging and falling
    // hands from it, so resize the drawing and this number together.
    body_.headRadius = 7.6;
    body_.headAbove = 6.0;
    body_.torsoLength = 6.8;
    body_.shoulderDrop = 1.6;
    body_.shoulderHalf = 4.3;
    body_.hipHalf = 2.4;
    body_.upperArm = 4.6;
    body_.foreArm = 4.2;
    body_.thigh = 5.9;
    body_.shin = 5.7;
    // The cycles hold a planted ankle this far above the floor and the boot is given the same
    // depth, so the two agree on where the sole is.
    body_.soleBelowAnkle = 3.7;
  }

  const Proportions& Body() const override { return body_; }

  void Leg(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    const bool far = s.view == View::kSide && side == 1;
    PaintLimb(cr, s.hip[side], s.knee[side], s.ankle[side], 2.3, 2.0, 1.8,
              far ? kTrousers.Far() : kTrousers);
    PaintFoot(cr, s.ankle[side], s.footAngle[side], s.view, 5.2, body_.soleBelowAnkle,
              far ? kBoots.Far() : kBoots);
  }

  void Arm(cairo_t* cr, const Skeleton& s, const Pose&, int side) const override {
    const bool far = s.view == View::kSide && side == 1;
    PaintShape(
        cr, [&](cairo_t* p) { CapsulePath(p, s.elbow[side], s.hand[side], 1.5, 1.4); },
        far ? kSkin.Far() : kSkin, kLimbRelief);
    // The sleeve carries on along the upper arm's line for 15 percent of its length, about 0.7
    // pixels for an arm of 4.6, and so overlaps the elbow whichever way the forearm bends.
    const Vec cuff = s.elbow[side] + (s.elbow[side] - s.shoulder[side]) * 0.15;
    PaintShape(
        cr, [&](cairo_t* p) { CapsulePath(p, s.shoulder[side], cuff, 2.0, 1.8); },
        far ? kShirt.Far() : kShirt, kLimbRelief);
    PaintGlove(cr, s.hand[side], far);
  }

  void Torso(cairo_t* cr, const Skeleton& s, const Pose&) const override {
    // Shirt and straps follow the stretch, while belt and buckle keep fixed places at the pelvis.
    // Up is negative y in this frame.
    const double t = body_.torsoLength * s.stretch;
    PartFrame frame(cr, s.pelvis, s.torsoAngle);
    if (s.view == View::kSide) {
      PaintShape(
          cr,
          [&](cairo_t* p) {
            OvalPath(p, {-0.5, 0.2}, 4.4, 3.0);
          },
          kTrousers);
      PaintShape(
          cr,
          [&](cairo_t* p) {
            CapsulePath(p, {0.2, -2.2}, {0.5, -t + 2.4}, 4.6, 4.2);
          },
          kShirt);
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, 1.8, -1.9);
            cairo_line_to(p, 1.0, -t + 1.4);
          },
          kBelt.base, 1.6);
      PaintShape(
          cr, [&](cairo_t* p) { RoundedRectPath(p, -4.9, -1.9, 9.9, 1.9, 0.9); }, kBelt,
          kSmallRelief);
      PaintShape(
          cr, [&](cairo_t* p) { RoundedRectPath(p, 2.6, -2.2, 2.4, 2.5, 0.6); }, kBuckle,
          kSmallRelief);
      return;
    }
    PaintShape(
        cr,
        [&](cairo_t* p) {
          OvalPath(p, {0, 0.2}, 5.2, 3.0);
        },
        kTrousers);
    PaintShape(
        cr,
        [&](cairo_t* p) {
          CapsulePath(p, {0, -2.2}, {0, -t + 2.4}, 5.5, 5.0);
        },
        kShirt);
    const bool back = s.view == View::kBack;
    PaintLine(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, 2.8, -1.9);
          // Seen from behind the straps cross: the one starting at x = 2.8 ends at -3.2. In front
          // it ends at 3.2, so the pair run almost parallel.
          cairo_line_to(p, back ? -3.2 : 3.2, -t + 1.2);
          cairo_move_to(p, -2.8, -1.9);
          cairo_line_to(p, back ? 3.2 : -3.2, -t + 1.2);
        },
        kBelt.base, 1.5);
    PaintShape(
        cr, [&](cairo_t* p) { RoundedRectPath(p, -5.7, -1.9, 11.4, 1.9, 0.9); }, kBelt,
        kSmallRelief);
    if (!back) {
      PaintShape(
          cr, [&](cairo_t* p) { RoundedRectPath(p, -1.3, -2.2, 2.6, 2.5, 0.6); }, kBuckle,
          kSmallRelief);
    }
  }

  void Head(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    PartFrame frame(cr, s.head, s.headAngle);
    switch (s.view) {
      case View::kSide:
        SideHead(cr, pose.face);
        break;
      case View::kFront:
        PaintHeroFace(cr, pose.face);
        break;
      case View::kBack:
        BackHead(cr);
        break;
    }
  }

  void Behind(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    if (PickRaised(s, pose)) PaintHeldPick(cr, s, pose);
    // From behind, the pick on his back is nearer than the body, so OverTorso paints it instead.
    if (pose.tool.hold != ToolHold::kOnBack || s.view == View::kBack) return;
    // Strapped diagonally across the back, the head of the pick over the far shoulder.
    const Vec across{std::cos(s.torsoAngle), std::sin(s.torsoAngle)};
    if (s.view == View::kSide) {
      PaintPick(cr, s.pelvis + s.up * 2.5 - across * 5.0, s.torsoAngle - 0.45);
    } else {
      PaintPick(cr, s.pelvis + s.up * 0.5 + across * 3.5, s.torsoAngle - 1.0);
    }
  }

  void OverTorso(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    if (pose.tool.hold != ToolHold::kOnBack || s.view != View::kBack) return;
    const Vec across{std::cos(s.torsoAngle), std::sin(s.torsoAngle)};
    // Mirrors the front view's placing in Behind: the offset of 3.5 and the turn of 1.0 both
    // change sign, so the pick keeps to the same shoulder when he turns round.
    PaintPick(cr, s.pelvis + s.up * 0.5 - across * 3.5, s.torsoAngle + 1.0);
  }

  void InFront(cairo_t* cr, const Skeleton& s, const Pose& pose) const override {
    if (pose.tool.hold == ToolHold::kInHand && !PickRaised(s, pose)) PaintHeldPick(cr, s, pose);
  }

 private:
  // A pick swung up over the head is behind it, not in front of the face.
  static bool PickRaised(const Skeleton& s, const Pose& pose) {
    // Smaller y is higher. With the neck at y = 40, a hand at 38.5 counts as raised and one at
    // 39.5 does not, which decides between Behind and InFront.
    return pose.tool.hold == ToolHold::kInHand && s.hand[0].y < s.neck.y - 1;
  }

  static void PaintHeldPick(cairo_t* cr, const Skeleton& s, const Pose& pose) {
    // Arm has its own glove for this hand, but the handle runs through the grip, so the glove is
    // painted again over it.
    PaintPick(cr, s.hand[0], pose.tool.angle);
    PaintGlove(cr, s.hand[0], false);  // the fingers close over the handle
  }

  static void PaintGlove(cairo_t* cr, Vec hand, bool far) {
    PaintShape(
        cr, [&](cairo_t* p) { CirclePath(p, hand, 1.9); }, far ? kGloves.Far() : kGloves,
        kSmallRelief);
  }

  Proportions body_;
};

}  // namespace

const Look& HeroLook() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const Hero hero;
  return hero;
}

const Gait& HeroGait() {
  static const Gait gait = [] {
    // Fields not set here keep Gait's defaults, such as a stance width of 2.2 and arms that swing
    // instead of being held ahead.
    Gait g;
    g.stride = 6.8;
    g.lift = 4.6;
    g.bounce = 1.2;
    g.lean = 0.22;
    g.armSwing = 1.15;
    g.elbow = 1.55;
    return g;
  }();
  return gait;
}

void PaintPick(cairo_t* cr, Vec grip, double angle) {
  // The grip is the origin, so the handle reaches 3 pixels below the hand and 13 above it, and the
  // whole pick turns about the hand.
  PartFrame frame(cr, grip, angle);
  PaintShape(
      cr,
      [](cairo_t* p) {
        CapsulePath(p, {0, 3.0}, {0, -13.0}, 1.25, 1.15);
      },
      kWood, kToolRelief);
  PaintShape(
      cr,
      [](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, -1.6, -15.3);
        cairo_line_to(p, 1.5, -15.5);
        cairo_curve_to(p, 5.0, -15.2, 8.2, -13.6, 9.6, -11.2);
        cairo_curve_to(p, 7.0, -12.1, 4.0, -12.3, 1.5, -12.0);
        cairo_line_to(p, -1.6, -12.0);
        cairo_close_path(p);
        // The hammer block ends at x = -1.3, overlapping the spike's base at -1.6, so the two join
        // into one head.
        RoundedRectPath(p, -6.3, -16.0, 5.0, 4.6, 0.9);
      },
      kSteel, kToolRelief);
  // The darker collar goes on last and hides both that joint and the top of the handle.
  PaintShape(
      cr, [](cairo_t* p) { RoundedRectPath(p, -1.9, -16.2, 3.8, 5.0, 1.0); },
      Tone::From(kSteel.base.Darker(0.2)), kSmallRelief);
}

}  // namespace vantrel::assetgen::characters
