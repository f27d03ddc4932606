#pragma once
// The play scene as the program builds it (boot, then play), headless with a fixed dt and seed,
// driven through the named controls of its screen: the path a finger takes through the event
// system. Also the helpers the screen's scenario tests share: seconds of frames, taps, waiting for
// the run to start, and losing the last heart as a building coming down on the hero does. A test
// that reads the state dump frame by frame sets `readDump`: each frame's line is then `lastLine`
// and its events are added to `events`.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "game/i18n/LanguageManager.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/RunState.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/play/UIGameManager.h"

namespace play_screen_test {

class PlaySceneTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  // `prepare` runs on the save state before the first scene is built (ad removal, a cleared game...).
  void Start(int stage, const char* ads = "ready", const std::function<void(PlayerInfo&)>& prepare = {}) {
    Boot("play", stage, ads, 11, prepare);
    Frames(2);  // boot, then the play scene
  }
  // The set-up the program makes (a scratch save, the engine, the seed, the art, the options, the
  // state dump), then the boot scene, which goes on to `scene`.
  void Boot(const char* scene, int stage, const char* ads, std::uint32_t seed,
            const std::function<void(PlayerInfo&)>& prepare = {}) {
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
    eng::Random::InitState(seed);
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = scene;
    GameOptions::Current().stage = stage;
    GameOptions::Current().stageGiven = true;
    GameOptions::Current().ads = ads;
    eng::StateDump::StartInMemory();
    GameScenes::RegisterAll();
    if (prepare) prepare(*PlayerInfo::GetOrCreate());
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
  }
  void TearDown() override {
    LanguageManager::ClearForcedLanguage();
    eng::StateDump::Stop();
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::PlayerPrefs::Close();
    eng::Time::SetTimeScale(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kDt))); }
  // Runs frames until `pred` holds (at most `maxSeconds`); whether it came.
  bool Until(const std::function<bool()>& pred, double maxSeconds = 30) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kDt) && !pred(); ++i) Step();
    return pred();
  }
  // A press of one frame, then the release.
  void Tap(const char* control) {
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
  void Key(const char* key) {
    eng::Input::InjectKey(key, true);
    Frames(1);
    eng::Input::InjectKey(key, false);
    Frames(1);
  }
  void UntilRunStarts() {
    ASSERT_TRUE(Until([] { return GameManager::Instance() && GameManager::Instance()->IsGameStart(); }, 10));
    Frames(30);  // the touch block lifts as the run starts
  }
  // The last heart goes: what a building landing on the hero raises.
  void LoseLastHeart() {
    RunState::Current().characterHp = 1;
    PlayEvents::Current().heroHit.Emit();
  }
  static UIGameManager& Ui() { return *UIGameManager::Instance(); }
  static bool Shown(const eng::Ref<eng::GameObject>& g) { return g && g->activeInHierarchy(); }

  std::optional<eng::Engine> engine;
  bool readDump = false;
  std::vector<nlohmann::json> events;  // with readDump: every event of the dump, in order
  nlohmann::json lastLine;             // with readDump: the state dump of the last frame

 private:
  void Step() {
    engine->Tick(kDt);
    if (!readDump) return;
    lastLine = eng::StateDump::Line();
    for (const nlohmann::json& e : lastLine["events"]) events.push_back(e);
  }
};

}  // namespace play_screen_test
