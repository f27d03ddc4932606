#include "game/buildings/FloorBreakEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/buildings/StageForestInfo.h"
#include "game/play/PlaySfx.h"

void FloorBreakEffect::BrokenEffect() {
  if (StageForestInfo* forest = StageForestInfo::Instance()) forest->WoodParticle(BurstPosition(), kBaseEmitCount);
}

void FloorBreakEffect::BrokenSound() { Play(eng::Random::Range(0, 2) == 0 ? "wood_break1" : "wood_break2"); }

void FloorBreakEffect::HitSound() { Play("forest_mushroom_hit"); }

void FloorBreakEffect::OnGroundSound() { Play("building_down"); }

eng::Vec3 FloorBreakEffect::BurstPosition() const { return transform()->position(); }

eng::Event<std::string_view>& FloorBreakEffect::Played() {
  static eng::Event<std::string_view> played;
  return played;
}

void FloorBreakEffect::Play(const char* name) {
  PlaySfx(name);
  Played().Raise(name);
}
