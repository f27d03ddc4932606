#pragma once
// The break-effect family's code classes by name, and the one door that puts a member on a floor:
// the member's content entry (ThemeContent) names its class and configures it.
#include <string_view>

namespace eng {
class GameObject;
}
class FloorBreakEffect;
struct BreakEffectDef;

namespace BreakEffectCatalog {
// Whether a member may name this class: "FloorBreakEffect" (theme burst), "DevilEffect", "PoisonEffect".
bool HasBehaviour(std::string_view className);
// Adds the member's class to `go` with its burst and sounds set; null (nothing added) when its class
// is unknown or `go` is null. A DevilEffect or PoisonEffect member takes its burst template from the
// registry under "breakEffect/<member name>" (empty when none is registered: no burst).
FloorBreakEffect* Add(eng::GameObject* go, const BreakEffectDef& member);
}  // namespace BreakEffectCatalog
