// libFuzzer target: the inventory record's JSON reader. Any text reads as a record or is refused;
// a record read (repaired or not) holds only stored levels and copies in range and writes back to JSON
// that reads the same with no repair.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/MyInventoryData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetConsoleLevel(eng::ELogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  std::vector<std::string> repairs;
  const auto d = MyInventoryData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), &why, &repairs);
  if (!d) return 0;
  for (const auto& w : d->myWeaponDataList) {
    if (w->Level < 0 || w->Level > MyInventoryData::kMaxStoredLevel) std::abort();
    if (w->HaveCount < 0 || w->HaveCount > MyInventoryData::kMaxCount) std::abort();
    (void)w->BonusPercent();
    (void)w->NextBonusPercent();
    (void)w->needCoin();
    (void)w->NextNeedCount();
  }
  std::vector<std::string> again;
  const auto back = MyInventoryData::FromJson(d->ToJson(), nullptr, &again);
  if (!back || back->ToJson() != d->ToJson() || !again.empty()) std::abort();
  return 0;
}
