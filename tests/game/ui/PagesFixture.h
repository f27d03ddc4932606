#pragma once
// The store and weapon pages as a player meets them: the pages' small scene (PagesScene) on a
// preference store in a scratch folder that outlives restarts, the shipped content and art, the
// English dictionary, a fixed local clock, the local advertising and sandbox purchasing providers,
// and the centred messages collected. Controls are pressed by name, through the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/StateDump.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteAtlas.h"
#include "game/content/GameMessages.h"
#include "game/i18n/LanguageManager.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyData.h"
#include "game/save/MyInventoryData.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/PagesScene.h"
#include "game/services/ADManager.h"
#include "game/services/IAPManager.h"
#include "game/services/LocalAdProvider.h"
#include "game/services/LocalAdScreen.h"
#include "game/services/LocalPurchaseDialog.h"
#include "game/services/LocalPurchaseProvider.h"
#include "game/ui/lobby/UI_Inventory.h"
#include "game/ui/lobby/UI_Store.h"
#include "tests/game/save/SaveFixture.h"

namespace pages_test {

class PagesTest : public save_test::SaveTest {
 protected:
  static constexpr std::uint32_t kSeed = 1234;
  static constexpr int kAdFrames = 5 * 60 + 10;  // past a five-second rewarded video

  void SetUp() override {
    SaveTest::SetUp();
    if (eng::SpriteAtlas::Main().assetDir() != SF_ASSET_DIR) eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    messageToken_ = GameMessages::CenterMessage().Subscribe([this](const std::string& m) { messages.push_back(m); });
    eng::Random::InitState(kSeed);
    eng::StateDump::StartInMemory();
    dumped.clear();
    messages.clear();
    Open();
  }
  void TearDown() override {
    eng::StateDump::Stop();
    GameMessages::CenterMessage().Unsubscribe(messageToken_);
    SaveTest::TearDown();
  }

  // The game's singletons and the pages' scene, the store page in front unless asked otherwise.
  void Open() {
    auto* lm = eng::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>(tables.dictionary);
    lm->mode = LanguageManager::Mode::MANUAL;
    lm->language = SystemLanguage::English;
    PlayerInfo::GetOrCreate();
    InventoryManager::GetOrCreate();
    ADManager::GetOrCreate();
    sandbox = dynamic_cast<LocalPurchaseProvider*>(&IAPManager::GetOrCreate()->provider());
    ASSERT_NE(sandbox, nullptr);
    sandbox->answer = answer;
    PagesScene::Build(storeFirst);
    store = eng::GameObject::Find("StorePage") ? eng::GameObject::Find("StorePage")->GetComponent<UI_Store>() : nullptr;
    inventory = UI_Inventory::Instance();
    Frames(1);
  }
  // Quits cleanly and starts again on the same store.
  void Reopen() {
    Restart();
    Open();
  }

  void Tap(std::string_view control) {
    ASSERT_TRUE(eng::Input::HasControl(control)) << "no control " << control;
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
  // Watches a rewarded video to its end.
  void WatchAd() { Frames(kAdFrames); }
  static bool AdShowing() { return LocalAdScreen::Instance() && LocalAdScreen::Instance()->IsShowing(); }

  static PlayerInfo& Player() { return *PlayerInfo::GetOrCreate(); }
  static InventoryManager& Inv() { return *InventoryManager::GetOrCreate(); }
  static MyWeaponData& Weapon(EWeapon key) { return *Inv().GetWeaponData(key); }
  static void SetBalance(int coins, int diamonds) {
    Player().myData.coin = coins;
    Player().myData.crystal = diamonds;
    Player().SaveData();
  }
  static int TotalCopies() {
    int n = 0;
    for (const auto& [k, w] : Inv().myWeaponDataDic) n += w->IsHave ? w->HaveCount : 0;
    return n;
  }
  // The events of one type the dump has collected since the last call.
  std::vector<nlohmann::json> Events(std::string_view type) {
    const nlohmann::json line = eng::StateDump::Line();
    for (const auto& e : line["events"]) dumped.push_back(e);
    std::vector<nlohmann::json> out;
    for (const auto& e : dumped)
      if (e["type"] == type) out.push_back(e);
    return out;
  }
  // What a process killed now would find: the records committed to the store file.
  std::optional<MyData> SavedRecord() const {
    const auto text = OnDisk("MyData");
    return text ? MyData::FromBase64(*text) : std::nullopt;
  }
  std::optional<MyInventoryData> SavedInventory() const {
    const auto text = OnDisk("INVENTORY");
    return text ? MyInventoryData::FromJson(*text) : std::nullopt;
  }
  static int SavedCopies(const MyInventoryData& d, EWeapon key) {
    for (const auto& w : d.myWeaponDataList)
      if (w->baseData.weaponKey == key) return w->HaveCount;
    return -1;
  }

  bool storeFirst = true;
  LocalPurchaseProvider::EAnswer answer = LocalPurchaseProvider::EAnswer::Approve;
  LocalPurchaseProvider* sandbox = nullptr;
  UI_Store* store = nullptr;
  UI_Inventory* inventory = nullptr;
  std::vector<std::string> messages;  // centred messages (their dictionary keys)
  std::vector<nlohmann::json> dumped;

 private:
  eng::Event<const std::string&>::Token messageToken_ = 0;
};

}  // namespace pages_test
