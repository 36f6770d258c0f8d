// The hero's animations: his own actions posed on the shared rig, and the sheets by file.
#include "assetgen/art/character_hero.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_motion.h"
#include "assetgen/art/character_parts.h"

namespace vantrel::assetgen::characters {

namespace {

const Rgb kMagic = Rgb::Hex(0xFFE9A8);  // his appearing and teleporting light
const Rgb kGold = Rgb::Hex(0xFFD447);
const Tone kGhost = Tone::Of(0xEAF6FF);

// ---- Poses of the hero's own actions ----

Pose WithPickOnBack(Pose pose) {
  pose.tool.hold = ToolHold::kOnBack;
  return pose;
}

// Standing on the floor, feet planted a little apart, for actions done on the spot.
Pose Planted(const Proportions& body, Pose pose, double frontFoot, double backFoot) {
  const Skeleton s = Solve(body, pose);
  const double ankleY = kFloor - body.soleBelowAnkle;
  pose.legs[0] = Reach({s.hip[0].x + frontFoot, ankleY}, {1, -0.3});
  pose.legs[1] = Reach({s.hip[1].x + backFoot, ankleY}, {1, -0.3});
  return pose;
}

// One moment of a dig: how the body leans and dips, where the pick hand is (from the near
// shoulder) and how the pick is turned.
struct DigKey {
  double lean;
  double dip;
  Vec hand;
  double pick;
  Eyes eyes;
  Mouth mouth;
};

// Raised behind the head, brought over, struck into the corner of the next cell down on the
// strike frame, worked loose and brought back to the ready.
constexpr std::array<DigKey, 10> kGroundDig = {{
    {0.05, 0.3, {4.0, 5.0}, 0.45, Eyes::kOpen, Mouth::kSmile},
    {-0.10, 0.0, {0.5, -3.5}, -1.3, Eyes::kOpen, Mouth::kFlat},
    {-0.22, -0.3, {-1.0, -8.0}, -2.3, Eyes::kSquint, Mouth::kGrit},
    {0.10, 0.8, {4.0, -6.5}, -0.5, Eyes::kSquint, Mouth::kGrit},
    {0.48, 3.0, {8.5, 5.3}, 1.62, Eyes::kSquint, Mouth::kOpen},
    {0.44, 2.8, {8.3, 5.5}, 1.58, Eyes::kOpen, Mouth::kGrit},
    {0.30, 1.8, {7.2, 4.0}, 1.15, Eyes::kOpen, Mouth::kGrit},
    {0.16, 1.0, {5.0, 2.5}, 0.55, Eyes::kOpen, Mouth::kFlat},
    {0.06, 0.4, {3.6, 4.2}, 0.3, Eyes::kOpen, Mouth::kSmile},
    {0.05, 0.3, {4.0, 5.0}, 0.45, Eyes::kOpen, Mouth::kSmile},
}};

constexpr int kDigKeyStrike = kHeroDigFrame;

// The dig moment of frame `index` of `count`, the keys stretched so the strike stays on the
// strike frame whatever the count.
DigKey DigMoment(const std::array<DigKey, 10>& keys, int index, int count) {
  const int last = static_cast<int>(keys.size()) - 1;
  const int strike = std::min(kHeroDigFrame, count - 1);
  double at = 0;
  if (index <= strike) {
    at = strike > 0 ? double(index) / strike * kDigKeyStrike : kDigKeyStrike;
  } else {
    at = kDigKeyStrike +
         double(index - strike) / std::max(1, count - 1 - strike) * (last - kDigKeyStrike);
  }
  const int k = std::clamp(static_cast<int>(std::floor(at)), 0, last);
  const int next = std::min(k + 1, last);
  const double t = at - k;
  const DigKey& a = keys[k];
  const DigKey& b = keys[next];
  return {Mix(a.lean, b.lean, t), Mix(a.dip, b.dip, t),      Lerp(a.hand, b.hand, t),
          Mix(a.pick, b.pick, t), t < 0.5 ? a.eyes : b.eyes, t < 0.5 ? a.mouth : b.mouth};
}

// The pick's handle direction at `angle`, from the grip towards the head.
Vec HandleDir(double angle) {
  return {std::sin(angle), -std::cos(angle)};
}

// Both hands on the handle, the near one at `hand`, the far one lower down it.
void GripPick(const Proportions& body, Pose& pose, Vec hand, double angle, bool twoHanded) {
  const Skeleton s = Solve(body, pose);
  pose.arms[0] = Reach(s.shoulder[0] + hand, {-1, 1});
  if (twoHanded) {
    const Skeleton held = Solve(body, pose);
    pose.arms[1] = Reach(held.hand[0] - HandleDir(angle) * 3.2, {-1, 1});
  }
  pose.tool = {ToolHold::kInHand, angle};
}

// The pick's impact on the strike frame: a burst of grit and a swoosh behind the swing.
void PaintStrike(cairo_t* cr, Vec tip, double strength) {
  if (strength <= 0) return;
  const Rgb spark = Rgb::Hex(0xFFF4C8);
  for (int k = 0; k < 5; ++k) {
    const double a = Radians(-170 + 32 * k);
    const Vec from = tip + Vec{std::cos(a), std::sin(a)} * 2.2;
    const Vec to = tip + Vec{std::cos(a), std::sin(a)} * (2.2 + 3.0 * strength);
    PaintLine(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, from.x, from.y);
          cairo_line_to(p, to.x, to.y);
        },
        spark.WithAlpha(0.9 * strength), 1.2);
  }
}

