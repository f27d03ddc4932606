/*
 * Turns the equipped weapon's data into hit damage and a gauge size, charges the gauge strike by
 * strike, and spends a full gauge on one skill. Skill() doesn't run the skill body itself: it
 * hands the game manager a callback to run later. A skill's progress is therefore spread over the
 * backdrop, the kBody sequence and the mode flags, which SkillInFlight() combines and EndSkill()
 * undoes together.
 */
#include "game/play/WeaponBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/DataManager.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/save/InventoryManager.h"

namespace {

// Gauge added per floor strike, by the combo counted before the strike.
float GaugeStep(int combo) {
  // If the combo rises by one per strike from 0, a C gauge of 60 fills in 34 strikes: 20 × 1.5 +
  // 10 × 2 + 4 × 2.5.
  if (combo < 20) return 1.5f;
  if (combo < 30) return 2.f;
  if (combo < 50) return 2.5f;
  return 3.f;
}

}  // namespace

const WeaponBase::TierRow& WeaponBase::Tier(EObjectClass tier) {
  static constexpr TierRow kC{60, 3, 15, 10, 10, 1};
  static constexpr TierRow kB{50, 5, 21, 14, 15, 1.2f};
  static constexpr TierRow kA{40, 8, 30, 18, 20, 1.5f};
  static constexpr TierRow kS{30, 12, 40, 26, 30, 1.8f};
  static constexpr TierRow kNoble{0, 3, 5, 10, 0, 1};
  switch (tier) {
    case EObjectClass::C:
      return kC;
    case EObjectClass::B:
      return kB;
    case EObjectClass::A:
      return kA;
    case EObjectClass::S:
      return kS;
    default:
      return kNoble;
  }
}

void WeaponBase::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
  // The handler only sets a flag, so the skill is ended from Update() and not in the middle of the
  // event's emission.
  PlayEvents::Current().stageChangeStarted.Connect(this, [this] { stageChangePending_ = true; });
}

void WeaponBase::Start() {
  if (!equipped_) EquipSelected();
}

void WeaponBase::Update() {
  const GameManager* gm = GameManager::Instance();
  const bool over = gm && gm->isGameOver;
  if (stageChangePending_ || over) {
    // Cleared even when no skill runs; a flag left set would end the next skill as soon as it
    // began.
    stageChangePending_ = false;
    // Both the game-over screen and the stage change hold the touch block themselves.
    if (SkillInFlight()) EndSkill(false);
  }
}

bool WeaponBase::EquipSelected() {
  const InventoryManager* inventory =
      DataManager::Instance() ? InventoryManager::GetOrCreate() : InventoryManager::Instance();
  if (!inventory || !inventory->myData) return false;
  const MyWeaponData* data = inventory->GetWeaponData(inventory->myData->selectWeaponKey);
  if (!data) return false;
  SetWeaponBaseData(*data);
  return true;
}

float WeaponBase::GaugeSizeFor(EObjectClass tier, float fallback) {
  const float size = Tier(tier).gaugeSize;
  return size > 0 ? size : fallback;
}

void WeaponBase::SetWeaponBaseData(const MyWeaponData& data) {
  weaponData = data;
  equipped_ = true;
  if (spriteRenderer && !data.baseData.weaponSprite.empty())
    spriteRenderer->SetSprite(eng::SpriteAtlas::Main().Get(data.baseData.weaponSprite));
  const BigInteger d = data.Damage();
  const InventoryManager* inventory = InventoryManager::Instance();
  const int bonus = inventory ? inventory->GetBonusPercent() : 0;
  // Multiplying before dividing keeps small bonuses in integer arithmetic: D = 15 and B = 10 give
  // 15 + 150 / 100 = 16, while 10 / 100 first would add nothing.
  myDamage_ = d + d * BigInteger(bonus) / 100;
  skillGauge = GaugeSizeFor(data.baseData.weaponClass, skillGauge);
  // Charge carries over to the new weapon but is cut to its gauge: 50 of a C weapon's 60 becomes
  // 30 of 30 on an S weapon, ready to fire.
  skillGaugeNow = std::clamp(skillGaugeNow, 0.f, skillGauge);
}

