// The walkers' look and animations.
#include "assetgen/art/character_walkers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_parts.h"

namespace vantrel::assetgen::characters {

namespace {

struct StoneLook {
  Tone stone;
  Tone carving;  // cracks, brows and cut lines
  Tone moss;
  Rgb eye;
};

const StoneLook kBlockLook{Tone::Of(0x8C98AE), Tone::Of(0x5E6880), Tone::Of(0x6FA04A),
                           Rgb::Hex(0x86F4FF)};
const StoneLook kBoulderLook{Tone::Of(0x8E917A), Tone::Of(0x5E614E), Tone::Of(0x6E9E44),
                             Rgb::Hex(0xD2FF7C)};
const Tone kSocket = Tone::Of(0x2C2A36);

// A walker's pose: a rock and bob of the whole stone, its stubby feet and arms, and which way
// its face is turned (yaw pi/2 to the right, 0 to the player, -pi/2 to the left).
struct StonePose {
  double rock = 0;
  double bob = 0;
  double footAhead[2] = {0, 0};
  double footLift[2] = {0, 0};
  double armSwing[2] = {0, 0};
  double yaw = kPi / 2;
  Eyes eyes = Eyes::kOpen;
  bool roar = false;
};

// The stone stands on the frame's floor, this far above the rim.
constexpr Vec kStoneFeet{kCentreX, kSoleLine};

// The stubby feet, on the floor or lifted, under the stone whatever its rock.
void PaintFeet(cairo_t* cr, const StoneLook& look, const StonePose& pose) {
  for (int i = 1; i >= 0; --i) {
    const double x = kStoneFeet.x + (i == 0 ? 4.6 : -4.6) + pose.footAhead[i];
    const double y = kStoneFeet.y - pose.footLift[i];
    const Tone tone = i == 0 ? look.stone : look.stone.Far();
    PaintShape(
        cr, [&](cairo_t* p) { RoundedRectPath(p, x - 3.3, y - 6.7, 6.6, 6.7, 2.4); }, tone,
        kLimbRelief);
  }
}

void PaintArms(cairo_t* cr, const StoneLook& look, const StonePose& pose, double armY,
               double armOut) {
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? 1 : -1;
    const Vec at{side * armOut + 2.2 * std::sin(pose.armSwing[i]),
                 armY + 1.2 * (1 - std::cos(pose.armSwing[i]))};
    PaintShape(
        cr, [&](cairo_t* p) { OvalPath(p, at, 3.2, 4.2, pose.armSwing[i] * 0.6); },
        look.stone.Far(), kLimbRelief);
  }
}

// Eyes glowing out of carved sockets, turned towards `yaw`.
void PaintStoneEyes(cairo_t* cr, const StoneLook& look, const StonePose& pose, Vec centre,
                    double size) {
  const double turn = std::sin(pose.yaw);
  const double half = 2.3 + 1.9 * std::cos(pose.yaw);
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? 1 : -1;
    // The eye on the side it faces is the nearer one and looks a little larger.
    const double near = 1 + 0.18 * side * turn;
    const Vec at = centre + Vec{side * half, 0};
    PaintShape(cr, [&](cairo_t* p) { OvalPath(p, at, 2.2 * size * near, 2.0 * size * near); },
               kSocket, {0.2, 0.5, 1.0});
    if (pose.eyes == Eyes::kDizzy) {
      PaintLine(
          cr,
          [&](cairo_t* p) {
            cairo_move_to(p, at.x - 1.2, at.y - 1.2);
            cairo_line_to(p, at.x + 1.2, at.y + 1.2);
            cairo_move_to(p, at.x + 1.2, at.y - 1.2);
            cairo_line_to(p, at.x - 1.2, at.y + 1.2);
          },
          look.eye, 1.0);
      continue;
    }
    PaintGlow(cr, at.x, at.y, 3.6 * size, look.eye, 0.55);
    PaintFlat(
        cr,
        [&](cairo_t* p) {
          CirclePath(p, at + Vec{0.5 * turn, 0.2}, 1.15 * size * near);
        },
        look.eye.Lighter(0.35));
  }
}

