// libFuzzer target: the content loaders. The first byte picks a content file, the rest replaces
// it in a scratch copy of the content folder, and the file's loader reads it: a broken file must
// be refused with a ContentError (what the game turns into its one line and exit code 2), never
// crash or throw anything else.
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "game/buildings/BossCatalog.h"
#include "game/buildings/BuildingContent.h"
#include "game/buildings/ThemeContent.h"
#include "game/content/ContentError.h"
#include "game/content/GameTables.h"
#include "game/play/HeroRig.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 9> kFiles{"weapons.json",   "costumes.json", "pets.json",
                                                 "skills.json",    "store.json",    "dictionary.json",
                                                 "buildings.json", "hero_rig.json", "themes.json"};

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetConsoleLevel(eng::ELogLevel::Error);
  std::string pattern = (fs::temp_directory_path() / "stormfang-content-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  Folder() = pattern;
  for (std::string_view f : kFiles) fs::copy_file(fs::path(SF_CONTENT_DIR) / f, Folder() / f);
  std::atexit([] { fs::remove_all(Folder()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view name = kFiles[data[0] % kFiles.size()];
  const fs::path file = Folder() / name;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  try {
    if (name == "buildings.json") {
      // Checked against the shipped themes' break effects and the boss classes, as at start-up.
      const ThemeContent themes = ThemeContent::Load(Folder());
      (void)BuildingContent::Load(
          file, [&](std::string_view member) { return themes.FindBreakEffect(member) != nullptr; }, nullptr,
          BossCatalog::Has);
    } else if (name == "themes.json") {
      (void)ThemeContent::Load(Folder());
    } else if (name == "hero_rig.json")
      (void)HeroRig::Load(file);
    else
      (void)GameTables::Load(Folder());
  } catch (const ContentError&) {
  }
  fs::copy_file(fs::path(SF_CONTENT_DIR) / name, file, fs::copy_options::overwrite_existing);
  return 0;
}
