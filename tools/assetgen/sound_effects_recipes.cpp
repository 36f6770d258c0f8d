// The sounds of play: the hero, the chasers, digging in each world, the items and teleports;
// and the table of every effect the game loads.
#include "assetgen/sound_effects_recipes.h"

#include <array>
#include <cmath>

#include "assetgen/sound_voices.h"

namespace vantrel::assetgen {

namespace {

using namespace synth;  // recipes read best in the synthesiser's own words
using Kind = Biquad::Kind;

// The hero steps into the level: a breath of air rising into a ring of four bells.
Samples HeroAppear() {
  Samples out = Hiss(Kind::kBandPass, 700, 5000, 1.2, 0.45, {0.35, 0.1, 0.6, 0.4}, 11);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) Add(out, Chime(notes[i], 0.7, 14), 0.12 + 0.09 * i, 0.5);
  return out;
}

// A slide whistle falling with the hero; the game stops it when he lands.
Samples HeroFall() {
  const Tone whistle{.startHz = 1050,
                     .endHz = 320,
                     .seconds = 1.1,
                     .wave = Wave::kTriangle,
                     .envelope = {0.03, 0.3, 0.8, 0.25},
                     .vibratoHz = 7,
                     .vibratoCents = 22,
                     .lowPassHz = 3000};
  Samples out = MakeTone(whistle);
  Add(out, Hiss(Kind::kBandPass, 1400, 500, 0.9, 1.1, {0.05, 0.2, 0.7, 0.25}, 12), 0, 0.3);
  return out;
}

Samples HeroLanding() {
  Samples out = MakeThump(120, 55, 0.18, 0.06);
  Add(out, Hiss(Kind::kLowPass, 700, 300, 0.7, 0.03, {0.001, 0.05, 0.2, 0.06}, 13, 0.4), 0, 0.6);
  return out;
}

// Caught: the hammer's blow, then a dizzy whistle spiralling down.
Samples HeroDeath() {
  Samples out = MakeThump(190, 55, 0.45, 0.1);
  Add(out, MakeStrike(520, 0.5, {{1, 0.5, 25}, {2.32, 0.35, 35}, {3.93, 0.2, 50}}), 0, 0.7);
  Add(out, Hiss(Kind::kLowPass, 2500, 400, 0.7, 0.03, {0.001, 0.08, 0.0, 0.1}, 14), 0, 0.8);
  const Tone spiral{.startHz = 900,
                    .endHz = 140,
                    .seconds = 1.1,
                    .wave = Wave::kSquare,
                    .envelope = {0.05, 0.4, 0.7, 0.35},
                    .vibratoHz = 9,
                    .vibratoCents = 90,
                    .lowPassHz = 1400,
                    .lowPassEndHz = 500};
  Add(out, MakeTone(spiral), 0.28, 0.35);
  return out;
}

// The hole closes over him and the tombstone falls: stone on stone, then a low bell.
Samples HeroDeath2() {
  Samples out = MakeThump(95, 38, 1.0, 0.15);
  Add(out, Hiss(Kind::kLowPass, 900, 150, 0.8, 0.25, {0.002, 0.4, 0.3, 0.4}, 15, 0.6), 0, 0.7);
  Add(out, Hiss(Kind::kBandPass, 500, 350, 2.0, 0.3, {0.01, 0.2, 0.5, 0.2}, 16, 0.9), 0.02, 0.5);
  // A bell's own partials: hum, prime, minor third, fifth and nominal.
  Add(out,
      MakeStrike(98, 2.2,
                 {{0.5, 0.5, 9}, {1, 0.6, 12}, {1.19, 0.35, 16}, {1.5, 0.25, 20}, {2, 0.3, 22}},
                 0.01),
      0.12, 0.55);
  Saturate(out, 1.4);
  return out;
}

// Digging sand in the desert: a soft scoop and the hiss and patter of grains.
Samples HeroDigSand() {
  Samples out = Hiss(Kind::kBandPass, 2600, 1400, 0.9, 0.14, {0.012, 0.12, 0.35, 0.16}, 17, 0.45);
  Add(out, MakeThump(190, 95, 0.12, 0.05), 0, 0.45);
  Add(out, Hiss(Kind::kHighPass, 5000, 3000, 0.7, 0.1, {0.02, 0.1, 0.3, 0.12}, 18, 0.8), 0.08, 0.4);
  return out;
}

// Cutting stone by the sea: the pick's bright strike and a trickle of gravel.
Samples HeroDigStone() {
  Samples out = Hiss(Kind::kHighPass, 2200, 0, 0.7, 0.008, {0.0005, 0.02, 0.0, 0.02}, 19);
  Add(out,
      MakeStrike(1850, 0.3, {{1, 0.6, 60}, {1.47, 0.45, 70}, {2.09, 0.3, 85}, {2.56, 0.2, 95}}), 0,
      0.8);
  Add(out, MakeThump(230, 140, 0.1, 0.04), 0, 0.5);
  Add(out, Hiss(Kind::kBandPass, 3200, 2200, 1.5, 0.18, {0.02, 0.15, 0.3, 0.1}, 20, 0.9), 0.04,
      0.5);
  return out;
}

// Breaking ice in the cave: a crack, glassy splinters ringing, a dull knock underneath.
Samples HeroDigIce() {
  Samples out = Hiss(Kind::kHighPass, 4500, 0, 0.7, 0.006, {0.0005, 0.015, 0.0, 0.015}, 21);
  Add(out,
      MakeStrike(2650, 0.5, {{1, 0.45, 28}, {1.93, 0.3, 34}, {2.87, 0.22, 40}, {4.1, 0.12, 55}}),
      0.004, 0.6);
  Add(out, MakeThump(320, 190, 0.1, 0.04), 0, 0.5);
  Add(out, Hiss(Kind::kBandPass, 6500, 5000, 2.0, 0.2, {0.01, 0.15, 0.25, 0.15}, 22, 0.95), 0.02,
      0.55);
  return out;
}

// Through the exit: a rising rush and a bright major arpeggio.
Samples HeroExit() {
  Samples out = Hiss(Kind::kBandPass, 400, 3200, 1.0, 0.5, {0.3, 0.2, 0.5, 0.3}, 23);
  const double notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    Add(out, MakePluck(MidiToHz(notes[i]), 0.8, 0.7, 1.0, 24 + i), 0.06 + 0.07 * i, 0.7);
    Add(out, Chime(notes[i] + 12, 0.6, 16), 0.06 + 0.07 * i, 0.18);
  }
  return out;
}

