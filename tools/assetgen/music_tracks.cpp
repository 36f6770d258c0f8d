// The five tracks as scores. Each is a handful of phrases told over and over with variations,
// sections that change who plays, and a last bar that leads back into the first.
#include "assetgen/music_tracks.h"

#include <array>
#include <vector>

namespace vantrel::assetgen {

namespace {

using music::Instrument;
using music::ParsePhrase;
using music::Scale;
using music::Song;
using music::VaryPhrase;

// One chord per bar, held the whole bar.
void Chords(Song& song, Instrument instrument, const Scale& scale, const std::vector<int>& degrees,
            int bar, int octave, double velocity, int voices = 3) {
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    song.Chord(instrument, scale, degrees[i], song.BarBeat(bar + int(i)), song.BeatsPerBar(),
               octave, velocity, voices);
  }
}

// One arpeggio per bar on that bar's chord.
void Arpeggios(Song& song, Instrument instrument, const Scale& scale,
               const std::vector<int>& degrees, int bar, double step, std::string_view order,
               int octave, double velocity) {
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    song.Arpeggio(instrument, scale, degrees[i], song.BarBeat(bar + int(i)), song.BeatsPerBar(),
                  step, order, octave, velocity);
  }
}

// The chord roots in the bass, struck on the given beats of each bar.
void Bass(Song& song, Instrument instrument, const Scale& scale, const std::vector<int>& degrees,
          int bar, const std::vector<double>& beats, int octave, double velocity) {
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    for (std::size_t b = 0; b < beats.size(); ++b) {
      const double next = b + 1 < beats.size() ? beats[b + 1] : song.BeatsPerBar();
      song.Play(instrument, song.BarBeat(bar + int(i)) + beats[b], next - beats[b],
                scale.Note(degrees[i]) + 12 * octave, velocity * (b == 0 ? 1.0 : 0.8));
    }
  }
}

// The desert temple: Hijaz on D, a paired-string lute over a drone and a hand drum, a breathy
// reed flute in the middle section. 96 beats a minute, 32 bars.
Song DesertTemple() {
  Song song(96, 4, 32, 101);
  const Scale hijaz{62, {1, 3, 1, 2, 1, 2, 2}};
  song.SetRoom(0.62, 0.55);  // warm stone: a modest room, highs soaked up
  song.SetChannel(Instrument::kOud, {0.55, -0.15, 0.22});
  song.SetChannel(Instrument::kNey, {0.32, 0.2, 0.35});
  song.SetChannel(Instrument::kDrone, {0.16, 0, 0.25});
  song.SetChannel(Instrument::kDum, {0.42, 0.05, 0.12});
  song.SetChannel(Instrument::kTek, {0.22, 0.25, 0.15});
  song.SetChannel(Instrument::kRiq, {0.12, -0.35, 0.2});

  song.Play(Instrument::kDrone, 0, 32 * 4, 38, 0.8);  // D, under the whole track

  // An unmeasured opening on the lute, as a player feels for the mode.
  const auto taqsim = ParsePhrase("0/1.5 1/.5 2/1 1/.5 0/.5 r/3 4/1 3/.5 2/.5 1/2 0/2 r/3");
  song.Melody(Instrument::kOud, hijaz, taqsim, 0, 0, 0.75);

  const auto call = ParsePhrase("4/1 5/.5 4/.5 3/.5 2/.5 1/.5 2/.5 3/1.5 2/.5 1/1 0/1");
  const auto answer = ParsePhrase("0/.5 1/.5 2/1 4/1 5/.5 4/.5 3/1 2/.5 1/.5 0/2");
  const auto high = ParsePhrase("7/1 8/.5 7/.5 6/.5 5/.5 4/1 5/.5 4/.5 3/1 2/1 1/1");
  for (int pass = 0; pass < 2; ++pass) {
    // Bars 4-11 and 20-27: the tune twice, told a little differently the second time.
    const int bar = pass == 0 ? 4 : 20;
    const double amount = pass == 0 ? 0.15 : 0.45;
    double beat = song.BarBeat(bar);
    beat =
        song.Melody(Instrument::kOud, hijaz, VaryPhrase(call, 200 + pass, amount), beat, 0, 0.85);
    beat =
        song.Melody(Instrument::kOud, hijaz, VaryPhrase(answer, 210 + pass, amount), beat, 0, 0.8);
    beat =
        song.Melody(Instrument::kOud, hijaz, VaryPhrase(high, 220 + pass, amount), beat, 0, 0.85);
    song.Melody(Instrument::kOud, hijaz, VaryPhrase(answer, 230 + pass, amount), beat, 0, 0.8);
    if (pass == 1) {
      song.Melody(Instrument::kNey, hijaz, VaryPhrase(call, 240, 0.3), song.BarBeat(bar), -1, 0.6);
    }
  }
  // Bars 12-19: the reed flute sings over the lute's strummed chords.
  const auto longLine = ParsePhrase("7/3 6/1 5/2 4/2 3/3 4/1 2/2 1/2");
  const auto longAnswer = ParsePhrase("4/2 5/1 6/1 7/4 6/1 5/1 4/1 3/1 1/2 0/2");
  double beat = song.Melody(Instrument::kNey, hijaz, longLine, song.BarBeat(12), 0, 0.8);
  song.Melody(Instrument::kNey, hijaz, longAnswer, beat, 0, 0.8);
  const std::vector<int> middle = {0, 6, 3, 0, 0, 3, 6, 1};
  Arpeggios(song, Instrument::kOud, hijaz, middle, 12, 0.5, "0120", -1, 0.55);
  // Bars 28-31: the opening returns, quieter, and leads round to the start.
  song.Melody(Instrument::kOud, hijaz, VaryPhrase(taqsim, 250, 0.3), song.BarBeat(28), 0, 0.65);

  // The drum: maqsum in eighths, a fill every fourth bar, resting in the opening and the close.
  const std::vector<Instrument> kit = {Instrument::kDum, Instrument::kTek, Instrument::kRiq};
  for (int bar = 2; bar < 30; ++bar) {
    const bool fill = bar % 4 == 3;
    const char* pattern = bar < 4     ? "D.......k.k.k.k."
                          : fill      ? "D.T.tTD.T.tTtTkT"
                          : bar >= 20 ? "D.T.ktD.T.ktT.k."
                                      : "D.T...D.T...T...";
    song.Drums(pattern, bar, "dtk", kit, bar < 4 ? 0.5 : 0.8);
  }
  song.Drums("D...............", 30, "dtk", kit, 0.5);
  return song;
}

