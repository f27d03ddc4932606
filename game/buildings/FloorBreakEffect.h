#pragma once
// What a floor looks and sounds like when it is hit, when it breaks and when its building lands on
// the hero. A floor (or a hazard) carries at most one of these on its own object; Floor finds it when
// the floor is created. A floor without one is silent and shows no burst.
//
// The base plays the forest's wood burst and the base sounds. The members of the family (one header
// per stage theme: ForestBreakEffects.h … HellBreakEffects.h, plus SpecialBreakEffects.h) burst one
// of their theme's particle systems and play one of two sound sets.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class FloorBreakEffect : public eng::Behaviour {
 public:
  // Emit count of the base burst (the forest's WoodParticle).
  static constexpr int kBaseEmitCount = 22;

  // The visual burst when the floor breaks (also for the lowest floor of a destroyed building).
  virtual void BrokenEffect();
  // The break sound: "wood_break1" or "wood_break2", each with probability 1/2.
  virtual void BrokenSound();
  // The sound of a hit that leaves the floor standing.
  virtual void HitSound();
  // The sound of the building landing on the hero; every member keeps this one.
  virtual void OnGroundSound();

  // Raised with the name of every sound a break effect plays (tests and tools listen here).
  static eng::Event<std::string_view>& Played();

 protected:
  // World position of the effect's own object (the floor), where bursts appear.
  eng::Vec3 BurstPosition() const;
  // Plays a named effect through the play core's sound door and raises Played.
  static void Play(const char* name);
};
