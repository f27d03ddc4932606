#pragma once
// The break-effect family by class name, so content can name the member a floor carries.
#include <span>
#include <string_view>

namespace eng {
class GameObject;
}
class FloorBreakEffect;

namespace BreakEffectCatalog {
// Every class name of the family: "FloorBreakEffect" and its 62 members.
std::span<const std::string_view> Names();
bool Has(std::string_view className);
// Adds the member named `className` to `go`; null (nothing added) for an unknown name.
FloorBreakEffect* Add(eng::GameObject* go, std::string_view className);
}  // namespace BreakEffectCatalog