// The ruins by the sea: F Lydian, bright and open; mallets ripple, a flute sings, a harp answers,
// the waves break under it all. 108 beats a minute, 36 bars.
Song SeaRuins() {
  Song song(108, 4, 36, 102);
  const Scale lydian{65, {2, 2, 2, 1, 2, 2, 1}};
  song.SetRoom(0.7, 0.35);  // open air among stone: a longer, brighter tail
  song.SetChannel(Instrument::kMallet, {0.42, -0.3, 0.2});
  song.SetChannel(Instrument::kFlute, {0.34, 0.15, 0.3});
  song.SetChannel(Instrument::kHarp, {0.3, 0.4, 0.3});
  song.SetChannel(Instrument::kBass, {0.4, 0, 0.05});
  song.SetChannel(Instrument::kShaker, {0.1, 0.3, 0.1});
  song.SetChannel(Instrument::kWaves, {0.1, -0.1, 0.15});
  song.SetChannel(Instrument::kPad, {0.12, 0, 0.4});

  song.Play(Instrument::kWaves, 0, 36 * 4, 60, 0.8);

  const std::vector<int> opening = {0, 1, 0, 1};
  const std::vector<int> verse = {0, 1, 0, 1, 5, 4, 1, 0};
  const std::vector<int> bridge = {5, 2, 1, 4, 5, 2, 1, 1};
  std::vector<int> bars;  // the chord of every bar, section by section
  for (const auto* part : {&opening, &verse, &verse, &bridge}) {
    bars.insert(bars.end(), part->begin(), part->end());
  }
  bars.insert(bars.end(), verse.begin(), verse.begin() + 4);
  bars.insert(bars.end(), opening.begin(), opening.end());

  Arpeggios(song, Instrument::kMallet, lydian, bars, 0, 0.5, "01230124", -1, 0.7);
  Bass(song, Instrument::kBass, lydian, std::vector<int>(bars.begin() + 4, bars.end() - 2), 4,
       {0, 2.5}, -2, 0.75);
  for (int bar = 4; bar < 34; ++bar) {
    song.Drums(bar % 2 ? "s.s.s.S.s.s.S.s." : "S.s.s.s.S.s.s.s.", bar, "s", {Instrument::kShaker},
               0.7);
  }

  const auto first = ParsePhrase("4/1.5 3/.5 4/1 6/1 5/2 4/1 3/1 2/1.5 1/.5 2/1 4/1 3/4");
  const auto second = ParsePhrase("4/1.5 3/.5 4/1 6/1 7/2 8/1 7/1 6/1 5/1 4/1 3/1 4/4");
  double beat = song.BarBeat(4);
  beat = song.Melody(Instrument::kFlute, lydian, first, beat, 0, 0.8);
  beat = song.Melody(Instrument::kFlute, lydian, second, beat, 0, 0.8);
  beat = song.Melody(Instrument::kFlute, lydian, VaryPhrase(first, 300, 0.4), beat, 0, 0.85);
  song.Melody(Instrument::kFlute, lydian, VaryPhrase(second, 301, 0.4), beat, 0, 0.85);
  // The harp answers the second verse an octave down, a beat behind.
  song.Melody(Instrument::kHarp, lydian, VaryPhrase(first, 302, 0.6), song.BarBeat(12) + 1, -1,
              0.6);

  // Bars 20-27: the mallets take the tune, the flute holds long notes over a pad.
  const auto turn =
      ParsePhrase("7/.5 6/.5 5/1 4/.5 5/.5 2/1 3/.5 4/.5 5/1 7/2 6/1 5/1 4/1 5/1 6/2 r/2");
  const auto turnBack =
      ParsePhrase("7/.5 6/.5 5/1 4/.5 5/.5 2/1 3/.5 4/.5 5/1 8/2 7/1 6/1 5/2 4/2 r/2");
  beat = song.Melody(Instrument::kMallet, lydian, turn, song.BarBeat(20), 0, 0.9);
  song.Melody(Instrument::kMallet, lydian, turnBack, beat, 0, 0.9);
  song.Melody(Instrument::kFlute, lydian, ParsePhrase("9/8 8/8 7/8 8/4 6/4"), song.BarBeat(20), 0,
              0.55);
  Chords(song, Instrument::kPad, lydian, bridge, 20, -1, 0.7);
  // Bars 28-31: the first phrase once more, then the ripple alone as at the start.
  song.Melody(Instrument::kFlute, lydian, VaryPhrase(first, 303, 0.25), song.BarBeat(28), 0, 0.8);
  return song;
}

