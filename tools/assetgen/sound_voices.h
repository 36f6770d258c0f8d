// The voices sounds are built from: gliding tones, filtered noise, struck bells, thumps and
// plucks, each one mono note with its own envelope, to be mixed by a recipe.
#pragma once

#include <initializer_list>
#include <vector>

#include "assetgen/sound_synth.h"

namespace vantrel::assetgen::synth {

enum class Wave { kSine, kTriangle, kSaw, kSquare };

// A tone gliding from `startHz` to `endHz` (along a exponential, as pitch is heard) over its
// whole length, the envelope held for `seconds` and then released.
struct Tone {
  double startHz = 440;
  double endHz = 0;  // 0: no glide
  double seconds = 0.2;
  Wave wave = Wave::kSine;
  Adsr envelope;
  double vibratoHz = 0;
  double vibratoCents = 0;
  double lowPassHz = 0;     // 0: unfiltered
  double lowPassEndHz = 0;  // 0: the cutoff does not move
};
Samples MakeTone(const Tone& tone);

// Noise through a filter whose centre or cutoff moves from `startHz` to `endHz`.
struct Noise {
  double seconds = 0.2;
  Biquad::Kind kind = Biquad::Kind::kBandPass;
  double startHz = 1000;
  double endHz = 0;  // 0: fixed
  double q = 0.7;
  Adsr envelope;
  uint64_t seed = 1;
  double crackle = 0;  // 0..1: share of the noise that comes as sparse grains (sand, fuse, ice)
};
Samples MakeNoise(const Noise& noise);

// One partial of a struck sound: frequency ratio to the fundamental, level, and how fast it dies.
struct Partial {
  double ratio;
  double gain;
  double decayDbPerSecond;
};
// A struck sound of sine partials, each dying at its own rate (bells, mallets, chips of stone).
Samples MakeStrike(double hz, double seconds, std::initializer_list<Partial> partials,
                   double attackSeconds = 0.002);
Samples MakeStrike(double hz, double seconds, const std::vector<Partial>& partials,
                   double attackSeconds = 0.002);

// A two-operator FM bell: the modulator at `ratio` × the carrier, its index falling away so the
// strike is bright and the ring pure.
Samples MakeFmBell(double hz, double seconds, double ratio, double index, double decayDbPerSecond);

// A low body blow: a sine that drops from `startHz` to `endHz` within the first `dropSeconds`.
Samples MakeThump(double startHz, double endHz, double seconds, double dropSeconds);

// A plucked string with a short fade-in so it does not start on a step, and a fade at its end.
Samples MakePluck(double hz, double seconds, double brightness, double decaySeconds, uint64_t seed);

// Short forms for recipes: a tone and a noise in one call, and a bright bell on a MIDI note.
Samples Sweep(Wave wave, double startHz, double endHz, double seconds, Adsr envelope,
              double lowPassHz = 0, double lowPassEndHz = 0);
Samples Hiss(Biquad::Kind kind, double startHz, double endHz, double q, double seconds,
             Adsr envelope, uint64_t seed, double crackle = 0);
Samples Chime(double midi, double seconds, double decayDbPerSecond);

// Soft saturation that adds weight without a hard edge: tanh with `drive`, level kept at 1.
void Saturate(Samples& samples, double drive);

// A copy of `sound` mixed in at `atSeconds`.
void Add(Samples& target, const Samples& sound, double atSeconds, double gain = 1);

}  // namespace vantrel::assetgen::synth
