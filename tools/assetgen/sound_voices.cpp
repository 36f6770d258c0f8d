// The voices of the sounds: each renders one mono note from its description.
#include "assetgen/sound_voices.h"

#include <algorithm>
#include <cmath>

namespace vantrel::assetgen::synth {

namespace {

constexpr std::size_t kControlSamples = 16;  // samples between updates of pitch, cutoff and level

// Where a glide stands at `fraction` 0..1 of its length: even steps of pitch, not of hertz.
double Glide(double from, double to, double fraction) {
  if (to <= 0 || to == from) return from;
  return from * std::pow(to / from, fraction);
}

double WaveValue(Oscillator& oscillator, Wave wave) {
  switch (wave) {
    case Wave::kSine:
      return oscillator.Sine();
    case Wave::kTriangle:
      return oscillator.Triangle();
    case Wave::kSaw:
      return oscillator.Saw();
    case Wave::kSquare:
      return oscillator.Square();
  }
  return 0;
}

}  // namespace

Samples MakeTone(const Tone& tone) {
  const double length = tone.envelope.Length(tone.seconds);
  Samples out(SamplesFor(length));
  Oscillator oscillator, vibrato;
  vibrato.SetFrequency(tone.vibratoHz / kControlSamples);  // it advances once per block
  OnePoleLowPass first, second;                            // two poles: a gentle 12 dB per octave
  double level = tone.envelope.Level(0, tone.seconds);
  for (std::size_t block = 0; block < out.size(); block += kControlSamples) {
    // Pitch, cutoff and level move at a control rate: smooth to the ear, and cheap.
    const double t = double(block) / kSampleRate;
    const double fraction = std::min(1.0, t / length);
    double hz = Glide(tone.startHz, tone.endHz, fraction);
    if (tone.vibratoCents > 0) hz *= std::pow(2.0, vibrato.Sine() * tone.vibratoCents / 1200);
    oscillator.SetFrequency(hz);
    if (tone.lowPassHz > 0) {
      const double cutoff = Glide(tone.lowPassHz, tone.lowPassEndHz, fraction);
      first.SetCutoff(cutoff);
      second.SetCutoff(cutoff);
    }
    const std::size_t end = std::min(out.size(), block + kControlSamples);
    const double nextLevel = tone.envelope.Level(double(end) / kSampleRate, tone.seconds);
    for (std::size_t i = block; i < end; ++i) {
      double value = WaveValue(oscillator, tone.wave);
      if (tone.lowPassHz > 0) value = second.Process(first.Process(value));
      const double within = double(i - block) / double(kControlSamples);
      out[i] = static_cast<float>(value * (level + (nextLevel - level) * within));
    }
    level = nextLevel;
  }
  return out;
}

Samples MakeNoise(const Noise& noise) {
  const double length = noise.envelope.Length(noise.seconds);
  Samples out(SamplesFor(length));
  Random random(noise.seed);
  Biquad filter;
  double grain = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    if (i % 32 == 0) {  // moving the filter every 32 samples is smooth and cheap
      filter.Set(noise.kind, Glide(noise.startHz, noise.endHz, std::min(1.0, t / length)), noise.q);
    }
    double value = random.Bipolar() * (1 - noise.crackle);
    if (noise.crackle > 0) {
      // Sparse grains: a rare spike that dies within a millisecond or so.
      if (random.Uniform() < 0.008) grain = random.Bipolar() * 3;
      value += grain * noise.crackle;
      grain *= 0.93;
    }
    out[i] = static_cast<float>(filter.Process(value) * noise.envelope.Level(t, noise.seconds));
  }
  return out;
}

Samples MakeStrike(double hz, double seconds, std::initializer_list<Partial> partials,
                   double attackSeconds) {
  return MakeStrike(hz, seconds, std::vector<Partial>(partials), attackSeconds);
}

