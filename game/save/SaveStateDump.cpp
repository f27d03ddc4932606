#include "game/save/SaveStateDump.h"

#include "engine/app/StateDump.h"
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
}
