// The sequencer reads its phrases and scales as a musician would, varies a tune without losing
// its shape or its length, and renders a song as a loop whose end rings into its start.
#include "assetgen/music_composer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::assetgen::music {
namespace {

TEST(ScaleTest, DegreesWalkTheModeAcrossOctaves) {
  const Scale minor{62, {2, 1, 2, 2, 1, 2, 2}};  // D minor
  const Scale hijaz{62, {1, 3, 1, 2, 1, 2, 2}};
  const struct {
    const Scale* scale;
    int degree, midi;
  } cases[] = {
      {&minor, 0, 62},  {&minor, 2, 65},  {&minor, 7, 74}, {&minor, 9, 77}, {&minor, -1, 60},
      {&minor, -7, 50}, {&minor, -8, 48}, {&hijaz, 1, 63}, {&hijaz, 2, 66}, {&hijaz, -2, 58},
  };
  for (const auto& c : cases) EXPECT_EQ(c.scale->Note(c.degree), c.midi) << "degree " << c.degree;
}

TEST(PhraseTest, ReadsDegreesBendsRestsAndCarriedLengths) {
  const Phrase p = ParsePhrase("0 2/.5 3b 4#/2 r -1/1.5");
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0].degree, 0);
  EXPECT_EQ(p[0].beats, 1);
  EXPECT_EQ(p[1].beats, 0.5);
  EXPECT_EQ(p[2].degree, 3);
  EXPECT_EQ(p[2].accidental, -1);
  EXPECT_EQ(p[2].beats, 0.5);  // keeps the length before it
  EXPECT_EQ(p[3].accidental, 1);
  EXPECT_TRUE(p[4].rest);
  EXPECT_EQ(p[4].beats, 2);
  EXPECT_EQ(p[5].degree, -1);
  EXPECT_DOUBLE_EQ(PhraseBeats(p), 1 + 0.5 + 0.5 + 2 + 2 + 1.5);
}

TEST(PhraseTest, AVariationKeepsItsLengthAndItsEnds) {
  const Phrase tune = ParsePhrase("4/1 5/.5 4/.5 3/.5 2/.5 1/.5 2/.5 3/1.5 2/.5 1/1 0/1");
  bool anyChanged = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    const Phrase varied = VaryPhrase(tune, seed, 0.5);
    EXPECT_DOUBLE_EQ(PhraseBeats(varied), PhraseBeats(tune)) << "seed " << seed;
    EXPECT_EQ(varied.front().degree, tune.front().degree);
    EXPECT_EQ(varied.back().degree, tune.back().degree);
    EXPECT_EQ(varied.back().beats, tune.back().beats);
    anyChanged = anyChanged || varied.size() != tune.size() ||
                 !std::equal(varied.begin(), varied.end(), tune.begin(), [](auto& a, auto& b) {
                   return a.degree == b.degree && a.beats == b.beats;
                 });
    // The same seed tells the tune the same way.
    const Phrase again = VaryPhrase(tune, seed, 0.5);
    ASSERT_EQ(again.size(), varied.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].degree, varied[i].degree);
  }
  EXPECT_TRUE(anyChanged);
  // No variation asked: the tune as written.
  const Phrase same = VaryPhrase(tune, 3, 0);
  ASSERT_EQ(same.size(), tune.size());
  for (std::size_t i = 0; i < same.size(); ++i) EXPECT_EQ(same[i].degree, tune[i].degree);
}

TEST(SongTest, RendersOneLoopWhoseEndRingsIntoItsStart) {
  Song song(120, 4, 2, 9);  // two bars of 2 seconds
  const Scale major{60, {2, 2, 1, 2, 2, 2, 1}};
  song.SetChannel(Instrument::kGlass, {0.5, 0.3, 0.3});
  // One long bell in the middle and one struck on the very last beat; nothing at the start.
  song.Play(Instrument::kGlass, 2, 1, 72, 0.8);
  song.Chord(Instrument::kGlass, major, 0, 7, 1, 0, 0.8);
  synth::Samples left, right;
  song.Render(left, right);
  ASSERT_EQ(left.size(), synth::SamplesFor(song.LoopSeconds()));
  ASSERT_EQ(right.size(), left.size());
  // The last beat's chord still rings at the start, as it does when the loop comes round.
  const synth::Samples start(left.begin(), left.begin() + synth::SamplesFor(0.2));
  EXPECT_GT(synth::Measure({&start}).rmsDb, -50);
  // The seam is as smooth as the music around it.
  double largest = 0;
  for (std::size_t i = 1; i < left.size(); ++i) {
    largest = std::max(largest, double(std::abs(left[i] - left[i - 1])));
  }
  EXPECT_LE(std::abs(left.front() - left.back()), largest);
  // Panned right: the right side is the louder.
  EXPECT_GT(synth::Measure({&right}).rmsDb, synth::Measure({&left}).rmsDb + 1);

  synth::Samples onceLeft, onceRight;
  song.Render(onceLeft, onceRight, false);
  EXPECT_GT(onceLeft.size(), left.size());  // a jingle keeps its ringing end
}

}  // namespace
}  // namespace vantrel::assetgen::music
