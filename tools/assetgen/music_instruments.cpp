// How each instrument of the music sounds, built from the synthesiser's voices.
#include "assetgen/music_instruments.h"

#include <algorithm>
#include <cmath>

#include "assetgen/sound_voices.h"

namespace vantrel::assetgen::music {

namespace {

using synth::Adsr;
using synth::Biquad;
using synth::Samples;

// Two strings a few cents apart, the second struck a hair later: the shimmer of a paired course.
Samples Oud(double hz, double seconds, uint64_t seed) {
  // Even the shortest note rings: one held 0.1 seconds counts as 0.25 and gets 1.15 seconds of
  // samples.
  const double ring = std::max(seconds, 0.25) + 0.9;
  Samples out = synth::MakePluck(hz * 1.0012, ring, 0.62, 1.4, seed);
  // The two tunings lie about 4 cents apart, so at 220 Hz the strings beat roughly once every two
  // seconds. The shifted seed gives the second string its own pluck noise.
  synth::Add(out, synth::MakePluck(hz * 0.9988, ring, 0.55, 1.3, seed + 77), 0.004, 0.8);
  // The bowl body: a resonance low in the voice and a little nasal bite higher up.
  Biquad body(Biquad::Kind::kPeak, 320, 1.2, 5);
  Biquad bite(Biquad::Kind::kPeak, 1800, 2.0, 3);
  // Both filters carry state from sample to sample, so the samples must pass through in order and
  // each note needs its own pair.
  for (float& s : out) s = static_cast<float>(bite.Process(body.Process(s)) * 0.7);
  // The strings may still be sounding when the ring runs out, and the fade keeps that cut from
  // clicking.
  synth::FadeOut(out, 0.12);
  return out;
}

// A sine with some octave and twelfth, breath noise riding on it, and a vibrato that comes in
// once the note has settled, as a player's does.
Samples Breathy(double hz, double seconds, double breath, double vibratoCents, uint64_t seed,
                Adsr envelope) {
  const double length = envelope.Length(seconds);
  Samples out(synth::SamplesFor(length));
  synth::Oscillator tone, vibrato;
  vibrato.SetFrequency(5.2);
  synth::Random random(seed);
  Biquad air(Biquad::Kind::kBandPass, std::min(hz * 2.5, 9000.0), 1.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / synth::kSampleRate;
    // Vibrato depth is zero up to 0.25 seconds and full from 0.65. With 14 cents asked for, it
    // stands at 7 cents at 0.45 seconds.
    const double depth = vibratoCents * std::clamp((t - 0.25) / 0.4, 0.0, 1.0);
    tone.SetFrequency(hz * std::pow(2.0, vibrato.Sine() * depth / 1200));
    const double s = tone.Sine();
    // For s = sin x, 2s²-1 is a pure octave and s(4s²-3) a pure twelfth, so one oscillator yields
    // all three partials and they follow the vibrato together. This holds only while s is a plain,
    // full-scale sine.
    const double voiced = s + 0.18 * (2 * s * s - 1) + 0.06 * s * (4 * s * s - 3);
    const double level = envelope.Level(t, seconds);
    // Breath starts at 3.5 times its usual strength and falls in a straight line to normal at 0.08
    // seconds.
    const double puff = 1 + 2.5 * std::max(0.0, 1 - t / 0.08);  // a chiff at the onset
    out[i] = static_cast<float>(level * (voiced + breath * puff * air.Process(random.Bipolar())));
  }
  return out;
}

// One Tone is changed and rendered three times, so each layer inherits whatever the one before it
// set. The sub-octave, for instance, keeps the fifth's 500 Hz low-pass.
Samples Drone(double hz, double seconds) {
  synth::Tone tone{.startHz = hz,
                   .seconds = seconds,
                   .wave = synth::Wave::kSaw,
                   .envelope = {1.8, 0.1, 1.0, 2.5},
                   .lowPassHz = 700};
  Samples out = synth::MakeTone(tone);
  // With the root at 73.4 Hz, its third harmonic and this voice's second lie about 0.13 Hz apart,
  // one beat in some seven and a half seconds.
  tone.startHz = hz * 1.5009;  // the fifth above, a touch wide so it beats slowly
  tone.lowPassHz = 500;
  synth::Add(out, synth::MakeTone(tone), 0, 0.45);
  tone.startHz = hz * 0.5;  // a soft sub-octave: felt more than heard
  tone.wave = synth::Wave::kSine;
  synth::Add(out, synth::MakeTone(tone), 0, 0.25);
  return out;
}

// The stroke has a fixed pitch, and short steps in a drum pattern still get 0.45 seconds of body.
Samples Dum(double seconds) {
  Samples out = synth::MakeThump(150, 82, std::max(seconds, 0.45), 0.08);
  const synth::Noise slap{.seconds = 0.02,
                          .kind = Biquad::Kind::kLowPass,
                          .startHz = 1200,
                          .envelope = {0.001, 0.02, 0.0, 0.03}};
  synth::Add(out, synth::MakeNoise(slap), 0, 0.5);
  return out;
}

Samples Tek(double pitch, uint64_t seed) {
  const synth::Noise crack{.seconds = 0.015,
                           .startHz = pitch,
                           .q = 1.8,
                           .envelope = {0.0008, 0.03, 0.0, 0.06},
                           .seed = seed};
  Samples out = synth::MakeNoise(crack);
  // A short knock beneath the crack: at a pitch of 3400 Hz its partials fall at 748 and about 1197
  // Hz.
  synth::Add(out, synth::MakeStrike(pitch * 0.22, 0.12, {{1, 0.35, 160}, {1.6, 0.2, 200}}), 0);
  return out;
}

// Serves both the riq and the shaker, which differ mainly in attack: 2 milliseconds for a crisp
// hit, 12 for a soft one.
Samples Jingles(double hz, double seconds, double attack, uint64_t seed) {
  const synth::Noise shake{.seconds = seconds,
                           .kind = Biquad::Kind::kHighPass,
                           .startHz = hz,
                           .q = 0.8,
                           .envelope = {attack, 0.06, 0.2, 0.08},
                           .seed = seed};
  return synth::MakeNoise(shake);
}

Samples Mallet(double hz) {
  // The tuned bar of a marimba: the fundamental with its fourth and tenth partials.
  return synth::MakeStrike(hz, 1.4, {{1, 1, 9}, {3.99, 0.22, 38}, {10.2, 0.05, 90}}, 0.003);
}

// A note held 0.28 seconds still lasts 1.9, so the notes of an arpeggio overlap into a chord.
Samples Harp(double hz, double seconds, uint64_t seed) {
  return synth::MakePluck(hz, std::max(seconds, 0.3) + 1.6, 0.45, 2.6, seed);
}

// The sea: noise whose colour and level swell and ebb in slow breaths.
Samples Waves(double seconds, uint64_t seed) {
  Samples out(synth::SamplesFor(seconds + 2));
  synth::Random random(seed);
  synth::OnePoleLowPass first, second;
  constexpr double kBreath = 7.5;  // seconds from one breaking wave to the next
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / synth::kSampleRate;
    // The swell runs from 0 at the start to 1 at 3.75 seconds and back to 0 at 7.5, moving the
    // cutoff between 250 and 1350 Hz.
    const double swell = 0.5 - 0.5 * std::cos(synth::kTwoPi * t / kBreath);
    first.SetCutoff(250 + 1100 * swell * swell);
    second.SetCutoff(250 + 1100 * swell * swell);
    // The two-second fades are mirror images. When the note spans a whole loop, its tail falls
    // over its own beginning and the two gains add up to 1: half a second in, 0.25 rising and 0.75
    // falling.
    const double rise = std::min(1.0, t / 2.0) * std::clamp((seconds + 2 - t) / 2.0, 0.0, 1.0);
    out[i] = static_cast<float>(second.Process(first.Process(random.Bipolar())) *
                                (0.25 + 0.75 * swell * swell) * rise * 2.5);
  }
  return out;
}

Samples Glass(double hz, double seconds) {
  const double ring = std::max(seconds, 0.5) + 2.8;
  Samples out = synth::MakeFmBell(hz, ring, 3.5, 1.6, 9);
  // Neither ratio is a whole number, so these partials miss the harmonics of the note and give the
  // glassy colour.
  synth::Add(out, synth::MakeStrike(hz, ring, {{2.76, 0.18, 14}, {5.40, 0.08, 22}}), 0);
  return out;
}

Samples SawStack(double hz, double seconds, double cutoff, Adsr envelope, double vibratoCents) {
  synth::Tone tone{.seconds = seconds,
                   .wave = synth::Wave::kSaw,
                   .envelope = envelope,
                   .vibratoHz = 4.6,
                   .vibratoCents = vibratoCents,
                   .lowPassHz = cutoff};
  Samples out;
  for (double cents : {-7.0, 0.0, 6.0}) {
    tone.startHz = hz * std::pow(2.0, cents / 1200);
    // The step comes before the render, so the three voices waver at 4.97, 5.34 and 5.71 Hz.
    tone.vibratoHz += 0.37;  // the voices drift apart, as players do
    synth::Add(out, synth::MakeTone(tone), 0, 0.4);
  }
  return out;
}

Samples Wind(double seconds, uint64_t seed) {
  const synth::Noise wind{.seconds = seconds,
                          .kind = Biquad::Kind::kBandPass,
                          .startHz = 500,
                          .endHz = 1400,
                          .q = 4,
                          .envelope = {seconds * 0.45, 0.1, 1.0, seconds * 0.5},
                          .seed = seed};
  return synth::MakeNoise(wind);
}

Samples Bass(double hz, double seconds) {
  synth::Tone tone{.startHz = hz,
                   .seconds = seconds,
                   .wave = synth::Wave::kTriangle,
                   .envelope = {0.006, 0.35, 0.55, 0.12},
                   .lowPassHz = 900,
                   .lowPassEndHz = 300};
  Samples out = synth::MakeTone(tone);
  tone.wave = synth::Wave::kSine;
  tone.lowPassHz = 0;
  synth::Add(out, synth::MakeTone(tone), 0, 0.7);
  return out;
}

Samples Keys(double hz, double seconds) {
  const double ring = std::max(seconds, 0.3) + 1.2;
  Samples out = synth::MakeFmBell(hz, ring, 1.0, 1.2, 7);
  synth::Add(out, synth::MakeFmBell(hz * 2, ring, 14.0, 0.4, 30), 0, 0.12);  // the tine's ping
  // Released keys are damped, not left ringing.
  const Adsr damper{0.001, 0.01, 1.0, 0.35};
  // The damper closes 0.2 seconds after the held time and takes 0.35 more. A note held 0.5 seconds
  // is silent by 1.05, well inside its 1.7 seconds of samples.
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= static_cast<float>(damper.Level(double(i) / synth::kSampleRate, seconds + 0.2));
  }
  return out;
}

}  // namespace

