#pragma once
// Every sound the game plays, by the exact name it asks for, with the recipe that makes it.
#include <string_view>
#include <vector>

#include "tools/sfxgen/Buffer.h"
#include "tools/sfxgen/EffectRecipes.h"

namespace sfx {

// Loudness families: each sits at the common target plus its own offset.
enum class ECategory { Impact, Heavy, Hero, Magic, Ui, Coin };

struct EffectEntry {
  std::string_view name;  // file name without extension, under Sound/SFX/
  ECategory category;
  Recipe recipe;
};

using MusicRecipe = StereoBuffer (*)();

struct MusicEntry {
  std::string_view name;  // file name without extension, under Sound/BGM/
  MusicRecipe recipe;
};

constexpr double kEffectLoudnessDb = -13.0;  // loudest 100 ms window RMS, before the offset
constexpr double kMusicLoudnessDb = -14.0;   // whole-loop RMS
constexpr double kCeilingDb = -1.2;          // peak ceiling, a little under -1 dBFS for safety

double CategoryOffsetDb(ECategory category);
const std::vector<EffectEntry>& Effects();
const std::vector<MusicEntry>& Music();

}  // namespace sfx
