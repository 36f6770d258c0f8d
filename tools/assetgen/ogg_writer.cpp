// The libvorbisenc encoding loop: headers, then blocks of samples, then the end of the stream.
#include "assetgen/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace vantrel::assetgen {

namespace {

// Turns interleaved float samples into a complete Ogg Vorbis stream in memory. EncodeOggVorbis
// checks the sound, then drives one Encoder in a fixed order: Start writes the three header
// packets, repeated Feed calls hand over the samples in blocks, and a last Feed with 0 frames ends
// the stream. Finished pages go through AppendPage into a local vector, which replaces the
// caller's only after the last Feed.
constexpr int kBlockFrames = 4096;  // samples per channel handed to the encoder at once

void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the encoder's state for one file.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  // Clears in the reverse order of setup, because the block refers to the dsp state and the dsp
  // state to info_. The flags skip what Start never reached.
  ~Encoder() {
    if (streamReady_) ogg_stream_clear(&stream_);
    if (blockReady_) vorbis_block_clear(&block_);
    if (dspReady_) vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would make two destructors free the same library memory.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Start(int channels, int rate, float quality, uint32_t serial, std::vector<uint8_t>& out) {
    if (vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) return false;
    vorbis_comment_add_tag(&comment_, "ENCODER", "vantrel assetgen");
    // Each step runs only if the one before it succeeded, so after a failure the destructor clears
    // just what exists.
    dspReady_ = vorbis_analysis_init(&dsp_, &info_) == 0;
    blockReady_ = dspReady_ && vorbis_block_init(&dsp_, &block_) == 0;
    streamReady_ = blockReady_ && ogg_stream_init(&stream_, static_cast<int>(serial)) == 0;
    if (!streamReady_) return false;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codeHeader);
    ogg_page page;
    // The headers end on a page of their own, so that audio starts on a fresh page.
    while (ogg_stream_flush(&stream_, &page) != 0) AppendPage(page, out);
    return true;
  }

  // Hands `frames` samples per channel to the encoder; 0 frames marks the end of the sound.
  void Feed(const float* interleaved, int frames, int channels, std::vector<uint8_t>& out) {
    if (frames > 0) {
      // libvorbis wants one array per channel, so the interleaved samples are split: in stereo,
      // frame 3 of channel 1 comes from index 3 * 2 + 1 = 7.
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[i * channels + c];
      }
    }
    // A count of 0 tells libvorbis that the sound is over, and the Drain that follows then gets
    // the held-back blocks, the last one marked as end of stream.
    vorbis_analysis_wrote(&dsp_, frames);
    Drain(out);
  }

 private:
  void Drain(std::vector<uint8_t>& out) {
    // One Feed may complete no block or several, as the encoder holds samples back until it has
    // enough for a block.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) {
          AppendPage(page, out);
          if (ogg_page_eos(&page)) return;
        }
      }
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool dspReady_ = false;
  bool blockReady_ = false;
  bool streamReady_ = false;
};

}  // namespace

bool EncodeOggVorbis(const PcmSound& sound, float quality, uint32_t serial,
                     std::vector<uint8_t>& out, std::string& error) {
  if (sound.channels != 1 && sound.channels != 2) {
    error = "a sound has 1 or 2 channels";
    return false;
  }
  // In stereo, an odd sample left at the end is dropped by this division.
  const std::size_t totalFrames = sound.samples.size() / sound.channels;
  if (totalFrames == 0) {
    error = "the sound is empty";
    return false;
  }
  std::vector<uint8_t> bytes;
  Encoder encoder;
  if (!encoder.Start(sound.channels, sound.sampleRate, quality, serial, bytes)) {
    error = "the Vorbis encoder refused " + std::to_string(sound.channels) + " channels at " +
            std::to_string(sound.sampleRate) + " Hz";
    return false;
  }
  for (std::size_t frame = 0; frame < totalFrames; frame += kBlockFrames) {
    // The last block takes the rest: 10000 frames go out as 4096, 4096 and 1808.
    const int frames = static_cast<int>(std::min<std::size_t>(kBlockFrames, totalFrames - frame));
    encoder.Feed(sound.samples.data() + frame * sound.channels, frames, sound.channels, bytes);
  }
  encoder.Feed(nullptr, 0, sound.channels, bytes);
  out = std::move(bytes);
  return true;
}

}  // namespace vantrel::assetgen