void PaintStoneMouth(cairo_t* cr, const StonePose& pose, Vec centre, double width) {
  const double h = width / 2;
  PaintShape(cr,
             [&](cairo_t* p) {
               cairo_new_sub_path(p);
               cairo_move_to(p, centre.x - h, centre.y);
               cairo_line_to(p, centre.x - h * 0.4, centre.y - 0.6);
               cairo_line_to(p, centre.x + h * 0.2, centre.y + 0.2);
               cairo_line_to(p, centre.x + h, centre.y - 0.5);
               cairo_curve_to(p, centre.x + h * 0.6, centre.y + (pose.roar ? 4.5 : 1.6),
                              centre.x - h * 0.6, centre.y + (pose.roar ? 4.5 : 1.6), centre.x - h,
                              centre.y);
               cairo_close_path(p);
             },
             kSocket, {0.2, 0.5, 1.0});
}

void PaintBlock(cairo_t* cr, const StonePose& pose) {
  const StoneLook& look = kBlockLook;
  PaintArms(cr, look, pose, -17, 12.4);
  const double turn = std::sin(pose.yaw);
  PaintShape(
      cr, [](cairo_t* p) { RoundedRectPath(p, -12, -37, 24, 31, 6.5); }, look.stone);
  // The side of the block shows as it turns.
  const double facet = 4.6 * std::fabs(turn);
  if (facet > 0.3) {
    const double x = turn > 0 ? -12 : 12 - facet;
    PaintFlat(
        cr, [&](cairo_t* p) { RoundedRectPath(p, x, -35.5, facet, 28, 2.5); },
        look.stone.dark.WithAlpha(0.75));
  }
  // Carvings: a brow, a temple glyph on the belly, and a crack.
  const double faceX = 5.2 * turn;
  PaintShape(
      cr, [&](cairo_t* p) { RoundedRectPath(p, faceX - 8.2, -33.6, 16.4, 3.2, 1.6); }, look.carving,
      kSmallRelief);
  PaintLine(
      cr,
      [&](cairo_t* p) {
        const double x = faceX * 0.8;
        cairo_move_to(p, x - 3.5, -14.5);
        cairo_line_to(p, x + 3.5, -14.5);
        cairo_move_to(p, x, -17.5);
        cairo_line_to(p, x, -11.0);
        cairo_move_to(p, x - 2.2, -11.5);
        cairo_curve_to(p, x - 1, -9.5, x + 1, -9.5, x + 2.2, -11.5);
        cairo_move_to(p, -8.5, -36);
        cairo_line_to(p, -6.5, -31.5);
        cairo_line_to(p, -7.8, -28);
      },
      look.carving.base, 1.0);
  PaintStoneEyes(cr, look, pose, {faceX, -27.2}, 1.0);
  PaintStoneMouth(cr, pose, {faceX, -21.5}, 9);
}

void PaintBoulder(cairo_t* cr, const StonePose& pose) {
  const StoneLook& look = kBoulderLook;
  PaintArms(cr, look, pose, -16, 13.6);
  const Vec centre{0, -21.5};
  const PathFn boulder = [&](cairo_t* p) { OvalPath(p, centre, 15.2, 14.6); };
  PaintShape(cr, boulder, look.stone);
  const double turn = std::sin(pose.yaw);
  // Moss over the crown and cracks down the flanks, kept within the stone.
  cairo_save(cr);
  cairo_new_path(cr);
  boulder(cr);
  cairo_clip(cr);
  PaintShape(
      cr,
      [&](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, -16, -30);
        for (int k = 0; k <= 12; ++k) {
          const double x = -16 + 32 * k / 12.0;
          cairo_line_to(p, x, -29.5 + (k % 2 ? 2.6 : 0.4) + 1.5 * std::sin(k * 1.7));
        }
        cairo_line_to(p, 16, -40);
        cairo_line_to(p, -16, -40);
        cairo_close_path(p);
      },
      look.moss, kSmallRelief);
  cairo_restore(cr);
  PaintLine(
      cr,
      [&](cairo_t* p) {
        const double x = -10.5 * turn;
        cairo_move_to(p, x - 1, -27);
        cairo_line_to(p, x + 1.2, -22);
        cairo_line_to(p, x - 0.8, -17);
        cairo_move_to(p, x + 1.2, -22);
        cairo_line_to(p, x + 3, -20);
        cairo_move_to(p, 6 - 3 * turn, -10);
        cairo_line_to(p, 8 - 3 * turn, -12.5);
      },
      look.carving.base, 1.0);
  const double faceX = 5.6 * turn;
  PaintShape(
      cr,
      [&](cairo_t* p) {
        OvalPath(p, {faceX, -27.4}, 8.0, 2.0, -0.05 * turn);
      },
      look.carving, kSmallRelief);
  PaintStoneEyes(cr, look, pose, {faceX, -24.4}, 0.95);
  PaintStoneMouth(cr, pose, {faceX, -16.5}, 11);
  // Pebble teeth.
  for (double u : {-0.3, 0.3}) {
    const Vec at{faceX + u * 11, -16.2};
    PaintFlat(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, at.x - 1.1, at.y - 0.2);
          cairo_line_to(p, at.x + 1.1, at.y - 0.2);
          cairo_line_to(p, at.x, at.y + 1.8);
          cairo_close_path(p);
        },
        Rgb::Hex(0xE8E6D4));
  }
}

