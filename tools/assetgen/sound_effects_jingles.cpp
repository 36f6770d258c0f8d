// The musical sounds: gems, bonuses, hints, the last gem, the level and game jingles, the panel
// and cheat sounds, and the menu's clicks and sweeps.
#include <algorithm>
#include <cmath>

#include "assetgen/music_composer.h"
#include "assetgen/sound_effects_recipes.h"
#include "assetgen/sound_voices.h"

namespace vantrel::assetgen::effects {

namespace {

using namespace synth;  // recipes read best in the synthesiser's own words
using Kind = Biquad::Kind;
using music::Instrument;

// A jingle written with the sequencer, mixed down to one channel with its ringing end.
Samples Mono(const music::Song& song) {
  Samples left, right;
  song.Render(left, right, false);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = 0.5f * (left[i] + right[i]);
  // The room rings on far below hearing; keep only what can be heard of it.
  std::size_t end = left.size();
  while (end > 0 && std::abs(left[end - 1]) < 0.0004f) --end;
  left.resize(std::min(left.size(), end + SamplesFor(0.05)));
  FadeOut(left, 0.25);
  return left;
}

// A bright two-note bell in the key of the gems (G major pentatonic), quick up.
Samples TwoBells(double first, double second, double gap) {
  Samples out = Chime(first, 0.45, 12);
  Add(out, Chime(second, 0.55, 10), gap);
  return out;
}

}  // namespace

Samples GetGem(int variant) {
  static constexpr double kPairs[4][2] = {{86, 93}, {88, 95}, {91, 98}, {83, 91}};
  const auto& pair = kPairs[(variant - 1) & 3];
  Samples out = TwoBells(pair[0], pair[1], 0.07);
  Add(out, Hiss(Kind::kHighPass, 8000, 0, 0.7, 0.05, {0.002, 0.1, 0.2, 0.1}, 40 + variant), 0.07,
      0.12);
  return out;
}

// A coin: a short square-toned blip and a higher ring.
Samples GetScoreBonus(int variant) {
  static constexpr double kPairs[4][2] = {{83, 88}, {81, 88}, {84, 91}, {86, 91}};
  const auto& pair = kPairs[(variant - 1) & 3];
  Samples out = Sweep(Wave::kSquare, MidiToHz(pair[0]), 0, 0.06, {0.002, 0.05, 0.8, 0.01}, 5000);
  Add(out, Sweep(Wave::kSquare, MidiToHz(pair[1]), 0, 0.3, {0.002, 0.35, 0.0, 0.05}, 6000), 0.07);
  for (float& s : out) s *= 0.5f;
  Add(out, Chime(pair[1] + 12, 0.4, 14), 0.07, 0.25);
  return out;
}

// An extra life: a bright arpeggio over two octaves that blooms into its chord.
Samples GetLifeBonus() {
  const double notes[] = {72, 76, 79, 84, 88, 91, 96};
  Samples out;
  for (int i = 0; i < 7; ++i) Add(out, Chime(notes[i], 1.0 - 0.05 * i, 6), 0.06 * i, 0.4);
  Add(out, Hiss(Kind::kHighPass, 6000, 9000, 0.7, 0.5, {0.2, 0.3, 0.4, 0.4}, 50), 0.1, 0.08);
  return out;
}

// The key turns and every exit opens: a heavy latch, then a major chord rings out.
Samples ExitOpen() {
  Samples out = MakeThump(170, 90, 0.18, 0.05);
  Add(out, MakeStrike(380, 0.25, {{1, 0.5, 40}, {2.3, 0.35, 50}, {4.1, 0.2, 70}}), 0, 0.8);
  Add(out, MakeStrike(900, 0.12, {{1, 0.4, 80}, {1.9, 0.2, 90}}), 0.1, 0.6);
  const double chord[] = {67, 71, 74, 79, 83};
  for (int i = 0; i < 5; ++i) Add(out, Chime(chord[i], 1.1, 7), 0.22 + 0.03 * i, 0.3);
  return out;
}

// A hint floats in: a breath and two soft notes.
Samples HintsAppear() {
  Samples out = Hiss(Kind::kBandPass, 1200, 3500, 1.0, 0.12, {0.08, 0.1, 0.5, 0.15}, 51);
  for (float& s : out) s *= 0.4f;
  Add(out, Chime(88, 0.4, 14), 0.06, 0.5);
  Add(out, Chime(93, 0.45, 12), 0.14, 0.45);
  return out;
}

// The hint's letters fly apart: an airy burst and a scatter of tiny bells.
Samples HintsExplode() {
  Samples out = Hiss(Kind::kBandPass, 3500, 900, 0.9, 0.05, {0.003, 0.3, 0.2, 0.3}, 52);
  Random random(53);
  for (int i = 0; i < 7; ++i) {
    const double note = 96 - 2 * i + random.Below(3);
    Add(out, MakeFmBell(MidiToHz(note), 0.25, 3.0, 0.6, 24), 0.03 + 0.045 * i, 0.14);
  }
  return out;
}

// The last gem: the exits are open. A rising call on bells over a soft low gong.
Samples LastGem() {
  const double notes[] = {79, 83, 86, 91};
  Samples out = MakeStrike(MidiToHz(43), 1.8, {{1, 0.4, 6}, {2.01, 0.2, 9}, {2.76, 0.1, 14}}, 0.01);
  for (int i = 0; i < 4; ++i) Add(out, Chime(notes[i], 1.4 - 0.1 * i, 5), 0.09 * i, 0.4);
  for (double note : {91.0, 95.0, 98.0}) Add(out, Chime(note, 1.1, 6), 0.42, 0.25);
  return out;
}

// Level done: a short, happy fanfare on harp and bells over a bass.
Samples LevelCompleted() {
  music::Song song(150, 4, 2, 60);
  const music::Scale major{60, {2, 2, 1, 2, 2, 2, 1}};
  song.SetChannel(Instrument::kHarp, {0.6, 0, 0.25});
  song.SetChannel(Instrument::kCelesta, {0.3, 0, 0.3});
  song.SetChannel(Instrument::kBass, {0.45, 0, 0.05});
  song.SetChannel(Instrument::kKeys, {0.25, 0, 0.2});
  song.SetRoom(0.55, 0.5);
  const music::Phrase tune = music::ParsePhrase("4/.5 7/.5 9/.5 11/1 r/.5 9/.5 11/.5 14/3");
  song.Melody(Instrument::kHarp, major, tune, 0, 0, 0.9);
  song.Melody(Instrument::kCelesta, major, tune, 0, 1, 0.7);
  song.Chord(Instrument::kKeys, major, 3, 0, 2, 0, 0.6);
  song.Chord(Instrument::kKeys, major, 4, 2, 1.5, 0, 0.6);
  song.Chord(Instrument::kKeys, major, 0, 3.5, 3, 0, 0.7, 4);
  song.Play(Instrument::kBass, 0, 2, 41, 0.8);
  song.Play(Instrument::kBass, 2, 1.5, 43, 0.8);
  song.Play(Instrument::kBass, 3.5, 3, 36, 0.9);
  return Mono(song);
}

// Game over: a slow, sad line falling in minor over low strings.
Samples GameOver() {
  music::Song song(92, 4, 2, 61);
  const music::Scale minor{57, {2, 1, 2, 2, 1, 2, 2}};
  song.SetChannel(Instrument::kKeys, {0.55, 0, 0.35});
  song.SetChannel(Instrument::kStrings, {0.3, 0, 0.3});
  song.SetRoom(0.7, 0.5);
  song.Melody(Instrument::kKeys, minor, music::ParsePhrase("4/.75 3/.75 2/.75 1/.75 0/2.5"), 0, 1,
              0.8);
  song.Chord(Instrument::kStrings, minor, 3, 0, 3, -1, 0.7);
  song.Chord(Instrument::kStrings, minor, 0, 3, 2.5, -1, 0.7);
  return Mono(song);
}

// Game over, the other telling: a trombone's four falling groans, the last one wobbling.
Samples GameOver2() {
  Samples out;
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    Add(out, Sweep(Wave::kSaw, MidiToHz(notes[i]) / 2, 0, 0.36, {0.03, 0.2, 0.8, 0.1}, 1500, 600),
        0.45 * i);
  }
  const Tone last{.startHz = MidiToHz(64) / 2,
                  .endHz = MidiToHz(63) / 2,
                  .seconds = 1.3,
                  .wave = Wave::kSaw,
                  .envelope = {0.03, 0.5, 0.8, 0.4},
                  .vibratoHz = 5.5,
                  .vibratoCents = 35,
                  .lowPassHz = 1500,
                  .lowPassEndHz = 400};
  Add(out, MakeTone(last), 1.35);
  return out;
}

