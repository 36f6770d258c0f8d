// The instruments the music is played on: each turns one note into mono samples.
#pragma once

#include <cstdint>

#include "assetgen/sound_synth.h"

namespace vantrel::assetgen::music {

enum class Instrument {
  kOud,      // a plucked double-course lute: the desert's melody and strumming
  kNey,      // a breathy, low end-blown flute
  kDrone,    // a sustained reedy drone on the tonic
  kDum,      // the hand drum's deep open stroke
  kTek,      // its bright rim stroke
  kRiq,      // a small frame drum's jingles
  kMallet,   // a wooden bar struck soft: the ruins' ostinato
  kFlute,    // a clear flute with vibrato
  kHarp,     // a plucked harp string
  kWaves,    // the sea breaking on the shore, one long note
  kShaker,   // a soft shaker
  kGlass,    // a glassy bell, inharmonic and long
  kPad,      // a soft pad of detuned saws
  kStrings,  // low bowed strings
  kWind,     // cold wind through the cave, one long note
  kBass,     // a round plucked bass
  kKeys,     // an electric piano, warm and bell-like
  kCelesta,  // a small music-box bell
  kKick,     // a soft low drum
};

// The note at `hz`, held `seconds`, at `velocity` 0..1. The samples run on past the held time as
// long as the instrument rings. `seed` varies the noise of plucks and breaths between notes.
synth::Samples RenderNote(Instrument instrument, double hz, double seconds, double velocity,
                          uint64_t seed);

}  // namespace vantrel::assetgen::music
