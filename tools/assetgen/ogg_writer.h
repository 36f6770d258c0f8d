// Ogg Vorbis encoding of synthesised sounds and music, the format the game's audio plays.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantrel::assetgen {

struct PcmSound {
  int channels = 1;            // 1 or 2
  int sampleRate = 44100;      // samples per second per channel
  std::vector<float> samples;  // interleaved, -1..1
};

// Encodes the sound with variable bit rate at `quality` (-0.1..1, libvorbisenc's scale) into a
// complete Ogg Vorbis file. `serial` is the stream's serial number: a fixed number keeps the
// bytes the same at every build. Fails with a reason for an empty sound, a channel count other
// than 1 or 2, or an encoder that refuses the settings.
bool EncodeOggVorbis(const PcmSound& sound, float quality, uint32_t serial,
                     std::vector<uint8_t>& out, std::string& error);

}  // namespace vantrel::assetgen
