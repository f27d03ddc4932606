/*
 * Runs the reveal of a batch of weapons, one per ShowNextWeapon call. OnEnable resets the screen
 * to the closed box; each reveal then moves the previous weapon into the strip and builds a new
 * slot. slotList and prevSlot carry the progress, while revealTotal comes from outside and sets
 * the count and the strip's spacing.
 */
#include "game/ui/lobby/GachaSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/ui/lobby/GetItemSlot.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"

void GachaSystem::OnEnable() {
  if (content) content->SetAnchoredPosition({0, 150});
  for (auto& slot : slotList)
    if (slot) eng::Destroy(slot->gameObject());
  slotList.clear();
  // Cleared with the list; otherwise the first reveal of a new batch would treat the old batch's
  // last slot as its predecessor.
  prevSlot = nullptr;
  if (strip)
    for (eng::Transform* child : std::vector<eng::Transform*>(strip->transform()->children()))
      eng::Destroy(child->gameObject());
  LobbyHooks::Current().scrollBlock.Emit(true);
  LobbyUi::SetActive(boxImage ? boxImage->gameObject() : nullptr, true);
  LobbyUi::SetActive(tapText.get(), true);
  LobbyUi::SetText(countText.get(), "");
}

void GachaSystem::OnDisable() { LobbyHooks::Current().scrollBlock.Emit(false); }

void GachaSystem::ShowNextWeapon(EWeapon key) {
  LobbyUi::SetActive(boxImage ? boxImage->gameObject() : nullptr, false);
  LobbyUi::SetActive(tapText.get(), false);
  if (prevSlot) {
    // The one shown before moves into the strip along the bottom.
    if (strip && DataManager::Instance()) {
      // prevSlot is the newest entry of slotList, so its place in the strip is the size less one:
      // the first weapon moved gets index 0.
      const int index = static_cast<int>(slotList.size()) - 1;
      eng::RectTransform* icon = eng::RectTransform::Create("Shown" + std::to_string(index), strip.get());
      // A long batch (a pack of twenty) packs its icons closer to fit the strip.
      const float pitch = std::min(kStripPitch, kStripWidth / static_cast<float>(std::max(revealTotal, 1)));
      // For 11 weapons the pitch stays 106 and the icons 100. For 20 the pitch is 1180 / 20 = 59
      // and the icons are 55 wide, which keeps a gap of 4.
      const float size = std::min(kStripIcon, pitch - 4);
      icon->SetSizeDelta({size, size});
      // Centres the whole batch: 20 weapons at pitch 59 start at -560.5. Places are fixed by the
      // total, so icons already there do not shift as more arrive.
      const float first = -(static_cast<float>(revealTotal) - 1) * pitch / 2;
      icon->SetAnchoredPosition({first + static_cast<float>(index) * pitch, 0});
      auto* frame = icon->gameObject()->AddComponent<eng::Image>();
      frame->SetType(eng::EImageType::Sliced);
      const WeaponDataBase w = DataManager::Instance()->GetWeaponData(prevSlot->weapon);
      LobbyUi::SetSprite(
          frame, LobbyUi::TierFrame(w.weaponClass).empty() ? "ui/frame/NOBLE" : LobbyUi::TierFrame(w.weaponClass));
      eng::RectTransform* pic = eng::RectTransform::Create("Weapon", icon);
      pic->SetSizeDelta({size * 0.8f, size * 0.8f});
      auto* image = pic->gameObject()->AddComponent<eng::Image>();
      image->SetPreserveAspect(true);
      LobbyUi::SetSprite(image, w.weaponSprite);
    }
    // Hidden, not destroyed: Revealed still reads its weapon, and the count relies on the list's
    // size.
    prevSlot->gameObject()->SetActive(false);
  }
  if (!slotSrc || !content) return;
  GetItemSlot* slot = slotSrc(content.get());
  if (!slot) return;
  slot->SetData(key);
  prevSlot = slot;
  slotList.emplace_back(slot);
  LobbyUi::SetText(countText.get(), std::to_string(slotList.size()) + " / " + std::to_string(revealTotal));
}

// The three box setters change the picture alone; OnEnable and ShowNextWeapon decide whether the
// box is visible.
void GachaSystem::SetWoodBox() { LobbyUi::SetSprite(boxImage.get(), woodBoxSprite); }
void GachaSystem::SetSilverBox() { LobbyUi::SetSprite(boxImage.get(), silverBoxSprite); }
void GachaSystem::SetGoldBox() { LobbyUi::SetSprite(boxImage.get(), goldBoxSprite); }

std::vector<EWeapon> GachaSystem::Revealed() const {
  std::vector<EWeapon> keys;
  for (const auto& s : slotList)
    if (s) keys.push_back(s->weapon);
  return keys;
}
