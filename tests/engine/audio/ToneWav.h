#pragma once
// Sounds for the audio tests, so they need no generated assets: a mono 16-bit WAV of a sine tone.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace eng::test {

// Writes `file` (and its folders): `seconds` of a tone at `rate` samples per second, its samples
// `amplitude` × sin(n × `step`).
inline void WriteToneWav(const std::filesystem::path& file, double seconds, std::uint32_t rate, double amplitude,
                         double step) {
  std::filesystem::create_directories(file.parent_path());
  const std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds), bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(amplitude * std::sin(i * step))));
}

}  // namespace eng::test