// Where the spike's tip is when the pick is held at `grip`, turned `angle`.
Vec PickTip(Vec grip, double angle) {
  return grip + Turn({9.6, -11.2}, angle);
}

Pose GroundDigPose(int index, int count) {
  const Proportions& body = HeroLook().Body();
  const DigKey key = DigMoment(kGroundDig, index, count);
  Pose pose;
  pose.lean = key.lean;
  pose.pelvis = {kCentreX - 0.5, StandingPelvisY(body, kFloor) + key.dip};
  pose.face = {key.eyes, key.mouth, 0.5};
  pose = Planted(body, pose, 3.4, -3.0);
  GripPick(body, pose, key.hand, key.pick, true);
  return pose;
}

// On a ladder, seen from behind: the left hand keeps hold of the rail and the right one swings
// the pick down to the lower right.
constexpr std::array<DigKey, 10> kLadderDig = {{
    {0.00, 0.0, {3.5, 3.5}, 0.5, Eyes::kOpen, Mouth::kSmile},
    {-0.05, -0.3, {1.5, -3.5}, -1.2, Eyes::kOpen, Mouth::kFlat},
    {-0.10, -0.6, {1.0, -7.5}, -2.2, Eyes::kOpen, Mouth::kFlat},
    {0.06, 0.0, {4.5, -6.0}, -0.5, Eyes::kOpen, Mouth::kFlat},
    {0.30, 2.2, {6.0, 6.4}, 1.62, Eyes::kOpen, Mouth::kFlat},
    {0.28, 2.0, {5.9, 6.5}, 1.58, Eyes::kOpen, Mouth::kFlat},
    {0.20, 1.4, {6.0, 6.5}, 1.2, Eyes::kOpen, Mouth::kFlat},
    {0.10, 0.8, {4.5, 4.0}, 0.6, Eyes::kOpen, Mouth::kFlat},
    {0.03, 0.2, {3.2, 3.5}, 0.4, Eyes::kOpen, Mouth::kSmile},
    {0.00, 0.0, {3.5, 3.5}, 0.5, Eyes::kOpen, Mouth::kSmile},
}};

Pose LadderDigPose(int index, int count) {
  const Proportions& body = HeroLook().Body();
  const DigKey key = DigMoment(kLadderDig, index, count);
  Pose pose = LadderRestPose(body, 0);
  pose.lean = key.lean;
  pose.armStretch = 1.2;
  pose.pelvis.y += key.dip;
  pose.pelvis.x += key.lean * 3;
  const Skeleton s = Solve(body, pose);
  pose.arms[1] = Reach({kCentreX - kRailHalf - 1, s.shoulder[1].y - 5.5}, {-1, 0.15});
  GripPick(body, pose, key.hand, key.pick, false);
  return pose;
}

