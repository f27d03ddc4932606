#include "game/scenes/AutoLobbyBot.h"

#include <array>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/ConstValue.h"
#include "game/content/EnumText.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyInventoryData.h"
#include "game/save/MyWeaponData.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/AutoPlayRecord.h"
#include "game/scenes/GameOptions.h"
#include "game/ui/lobby/EquipmentSlot.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/lobby/UIMainManager.h"
#include "game/ui/lobby/UI_Inventory.h"
#include "game/ui/lobby/UI_Store.h"

namespace autolobby {

// The page buttons along the lobby's bottom, pages 0..4.
constexpr std::array<const char*, UIMainManager::kPageCount> kPageControls{"pageWeapon", "pageCostume", "pageHome",
                                                                           "pagePet", "pageShop"};
constexpr int kWeaponPage = 0;
constexpr int kStagePopupStages = 6;  // "stage0" .. "stage5"

// The spending controls of the weapon page and the store, and what the store asks for a box.
constexpr const char* kUpgradeControl = "infoUpgrade";  // the weapon page's panel: the equipped weapon
constexpr const char* kWoodBoxControl = "woodBox";
constexpr const char* kSilverBoxControl = "silverBox";
constexpr const char* kGoldBoxControl = "goldBox";
constexpr int kWoodBoxCoins = UI_Store::kWoodPrice;
constexpr int kSilverBoxCoins = UI_Store::kSilverPrice;
constexpr int kGoldBoxDiamonds = UI_Store::kGoldPrice;

// A cover of FrontUI is up: no finger reaches the lobby.
bool Covered() {
  const FrontUI* front = FrontUI::Instance();
  if (!front) return false;
  const bool startCover =
      front->gamestartLoadingGroup && front->gamestartLoadingGroup->gameObject()->activeInHierarchy();
  return startCover || front->IsLoadingShown();
}

int Coins() { return PlayerInfo::GetOrCreate()->myData.coin; }
int Diamonds() { return PlayerInfo::GetOrCreate()->myData.crystal; }

const MyWeaponData* Equipped() {
  const InventoryManager* inv = InventoryManager::GetOrCreate();
  return inv->myData ? inv->GetWeaponData(inv->myData->selectWeaponKey) : nullptr;
}

// The owned weapon that strikes hardest, when it strikes harder than the equipped one.
const MyWeaponData* StrongerOwned() {
  const MyWeaponData* equipped = Equipped();
  if (!equipped) return nullptr;
  const MyWeaponData* best = nullptr;
  for (const auto& [key, w] : InventoryManager::GetOrCreate()->myWeaponDataDic)
    if (w && w->IsHave && w->Level > 0 && w->Damage() > (best ? best : equipped)->Damage()) best = w.get();
  return best;
}

// The upgrade of this weapon is open and paid for.
bool Upgradable(const MyWeaponData* w) {
  return w && w->IsHave && w->Level > 0 && w->Level < ConstValue::weaponMaxLevel &&
         w->HaveCount >= w->NextNeedCount() && Coins() >= w->needCoin();
}

// The upgrade of the equipped weapon is open and paid for.
bool UpgradeAffordable() { return Upgradable(Equipped()); }

// Weapons whose popup the bot opened for an upgrade in this lobby visit: each is opened once, so a
// popup that refuses the upgrade cannot hold the bot in the lobby.
std::set<const MyWeaponData*>& OpenedForUpgrade() {
  static std::set<const MyWeaponData*> opened;
  return opened;
}

// An owned weapon other than the equipped one whose upgrade is paid for: every level of every
// weapon adds to the inventory bonus that the equipped weapon strikes with.
const MyWeaponData* UpgradableOther() {
  const MyWeaponData* equipped = Equipped();
  for (const auto& [key, w] : InventoryManager::GetOrCreate()->myWeaponDataDic)
    if (w.get() != equipped && !OpenedForUpgrade().contains(w.get()) && Upgradable(w.get())) return w.get();
  return nullptr;
}

std::string SlotOf(const MyWeaponData* w) {
  return w ? std::string(EquipmentSlot::kControlPrefix) + std::string(ToString(w->baseData.weaponKey)) : std::string();
}

// The weapon page's slot of that weapon: it opens the weapon's popup, whose "popupEquip" equips it.
std::string StrongerSlot() { return SlotOf(StrongerOwned()); }
std::string UpgradableSlot() {
  const MyWeaponData* w = UpgradableOther();
  if (w) OpenedForUpgrade().insert(w);
  return SlotOf(w);
}

// The weapon the open popup shows can be upgraded now.
bool PopupUpgradable() {
  const UI_Inventory* inventory = UI_Inventory::Instance();
  return inventory && Upgradable(inventory->mySelectedWeapon);
}

// The run before this lobby visit started at `stage` and lost its hearts within kEarlyWaves waves.
constexpr int kEarlyWaves = 3;
bool LastRunEndedEarlyFrom(int stage) {
  const AutoPlayRecord* record = AutoPlayRecord::Instance();
  if (!record || record->Finished().empty()) return false;
  const AutoPlayRecord::Run& last = record->Finished().back();
  return last.startStage == stage && last.gameOver && last.waveReached - last.startWave < kEarlyWaves;
}

}  // namespace autolobby

