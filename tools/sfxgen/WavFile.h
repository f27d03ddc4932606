/*
 * Turns samples in memory into the bytes of a WAV file and back. Float audio passes through
 * ToPcm16 into WavData, which EncodeWav lays out as bytes for WriteWavFile; ReadWavFile loads a
 * whole file and leaves all checking of its content to DecodeWav. Numbers are built and read byte
 * by byte, so the result does not depend on the machine's byte order. Failure is reported by a
 * false or empty result.
 */
#pragma once
// 16-bit PCM RIFF/WAVE encoding and decoding. Header-only so that the game's tests can read
// back what the generator wrote without linking the generator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace sfx {

struct WavData {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved, frames × channels

  // Counts whole frames; a left-over partial frame is dropped. 88200 samples in 2 channels give
  // 44100 frames, one second at the default rate.
  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

// Maps a float sample (full scale ±1) to 16 bits, rounding to nearest and clamping.
inline int16_t ToPcm16(float x) {
  // Clamping comes first because 1.2 would scale to about 39320, beyond 16 bits. Scaling by 32767
  // keeps both sides symmetric: -1 becomes -32767, and -32768 is not produced.
  const double scaled = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
  return static_cast<int16_t>(std::lround(scaled));
}

namespace wavdetail {
// Low byte first, so 0x1234 is stored as 34 12. Bits above the lower 16 are ignored.
inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
// Does no bounds check: the caller must know that at + 1 lies inside the buffer.
inline uint32_t Get16(const std::vector<uint8_t>& in, size_t at) {
  return static_cast<uint32_t>(in[at]) | (static_cast<uint32_t>(in[at + 1]) << 8);
}
inline uint32_t Get32(const std::vector<uint8_t>& in, size_t at) { return Get16(in, at) | (Get16(in, at + 2) << 16); }
inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
inline bool IsTag(const std::vector<uint8_t>& in, size_t at, const char* tag) {
  return std::equal(tag, tag + 4, in.begin() + static_cast<std::ptrdiff_t>(at));
}
}  // namespace wavdetail

// The canonical 44-byte header followed by little-endian samples.
inline std::vector<uint8_t> EncodeWav(const WavData& wav) {
  using namespace wavdetail;
  const uint32_t dataBytes = static_cast<uint32_t>(wav.samples.size() * 2);
  const uint32_t channels = static_cast<uint32_t>(wav.channels);
  const uint32_t rate = static_cast<uint32_t>(wav.sampleRate);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // This size leaves out the 8 bytes of tag and size before it, hence 44 - 8 = 36. With 100
  // samples the data takes 200 bytes and the field holds 236.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * 2);  // bytes per second
  Put16(out, channels * 2);         // bytes per frame
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // The cast keeps the bit pattern of negative samples: -1 is written as ff ff.
  for (int16_t s : wav.samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

// Accepts 16-bit PCM with any chunk order and skips unknown chunks; nothing otherwise.
inline std::optional<WavData> DecodeWav(const std::vector<uint8_t>& in) {
  using namespace wavdetail;
  // The length test must come first, as it keeps both tag reads in range. The size stored at
  // offset 4 is not consulted.
  if (in.size() < 12 || !IsTag(in, 0, "RIFF") || !IsTag(in, 8, "WAVE")) return std::nullopt;
  WavData wav;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= in.size()) {
    const uint32_t size = Get32(in, at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than remain rejects the whole input; past this point its body
    // can be read up to size.
    if (body + size > in.size()) return std::nullopt;
    if (IsTag(in, at, "fmt ")) {
      // The size test guards the reads at body + 2 to body + 15 that follow.
      if (size < 16 || Get16(in, body) != 1 || Get16(in, body + 14) != 16) return std::nullopt;
      wav.channels = static_cast<int>(Get16(in, body + 2));
      wav.sampleRate = static_cast<int>(Get32(in, body + 4));
      // A rate above the int range turns negative in the cast and is refused here as well.
      if (wav.channels <= 0 || wav.sampleRate <= 0) return std::nullopt;
      haveFormat = true;
    } else if (IsTag(in, at, "data")) {
      // The format has to precede the data, because the channel count is needed to check for whole
      // frames: stereo data must be a multiple of 4 bytes.
      if (!haveFormat || size % (2u * static_cast<uint32_t>(wav.channels)) != 0) return std::nullopt;
      wav.samples.resize(size / 2);
      for (size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(Get16(in, body + 2 * i)));
      }
      // The first data chunk ends the search; whatever follows it is not looked at.
      return wav;
    }
    // A 5-byte chunk advances by 8 + 5 + 1 = 14. Landing past the end simply stops the loop.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

inline bool WriteWavFile(const std::string& path, const WavData& wav) {
  const std::vector<uint8_t> bytes = EncodeWav(wav);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // If the file could not be opened, this write does nothing and the stream stays failed, so the
  // return value covers that case too. An existing file is replaced.
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

inline std::optional<WavData> ReadWavFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
  // iterators copy raw bytes without skipping whitespace.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DecodeWav(bytes);
}

}  // namespace sfx