// A chaser comes back: a low growl swelling out of the dark.
Samples MonsterAppear() {
  const Tone growl{.startHz = 55,
                   .endHz = 85,
                   .seconds = 0.55,
                   .wave = Wave::kSaw,
                   .envelope = {0.25, 0.2, 0.8, 0.3},
                   .vibratoHz = 11,
                   .vibratoCents = 60,
                   .lowPassHz = 300,
                   .lowPassEndHz = 1000};
  Samples out = MakeTone(growl);
  Add(out, Hiss(Kind::kLowPass, 300, 900, 0.7, 0.5, {0.3, 0.2, 0.6, 0.3}, 25), 0, 0.4);
  return out;
}

// A chaser drops into a hole: a thud and a startled grunt.
Samples MonsterLanding() {
  Samples out = MakeThump(110, 45, 0.25, 0.06);
  Samples grunt = Sweep(Wave::kSaw, 150, 105, 0.16, {0.01, 0.1, 0.6, 0.08});
  Biquad vowel(Kind::kBandPass, 650, 2.5);
  for (float& s : grunt) s = static_cast<float>(vowel.Process(s) * 3);
  Add(out, grunt, 0.03, 0.5);
  return out;
}

// A chaser crushed by a closing hole: a crunch and a groan that sinks away.
Samples MonsterDeath() {
  Samples out = Hiss(Kind::kLowPass, 1600, 500, 0.7, 0.12, {0.002, 0.15, 0.3, 0.15}, 26, 0.8);
  Add(out, MakeThump(130, 50, 0.3, 0.08), 0, 0.7);
  const Tone groan{.startHz = 170,
                   .endHz = 60,
                   .seconds = 0.55,
                   .wave = Wave::kSaw,
                   .envelope = {0.03, 0.3, 0.7, 0.25},
                   .vibratoHz = 6,
                   .vibratoCents = 40,
                   .lowPassHz = 900,
                   .lowPassEndHz = 250};
  Add(out, MakeTone(groan), 0.05, 0.6);
  return out;
}

