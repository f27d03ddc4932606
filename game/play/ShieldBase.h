#pragma once
// The look of the hero's shield: its sprite renderer (found among the children when created, if
// not configured). The dressing room swaps the picture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

class ShieldBase : public eng::Behaviour {
 public:
  eng::Ref<eng::SpriteRenderer> spriteRenderer;

 protected:
  void Awake() override;
};
