#pragma once
// The game started as the program starts it (boot, then the scene the options name), headless with
// a fixed dt and seed, over a preference store in a scratch folder that outlives "restarts" of the
// program. Lobby scenarios press the lobby's named controls and drag the pointer the way a finger
// does (canvas units, y up from the bottom-left).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "game/i18n/LanguageManager.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/lobby/UIMainManager.h"

namespace lobby_test {

namespace fs = std::filesystem;

// The lobby of the running scene.
inline UIMainManager& Ui() { return *UIMainManager::Instance(); }

class LobbyTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  static constexpr int kSettle = 90;  // frames until the lobby's first frames have run and the covers are gone

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stormfang-lobby-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    Quit();
    LanguageManager::ClearForcedLanguage();
    eng::Time::SetTimeScale(1);
    fs::remove_all(dir);
  }

  // Starts the program in `scene` ("boot", "lobby", "play") on the store in `dir`.
  void Launch(const std::string& scene = "lobby") {
    ASSERT_TRUE(eng::PlayerPrefs::Open(dir));
    engine.emplace();
    eng::Random::InitState(7);
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    eng::Resources::SetAssetDir(SF_ASSET_DIR);
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = scene;
    GameScenes::RegisterAll();
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
  }
  // Launches the lobby and lets its first frames run.
  void Lobby() {
    Launch("lobby");
    Frames(kSettle);
    ASSERT_TRUE(UIMainManager::Instance());
  }
  void Quit() {
    if (!engine) return;
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::PlayerPrefs::Close();
  }
  void Restart() {
    Quit();
    Lobby();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(kDt);
  }
  std::string SceneName() const {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }

  // Presses a control for one frame and lets go.
  void Tap(const char* control) {
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
  bool HasControl(const char* control) const { return eng::Input::HasControl(control); }
  // A finger put down at `from`, moved in equal steps to `to` over `frames` frames, then lifted.
  void Drag(eng::Vec2 from, eng::Vec2 to, int frames) {
    eng::Input::InjectPointer(0, eng::EPointerPhase::Down, from);
    Frames(1);
    for (int k = 1; k <= frames; ++k) {
      eng::Input::InjectPointer(0, eng::EPointerPhase::Move,
                                eng::Vec2::Lerp(from, to, static_cast<float>(k) / static_cast<float>(frames)));
      Frames(1);
    }
    eng::Input::InjectPointer(0, eng::EPointerPhase::Up, to);
    Frames(1);
  }
  // A horizontal drag across the middle of the screen (over the hero's page area), `dx` to the right.
  void DragAcross(float dx, int frames) { Drag({621 - dx / 2, 1300}, {621 + dx / 2, 1300}, frames); }

  // The centre of a named node in canvas units (y up), as a finger would aim at it.
  static eng::Vec2 CentreOf(const char* node) {
    eng::GameObject* g = eng::GameObject::Find(node);
    if (!g) return {-1000, -1000};
    const eng::Rect r = eng::RectTransform::Of(g)->WorldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  static bool Shown(const char* node) {
    eng::GameObject* g = eng::GameObject::Find(node);  // finds active objects only
    return g && g->activeInHierarchy();
  }
  static MyData& Save() { return PlayerInfo::GetOrCreate()->myData; }
  // Presses and releases a key for one frame each.
  void Key(const char* name) {
    eng::Input::InjectKey(name, true);
    Frames(1);
    eng::Input::InjectKey(name, false);
    Frames(1);
  }

  fs::path dir;
  std::optional<eng::Engine> engine;
};

}  // namespace lobby_test
