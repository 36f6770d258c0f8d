// The sequencer the tracks are written with: scales, phrases in a short notation, chords,
// arpeggios and drum patterns laid out in bars, and the mix that renders a song as a loop.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "assetgen/music_instruments.h"
#include "assetgen/sound_synth.h"

namespace vantrel::assetgen::music {

// A seven-note mode from a tonic (a MIDI note) and the semitone steps of one octave.
struct Scale {
  int tonic;
  std::array<int, 7> steps;
  // The MIDI note of a scale degree: 0 the tonic, 7 the tonic an octave up, -1 the note below.
  int Note(int degree) const;
};

// One note of a phrase: a scale degree with an optional semitone bend, or a rest, in beats.
struct PhraseNote {
  int degree = 0;
  int accidental = 0;
  double beats = 1;
  bool rest = false;
};
using Phrase = std::vector<PhraseNote>;

// "0 2/.5 3/.5 4/2 r 5b/1": degrees with an optional '#' or 'b' and '/beats'; 'r' is a rest.
// A note without '/' keeps the length of the one before it (1 beat at first).
Phrase ParsePhrase(std::string_view text);
double PhraseBeats(const Phrase& phrase);

// A playing of the phrase that a listener knows as the same tune told again: some inner notes
// step to a neighbouring degree, a long note may be split into a note and a passing note. The
// first and last notes stay, so the phrase still starts and lands where it did.
Phrase VaryPhrase(const Phrase& phrase, uint64_t seed, double amount);

// How an instrument sits in the mix.
struct Channel {
  double gain = 0.5;
  double pan = 0;       // -1..1
  double reverb = 0.2;  // send to the room
};

struct Note {
  double beat;
  double beats;
  double midi;
  double velocity;
  Instrument instrument;
};

class Song {
 public:
  Song(double bpm, int beatsPerBar, int bars, uint64_t seed);

  double BeatSeconds() const { return 60.0 / bpm_; }
  int BeatsPerBar() const { return beatsPerBar_; }
  double LoopSeconds() const { return bars_ * beatsPerBar_ * BeatSeconds(); }
  double BarBeat(int bar) const { return double(bar) * beatsPerBar_; }

  void Play(Instrument instrument, double beat, double beats, double midi, double velocity);
  // The phrase from `beat`, `octave` octaves up or down; returns the beat after its end.
  double Melody(Instrument instrument, const Scale& scale, const Phrase& phrase, double beat,
                int octave, double velocity);
  // A chord on `degree` of the scale, stacked in thirds, `voices` notes from the root.
  void Chord(Instrument instrument, const Scale& scale, int degree, double beat, double beats,
             int octave, double velocity, int voices = 3);
  // The chord's notes one after another, `step` beats apart, in the order of `order` (chord
  // tone indices: 0 root, 1 third, 2 fifth, 3 the octave ...), over `beats` beats.
  void Arpeggio(Instrument instrument, const Scale& scale, int degree, double beat, double beats,
                double step, std::string_view order, int octave, double velocity);
  // A drum bar: each character of `pattern` is one equal step of the bar; a letter of `letters`
  // (compared in lower case) plays the matching instrument, '.' is silence. Upper case is an
  // accent.
  void Drums(std::string_view pattern, int bar, std::string_view letters,
             const std::vector<Instrument>& instruments, double velocity);

  void SetChannel(Instrument instrument, Channel channel);
  void SetRoom(double size, double damping) { roomSize_ = size, roomDamping_ = damping; }

  // Renders the song as a loop of exactly LoopSeconds(): what rings past the end sounds again
  // over the start, so the track joins itself without a seam. Without `loop` the song is
  // rendered once with its ringing end, for a jingle.
  void Render(synth::Samples& left, synth::Samples& right, bool loop = true) const;

 private:
  double bpm_;
  int beatsPerBar_;
  int bars_;
  uint64_t seed_;
  std::vector<Note> notes_;
  static constexpr std::size_t kChannels = 32;
  static_assert(static_cast<std::size_t>(Instrument::kKick) < kChannels);
  std::array<Channel, kChannels> channels_{};
  double roomSize_ = 0.7;
  double roomDamping_ = 0.5;
  synth::Random humanise_;  // the small differences between strokes
};

}  // namespace vantrel::assetgen::music