// The pause panel: a soft knock and two notes stepping down.
Samples Escape() {
  Samples out = MakeStrike(420, 0.1, {{1, 0.5, 80}, {2.2, 0.2, 100}});
  Add(out, Chime(79, 0.3, 18), 0.02, 0.5);
  Add(out, Chime(74, 0.35, 16), 0.1, 0.5);
  return out;
}

// A cheat code: a cheeky quick arpeggio up and a sparkle.
Samples Cheat() {
  const double notes[] = {72, 76, 79, 84, 88, 91};
  Samples out;
  for (int i = 0; i < 6; ++i) {
    Add(out, Sweep(Wave::kSquare, MidiToHz(notes[i]), 0, 0.05, {0.002, 0.05, 0.6, 0.04}, 4000),
        0.04 * i, 0.35);
  }
  Add(out, Chime(96, 0.4, 12), 0.24, 0.4);
  return out;
}

// Hovering a button: a tiny soft tick.
Samples ActivateButton() {
  Samples out = MakeStrike(1800, 0.05, {{1, 0.6, 160}, {2.5, 0.2, 220}}, 0.001);
  return out;
}

// Pressing a button: a wooden tock.
Samples ClickButton() {
  Samples out = MakeStrike(900, 0.11, {{1, 0.6, 90}, {2.1, 0.3, 120}, {3.4, 0.1, 160}}, 0.0008);
  Add(out, Hiss(Kind::kBandPass, 3000, 0, 1.0, 0.003, {0.0005, 0.005, 0.0, 0.005}, 54), 0, 0.3);
  return out;
}

