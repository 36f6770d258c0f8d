// The small synthesiser the game's sounds and music are made with: oscillators, envelopes,
// filters, noise, a plucked string, a reverb and the finishing touches of a sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::assetgen::synth {

constexpr int kSampleRate = 44100;  // Hz, for every sound and track
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Samples = std::vector<float>;  // one channel, -1..1

inline std::size_t SamplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
double MidiToHz(double note);  // 69 is A at 440 Hz
double DbToGain(double db);
double GainToDb(double gain);  // -200 dB for silence

// A fixed-seed generator, so that every noise and every varied note is the same at each build.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next();
  double Uniform();  // 0..1
  double Bipolar() { return 2 * Uniform() - 1; }
  int Below(int n) { return static_cast<int>(Uniform() * n) % n; }

 private:
  uint64_t state_;
};

// Attack, decay and release in seconds, sustain as a level 0..1. The attack rises in a straight
// line (a clean start), decay and release fall along an exponential, the way struck and released
// things die away; the release ends at exactly 0 so that a note never stops on a step. With no
// decay the attack rises straight to the sustain.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.05;

  // The level `t` seconds into a note whose key is held for `held` seconds.
  double Level(double t, double held) const;
  // How long the note sounds in all.
  double Length(double held) const { return held + release; }
};

// A phase accumulator with band-limited saw and square (PolyBLEP), so that bright tones do not
// alias into whistles.
class Oscillator {
 public:
  explicit Oscillator(double phase = 0) : phase_(phase) {}
  void SetFrequency(double hz) { increment_ = hz / kSampleRate; }
  double Sine();
  double Saw();
  double Square(double width = 0.5);
  double Triangle();

 private:
  void Advance();
  double phase_;  // 0..1
  double increment_ = 0;
};

// A one-pole low-pass: 6 dB per octave above the cutoff, -3 dB at it.
class OnePoleLowPass {
 public:
  void SetCutoff(double hz);
  double Process(double x);
  void Reset(double value = 0) { y_ = value; }

 private:
  double a_ = 1;
  double y_ = 0;
};

// The high-pass that is its mirror; at a few hertz it removes a DC offset.
class OnePoleHighPass {
 public:
  void SetCutoff(double hz) { low_.SetCutoff(hz); }
  double Process(double x) { return x - low_.Process(x); }

 private:
  OnePoleLowPass low_;
};

// A second-order filter of the usual cookbook kinds. Coefficients may be changed while it runs
// (a sweeping cutoff); the state stays.
class Biquad {
 public:
  enum class Kind { kLowPass, kHighPass, kBandPass, kPeak };
  Biquad() = default;
  Biquad(Kind kind, double hz, double q, double gainDb = 0) { Set(kind, hz, q, gainDb); }
  void Set(Kind kind, double hz, double q, double gainDb = 0);
  double Process(double x);
  // The filter's gain at `hz`, from its coefficients.
  double MagnitudeAt(double hz) const;

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// A plucked string (Karplus-Strong): a burst of noise circulating in a delay one period long,
// softened a little on every pass. `brightness` 0..1 shapes the burst and the loss filter;
// `decaySeconds` is the time to fall by 60 dB.
Samples Pluck(double hz, double seconds, double brightness, double decaySeconds, Random& random);

// A stereo room: eight damped combs and four all-passes per side, the sides tuned apart so the
// room is wide. Feed it the send of a mix and add its output back.
class Reverb {
 public:
  // `size` 0..1 sets the feedback (the length of the tail), `damping` 0..1 how fast the highs die.
  Reverb(double size, double damping);
  void Process(double in, float& left, float& right);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  static float RunComb(Comb& comb, float in, float feedback, float damping);
  static float RunAllPass(AllPass& pass, float in);

  std::vector<Comb> combs_[2];
  std::vector<AllPass> passes_[2];
  float feedback_;
  float damping_;
};

// Constant-power pan: -1 left only, 0 centre, 1 right only.
void PanGains(double pan, double& left, double& right);

// Adds `source` × `gain` into `target` from sample `offset` on, growing `target` if needed.
void MixInto(Samples& target, const Samples& source, std::size_t offset, double gain = 1);

// The finishing touches every sound gets.
void RemoveDc(Samples& samples);  // a 10 Hz high-pass, and no offset left over the whole sound
void FadeIn(Samples& samples, double seconds);   // a raised-cosine rise
void FadeOut(Samples& samples, double seconds);  // a raised-cosine fall to exactly 0
// Adds what lies past `loopLength` back onto the start and cuts it there: the tail of the last
// notes then sounds over the first ones, as it would when the piece is played in a loop.
void FoldTail(Samples& samples, std::size_t loopLength);

// Peak and RMS in dBFS, and the quiet at each end (below -60 dBFS) in seconds.
struct Measurement {
  double peakDb = -200;
  double rmsDb = -200;
  double leadingSilence = 0;
  double trailingSilence = 0;
};
Measurement Measure(const std::vector<const Samples*>& channels);
// The RMS in dBFS of the loudest stretch of `seconds`: how loud a short sound is heard, whether
// it is a click or a long ring (the whole sound when it is shorter than that).
double LoudestWindowDb(const Samples& samples, double seconds);

}  // namespace vantrel::assetgen::synth
