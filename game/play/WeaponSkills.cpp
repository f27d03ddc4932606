// The four skill bodies of WeaponBase, each run from the game manager's skill backdrop, and the
// ends of the two buffs. Times are the skills' own: the buffs count scaled time once the backdrop
// gives time back; the one-punch combo and the spell run inside the frozen time on real-time waits.
#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/FloorBreakEffect.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/MagicCircle.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"

namespace {

// Backdrop lengths after each body (GameManager::SkillOverWaitTime).
constexpr float kCriticalOverWait = 0.85f;
constexpr float kGianticOverWait = 0.8f;
constexpr float kOnePunchOverWait = 4.8f;
constexpr float kSpellOverWait = 4.7f;

constexpr float kSparkSpreadX = 3.5f;  // red sparks and avatars around a point
constexpr float kSparkSpreadY = 3;
constexpr float kAvatarSpreadX = 3;

// One-punch combo.
constexpr float kPunchRayDown = 0.5f;   // the ray starts this far below the weapon
constexpr float kPunchRayExtra = 0.5f;  // ... and reaches this far past the view's top edge
constexpr float kPunchCameraUp = 1.5f;  // the camera looks at the floor's y plus this
constexpr float kPunchCameraTime = 0.5f;
constexpr int kPunchOrderRaise = 100;    // the struck floor is drawn over the dimmer
constexpr float kPunchNoFloorUp = 2.5f;  // with nothing in view the blows land this far above him
constexpr int kPunchMissAvatars = 7;
constexpr float kPunchMissStep = 0.1f;
constexpr float kPunchGlowUp = 1.5f;  // the red glow and the explosion, above the floor
constexpr float kPunchDropBelow = 2;  // after the blow he drops from this far below the floor

// Flame spell.
constexpr float kCircleStartScale = 0.8f;
constexpr float kCircleGrowTime = 0.2f;
constexpr float kCircleMoveDelay = 0.5f;
constexpr float kCircleMoveTime = 0.5f;
constexpr float kCircleHeroUp = 2;  // the circle settles this far above the hero
// The circle turns 88° about x to lie over his head. Seen head-on that is a hairline (cos 88° =
// 0.035), so the tilt keeps a third of its height and reads as a disc seen from below.
constexpr float kCircleTiltScaleY = 0.34f;
constexpr int kSpellDamageDivisor = 5;
constexpr float kSpellHitUp = 1.5f;  // the strike's burst, above the lowest floor's foot

using PlayEffects::Spawn;

// The running game's camera rig in the play plane; the origin without a game.
eng::Vec3 GameCameraXY() {
  const GameManager* gm = GameManager::Instance();
  return gm ? gm->CameraXY() : eng::Vec3{};
}

void SetSprites(Floor* f, eng::Color c) {
  if (!f) return;
  for (eng::SpriteRenderer* r : f->spriteRenderer)
    if (r) r->SetColor(c);
}

void RaiseOrders(Floor* f, int by) {
  if (!f) return;
  for (eng::SpriteRenderer* r : f->spriteRenderer)
    if (r) r->SetSortingOrder(r->sortingOrder() + by);
}

// Real-time waits counted from one start, so that the frame-rounding of one wait does not delay
// the next: a blow of the combo lands on its own beat whatever the frame rate.
class RealClock {
 public:
  RealClock() : start_(eng::Time::UnscaledTime()) {}
  // Waits until `seconds` more than the last step of the schedule.
  auto After(double seconds) {
    at_ += seconds;
    return eng::wait::Realtime(start_ + at_ - eng::Time::UnscaledTime());
  }

 private:
  double start_;
  double at_ = 0;
};

// The hero's body back to normal after a skill held it: solid, dynamic, still, in the air.
void ReleaseHeroBody(PlayerController* hero) {
  if (!hero || !hero->character) return;
  Character* c = hero->character.get();
  if (c->collider2D) c->collider2D->SetIsTrigger(false);
  if (c->rigidbody2D) {
    c->rigidbody2D->SetIsKinematic(false);
    c->rigidbody2D->SetVelocity({0, 0});
  }
  c->InAir();
}

}  // namespace

// --- critical buff ---

void WeaponBase::SkillCriticalBuff() {
  PlayerController* hero = PlayerController::Instance();
  if (hero) hero->GhostOn();
  if (GameManager* gm = GameManager::Instance()) gm->SkillOverWaitTime = kCriticalOverWait;
  skillGaugeStop = true;
  isCriticalMode_ = true;
  if (thunderParticleObj) thunder_ = eng::Instantiate(thunderParticleObj, HeroPosition(), 0);
  PlaySfx("player_skill_thunder");
  Invoke(
      kBuffOff, [this] { SkillCirticalBuffOff(); }, Tier(weaponData.baseData.weaponClass).buffLength);
}