// The hero passes into a teleport: a rising, wavering charge and a rush of air.
Samples TeleportIn() {
  Tone charge{.startHz = 200,
              .endHz = 1600,
              .seconds = 0.8,
              .wave = Wave::kSaw,
              .envelope = {0.05, 0.3, 0.8, 0.3},
              .vibratoHz = 14,
              .vibratoCents = 45,
              .lowPassHz = 700,
              .lowPassEndHz = 5000};
  Samples out = MakeTone(charge);
  charge.startHz = 201.5;  // a twin a hair apart: the sound shimmers
  charge.endHz = 1612;
  charge.vibratoHz = 10.5;
  Add(out, MakeTone(charge), 0, 0.8);
  Add(out, Hiss(Kind::kBandPass, 500, 4500, 1.2, 0.8, {0.2, 0.3, 0.7, 0.3}, 27), 0, 0.6);
  for (float& s : out) s *= 0.5f;
  return out;
}

// ...and comes out at the other end: the charge falls and lands on a bell chord.
Samples TeleportOut() {
  const Tone fall{.startHz = 1600,
                  .endHz = 300,
                  .seconds = 0.5,
                  .wave = Wave::kSaw,
                  .envelope = {0.02, 0.3, 0.7, 0.2},
                  .vibratoHz = 14,
                  .vibratoCents = 45,
                  .lowPassHz = 5000,
                  .lowPassEndHz = 800};
  Samples out = MakeTone(fall);
  for (float& s : out) s *= 0.4f;
  Add(out, Hiss(Kind::kBandPass, 4000, 600, 1.2, 0.4, {0.02, 0.3, 0.6, 0.2}, 28), 0, 0.4);
  for (double note : {79.0, 83.0, 86.0}) Add(out, Chime(note, 0.8, 10), 0.45, 0.3);
  return out;
}

// Picking up an item: a quick rising bloop.
Samples GetItem() {
  Samples out = Sweep(Wave::kTriangle, 520, 780, 0.06, {0.003, 0.05, 0.7, 0.03}, 4000);
  Add(out, Sweep(Wave::kTriangle, 780, 1170, 0.08, {0.003, 0.06, 0.7, 0.05}, 5000), 0.07);
  Add(out, Chime(91, 0.3, 20), 0.07, 0.3);
  return out;
}

// A bomb set down: the clunk of iron and the fuse catching.
Samples UseBomb() {
  Samples out = MakeThump(160, 80, 0.15, 0.05);
  Add(out, MakeStrike(230, 0.25, {{1, 0.4, 40}, {2.7, 0.25, 55}}), 0, 0.8);
  Add(out, Hiss(Kind::kHighPass, 3000, 5000, 0.7, 0.22, {0.04, 0.1, 0.6, 0.1}, 29, 0.7), 0.12, 0.5);
  return out;
}

// The fuse burns for the bomb's two seconds.
Samples BombStand() {
  Samples out = Hiss(Kind::kBandPass, 4200, 3600, 0.8, 1.7, {0.05, 0.3, 0.8, 0.15}, 30, 0.7);
  // It flickers as it burns.
  Oscillator flicker;
  flicker.SetFrequency(9);
  for (float& s : out) s *= static_cast<float>(0.8 + 0.2 * flicker.Sine());
  return out;
}

