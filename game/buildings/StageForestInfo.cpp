/*
 * Registers the forest theme with the spawner once, in Awake, and aims and fires its vine leaf
 * emitter.
 */
#include "game/buildings/StageForestInfo.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/buildings/BuildingManager.h"

void StageForestInfo::Awake() {
  instance_ = this;
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}

void StageForestInfo::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

// With forward (1, 0) the angle is atan2(-1, 0) = -90 degrees, turning +y onto +x; when x and y
// are both 0 the emitter keeps its previous rotation.
void StageForestInfo::VineParticle(eng::Vec3 pos, eng::Vec3 forward, float scale) {
  eng::ParticleSystem* ps = vineLeafEffectParticle.get();
  if (!ps) return;
  eng::Transform* t = ps->transform();
  t->SetPosition(pos);
  // The emitter sends particles along its local +y: turn that axis onto `forward`.
  if (forward.x != 0 || forward.y != 0) t->SetRotation(std::atan2(-forward.x, forward.y) * eng::Mathf::Rad2Deg);
  t->SetLocalScale({scale, scale, scale});
  ps->Emit(kVineEmitCount);
}