// The ice cave: D minor, slow and cold; glass bells over low strings, a long bass, wind in the
// dark, a large bright room. 66 beats a minute, 22 bars.
Song IceCave() {
  Song song(66, 4, 22, 103);
  const Scale minor{62, {2, 1, 2, 2, 1, 2, 2}};
  song.SetRoom(0.9, 0.15);  // ice walls: a long tail that keeps its highs
  song.SetChannel(Instrument::kGlass, {0.3, 0.25, 0.5});
  song.SetChannel(Instrument::kStrings, {0.28, -0.2, 0.35});
  song.SetChannel(Instrument::kPad, {0.16, 0.1, 0.5});
  song.SetChannel(Instrument::kBass, {0.38, 0, 0.15});
  song.SetChannel(Instrument::kWind, {0.05, -0.4, 0.3});
  song.SetChannel(Instrument::kCelesta, {0.16, 0.5, 0.5});

  const std::vector<int> opening = {0, 0};
  const std::vector<int> verse = {0, 5, 2, 6, 0, 3, 4, 0};
  const std::vector<int> middle = {5, 6, 0, 0, 3, 4, 5, 4};
  const std::vector<int> close = {0, 5, 6, 0};
  std::vector<int> bars;
  for (const auto* part : {&opening, &verse, &middle, &close}) {
    bars.insert(bars.end(), part->begin(), part->end());
  }
  Chords(song, Instrument::kPad, minor, bars, 0, -1, 0.7);
  Chords(song, Instrument::kStrings, minor, std::vector<int>(bars.begin() + 2, bars.end()), 2, -2,
         0.6);
  Bass(song, Instrument::kBass, minor, bars, 0, {0}, -2, 0.7);
  for (int bar = 0; bar < 22; bar += 5)
    song.Play(Instrument::kWind, song.BarBeat(bar), 16, 60, 0.9);

  // The opening: a few cold notes falling through the dark.
  song.Arpeggio(Instrument::kGlass, minor, 0, 0, 8, 2, "4210", 1, 0.5);

  const auto bells = ParsePhrase("4/2 3/1 2/1 0/4 2/2 3/1 4/1 5/3 4/1");
  const auto bellsDown = ParsePhrase("7/2 6/1 5/1 4/3 2/1 3/2 1/2 0/4");
  double beat = song.BarBeat(2);
  beat = song.Melody(Instrument::kGlass, minor, bells, beat, 0, 0.8);
  song.Melody(Instrument::kGlass, minor, bellsDown, beat, 0, 0.8);
  // Bars 10-17: the strings take a low line; the bells answer high and sparse.
  song.Melody(Instrument::kStrings, minor,
              ParsePhrase("0/4 2/2 4/2 5/4 4/2 2/2 3/4 2/2 1/2 0/4 r/4"), song.BarBeat(10), -1,
              0.75);
  Arpeggios(song, Instrument::kCelesta, minor, middle, 10, 1, "2413", 1, 0.5);
  // Bars 18-21: the bell tune once more, changed, settling back to the opening.
  song.Melody(Instrument::kGlass, minor, VaryPhrase(bells, 400, 0.5), song.BarBeat(18), 0, 0.7);
  return song;
}

