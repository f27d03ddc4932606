/*
 * Arms and disarms the hurting collider from the vine's animation events and sends leaf bursts to
 * the forest theme. The collider's enabled flag is the only state: Awake and DisableCollider clear
 * it, EnableCollider sets it, and a hit uses it up.
 */
#include "game/buildings/Vine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/buildings/HazardHurt.h"
#include "game/buildings/StageInfo.h"

void Vine::Awake() {
  if (col) col->SetEnabled(false);
}

void Vine::EnableCollider() {
  if (col) col->SetEnabled(true);
}

void Vine::DisableCollider() {
  if (col) col->SetEnabled(false);
}

void Vine::ParticlePlay() {
  const eng::Transform* parent = transform()->parent();
  const float s = parent && parent->localScale().y >= kTallParentScale ? kTallLeafScale : kLeafScale;
  const float turn = transform()->rotation() * eng::Mathf::Deg2Rad;
  // Local up turned by the z rotation: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
  const eng::Vec3 up{-std::sin(turn), std::cos(turn), 0};
  if (StageInfo* forest = StageInfo::Instance("StageForestInfo")) forest->VineParticle(transform()->position(), up, s);
}

void Vine::OnAnimationEvent(std::string_view function) {
  if (function == "EnableCollider")
    EnableCollider();
  else if (function == "DisableCollider")
    DisableCollider();
  else if (function == "ParticlePlay")
    ParticlePlay();
}

void Vine::OnTriggerEnter2D(eng::Collider2D* /*other*/) {
  // Without this check, a contact delivered after the first hit would hurt again.
  if (!col || !col->enabled()) return;
  HazardHurt::HurtHero("vine");
  DisableCollider();
}