std::vector<AutoLobbyBot::Step> AutoLobbyBot::SpendingSteps() {
  using namespace autolobby;
  return {
      {"openBestWeapon", "", kWeaponPage, [] { return StrongerOwned() != nullptr; }, StrongerSlot},
      {"equipBestWeapon", "popupEquip", -1, [] { return StrongerOwned() != nullptr; }},
      {"upgradeInPopup", "popupUpgrade", -1, PopupUpgradable},
      {"closeWeaponPopup", "popupClose", -1, {}},
      {"upgradeWeapon", kUpgradeControl, kWeaponPage, UpgradeAffordable},
      {"openUpgradableWeapon", "", kWeaponPage, [] { return UpgradableOther() != nullptr; }, UpgradableSlot},
      // Diamonds buy the gold box (the strongest weapons) whenever they pay for one.
      {"openGoldBox", kGoldBoxControl, UIMainManager::kShopPage, [] { return Diamonds() >= kGoldBoxDiamonds; }},
      // Boxes once the upgrade is out of reach: the silver one when the balance pays for it.
      {"openSilverBox", kSilverBoxControl, UIMainManager::kShopPage,
       [] { return !UpgradeAffordable() && Coins() >= kSilverBoxCoins; }},
      {"openWoodBox", kWoodBoxControl, UIMainManager::kShopPage,
       [] { return !UpgradeAffordable() && Coins() >= kWoodBoxCoins && Coins() < kSilverBoxCoins; }},
      // The box's confirmation, then one tap per weapon the reveal shows.
      {"confirmBox", "storeBuy", -1, {}},
      {"revealNext", "gachaNext", -1, {}},
  };
}

std::vector<AutoLobbyBot::Step> AutoLobbyBot::Steps() {
  std::vector<Step> steps = {
      {"rateUsLater", "rateUsLater", -1, {}},
      {"weaponLimitReward", "weaponLimitReward", -1, {}},
      {"tutorialCompleteOk", "tutorialCompleteOk", -1, {}},
      {"settingClose", "settingClose", -1, {}},
      {"tutorialGoShop", "tutorialGoShop", -1, {}},
      {"tutorialBox", "tutorialBox", UIMainManager::kShopPage,
       [] { return PlayerInfo::GetOrCreate()->myData.isShowSecondTutorialsGacha; }},
      {"tutorialGoInventory", "tutorialGoInventory", -1, {}},
      {"tutorialUpgrade", "tutorialUpgrade", -1, {}},
  };
  for (Step& s : SpendingSteps()) steps.push_back(std::move(s));
  steps.push_back({"tutorialStart", "tutorialStart", UIMainManager::kHomePage, {}});
  // The stage popup: the highest stage it opens, unless the last run from there ended early (then
  // one below, where the coins come in; the run after tries the high stage again).
  for (int stage = autolobby::kStagePopupStages - 1; stage >= 0; --stage)
    steps.push_back({"stage" + std::to_string(stage), "stage" + std::to_string(stage), -1,
                     [stage] { return stage == 0 || !autolobby::LastRunEndedEarlyFrom(stage); }});
  steps.push_back({"start", "start", UIMainManager::kHomePage, {}});
  return steps;
}

void AutoLobbyBot::Start() {
  steps_ = Steps();
  autolobby::OpenedForUpgrade().clear();
  AutoPlayRecord* record = AutoPlayRecord::GetOrCreate();
  record->FinishRun();
  const int runs = GameOptions::Current().autoplayRuns;
  if (runs > 0 && record->RunsFinished() >= runs) eng::App::Quit();
}

void AutoLobbyBot::Press(const std::string& control) {
  eng::Input::SetControl(control, true);
  released_ = control;
  lastPress_ = frame_;
}

void AutoLobbyBot::Update() {
  ++frame_;
  if (!released_.empty()) {
    eng::Input::SetControl(released_, false);
    released_.clear();
  }
  if (frame_ - lastPress_ < pressEvery) return;
  const UIMainManager* lobby = UIMainManager::Instance();
  if (!lobby || lobby->IsMoving() || autolobby::Covered()) return;
  // A popup holds the lobby (touchBlockBool): only the popups' own controls are reachable then.
  const bool popupUp = lobby->touchBlockBool;
  for (const Step& s : steps_) {
    if (missing_.contains(s.name) || (s.when && !s.when())) continue;
    if (popupUp && s.page >= 0) continue;
    if (s.page >= 0 && lobby->selectScrollNum != s.page) {
      // Its control lives on another page: turn there first; the step is looked at again there.
      const std::string pageControl = autolobby::kPageControls[static_cast<std::size_t>(s.page)];
      if (!eng::Input::HasControl(pageControl)) continue;
      Press(pageControl);
      return;
    }
    const std::string control = s.controlFn ? s.controlFn() : s.control;
    if (control.empty() || !eng::Input::HasControl(control)) {
      // On its own page without its control: nothing there offers it in this visit.
      if (s.page >= 0 && s.page != UIMainManager::kHomePage) missing_.insert(s.name);
      continue;
    }
    Press(control);
    AutoPlayRecord::GetOrCreate()->Current().lobbySteps.push_back(s.name);
    return;
  }
}