// An arrow or a scroll step: a smaller, higher tick.
Samples ClickArrow() {
  return MakeStrike(1500, 0.07, {{1, 0.6, 120}, {2.3, 0.25, 160}}, 0.0008);
}

// A new screen: a soft sweep of air, each of the three moving its own way, with a faint note.
Samples SwitchScreen(int variant) {
  static constexpr double kSweeps[3][3] = {{600, 3000, 84}, {3200, 700, 79}, {1000, 2200, 81}};
  const auto& sweep = kSweeps[(variant - 1) % 3];
  Samples out =
      Hiss(Kind::kBandPass, sweep[0], sweep[1], 1.4, 0.2, {0.12, 0.15, 0.6, 0.2}, 55 + variant);
  Add(out, MakeFmBell(MidiToHz(sweep[2]), 0.3, 2.0, 0.5, 16), 0.1, 0.15);
  return out;
}

// Refused: two soft, low, rounded buzzes.
Samples Error() {
  Samples out = Sweep(Wave::kSquare, 233, 0, 0.08, {0.004, 0.05, 0.8, 0.03}, 700);
  Add(out, Sweep(Wave::kSquare, 220, 0, 0.1, {0.004, 0.05, 0.8, 0.05}, 700), 0.14);
  return out;
}

}  // namespace vantrel::assetgen::effects