// The drums, the shaker, the waves and the wind ignore `hz`, so a score may give them any pitch.
// Struck sounds such as the mallet, celesta and kick ignore `seconds` and ring for a fixed time.
Samples RenderNote(Instrument instrument, double hz, double seconds, double velocity,
                   uint64_t seed) {
  Samples out;
  // There is no default case: an instrument added to the enum without a case here comes back as
  // empty samples.
  switch (instrument) {
    case Instrument::kOud:
      out = Oud(hz, seconds, seed);
      break;
    case Instrument::kNey:
      out = Breathy(hz, seconds, 0.22, 14, seed, {0.12, 0.2, 0.85, 0.25});
      break;
    case Instrument::kDrone:
      out = Drone(hz, seconds);
      break;
    case Instrument::kDum:
      out = Dum(seconds);
      break;
    case Instrument::kTek:
      out = Tek(3400, seed);
      break;
    case Instrument::kRiq:
      out = Jingles(7000, 0.04, 0.002, seed);
      break;
    case Instrument::kMallet:
      out = Mallet(hz);
      break;
    case Instrument::kFlute:
      out = Breathy(hz, seconds, 0.07, 18, seed, {0.05, 0.2, 0.8, 0.18});
      break;
    case Instrument::kHarp:
      out = Harp(hz, seconds, seed);
      break;
    case Instrument::kWaves:
      out = Waves(seconds, seed);
      break;
    case Instrument::kShaker:
      out = Jingles(6000, 0.03, 0.012, seed);
      break;
    case Instrument::kGlass:
      out = Glass(hz, seconds);
      break;
    case Instrument::kPad:
      // The filter follows the pitch, keeping low and high notes similar in colour, until the cap
      // takes over at about 733 Hz.
      out = SawStack(hz, seconds, std::min(hz * 3, 2200.0), {0.9, 0.5, 0.8, 1.8}, 4);
      break;
    case Instrument::kStrings:
      out = SawStack(hz, seconds, std::min(hz * 4, 1600.0), {0.45, 0.4, 0.85, 0.9}, 9);
      break;
    case Instrument::kWind:
      out = Wind(seconds, seed);
      break;
    case Instrument::kBass:
      out = Bass(hz, seconds);
      break;
    case Instrument::kKeys:
      out = Keys(hz, seconds);
      break;
    case Instrument::kCelesta:
      out =
          synth::MakeStrike(hz, 1.6, {{1, 1, 10}, {2, 0.3, 18}, {3.0, 0.12, 30}, {4.1, 0.05, 45}});
      break;
    case Instrument::kKick:
      out = synth::MakeThump(110, 48, 0.35, 0.05);
      break;
  }
  // The curve makes soft notes softer still: velocity 0.5 gives a gain of about 0.38. The clamp
  // must come first, since a negative base with a fractional power is NaN.
  const float gain = static_cast<float>(std::pow(std::clamp(velocity, 0.0, 1.0), 1.4));
  for (float& s : out) s *= gain;
  return out;
}

}  // namespace vantrel::assetgen::music
