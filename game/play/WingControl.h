#pragma once
// The wings PEGASUS lends the hero: on their own object on the hero's back, with an animator of two
// states, "Play" (a slow flap while he stands) and "Off" (held wide while he is in the air). When
// enabled the object hides itself unless the equipped pet (the save record's myPet) is PEGASUS;
// every frame after the updates it plays "Off" while the hero is in the air and "Play" otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}
class Character;

class WingControl : public eng::Behaviour {
 public:
  eng::Ref<Character> character;  // the hero's body (found among the parents when not set)

  // The wings of the hero's rig under `parent` (the body part), hidden until enabled with PEGASUS.
  static eng::GameObject* Build(eng::Transform* parent);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  eng::Ref<eng::Animator> anim_;
};
