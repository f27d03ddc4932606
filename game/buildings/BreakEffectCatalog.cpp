#include "game/buildings/BreakEffectCatalog.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/buildings/DevilEffect.h"
#include "game/buildings/PoisonEffect.h"
#include "game/buildings/ThemeContent.h"

namespace {

struct Behaviour {
  std::string_view name;
  FloorBreakEffect* (*add)(eng::GameObject*);
};

template <typename T>
FloorBreakEffect* AddBehaviour(eng::GameObject* go) {
  return go->AddComponent<T>();
}

constexpr std::array kBehaviours = {
    Behaviour{"FloorBreakEffect", &AddBehaviour<FloorBreakEffect>},
    Behaviour{"DevilEffect", &AddBehaviour<DevilEffect>},
    Behaviour{"PoisonEffect", &AddBehaviour<PoisonEffect>},
};

const Behaviour* Find(std::string_view name) {
  for (const Behaviour& b : kBehaviours)
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace

namespace BreakEffectCatalog {

bool HasBehaviour(std::string_view className) { return Find(className) != nullptr; }

FloorBreakEffect* Add(eng::GameObject* go, const BreakEffectDef& member) {
  const Behaviour* b = Find(member.behaviour);
  if (!b || !go) return nullptr;
  FloorBreakEffect* fx = b->add(go);
  fx->memberName = member.name;
  fx->burstTheme = member.theme;
  fx->burstOperation = member.operation;
  fx->emitCount = member.emitCount;
  fx->breakSounds = member.sounds.breakSounds;
  fx->hitSound = member.sounds.hitSound;
  fx->groundSound = member.sounds.groundSound;
  return fx;
}

}  // namespace BreakEffectCatalog
