/*
 * Runs the hatching of one egg from opening to closing. OnEnable lists the pets the player lacks
 * and refills the count; Tap lowers it and calls Hatch when it reaches zero. Hatch draws a pet
 * from that list, shows it, records and saves it, and starts the delayed close button. The list is
 * rebuilt only in OnEnable, so the count staying at zero is what limits each opening to one hatch.
 */
#include "game/ui/lobby/PetGacha.h"

#include <string>

#include "engine/app/StateDump.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/content/DataManager.h"
#include "game/content/EnumText.h"
#include "game/i18n/Translate.h"
#include "game/play/Pet.h"
#include "game/play/PetTemplates.h"
#include "game/save/PlayerInfo.h"
#include "game/services/ADManager.h"
#include "game/ui/lobby/UI_Pet.h"

namespace {
constexpr float kNumberRise = 160;  // canvas units a tap number floats up
constexpr float kNumberTime = 0.6f;
}  // namespace

void PetGacha::OnEnable() {
  dontHaveList.clear();
  const PlayerInfo* info = PlayerInfo::GetOrCreate();
  for (int k = kFirstHatchable; k <= kLastHatchable; ++k)
    if (!info->IsHavePet(static_cast<EPet>(k))) dontHaveList.push_back(static_cast<EPet>(k));
  // The hatched pet stays on show until the next opening, when it is removed here.
  if (prevSpawnPetObj) eng::Destroy(prevSpawnPetObj.get());
  prevSpawnPetObj = nullptr;
  for (const auto& g : petSpawnDisableObjs)
    if (g) g->SetActive(true);
  // Read on the first opening only, because a later one could find the egg displaced by an
  // interrupted shake.
  if (eggTrans && !eggRestKnown_) {
    eggRest_ = eggTrans->anchoredPosition();
    eggRestKnown_ = true;
  }
  count = kStartCount;
  taps = 0;
  ShowCount();
  if (closeBtnObj) closeBtnObj->SetActive(false);
  if (getPetNameText) getPetNameText->gameObject()->SetActive(false);
  if (getPetParticle) getPetParticle->SetActive(false);
  for (const auto& shell : {shellTopTrans, shellBottomTrans})
    if (shell) shell->gameObject()->SetActive(false);
}

void PetGacha::OnDisable() {
  if (ADManager* ads = ADManager::Instance()) ads->provider().HideBanner();
}

void PetGacha::Tap() {
  // Taps after the hatch stop here, so no second pet is drawn.
  if (count <= 0) return;
  ++taps;
  // Without tap damage, the first tap opens the egg.
  if (!isTapToDamage) {
    count = 0;
    Hatch();
    return;
  }
  // The upper bound is exclusive, so a roll gives 1 to 5. Anything above 1 is rolled again, which
  // favours small hits: 1 comes up in 1/5 + 4/5 × 1/5 = 36% of taps, each other value in 16%, for
  // an average of 2.6.
  int a = eng::Random::Range(1, 6);
  if (a > 1) a = eng::Random::Range(1, 6);
  count -= a;
  if (eggTrans) {
    // A tap can land during the previous shake, so that shake is stopped and the egg put back
    // first; otherwise the offsets would add up over fast taps.
    eng::Tweens::Kill(eggTrans->transform());
    eggTrans->SetAnchoredPosition(eggRest_);
    eng::Ref<eng::RectTransform> egg = eggTrans;
    const eng::Vec2 rest = eggRest_;
    eng::Tweens::ShakePosition(eggTrans->transform(), kShakeTime, 30, 20, 180, false, true).OnComplete([egg, rest] {
      if (egg) egg->SetAnchoredPosition(rest);
    });
  }
  FloatNumber(a);
  if (count <= 0) {
    // The last hit may overshoot, for example 2 - 5 = -3, and the label should show 0.
    count = 0;
    Hatch();
  }
  ShowCount();
}

// Both comparisons are strict, so a count exactly on a threshold already shows the more cracked
// picture.
void PetGacha::ShowCount() {
  if (countText) countText->SetText(std::to_string(count));
  // The shell cracks at two thirds and at one third of the count.
  if (eggImage)
    eggImage->SetSprite(count > kStartCount * 2 / 3 ? "pet/egg/0"
                        : count > kStartCount / 3   ? "pet/egg/1"
                                                    : "pet/egg/2");
}

