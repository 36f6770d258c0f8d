// The chasers' animations, shared by the three kinds.
#include "assetgen/art/character_chasers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/items_art.h"

namespace vantrel::assetgen::characters {

namespace {

// The kind at its size, grown about its feet.
void Draw(cairo_t* cr, const ChaserKind& kind, const Pose& pose) {
  cairo_save(cr);
  cairo_translate(cr, kCentreX, kSoleLine);
  cairo_scale(cr, kind.size, kind.size);
  cairo_translate(cr, -kCentreX, -kSoleLine);
  DrawFigure(cr, *kind.look, pose);
  cairo_restore(cr);
}

Pose WithFace(Pose pose, const Face& face) {
  pose.face = face;
  return pose;
}

// ---- Climbing out of a hole ----

// One moment of the climb: the dip of the pelvis, the lean, where the hands are (from the
// shoulder), where the feet are (from the standing places) and the head's tilt.
struct JumpKey {
  double dip;
  double lean;
  double tilt;
  Vec hand;
  Vec foot;
  double stretch;
};

// In the hole: look up, reach for the rim, crouch, and spring on the take-off frame; the game
// lifts the body along its arc from there, so the later frames are the leap and the landing.
constexpr std::array<JumpKey, 12> kJump = {{
    {0.0, 0.0, -0.30, {1.0, 7.5}, {0, 0}, 1.0},       // looking up at the rim
    {-0.6, -0.05, -0.40, {3.5, -6.0}, {0, 0}, 1.04},  // reaching up
    {-0.8, -0.05, -0.40, {4.0, -8.0}, {0, 0}, 1.05},
    {1.0, 0.15, -0.25, {3.0, -5.5}, {0, 0}, 1.0},  // bending to spring
    {2.6, 0.28, -0.15, {-1.0, -1.5}, {0, 0}, 0.96},
    {3.8, 0.36, -0.05, {-4.0, 2.0}, {0, 0}, 0.94},
    {4.4, 0.40, 0.00, {-5.0, 3.5}, {0, 0}, 0.93},         // the take-off crouch
    {-2.5, 0.20, -0.20, {4.0, -8.5}, {-2.0, 1.0}, 1.08},  // springing up
    {-1.5, 0.35, -0.10, {6.5, -5.0}, {1.0, -5.0}, 1.02},  // knees tucked over the rim
    {-0.5, 0.38, 0.00, {7.0, -2.0}, {3.0, -6.0}, 1.0},
    {0.5, 0.25, 0.05, {6.0, 2.0}, {2.5, -2.5}, 1.0},  // reaching down for the floor
    {1.6, 0.12, 0.05, {4.0, 5.0}, {0.5, 0}, 0.98},    // landed
}};

Pose JumpPose(const ChaserKind& kind, int index, int count, int takeOff) {
  // The keys' take-off is frame 6; stretch the keys so that it lands on the declared one.
  constexpr int kKeyTakeOff = 6;
  const int last = static_cast<int>(kJump.size()) - 1;
  takeOff = std::clamp(takeOff, 1, count - 2);
  double at = index <= takeOff
                  ? double(index) / takeOff * kKeyTakeOff
                  : kKeyTakeOff + double(index - takeOff) / std::max(1, count - 1 - takeOff) *
                                      (last - kKeyTakeOff);
  at = std::clamp(at, 0.0, double(last));
  const int k = std::min(static_cast<int>(at), last);
  const int next = std::min(k + 1, last);
  const double t = at - k;
  const JumpKey& a = kJump[k];
  const JumpKey& b = kJump[next];
  const Proportions& body = kind.look->Body();
  Pose pose;
  pose.lean = Mix(a.lean, b.lean, t);
  pose.headTilt = Mix(a.tilt, b.tilt, t);
  pose.stretch = Mix(a.stretch, b.stretch, t);
  pose.pelvis = {kCentreX, StandingPelvisY(body, kFloor) + Mix(a.dip, b.dip, t)};
  pose.face = index > 2 && index < count - 1 ? Face{Eyes::kSquint, Mouth::kGrit, 0.8}
                                             : WithFace(pose, kind.face).face;
  pose.face.look = 0.8;
  const Skeleton s = Solve(body, pose);
  const Vec hand = Lerp(a.hand, b.hand, t);
  const Vec foot = Lerp(a.foot, b.foot, t);
  const double ankleY = kFloor - body.soleBelowAnkle;
  for (int i = 0; i < 2; ++i) {
    const double spread = i == 0 ? 1.0 : -1.0;
    pose.arms[i] = Reach(s.shoulder[i] + hand + Vec{spread * 0.8, spread * 0.6}, {-1, 1});
    pose.legs[i] = Reach({s.hip[i].x + 1.6 * spread + foot.x,
                          std::min(ankleY, ankleY + foot.y * (i == 0 ? 1.0 : 0.8))},
                         {1, -0.3});
  }
  return pose;
}

// ---- Held in a trap ----

// The trap shut, exactly as the last frame of its catch leaves it; the trapped monster is drawn
// where the trap is, so the picture carries straight on.
const Image& ShutTrap(int width, int height) {
  static const Image trap = [=] {
    SpriteDeclaration catchSheet;
    catchSheet.frameWidth = width;
    catchSheet.frameHeight = height;
    catchSheet.frames = 2;
    catchSheet.framesInLine = 1;
    const Image sheet = DrawTrap(catchSheet, TrapLook::kCatch);
    Image last(width, height);
    const FramePlace place = PlaceOfFrame(catchSheet, 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) last.At(x, y) = sheet.At(place.x + x, place.y + y);
    }
    return last;
  }();
  return trap;
}

Pose TrappedPose(const ChaserKind& kind, double phase) {
  const Proportions& body = kind.look->Body();
  const double w = std::sin(2 * kPi * phase);
  const double tug = std::sin(4 * kPi * phase);
  Pose pose;
  // Held by the legs, it wrenches from side to side with both arms flailing over its head.
  pose.lean = 0.16 * w - 0.08;
  pose.headTilt = -0.12 * w;
  pose.pelvis = {kCentreX + 1.0 * w, StandingPelvisY(body, kFloor) - 0.2 + 0.4 * tug};
  pose.stretch = 1.03;
  pose.face = {Eyes::kWide, tug > 0 ? Mouth::kGrit : Mouth::kOpen, 0.6 * w};
  const double ankleY = kFloor - body.soleBelowAnkle;
  pose.legs[0] = Reach({kCentreX + 1.6, ankleY}, {1, -0.3});
  pose.legs[1] = Reach({kCentreX - 1.6, ankleY}, {1, -0.3});
  pose.arms[0] = Angles(2.3 + 0.45 * w, 2.7 + 0.6 * tug);
  pose.arms[1] = Angles(-2.3 + 0.45 * w, -2.7 + 0.6 * tug);
  return pose;
}

// ---- Appearing ----

// What a chaser rises out of: a whirl of its world's sand, spray or snow that builds on the floor
// and blows away as the monster climbs out beneath it.
void PaintSwirl(cairo_t* cr, const ChaserKind& kind, double t) {
  const double height = 36 * Ease(t, 0, 0.45);
  const double opacity = 1 - Ease(t, 0.55, 1.0);
  if (opacity <= 0 || height <= 0) return;
  const double spin = 6 * kPi * t;
  for (int ring = 0; ring < 6; ++ring) {
    const double u = (ring + 0.5) / 6;
    const double y = kFloor - 6 - height * u;
    const double rx = (5 + 10 * u) * (0.6 + 0.4 * Ease(t, 0, 0.3)) * (1 + 0.5 * Ease(t, 0.6, 1.0));
    const double ry = 1.6 + 1.6 * u;
    const double a0 = spin + ring * 1.3;
    const PathFn band = [&](cairo_t* p) {
      cairo_new_sub_path(p);
      cairo_save(p);
      cairo_translate(p, kCentreX, y);
      cairo_scale(p, rx, ry);
      cairo_arc(p, 0, 0, 1, a0, a0 + 3.6);
      cairo_restore(p);
    };
    // Each band outlined in a darker shade of itself, as every shape is.
    const Rgb colour = ring % 2 ? kind.swirl : kind.swirlAccent;
    const double width = 2.2 - 0.6 * u;
    PaintLine(cr, band, OutlineTone(kind.swirl).WithAlpha(0.7 * opacity), width + 1.6);
    PaintLine(cr, band, colour.WithAlpha(opacity), width);
  }
  // Grains flung out of the whirl.
  for (int k = 0; k < 9; ++k) {
    const double a = spin * 0.7 + k * 2.4;
    const double u = std::fmod(0.13 * k + 1.7 * t, 1.0);
    const double r = 6 + 12 * u;
    const Vec at{kCentreX + r * std::cos(a), kFloor - 5 - height * u * 0.95};
    PaintFlat(
        cr, [&](cairo_t* p) { CirclePath(p, at, 1.1 - 0.5 * u); },
        kind.swirlAccent.WithAlpha(opacity * (1 - u * 0.6)));
  }
  PaintGlow(cr, kCentreX, kFloor - 12, 10 * Ease(t, 0, 0.4), kind.magic, 0.45 * opacity);
}

void PaintAppear(cairo_t* cr, const ChaserKind& kind, int index, int count) {
  const Proportions& body = kind.look->Body();
  const double t = OnceProgress(index, count);
  // Up out of the ground in the first half, a shake and a roar, and it stands ready.
  const double rise = Ease(t, 0, 0.5);
  const double below = 44 * (1 - rise);
  Pose pose = IdlePose(body, kind.gait, 0);
  pose.face = kind.face;
  if (t > 0.5 && t < 0.95) {
    const double u = (t - 0.5) / 0.45;
    const double shake = std::sin(6 * kPi * u) * (1 - u);
    pose.lean = 0.15 * shake;
    pose.headTilt = -0.2 * std::sin(kPi * u);
    pose.face = {Eyes::kWide, Mouth::kOpen, 0};
    for (int i = 0; i < 2; ++i) {
      const double sign = i == 0 ? 1 : -1;
      const double up = std::sin(kPi * u);
      pose.arms[i] = Angles(sign * (0.3 + 1.9 * up) + 0.2 * shake, sign * (0.5 + 2.2 * up));
    }
  }
  Effect effect;
  effect.shift = {0, below};
  if (below > 0.01) effect.clipBelow = kFloor - 1;
  effect.glow = kind.magic;
  effect.glowAmount = 0.5 * (1 - Ease(t, 0.2, 0.6));
  WithEffect(cr, effect, [&](cairo_t* c) { Draw(c, kind, pose); });
  if (t < 0.6) {
    // Earth thrown up round it as it breaks through.
    const double puff = std::sin(kPi * Ease(t, 0.05, 0.6));
    for (int k = -2; k <= 2; ++k) {
      const Vec at{kCentreX + k * 5.5, kFloor - 4.5 - 2.5 * puff * (2 - std::abs(k) * 0.5)};
      PaintFlat(
          cr, [&](cairo_t* p) { CirclePath(p, at, 1.2 + 1.6 * puff); },
          kind.swirl.WithAlpha(0.8 * puff));
    }
  }
}

void PaintAppear2(cairo_t* cr, const ChaserKind& kind, int index, int count) {
  PaintSwirl(cr, kind, OnceProgress(index, count));
}

void PaintTeleport(cairo_t* cr, const ChaserKind& kind, int index, int count) {
  Pose pose = IdlePose(kind.look->Body(), kind.gait, 0);
  pose.face = kind.face;
  PaintBeamOut(cr, OnceProgress(index, count), kind.magic,
               [&](cairo_t* c) { Draw(c, kind, pose); });
}

void PaintDeath(cairo_t* cr, const ChaserKind& kind, int index, int count) {
  const double phase = LoopPhase(index, count);
  Effect effect;
  effect.pivot = {kCentreX, 32};
  effect.rotation = -2 * kPi * phase;
  const Pose pose = TumblePose(kind.look->Body(), phase);
  // At its rig's size: a flying body spins through a circle the frame must hold.
  WithEffect(cr, effect, [&](cairo_t* c) { DrawFigure(c, *kind.look, pose); });
}

void PaintTrapped(cairo_t* cr, const ChaserKind& kind, int index, int count) {
  Draw(cr, kind, TrappedPose(kind, LoopPhase(index, count)));
  cairo_surface_t* target = cairo_get_target(cr);
  PaintImage(
      cr, ShutTrap(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)),
      0, 0);
}

