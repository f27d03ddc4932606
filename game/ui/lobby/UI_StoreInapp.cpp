// UI_Store's in-app products: the buy operations, the purchase and restore answers, and the grants
// of the product table.
#include <nlohmann/json.hpp>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Button.h"
#include "game/content/GameMessages.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"
#include "game/services/ADManager.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/IAPManager.h"
#include "game/ui/lobby/GachaSystem.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/UI_Store.h"
#include "game/ui/play/GetItemDirection.h"

namespace {

struct PackGrantInfo {
  EStorePack pack;
  int coins, diamonds, weapons;
};
constexpr PackGrantInfo kStarter{EStorePack::STARTER, 50000, 50, 3};
constexpr PackGrantInfo kKnight{EStorePack::KNIGHT, 75000, 150, 6};
constexpr PackGrantInfo kNoble{EStorePack::NOBLE, 100000, 250, 8};
constexpr PackGrantInfo kSuperNoble{EStorePack::SUPERNOBLE, 250000, 750, 20};

void Report(const std::string& product, std::string_view result) {
  eng::StateDump::Event("purchase", {{"product", product}, {"result", result}});
}

}  // namespace

void UI_Store::BuyProduct(std::string_view product) {
  IAPManager::GetOrCreate()->provider().InitiatePurchase(std::string(product));
}

void UI_Store::BuyDiamondSmall() { BuyProduct("stormfang_diamond_small"); }
void UI_Store::BuyDiamondMiddle() { BuyProduct("stormfang_diamond_middle"); }
void UI_Store::BuyDiamondLarge() { BuyProduct("stormfang_diamond_large"); }
void UI_Store::BuyDiamondLarge2() { BuyProduct("stormfang_diamond_2800"); }
void UI_Store::BuyDiamondLarge3() { BuyProduct("stormfang_diamond_6000"); }
void UI_Store::CallPackStarter() { BuyProduct("stormfang_pack_starter"); }
void UI_Store::CallPackKnight() { BuyProduct("stormfang_pack_knight"); }
void UI_Store::CallPackNoble() { BuyProduct("stormfang_pack_noble"); }
void UI_Store::CallPackSuperNoble() { BuyProduct("stormfang_pack_supernoble"); }
void UI_Store::BuyNoADS() { BuyProduct("stormfang_noads"); }
void UI_Store::BuyCoinDouble() { BuyProduct("stormfang_coinx2"); }
void UI_Store::Restore() { IAPManager::GetOrCreate()->provider().RestorePurchases(); }

void UI_Store::PurchaseCompletedHandler(const std::string& product) {
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  if (product == "stormfang_diamond_small") {
    BuyDiamondSmallSuccess();
  } else if (product == "stormfang_diamond_middle") {
    BuyDiamondMiddleSuccess();
  } else if (product == "stormfang_diamond_large") {
    BuyDiamondLargeSuccess();
  } else if (product == "stormfang_diamond_2800") {
    BuyDiamondLargeSuccess2();
  } else if (product == "stormfang_diamond_6000") {
    BuyDiamondLargeSuccess3();
  } else if (product == "stormfang_pack_starter" || product == "stormfang_pack_knight" ||
             product == "stormfang_pack_noble" || product == "stormfang_pack_supernoble") {
    const EStorePack pack = product == "stormfang_pack_starter"  ? EStorePack::STARTER
                            : product == "stormfang_pack_knight" ? EStorePack::KNIGHT
                            : product == "stormfang_pack_noble"  ? EStorePack::NOBLE
                                                                 : EStorePack::SUPERNOBLE;
    if (player->IsBoughtPackge(pack)) {
      Report(product, "alreadyGranted");
      return;
    }
    if (pack == EStorePack::STARTER) BuyStarterPackSuccess();
    if (pack == EStorePack::KNIGHT) BuyKnightPackSuccess();
    if (pack == EStorePack::NOBLE) BuyNoblePackSuccess();
    if (pack == EStorePack::SUPERNOBLE) BuySuperNoblePackSuccess();
  } else if (product == "stormfang_noads") {
    ADManager::GetOrCreate()->provider().RemoveAds();
    if (player->myData.isRemoveADS) {
      Report(product, "alreadyGranted");
      return;
    }
    player->myData.isRemoveADS = true;
    player->SaveData();
    NoAdsCheck();
  } else if (product == "stormfang_coinx2") {
    if (player->myData.isDoubleCoin) {
      Report(product, "alreadyGranted");
      return;
    }
    player->myData.isDoubleCoin = true;
    player->SaveData();
    DoubleCoinCheck();
  } else {
    return;  // a product the table does not hold is ignored
  }
  Report(product, "granted");
}

void UI_Store::PurchaseFailedHandler(const std::string& product, EPurchaseFailure reason) {
  eng::Log::Info("The purchase of product " + product + " has failed.");
  Report(product, ToString(reason));
  // Backing out of the confirmation is the player's own choice: nothing to report to them.
  if (reason == EPurchaseFailure::AlreadyOwned)
    GameMessages::ShowCenterMessage("ui_purchaseOwned");
  else if (reason != EPurchaseFailure::UserCancelled)
    GameMessages::ShowCenterMessage("ui_purchaseFailed");
}

void UI_Store::DiamondBundle(int diamonds) {
  PlayerInfo::GetOrCreate()->AddDiamond(diamonds, true, delay, duration);
  BuyDiamondSuccess();
}

