/*
 * Encodes 16-bit samples into an Ogg Vorbis file: the headers go out first, then the frames pass
 * chunk by chunk through the analyser, and finished packets are drained to disk after each chunk.
 * Encoder owns the library state and frees it on every return path. Drain uses the analyser, the
 * block and the stream together, so all three must be set up before it runs.
 */
#include "tools/sfxgen/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace sfx {
namespace {

constexpr int kBlockFrames = 1024;  // frames handed to the analyser at a time

// The two flags record how far set-up got, so that the destructor clears only what was
// initialised. It works backwards, with info last, because the analyser state refers to it.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool dspReady = false;
  bool streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (dspReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) ==
             static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) == static_cast<size_t>(page.body_len);
}

// Moves every finished block into the stream and every full page into the file.
bool Drain(Encoder& e, std::FILE* file, bool flushAll) {
  ogg_packet packet;
  ogg_page page;
  // Each ready block passes through analysis and then the bitrate stage, which hands out the
  // packets. Pages are written only once full.
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page))
        if (!WritePage(file, page)) return false;
    }
  }
  // Flushing also emits part-filled pages, so it waits for the end: doing it per chunk would add
  // page overhead.
  if (flushAll)
    while (ogg_stream_flush(&e.stream, &page))
      if (!WritePage(file, page)) return false;
  return true;
}

}  // namespace

bool WriteOggVorbisFile(const std::string& path, const WavData& wav, float quality, std::uint32_t serial) {
  if (wav.channels < 1 || wav.channels > 2 || wav.sampleRate <= 0) return false;
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, wav.channels, wav.sampleRate, quality) != 0) return false;
  vorbis_comment_add_tag(&e.comment, "ENCODER", "stormfang sfxgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.dspReady = true;
  // The mask keeps the serial non-negative as an int: 0x80000001 becomes 1.
  ogg_stream_init(&e.stream, static_cast<int>(serial & 0x7fffffff));
  e.streamReady = true;

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &commentHeader);
  ogg_stream_packetin(&e.stream, &codeHeader);
  ogg_page page;
  // The headers end on a page of their own, as the format asks.
  while (ogg_stream_flush(&e.stream, &page))
    if (!WritePage(file.get(), page)) return false;

  const size_t frames = wav.Frames();
  const int channels = wav.channels;
  for (size_t at = 0; at < frames; at += kBlockFrames) {
    // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
    const int n = static_cast<int>(std::min<size_t>(kBlockFrames, frames - at));
    float** buffer = vorbis_analysis_buffer(&e.dsp, n);
    // Splits interleaved samples into one array per channel, scaled so that -32768 becomes -1.0.
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = static_cast<float>(wav.samples[(at + static_cast<size_t>(i)) * channels + c]) / 32768.0f;
    vorbis_analysis_wrote(&e.dsp, n);
    if (!Drain(e, file.get(), false)) return false;
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // end of stream: the last page carries the exact frame count
  if (!Drain(e, file.get(), true)) return false;
  // Buffered bytes may fail to reach the file only here, and the result of the closing fclose is
  // dropped, so this flush decides success.
  return std::fflush(file.get()) == 0;
}

}  // namespace sfx