void WeaponBase::SkillGaugeUp() {
  if (skillGaugeStop) return;
  const GameManager* gm = GameManager::Instance();
  skillGaugeNow = std::clamp(skillGaugeNow + GaugeStep(gm ? gm->combo() : 0), 0.f, skillGauge);
  PlayEvents::Current().skillGaugeChanged.Emit(SKILLGAUGERATIO());
}

bool WeaponBase::SkillActive() {
  if (skillGaugeNow < skillGauge) return false;
  // Runs before the gauge is emptied, so skillFired listeners hear of the skill before the gauge
  // event reports 0.
  Skill();
  skillGaugeNow = 0;
  PlayEvents::Current().skillGaugeChanged.Emit(0);
  return true;
}

void WeaponBase::Skill() {
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    eng::Log::Error("game manager is null: no skill");
    return;
  }
  const ESkill skill = weaponData.baseData.weaponSkill;
  // The body runs after this call has returned, so the callback holds a Ref and skips the call if
  // the weapon is gone by then.
  eng::Ref<WeaponBase> self = this;
  auto body = [self](void (WeaponBase::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };
  switch (skill) {
    case ESkill::CRITICAL_BUFF:
      gm->BlueActiveEffect();
      gm->SkillAction(body(&WeaponBase::SkillCriticalBuff), false);
      break;
    case ESkill::GIGANTIC:
      gm->BlueActiveEffect();
      gm->SkillAction(body(&WeaponBase::SkillGianticBuff), false);
      break;
    case ESkill::ONEPUNCHMAN:
      gm->RedActiveEffect();
      gm->SkillAction(body(&WeaponBase::SkillOnePunchMan), true);
      break;
    case ESkill::SPELL_FLAME:
      gm->RedActiveEffect();
      gm->SkillAction(body(&WeaponBase::SkillMagicSpell), true);
      break;
    default:
      eng::Log::Info("weapon skill {} is not a skill: nothing fires", static_cast<int>(skill));
      // Returns before skillFired, which thus announces only skills handed to the backdrop.
      return;
  }
  PlayEvents::Current().skillFired.Emit(skill, weaponData.baseData.weaponClass);
}

float WeaponBase::SKILLGAUGERATIO() const { return skillGauge > 0 ? skillGaugeNow / skillGauge : 0; }

void WeaponBase::BgReset() {
  if (GameManager* gm = GameManager::Instance()) gm->BlackBGOff();
}

bool WeaponBase::SkillInFlight() const {
  const GameManager* gm = GameManager::Instance();
  const bool backdrop = gm && gm->skillCoroutine && gm->IsSequenceRunning(gm->skillCoroutine);
  // The backdrop covers the delay before a body has set any flag; the mode flags cover a buff that
  // outlasts the backdrop, such as 12 s at class S.
  return backdrop || IsSequenceRunning(kBody) || isCriticalMode_ || isDragonMode_ || punchHolding_ || skillGaugeStop;
}

void WeaponBase::EndSkill(bool releaseInput) {
  if (!SkillInFlight()) return;
  GameManager* gm = GameManager::Instance();
  // Cancelling the backdrop comes first, for a body still waiting to start; stopping kBody then
  // ends one already running.
  if (gm) gm->SkillCancel();
  StopSequence(kBody);
  CancelInvoke(kBuffOff);
  // Checked here because this method has no guard of its own, unlike the next two, which test
  // their own state.
  if (isCriticalMode_) SkillCirticalBuffOff();
  DragonModeOff();
  OnePunchRestore();
  if (thunder_) eng::Destroy(thunder_.get());
  if (magicBomb_) eng::Destroy(magicBomb_.get());
  if (magicCircle_) eng::Destroy(magicCircle_.get());
  // The flame spell sets no mode flag, so its gauge lock is released here.
  skillGaugeStop = false;
  BgReset();
  eng::Time::SetTimeScale(1);
  if (releaseInput) PlayEvents::Current().touchBlockChanged.Emit(false);
}

eng::Vec3 WeaponBase::HeroPosition() const {
  const PlayerController* hero = PlayerController::Instance();
  return hero ? hero->transform()->position() : transform()->position();
}

BigInteger WeaponBase::RollDamage() const {
  // Each call rolls anew, so a skill keeps one result for all its hits. A roll of -10 turns 50
  // into 50 - 500 / 100 = 45.
  return myDamage_ + myDamage_ * BigInteger(eng::Random::Range(-20, 20)) / 100;
}