using Cycle = Pose (*)(const Proportions&, double);

FramePainter Looping(const ChaserKind& kind, Cycle cycle, bool backwards = false) {
  return [&kind, cycle, backwards](cairo_t* cr, int i, int n) {
    const double phase = LoopPhase(backwards ? (n - i) % n : i, n);
    Draw(cr, kind, WithFace(cycle(kind.look->Body(), phase), kind.face));
  };
}

}  // namespace

FramePainter ChaserPainter(const ChaserKind& kind, std::string_view file,
                           const SpriteDeclaration& sprite) {
  const std::string key = SheetKey(file);
  const ChaserKind* k = &kind;
  if (key == "run") {
    return [k](cairo_t* cr, int i, int n) {
      Draw(cr, *k, WithFace(RunPose(k->look->Body(), k->gait, LoopPhase(i, n)), k->face));
    };
  }
  if (key == "stand_ground") {
    return [k](cairo_t* cr, int i, int n) {
      Draw(cr, *k, WithFace(IdlePose(k->look->Body(), k->gait, LoopPhase(i, n)), k->face));
    };
  }
  if (key == "stand_ladder") return Looping(kind, LadderRestPose);
  if (key == "stand_hbar") return Looping(kind, HangPose);
  if (key == "climbside") return Looping(kind, LadderSidePose);
  if (key == "climbup") return Looping(kind, ClimbPose);
  if (key == "climbdown") return Looping(kind, ClimbPose, true);
  if (key == "scramble") return Looping(kind, ScramblePose);
  if (key == "fall") {
    return [k](cairo_t* cr, int i, int n) {
      Draw(cr, *k, FallPose(k->look->Body(), LoopPhase(i, n)));
    };
  }
  if (key == "jump") {
    const int takeOff = static_cast<int>(std::floor(sprite.startFrame));
    return [k, takeOff](cairo_t* cr, int i, int n) { Draw(cr, *k, JumpPose(*k, i, n, takeOff)); };
  }
  if (key == "appear") return [k](cairo_t* cr, int i, int n) { PaintAppear(cr, *k, i, n); };
  if (key == "appear2") return [k](cairo_t* cr, int i, int n) { PaintAppear2(cr, *k, i, n); };
  if (key == "teleport") return [k](cairo_t* cr, int i, int n) { PaintTeleport(cr, *k, i, n); };
  if (key == "death") return [k](cairo_t* cr, int i, int n) { PaintDeath(cr, *k, i, n); };
  if (key == "trapped") return [k](cairo_t* cr, int i, int n) { PaintTrapped(cr, *k, i, n); };
  return {};
}

}  // namespace vantrel::assetgen::characters
