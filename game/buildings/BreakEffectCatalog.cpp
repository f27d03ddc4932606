/*
 * Attaches the break effect that a content entry describes. The entry's behaviour string selects
 * an adder from a constexpr table; the adder creates the component and, for two of the classes,
 * fetches its burst template. Add then copies the settings common to the whole family from the
 * entry onto the component.
 */
#include "game/buildings/BreakEffectCatalog.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/buildings/DevilEffect.h"
#include "game/buildings/PoisonEffect.h"
#include "game/buildings/ThemeContent.h"

namespace {

struct Behaviour {
  std::string_view name;
  FloorBreakEffect* (*add)(eng::GameObject*, const BreakEffectDef&);
};

// Ignores the entry, but keeps the parameter so that its signature fits the table's function
// pointer.
template <typename T>
FloorBreakEffect* AddBehaviour(eng::GameObject* go, const BreakEffectDef&) {
  return go->AddComponent<T>();
}

// The two members whose burst is a template of their own take it from the registry, under
// "breakEffect/<member>" (HazardTemplates).
eng::Template BurstTemplate(const BreakEffectDef& member) {
  // Keyed by the entry's name, not its class, so two entries of one class can have different
  // bursts.
  return eng::TemplateRegistry::Get("breakEffect/" + member.name);
}

FloorBreakEffect* AddDevilEffect(eng::GameObject* go, const BreakEffectDef& member) {
  auto* fx = go->AddComponent<DevilEffect>();
  fx->effect = BurstTemplate(member);
  return fx;
}

FloorBreakEffect* AddPoisonEffect(eng::GameObject* go, const BreakEffectDef& member) {
  auto* fx = go->AddComponent<PoisonEffect>();
  fx->tempParticle = BurstTemplate(member);
  return fx;
}

constexpr std::array kBehaviours = {
    Behaviour{"FloorBreakEffect", &AddBehaviour<FloorBreakEffect>},
    Behaviour{"DevilEffect", &AddDevilEffect},
    Behaviour{"PoisonEffect", &AddPoisonEffect},
};

const Behaviour* FindBehaviour(std::string_view name) {
  for (const Behaviour& b : kBehaviours)
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace

namespace BreakEffectCatalog {

// Takes a class name, as found in an entry's behaviour, and not the entry's own name.
bool HasBehaviour(std::string_view className) { return FindBehaviour(className) != nullptr; }

FloorBreakEffect* Add(eng::GameObject* go, const BreakEffectDef& member) {
  const Behaviour* b = FindBehaviour(member.behaviour);
  if (!b || !go) return nullptr;
  // Class-specific setup happens inside the adder; what follows applies to whichever class it
  // created.
  FloorBreakEffect* fx = b->add(go, member);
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
