// The synthesiser's pieces do what the sounds rely on: envelopes start and end at rest, filters
// pass and stop what they should, plucked strings are in tune, and a folded tail makes a loop
// that is the same as the piece played over and over.
#include "assetgen/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assetgen/sound_voices.h"

namespace vantrel::assetgen::synth {
namespace {

// The gain a filter gives a steady sine at `hz`, measured after it has settled.
template <typename Filter>
double MeasuredGain(Filter& filter, double hz) {
  Oscillator sine;
  sine.SetFrequency(hz);
  double peak = 0;
  for (int i = 0; i < kSampleRate; ++i) {
    const double y = filter.Process(sine.Sine());
    if (i > kSampleRate / 2) peak = std::max(peak, std::abs(y));
  }
  return peak;
}

// The pitch of a signal from the lag where it best matches itself, refined between samples.
double PitchOf(const Samples& s, std::size_t from, double lowHz, double highHz) {
  const std::size_t n = 8192;
  auto match = [&](std::size_t lag) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += double(s[from + i]) * s[from + i + lag];
    return sum;
  };
  // The shortest lag that matches nearly as well as the best: the period, not a multiple of it.
  const auto shortest = std::size_t(kSampleRate / highHz),
             longest = std::size_t(kSampleRate / lowHz);
  std::vector<double> values(longest + 2);
  double strongest = 0;
  for (std::size_t lag = shortest; lag <= longest + 1; ++lag) {
    strongest = std::max(strongest, values[lag] = match(lag));
  }
  std::size_t best = shortest + 1;
  while (best < longest && !(values[best] > 0.9 * strongest && values[best] >= values[best + 1] &&
                             values[best] >= values[best - 1])) {
    ++best;
  }
  const double bestValue = values[best];
  const double left = match(best - 1), right = match(best + 1);
  const double shift = 0.5 * (left - right) / (left - 2 * bestValue + right);
  return kSampleRate / (double(best) + shift);
}

// The RMS of the stretch from `from` to `to` seconds.
double RmsDb(const Samples& s, double from, double to) {
  const Samples part(s.begin() + SamplesFor(from), s.begin() + SamplesFor(to));
  return Measure({&part}).rmsDb;
}

double Cents(double hz, double reference) {
  return 1200 * std::log2(hz / reference);
}

TEST(AdsrTest, RisesSettlesAndReleasesToRest) {
  struct Case {
    Adsr envelope;
    double held;
  };
  const Case cases[] = {
      {{0.01, 0.1, 0.5, 0.2}, 0.5},    // a held note
      {{0.05, 0.2, 1.0, 0.1}, 0.3},    // sustain at full level: no decay to hear
      {{0.2, 0.1, 0.6, 0.3}, 0.08},    // released while still rising
      {{0.001, 0.0, 0.3, 0.05}, 0.1},  // no decay time: the attack rises to the sustain
  };
  for (const Case& c : cases) {
    const Adsr& e = c.envelope;
    SCOPED_TRACE(testing::Message() << "attack " << e.attack << " held " << c.held);
    EXPECT_EQ(e.Level(0, c.held), 0);
    if (c.held > e.attack) {
      EXPECT_NEAR(e.Level(e.attack, c.held), e.decay > 0 ? 1 : e.sustain, 1e-9);
      EXPECT_NEAR(e.Level(e.attack + e.decay, c.held), e.sustain, 1e-3);
      EXPECT_NEAR(e.Level(c.held - 1e-9, c.held), e.sustain, 1e-3);
    }
    // No step anywhere: neighbouring samples differ by little, and the release ends at 0.
    double previous = 0, largestStep = 0;
    for (std::size_t i = 1; i < SamplesFor(e.Length(c.held) + 0.01); ++i) {
      const double level = e.Level(double(i) / kSampleRate, c.held);
      largestStep = std::max(largestStep, std::abs(level - previous));
      if (double(i) / kSampleRate > c.held) {
        EXPECT_LE(level, previous + 1e-12);
      }
      previous = level;
    }
    EXPECT_LT(largestStep, 0.03);
    EXPECT_NEAR(e.Level(e.Length(c.held), c.held), 0, 1e-12);
    EXPECT_EQ(previous, 0);
  }
}

TEST(FilterTest, PassesAndStopsWhereTheyShould) {
  // One-pole: -3 dB at the cutoff, falling 6 dB an octave far above it.
  OnePoleLowPass low;
  low.SetCutoff(1000);
  EXPECT_NEAR(GainToDb(MeasuredGain(low, 1000)), -3.0, 0.2);
  low.Reset();
  EXPECT_NEAR(GainToDb(MeasuredGain(low, 100)), 0, 0.1);
  OnePoleHighPass high;
  high.SetCutoff(10);
  EXPECT_NEAR(GainToDb(MeasuredGain(high, 440)), 0, 0.1);

  struct Case {
    Biquad::Kind kind;
    double cutoff, q, probe, expectedDb, tolerance;
  };
  const Case cases[] = {
      {Biquad::Kind::kLowPass, 1000, 0.7071, 1000, -3.0, 0.2},
      {Biquad::Kind::kLowPass, 1000, 0.7071, 4000, -24.5, 1.5},  // 12 dB an octave
      {Biquad::Kind::kLowPass, 1000, 0.7071, 100, 0, 0.1},
      {Biquad::Kind::kHighPass, 1000, 0.7071, 250, -24.5, 1.5},
      {Biquad::Kind::kBandPass, 2000, 2.0, 2000, 0, 0.1},
      {Biquad::Kind::kBandPass, 2000, 2.0, 500, -17.5, 1.5},
      {Biquad::Kind::kPeak, 300, 1.0, 300, 6.0, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " probe " << c.probe << " Hz");
    Biquad filter(c.kind, c.cutoff, c.q, 6.0);
    EXPECT_NEAR(GainToDb(filter.MagnitudeAt(c.probe)), c.expectedDb, c.tolerance);
    EXPECT_NEAR(GainToDb(MeasuredGain(filter, c.probe)), GainToDb(filter.MagnitudeAt(c.probe)),
                0.15);
  }
}

TEST(OscillatorTest, EveryWaveSoundsAtItsPitch) {
  for (Wave wave : {Wave::kSine, Wave::kTriangle, Wave::kSaw, Wave::kSquare}) {
    const Samples s = Sweep(wave, 220, 0, 1.0, {0.0, 0.0, 1.0, 0.0});
    EXPECT_NEAR(PitchOf(s, 4000, 100, 400), 220, 0.5) << "wave " << int(wave);
  }
}

TEST(PluckTest, StringsAreInTuneAndDieAway) {
  for (double hz : {82.41, 146.83, 293.66, 587.33, 1174.66}) {
    Random random(7);
    const Samples s = Pluck(hz, 1.5, 0.6, 1.0, random);
    EXPECT_NEAR(Cents(PitchOf(s, 2000, hz * 0.8, hz * 1.25), hz), 0, 5) << hz << " Hz";
    EXPECT_LT(RmsDb(s, 1.4, 1.5), RmsDb(s, 0, 0.1) - 20) << hz << " Hz rings on";
  }
}

// A pattern of notes whose tails run past the end of its loop.
Samples Pattern(std::size_t loop, int repeats) {
  Samples out(loop * repeats, 0.0f);
  for (int r = 0; r < repeats; ++r) {
    for (double start : {0.0, 0.21, 0.43, 0.62}) {
      const Samples note = MakeStrike(330 * (1 + start), 0.5, {{1, 0.5, 12}});
      MixInto(out, note, loop * r + SamplesFor(start));
    }
  }
  return out;
}

TEST(FoldTailTest, AFoldedLoopIsThePiecePlayedOverAndOver) {
  const std::size_t loop = SamplesFor(0.75);
  Samples once = Pattern(loop, 1);
  ASSERT_GT(once.size(), loop);  // the last note rings past the end
  FoldTail(once, loop);
  ASSERT_EQ(once.size(), loop);
  // The third playing of a loop repeated on and on: what the listener hears once it runs.
  const Samples repeated = Pattern(loop, 3);
  for (std::size_t i = 0; i < loop; ++i) {
    ASSERT_NEAR(once[i], repeated[2 * loop + i], 1e-5) << "sample " << i;
  }
  // So the seam is no different from any other neighbouring pair.
  double largest = 0;
  for (std::size_t i = 1; i < loop; ++i)
    largest = std::max(largest, double(std::abs(once[i] - once[i - 1])));
  EXPECT_LE(std::abs(once[0] - once[loop - 1]), largest);
}

TEST(ReverbTest, RingsWideAndDiesAway) {
  Reverb room(0.8, 0.4);
  Samples left, right;
  for (std::size_t i = 0; i < SamplesFor(4.0); ++i) {
    float l = 0, r = 0;
    room.Process(i == 0 ? 1.0 : 0.0, l, r);
    left.push_back(l);
    right.push_back(r);
  }
  EXPECT_GT(RmsDb(left, 0.0, 0.5), -80);
  EXPECT_LT(RmsDb(left, 3.5, 4.0), RmsDb(left, 0.0, 0.5) - 30);
  EXPECT_LT(RmsDb(right, 3.5, 4.0), RmsDb(right, 0.0, 0.5) - 30);
  EXPECT_NE(left, right);  // the sides differ: the room is heard around the listener
}

TEST(MeasureTest, FindsLevelsAndQuietEnds) {
  Samples s(SamplesFor(0.5), 0.0f);
  const Samples tone = Sweep(Wave::kSine, 1000, 0, 0.2, {0.0, 0.0, 1.0, 0.0});
  MixInto(s, tone, SamplesFor(0.1), 0.5);
  const Measurement m = Measure({&s});
  EXPECT_NEAR(m.peakDb, -6.02, 0.05);
  EXPECT_NEAR(m.rmsDb, -6.02 - 3.01 + 10 * std::log10(0.2 / 0.5), 0.1);
  EXPECT_NEAR(m.leadingSilence, 0.1, 0.001);
  EXPECT_NEAR(m.trailingSilence, 0.2, 0.001);
  // The loudest tenth of a second is all tone: a sine's RMS.
  EXPECT_NEAR(LoudestWindowDb(s, 0.1), -6.02 - 3.01, 0.05);
  EXPECT_EQ(Measure({}).peakDb, -200);
}

}  // namespace
}  // namespace vantrel::assetgen::synth
