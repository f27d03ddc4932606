#pragma once
// A lobby page in the scene that hosts it on its own (--scene dressing / --scene pets), booted as
// the program boots, driven through named controls, headless with a fixed dt and seed. The store
// survives Restart(), which ends the program's engine, closes the store and boots a new engine
// on the store's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/i18n/LanguageManager.h"
#include "game/save/PlayerInfo.h"
#include "game/save/SaveStateDump.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/lobby/CenterToast.h"

namespace lobby_test {

using nlohmann::json;

class LobbyPageTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  // Boots into `scene` with the balances given (coins, diamonds), on a fresh store.
  void Start(const char* scene, int coins, int diamonds, std::uint32_t seed = 7) {
    storeDir = std::filesystem::temp_directory_path() /
               ("stormfang-lobby-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(storeDir);
    std::filesystem::create_directories(storeDir);
    ASSERT_TRUE(eng::PlayerPrefs::Open(storeDir));
    Boot(scene, {coins, diamonds}, seed);
  }
  // Ends the engine, closes the store (written to its file) and boots `scene` again on the file.
  void Restart(const char* scene) {
    Shutdown();
    eng::PlayerPrefs::Close();
    ASSERT_TRUE(eng::PlayerPrefs::Open(storeDir));
    Boot(scene, {}, 7);
  }
  void TearDown() override {
    Shutdown();
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(storeDir);
    LanguageManager::ClearForcedLanguage();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Tick(kDt);
      lastLine = eng::StateDump::Line();
      for (const json& e : lastLine["events"]) events.push_back(e);
    }
  }
  // Presses a control for one frame, then lets it go.
  void Tap(const std::string& control) {
    ASSERT_TRUE(eng::Input::HasControl(control)) << control << " is not on screen";
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
  // Scrolls the page's list (the scroll view `scroll`) to its end: 0 the bottom, 1 the top.
  void ScrollTo(eng::ScrollRect* scroll, float normalized) {
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(normalized);
    scroll->StopMovement();
    Frames(2);
  }
  std::vector<json> Events(const char* type) const {
    std::vector<json> out;
    for (const json& e : events)
      if (e["type"] == type) out.push_back(e);
    return out;
  }
  PlayerInfo& Info() { return *PlayerInfo::GetOrCreate(); }

  std::optional<eng::Engine> engine;
  std::filesystem::path storeDir;
  std::vector<json> events;
  json lastLine;

 private:
  void Boot(const char* scene, std::vector<int> balances, std::uint32_t seed) {
    engine.emplace();
    eng::Random::InitState(seed);
    eng::Time::SetTimeScale(1);
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = scene;
    GameOptions::Current().balances = std::move(balances);
    eng::StateDump::StartInMemory();
    RegisterSaveStateDump();
    GameScenes::RegisterAll();
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
    Frames(3);  // boot, then the page's scene
  }
  void Shutdown() {
    eng::StateDump::Stop();
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::Time::SetTimeScale(1);
  }
};

}  // namespace lobby_test