void PaintStone(cairo_t* cr, Walker walker, const StonePose& pose) {
  PaintFeet(cr, walker == Walker::kBlock ? kBlockLook : kBoulderLook, pose);
  // The stone rocks over its feet and rises a little as it steps.
  PartFrame frame(cr, kStoneFeet + Vec{0, -pose.bob - 1.5}, pose.rock);
  if (walker == Walker::kBlock) {
    PaintBlock(cr, pose);
  } else {
    PaintBoulder(cr, pose);
  }
}

// A waddle: the stone rocks onto each foot in turn as the other swings ahead.
StonePose WalkPose(double phase) {
  const double w = std::sin(2 * kPi * phase);
  const double c = std::cos(2 * kPi * phase);
  StonePose pose;
  pose.rock = 0.07 * w;
  pose.bob = 1.3 * std::fabs(w);
  pose.footAhead[0] = 3.2 * c;
  pose.footAhead[1] = -3.2 * c;
  pose.footLift[0] = 2.6 * std::max(0.0, w);
  pose.footLift[1] = 2.6 * std::max(0.0, -w);
  pose.armSwing[0] = -0.45 * c;
  pose.armSwing[1] = 0.45 * c;
  return pose;
}

void PaintTurn(cairo_t* cr, Walker walker, int index, int count) {
  // The face swings round from the right to the player; the second half is the first half
  // mirrored, so the turn ends on the mirror of the first run frame.
  const int last = std::max(1, count - 1);
  StonePose pose = WalkPose(0);
  pose.yaw = kPi / 2 - kPi * index / last;
  // It rises on its feet as it swings round.
  pose.bob += 2.0 * std::sin(kPi * index / last);
  PaintStone(cr, walker, pose);
}

void PaintDeath(cairo_t* cr, Walker walker, int index, int count) {
  const double phase = LoopPhase(index, count);
  StonePose pose = WalkPose(0.25);
  pose.eyes = Eyes::kDizzy;
  pose.roar = true;
  // Spun about its own middle, which the flying body is drawn at.
  Effect effect;
  effect.pivot = {kCentreX, 32};
  effect.shift = {0, 0};
  effect.rotation = 2 * kPi * phase;
  WithEffect(cr, effect, [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 0, 32 - (kStoneFeet.y - 19));
    PaintStone(c, walker, pose);
    cairo_restore(c);
  });
}

}  // namespace

FramePainter WalkerPainter(Walker walker, std::string_view file) {
  const std::string key = SheetKey(file);
  if (key == "run") {
    return
        [walker](cairo_t* cr, int i, int n) { PaintStone(cr, walker, WalkPose(LoopPhase(i, n))); };
  }
  if (key == "turn") {
    return [walker](cairo_t* cr, int i, int n) {
      const int half = n / 2;
      if (i >= half && i < n) {
        const FramePainter first = [walker](cairo_t* c, int j, int m) {
          PaintTurn(c, walker, j, m);
        };
        PaintMirrored(cr, first, n - 1 - i, n);
      } else {
        PaintTurn(cr, walker, i, n);
      }
    };
  }
  if (key == "death") {
    return [walker](cairo_t* cr, int i, int n) { PaintDeath(cr, walker, i, n); };
  }
  return {};
}

}  // namespace vantrel::assetgen::characters
