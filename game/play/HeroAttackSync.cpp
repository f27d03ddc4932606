/*
 * Turns attack animation events into strike effects around the hero. An event name reaches
 * OnAnimationEvent, which picks the template and side and passes them to Strike; Strike adds
 * DragonStrike when the weapon is in dragon mode. The scale it applies comes from ReadTier,
 * started in Start.
 */
#include "game/play/HeroAttackSync.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/seq/Wait.h"
#include "game/play/GameManager.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"

void HeroAttackSync::Start() { StartSequence(ReadTier()); }

eng::Sequence HeroAttackSync::ReadTier() {
  // The one-frame wait lets a weapon assigned later in the starting frame still count. Without a
  // hero or weapon after it, ratio keeps its default and no second attempt is made.
  co_await eng::wait::Frame();
  const PlayerController* hero = PlayerController::Instance();
  if (!hero || !hero->myWeapon) co_return;
  const EObjectClass tier = hero->myWeapon->weaponData.baseData.weaponClass;
  if (tier != EObjectClass::NOBLE) ratio = WeaponBase::Tier(tier).effectScale;
}

void HeroAttackSync::Strike(const eng::Template& t, bool right) {
  // An empty template only drops the picture; the dragon check below still runs.
  if (t) {
    eng::GameObject* g = eng::Instantiate(t, transform()->position() + eng::Vec3{0, kStrikeUp, 0}, 0, transform());
    if (g) g->transform()->SetLocalScale({ratio, ratio, 1});
  }
  const PlayerController* hero = PlayerController::Instance();
  if (hero && hero->myWeapon && hero->myWeapon->IsDragonMode()) DragonStrike(right);
}

void HeroAttackSync::DragonStrike(bool right) {
  if (GameManager* gm = GameManager::Instance()) gm->ShakePositionCamera(0.3f, 0.8f);
  const float side = right ? 1.f : -1.f;
  // With side, this puts a left strike 1.0 to 0.4 left of the object and 6.34 to 7.14 above it, a
  // right one 0.4 to 1.0 right and 6.34 to 7.04 above.
  const float jx = eng::Random::Range(-kDragonJitterX, kDragonJitterX);
  const float jy = eng::Random::Range(0.f, right ? kDragonJitterYRight : kDragonJitterYLeft);
  const eng::Vec3 at = transform()->position() + eng::Vec3{side * kDragonX + jx, kDragonY + jy, 0};
  if (dragonEffect) {
    // The right strike is the left one turned 180° about y: mirrored in x.
    eng::GameObject* g = eng::Instantiate(dragonEffect, at, right ? -kDragonTurn : kDragonTurn);
    if (g && right) g->transform()->SetLocalScale({-1, 1, 1});
  }
  PlaySfx("tiger");
}

void HeroAttackSync::AttackEffect01() { Strike(attack01Src, false); }
void HeroAttackSync::AttackEffect02() { Strike(attack02Src, true); }
void HeroAttackSync::AttackEffect03() { Strike(attack03Src, false); }
void HeroAttackSync::AttackEffect04() { Strike(attack04Src, true); }

void HeroAttackSync::OnAnimationEvent(std::string_view function) {
  if (function == "AttackEffect01")
    AttackEffect01();
  else if (function == "AttackEffect02")
    AttackEffect02();
  else if (function == "AttackEffect03")
    AttackEffect03();
  else if (function == "AttackEffect04")
    AttackEffect04();
}
