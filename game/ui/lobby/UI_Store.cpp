#include "game/ui/lobby/UI_Store.h"

#include <nlohmann/json.hpp>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/content/ConstValue.h"
#include "game/content/DataManager.h"
#include "game/content/GameMessages.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/IAPManager.h"
#include "game/services/RewardedVideoOffer.h"
#include "game/ui/lobby/GachaSystem.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/StorePopup.h"
#include "game/ui/play/GetItemDirection.h"

using LobbyUi::SetActive;

namespace {
constexpr float kBlackAlpha = 0.7f;  // the reveal's dimming
constexpr float kBlackFade = 0.2f;   // real seconds
constexpr const char* kReady = "00:00";

EWeapon Pick(const std::vector<EWeapon>& list) {
  return list.empty() ? EWeapon::SWORD_01
                      : list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

// ---- page life ----

void UI_Store::Awake() {
  const DataManager* dm = DataManager::Instance();
  for (int key = 0; key < static_cast<int>(EWeapon::END) && dm; ++key) {
    const EWeapon w = static_cast<EWeapon>(key);
    switch (dm->GetWeaponData(w).weaponClass) {
      case EObjectClass::C:
        cRankList.push_back(w);
        break;
      case EObjectClass::B:
        bRankList.push_back(w);
        break;
      case EObjectClass::A:
        aRankList.push_back(w);
        break;
      case EObjectClass::S:
        sRankList.push_back(w);
        break;
      default:
        break;  // NOBLE weapons are never drawn
    }
  }
  SetActive(gachaDirectionObj.get(), false);
  if (adOffer) adOffer->onReward = [this](int reward) { AdReward(reward); };
}

void UI_Store::OnEnable() {
  PurchaseProvider& iap = IAPManager::GetOrCreate()->provider();
  completedToken_ = iap.onPurchaseCompleted.Subscribe([this](const std::string& p) { PurchaseCompletedHandler(p); });
  failedToken_ = iap.onPurchaseFailed.Subscribe(
      [this](const std::string& p, EPurchaseFailure reason) { PurchaseFailedHandler(p, reason); });
  NoAdsCheck();
  DoubleCoinCheck();
  PackCheck();
  getWeaponList.clear();
  SetActive(gachaDirectionObj.get(), false);
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  if (player->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_DIAMOND) != kReady) {
    SetActive(freeDiaBtnObj.get(), false);
    SetActive(freeDiaCoolObj.get(), true);
    DiaAdButtonOff();
  }
  if (player->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_GOLDBOX) != kReady) {
    SetActive(freeGoldBoxBtnObj.get(), false);
    SetActive(freeGoldBoxCoolObj.get(), true);
    GoldBoxAdButtonOff();
  }
  if (player->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_EXPENSIVEGOLDBOX) != kReady) {
    SetActive(freeExpenGoldBoxBtnObj.get(), false);
    SetActive(freeExpenGoldBoxCoolObj.get(), true);
    ExpenGoldBoxAdButtonOff();
  }
  if (player->IsBuyStarterPack())
    for (auto& o : starterPacks) SetActive(o.get(), false);
  SetActive(tutorial2GaCha.get(), player->myData.isShowSecondTutorialsGacha);
}

void UI_Store::OnDisable() {
  if (IAPManager* m = IAPManager::Instance()) {
    m->provider().onPurchaseCompleted.Unsubscribe(completedToken_);
    m->provider().onPurchaseFailed.Unsubscribe(failedToken_);
  }
  completedToken_ = failedToken_ = 0;
}

int UI_Store::indexads() const { return adOffer ? adOffer->indexads : 0; }

void UI_Store::ShowTab(int index) {
  for (int i = 0; i < 3; ++i) {
    SetActive(tabPanels[static_cast<std::size_t>(i)].get(), i == index);
    LobbyUi::SetSprite(tabImages[static_cast<std::size_t>(i)].get(), i == index ? "ui/tab/0" : "ui/tab/1");
  }
}

// ---- openers ----