Samples MakeStrike(double hz, double seconds, const std::vector<Partial>& partials,
                   double attackSeconds) {
  Samples out(SamplesFor(seconds));
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f >= kSampleRate * 0.45) continue;  // above what the file can hold
    // A decaying sine by the two-term recurrence y[n] = 2 r cos(w) y[n-1] - r^2 y[n-2]: exact
    // for a damped sine and far cheaper than a sine per sample.
    const double step = kTwoPi * f / kSampleRate;
    const double fall = DbToGain(-p.decayDbPerSecond / kSampleRate);
    const double a = 2 * fall * std::cos(step), b = fall * fall;
    double before = -p.gain * std::sin(step) / fall, now = 0;  // y[-1] and y[0]
    for (float& sample : out) {
      sample += static_cast<float>(now);
      const double next = a * now - b * before;
      before = now;
      now = next;
    }
  }
  FadeIn(out, attackSeconds);
  FadeOut(out, std::min(0.05, seconds * 0.3));
  return out;
}

Samples MakeFmBell(double hz, double seconds, double ratio, double index, double decayDbPerSecond) {
  Samples out(SamplesFor(seconds));
  const double carrierStep = kTwoPi * hz / kSampleRate;
  const double modulatorStep = carrierStep * ratio;
  // The brightness dies two and a half times as fast as the ring.
  const double fall = DbToGain(-decayDbPerSecond / kSampleRate);
  const double dim = DbToGain(-decayDbPerSecond * 2.5 / kSampleRate);
  double level = 1, depth = index;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(
        level * std::sin(carrierStep * double(i) + depth * std::sin(modulatorStep * double(i))));
    level *= fall;
    depth *= dim;
  }
  FadeIn(out, 0.002);
  FadeOut(out, std::min(0.08, seconds * 0.3));
  return out;
}

Samples MakeThump(double startHz, double endHz, double seconds, double dropSeconds) {
  Samples out(SamplesFor(seconds));
  double phase = 0, level = 1;
  // Falls by 60 dB over the whole length: a body, not a ring.
  const double fall = DbToGain(-60 / seconds / kSampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double hz = Glide(startHz, endHz, std::min(1.0, t / dropSeconds));
    phase += kTwoPi * hz / kSampleRate;
    out[i] = static_cast<float>(std::sin(phase) * level);
    level *= fall;
  }
  FadeIn(out, 0.001);
  FadeOut(out, std::min(0.03, seconds * 0.3));
  return out;
}

Samples MakePluck(double hz, double seconds, double brightness, double decaySeconds,
                  uint64_t seed) {
  Random random(seed);
  Samples out = Pluck(hz, seconds, brightness, decaySeconds, random);
  FadeIn(out, 0.0015);
  FadeOut(out, std::min(0.05, seconds * 0.3));
  return out;
}

Samples Sweep(Wave wave, double startHz, double endHz, double seconds, Adsr envelope,
              double lowPassHz, double lowPassEndHz) {
  Tone tone;
  tone.startHz = startHz;
  tone.endHz = endHz;
  tone.seconds = seconds;
  tone.wave = wave;
  tone.envelope = envelope;
  tone.lowPassHz = lowPassHz;
  tone.lowPassEndHz = lowPassEndHz;
  return MakeTone(tone);
}

Samples Hiss(Biquad::Kind kind, double startHz, double endHz, double q, double seconds,
             Adsr envelope, uint64_t seed, double crackle) {
  Noise noise;
  noise.seconds = seconds;
  noise.kind = kind;
  noise.startHz = startHz;
  noise.endHz = endHz;
  noise.q = q;
  noise.envelope = envelope;
  noise.seed = seed;
  noise.crackle = crackle;
  return MakeNoise(noise);
}

Samples Chime(double midi, double seconds, double decayDbPerSecond) {
  const double d = decayDbPerSecond;
  // Bright but sweet: the octave and twelfth die faster than the fundamental.
  Samples out =
      MakeStrike(MidiToHz(midi), seconds,
                 {{1, 1, d}, {2, 0.32, d * 1.6}, {3, 0.12, d * 2.4}, {4.2, 0.05, d * 3.5}});
  Add(out, MakeFmBell(MidiToHz(midi), seconds, 2.0, 1.0, d * 1.2), 0, 0.35);
  return out;
}

void Saturate(Samples& samples, double drive) {
  const double norm = 1 / std::tanh(drive);
  for (float& sample : samples) sample = static_cast<float>(std::tanh(sample * drive) * norm);
}

void Add(Samples& target, const Samples& sound, double atSeconds, double gain) {
  MixInto(target, sound, SamplesFor(atSeconds), gain);
}

}  // namespace vantrel::assetgen::synth