// The first menu tune: G major, warm and inviting; harp and piano, a flute tune, a soft beat.
// 100 beats a minute, 32 bars.
Song MenuWelcome() {
  Song song(100, 4, 32, 104);
  const Scale major{67, {2, 2, 1, 2, 2, 2, 1}};
  song.SetRoom(0.6, 0.45);
  song.SetChannel(Instrument::kHarp, {0.3, -0.35, 0.25});
  song.SetChannel(Instrument::kKeys, {0.26, 0.2, 0.25});
  song.SetChannel(Instrument::kFlute, {0.32, 0.1, 0.3});
  song.SetChannel(Instrument::kCelesta, {0.22, 0.35, 0.35});
  song.SetChannel(Instrument::kBass, {0.38, 0, 0.05});
  song.SetChannel(Instrument::kKick, {0.35, 0, 0.05});
  song.SetChannel(Instrument::kShaker, {0.08, -0.3, 0.1});

  const std::vector<int> opening = {0, 4, 3, 4};
  const std::vector<int> verse = {0, 4, 5, 3, 0, 4, 3, 4};
  const std::vector<int> middle = {5, 3, 0, 4, 5, 3, 1, 4};
  std::vector<int> bars;
  for (const auto* part : {&opening, &verse, &middle, &verse, &opening}) {
    bars.insert(bars.end(), part->begin(), part->end());
  }
  Arpeggios(song, Instrument::kHarp, major, bars, 0, 0.5, "01231210", -1, 0.65);
  Chords(song, Instrument::kKeys, major, bars, 0, -1, 0.5);
  Bass(song, Instrument::kBass, major, std::vector<int>(bars.begin() + 4, bars.end() - 4), 4,
       {0, 1.5, 2}, -2, 0.8);
  for (int bar = 4; bar < 28; ++bar) {
    song.Drums("K.......k.......", bar, "k", {Instrument::kKick}, 0.7);
    song.Drums("s.s.S.s.s.s.S.s.", bar, "s", {Instrument::kShaker}, 0.7);
  }

  const auto tune = ParsePhrase(
      "2/1 4/1 7/2 6/1 4/1 5/2 4/1 2/1 3/1 4/1 2/4 2/1 4/1 7/2 8/1 7/1 6/2 5/1 4/1 3/1 1/1 0/4");
  song.Melody(Instrument::kFlute, major, tune, song.BarBeat(4), 0, 0.8);
  const auto bells = ParsePhrase(
      "7/.5 8/.5 9/1 7/1 5/1 6/2 5/1 3/1 4/.5 5/.5 6/1 4/1 2/1 3/2 2/1 1/1 7/.5 8/.5 9/1 7/1 5/1 "
      "6/2 5/1 8/1 7/1 6/1 5/1 3/1 4/4");
  song.Melody(Instrument::kCelesta, major, bells, song.BarBeat(12), 0, 0.8);
  song.Melody(Instrument::kFlute, major, VaryPhrase(tune, 500, 0.4), song.BarBeat(20), 0, 0.8);
  song.Melody(Instrument::kCelesta, major, VaryPhrase(tune, 501, 0.2), song.BarBeat(20), 1, 0.4);
  return song;
}