void UI_Store::Popup(std::string_view item, void (UI_Store::*action)(), bool purple) {
  const DataManager* dm = DataManager::Instance();
  if (!storePopup || !dm) return;
  eng::Ref<UI_Store> self = this;
  storePopup->SetPopup(dm->GetStoreInfo(item), [self, action] {
    if (self) (self.get()->*action)();
  });
  storePopup->Show();
  storePopup->ParticleStarOn();
  if (purple) storePopup->ParticleBgPurpleOn();
}

void UI_Store::WoodBox() { Popup("woodBox", &UI_Store::GoldGacha1000, false); }
void UI_Store::Wood10Box() { Popup("wood10Box", &UI_Store::GoldGacha10000, false); }
void UI_Store::SilverBox() { Popup("sliverBox", &UI_Store::GoldGacha5000Expensive, false); }
void UI_Store::Silver10Box() { Popup("sliver10Box", &UI_Store::GoldGacha50000Expensive, false); }
void UI_Store::GoldBox() { Popup("goldBox", &UI_Store::DiamondGachaOne, false); }
void UI_Store::Gold10Box() { Popup("gold10Box", &UI_Store::DiamondGachaEleven, false); }
void UI_Store::GoldSmall() { Popup("goldSmall", &UI_Store::BuyCoinSmall, false); }
void UI_Store::GoldMiddle() { Popup("goldMiddle", &UI_Store::BuyCoinMiddle, false); }
void UI_Store::GoldLarge() { Popup("goldLarge", &UI_Store::BuyCoinLarge, false); }
void UI_Store::BuyStarterPack() { Popup("package_starter", &UI_Store::CallPackStarter, true); }
void UI_Store::BuyKnightPack() { Popup("package_knight", &UI_Store::CallPackKnight, true); }
void UI_Store::BuyNoblePack() { Popup("package_noble", &UI_Store::CallPackNoble, true); }
void UI_Store::BuySuperNoblePack() { Popup("package_supernoble", &UI_Store::CallPackSuperNoble, true); }

// ---- paid boxes and the exchange ----

bool UI_Store::IsMoreHaveCoin(int needCoin) const {
  if (PlayerInfo::GetOrCreate()->myData.coin >= needCoin) return true;
  GameMessages::ShowCenterMessage("notEnoughMoney");
  return false;
}

bool UI_Store::IsMoreHaveDiamond(int needCoin) const {
  if (PlayerInfo::GetOrCreate()->myData.crystal >= needCoin) return true;
  GameMessages::ShowCenterMessage("notEnoughDiamond");
  return false;
}

void UI_Store::PaidBox(bool clickSound, bool diamonds, int price, ETable table, int count, std::string_view box) {
  if (clickSound) AudioManager::PlayButtonClick();
  if (diamonds ? !IsMoreHaveDiamond(price) : !IsMoreHaveCoin(price)) return;
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  if (diamonds)
    player->AddDiamond(-price, true, 0, kSpendDuration);
  else
    player->AddCoin(-price, true, 0, kSpendDuration);
  DrawBatch(table, count, box);
  LobbyUi::Sfx("ui_payment_cost");
}

void UI_Store::GoldGacha1000() { PaidBox(true, false, kWoodPrice, ETable::C_A, 1, "wood"); }
void UI_Store::GoldGacha10000() { PaidBox(true, false, kWood10Price, ETable::C_A, kBatch10, "wood10"); }
void UI_Store::GoldGacha5000Expensive() { PaidBox(true, false, kSilverPrice, ETable::B_S, 1, "silver"); }
void UI_Store::GoldGacha50000Expensive() { PaidBox(false, false, kSilver10Price, ETable::B_S, kBatch10, "silver10"); }
void UI_Store::DiamondGachaOne() { PaidBox(false, true, kGoldPrice, ETable::S, 1, "gold"); }
void UI_Store::DiamondGachaEleven() { PaidBox(false, true, kGold10Price, ETable::S, kBatch10, "gold10"); }

void UI_Store::BuyCoin(int price, int coins) {
  if (!IsMoreHaveDiamond(price)) return;
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  player->AddCoin(coins, true, delay, duration);
  player->AddDiamond(-price, true, 0, kSpendDuration);
  if (getItemDirectionManager) getItemDirectionManager->GetCoin();
  LobbyUi::Sfx("ui_payment_cost");
}

