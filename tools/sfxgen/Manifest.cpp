/*
 * Turns decoded 16-bit samples into length and level figures, and a list of entries into JSON
 * text. Measure fills an entry first and ManifestJson prints it later; names, path, kind, loop
 * flag and frame count are the caller's to set.
 */
#include "tools/sfxgen/Manifest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sfx {
namespace {

// Silence is pinned to -120, because the logarithm of zero is minus infinity, which JSON cannot
// hold. Half of full scale gives about -6.02.
double Dbfs(double level) { return level <= 0.0 ? -120.0 : 20.0 * std::log10(level); }

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Sound names are plain identifiers, but quote and backslash are escaped all the same.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void Measure(const WavData& wav, ManifestEntry& entry) {
  entry.channels = wav.channels;
  entry.sampleRate = wav.sampleRate;
  entry.seconds = wav.Seconds();
  int peak = 0;
  double sum = 0.0;
  for (int16_t s : wav.samples) {
    // Widened to int because the magnitude of -32768 does not fit in 16 bits.
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += static_cast<double>(s) * s;
  }
  entry.peakDb = Dbfs(peak / 32767.0);
  // An empty file skips the mean, which would divide by zero.
  entry.rmsDb = wav.samples.empty() ? -120.0 : Dbfs(std::sqrt(sum / static_cast<double>(wav.samples.size())) / 32767.0);
}

std::string ManifestJson(const std::vector<ManifestEntry>& entries) {
  std::string out = "{\n  \"files\": [\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const ManifestEntry& e = entries[i];
    // Entries keep their order, and the last gets no comma, as JSON forbids a trailing one.
    out += "    {\"name\": " + Quoted(e.name) + ", \"path\": " + Quoted(e.path) + ", \"kind\": " + Quoted(e.kind) +
           ", \"channels\": " + std::to_string(e.channels) + ", \"sampleRate\": " + std::to_string(e.sampleRate) +
           ", \"frames\": " + std::to_string(e.frames) + ", \"seconds\": " + Number(e.seconds, 4) +
           ", \"peakDb\": " + Number(e.peakDb, 2) + ", \"rmsDb\": " + Number(e.rmsDb, 2) +
           ", \"loop\": " + (e.loop ? "true" : "false") + "}" + (i + 1 < entries.size() ? "," : "") + "\n";
  }
  return out + "  ]\n}\n";
}

}  // namespace sfx
