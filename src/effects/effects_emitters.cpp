// The game effects' emitters: what each event puts into its lists.
#include <algorithm>
#include <cmath>

#include "effects/effects_manager.h"
#include "effects/trig_tables.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/random.h"

namespace vantrel {

namespace {

// Turns game events into particles. An emitter typically draws random values, packs them into
// motion, scale, spin, opacity and params, and hands them to EmitParticle with one of the lists in
// lists_ and its animation. A params slot means whatever the rule that steps the list reads from
// it, so the slots filled here and those used in effect_rules.cpp must change together. Random
// numbers come from the world context, so the public emitters do nothing while context_ is null,
// and the helpers behind them rely on that test.
constexpr double kCell = 40;  // pixels
constexpr double kDegreesPerRadian = 57.29;
constexpr uint32_t kWhite = 0xFFFFFFFF;

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  // Each channel must be 0 to 255, or it spills into the one above it. Argb(255, 224, 96, 192)
  // gives 0xFFE060C0.
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The two vortex colours of the score bonus kinds 1..9.
struct VortexColours {
  uint32_t first, second;
};
const VortexColours kVortexColours[9] = {
    {Argb(255, 224, 96, 192), Argb(255, 224, 96, 192)},
    {Argb(255, 255, 255, 100), Argb(255, 255, 255, 100)},
    {Argb(255, 255, 186, 26), Argb(255, 255, 186, 26)},
    {Argb(255, 255, 255, 63), Argb(255, 255, 193, 0)},
    {Argb(255, 255, 255, 255), Argb(255, 0, 161, 3)},
    {Argb(255, 255, 255, 31), Argb(255, 255, 255, 255)},
    {Argb(255, 95, 223, 95), Argb(255, 255, 255, 31)},
    {Argb(255, 255, 0, 160), Argb(255, 31, 224, 255)},
    {Argb(255, 255, 255, 159), Argb(255, 255, 122, 155)},
};
// The leaf list (blue, bluered, green, orange, red, white, white2, yellow, yellowred) of the
// score bonus kinds 1..9: red, yellow, blue, orange, white, white2, green, bluered, yellowred.
constexpr int kLeafOfKind[9] = {4, 7, 0, 3, 5, 6, 2, 1, 8};

// A wall, floor or ceiling the foam can cling to, or a block that is itself a hole.
bool FoamHolds(int code) {
  return IsSolid(code, 0) || code == kTileFalseBlock || code == kTileHoleOpen ||
         code == kTileHoleClosing;
}

ParticleMotion Heading(double speed, double radians) {
  // Sets only the two velocity components; effects that fall fill in gravity, terminal speed and
  // friction afterwards.
  return {speed * std::cos(radians), speed * std::sin(radians)};
}
ParticleMotion TableHeading(double speed, int degree) {
  // The degree is used as an index without wrapping, so callers must bring it into 0 to 359 first.
  return {speed * CosTable()[degree], speed * SinTable()[degree]};
}

}  // namespace

int EffectsManager::Rand() {
  // The generator belongs to the world context, so adding, dropping or reordering a draw changes
  // what every later user of it gets.
  return context_->random.Next();
}
int EffectsManager::Range(int min, int max) {
  return RandomRange(min, max, 1, context_->random);
}

void EffectsManager::HoleDebris(int column, int row, double depth, int phase) {
  if (!context_) return;
  const LevelGrids& grids = context_->grids;
  const double x0 = column * kCell;
  const double y0 = row * kCell;
  auto foam = [&](double x, double y, int foamRow, int placement, int side) {
    // Starts at nothing and grows by 0.05 a tick to between 0.85 and 1, after which FoamRule makes
    // it shrink.
    const ParticleScale scale{0, 0.05, Range(85, 100) * 0.01, 1};
    ParticleParams params{};
    params[0] = column;
    params[1] = foamRow;
    // Keeps the stored depth strictly inside the 40-pixel cell, even for a hole just begun or
    // fully dug.
    params[2] = std::clamp(depth, 1.0, 39.0);
    params[3] = placement;
    params[4] = side;
    EmitParticle(lists_.EdgeFoam, sprites_->EdgeFoam.animation, x, y, {}, scale, {}, {255, 0, -1},
                 0, 0, kWhite, params);
  };
  // Eight flakes along the cell's width at height y.
  auto row8 = [&](double y, int foamRow, int placement) {
    for (int k = 0; k < 8; ++k) {
      // The jitter is -1 or 0 across and -2 to 1 down, small against the 5 pixels between flakes,
      // so the row stays evenly filled.
      const int dx = Rand() % 2 - 1;
      const int dy = Rand() % 4 - 2;
      foam(x0 + 5 * k + dx, y + dy, foamRow, placement, 0);
    }
  };
  switch (phase) {
    case 0:
      // Foam sits on a side wall only where the neighbour has a face to hold it. Left and right
      // are tested separately, so a hole at the end of a row of holes can get either or both.
      if (FoamHolds(LevelAt(grids, column - 1, row))) {
        foam(x0 + Rand() % 4 - 2, y0 + depth, row, 0, 0);
      }
      if (FoamHolds(LevelAt(grids, column + 1, row))) {
        foam(x0 + kCell + Rand() % 4 - 2, y0 + depth, row, 0, 1);
      }
      break;
    case 1:
      if (IsSolid(LevelAt(grids, column, row + 1), 0)) row8(y0 + depth, row, 1);
      break;
    case 2: {
      const int below = LevelAt(grids, column, row + 1);
      // The flakes are stored with row + 1, so they belong to the hole below and not to this one.
      if (below == kTileHoleOpen || below == kTileHoleClosing) row8(y0 + depth, row + 1, 2);
      break;
    }
    case 3:
      if (IsSolid(LevelAt(grids, column, row - 1), 0)) row8(y0, row, 3);
      break;
    case 4:
      // Seen from the cell under a hole dug to its full 40 pixels. The flakes carry the upper
      // hole's row and placement 1, the same pair that phase 1 gives for flakes on a hole's floor.
      if (LevelAt(grids, column, row - 1) == kTileHoleOpen &&
          HoleDepthAt(grids, column, row - 1) == 40) {
        row8(y0 + depth, row - 1, 1);
      }
      break;
    default:
      break;
  }
}

void EffectsManager::HoleDust(int column, int row, double depth, bool closing) {
  if (!context_) return;
  // Five pixels below the hole's current depth while it opens, five above while it closes. Row 3
  // at depth 12 gives 120 + 12 + 5 = 137 when opening and 127 when closing.
  const int base = static_cast<int>(row * kCell + depth + (closing ? -5 : 5));
  for (int i = 0; i < 6; ++i) {
    // Straight up is 4.71 here, because y grows downwards and the sine is -1 there; the range
    // leans about 15 degrees to either side.
    const double angle = Range(445, 497) * 0.01;  // radians, about straight up
    const int speed = Range(4, 8);
    // Closing dust rises at about 0.13 to 0.27 pixels a tick, opening dust at 0.4 to 0.8.
    const ParticleMotion motion = Heading(closing ? speed / 30.0 : speed * 0.1, angle);
    const double size = Range(50, 100) * 0.001;
    const ParticleScale scale{0.05, size, Range(50, 100) * 0.01, 1};
    const int dx = Rand() % 40;
    const int jitter = Rand() % 4 - 2;
    const int dy = Rand() % 4;
    EmitParticle(lists_.Foam, sprites_->Foam.animation, column * kCell + dx + jitter, base + dy,
                 motion, scale, {}, {255, 0, -1});
  }
}

void EffectsManager::EmitGemStars(int x, int y) {
  if (!context_) return;
  int degrees = 0;
  while (degrees <= 359) {
    const int radius = Range(35, 42);
    // The jitter of -10 to 9 is added to the running angle and stays in it, so with the fixed 20
    // below neighbours lie 10 to 29 degrees apart. The number of stars therefore varies from gem
    // to gem.
    degrees += Rand() % 20 - 10;
    ParticleParams params{};
    params[1] = degrees / 57.3;
    // Swell is 0 at phase 0.5, so every star begins at the centre and moves outwards.
    params[2] = 0.5;
    params[3] = Rand() % 2;
    // Shrinking starts after 25 to 40 ticks and takes 12 more, from 0.6 at 0.05 a tick. By then
    // the phase is about 2, so the stars vanish near their widest circle.
    params[4] = Range(25, 40);
    EmitParticle(lists_.GemStar, sprites_->GemStar.animation, x, y, {double(radius)},
                 {0.6, 0.05, 0, -1}, {}, {}, 0, 0, kWhite, params);
    degrees += 20;
  }
}

void EffectsManager::EmitMonsterStar(int x, int y) {
  if (!context_) return;
  const int dx = Rand() % 40 - 20;
  const int dy = Rand() % 40 - 20;
  const ParticleMotion motion = Heading(0.3, (Rand() % 628) * 0.01);
  const ParticleScale scale{Range(40, 70) * 0.01, 0.05, 0, -1};
  ParticleParams params{};
  // The age at which ShrinkRule starts. From a size of 0.4 to 0.7 the star then lasts another 8 to
  // 14 ticks.
  params[1] = Range(20, 40);
  EmitParticle(lists_.MonsterStar, sprites_->MonsterStar.animation, x + dx, y + dy, motion, scale,
               {}, {}, 0, 0, kWhite, params);
}

void EffectsManager::EmitBonusVortex(int x, int y, int kind) {
  if (!context_) return;
  const int flip = Rand() % 2;
  const double size = Range(80, 130) * 0.01;
  // Any other kind still gets its vortex, in white, and never indexes the table.
  const bool known = kind >= 1 && kind <= 9;
  const uint32_t first = known ? kVortexColours[kind - 1].first : kWhite;
  const uint32_t second = known ? kVortexColours[kind - 1].second : first;
  // The second swirl turns faster and swells less, in the same sense as the first.
  auto swirl = [&](int spinMin, int spinMax, double amplitude, int variant, uint32_t colour) {
    const double angle = (Rand() % 628) / 100;
    const double spin = Range(spinMin, spinMax) * 0.001;
    ParticleParams params{};
    // The phase starts at -1, where Swell is close to -1, so the swirl opens from almost no size.
    params[0] = -1;
    // Each amplitude equals the base that VortexRule adds for its variant, 0.3 or 0.2. That lets
    // the size sink to about 0 at the ends; with size 1 the first swirl peaks at 0.6.
    params[1] = size * amplitude;
    params[2] = variant;
    params[3] = 0.2;
    // The rate is 0 and the limit of 10 is far out of reach, which leaves the size to VortexRule.
    // The single flip drawn above turns both swirls the same way.
    EmitParticle(lists_.Vortex, sprites_->Vortex.animation, x, y, {}, {0, 0, 10, 1},
                 {angle, flip ? spin : -spin}, {255, 2, 1}, 0, flip, colour, params);
  };
  swirl(80, 100, 0.3, 0, first);
  swirl(140, 160, 0.2, 1, second);
}

void EffectsManager::EmitBonusLeaves(int x, int y, int kind) {
  if (!context_) return;
  auto leaf = [&](ParticleList& list, const Animation& anim, ParticleMotion motion, int sizeMin,
                  int sizeMax, int spinMin, int spinMax) {
    const int flip = Rand() % 2;
    // motion is a copy, so the caller's heading is completed here without changing the original
    // value.
    motion.motion2 = Range(20, 40) * 0.001;  // gravity
    motion.motion3 = Range(8, 20) * 0.1;     // terminal fall speed
    motion.motion4 = 0.02;                   // friction
    const double size = Range(sizeMin, sizeMax) * 0.01;
    const ParticleScale scale{size, Range(8, 15) * 0.001, 0, -1};
    const double angle = (Rand() % 628) / 100;
    const double spin = Range(spinMin, spinMax) * 0.001;
    const bool negative = Rand() % 2 == 0;
    ParticleParams params{};
    // The age at which the leaf starts to end. It sits in slot 4, so FallingRule has to be given 4
    // as startParam for leaves, while dust and splinters use slot 1.
    params[4] = Range(40, 70);
    const int dx = Rand() % 10 - 5;
    const int dy = Rand() % 10 - 5;
    EmitParticle(list, anim, x + dx, y + dy, motion, scale, {angle, negative ? -spin : spin}, {}, 0,
                 flip, kWhite, params);
  };
  // An unknown kind has no leaf list, so it gets just the big leaf below; a known one adds six
  // leaves 60 degrees apart.
  if (kind >= 1 && kind <= 9) {
    ParticleList& list = lists_.Leaf[kLeafOfKind[kind - 1]];
    for (int degree = 0; degree < 360; degree += 60) {
      const double speed = (Rand() % 11 + 15) * 0.1;
      leaf(list, sprites_->Leaf.animation, TableHeading(speed, degree), 15, 70, 20, 40);
    }
  }
  const double speed = (Rand() % 11 + 5) * 0.1;
  // With y growing downwards, 280 to 350 degrees points up and to the right.
  const int degree = Range(280, 350);
  leaf(lists_.BigLeaf, sprites_->BigLeaf.animation, TableHeading(speed, degree), 40, 80, 40, 80);
}

void EffectsManager::Wave(ParticleList& list, const Animation& anim, int x, int y, double scale) {
  // Starts at its limit with a rate of 0, so the given scale is its size from the first tick.
  EmitParticle(list, anim, x, y, {}, {scale, 0, scale, -1});
}

void EffectsManager::EmitLifeWave(int x, int y) {
  if (context_) Wave(lists_.LifeWave, sprites_->LifeWave.animation, x, y, 1);
}
void EffectsManager::EmitExitWave(int x, int y) {
  if (context_) Wave(lists_.ExitWave, sprites_->ExitWave.animation, x, y, 2);
}
void EffectsManager::EmitTeleportWave(int x, int y) {
  if (context_) Wave(lists_.TeleportWave1, sprites_->TeleportWave1.animation, x, y, 2);
}
void EffectsManager::EmitHeroWave(int x, int y) {
  if (context_) Wave(lists_.HeroWave, sprites_->HeroWave.animation, x, y, 1);
}

// Stars that leave (x, y) in `count` directions `step` degrees apart, each a little off, and
// fade after `fadeDelay` ticks.
void EffectsManager::Sparkles(int x, int y, int count, int step, double fadeDelay,
                              double fadeRate) {
  for (int i = 0; i < count; ++i) {
    // The jitter is -15 to 14 degrees around each even direction, so sparkles 90 or 120 degrees
    // apart never swap places.
    const double theta = (i * step + Rand() % 30 - 15) / kDegreesPerRadian;
    const ParticleMotion motion = Heading(Range(35, 50) * 0.01, theta);
    ParticleParams params{};
    params[1] = (Rand() % 628) * 0.01;
    params[2] = theta;
    params[3] = fadeDelay;
    EmitParticle(lists_.SmallStar, sprites_->SmallStar.animation, x, y, motion, {0, 0.01, 1, 1}, {},
                 {255, fadeRate, -1}, 0, 0, kWhite, params);
  }
}

void EffectsManager::EmitLadderSparkle(int x, int y) {
  if (!context_) return;
  // The fade rate is drawn once, before the call, so the three stars fade together: 255 at 3.0 to
  // 4.5 a tick takes about 57 to 85 ticks.
  Sparkles(x, y, 3, 120, 100, Range(30, 45) * 0.1);
}

void EffectsManager::EmitBonusGlitter(int x, int y) {
  if (!context_) return;
  // Shorter lived than the ladder's sparkle: the fade begins after 50 ticks and takes about 43 to
  // 57.
  Sparkles(x, y, 4, 90, 50, Range(45, 60) * 0.1);
}

void EffectsManager::EmitDust(int x, int y) {
  if (!context_) return;
  for (int b = 0; b < 360; b += 15) {
    // The first direction can come out as low as -10, which the wrap turns into 349 before it
    // indexes the tables.
    int d = b + Rand() % 20 - 10;
    // The wrap goes by 359, which still keeps every index inside the tables.
    if (d < 0) d += 359;
    if (d >= 360) d %= 359;
    ParticleMotion motion = TableHeading((Rand() % 11 + 30) * 0.05, d);
    motion.motion2 = 0.07;                    // gravity
    motion.motion3 = (Rand() % 4 + 2) * 0.1;  // terminal fall speed
    motion.motion4 = 0.05;                    // friction
    const double size = Range(15, 40) * 0.01;
    const ParticleScale scale{size, 0.008, Range(5, 10) * 0.1, 1};
    const double angle = (Rand() % 628) / 100;
    // Between 2.5 and 10 a tick, so single specks take from about 26 to 102 ticks to fade and the
    // cloud thins out gradually.
    const double fade = (Rand() % 76 + 25) * 0.1;
    ParticleParams params{};
    params[1] = Range(30, 40);
    EmitParticle(lists_.Dust, sprites_->Dust.animation, x, y, motion, scale, {angle, 0.01},
                 {255, fade, -1}, 0, 0, kWhite, params);
  }
}

void EffectsManager::EmitBombField(int x, int y) {
  if (!context_) return;
  ParticleParams params{};
  params[1] = 35;
  EmitParticle(lists_.BombField, sprites_->BombField.animation, x, y, {}, {}, {}, {}, 0, 0, kWhite,
               params);
}

void EffectsManager::EmitBombField2(int x, int y) {
  if (!context_) return;
  ParticleParams params{};
  params[2] = 13;  // the first burst comes in the field's first step
  params[3] = 13;  // ticks between bursts
  EmitParticle(lists_.BombField2, sprites_->BombField2.animation, x, y, {}, {}, {}, {}, 0, 0,
               kWhite, params);
}

void EffectsManager::SplinterBurst(int x, int y, ParticleList* group, double speedMin,
                                   double speedMax, double gravity, int count) {
  // Whole degrees, and count must not be 0. The callers pass 10 and 4, which divide 360 evenly
  // into steps of 36 and 90.
  const int step = 360 / count;
  for (int i = 0; i < count; ++i) {
    const double theta = (i * step + Rand() % 30 - 15) / kDegreesPerRadian;
    ParticleMotion motion =
        Heading(Range(static_cast<int>(speedMin), static_cast<int>(speedMax)) * 0.1, theta);
    motion.motion2 = gravity;
    motion.motion3 = 10;    // terminal fall speed
    motion.motion4 = 0.01;  // friction
    const double angle = Rand() % 10;
    const double spin = Range(6, 10) * 0.0025;
    const bool negative = Rand() % 2 == 0;
    const int flip = Rand() % 2;
    ParticleParams params{};
    params[1] = Range(30, 80);
    // Each splinter picks one of four lists, so group must point at the first of at least four in
    // a row.
    ParticleList& list = group[Rand() % 4];
    // The opacity rate is 0, so splinters keep their full opacity and end by shrinking: from 1 at
    // 0.03 a tick, about 34 ticks after the start age in params[1].
    EmitParticle(list, sprites_->SplinterIce.animation, x, y, motion, {1, 0.03, 0, -1},
                 {angle, negative ? -spin : spin}, {255, 0, -1}, 1, flip, kWhite, params);
  }
}

void EffectsManager::EmitSplinters(int x, int y) {
  if (context_) SplinterBurst(x, y, lists_.Splinter.data(), 40, 70, 0.08, 10);
}

void EffectsManager::EmitSmallSplinters(int x, int y) {
  // Half the speed and gravity of the large burst, with four pieces instead of ten.
  if (context_) SplinterBurst(x, y, lists_.SmallSplinter.data(), 20, 35, 0.04, 4);
}

}  // namespace vantrel