void WeaponBase::SkillCirticalBuffOff() {
  CancelInvoke(kBuffOff);
  isCriticalMode_ = false;
  skillGaugeStop = false;
  PlayerController* hero = PlayerController::Instance();
  if (hero) hero->StopCharacterBlink();
  BgReset();
  if (hero) hero->GhostOff();
}

// --- gigantic buff ---

void WeaponBase::SkillGianticBuff() {
  PlayerController* hero = PlayerController::Instance();
  GameManager* gm = GameManager::Instance();
  if (hero) hero->GhostOn();
  skillGaugeStop = true;
  if (gm) gm->SkillOverWaitTime = kGianticOverWait;
  if (hero) hero->attackRange += kDragonReach;
  if (spriteRenderer && dragonSprite) {
    prevSprite = spriteRenderer->sprite();
    spriteRenderer->SetSprite(dragonSprite);
  }
  Spawn(dragonHeadObj, GameCameraXY());
  PlayEvents::Current().whiteFlash.Emit(0.2f, 0.1f);
  PlaySfx("player_skill_thunder_bomb");
  SpawnRedSparks(HeroPosition());
  if (hero) hero->CharacterFlash();
  isDragonMode_ = true;
  if (gm) gm->ShakeRotateCamera(2.5f, 0.4f);
  if (hero && hero->spearChangeParticle) {
    hero->spearChangeParticle->gameObject()->SetActive(true);
    hero->spearChangeParticle->Play();
  }
  Invoke(
      kBuffOff, [this] { SkillGianticBuffOff(); }, Tier(weaponData.baseData.weaponClass).buffLength);
}

void WeaponBase::DragonModeOff() {
  CancelInvoke(kBuffOff);
  if (!isDragonMode_) return;
  PlayerController* hero = PlayerController::Instance();
  if (hero) hero->attackRange -= kDragonReach;
  if (spriteRenderer && prevSprite) spriteRenderer->SetSprite(prevSprite);
  prevSprite = nullptr;
  if (hero && hero->spearChangeParticle) hero->spearChangeParticle->gameObject()->SetActive(false);
  skillGaugeStop = false;
  BgReset();
  isDragonMode_ = false;
  if (hero) hero->GhostOff();
}

void WeaponBase::SkillGianticBuffOff() {
  DragonModeOff();
  eng::Time::SetTimeScale(1);
  PlayEvents::Current().touchBlockChanged.Emit(false);
}

void WeaponBase::SpawnRedSparks(eng::Vec3 around) {
  for (const eng::Template* t : {&redSparkSrc01, &redSparkSrc02, &redSparkSrc03}) {
    const float x = eng::Random::Range(-kSparkSpreadX, kSparkSpreadX);
    const float y = eng::Random::Range(0.f, kSparkSpreadY);
    const float rot = eng::Random::Range(0.f, 360.f);
    Spawn(*t, around + eng::Vec3{x, y, 0}, rot);
    PlaySfx("player_lightning");
  }
}

// --- one-punch combo ---

void WeaponBase::SkillOnePunchMan() {
  skillGaugeStop = true;
  if (GameManager* gm = GameManager::Instance()) gm->SkillOverWaitTime = kOnePunchOverWait;
  PlayerController* hero = PlayerController::Instance();
  if (hero && hero->character && hero->character->rigidbody2D) {
    hero->character->rigidbody2D->SetIsKinematic(true);
    hero->character->rigidbody2D->SetVelocity({0, 0});
  }
  if (hero) hero->SetSpriteColor({1, 1, 1, 0});
  punchHolding_ = true;
  StartSequence(kBody, OnePunchSequence());
}

eng::GameObject* WeaponBase::SpawnAvatar(int k, eng::Vec3 pivot) {
  const eng::Template* avatars[] = {&axeMan01Src, &axeMan02Src, &axeMan03Src, &axeMan04Src};
  const float x = eng::Random::Range(-kAvatarSpreadX, kAvatarSpreadX);
  const float y = eng::Random::Range(0.f, kSparkSpreadY);
  const eng::Template& t = *avatars[k % 4];
  return t ? eng::Instantiate(t, pivot + eng::Vec3{x, y, 0}, 0) : nullptr;
}

