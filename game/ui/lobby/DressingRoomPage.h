#pragma once
// Builds the lobby's dressing room (content/ui/dressingroom.json) under `parent`, a page of the
// lobby's strip: UI_DressingRoom with the figure, the worn-item boxes, the category tabs (controls
// "tabHead", "tabClothes", "tabPants", "tabHat", "tabShield"), the list (each slot the control
// "costume_<category>_<KEY>") and the purchase popup (controls "costumeBuy", "costumeBuyClose").
// Returns the page's root, awake.
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace DressingRoomPage {
inline constexpr std::string_view kLayout = "ui/dressingroom.json";
inline constexpr float kFigureScale = 2.8f;  // canvas units per sprite pixel of the figure
std::vector<LayoutNeed> Needs();
}  // namespace DressingRoomPage

eng::GameObject* BuildDressingRoomPage(eng::RectTransform* parent);
