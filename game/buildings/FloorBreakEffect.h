#pragma once
// What a floor looks and sounds like when it is hit, when it breaks and when its building lands on
// the hero. A floor (or a hazard) carries at most one of these on its own object; Floor finds it when
// the floor is created. A floor without one is silent and shows no burst.
//
// The family's members are data (content/themes.json, "breakEffects"): almost all of them burst one
// particle operation of their stage theme and play a sound set, which is what this class does with
// the member's configured fields. Members whose burst is something else are subclasses
// (DevilEffect, PoisonEffect); BreakEffectCatalog adds and configures the right class by member.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class FloorBreakEffect : public eng::Behaviour {
 public:
  // Configured fields (set from the member's content entry). Unset, the effect is silent and bursts
  // nothing.
  std::string memberName;                // the member of the family ("WoodEffect", "ItemEffect", …)
  std::string burstTheme;                // stage theme whose particle operation bursts ("" for no burst)
  std::string burstOperation;            // that theme's particle operation ("WoodParticle", …)
  int emitCount = 0;                     // particles per burst
  std::vector<std::string> breakSounds;  // one of them per break, uniformly at random when several
  std::string hitSound;                  // "" for silent hits
  std::string groundSound;               // "" for a silent landing

  // The visual burst when the floor breaks (also for the lowest floor of a destroyed building): the
  // theme's particle operation at this object's position, when that theme's Instance is set.
  virtual void BrokenEffect();
  // The break sound. Draws from the game's random generator only when there are several to pick from.
  virtual void BrokenSound();
  // The sound of a hit that leaves the floor standing.
  virtual void HitSound();
  // The sound of the building landing on the hero.
  virtual void OnGroundSound();

  // Raised with the name of every sound a break effect plays (tests and tools listen here).
  static eng::Event<std::string_view>& Played();

 protected:
  // World position of the effect's own object (the floor), where bursts appear.
  eng::Vec3 BurstPosition() const;
  // Plays a named effect through the play core's sound door and raises Played; nothing for "".
  static void Play(std::string_view name);
};
