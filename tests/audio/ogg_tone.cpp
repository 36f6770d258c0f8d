// Encoding test tones with libvorbisenc.
#include "ogg_tone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::test_util {

namespace {

constexpr long kRate = 22050;        // samples per second
constexpr float kQuality = 0.0f;     // the smallest files libvorbis makes
constexpr long kBlockFrames = 1024;  // frames handed to the encoder at a time
constexpr float kAmplitude = 0.25f;

// A page's header and body are two separate buffers that belong to the stream and hold only until
// its next call, so both are copied at once, in the order the file needs them.
void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeTone(double seconds, double frequencyHz) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, kRate, kQuality);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // A flush gives out pages that are not yet full, so the headers end on a page of their own and
  // the audio starts on a new one, as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);

  // The fraction is cut off: 0.05 seconds make 1102.5, so 1102 frames, written as 1024 and then
  // 78. With a total of 0 the first turn already ends the stream.
  const long total = static_cast<long>(seconds * kRate);
  long written = 0;
  bool ended = false;
  while (!ended) {
    const long frames = std::min(kBlockFrames, total - written);
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
      for (long i = 0; i < frames; ++i) {
        // Time counts from the start of the clip, not of the block, so the sine has no jump where
        // two blocks meet.
        const double t = static_cast<double>(written + i) / kRate;
        buffer[0][i] =
            kAmplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequencyHz * t));
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
      written += frames;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    }
    // One write can complete no block or several, so all that are ready are drained before more
    // samples go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          AppendPage(page, out);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
  }

  // Cleared in the reverse order of setup, since the block refers to the dsp state and that to the
  // info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace vantrel::test_util
