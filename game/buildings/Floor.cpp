/*
 * Runs a floor's life from its random look to its break. Hit takes the damage, reports the number,
 * and then either breaks the floor or flashes it and plays the hit sound. A break marks the floor
 * broken, removes it, plays its effect and pays coins, in that order. The later steps still use
 * the floor's own object, which works because destruction takes effect at the end of the frame.
 * broken_ is the shared guard that keeps one floor from breaking and paying twice through Hit.
 */
#include "game/buildings/Floor.h"

#include <algorithm>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/FloorBreakEffect.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/save/ComfortOptions.h"
#include "game/save/PlayerInfo.h"

namespace {

constexpr float kLookPercent = 30;  // chance (percent) that a floor shows one of its alternative looks

int CurrentWave() {
  BuildingManager* bm = BuildingManager::Instance();
  // Without a building manager the wave counts as 1, so score and coins never multiply by zero.
  return bm ? bm->BUILDINGLEVEL() : 1;
}

// truncate(ratio × 100) × value ÷ 100, the game's way of applying a ratio to hit points.
BigInteger ApplyRatio(float ratio, const BigInteger& value) {
  // The ratio keeps two decimals, and multiplying before dividing preserves small values: ratio
  // 1.255 on 1000 gives 125 × 1000 / 100 = 1250, and 0.5 on 3 gives 150 / 100 = 1.
  return BigInteger(static_cast<std::int64_t>(ratio * 100)) * value / 100;
}

}  // namespace

void Floor::Awake() {
  spriteRenderer = gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true);
  modelTrans = transform()->Find("Sprite");
  // Remembered before any shake moves the model; both shakes put it back here first.
  if (modelTrans) modelRestPosition_ = modelTrans->localPosition();
  anim = gameObject()->GetComponentInChildren<eng::Animator>(true);
  fbe = gameObject()->GetComponent<FloorBreakEffect>();
  // A floor with no alternative looks makes no random draw, because the empty test comes first.
  if (!sprites.empty() && eng::Random::Range(0.f, 100.f) <= kLookPercent && !spriteRenderer.empty()) {
    const int pick = eng::Random::Range(0, static_cast<int>(sprites.size()));
    spriteRenderer.front()->SetSprite(sprites[static_cast<std::size_t>(pick)]);
  }
}

void Floor::OnEnable() {
  // Toggles the current state rather than setting it, so the flip is relative to how the picture
  // stood before this enable.
  if (isFlipXRandom && eng::Random::Range(0, 2) == 1)
    for (eng::SpriteRenderer* sr : spriteRenderer) sr->SetFlipX(!sr->flipX());
}

void Floor::SetHp(const BigInteger& hp) {
  maxHp = ApplyRatio(hpRatio, hp);
  nowHp_ = maxHp;
}

void Floor::SetHp(const BigInteger& hp, const BigInteger& newMaxHp) {
  nowHp_ = hp;
  maxHp = newMaxHp;
}

bool Floor::Hit(const BigInteger& damage, bool isCritical, float ratio, bool isPetCritical, bool isBonusDamage) {
  if (broken_ || !IsAlive()) return false;
  // Tested before the building and invincibility checks, so a one-punch floor breaks even without
  // a building or while invincible.
  if (isOnePunch) {
    broken_ = true;
    Destroy();
    DestroyEffect();
    return true;
  }
  Building* building = myBuilding.get();
  if (!building || isInvincible) return false;

  // Paired with AfterHit below; every path from here reaches that call unless the building is
  // destroyed.
  building->BeforeHit();
  PlayerController* hero = PlayerController::Instance();
  const eng::Vec3 pos = transform()->position();
  // NEVERBREAK floors skip the damage, the number and the shake, but a hit that leaves them
  // standing still flashes and sounds.
  if (myType != EFloorType::NEVERBREAK) {
    nowHp_ -= damage;
    // Keeps overkill from leaving negative hit points: 50 damage on 30 ends at 0.
    if (nowHp_ < 0) nowHp_ = 0;
    AnimatorAction();
    // The number appears at the hero's x but at the floor's own height.
    const eng::Vec3 numberPos{hero ? hero->transform()->position().x : pos.x, pos.y, pos.z};
    // Only the display is scaled: 40 damage with ratio 1.5 shows 60 while the floor loses 40.
    const BigInteger shown = ApplyRatio(ratio, damage);
    PlayEvents& events = PlayEvents::Current();
    // Exactly one event is sent, and a bonus hit that is also critical counts as bonus.
    if (isBonusDamage)
      events.bonusDamageDealt.Emit(shown, numberPos);
    else if (isCritical)
      events.criticalDamageDealt.Emit(shown, numberPos);
    else
      events.damageDealt.Emit(shown, numberPos);
    if (GameManager* gm = GameManager::Instance()) {
      if (isPetCritical)
        gm->HitCriticalParticle(numberPos, 0);
      else
        gm->HitParticle(numberPos, 0);
    }
    ShakePosition();
  }

  // Pinned under a building: every hit breaks an ordinary floor at once (so the building drops on
  // the hero again), and throws a boss back up.
  if (hero && hero->character && hero->character->isBuildingOnGround) {
    // A boss is bounced instead of zeroed, so it breaks only when its hit points run out.
    if (building->myBuildingType == EBuilding::BOSS)
      building->BounceBuilding(1);
    else
      nowHp_ = 0;
  }

  bool broke = false;
  if (nowHp_ <= 0) {
    broken_ = true;
    // Wave 3 pays 150 points.
    if (GameManager* gm = GameManager::Instance()) gm->AddScore(CurrentWave() * 50);
    Destroy();
    DestroyEffect();
    DestroyGetCoin();
    broke = true;
  } else {
    HitColor();
    if (fbe) fbe->HitSound();
  }
  // The building may have gone with its last floor; its memory lives to the end of the frame but
  // it no longer takes part.
  if (!building->IsDestroyed()) building->AfterHit();
  return broke;
}

