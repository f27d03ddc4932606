// Every test finds the fonts the build bundles (the game reads no system font folder): the text
// system's font folder is pointed at the build's before any test runs.
#include <filesystem>

#include "engine/ui/GlyphCache.h"

namespace {
const bool kFontsFromTheBuild = [] {
  eng::GlyphCache::SetFontDir((std::filesystem::path(SF_ASSET_DIR) / "fonts").string());
  return true;
}();
}  // namespace