// The blast: a deep boom, a wall of noise closing down, debris after. Driven hard so that it is
// loud for its whole length, not just at its peak.
Samples BombExplode() {
  Samples out = MakeThump(75, 28, 1.3, 0.25);
  Add(out, Hiss(Kind::kLowPass, 3000, 150, 0.7, 0.15, {0.002, 0.8, 0.25, 0.8}, 31), 0, 1.2);
  Add(out, Hiss(Kind::kBandPass, 1400, 500, 1.0, 0.5, {0.05, 0.4, 0.3, 0.5}, 32, 0.9), 0.08, 0.5);
  Saturate(out, 2.6);
  return out;
}

// A trap set down: the clack of its jaws and the ratchet of the spring.
Samples UseTrap() {
  Samples out = Hiss(Kind::kHighPass, 1500, 0, 0.7, 0.01, {0.0005, 0.03, 0.0, 0.03}, 33);
  Add(out, MakeStrike(1200, 0.25, {{1, 0.5, 50}, {2.4, 0.3, 65}, {3.8, 0.15, 80}}), 0, 0.6);
  Add(out, MakeStrike(1700, 0.15, {{1, 0.4, 80}, {2.2, 0.2, 90}}), 0.12, 0.5);
  const Tone spring{.startHz = 300,
                    .seconds = 0.15,
                    .envelope = {0.005, 0.15, 0.3, 0.1},
                    .vibratoHz = 28,
                    .vibratoCents = 120};
  Add(out, MakeTone(spring), 0.14, 0.35);
  return out;
}

// A trap's jaws shutting: a snap and a ringing clang of iron.
Samples TrapSnap() {
  Samples out = Hiss(Kind::kHighPass, 1800, 0, 0.7, 0.012, {0.0005, 0.03, 0.0, 0.04}, 34);
  Add(out, MakeStrike(640, 0.9, {{1, 0.5, 14}, {2.76, 0.35, 20}, {5.4, 0.2, 30}, {8.9, 0.1, 45}}),
      0, 0.7);
  Add(out, MakeThump(150, 70, 0.12, 0.04), 0, 0.5);
  return out;
}

// The hero caught in a trap: the snap, then a sad little fall.
Samples TrapCatchHero() {
  Samples out = TrapSnap();
  Add(out, Sweep(Wave::kTriangle, 520, 260, 0.45, {0.02, 0.3, 0.7, 0.2}, 2500), 0.25, 0.35);
  return out;
}

// A chaser caught in a trap: the snap and an angry growl.
Samples TrapCatchMonster() {
  Samples out = TrapSnap();
  Samples growl = Sweep(Wave::kSaw, 125, 92, 0.3, {0.02, 0.2, 0.7, 0.15});
  Biquad vowel(Kind::kBandPass, 550, 2.0);
  for (float& s : growl) s = static_cast<float>(vowel.Process(s) * 3);
  Add(out, growl, 0.08, 0.5);
  return out;
}

// The fake hero appears: a puff of smoke and a sparkle going up.
Samples UseFakeHero() {
  Samples out = Hiss(Kind::kBandPass, 2000, 600, 0.8, 0.08, {0.005, 0.25, 0.2, 0.2}, 35);
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    Add(out, MakeFmBell(MidiToHz(notes[i]), 0.4, 3.0, 0.8, 18), 0.05 * i, 0.22);
  return out;
}

// While the fake hero stands: a soft, slowly pulsing shimmer. It repeats for as long as he
// stands, so every frequency completes whole cycles in the loop's two seconds.
Samples FakeHeroStand() {
  constexpr double kLoop = 2.0;  // seconds
  struct Layer {
    double hz, gain;
  };
  // Multiples of 0.5 Hz, so each joins itself at the loop; the near-unisons beat gently.
  constexpr Layer kLayers[] = {{330, 0.5}, {331, 0.25}, {495, 0.3}, {660.5, 0.15}, {1320, 0.05}};
  Samples out(SamplesFor(kLoop));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    double value = 0;
    for (const Layer& layer : kLayers) value += layer.gain * std::sin(kTwoPi * layer.hz * t);
    const double pulse = 0.7 + 0.3 * std::sin(kTwoPi * 1.0 * t);  // once a second
    out[i] = static_cast<float>(value * pulse);
  }
  return out;
}

