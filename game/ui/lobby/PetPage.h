#pragma once
// Builds the lobby's pet page (content/ui/pets.json) under `parent`, a page of the lobby's strip:
// UI_Pet with its slot list, the equipped pet on its stage, the hatch button (control "petHatch"),
// and the egg overlay PetGacha (controls "petEgg", "petGachaClose"). The slots' controls are
// "pet_<KEY>". Returns the page's root, awake.
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace PetPage {
inline constexpr std::string_view kLayout = "ui/pets.json";
std::vector<LayoutNeed> Needs();
}  // namespace PetPage

eng::GameObject* BuildPetPage(eng::RectTransform* parent);
