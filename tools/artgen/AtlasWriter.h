#pragma once
// Draws every registered sprite onto packed atlas pages and writes the pages, the JSON index
// and the review contact sheets.
#include <filesystem>
#include <string>
#include <vector>

#include "SpriteRegistry.h"
#include "WebpEncoder.h"

namespace artgen {

struct AtlasOptions {
  int pageSize = 2048;          // largest page side (px)
  int padding = 2;              // transparent gap between packed sprites (px)
  int pixelsPerUnit = 100;      // world scale written to the index
  int contactMaxHeight = 8192;  // a sheet taller than this is split per group
  // Lossy WebP colour qualities of the play field's pages (floors, backgrounds, effects): each
  // page as low in the range as it goes without a block worse than at the top (WebpEncoder.h).
  WebpQuality quality{90, 85};
  // The same for the groups below, drawn on the screens: standing still and looked at closely
  // (the hero's face, thin panel lines), they keep the top quality.
  WebpQuality screenQuality{90, 90};
  std::vector<std::string> screenGroups = {"ui", "hero", "pets", "weapons"};
};

// Writes OUTDIR/atlas/<group>_<n>.webp (what the game ships), OUTDIR/atlas/index.json and the
// review sheets OUTDIR/contact_sheet*.png (development only: not installed).
// Throws std::runtime_error with a message on any failure.
void WriteAtlases(const SpriteRegistry& reg, const std::filesystem::path& outDir, const AtlasOptions& opt = {});

}  // namespace artgen
