#pragma once
// The flame spell's circle: finds every sprite under it when created and fades them together. The
// spell (WeaponBase::SkillMagicSpell) moves, scales and tilts the object itself.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

class MagicCircle : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;  // every sprite under the circle

  // Every sprite from white at alpha `from` to white at alpha `to` over `duration` real seconds,
  // after `delay` real seconds (the spell runs while time is frozen).
  void Fade(float from, float to, float duration, float delay);

 protected:
  void Awake() override;
};
