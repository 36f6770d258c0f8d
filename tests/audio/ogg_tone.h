// Small Ogg Vorbis clips made on the spot, so the audio tests need no recorded files.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::test_util {

// A mono sine tone of `seconds` at 22050 samples per second, encoded with libvorbisenc.
std::vector<uint8_t> EncodeTone(double seconds, double frequencyHz = 440.0);

}  // namespace vantrel::test_util