void Floor::Destroy() {
  // Set here as well as in Hit because the weapon skills call this directly.
  broken_ = true;
  if (Building* building = myBuilding.get())
    building->DestroyMe(this);
  else
    eng::Destroy(gameObject());
}

void Floor::DestroyEffect() {
  if (!fbe) return;
  fbe->BrokenEffect();
  fbe->BrokenSound();
}

void Floor::DestroyGetCoin() {
  const int wave = CurrentWave();
  // The upper bound is exclusive, so the factor is 11 to 15: wave 4 drops 44 to 60 coins.
  int coins = wave * eng::Random::Range(11, 16);
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (info->myData.isDoubleCoin) coins *= 2;
  if (PlayerController* hero = PlayerController::Instance()) {
    const float g = hero->petGoldBonus;
    // Applied after doubling, with the fraction dropped: 50 coins doubled to 100 with a bonus of
    // 0.25 become 125.
    if (g != 0) coins += static_cast<int>(g * static_cast<float>(coins));
  }
  const eng::Vec3 pos = transform()->position();
  info->AddCoin(coins, false, 0, 0.2f);
  PlayEvents& events = PlayEvents::Current();
  events.coinsDropped.Emit(coins);
  GameManager* gm = GameManager::Instance();
  if (gm) gm->CoinEffect(pos);
  int diamonds = 0;
  if (myType == EFloorType::ITEM) {
    // Gives 8 to 12 diamonds.
    diamonds = eng::Random::Range(8, 13);
    info->AddDiamond(diamonds, true, 1.6f, 0.6f);
    if (gm) gm->DiamondEffect(pos);
    events.diamondsDropped.Emit(diamonds);
    BuildingServices::GetDiamondDirection();
  }
  eng::StateDump::Event("floorBroken", {{"wave", wave}, {"coins", coins}, {"diamonds", diamonds}});
}

void Floor::HitColor() { StartSequence("HitColor", HitColorSequence()); }

eng::Sequence Floor::HitColorSequence() {
  SetFlash(1);
  float elapsed = 0;
  while (true) {
    co_await eng::wait::Frame();
    // Unscaled time lets the flash fade even while game time is slowed or stopped.
    elapsed += eng::Time::UnscaledDeltaTime();
    // With a 0.2 s flash, 0.05 s leaves 0.75. A zero or negative hitFlashTime avoids the division
    // and ends the flash after one frame.
    const float amount = hitFlashTime > 0 ? std::max(0.f, 1 - elapsed / hitFlashTime) : 0.f;
    SetFlash(amount);
    if (amount <= 0) break;
  }
}

void Floor::SetFlash(float amount) {
  // Every flash passes through the comfort option here, so callers hand in the plain amount.
  amount = ComfortOptions::FlashAmount(amount);
  for (eng::SpriteRenderer* sr : spriteRenderer) sr->sharedMaterial()->SetFloat(eng::Material::kFlashAmount, amount);
}

void Floor::ShakePosition() {
  if (!modelTrans) return;
  // A hit during a shake would otherwise start the new one from a displaced position and let the
  // model drift.
  eng::Tweens::Kill(modelTrans.get());
  modelTrans->SetLocalPosition(modelRestPosition_);
  eng::Tweens::ShakePosition(modelTrans.get(), 0.3f, 0.4f, 20, 90, false, true);
}

void Floor::BouncePosition() {
  if (!modelTrans) return;
  eng::Tweens::Kill(modelTrans.get());
  modelTrans->SetLocalPosition(modelRestPosition_);
  eng::Tweens::ShakePosition(modelTrans.get(), 0.15f, 0.2f, 30, 90, false, true);
}

void Floor::AnimatorAction() {
  if (anim) anim->SetTrigger("Action");
}

void Floor::Skill() {
  if (!anim) return;
  // The bool stays on until SkillOver clears it, while the trigger starts the action once.
  anim->SetBool("Skill", true);
  anim->SetTrigger("SkillAction");
}

void Floor::SkillOver() {
  if (anim) anim->SetBool("Skill", false);
}