// The fake hero vanishes: the sparkle falls back and the smoke puffs away.
Samples FakeHeroDisappear() {
  Samples out;
  const double notes[] = {96, 91, 88, 84};
  for (int i = 0; i < 4; ++i)
    Add(out, MakeFmBell(MidiToHz(notes[i]), 0.4, 3.0, 0.8, 18), 0.05 * i, 0.22);
  Add(out, Hiss(Kind::kBandPass, 600, 2500, 0.8, 0.12, {0.02, 0.25, 0.2, 0.25}, 36), 0.15);
  return out;
}

// How loud each kind of sound is heard (dBFS over its loudest tenth of a second): sounds heard
// all the time sit lower than rare events, and the menu's clicks lowest of all.
constexpr double kBig = -8.0;          // deaths, the blast, jingles
constexpr double kEvent = -10.0;       // pickups and actions
constexpr double kFrequent = -13.0;    // digging, falling, landing: heard many times a minute
constexpr double kBackground = -19.0;  // a fuse or a hum under the play
constexpr double kMenuSoft = -17.0;
constexpr double kMenuHover = -22.0;  // every button the pointer crosses

using R = SoundRole;
const std::array<EffectRecipe, 49> kRecipes = {{
    {"data\\sounds\\game\\hero_appear.ogg", R::kEffect, kEvent, HeroAppear},
    {"data\\sounds\\game\\hero_fall.ogg", R::kEffect, kFrequent - 2, HeroFall},
    {"data\\sounds\\game\\hero_landing.ogg", R::kEffect, kFrequent, HeroLanding},
    {"data\\sounds\\game\\hero_death.ogg", R::kLong, kBig, HeroDeath},
    {"data\\sounds\\game\\hero_death2.ogg", R::kLong, kBig, HeroDeath2},
    {"data\\sounds\\game\\hero_dig.ogg", R::kEffect, kFrequent, HeroDigSand},
    {"data\\sounds\\game\\hero_dig2.ogg", R::kEffect, kFrequent, HeroDigStone},
    {"data\\sounds\\game\\hero_dig3.ogg", R::kEffect, kFrequent, HeroDigIce},
    {"data\\sounds\\game\\hero_exit.ogg", R::kEffect, kEvent, HeroExit},
    {"data\\sounds\\game\\monstersmart_appear.ogg", R::kEffect, kEvent, MonsterAppear},
    {"data\\sounds\\game\\monstersmart_landing.ogg", R::kEffect, kEvent, MonsterLanding},
    {"data\\sounds\\game\\monstersmart_death.ogg", R::kEffect, kEvent + 0.5, MonsterDeath},
    {"data\\sounds\\game\\getgem1.ogg", R::kEffect, kEvent, [] { return effects::GetGem(1); }},
    {"data\\sounds\\game\\getgem2.ogg", R::kEffect, kEvent, [] { return effects::GetGem(2); }},
    {"data\\sounds\\game\\getgem3.ogg", R::kEffect, kEvent, [] { return effects::GetGem(3); }},
    {"data\\sounds\\game\\getgem4.ogg", R::kEffect, kEvent, [] { return effects::GetGem(4); }},
    {"data\\sounds\\game\\getscorebonus1.ogg", R::kEffect, kEvent,
     [] { return effects::GetScoreBonus(1); }},
    {"data\\sounds\\game\\getscorebonus2.ogg", R::kEffect, kEvent,
     [] { return effects::GetScoreBonus(2); }},
    {"data\\sounds\\game\\getscorebonus3.ogg", R::kEffect, kEvent,
     [] { return effects::GetScoreBonus(3); }},
    {"data\\sounds\\game\\getscorebonus4.ogg", R::kEffect, kEvent,
     [] { return effects::GetScoreBonus(4); }},
    {"data\\sounds\\game\\getlifebonus.ogg", R::kLong, kBig, effects::GetLifeBonus},
    {"data\\sounds\\game\\exit_open.ogg", R::kLong, kBig, effects::ExitOpen},
    {"data\\sounds\\game\\teleport_in.ogg", R::kLong, kEvent, TeleportIn},
    {"data\\sounds\\game\\teleport_out.ogg", R::kLong, kEvent, TeleportOut},
    {"data\\sounds\\game\\get_item.ogg", R::kEffect, kEvent, GetItem},
    {"data\\sounds\\game\\use_bomb.ogg", R::kEffect, kEvent, UseBomb},
    {"data\\sounds\\game\\bomb_stand.ogg", R::kLong, kBackground, BombStand},
    {"data\\sounds\\game\\bomb_explode.ogg", R::kLong, kBig + 2, BombExplode},
    {"data\\sounds\\game\\use_trap.ogg", R::kEffect, kEvent, UseTrap},
    {"data\\sounds\\game\\trap_catch_hero.ogg", R::kLong, kBig, TrapCatchHero},
    {"data\\sounds\\game\\trap_catch_monster.ogg", R::kEffect, kEvent, TrapCatchMonster},
    {"data\\sounds\\game\\use_fakehero.ogg", R::kEffect, kEvent, UseFakeHero},
    {"data\\sounds\\game\\fakehero_stand.ogg", R::kLoop, kBackground - 2, FakeHeroStand},
    {"data\\sounds\\game\\fakehero_disappear.ogg", R::kEffect, kEvent, FakeHeroDisappear},
    {"data\\sounds\\game\\hints_appear.ogg", R::kEffect, kFrequent, effects::HintsAppear},
    {"data\\sounds\\game\\hints_explode.ogg", R::kEffect, kFrequent, effects::HintsExplode},
    {"data\\sounds\\game\\lastgem.ogg", R::kLong, kBig, effects::LastGem},
    {"data\\sounds\\game\\levelcompleted.ogg", R::kLong, kBig, effects::LevelCompleted},
    {"data\\sounds\\game\\gameover.ogg", R::kLong, kBig, effects::GameOver},
    {"data\\sounds\\game\\gameover2.ogg", R::kLong, kBig, effects::GameOver2},
    {"data\\sounds\\game\\esc.ogg", R::kEffect, kFrequent, effects::Escape},
    {"data\\sounds\\game\\cheat.ogg", R::kEffect, kEvent, effects::Cheat},
    {"data\\sounds\\menu\\activatebutton.ogg", R::kMenu, kMenuHover, effects::ActivateButton},
    {"data\\sounds\\menu\\clickbutton.ogg", R::kMenu, kMenuSoft, effects::ClickButton},
    {"data\\sounds\\menu\\clickarrow.ogg", R::kMenu, kMenuSoft - 2, effects::ClickArrow},
    {"data\\sounds\\menu\\switchscreen1.ogg", R::kMenu, kMenuSoft,
     [] { return effects::SwitchScreen(1); }},
    {"data\\sounds\\menu\\switchscreen2.ogg", R::kMenu, kMenuSoft,
     [] { return effects::SwitchScreen(2); }},
    {"data\\sounds\\menu\\switchscreen3.ogg", R::kMenu, kMenuSoft,
     [] { return effects::SwitchScreen(3); }},
    {"data\\sounds\\menu\\error.ogg", R::kMenu, kMenuSoft + 2, effects::Error},
}};

}  // namespace

LengthRange RoleLengths(SoundRole role) {
  switch (role) {
    case SoundRole::kMenu:
      return {0.03, 0.6};
    case SoundRole::kEffect:
      return {0.1, 1.5};
    case SoundRole::kLong:
      return {0.8, 6.0};
    case SoundRole::kLoop:
      return {1.0, 4.0};
    case SoundRole::kMusic:
      return {60.0, 120.0};
  }
  return {0, 0};
}

std::span<const EffectRecipe> EffectRecipes() {
  return kRecipes;
}

}  // namespace vantrel::assetgen
