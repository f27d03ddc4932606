// Every sound the game plays by name exists among the generated assets and decodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Resources.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "tests/support/SoundNames.h"

namespace {

using sound_names::kEffects;
using sound_names::kTracks;

TEST(SoundAssets, ThePlayersKnowExactlyTheNamesTheGamePlays) {
  std::set<std::string_view> known;
  for (const auto& p : AudioManager::kPreload) EXPECT_TRUE(known.insert(p.name).second) << p.name;
  for (auto name : AudioManager::kLoadedOnFirstUse) EXPECT_TRUE(known.insert(name).second) << name;
  EXPECT_EQ(known, std::set<std::string_view>(std::begin(kEffects), std::end(kEffects)));
  EXPECT_EQ(std::set<std::string_view>(BGMManager::kPreload.begin(), BGMManager::kPreload.end()),
            std::set<std::string_view>(std::begin(kTracks), std::end(kTracks)));
}

TEST(SoundAssets, EveryNameResolvesToAGeneratedFileThatDecodes) {
  const std::filesystem::path dir = SF_ASSET_DIR;
  if (!std::filesystem::is_directory(dir / "Sound"))
    GTEST_SKIP() << "no generated sounds in " << dir << " (build the 'assets' target first)";
  eng::Audio::EnsureInit();
  const std::string previous = eng::Resources::AssetDir();
  eng::Resources::SetAssetDir(dir.string());
  for (auto name : kEffects) {
    const eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(AudioManager::kFolder) + std::string(name));
    EXPECT_NE(clip, nullptr) << name;
    if (clip) {
      EXPECT_GT(clip->length(), 0) << name;
    }
  }
  for (auto name : kTracks) {
    const eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(BGMManager::kFolder) + std::string(name));
    EXPECT_NE(clip, nullptr) << name;
    if (clip) {
      EXPECT_GT(clip->length(), 1) << name;  // a loop, not a blip
    }
  }
  eng::Resources::SetAssetDir(previous);
}

}  // namespace
