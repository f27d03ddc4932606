// artgen OUTDIR [--rig FILE]: draws every sprite of the game and writes the atlas pages, their
// JSON index and the review contact sheets under OUTDIR. The output depends only on this
// program and the hero rig file, so every run writes the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "AtlasWriter.h"
#include "Draw.h"
#include "HeroPreview.h"
#include "HeroRig.h"
#include "SpriteRegistry.h"

int main(int argc, char** argv) {
  std::string outDir, rigFile = SF_HERO_RIG_FILE;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--rig" && i + 1 < argc) {
      rigFile = argv[++i];
    } else if (outDir.empty() && !a.empty() && a[0] != '-') {
      outDir = a;
    } else {
      std::fprintf(stderr, "usage: artgen OUTDIR [--rig hero_rig.json]\n");
      return 2;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: artgen OUTDIR [--rig hero_rig.json]\n");
    return 2;
  }
  try {
    artgen::HeroRig::Load(rigFile);
    artgen::SpriteRegistry reg;
    artgen::RegisterAll(reg);
    artgen::WriteAtlases(reg, outDir);
    artgen::WriteHeroPreview(std::filesystem::path(outDir) / "hero_preview.png");
    std::printf("artgen: %zu sprites written to %s\n", reg.All().size(), outDir.c_str());
    artgen::ReleaseDrawing();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
