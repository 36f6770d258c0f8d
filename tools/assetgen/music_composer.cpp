// The sequencer: notes laid out in beats, rendered through the instruments, a room and a fold
// that makes the end run into the start.
#include "assetgen/music_composer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantrel::assetgen::music {

namespace {

// Turns written music into samples in two stages. Phrases, chords, arpeggios and drum bars all end
// in Song::Play, which only stores notes timed in beats. Render later sounds each stored note
// through its instrument, mixes it by its channel, adds the room and, for a loop, folds the tail
// back over the start. Random choices come from seeded generators, so the same calls in the same
// order store the same notes.
constexpr double kRoomTail = 5.0;  // seconds the room rings after the last note

}  // namespace

// Splits the degree into an octave, rounded down, and an index from 0 to 6. Plain division rounds
// toward zero and would put -1 in octave 0. With tonic 60 and major steps 2 2 1 2 2 2 1, degree -1
// gives octave -1 and index 6, so 60 - 12 + 11 = 59.
int Scale::Note(int degree) const {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int index = degree - octave * 7;
  int note = tonic + 12 * octave;
  for (int i = 0; i < index; ++i) note += steps[i];
  return note;
}

Phrase ParsePhrase(std::string_view text) {
  Phrase phrase;
  // Lives outside the loop so that a note without a length takes the last one given, rests
  // included.
  double beats = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(at, end - at);
    at = end;
    if (token.empty()) continue;
    PhraseNote note;
    // The length comes off first, leaving any accidental as the last character: "5b/1" sets one
    // beat, then "5b" gives accidental -1 and degree 5.
    const std::size_t slash = token.find('/');
    if (slash != std::string_view::npos) {
      std::string_view length = token.substr(slash + 1);
      double value = 0;
      std::from_chars(length.data(), length.data() + length.size(), value);
      beats = value;
      token = token.substr(0, slash);
    }
    note.beats = beats;
    if (token == "r") {
      note.rest = true;
    } else {
      if (token.back() == '#') note.accidental = 1;
      if (token.back() == 'b') note.accidental = -1;
      if (note.accidental != 0) token.remove_suffix(1);
      std::from_chars(token.data(), token.data() + token.size(), note.degree);
    }
    phrase.push_back(note);
  }
  return phrase;
}

double PhraseBeats(const Phrase& phrase) {
  double beats = 0;
  for (const PhraseNote& note : phrase) beats += note.beats;
  return beats;
}

// The total length is kept, since a split note only shares its beats, so a varied phrase fits the
// same bars. The same seed and amount give the same variation.
Phrase VaryPhrase(const Phrase& phrase, uint64_t seed, double amount) {
  synth::Random random(seed);
  Phrase varied;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    PhraseNote note = phrase[i];
    const bool inner = i > 0 && i + 1 < phrase.size() && !note.rest;
    if (inner && random.Uniform() < amount * 0.5) {
      note.degree += random.Uniform() < 0.5 ? -1 : 1;
      note.accidental = 0;
    }
    if (inner && note.beats >= 1 && random.Uniform() < amount * 0.5) {
      // A long note becomes the note and a step toward the next one.
      PhraseNote passing = note;
      note.beats /= 2;
      passing.beats = note.beats;
      // Looks at the original phrase, not the varied one. A two-beat degree 0 before degree 4
      // becomes 0 and 1, one beat each; before a rest the note is simply repeated.
      const int next = phrase[i + 1].rest ? note.degree : phrase[i + 1].degree;
      passing.degree = note.degree + (next > note.degree ? 1 : next < note.degree ? -1 : 0);
      passing.accidental = 0;
      varied.push_back(note);
      varied.push_back(passing);
      continue;
    }
    varied.push_back(note);
  }
  return varied;
}

Song::Song(double bpm, int beatsPerBar, int bars, uint64_t seed)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars), seed_(seed), humanise_(seed ^ 0x5eed) {
  for (Channel& channel : channels_) channel = Channel{};
}

// Each call draws once from humanise_, so adding or moving a note changes the velocity of those
// played after it.
void Song::Play(Instrument instrument, double beat, double beats, double midi, double velocity) {
  // A player never strikes two notes exactly alike.
  const double feel = 1 + 0.07 * humanise_.Bipolar();
  notes_.push_back({beat, beats, midi, std::clamp(velocity * feel, 0.0, 1.0), instrument});
}