void PetGacha::FloatNumber(int value) {
  if (!numberParentTrans) return;
  eng::RectTransform* rt = eng::RectTransform::Create("TapNumber", numberParentTrans.get());
  rt->SetSizeDelta({200, 120});
  rt->SetAnchoredPosition(
      {static_cast<float>(eng::Random::Range(-200, 201)), static_cast<float>(eng::Random::Range(-300, 401))});
  auto* text = rt->gameObject()->AddComponent<eng::Text>();
  text->SetFontSize(90);
  text->SetColor({1, 1, 1, 1});
  text->SetOutline(true);
  text->SetOutlineWidth(7);
  text->SetOutlineColor({0.08f, 0.06f, 0.12f, 1});
  text->SetAlignment(eng::ETextAnchor::MiddleCenter);
  // Keeps the number from catching taps meant for the egg beneath it.
  text->SetRaycastTarget(false);
  text->SetText(std::to_string(value));
  eng::GameObject* g = rt->gameObject();
  eng::UiTweens::AnchorMoveY(rt, rt->anchoredPosition().y + kNumberRise, kNumberTime).SetEase(eng::EEase::OutQuad);
  // The fade lasts as long as the rise, and its end destroys the label, so numbers do not pile up.
  eng::UiTweens::Fade(text, 0, kNumberTime).SetEase(eng::EEase::InQuad).OnComplete([g] { eng::Destroy(g); });
}

void PetGacha::BreakShell() {
  const float side[] = {1, -1};  // the top flies up and away, the bottom drops
  int i = 0;
  for (const auto& shell : {shellTopTrans, shellBottomTrans}) {
    // The index advances before the null check, so a missing top half does not give its direction
    // to the bottom one. The top ends 260 right and 420 up, the bottom 260 left and 420 down.
    const float s = side[i++];
    if (!shell) continue;
    shell->gameObject()->SetActive(true);
    shell->SetAnchoredPosition(eggRest_);
    eng::Transform* t = shell->transform();
    eng::Tweens::Kill(t);
    t->SetLocalRotation(0);
    eng::UiTweens::AnchorMove(shell.get(), eggRest_ + eng::Vec2{s * 260, s * 420}, 0.7f).SetEase(eng::EEase::OutQuad);
    eng::Tweens::LocalRotate(t, s * 50, 0.7f);
    if (auto* image = shell->gameObject()->GetComponent<eng::Image>()) {
      // The previous hatch faded this image to zero alpha, so it is made opaque again before the
      // new fade.
      image->SetColor(eng::Color::White());
      eng::UiTweens::Fade(image, 0, 0.7f).SetEase(eng::EEase::InQuad);
    }
  }
}

void PetGacha::Hatch() {
  for (const auto& g : petSpawnDisableObjs)
    if (g) g->SetActive(false);
  BreakShell();
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  const DataManager* data = DataManager::Instance();
  if (dontHaveList.empty() || !data) {
    // Nothing left to draw (the hatch button is replaced then): the paid egg is closed as it is.
    info->myData.petGachaPlaying = false;
    info->SaveData();
    StartSequence("ShowCloseLater", ShowCloseLater());
    return;
  }
  // The list is known to be non-empty here, and the exclusive upper bound keeps the index inside
  // it: three missing pets give 0, 1 or 2.
  const EPet key = dontHaveList[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(dontHaveList.size())))];
  const PetData pet = data->GetPetData(key);
  if (petSpawnParentTrans) {
    if (eng::GameObject* g =
            eng::Instantiate(PetTemplates::Get(pet, PetTemplates::EView::Canvas), petSpawnParentTrans->transform())) {
      g->transform()->SetLocalPosition({0, 0, 0});
      g->transform()->SetLocalScale({kPetScale, kPetScale, 1});
      if (Pet* p = g->GetComponent<Pet>()) p->SetPetData(pet);
      prevSpawnPetObj = g;
    }
  }
  if (getPetNameText) {
    getPetNameText->gameObject()->SetActive(true);
    SetTranslatedText(getPetNameText.get(), Translate(pet.name));
  }
  if (getPetParticle) {
    getPetParticle->SetActive(true);
    eng::Transform* burst = getPetParticle->transform();
    // The rotation below loops without end, so the one left from an earlier hatch must be stopped
    // before another starts.
    eng::Tweens::Kill(burst);
    burst->SetLocalScale({0.3f, 0.3f, 1});
    eng::Tweens::Scale(burst, 1, 0.5f).SetEase(eng::EEase::OutBack);
    eng::Tweens::LocalRotate(burst, -360, 12).SetLoops(-1).SetEase(eng::EEase::Linear);
  }
  AudioManager::GetOrCreate()->PlaySFX("ui_box_itemout02");
  // The pet is granted and the egg marked as finished before SaveData, so that save holds both
  // changes. The page refresh comes afterwards, when the new pet is already owned.
  info->GetPet(key);
  info->myData.petGachaPlaying = false;
  info->SaveData();
  eng::StateDump::Event("hatch", {{"pet", ToString(key)}, {"taps", taps}});
  if (UI_Pet* page = UI_Pet::Instance()) {
    page->PetRefresh();
    page->PetSlotRefresh();
  }
  StartSequence("ShowCloseLater", ShowCloseLater());
}

// The button hidden in OnEnable appears only after the delay, leaving time to see the result;
// Hatch starts this on both of its paths.
eng::Sequence PetGacha::ShowCloseLater() {
  co_await eng::wait::Seconds(kCloseDelay);
  if (closeBtnObj) closeBtnObj->SetActive(true);
}

void PetGacha::Close() {
  gameObject()->SetActive(false);
  AudioManager::GetOrCreate()->PlaySFX("ui_popup_close");
}
