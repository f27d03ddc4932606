// libFuzzer target: the save record's decoder. Any text reads as a record or is refused with a
// reason; a record read (repaired or not) writes back to bytes that read as the same record with
// no repair.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/MyData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetConsoleLevel(eng::ELogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string why;
  std::vector<std::string> repairs;
  // The stored text (Base64) and the bytes under it.
  auto fromText = MyData::FromBase64(std::string_view(reinterpret_cast<const char*>(data), size), &why, &repairs);
  auto fromBytes = MyData::FromBytes(bytes, &why, &repairs);
  for (const auto& d : {fromText, fromBytes}) {
    if (!d) continue;
    std::vector<std::string> again;
    const auto back = MyData::FromBytes(d->ToBytes(), nullptr, &again);
    if (!back || !(*back == *d) || !again.empty()) std::abort();
  }
  return 0;
}
