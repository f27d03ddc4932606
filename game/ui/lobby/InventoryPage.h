#pragma once
// Builds the lobby's weapon page under `parent` (a full-screen rectangle of the lobby's page strip,
// or of a scene of its own): the layout content/ui/inventory.json with UI_Inventory and
// EquipmentSlotManager bound to its nodes, the weapon pop-up (content/ui/weapon_popup.json, hidden)
// and the slot template (content/ui/equipment_slot.json). Returns the page's behaviour; the page
// awakes when the bracket of whoever builds it closes (at once outside one).
//
// Named controls: "infoUpgrade" (the panel's upgrade), "slot_<KEY>" for each weapon's slot,
// "popupEquip", "popupUpgrade", "popupClose", "nobleInfo", "nobleInfoOk", "nobleInfoClose".
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class RectTransform;
}
class UI_Inventory;

namespace InventoryPage {
inline constexpr std::string_view kLayout = "ui/inventory.json";
inline constexpr std::string_view kPopupLayout = "ui/weapon_popup.json";
std::vector<LayoutNeed> Needs();
std::vector<LayoutNeed> PopupNeeds();
std::vector<LayoutNeed> SlotNeeds();
// The slots' control names, one per weapon of the grid.
std::vector<std::string> SlotControls();
}  // namespace InventoryPage

UI_Inventory* BuildInventoryPage(eng::RectTransform* parent);
