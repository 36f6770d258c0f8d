// The synthesiser's pieces; everything here is plain arithmetic on fixed seeds, so a build
// always makes the same samples.
#include "assetgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace vantrel::assetgen::synth {

namespace {

constexpr double kSilenceGain = 0.001;  // -60 dBFS: below this a sound counts as silent
constexpr double kReleaseCurve = 5.0;   // how steeply a release falls before it lands on 0
constexpr double kDecayFloor = 1000.0;  // a decay reaches its sustain within 1/1000 (-60 dB)

// The correction that takes the step out of a saw or square at the wrap (PolyBLEP).
double PolyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

double DbToGain(double db) {
  return std::pow(10.0, db / 20);
}

double GainToDb(double gain) {
  return gain > 1e-10 ? 20 * std::log10(gain) : -200;
}

uint64_t Random::Next() {
  // xorshift64*: small, fast and the same on every machine.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

double Random::Uniform() {
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Adsr::Level(double t, double held) const {
  if (t < 0) return 0;
  const auto holding = [this](double at) {
    // Without a decay the attack rises to the sustain itself, so that nothing falls in a step.
    if (at < attack) return at / attack * (decay > 0 ? 1 : sustain);
    if (decay <= 0) return sustain;
    return sustain + (1 - sustain) * std::exp(-std::log(kDecayFloor) * (at - attack) / decay);
  };
  if (t < held) return holding(t);
  if (release <= 0) return 0;
  const double r = (t - held) / release;
  if (r >= 1) return 0;
  const double floor = std::exp(-kReleaseCurve);
  return holding(held) * (std::exp(-kReleaseCurve * r) - floor) / (1 - floor);
}

void Oscillator::Advance() {
  phase_ += increment_;
  phase_ -= std::floor(phase_);
}

double Oscillator::Sine() {
  const double value = std::sin(kTwoPi * phase_);
  Advance();
  return value;
}

double Oscillator::Saw() {
  const double value = 2 * phase_ - 1 - PolyBlep(phase_, increment_);
  Advance();
  return value;
}

double Oscillator::Square(double width) {
  double value = phase_ < width ? 1 : -1;
  value += PolyBlep(phase_, increment_);
  double falling = phase_ + 1 - width;
  falling -= std::floor(falling);
  value -= PolyBlep(falling, increment_);
  Advance();
  return value;
}

double Oscillator::Triangle() {
  const double value = 4 * std::abs(phase_ - 0.5) - 1;
  Advance();
  return value;
}

void OnePoleLowPass::SetCutoff(double hz) {
  a_ = 1 - std::exp(-kTwoPi * std::clamp(hz, 1.0, kSampleRate * 0.49) / kSampleRate);
}

double OnePoleLowPass::Process(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

void Biquad::Set(Kind kind, double hz, double q, double gainDb) {
  const double w = kTwoPi * std::clamp(hz, 5.0, kSampleRate * 0.45) / kSampleRate;
  const double cosW = std::cos(w);
  const double alpha = std::sin(w) / (2 * std::max(q, 0.05));
  const double amp = std::pow(10.0, gainDb / 40);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (kind) {
    case Kind::kLowPass:
      b0 = b2 = (1 - cosW) / 2;
      b1 = 1 - cosW;
      a0 = 1 + alpha, a1 = -2 * cosW, a2 = 1 - alpha;
      break;
    case Kind::kHighPass:
      b0 = b2 = (1 + cosW) / 2;
      b1 = -(1 + cosW);
      a0 = 1 + alpha, a1 = -2 * cosW, a2 = 1 - alpha;
      break;
    case Kind::kBandPass:  // 0 dB at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cosW, a2 = 1 - alpha;
      break;
    case Kind::kPeak:
      b0 = 1 + alpha * amp, b1 = -2 * cosW, b2 = 1 - alpha * amp;
      a0 = 1 + alpha / amp, a1 = -2 * cosW, a2 = 1 - alpha / amp;
      break;
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

double Biquad::Process(double x) {
  // Transposed direct form II: steady when the coefficients move.
  const double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

double Biquad::MagnitudeAt(double hz) const {
  const std::complex<double> z1 = std::polar(1.0, -kTwoPi * hz / kSampleRate);
  const std::complex<double> z2 = z1 * z1;
  return std::abs((b0_ + b1_ * z1 + b2_ * z2) / (1.0 + a1_ * z1 + a2_ * z2));
}

Samples Pluck(double hz, double seconds, double brightness, double decaySeconds, Random& random) {
  brightness = std::clamp(brightness, 0.0, 1.0);
  const double period = kSampleRate / hz;
  // The loss filter averages neighbours: heavier averaging is a duller string. Its half-sample
  // delay and a fractional all-pass keep the loop exactly one period long, so the note is in tune.
  const double blend = 0.5 - 0.45 * brightness;
  const std::size_t length = std::max<std::size_t>(2, std::size_t(period - blend - 0.1));
  const double fraction = period - blend - double(length);
  const double tuning = (1 - fraction) / (1 + fraction);
  const double loss = std::pow(10.0, -3.0 / (hz * std::max(decaySeconds, 0.01)));

  std::vector<double> line(length);
  OnePoleLowPass shape;
  shape.SetCutoff(400 + 9000 * brightness);
  double mean = 0;
  for (double& value : line) mean += (value = shape.Process(random.Bipolar()));
  mean /= double(length);
  for (double& value : line) value -= mean;  // a burst with no offset rings with none

  Samples out(SamplesFor(seconds));
  double previous = 0, passIn = 0, passOut = 0;
  std::size_t at = 0;
  for (float& sample : out) {
    const double value = line[at];
    const double softened = (1 - blend) * value + blend * previous;
    previous = value;
    passOut = tuning * softened + passIn - tuning * passOut;
    passIn = softened;
    line[at] = loss * passOut;
    at = at + 1 == length ? 0 : at + 1;
    sample = static_cast<float>(value);
  }
  return out;
}

Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0))) {
  // Mutually prime lengths (samples at 44.1 kHz) keep the echoes from lining up into a pitch.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kPasses[] = {556, 441, 341, 225};
  static constexpr int kSpread = 23;  // the right side is a little larger: a wide room
  for (int side = 0; side < 2; ++side) {
    for (int length : kCombs) combs_[side].push_back({Samples(length + side * kSpread)});
    for (int length : kPasses) passes_[side].push_back({Samples(length + side * kSpread)});
  }
}

float Reverb::RunComb(Comb& comb, float in, float feedback, float damping) {
  const float out = comb.line[comb.at];
  comb.store = out * (1 - damping) + comb.store * damping;
  comb.line[comb.at] = in + comb.store * feedback;
  if (++comb.at == comb.line.size()) comb.at = 0;
  return out;
}

float Reverb::RunAllPass(AllPass& pass, float in) {
  const float delayed = pass.line[pass.at];
  pass.line[pass.at] = in + delayed * 0.5f;
  if (++pass.at == pass.line.size()) pass.at = 0;
  return delayed - in;
}

void Reverb::Process(double in, float& left, float& right) {
  constexpr float kInputGain = 0.015f;  // the combs' sum would otherwise run far above the input
  const float input = static_cast<float>(in) * kInputGain;
  float* outs[2] = {&left, &right};
  for (int side = 0; side < 2; ++side) {
    float sum = 0;
    for (Comb& comb : combs_[side]) sum += RunComb(comb, input, feedback_, damping_);
    for (AllPass& pass : passes_[side]) sum = RunAllPass(pass, sum);
    *outs[side] = sum;
  }
}

void PanGains(double pan, double& left, double& right) {
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
  left = std::cos(angle);
  right = std::sin(angle);
}

void MixInto(Samples& target, const Samples& source, std::size_t offset, double gain) {
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) {
    target[offset + i] += static_cast<float>(source[i] * gain);
  }
}

void RemoveDc(Samples& samples) {
  OnePoleHighPass highPass;
  highPass.SetCutoff(10);
  double sum = 0, weights = 0;
  for (float& sample : samples) sum += (sample = static_cast<float>(highPass.Process(sample)));
  // A short thump can still lean to one side. Take that away under one slow raised-cosine
  // bump, far below hearing, so that the ends stay at rest.
  const double n = double(samples.size());
  const auto bump = [n](std::size_t i) {
    return 0.5 - 0.5 * std::cos(kTwoPi * (double(i) + 0.5) / n);
  };
  for (std::size_t i = 0; i < samples.size(); ++i) weights += bump(i);
  if (weights <= 0) return;
  const double offset = sum / weights;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(samples[i] - offset * bump(i));
  }
}

void FadeIn(Samples& samples, double seconds) {
  const std::size_t n = std::min(SamplesFor(seconds), samples.size());
  for (std::size_t i = 0; i < n; ++i) {
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * double(i) / double(n)));
  }
}

