#pragma once
// The devil's destruction effect (the template DevilEffect creates where a devil floor breaks): the
// boss picture swells and shakes, then its animation calls Bomb(), which hides the picture and
// plays every particle system of the burst.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/IAnimationEventReceiver.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

class DevilDestroyEffect : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  // --- configured ---
  std::vector<eng::Ref<eng::ParticleSystem>> particles;  // played by Bomb()
  eng::Ref<eng::GameObject> bossObj;                     // the boss picture, hidden by Bomb()

  // Hides bossObj and plays every particle system (missing ones are skipped).
  void Bomb();
  // Animation event "Bomb".
  void OnAnimationEvent(std::string_view function) override;
};
