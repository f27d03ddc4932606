/*
 * Plays a floor's burst and sounds from its configured names. The burst goes to the stage theme
 * found by name, and all sounds go through Play, so listeners on Played hear of each one.
 */
#include "game/buildings/FloorBreakEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/buildings/StageInfo.h"
#include "game/play/PlaySfx.h"

void FloorBreakEffect::BrokenEffect() {
  if (burstTheme.empty()) return;
  // A theme without a live instance simply shows no burst.
  if (StageInfo* theme = StageInfo::Instance(burstTheme))
    theme->ParticleOperation(burstOperation, BurstPosition(), emitCount);
}

void FloorBreakEffect::BrokenSound() {
  if (breakSounds.empty()) return;
  const int count = static_cast<int>(breakSounds.size());
  Play(breakSounds[static_cast<std::size_t>(count > 1 ? eng::Random::Range(0, count) : 0)]);
}

void FloorBreakEffect::HitSound() { Play(hitSound); }

void FloorBreakEffect::OnGroundSound() { Play(groundSound); }

eng::Vec3 FloorBreakEffect::BurstPosition() const { return transform()->position(); }

eng::Event<std::string_view>& FloorBreakEffect::Played() {
  // One event shared by all effects, created on first use.
  static eng::Event<std::string_view> played;
  return played;
}

void FloorBreakEffect::Play(std::string_view name) {
  if (name.empty()) return;
  // The sound is requested before listeners are told.
  PlaySfx(name);
  Played().Raise(name);
}
