#pragma once
// Builds the lobby's store page under `parent` (a full-screen rectangle of the lobby's page strip,
// or of a scene of its own): content/ui/store.json with UI_Store bound to its nodes, the
// confirmation (content/ui/store_popup.json) and the reveal (content/ui/gacha.json, revealed slots
// from content/ui/gacha_slot.json), both hidden. The page's reward burst (GetItemDirection) flies
// to the counters the lobby gives it (coinTarget, diamondTarget) and blocks the lobby's touches
// through LobbyHooks::touchBlock. Returns the page's behaviour.
//
// Named controls: each card ("woodBox", "wood10Box", "silverBox", "silver10Box", "goldBox",
// "gold10Box", "freeDiamond", "freeWoodBox", "freeSilverBox", "goldSmall", "goldMiddle",
// "goldLarge", "diamondSmall", "diamondMiddle", "diamondLarge", "diamond2800", "diamond6000",
// "packStarter", "packKnight", "packNoble", "packSuperNoble", "noAds", "coinDouble", "restore"),
// the tabs ("tabBoxes", "tabCoins", "tabPacks"), "storeBuy" and "storeClose" on the confirmation,
// "gachaNext" on the reveal and "tutorialBox" on the tutorial's box step.
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class RectTransform;
}
class UI_Store;

namespace StorePage {
inline constexpr std::string_view kLayout = "ui/store.json";
inline constexpr std::string_view kPopupLayout = "ui/store_popup.json";
inline constexpr std::string_view kGachaLayout = "ui/gacha.json";
inline constexpr std::string_view kSlotLayout = "ui/gacha_slot.json";
std::vector<LayoutNeed> Needs();
std::vector<LayoutNeed> PopupNeeds();
std::vector<LayoutNeed> GachaNeeds();
std::vector<LayoutNeed> SlotNeeds();
}  // namespace StorePage

UI_Store* BuildStorePage(eng::RectTransform* parent);
