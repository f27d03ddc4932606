#pragma once
// A layout component whose public fields are layout inputs (a group's padding and spacing, a
// fitter's modes, an element's preferred sizes). Each one is listed while it exists, so the UI's
// layout pass notices a field written at run time without walking the tree: it compares the
// fingerprints of every listed component with those it saw at its last pass (see UiSystem.h).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

class LayoutSettings {
 public:
  LayoutSettings() { Listed().push_back(this); }
  virtual ~LayoutSettings() { std::erase(Listed(), this); }
  LayoutSettings(const LayoutSettings&) = delete;
  LayoutSettings& operator=(const LayoutSettings&) = delete;

  // Equal fields give equal fingerprints; any field changed gives (almost surely) another.
  virtual std::uint64_t SettingsFingerprint() const = 0;

  // Every listed component's fingerprint folded together, in listing order.
  static std::uint64_t AllFingerprints() {
    std::uint64_t h = kSeed;
    for (const LayoutSettings* s : Listed()) h = Fold(h, s->SettingsFingerprint());
    return h;
  }

 protected:
  static constexpr std::uint64_t kSeed = 0xcbf29ce484222325ULL;
  // The bytes of each value (plain fields: numbers, enums, small structs of floats).
  template <typename... T>
  static std::uint64_t Fingerprint(const T&... values) {
    std::uint64_t h = kSeed;
    ((h = Bytes(h, &values, sizeof values)), ...);
    return h;
  }
  static std::uint64_t Fold(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ULL + (h >> 31); }

 private:
  static std::uint64_t Bytes(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
    return h;
  }
  static std::vector<LayoutSettings*>& Listed() {
    static std::vector<LayoutSettings*> listed;
    return listed;
  }
};

}  // namespace eng