// Hanging from the bar, seen from the front: the left hand holds on and the right one chops the
// pick down past his feet to the lower right.
constexpr std::array<DigKey, 10> kBarDig = {{
    {0.00, 0.0, {4.0, 3.0}, 0.5, Eyes::kOpen, Mouth::kSmile},
    {-0.05, -0.3, {2.0, -3.0}, -1.2, Eyes::kOpen, Mouth::kFlat},
    {-0.10, -0.6, {1.5, -6.5}, -2.1, Eyes::kSquint, Mouth::kGrit},
    {0.06, 0.2, {5.0, -5.0}, -0.4, Eyes::kSquint, Mouth::kGrit},
    {0.26, 2.6, {6.0, 11.0}, 1.72, Eyes::kSquint, Mouth::kOpen},
    {0.24, 2.4, {6.0, 11.0}, 1.68, Eyes::kOpen, Mouth::kGrit},
    {0.17, 1.6, {5.5, 7.5}, 1.2, Eyes::kOpen, Mouth::kGrit},
    {0.09, 0.8, {4.5, 4.5}, 0.6, Eyes::kOpen, Mouth::kFlat},
    {0.02, 0.2, {3.6, 3.0}, 0.4, Eyes::kOpen, Mouth::kSmile},
    {0.00, 0.0, {4.0, 3.0}, 0.5, Eyes::kOpen, Mouth::kSmile},
}};

Pose BarDigPose(int index, int count) {
  const Proportions& body = HeroLook().Body();
  const DigKey key = DigMoment(kBarDig, index, count);
  Pose pose = HangPose(body, 0);
  // The body swings out under the holding hand as the pick comes down.
  pose.lean = key.lean;
  pose.pelvis = pose.pelvis + Vec{key.lean * 6, key.dip};
  pose.face = {key.eyes, key.mouth, 0.6};
  const Skeleton s = Solve(body, pose);
  const double tuck = key.dip * 0.8;  // the knees come up as he chops
  pose.legs[0] = Reach(s.hip[0] + Vec{1.5 + tuck * 0.6, 10.5 - tuck}, {1, 0.1});
  pose.legs[1] = Reach(s.hip[1] + Vec{-0.8 + tuck * 0.4, 10.8 - tuck * 0.6}, {-1, 0.1});
  GripPick(body, pose, key.hand, key.pick, false);
  return pose;
}

void PaintDigFrame(cairo_t* cr, const Pose& pose, int index, int count) {
  DrawFigure(cr, HeroLook(), pose);
  if (index != std::min(kHeroDigFrame, count - 1)) return;
  const Skeleton s = Solve(HeroLook().Body(), pose);
  PaintStrike(cr, PickTip(s.hand[0], pose.tool.angle), 1.0);
}

// Arms thrown up in a V, seen from the front.
Pose CheerPose(const Proportions& body, double lift, double wave) {
  Pose pose;
  pose.view = View::kFront;
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor) - lift};
  pose.face = {Eyes::kClosed, Mouth::kGrin, 0};
  pose.stretch = 1 + 0.03 * lift;
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    pose.arms[i] = Angles(sign * (2.55 + 0.2 * wave), sign * (2.85 + 0.25 * wave));
    const Skeleton s = Solve(body, pose);
    const double tuck = std::min(lift, 3.0);
    pose.legs[i] = Reach(
        {s.hip[i].x + sign * 0.8, kFloor - body.soleBelowAnkle - lift + tuck * 0.2}, {sign, 0.1});
  }
  return WithPickOnBack(pose);
}

Pose FrontIdle(const Proportions& body) {
  Pose pose;
  pose.view = View::kFront;
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor)};
  pose.face = {Eyes::kOpen, Mouth::kGrin, 0};
  for (int i = 0; i < 2; ++i) {
    const double sign = i == 0 ? 1 : -1;
    pose.arms[i] = Angles(sign * 0.35, sign * 0.55);
    const Skeleton s = Solve(body, pose);
    pose.legs[i] = Reach({s.hip[i].x + sign * 0.6, kFloor - body.soleBelowAnkle}, {sign, 0.1});
  }
  return WithPickOnBack(pose);
}

Pose HeroIdle(double phase) {
  return WithPickOnBack(IdlePose(HeroLook().Body(), HeroGait(), phase));
}

