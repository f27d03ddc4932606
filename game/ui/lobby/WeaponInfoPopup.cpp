/*
 * Draws one weapon's state into the lobby pop-up and runs the pop-up's opening, closing and
 * upgrade effects. SetWeapon writes the gauge, pictures and texts first and the buttons last,
 * reading the coins and the selected weapon key at that moment. It keeps no pointer to the weapon
 * and does not show the object, so a change in copies, coins or selection appears only after
 * another call. Show and Close just switch the object on and off; OnEnable and OnDisable start the
 * animation and signal the scroll block.
 */
#include "game/ui/lobby/WeaponInfoPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/ConstValue.h"
#include "game/content/DataManager.h"
#include "game/content/myColor.h"
#include "game/i18n/Translate.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyWeaponData.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"

using LobbyUi::SetActive;
using LobbyUi::SetText;

namespace {
void SetY(eng::Text* t, float y) {
  if (!t) return;
  eng::RectTransform* rt = eng::RectTransform::Of(t->gameObject());
  rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}
}  // namespace

void WeaponInfoPopup::SetWeapon(const MyWeaponData* w) {
  if (!w) return;
  const int level = w->Level;
  const bool atCap = level >= ConstValue::weaponMaxLevel;
  const int need = w->NextNeedCount();
  // A need of 0 or less counts as full, which also avoids dividing by zero. With 3 copies of 4 the
  // bar gets 0.75; with 6 of 4 the clamp holds it at 1.
  const float ratio =
      need > 0 ? std::clamp(static_cast<float>(w->HaveCount) / static_cast<float>(need), 0.f, 1.f) : 1.f;
  if (topBar) topBar->SetFillAmount(atCap ? 1.f : ratio);
  LobbyUi::SetSprite(weaponImage.get(), w->baseData.weaponSprite);
  SetText(nameText.get(), Translate(w->baseData.weaponName));
  const std::string price = atCap ? "MAX" : LobbyUi::N0(w->needCoin());
  SetText(haveCount.get(), atCap ? "MAX" : std::to_string(w->HaveCount) + "/" + std::to_string(need));
  SetText(upgradePrice.get(), price);
  SetText(upgradeInactivePrice.get(), price);
  SetText(atkText.get(), Translate("atk") + " " + w->Damage().ToStringN0());
  SetText(levelText.get(),
          atCap ? "Lv. " + std::to_string(ConstValue::weaponMaxLevel) + " (MAX)" : "Lv." + std::to_string(level));
  SetText(powerText.get(), Translate("noblepower") + " +" + LobbyUi::N0(w->BonusPercent()) + "%");
  if (const DataManager* dm = DataManager::Instance())
    LobbyUi::SetSprite(skillIcon.get(), dm->GetSkillData(w->baseData.weaponSkill).skillIcon);
  LobbyUi::SetSprite(bg.get(), LobbyUi::TierFrame(w->baseData.weaponClass));
  const std::string_view tierKey = LobbyUi::TierKey(w->baseData.weaponClass);
  // A tier without a key gets an empty label instead of a lookup with an empty key.
  SetText(tierText.get(), tierKey.empty() ? std::string() : Translate(tierKey));
  if (tierText) tierText->SetColor(myColor::GetObjectTierColor(w->baseData.weaponClass));

  // The clamp makes 1 the highest ratio, so this holds once the copies reach the need: 5 of 5
  // passes, 4 of 5 gives 0.8 and fails.
  const bool copiesSuffice = ratio >= 1;
  const bool showNext = copiesSuffice && !atCap;
  SetActive(upArrow.get(), showNext);
  SetActive(nextAtkText ? nextAtkText->gameObject() : nullptr, showNext);
  SetActive(nextPowerText ? nextPowerText->gameObject() : nullptr, showNext);
  if (showNext) {
    SetText(nextAtkText.get(), Translate("atk") + " " + w->NextDamage().ToStringN0());
    SetText(nextPowerText.get(), Translate("noblepower") + " +" + std::to_string(w->NextBonusPercent()) + "%");
  }
  // The current values move up to 22 to leave room for the next ones at -77; alone they sit at
  // -33.
  SetY(atkText.get(), showNext ? kStatsUpperY : kStatsY);
  SetY(powerText.get(), showNext ? kStatsUpperY : kStatsY);
  SetY(nextAtkText.get(), kNextY);
  SetY(nextPowerText.get(), kNextY);

  if (level <= 0) return;  // a weapon not owned keeps the buttons as they were
  // Coins are compared only below the cap and with enough copies. Whatever the reason for refusal,
  // the grey twin takes the button's place.
  const bool canUpgrade = !atCap && copiesSuffice && PlayerInfo::GetOrCreate()->myData.coin >= w->needCoin();
  SetActive(upgradeBtn.get(), canUpgrade);
  SetActive(upgradeInactiveBtn.get(), !canUpgrade);
  const InventoryManager* inv = InventoryManager::Instance();
  // Without inventory data the weapon counts as not equipped, so the equip button stays available.
  const bool equipped = inv && inv->myData && inv->myData->selectWeaponKey == w->baseData.weaponKey;
  SetActive(equipBtn.get(), !equipped);
  SetActive(equipInactiveBtn.get(), equipped);
}

void WeaponInfoPopup::Show() { gameObject()->SetActive(true); }

bool WeaponInfoPopup::IsShown() const { return gameObject()->activeInHierarchy(); }

void WeaponInfoPopup::Close() {
  LobbyUi::Sfx("ui_popup_close");
  gameObject()->SetActive(false);
}

void WeaponInfoPopup::OnEnable() {
  // A flash still active from an earlier showing must not cover the picture on opening.
  SetActive(flash ? flash->gameObject() : nullptr, false);
  if (group) {
    group->SetAlpha(0);
    eng::UiTweens::Fade(group.get(), 1, 0.2f);
  }
  if (panel) {
    panel->transform()->SetLocalScale({0.95f, 0.95f, 1});
    eng::Tweens::Scale(panel->transform(), 1.f, 0.3f).SetDelay(0.1f).SetEase(eng::EEase::OutElastic);
  }
  // Tied to enabling rather than to Show, so it pairs with the false sent by OnDisable.
  LobbyHooks::Current().scrollBlock.Emit(true);
}

void WeaponInfoPopup::OnDisable() { LobbyHooks::Current().scrollBlock.Emit(false); }

void WeaponInfoPopup::UpgradeSuccessEffect() {
  if (!IsShown()) return;
  if (flash) {
    flash->gameObject()->SetActive(true);
    flash->SetColor({1, 1, 1, 1});
    // The callback holds its own reference and tests it, since the image may be gone when the fade
    // ends 0.7 s later.
    eng::Ref<eng::Image> f = flash;
    eng::UiTweens::ColorTo(flash.get(), {1, 1, 1, 0}, 0.4f).SetDelay(0.3f).OnComplete([f] {
      if (f) f->gameObject()->SetActive(false);
    });
  }
  if (weaponImage) {
    weaponImage->transform()->SetLocalScale({1.3f, 1.3f, 1});
    eng::Tweens::Scale(weaponImage->transform(), 1.f, 0.5f);
  }
}