eng::Sequence WeaponBase::OnePunchSequence() {
  RealClock clock;
  PlayerController* hero = PlayerController::Instance();
  const eng::Vec3 from = transform()->position() + eng::Vec3{0, -kPunchRayDown, 0};
  float viewTop = from.y + 16;
  if (const CameraFollow* cam = CameraFollow::Instance(); cam && cam->myCamera)
    viewTop = cam->myCamera->transform()->position().y + cam->myCamera->orthographicSize();
  const eng::RaycastHit2D hit = eng::Physics2D::Raycast({from.x, from.y}, {0, 1}, viewTop - from.y + kPunchRayExtra,
                                                        eng::Physics2D::GetMask({"Floor"}));
  Floor* floor = hit.collider ? hit.collider->gameObject()->GetComponentInParent<Floor>() : nullptr;
  eng::Vec3 pivot;
  if (floor) {
    punchFloor_ = floor;
    punchDarkened_.clear();
    if (Building* b = floor->myBuilding.get()) {
      for (const eng::Ref<Floor>& other : b->floorList) {
        if (!other || other.get() == floor) continue;
        SetSprites(other.get(), eng::Color::Black());
        punchDarkened_.push_back(other);
      }
    }
    if (CameraFollow* cam = CameraFollow::Instance()) {
      cam->isPause = true;
      punchCameraHeld_ = true;
      eng::Tweens::MoveY(cam->transform(), floor->transform()->position().y + kPunchCameraUp, kPunchCameraTime)
          .SetEase(eng::EEase::OutQuart)
          .SetUpdate(true);
    }
    RaiseOrders(floor, kPunchOrderRaise);
    punchRaised_ = true;
    pivot = floor->transform()->position();
    co_await clock.After(0.2);
  } else {
    pivot = HeroPosition() + eng::Vec3{0, kPunchNoFloorUp, 0};
    // A punch with no floor in reach is part of play (the skill fires whatever hangs above), not a
    // fault: a warning, so that a run's log shows errors only for what went wrong.
    eng::Log::Warn("floor is null");
    co_await clock.After(0.2);
    for (int k = 0; k < kPunchMissAvatars; ++k) {
      SpawnAvatar(k, pivot);
      if (k + 1 < kPunchMissAvatars) co_await clock.After(kPunchMissStep);
    }
    if (hero) hero->SetSpriteColor(eng::Color::White());
  }

  if (floor) {
    // Step 2: the power of the combo, rolled once.
    const BigInteger d = RollDamage();
    const TierRow& row = Tier(weaponData.baseData.weaponClass);
    const int n = row.punchHits;
    const BigInteger power = d * BigInteger(row.punchPower);
    const BigInteger shown = power / BigInteger(n) / 2;
    GameManager* gm = GameManager::Instance();
    // Step 3: the shown blows, which deal nothing.
    for (int j = 0; j < n; ++j) {
      co_await clock.After(std::max(0.4 - 0.035 * j, 0.07));
      if (gm) gm->ShakePositionCamera(0.8f, 0.15f);
      if (eng::GameObject* avatar = SpawnAvatar(j, pivot))
        if (auto* anim = avatar->GetComponentInChildren<eng::Animator>())
          anim->speed = eng::Mathf::Lerp(0.3f, 1, static_cast<float>(j) / 5.f);
      SpawnRedSparks(pivot);
      PlayEvents::Current().damageDealt.Emit(shown, pivot);
      const eng::Vec3 at = punchFloor_ ? punchFloor_->transform()->position() : pivot;
      if (Floor* f = punchFloor_.get()) {
        if (f->fbe) f->fbe->HitSound();
        f->HitColor();
      }
      if (gm) gm->PlayTempParticle(at + eng::Vec3{0, kPunchGlowUp, 0});
    }
    // Step 4: the final blow.
    if (hero) hero->SetSpriteColor(eng::Color::White());
    for (const eng::Ref<Floor>& other : punchDarkened_) SetSprites(other.get(), eng::Color::White());
    punchDarkened_.clear();
    if (punchRaised_) RaiseOrders(punchFloor_.get(), -kPunchOrderRaise);
    punchRaised_ = false;
    if (Floor* f = punchFloor_.get(); f && !f->IsBroken()) {
      if (Building* b = f->myBuilding.get(); b && b->rigidbody2D) b->rigidbody2D->SetVelocity({0, 0});
      PlayEvents::Current().whiteFlash.Emit(0.1f, 0.1f);
      if (gm) gm->ShakePositionCamera(0.3f, 0.8f);
      eng::Ref<Floor> target = f;
      bool broke = false;
      if (power > 0) broke = f->Hit(power, true, 0.5f, false, false);
      const double p = hero ? hero->petAttackPowerPercent : 0;
      if (!broke && target && !target->IsBroken() && p > 0)
        target->Hit(BigInteger(static_cast<std::int64_t>(p * 100)) * d / 100, false, 1, false, true);
    }
    punchFloor_ = {};
    Spawn(superExplosionSrc, pivot + eng::Vec3{0, kPunchGlowUp, 0});
    PlaySfx("player_skill_thunder_bomb");
    if (CameraFollow* cam = CameraFollow::Instance()) cam->isPause = false;
    punchCameraHeld_ = false;
    co_await clock.After(0.4);
    ReleaseHeroBody(hero);
    if (hero) hero->transform()->SetPosition(pivot + eng::Vec3{0, -kPunchDropBelow, 0});
  }

  // Step 5: the end. The combo gives time and input back itself; the backdrop's closing step is
  // cancelled.
  ReleaseHeroBody(hero);
  punchHolding_ = false;
  eng::Time::SetTimeScale(1);
  skillGaugeStop = false;
  BgReset();
  PlayEvents::Current().touchBlockChanged.Emit(false);
  if (GameManager* gm = GameManager::Instance()) gm->SkillCancel();
}