void PaintAppear(cairo_t* cr, int index, int count) {
  const double t = OnceProgress(index, count);
  const Vec core{kCentreX, 42};
  // A warm star gathers where he will stand, then he pops out of it and lands.
  const double star = Ease(t, 0, 0.28) * (1 - Ease(t, 0.4, 0.62));
  PaintGlow(cr, core.x, core.y, 4 + 12 * star, kMagic, 0.85 * star);
  Twinkle(cr, core, 10 * star, kMagic, star);
  const double grow = Ease(t, 0.22, 0.6);
  const double bounce = std::sin(2 * kPi * Ease(t, 0.5, 0.93)) * (1 - Ease(t, 0.9, 1));
  Effect effect;
  effect.pivot = {kCentreX, kSoleLine};
  effect.scaleX = grow * (1 - 0.1 * bounce);
  effect.scaleY = grow * (1 + 0.14 * bounce);
  effect.glow = kMagic;
  effect.glowAmount = 1 - Ease(t, 0.42, 0.82);
  Pose pose = HeroIdle(0);
  if (t > 0.7 && t < 0.99) pose.face.mouth = Mouth::kGrin;
  WithEffect(cr, effect, [&](cairo_t* c) { DrawFigure(c, HeroLook(), pose); });
  if (t < 0.85) PaintSparkles(cr, t, 1 - Ease(t, 0.6, 0.85), kMagic);
}

void PaintTeleport(cairo_t* cr, int index, int count) {
  const double t = OnceProgress(index, count);
  Pose pose = HeroIdle(0);
  if (t > 0.1) pose.face = {Eyes::kClosed, Mouth::kSmile, 0};
  PaintBeamOut(cr, t, kMagic, [&](cairo_t* c) { DrawFigure(c, HeroLook(), pose); });
}

void PaintExit(cairo_t* cr, int index, int count) {
  const Proportions& body = HeroLook().Body();
  const double t = OnceProgress(index, count);
  Pose pose;
  if (t < 0.07) {
    pose = HeroIdle(0);
  } else if (t < 0.14) {
    pose = FrontIdle(body);
  } else if (t < 0.52) {
    // A cheering hop.
    const double u = (t - 0.14) / 0.38;
    pose = CheerPose(body, 6 * std::sin(kPi * u), std::sin(2 * kPi * u));
  } else if (t < 0.6) {
    pose = FrontIdle(body);
    pose.face = {Eyes::kClosed, Mouth::kGrin, 0};
  } else {
    // He turns to the exit, waves, and is drawn into it.
    pose = WithPickOnBack(LadderRestPose(body, 0));
    pose.pelvis.y = StandingPelvisY(body, kFloor);
    const Skeleton s = Solve(body, pose);
    pose.legs[0] = Reach({s.hip[0].x + 0.6, kFloor - body.soleBelowAnkle}, {1, 0.1});
    pose.legs[1] = Reach({s.hip[1].x - 0.6, kFloor - body.soleBelowAnkle}, {-1, 0.1});
    const double wave = std::sin(6 * kPi * t);
    pose.arms[0] = Angles(2.4 + 0.3 * wave, 2.9 + 0.4 * wave);
    pose.arms[1] = Angles(-0.3, -0.4);
  }
  Effect effect;
  effect.pivot = {kCentreX, 46};
  const double vanish = Ease(t, 0.66, 1.0);
  effect.scaleX = effect.scaleY = 1 - vanish;
  effect.glow = kMagic;
  effect.glowAmount = Ease(t, 0.62, 0.9);
  WithEffect(cr, effect, [&](cairo_t* c) { DrawFigure(c, HeroLook(), pose); });
  if (t > 0.6 && t < 1) PaintSparkles(cr, t, Ease(t, 0.6, 0.75) * (1 - Ease(t, 0.85, 1.0)), kMagic);
}

void PaintDeath(cairo_t* cr, int index, int count) {
  // Spinning head over heels as he flies off; one turn per loop, so it spins on seamlessly.
  const double phase = LoopPhase(index, count);
  Effect effect;
  effect.pivot = {kCentreX, 32};
  effect.rotation = 2 * kPi * phase;
  const Pose pose = TumblePose(HeroLook().Body(), phase);
  WithEffect(cr, effect, [&](cairo_t* c) { DrawFigure(c, HeroLook(), pose); });
}