void UI_Store::BuyDiamondSmallSuccess() { DiamondBundle(250); }
void UI_Store::BuyDiamondMiddleSuccess() { DiamondBundle(550); }
void UI_Store::BuyDiamondLargeSuccess() { DiamondBundle(1200); }
void UI_Store::BuyDiamondLargeSuccess2() { DiamondBundle(2800); }
void UI_Store::BuyDiamondLargeSuccess3() { DiamondBundle(6000); }

void UI_Store::BuyDiamondSuccess() {
  if (getItemDirectionManager) getItemDirectionManager->GetDiamond();
}

bool UI_Store::PackGrant(EStorePack pack, int coins, int diamonds, int weapons, std::string_view box) {
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  if (player->IsBoughtPackge(pack)) return false;
  // The bought flag is written first so that the grant's own saves carry it: a pack is never on
  // the disk as granted but not bought, or bought but not granted.
  player->BuyPackge(pack);
  player->AddCoin(coins, true, delay, duration);
  player->AddDiamond(diamonds, true, delay, duration);
  if (getItemDirectionManager) {
    getItemDirectionManager->GetCoin();
    getItemDirectionManager->GetDiamond();
  }
  if (pack != EStorePack::NOBLE && gachaSystem) gachaSystem->SetGoldBox();
  // Only this pack's draws are added: weapons still waiting in the list were added when won.
  InventoryManager* inv = InventoryManager::GetOrCreate();
  nlohmann::json keys = nlohmann::json::array();
  for (int i = 0; i < weapons; ++i) {
    const EWeapon w = GetRandomWeapon_S();
    getWeaponList.push_back(w);
    inv->AddNewWeapon(w, 1);
    keys.push_back(ToString(w));
  }
  eng::StateDump::Event("gacha", {{"box", box}, {"keys", keys}});
  LobbyHooks::Current().inventoryChanged.Emit();
  PackCheck();
  return true;
}

void UI_Store::BuyStarterPackSuccess() {
  if (!PackGrant(kStarter.pack, kStarter.coins, kStarter.diamonds, kStarter.weapons, "pack_starter")) return;
  StartReveal(kPackRevealDelay);
  if (GPGSDemoScript* s = GPGSDemoScript::Instance()) s->postLegendaryAch();
}

void UI_Store::BuyKnightPackSuccess() {
  if (!PackGrant(kKnight.pack, kKnight.coins, kKnight.diamonds, kKnight.weapons, "pack_knight")) return;
  StartReveal(kPackRevealDelay);
  if (GPGSDemoScript* s = GPGSDemoScript::Instance()) s->postLegendaryAch();
}

void UI_Store::BuyNoblePackSuccess() {
  if (!PackGrant(kNoble.pack, kNoble.coins, kNoble.diamonds, kNoble.weapons, "pack_noble")) return;
  StartReveal(kPackRevealDelay);
  if (GPGSDemoScript* s = GPGSDemoScript::Instance()) s->postLegendaryAch();
}

void UI_Store::BuySuperNoblePackSuccess() {
  if (!PackGrant(kSuperNoble.pack, kSuperNoble.coins, kSuperNoble.diamonds, kSuperNoble.weapons, "pack_supernoble"))
    return;
  StartSequence("SuperNoblePackPetGetDirection", SuperNoblePackPetGetDirection(kPackRevealDelay));
  if (GPGSDemoScript* s = GPGSDemoScript::Instance()) s->postLegendaryAch();
}

eng::Sequence UI_Store::SuperNoblePackPetGetDirection(float time) {
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  bool full = true;
  for (int p = static_cast<int>(EPet::DRAGON); p <= static_cast<int>(EPet::ANGELCAT); ++p)
    full = full && player->IsHavePet(static_cast<EPet>(p));
  // Without the pets page's free hatch the pet is paid as for a player who owns every pet. Either
  // way what is paid now is saved now; only the showing waits.
  const bool hatch = !full && onFreePetHatch && gachaPetObj;
  if (!hatch) player->AddDiamond(kFullPetsDiamonds, true, 0, kSpendDuration);
  if (time != 0) co_await eng::wait::Seconds(time);
  if (hatch) {
    gachaPetObj->SetActive(true);
    onFreePetHatch();
    eng::Ref<eng::GameObject> pet = gachaPetObj;
    co_await eng::wait::Until([pet] { return !pet || !pet->activeSelf(); });
  } else {
    LobbyUi::SetActive(gachaPetObj.get(), false);
  }
  StartReveal(0.5f);
}

// ---- sold-out states ----

void UI_Store::SetOneTime(const OneTime& item, bool soldOut) {
  LobbyUi::SetActive(item.btn.get(), !soldOut);
  LobbyUi::SetActive(item.soldout.get(), soldOut);
  if (item.card) item.card->SetInteractable(!soldOut);
}

void UI_Store::NoAdsCheck() {
  const bool removed =
      PlayerInfo::GetOrCreate()->myData.isRemoveADS || ADManager::GetOrCreate()->provider().AdsRemoved();
  SetOneTime(noAds, removed);
}

void UI_Store::DoubleCoinCheck() { SetOneTime(coinDouble, PlayerInfo::GetOrCreate()->myData.isDoubleCoin); }

void UI_Store::PackCheck() {
  const PlayerInfo* player = PlayerInfo::GetOrCreate();
  SetOneTime(packKnight, player->IsBoughtPackge(EStorePack::KNIGHT));
  SetOneTime(packStarter, player->IsBoughtPackge(EStorePack::STARTER));
  SetOneTime(packNoble, player->IsBoughtPackge(EStorePack::NOBLE));
  SetOneTime(packSuperNoble, player->IsBoughtPackge(EStorePack::SUPERNOBLE));
}