// Rests only move the beat on. The returned beat can start the next phrase.
double Song::Melody(Instrument instrument, const Scale& scale, const Phrase& phrase, double beat,
                    int octave, double velocity) {
  for (const PhraseNote& note : phrase) {
    if (!note.rest) {
      Play(instrument, beat, note.beats, scale.Note(note.degree) + note.accidental + 12 * octave,
           velocity);
    }
    beat += note.beats;
  }
  return beat;
}

// Every second scale degree is taken, so the mode decides whether a third is major or minor; a
// fourth voice adds the seventh.
void Song::Chord(Instrument instrument, const Scale& scale, int degree, double beat, double beats,
                 int octave, double velocity, int voices) {
  for (int v = 0; v < voices; ++v) {
    Play(instrument, beat, beats, scale.Note(degree + 2 * v) + 12 * octave, velocity);
  }
}

void Song::Arpeggio(Instrument instrument, const Scale& scale, int degree, double beat,
                    double beats, double step, std::string_view order, int octave,
                    double velocity) {
  // A step of zero would never reach the end of the loop.
  if (order.empty() || step <= 0) return;
  std::size_t i = 0;
  // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1 and would otherwise
  // start an eleventh note.
  for (double at = 0; at < beats - 1e-9; at += step, ++i) {
    // The order must be digits. '4' gives 4 % 3 = 1, a third (2), plus 4 / 3 = 1 octave (7), so
    // offset 9.
    const int tone = order[i % order.size()] - '0';
    // Chord tones 0, 1, 2 are root, third and fifth; 3 is the octave, 4 the tenth and so on.
    const int offset = (tone % 3) * 2 + (tone / 3) * 7;
    Play(instrument, beat + at, step, scale.Note(degree + offset) + 12 * octave, velocity);
  }
}

void Song::Drums(std::string_view pattern, int bar, std::string_view letters,
                 const std::vector<Instrument>& instruments, double velocity) {
  // Sixteen characters in a four-beat bar make steps of a quarter beat.
  const double step = double(beatsPerBar_) / double(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // A letter's position in letters picks the instrument at the same index.
    const std::size_t which = letters.find(lower);
    if (which == std::string_view::npos || which >= instruments.size()) continue;
    const double accent = c == lower ? 0.6 : 1.0;
    Play(instruments[which], BarBeat(bar) + double(i) * step, step, 60, velocity * accent);
  }
}

// Channels are read at render time, so this also affects notes already played.
void Song::SetChannel(Instrument instrument, Channel channel) {
  channels_[static_cast<std::size_t>(instrument)] = channel;
}

void Song::Render(synth::Samples& left, synth::Samples& right, bool loop) const {
  const std::size_t length = synth::SamplesFor(LoopSeconds());
  left.assign(length, 0.0f);
  right.assign(length, 0.0f);
  // One mono send feeds the room, so a channel's pan moves only its dry sound.
  synth::Samples send(length, 0.0f);
  for (std::size_t i = 0; i < notes_.size(); ++i) {
    const Note& note = notes_[i];
    const Channel& channel = channels_[static_cast<std::size_t>(note.instrument)];
    // The note's index enters the seed, so equal notes still get different seeds.
    const synth::Samples sound =
        RenderNote(note.instrument, synth::MidiToHz(note.midi), note.beats * BeatSeconds(),
                   note.velocity, seed_ * 1000003 + i);
    double l = 0, r = 0;
    synth::PanGains(channel.pan, l, r);
    const std::size_t offset = synth::SamplesFor(note.beat * BeatSeconds());
    synth::MixInto(left, sound, offset, channel.gain * l);
    synth::MixInto(right, sound, offset, channel.gain * r);
    synth::MixInto(send, sound, offset, channel.gain * channel.reverb);
  }
  // The added silence gives the room time to ring out after the last note.
  send.resize(send.size() + synth::SamplesFor(kRoomTail), 0.0f);
  left.resize(send.size(), 0.0f);
  right.resize(send.size(), 0.0f);
  synth::Reverb room(roomSize_, roomDamping_);
  for (std::size_t i = 0; i < send.size(); ++i) {
    float wetLeft = 0, wetRight = 0;
    room.Process(send[i], wetLeft, wetRight);
    left[i] += wetLeft;
    right[i] += wetRight;
  }
  if (!loop) return;
  // length is still the loop's own sample count, so the room's tail is folded along with the notes
  // that ring past the end.
  synth::FoldTail(left, length);
  synth::FoldTail(right, length);
}

}  // namespace vantrel::assetgen::music