void UI_Store::BuyCoinSmall() { BuyCoin(kCoinSmallPrice, ConstValue::shopGetCoinSmall); }
void UI_Store::BuyCoinMiddle() { BuyCoin(kCoinMiddlePrice, ConstValue::shopGetCoinMiddle); }
void UI_Store::BuyCoinLarge() { BuyCoin(kCoinLargePrice, ConstValue::shopGetCoinLarge); }

void UI_Store::TutoGacha() {
  AudioManager::PlayButtonClick();
  if (!IsMoreHaveCoin(kWoodPrice)) return;
  PlayerInfo::GetOrCreate()->AddCoin(-kWoodPrice, true, 0, kSpendDuration);
  getWeaponList = {EWeapon::SWORD_01};
  InventoryManager::GetOrCreate()->AddNewWeapon(EWeapon::SWORD_01, 1);
  eng::StateDump::Event("gacha", {{"box", "tutorial"}, {"keys", {"SWORD_01"}}});
  LobbyHooks::Current().inventoryChanged.Emit();
  StartReveal(0);
  LobbyUi::Sfx("ui_payment_cost");
  if (gachaSystem) gachaSystem->SetWoodBox();
  SetActive(tutorial2GaCha.get(), false);
  LobbyHooks::Current().boxOpened.Emit();
}

// ---- draws ----

EWeapon UI_Store::GetRandomWeapon_C_A() const {
  const float r = eng::Random::Range(0.f, 100.f);
  if (r <= 4.5f) return Pick(aRankList);
  if (r <= 30.f) return Pick(bRankList);
  return Pick(cRankList);
}

EWeapon UI_Store::GetRandomWeapon_B_S() const {
  const float r = eng::Random::Range(0.f, 100.f);
  if (r <= 3.f) return Pick(sRankList);
  if (r <= 35.f) return Pick(aRankList);
  return Pick(bRankList);
}

EWeapon UI_Store::GetRandomWeapon_S() const { return Pick(sRankList); }

void UI_Store::DrawBatch(ETable table, int count, std::string_view box) {
  getWeaponList.clear();
  for (int i = 0; i < count; ++i)
    getWeaponList.push_back(table == ETable::C_A   ? GetRandomWeapon_C_A()
                            : table == ETable::B_S ? GetRandomWeapon_B_S()
                                                   : GetRandomWeapon_S());
  InventoryManager* inv = InventoryManager::GetOrCreate();
  nlohmann::json keys = nlohmann::json::array();
  for (EWeapon w : getWeaponList) {
    inv->AddNewWeapon(w, 1);  // each copy is saved before the reveal shows it
    keys.push_back(ToString(w));
  }
  eng::StateDump::Event("gacha", {{"box", box}, {"keys", keys}});
  LobbyHooks::Current().inventoryChanged.Emit();
  StartReveal(0);
  if (table == ETable::S)
    if (GPGSDemoScript* services = GPGSDemoScript::Instance()) services->postLegendaryAch();
  if (!gachaSystem) return;
  if (box.starts_with("wood") || box.starts_with("freeWood"))
    gachaSystem->SetWoodBox();
  else if (box.starts_with("silver") || box.starts_with("freeSilver"))
    gachaSystem->SetSilverBox();
  else
    gachaSystem->SetGoldBox();
}

void UI_Store::GetWeaponNORMAL_EPIC(int count) { DrawBatch(ETable::C_A, count, "wood"); }
void UI_Store::GetWeaponEPIC_UNIQUE(int count) { DrawBatch(ETable::B_S, count, "silver"); }
void UI_Store::GetWeaponLEGENDARY(int count) { DrawBatch(ETable::S, count, "gold"); }

// ---- free rewards ----

void UI_Store::ShowADSDiamond() {
  if (PlayerInfo::GetOrCreate()->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_DIAMOND) != kReady) return;
  if (adOffer) adOffer->Request(kAdDiamond);
}

void UI_Store::ShowADSGoldBox() {
  if (PlayerInfo::GetOrCreate()->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_GOLDBOX) != kReady) return;
  if (adOffer) adOffer->Request(kAdWoodBox);
}

void UI_Store::ShowADSExpensiveGoldBox() {
  if (PlayerInfo::GetOrCreate()->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_EXPENSIVEGOLDBOX) != kReady) return;
  if (adOffer) adOffer->Request(kAdSilverBox);
}

