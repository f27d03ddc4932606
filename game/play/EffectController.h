#pragma once
// Small effects of the hero's swings, spawned from animation events on the hero's animated model at
// the model's position: "IdleAttackEffect", "Attack01Effect", "Attack02Effect", "Attack03Effect".
// An empty template spawns nothing.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/IAnimationEventReceiver.h"

class EffectController : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  eng::Template idleAttackEffectObj, attack01EffectObj, attack02EffectObj, attack03EffectObj;

  void IdleAttackEffect();
  void Attack01Effect();
  void Attack02Effect();
  void Attack03Effect();

  void OnAnimationEvent(std::string_view function) override;

 private:
  void SpawnHere(const eng::Template& t);
};
