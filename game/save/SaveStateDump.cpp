/*
 * Adds two callbacks to the state dump, each of which turns live save data into JSON. They capture
 * nothing and look their singleton up through Instance() on each call, so they can be registered
 * before the save data exists.
 */
#include "game/save/SaveStateDump.h"

#include "engine/app/StateDump.h"
#include "game/content/EnumText.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"

void RegisterSaveStateDump() {
  eng::StateDump::AddField("balances", []() -> nlohmann::json {
    const PlayerInfo* p = PlayerInfo::Instance();
    if (!p) return nullptr;
    return {{"coin", p->myData.coin},
            {"diamond", p->myData.crystal},
            {"shownCoin", p->SHOWCOIN()},
            {"shownDiamond", p->SHOWCRYSTAL()}};
  });
  // The owned weapons by key with their level and spare copies, and the equipped one.
  eng::StateDump::AddField("inventory", []() -> nlohmann::json {
    const InventoryManager* inv = InventoryManager::Instance();
    if (!inv || !inv->myData) return nullptr;
    // Starts as an empty object, so that a player who owns no weapon is shown as {} and not as
    // null.
    nlohmann::json owned = nlohmann::json::object();
    for (const auto& [key, w] : inv->myWeaponDataDic)
      if (w->IsHave) owned[std::string(ToString(key))] = {{"level", w->Level}, {"copies", w->HaveCount}};
    return {{"owned", owned}, {"selectWeaponKey", ToString(inv->myData->selectWeaponKey)}};
  });
}
