#pragma once
// A fresh engine on the silent audio output, with an asset folder of its own that holds a short WAV
// for every effect and music name the players know (so the tests do not depend on the generated
// sounds), and a preference store in a temporary folder for the save record's options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "tests/engine/audio/ToneWav.h"

namespace sound_test {

namespace fs = std::filesystem;

// A quiet 22.05 kHz tone lasting `seconds`.
inline void WriteWav(const fs::path& file, double seconds) { eng::test::WriteToneWav(file, seconds, 22050, 3000, 0.1); }

class SoundTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  static constexpr double kEffectLength = 0.5;  // seconds of every effect file
  static constexpr double kTrackLength = 2;     // seconds of every music file

  void SetUp() override {
    eng::Audio::Init(true);
    previousAssetDir_ = eng::Resources::AssetDir();
    eng::Resources::SetAssetDir(AssetDir().string());
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
  }
  void TearDown() override {
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::PlayerPrefs::Close();
    eng::Time::SetTimeScale(1);
    eng::Audio::SetChannelCount(eng::Audio::kDefaultChannels);
    eng::Resources::SetAssetDir(previousAssetDir_);
  }
  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) engine->Tick(dt);
  }

  // The folder shared by every test of the run (clips are cached by file for the whole process).
  static const fs::path& AssetDir() {
    static const fs::path dir = [] {
      fs::path d = fs::temp_directory_path() / ("stormfang-sound-" + std::to_string(::getpid()));
      fs::remove_all(d);
      for (const auto& p : AudioManager::kPreload)
        WriteWav(d / AudioManager::kFolder / (std::string(p.name) + ".wav"), kEffectLength);
      for (auto name : AudioManager::kLoadedOnFirstUse)
        WriteWav(d / AudioManager::kFolder / (std::string(name) + ".wav"), kEffectLength);
      for (auto name : BGMManager::kPreload)
        WriteWav(d / BGMManager::kFolder / (std::string(name) + ".wav"), kTrackLength);
      return d;
    }();
    return dir;
  }
  // A name used by one test only (the clip cache outlives the test).
  static std::string FreshName(const std::string& stem) {
    static int n = 0;
    return stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
  }

  // The one-shot voices a source plays at the moment.
  static std::size_t Voices(const eng::AudioSource* s) { return s ? s->Voices().size() : 0; }

  std::optional<eng::Engine> engine;

 private:
  std::string previousAssetDir_;
};

}  // namespace sound_test