void PaintDeathHammer(cairo_t* cr, int index, int count) {
  const double angle = 2 * kPi * LoopPhase(index, count);
  const Vec centre{kCentreX, 32};
  // The grip sits this far below the pick's middle.
  const Vec offset{0, 6.5};
  for (int ghost = 2; ghost >= 1; --ghost) {
    const double a = angle - ghost * 0.35;
    Effect trail;
    trail.opacity = 0.16 * (3 - ghost);
    WithEffect(cr, trail, [&](cairo_t* c) { PaintPick(c, centre + Turn(offset, a), a); });
  }
  PaintPick(cr, centre + Turn(offset, angle), angle);
}

void PaintTombstone(cairo_t* cr) {
  const Tone stone = Tone::Of(0x9AA3AE);
  const Tone earth = Tone::Of(0x8A5A34);
  // The stone rests on the line 16 pixels below the frame's centre: the top of the block that
  // closed over him.
  PaintShape(
      cr,
      [](cairo_t* p) {
        OvalPath(p, {kCentreX, 48.5}, 13.5, 2.6);
      },
      earth, kSmallRelief);
  PaintShape(
      cr,
      [](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, kCentreX, 30, 9.5, kPi, 2 * kPi);
        cairo_line_to(p, kCentreX + 9.5, 47.5);
        cairo_line_to(p, kCentreX - 9.5, 47.5);
        cairo_close_path(p);
      },
      stone, kBigRelief);
  // R I P, cut into the stone.
  PaintLine(
      cr,
      [](cairo_t* p) {
        const double x = kCentreX - 6.3, y = 33, h = 5;
        cairo_move_to(p, x, y + h);
        cairo_line_to(p, x, y);
        cairo_curve_to(p, x + 3.2, y, x + 3.2, y + 2.6, x, y + 2.6);
        cairo_line_to(p, x + 2.6, y + h);
        cairo_move_to(p, x + 5.4, y);
        cairo_line_to(p, x + 5.4, y + h);
        cairo_move_to(p, x + 8, y + h);
        cairo_line_to(p, x + 8, y);
        cairo_curve_to(p, x + 11.2, y, x + 11.2, y + 2.7, x + 8, y + 2.7);
      },
      stone.line, 1.2);
  PaintLine(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, kCentreX - 5, 41.5);
        cairo_line_to(p, kCentreX + 5, 41.5);
      },
      stone.dark, 1.0);
  // His helmet hangs on the corner of the stone.
  {
    PartFrame frame(cr, {kCentreX + 3.5, 24.5}, 0.35);
    cairo_save(cr);
    cairo_scale(cr, 0.72, 0.72);
    PaintHeroHelmet(cr, View::kSide);
    cairo_restore(cr);
  }
  // A daisy at its foot.
  const Tone stem = Tone::Of(0x4E9A3A);
  PaintLine(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, kCentreX + 13, 48);
        cairo_curve_to(p, kCentreX + 13, 45, kCentreX + 12, 44, kCentreX + 12.5, 42.5);
      },
      stem.line, 1.3);
  for (int k = 0; k < 5; ++k) {
    const double a = Radians(72 * k);
    PaintFlat(
        cr,
        [a](cairo_t* p) {
          CirclePath(p, Vec{kCentreX + 12.5, 42} + Vec{std::cos(a), std::sin(a)} * 1.6, 1.1);
        },
        Rgb::Hex(0xFFFFFF));
  }
  PaintFlat(
      cr,
      [](cairo_t* p) {
        CirclePath(p, {kCentreX + 12.5, 42}, 0.9);
      },
      kGold);
}

