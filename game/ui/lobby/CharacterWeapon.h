#pragma once
// The weapon in the lobby hero's hand: it builds its weapon template as a child (local position
// zero, no rotation, scale one) when it wakes, and gives it the equipped weapon's entry
// (WeaponBase::SetWeaponBaseData: picture and damage) whenever it is shown and on ReFresh.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WeaponBase;

class CharacterWeapon : public eng::Behaviour {
 public:
  // The weapon object built as a child; empty: a sprite with a WeaponBase.
  eng::Template weaponSrc;
  eng::Ref<WeaponBase> weaponBase;  // the built weapon's behaviour

  // The equipped entry goes to the weapon.
  void ReFresh();

  void Awake() override;
  void OnEnable() override { ReFresh(); }
};
