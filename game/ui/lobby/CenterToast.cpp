/*
 * Shows a short message in a panel that fades away by itself, building the object when none is
 * found and reusing it afterwards. A later Show restarts the wait and the fade on the same panel,
 * and Showing reads the text back while the panel is active. The PageHooks functions forward to
 * installed callbacks; a centre message without one goes to the toast.
 */
#include "game/ui/lobby/CenterToast.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/i18n/Translate.h"
#include "game/ui/lobby/PageHooks.h"

namespace {

CenterToast* Build() {
  auto* g = eng::GameObject::Create(std::string(CenterToast::kObjectName));
  auto* canvas = g->AddComponent<eng::Canvas>();
  canvas->SetSortingOrder(CenterToast::kSortingOrder);
  eng::RectTransform* panel = eng::RectTransform::Create("ToastPanel", canvas->rectTransform());
  panel->SetSizeDelta({1000, 220});
  panel->SetAnchoredPosition({0, 120});
  auto* bg = panel->gameObject()->AddComponent<eng::Image>();
  bg->SetSprite("ui/panel");
  bg->SetType(eng::EImageType::Sliced);
  bg->SetColor({0.16f, 0.11f, 0.22f, 0.94f});
  // Neither the background, the group nor the text takes pointers, so input passes through the
  // toast to what lies below.
  bg->SetRaycastTarget(false);
  auto* group = panel->gameObject()->AddComponent<eng::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  eng::RectTransform* textRect = eng::RectTransform::Create("ToastText", panel);
  textRect->SetAnchors({0, 0}, {1, 1});
  // With anchors stretched over the panel, the size delta is an inset: 1000 - 80 = 920 wide and
  // 220 - 30 = 190 high.
  textRect->SetSizeDelta({-80, -30});
  auto* text = textRect->gameObject()->AddComponent<eng::Text>();
  text->SetFontSize(54);
  text->SetAlignment(eng::ETextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  auto* toast = g->AddComponent<CenterToast>();
  toast->label = text;
  toast->group = group;
  return toast;
}

}  // namespace

void CenterToast::Show(const std::string& message) {
  eng::GameObject* g = eng::GameObject::Find(kObjectName);
  CenterToast* toast = g ? g->GetComponent<CenterToast>() : nullptr;
  if (!toast) toast = Build();
  if (!toast->label || !toast->group) return;
  SetTranslatedText(toast->label.get(), message);
  eng::CanvasGroup* group = toast->group.get();
  group->gameObject()->SetActive(true);
  // An earlier fade must end before alpha is reset, or it would go on lowering the new message.
  eng::Tweens::Kill(group);
  group->SetAlpha(1);
  // The callback runs later and holds a Ref, which it tests because the group may be gone by then.
  eng::Ref<eng::CanvasGroup> ref = group;
  eng::UiTweens::Fade(group, 0, kFadeTime).SetDelay(kShowTime).SetUpdate(true).OnComplete([ref] {
    if (ref) ref->gameObject()->SetActive(false);
  });
}

std::string CenterToast::Showing() {
  eng::GameObject* g = eng::GameObject::Find(kObjectName);
  const CenterToast* toast = g ? g->GetComponent<CenterToast>() : nullptr;
  if (!toast || !toast->group || !toast->group->gameObject()->activeSelf() || !toast->label) return {};
  return toast->label->text();
}

namespace PageHooks {

void CenterMessage(const std::string& text) {
  if (centerMessage)
    centerMessage(text);
  else
    CenterToast::Show(text);
}

void OnlyScrollBlockOn() {
  if (onlyScrollBlockOn) onlyScrollBlockOn();
}

void OnlyScrollBlockOff() {
  if (onlyScrollBlockOff) onlyScrollBlockOff();
}

}  // namespace PageHooks