void PaintGhost(cairo_t* cr, double t) {
  // His ghost floats up out of the grave and fades: drawn only after the stone has come to rest.
  const double rise = Ease(t, 0, 1);
  const double opacity = 0.8 * std::sin(kPi * Clamp01(t * 1.1));
  if (opacity <= 0.01) return;
  const Vec head{kCentreX - 1 + 2 * std::sin(3 * kPi * t), 34 - 18 * rise};
  Effect effect;
  effect.glow = Rgb::Hex(0xEAF6FF);
  effect.glowAmount = 0.72;
  effect.opacity = opacity;
  WithEffect(cr, effect, [&](cairo_t* c) {
    PaintShape(
        c,
        [&](cairo_t* p) {
          cairo_new_sub_path(p);
          cairo_move_to(p, head.x - 6.5, head.y + 1);
          cairo_curve_to(p, head.x - 6, head.y + 8, head.x - 2, head.y + 10, head.x + 1.5,
                         head.y + 14);
          cairo_curve_to(p, head.x + 2, head.y + 10, head.x + 6.5, head.y + 7, head.x + 6.5,
                         head.y + 1);
          cairo_close_path(p);
        },
        kGhost, kSmallRelief);
    PartFrame frame(c, head, 0);
    cairo_save(c);
    cairo_scale(c, 0.85, 0.85);
    PaintHeroFace(c, {Eyes::kClosed, Mouth::kSmile, 0});
    cairo_restore(c);
  });
  // A little halo.
  PaintLine(
      cr,
      [&](cairo_t* p) {
        OvalPath(p, head + Vec{0, -10}, 4.5, 1.3);
      },
      kGold.WithAlpha(opacity), 1.3);
}

void PaintRip(cairo_t* cr, int index, int count) {
  PaintTombstone(cr);
  if (index > 0) PaintGhost(cr, double(index) / std::max(1, count - 1));
}

// ---- The sheets by file ----

using PoseAt = Pose (*)(int index, int count);

FramePainter FromPoses(PoseAt poseAt) {
  return [poseAt](cairo_t* cr, int index, int count) {
    DrawFigure(cr, HeroLook(), poseAt(index, count));
  };
}

// Frame of a loop, counted backwards: climbing down is climbing up played in reverse.
double Reversed(int index, int count) {
  return LoopPhase((count - index) % count, count);
}

const std::map<std::string, FramePainter>& Painters() {
  static const std::map<std::string, FramePainter> painters = [] {
    const Proportions& b = HeroLook().Body();
    std::map<std::string, FramePainter> m;
    auto loop = [&](Pose (*cycle)(const Proportions&, double)) {
      return [cycle, &b](cairo_t* cr, int i, int n) {
        DrawFigure(cr, HeroLook(), WithPickOnBack(cycle(b, LoopPhase(i, n))));
      };
    };
    m["run"] = [&b](cairo_t* cr, int i, int n) {
      Pose pose = WithPickOnBack(RunPose(b, HeroGait(), LoopPhase(i, n)));
      pose.face.look = 1;
      DrawFigure(cr, HeroLook(), pose);
    };
    m["stand_ground"] = FromPoses([](int i, int n) { return HeroIdle(LoopPhase(i, n)); });
    m["stand_ladder"] = loop(LadderRestPose);
    m["stand_hbar"] = loop(HangPose);
    m["fall"] = loop(FallPose);
    m["climbside"] = loop(LadderSidePose);
    m["climbup"] = loop(ClimbPose);
    m["climbdown"] = [&b](cairo_t* cr, int i, int n) {
      DrawFigure(cr, HeroLook(), WithPickOnBack(ClimbPose(b, Reversed(i, n))));
    };
    m["scramble"] = loop(ScramblePose);
    m["dig_ground"] = [](cairo_t* cr, int i, int n) {
      PaintDigFrame(cr, GroundDigPose(i, n), i, n);
    };
    m["dig_ladder"] = [](cairo_t* cr, int i, int n) {
      PaintDigFrame(cr, LadderDigPose(i, n), i, n);
    };
    m["dig_hbar"] = [](cairo_t* cr, int i, int n) { PaintDigFrame(cr, BarDigPose(i, n), i, n); };
    m["exit"] = PaintExit;
    m["teleport"] = PaintTeleport;
    m["death"] = PaintDeath;
    m["death_hammer"] = PaintDeathHammer;
    m["rip"] = PaintRip;
    m["appear"] = PaintAppear;
    return m;
  }();
  return painters;
}

}  // namespace

FramePainter HeroPainter(std::string_view file) {
  const auto& painters = Painters();
  const auto found = painters.find(SheetKey(file));
  return found == painters.end() ? FramePainter{} : found->second;
}

}  // namespace vantrel::assetgen::characters
