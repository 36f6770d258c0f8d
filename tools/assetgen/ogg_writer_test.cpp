// Encoded sounds are complete Ogg Vorbis files that a Vorbis decoder plays back at their length,
// and the same sound always gives the same bytes.
#include "assetgen/ogg_writer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

namespace vantrel::assetgen {
namespace {

// Encodes generated sine tones with EncodeOggVorbis and checks the result by decoding it with
// libvorbisfile. Tone makes the input, giving channel c a frequency c + 1 times the base so that
// stereo channels differ. MemoryFile and its callbacks let the decoder read and seek in the
// encoded vector, which has to outlive the decoder. The other tests compare two encodings byte for
// byte and check that bad input is refused.
PcmSound Tone(int channels, int frames) {
  PcmSound sound;
  sound.channels = channels;
  sound.sampleRate = 22050;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      sound.samples.push_back(0.5f * static_cast<float>(std::sin(i * 0.05 * (c + 1))));
    }
  }
  return sound;
}

// Reads an Ogg Vorbis file from memory the way a player of memory streams does.
struct MemoryFile {
  const std::vector<uint8_t>* bytes;
  std::size_t at = 0;
};

// Follows fread: it copies no more than is left and returns the number of whole items, so at the
// end of the data it returns 0, which the decoder takes as end of file.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const std::size_t n = std::min(size * count, file->bytes->size() - file->at);
  std::memcpy(out, file->bytes->data() + file->at, n);
  file->at += n;
  return size ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? ogg_int64_t(file->at)
                                                : ogg_int64_t(file->bytes->size());
  // An offset equal to the size is allowed, since the decoder seeks to the very end to find the
  // length.
  if (base + offset < 0 || base + offset > ogg_int64_t(file->bytes->size())) return -1;
  file->at = std::size_t(base + offset);
  return 0;
}

long TellMemory(void* source) {
  return long(static_cast<MemoryFile*>(source)->at);
}

TEST(OggWriterTest, DecoderFindsChannelsRateAndLength) {
  for (int channels : {1, 2}) {
    const PcmSound sound = Tone(channels, 30000);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeOggVorbis(sound, 0.4f, 7, bytes, error)) << error;

    MemoryFile file{&bytes};
    OggVorbis_File vorbis;
    // The close callback is null because the test owns the bytes, so ov_clear has no source to
    // close.
    const ov_callbacks callbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};
    ASSERT_EQ(ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks), 0);
    const vorbis_info* info = ov_info(&vorbis, -1);
    EXPECT_EQ(info->channels, channels);
    EXPECT_EQ(info->rate, 22050);
    EXPECT_EQ(ov_pcm_total(&vorbis, -1), 30000);
    // The decoded signal is the tone, not silence.
    float** pcm = nullptr;
    int section = 0;
    double energy = 0;
    for (long n; (n = ov_read_float(&vorbis, &pcm, 1024, &section)) > 0;) {
      for (long i = 0; i < n; ++i) energy += pcm[0][i] * pcm[0][i];
    }
    // A sine of amplitude 0.5 has a mean square of 0.125, about 3750 over 30000 frames; the limit
    // of 3000 leaves room for lossy coding.
    EXPECT_GT(energy, 30000 * 0.1);
    ov_clear(&vorbis);
  }
}

TEST(OggWriterTest, SameSoundGivesSameBytes) {
  std::vector<uint8_t> first, second;
  std::string error;
  ASSERT_TRUE(EncodeOggVorbis(Tone(2, 5000), 0.3f, 42, first, error));
  ASSERT_TRUE(EncodeOggVorbis(Tone(2, 5000), 0.3f, 42, second, error));
  EXPECT_EQ(first, second);
}

TEST(OggWriterTest, RefusesEmptySoundsAndOtherChannelCounts) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(EncodeOggVorbis(Tone(1, 0), 0.3f, 1, bytes, error));
  EXPECT_FALSE(EncodeOggVorbis(Tone(3, 100), 0.3f, 1, bytes, error));
  // A refused sound leaves the caller's vector as it was.
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace vantrel::assetgen
