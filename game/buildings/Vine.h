#pragma once
// The rose's vine: it bursts from the ground, and while its animation holds the hurting collider
// enabled, the first touch of the hero's body costs him a heart and disables it again, so a vine
// hurts at most once per enabling. The vine's template animation calls EnableCollider,
// DisableCollider and ParticlePlay at the moments its art defines, and removes the vine.
//
// The collider sits on the "Hazard" layer, which only the hero's body meets.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/IAnimationEventReceiver.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Vine : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  static constexpr float kTallParentScale = 2;  // a parent this tall (y scale) gets full-size leaves
  static constexpr float kTallLeafScale = 1;
  static constexpr float kLeafScale = 0.5f;

  // --- configured ---
  eng::Ref<eng::Collider2D> col;  // the collider that hurts (none: the collider steps do nothing)

  void EnableCollider();
  void DisableCollider();
  // The forest theme's leaf burst at the vine, along its up axis.
  void ParticlePlay();

  // Animation events: "EnableCollider", "DisableCollider", "ParticlePlay".
  void OnAnimationEvent(std::string_view function) override;

 protected:
  // When created: `col` starts disabled.
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
};
