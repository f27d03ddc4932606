#pragma once
// A game process in miniature for the game-service tests (ProcessTest) with the shipped service
// catalogue and the front end (GPGSDemoScript) on the local provider.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/GameService.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/LocalGameService.h"
#include "tests/game/save/ProcessFixture.h"

namespace services_test {

namespace fs = std::filesystem;
using eng::PlayerPrefs;

class ServicesTest : public process_test::ProcessTest {
 protected:
  static constexpr int kSignInFrames = 200;  // the start-up signs in after 3 s
  static inline const eng::LocalDateTime kDay1 = kNow;

  ServicesTest() : ProcessTest("services") {}

  void SetUp() override {
    GameService::Activate(nullptr);
    ProcessTest::SetUp();
  }
  void TearDown() override {
    ProcessTest::TearDown();
    GameService::Activate(nullptr);
  }

  // The store and the engine, then the front end on a fresh local provider.
  void Boot() override {
    ProcessTest::Boot();
    if (HasFatalFailure()) return;
    service = std::make_shared<LocalGameService>(Catalog(), online);
    auto* go = eng::GameObject::Create("GPGSDemoScript");
    front = go->AddComponent<GPGSDemoScript>();
    front->adapter = service;
  }
  // The front end lets go of the provider as the engine goes; the provider goes with it.
  void Shutdown() override {
    front = nullptr;
    engine.reset();
    service.reset();
    ProcessTest::Shutdown();
  }
  void SignIn() { Frames(kSignInFrames); }

  int Logged(const std::string& text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const LogLine& l) { return l.text == text; }));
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

  bool online = true;  // what the next Boot's provider is
  std::shared_ptr<LocalGameService> service;
  GPGSDemoScript* front = nullptr;
};

}  // namespace services_test