void WeaponBase::OnePunchRestore() {
  if (punchCameraHeld_) {
    if (CameraFollow* cam = CameraFollow::Instance()) {
      eng::Tweens::Kill(cam->transform());
      cam->isPause = false;
    }
    punchCameraHeld_ = false;
  }
  for (const eng::Ref<Floor>& other : punchDarkened_) SetSprites(other.get(), eng::Color::White());
  punchDarkened_.clear();
  if (punchRaised_) RaiseOrders(punchFloor_.get(), -kPunchOrderRaise);
  punchRaised_ = false;
  punchFloor_ = {};
  if (!punchHolding_) return;
  punchHolding_ = false;
  PlayerController* hero = PlayerController::Instance();
  if (hero) hero->SetSpriteColor(eng::Color::White());
  ReleaseHeroBody(hero);
}

// --- flame spell ---

void WeaponBase::SkillMagicSpell() {
  if (GameManager* gm = GameManager::Instance()) gm->SkillOverWaitTime = kSpellOverWait;
  skillGaugeStop = true;  // no strike reaches the gauge while time is frozen; this says so
  StartSequence(kBody, MagicSpellSequence());
}

eng::Sequence WeaponBase::MagicSpellSequence() {
  RealClock clock;
  // Step 1: the circle opens over the view and settles above the hero.
  if (magicCircleSrc) {
    eng::GameObject* circle = eng::Instantiate(magicCircleSrc, GameCameraXY(), 0);
    magicCircle_ = circle;
    eng::Transform* t = circle->transform();
    t->SetLocalScale({kCircleStartScale, kCircleStartScale, 1});
    eng::Tweens::Scale(t, 1, kCircleGrowTime).SetUpdate(true);
    if (auto* mc = circle->GetComponent<MagicCircle>()) mc->Fade(0, 1, kCircleGrowTime, 0);
    eng::Tweens::Move(t, HeroPosition() + eng::Vec3{0, kCircleHeroUp, 0}, kCircleMoveTime)
        .SetDelay(kCircleMoveDelay)
        .SetUpdate(true);
    eng::Tweens::Scale(t, eng::Vec3{1, kCircleTiltScaleY, 1}, kCircleMoveTime)
        .SetDelay(kCircleMoveDelay)
        .SetUpdate(true);
  }
  co_await clock.After(1);

  // Step 2: the bomb gathers in the circle.
  if (magicBombSrc) {
    const eng::Vec3 at = magicCircle_ ? magicCircle_->transform()->position() : HeroPosition();
    magicBomb_ = eng::Instantiate(magicBombSrc, at, 0);
  }
  co_await clock.After(0.7);

  // Step 3: the strikes, on the buildings standing now.
  PlaySfx("magic_bomb");
  if (GameManager* gm = GameManager::Instance()) gm->ShakeRotateCamera(3, 3);
  const int strikes = Tier(weaponData.baseData.weaponClass).spellStrikes;
  const double interval = kSpellStrikeTime / static_cast<double>(strikes);
  BigInteger damage = RollDamage() / kSpellDamageDivisor;
  if (damage < 1) damage = 1;
  std::vector<eng::Ref<Building>> targets;
  if (const BuildingManager* bm = BuildingManager::Instance()) targets = bm->spawnBuildingList;

  // Step 4.
  for (int i = 0; i < strikes; ++i) {
    for (const eng::Ref<Building>& b : targets) {
      if (!b || b->IsDestroyed()) continue;
      // The floors sit under the black backdrop: the burst shows where each strike lands.
      if (const Floor* lowest = b->LowestFloor(); lowest && spellHitSrc)
        eng::Instantiate(spellHitSrc, lowest->transform()->position() + eng::Vec3{0, kSpellHitUp, 0}, 0);
      b->AllHit(damage);
    }
    co_await clock.After(interval);
  }

  // Step 5: the bomb bursts and the circle fades.
  if (magicBomb_)
    if (auto* anim = magicBomb_->GetComponentInChildren<eng::Animator>()) anim->Play("End");
  if (magicCircle_)
    if (auto* mc = magicCircle_->GetComponent<MagicCircle>()) mc->Fade(1, 0, 0.2f, 0.3f);
  co_await clock.After(0.5);
  if (magicBomb_) eng::Destroy(magicBomb_.get());
  if (magicCircle_) eng::Destroy(magicCircle_.get());
  skillGaugeStop = false;
  BgReset();
}