// The second menu tune: a light waltz in F on a music box, piano and flute. 108 beats a minute,
// 40 bars of three.
Song MenuWaltz() {
  Song song(108, 3, 40, 105);
  const Scale major{65, {2, 2, 1, 2, 2, 2, 1}};
  song.SetRoom(0.55, 0.5);
  song.SetChannel(Instrument::kCelesta, {0.34, 0.25, 0.3});
  song.SetChannel(Instrument::kKeys, {0.22, -0.2, 0.2});
  song.SetChannel(Instrument::kBass, {0.38, 0, 0.05});
  song.SetChannel(Instrument::kFlute, {0.3, 0.1, 0.3});
  song.SetChannel(Instrument::kHarp, {0.22, -0.4, 0.3});
  song.SetChannel(Instrument::kPad, {0.1, 0, 0.4});

  const std::vector<int> opening = {0, 4, 0, 4};
  const std::vector<int> verse = {0, 0, 5, 5, 1, 4, 0, 4};
  const std::vector<int> middle = {3, 3, 0, 0, 1, 4, 0, 0, 3, 4, 5, 4};
  std::vector<int> bars;
  for (const auto* part : {&opening, &verse, &verse, &middle, &opening, &opening}) {
    bars.insert(bars.end(), part->begin(), part->end());
  }
  // Oom-pah-pah: the bass on one, the piano on two and three.
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const double bar = song.BarBeat(int(i));
    song.Play(Instrument::kBass, bar, 1, major.Note(bars[i]) - 24, 0.8);
    song.Chord(Instrument::kKeys, major, bars[i], bar + 1, 0.8, -1, 0.45);
    song.Chord(Instrument::kKeys, major, bars[i], bar + 2, 0.8, -1, 0.4);
  }
  Chords(song, Instrument::kPad, major, std::vector<int>(bars.begin() + 20, bars.begin() + 32), 20,
         -1, 0.6);

  const auto tune = ParsePhrase("4/2 3/1 2/2 4/1 7/3 6/2 r/1 5/2 4/1 3/2 5/1 4/3 2/2 r/1");
  const auto tuneHome = ParsePhrase("4/2 3/1 2/2 4/1 7/3 9/2 r/1 8/2 7/1 6/2 4/1 7/3 r/3");
  song.Arpeggio(Instrument::kHarp, major, 0, 0, 12, 0.5, "012345", 0, 0.5);
  double beat = song.Melody(Instrument::kCelesta, major, tune, song.BarBeat(4), 0, 0.8);
  song.Melody(Instrument::kCelesta, major, tuneHome, beat, 0, 0.8);
  const auto line =
      ParsePhrase("5/2 6/1 7/2 5/1 4/3 2/3 3/2 4/1 5/2 3/1 1/3 4/3 5/2 6/1 7/2 9/1 8/3 7/3");
  song.Melody(Instrument::kFlute, major, line, song.BarBeat(20), 0, 0.8);
  song.Melody(Instrument::kCelesta, major, VaryPhrase(tune, 600, 0.35), song.BarBeat(32), 0, 0.7);
  song.Arpeggio(Instrument::kHarp, major, 0, song.BarBeat(36), 12, 0.5, "543210", 0, 0.45);
  return song;
}

const std::array<TrackRecipe, 5> kTracks = {{
    {"data\\music\\music1.ogg", DesertTemple},
    {"data\\music\\music2.ogg", SeaRuins},
    {"data\\music\\music3.ogg", IceCave},
    {"data\\music\\music4.ogg", MenuWelcome},
    {"data\\music\\music5.ogg", MenuWaltz},
}};

}  // namespace

std::span<const TrackRecipe> TrackRecipes() {
  return kTracks;
}

}  // namespace vantrel::assetgen
