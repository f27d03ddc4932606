/*
 * Keeps parsed layouts in one process-wide table keyed by file name, so Get reads a file only when
 * it is not there yet.
 */
#include "game/ui/ScreenLibrary.h"

#include <map>
#include <memory>
#include <string>

namespace {

struct Library {
  std::filesystem::path folder = SF_CONTENT_DIR;
  // Node-based, so references handed out stay valid while others are added.
  std::map<std::string, std::unique_ptr<ScreenLayout>, std::less<>> layouts;
};

Library& L() {
  static Library library;
  return library;
}

}  // namespace

void ScreenLibrary::SetFolder(std::filesystem::path folder) { L().folder = std::move(folder); }

const ScreenLayout& ScreenLibrary::Load(std::string_view file, const std::vector<LayoutNeed>& needs,
                                        const LayoutChecks& checks) {
  // Reading comes before the slot is touched, so a throw leaves a kept layout in place. On success
  // the old layout is destroyed, ending references to it.
  auto layout = std::make_unique<ScreenLayout>(ScreenLayout::Load(L().folder, file, needs, checks));
  auto& slot = L().layouts[std::string(file)];
  slot = std::move(layout);
  return *slot;
}

const ScreenLayout& ScreenLibrary::Get(std::string_view file, const std::vector<LayoutNeed>& needs) {
  // A kept layout is returned without looking at `needs`.
  if (const auto it = L().layouts.find(file); it != L().layouts.end()) return *it->second;
  return Load(file, needs, {});
}

void ScreenLibrary::Clear() { L().layouts.clear(); }
