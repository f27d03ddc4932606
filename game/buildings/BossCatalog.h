#pragma once
// The six boss classes by name, and the one door that puts one on a boss building's root: the
// content names the class (buildings.json, "boss"); the catalog adds it with the templates of its
// hazards and effects (HazardTemplates) and the points it needs (the submarine's hatch).
#include <string_view>

namespace eng {
class GameObject;
}  // namespace eng
class BossBuilding;

namespace BossCatalog {
// "BuildingRoseBoss", "BuildingBossSubmarine", "BuildingBossEagle", "BuildingBossSphinx",
// "BuildingBossTrain", "BuildingBossDevil".
bool Has(std::string_view className);
// Adds the class to `go`, configured; null (nothing added) for an unknown name or a null object.
BossBuilding* Add(eng::GameObject* go, std::string_view className);
}  // namespace BossCatalog
