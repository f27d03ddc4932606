#pragma once
// A game process in miniature for the game-service tests: a preference store in a scratch folder
// that outlives "restarts", an Engine, the shipped service catalogue, the front end
// (GPGSDemoScript) on the local provider, a fixed local clock, and the debug log's lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/GameService.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/LocalGameService.h"

namespace services_test {

namespace fs = std::filesystem;
using eng::PlayerPrefs;

class ServicesTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  static constexpr int kSignInFrames = 200;  // the start-up signs in after 3 s

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stormfang-services-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    logToken_ = eng::Log::OnLine().Subscribe([this](eng::ELogLevel, const std::string& text) { log.push_back(text); });
    eng::LocalDateTime::SetNowForTests(kDay1);
    GameService::Activate(nullptr);
    Boot();
  }
  void TearDown() override {
    Shutdown();
    GameService::Activate(nullptr);
    eng::LocalDateTime::SetNowForTests(std::nullopt);
    eng::Log::OnLine().Unsubscribe(logToken_);
    eng::Time::SetTimeScale(1);
    fs::remove_all(dir);
  }

  // Starts the process: the store, the engine and the front end on a fresh local provider.
  void Boot() {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    engine.emplace();
    service = std::make_shared<LocalGameService>(Catalog(), online);
    auto* go = eng::GameObject::Create("GPGSDemoScript");
    front = go->AddComponent<GPGSDemoScript>();
    front->adapter = service;
  }
  void Shutdown() {
    front = nullptr;
    engine.reset();
    service.reset();
    eng::SceneManager::ClearScenes();
    PlayerPrefs::Close();
  }
  void Restart() {
    Shutdown();
    Boot();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(kDt);
  }
  void SignIn() { Frames(kSignInFrames); }

  int Logged(const std::string& text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l == text; }));
  }
  std::vector<std::int64_t> Scores() const {
    std::vector<std::int64_t> out;
    for (const auto& e : service->Board(GPGSIds::leaderboard_best_score)) out.push_back(e.score);
    return out;
  }
  bool Unlocked(std::string_view id) const { return service->Achievement(id).unlocked.has_value(); }

  static const GameServiceCatalog& Catalog() {
    static const GameServiceCatalog c = GameServiceCatalog::Load(SF_CONTENT_DIR);
    return c;
  }

  static inline const eng::LocalDateTime kDay1 = eng::LocalDateTime::FromUtc(2024, 5, 1, 12, 0, 0);

  fs::path dir;
  bool online = true;  // what the next Boot's provider is
  std::optional<eng::Engine> engine;
  std::shared_ptr<LocalGameService> service;
  GPGSDemoScript* front = nullptr;
  std::vector<std::string> log;

 private:
  eng::Event<eng::ELogLevel, const std::string&>::Token logToken_ = 0;
};

}  // namespace services_test