void FadeOut(Samples& samples, double seconds) {
  const std::size_t n = std::min(SamplesFor(seconds), samples.size());
  if (n < 2) return;
  const std::size_t start = samples.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    samples[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * double(i) / double(n - 1)));
  }
}

void FoldTail(Samples& samples, std::size_t loopLength) {
  if (loopLength == 0 || samples.size() <= loopLength) return;
  for (std::size_t i = loopLength; i < samples.size(); ++i) {
    samples[i % loopLength] += samples[i];
  }
  samples.resize(loopLength);
}

Measurement Measure(const std::vector<const Samples*>& channels) {
  Measurement m;
  std::size_t frames = 0;
  for (const Samples* channel : channels) frames = std::max(frames, channel->size());
  if (frames == 0) return m;
  double peak = 0, energy = 0;
  std::size_t first = frames, last = 0;
  for (const Samples* channel : channels) {
    for (std::size_t i = 0; i < channel->size(); ++i) {
      const double value = std::abs((*channel)[i]);
      peak = std::max(peak, value);
      energy += value * value;
      if (value > kSilenceGain) {
        first = std::min(first, i);
        last = std::max(last, i + 1);
      }
    }
  }
  m.peakDb = GainToDb(peak);
  m.rmsDb = GainToDb(std::sqrt(energy / double(frames * channels.size())));
  m.leadingSilence = double(std::min(first, frames)) / kSampleRate;
  m.trailingSilence = first == frames ? 0 : double(frames - last) / kSampleRate;
  return m;
}

double LoudestWindowDb(const Samples& samples, double seconds) {
  const std::size_t window =
      std::max<std::size_t>(1, std::min(SamplesFor(seconds), samples.size()));
  if (samples.empty()) return -200;
  double energy = 0, loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += double(samples[i]) * samples[i];
    if (i >= window) energy -= double(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, energy);
  }
  return GainToDb(std::sqrt(std::max(loudest, 0.0) / double(window)));
}

}  // namespace vantrel::assetgen::synth
