#pragma once
// The critical buff's thunder object: its animation's events strike and flash. Lives on the object
// with the thunder animation (the Animator's events reach it by name).
//
// Events: "ThunderBomb" (a camera shake, the bomb sound and effect 0.8 above the object, and a hero
// attack of three times the damage at 1.5 times the reach), "ThunderDust" (the full-screen dust at
// the camera), "Blink" and "BlinkShort" (white screen flashes), "OnCharacterBlink" (the hero's
// endless blink, stopped when the buff ends) and "OnCharacterWhite" (the hero all white).
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/IAnimationEventReceiver.h"

class ThunderParticle : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  static constexpr float kBombUp = 0.8f;  // the bomb effect appears this far above the object

  eng::Template thunderBombSrc;  // where the bolt lands
  eng::Template thunderDustSrc;  // full-screen dust, spawned turned −90° about z

  void ThunderBomb();
  void ThunderDust();
  void Blink();
  void BlinkShort();
  void OnCharacterBlink();
  void OnCharacterWhite();

  void OnAnimationEvent(std::string_view function) override;
};