void UI_Store::AdReward(int reward) {
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  // Each reward starts its cool-down before it pays, so the save that pays it carries both.
  switch (reward) {
    case kAdDiamond:
      SetActive(freeDiaBtnObj.get(), false);
      SetActive(freeDiaCoolObj.get(), true);
      player->ShowAdsDiamondRewardVideo(ERewardVideo::FREE_DIAMOND, kFreeDiamondCool);
      player->AddDiamond(kFreeDiamonds, true, delay, duration);
      if (getItemDirectionManager) getItemDirectionManager->GetDiamond();
      DiaAdButtonOff();
      break;
    case kAdWoodBox:
      SetActive(freeGoldBoxBtnObj.get(), false);
      SetActive(freeGoldBoxCoolObj.get(), true);
      player->ShowAdsDiamondRewardVideo(ERewardVideo::FREE_GOLDBOX, kFreeWoodCool);
      DrawBatch(ETable::C_A, kFreeWoodCount, "freeWood");
      GoldBoxAdButtonOff();
      break;
    case kAdSilverBox:
      SetActive(freeExpenGoldBoxBtnObj.get(), false);
      SetActive(freeExpenGoldBoxCoolObj.get(), true);
      player->ShowAdsDiamondRewardVideo(ERewardVideo::FREE_EXPENSIVEGOLDBOX, kFreeSilverCool);
      DrawBatch(ETable::B_S, kFreeSilverCount, "freeSilver");
      ExpenGoldBoxAdButtonOff();
      break;
    default:
      break;
  }
  if (adOffer) adOffer->indexads = 0;
}

namespace {
void Enable(eng::Button* b, bool on) {
  if (b) b->SetInteractable(on);
}
}  // namespace

void UI_Store::DiaAdButtonOn() { Enable(freeDiaBtn.get(), true); }
void UI_Store::DiaAdButtonOff() { Enable(freeDiaBtn.get(), false); }
void UI_Store::GoldBoxAdButtonOn() { Enable(freeGoldBtn.get(), true); }
void UI_Store::GoldBoxAdButtonOff() { Enable(freeGoldBtn.get(), false); }
void UI_Store::ExpenGoldBoxAdButtonOn() { Enable(freeExpenGoldBtn.get(), true); }
void UI_Store::ExpenGoldBoxAdButtonOff() { Enable(freeExpenGoldBtn.get(), false); }

// ---- the reveal ----

void UI_Store::StartReveal(float startDelay) {
  if (gachaSystem) gachaSystem->revealTotal = static_cast<int>(getWeaponList.size());
  StartSequence("WeaponGetDirection", WeaponGetDirection(startDelay));
}

eng::Sequence UI_Store::WeaponGetDirection(float startDelay) {
  if (startDelay != 0) co_await eng::wait::Realtime(startDelay);
  if (gachaSystem) gachaSystem->revealTotal = static_cast<int>(getWeaponList.size());
  SetActive(gachaDirectionObj.get(), true);
  if (gachaSystem) gachaSystem->gameObject()->SetActive(true);
  if (blackImage) {
    blackImage->SetColor({0, 0, 0, 0});
    eng::UiTweens::Fade(blackImage.get(), kBlackAlpha, kBlackFade).SetUpdate(true);
  }
}

void UI_Store::ShowNext() {
  if (!getWeaponList.empty()) {
    if (gachaSystem) gachaSystem->ShowNextWeapon(getWeaponList.front());
    getWeaponList.erase(getWeaponList.begin());
    LobbyUi::Sfx("ui_gacha_next_weapon");
    return;
  }
  if (gachaSystem) gachaSystem->gameObject()->SetActive(false);
  LobbyUi::Sfx("ui_popup_close");
  GachaOk();
  if (PlayerInfo::GetOrCreate()->myData.isShowSecondTutorialsGoInventory) LobbyHooks::Current().goInventoryStart.Emit();
}

void UI_Store::GachaOk() { SetActive(gachaDirectionObj.get(), false); }

void UI_Store::ScrollBlock(bool block) { LobbyHooks::Current().scrollBlock.Emit(block); }
