#pragma once
// The strikes the hero's attack animations draw: on the hero's animated model, its events
// "AttackEffect01" … "AttackEffect04" spawn the strike of that number above the hero, scaled by the
// weapon's tier (C 1, B 1.2, A 1.5, S 1.8; NOBLE keeps 1). In dragon mode each strike adds a dragon
// strike far above him, from the left for 01 and 03, from the right for 02 and 04, with a camera
// shake and the sound "tiger".
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/IAnimationEventReceiver.h"
#include "engine/seq/Sequence.h"

class HeroAttackSync : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  static constexpr float kStrikeUp = 0.3f;            // strikes appear this far above the object
  static constexpr float kDragonX = 0.7f;             // dragon strikes: this far to the side...
  static constexpr float kDragonY = 6.34f;            // ... and this far up
  static constexpr float kDragonJitterX = 0.3f;       // plus up to this much either way
  static constexpr float kDragonJitterYLeft = 0.8f;   // plus up to this much higher (left)
  static constexpr float kDragonJitterYRight = 0.7f;  // (right)
  static constexpr float kDragonTurn = -145;          // degrees about z

  eng::Template attack01Src, attack02Src, attack03Src, attack04Src;
  eng::Template dragonEffect;
  float ratio = 1;  // uniform scale of the strikes, set by the weapon's tier one frame after start

  void AttackEffect01();
  void AttackEffect02();
  void AttackEffect03();
  void AttackEffect04();

  void OnAnimationEvent(std::string_view function) override;

 protected:
  void Start() override;

 private:
  eng::Sequence ReadTier();
  void Strike(const eng::Template& t, bool right);
  void DragonStrike(bool right);
};
