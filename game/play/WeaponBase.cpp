#include "game/play/WeaponBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/DataManager.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/save/InventoryManager.h"

namespace {

// Gauge added per floor strike, by the combo counted before the strike.
float GaugeStep(int combo) {
  if (combo < 20) return 1.5f;
  if (combo < 30) return 2.f;
  if (combo < 50) return 2.5f;
  return 3.f;
}

}  // namespace

void WeaponBase::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
}

void WeaponBase::Start() {
  if (!equipped_) EquipSelected();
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
  switch (tier) {
    case EObjectClass::C:
      return 60;
    case EObjectClass::B:
      return 50;
    case EObjectClass::A:
      return 40;
    case EObjectClass::S:
      return 30;
    default:
      return fallback;
  }
}

void WeaponBase::SetWeaponBaseData(const MyWeaponData& data) {
  weaponData = data;
  equipped_ = true;
  if (spriteRenderer && !data.baseData.weaponSprite.empty())
    spriteRenderer->SetSprite(eng::SpriteAtlas::Main().Get(data.baseData.weaponSprite));
  const BigInteger d = data.Damage();
  const InventoryManager* inventory = InventoryManager::Instance();
  const int bonus = inventory ? inventory->GetBonusPercent() : 0;
  myDamage_ = d + d * BigInteger(bonus) / 100;
  skillGauge = GaugeSizeFor(data.baseData.weaponClass, skillGauge);
  skillGaugeNow = std::clamp(skillGaugeNow, 0.f, skillGauge);
}

void WeaponBase::SkillGaugeUp() {
  if (skillGaugeStop) return;
  const GameManager* gm = GameManager::Instance();
  skillGaugeNow = std::clamp(skillGaugeNow + GaugeStep(gm ? gm->combo() : 0), 0.f, skillGauge);
  PlayEvents::Current().skillGaugeChanged.Emit(SKILLGAUGERATIO());
}

bool WeaponBase::SkillActive() {
  // No skill exists in this weapon's scope: a full gauge stays full until one does.
  return false;
}

float WeaponBase::SKILLGAUGERATIO() const { return skillGauge > 0 ? skillGaugeNow / skillGauge : 0; }
