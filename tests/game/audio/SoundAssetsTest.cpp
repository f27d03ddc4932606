// Every sound the game plays by name exists among the generated assets and decodes.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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

// Checks the sound names the game plays against the players' own lists, the generated files and
// the mixer's decoded output. The first test compares names and opens no file. The second loads
// each name through its player's folder, and the third works from the generated manifest instead.
// Both loading tests start the audio, point the process-wide asset folder at the build's output
// and put the previous folder back at the end; they are skipped when no sounds were generated.
TEST(SoundAssets, ThePlayersKnowExactlyTheNamesTheGamePlays) {
  std::set<std::string_view> known;
  // The insert reports false for a name already in the set, so a name listed twice, or both
  // preloaded and loaded on first use, fails here; the comparison of sets below would hide it.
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
      // Lengths are in seconds.
      EXPECT_GT(clip->length(), 1) << name;  // a loop, not a blip
    }
  }
  eng::Resources::SetAssetDir(previous);
}

TEST(SoundAssets, TheMixerDecodesEveryFileToExactlyItsFramesSoLoopsStayGapless) {
  const std::filesystem::path dir = SF_ASSET_DIR;
  std::ifstream file(dir / "Sound" / "manifest.json");
  if (!file) GTEST_SKIP() << "no generated sounds in " << dir << " (build the 'assets' target first)";
  eng::Audio::EnsureInit();
  ASSERT_TRUE(eng::Audio::HasMixer());
  ASSERT_EQ(eng::Audio::OutputFrequency(), 44100) << "the files are written at the mixer's rate";
  // One frame is a sample for each output channel, so 16-bit stereo gives 2 * 2 = 4 bytes.
  const int frameBytes = eng::Audio::OutputChannels() * eng::Audio::OutputBytesPerSample();
  const std::string previous = eng::Resources::AssetDir();
  eng::Resources::SetAssetDir(dir.string());
  const nlohmann::json manifest = nlohmann::json::parse(file);
  ASSERT_FALSE(manifest.at("files").empty());
  for (const auto& entry : manifest.at("files")) {
    const std::string path = entry.at("path");
    SCOPED_TRACE(path);
    eng::AudioClip* clip = eng::Resources::LoadAudio(path);
    ASSERT_NE(clip, nullptr);
    const auto frames = entry.at("frames").get<std::uint32_t>();
    // The tolerance is half a frame, about 11 microseconds, so a length off by a single frame
    // fails.
    EXPECT_NEAR(clip->length(), frames / 44100.0, 0.5 / 44100.0);
    const Mix_Chunk* chunk = clip->Chunk();  // decodes a track that is not resident
    ASSERT_NE(chunk, nullptr);
    // With 4-byte frames, one second must decode to 44100 * 4 = 176400 bytes. Extra bytes would be
    // heard as a gap at the loop point.
    EXPECT_EQ(chunk->alen, frames * static_cast<std::uint32_t>(frameBytes)) << "no padding, nothing cut";
    clip->ReleaseIfNotResident();
    // Asking for the chunk decoded the clip; after the release only a resident clip may keep its
    // samples.
    EXPECT_EQ(clip->IsDecoded(), clip->resident());
  }
  eng::Resources::SetAssetDir(previous);
}

}  // namespace
