#pragma once
// The float-and-fade of the play screen's floating labels (damage numbers, coin amounts): a pop
// from `popScale` to 1, a climb of `riseBy` canvas units and a fade in the second half, all on real
// time, after which the object is destroyed.
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

inline void FloatAway(eng::GameObject* g, float riseBy, float lifeTime, float popScale) {
  eng::RectTransform* rt = eng::RectTransform::Of(g);
  auto* group = g->GetComponent<eng::CanvasGroup>();
  if (!group) group = g->AddComponent<eng::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  g->transform()->SetLocalScale({popScale, popScale, 1});
  eng::Tweens::Scale(g->transform(), 1, lifeTime * 0.25f).SetEase(eng::EEase::OutBack).SetUpdate(true);
  eng::UiTweens::AnchorMoveY(rt, rt->anchoredPosition().y + riseBy, lifeTime).SetUpdate(true);
  eng::Ref<eng::GameObject> ref = g;
  eng::UiTweens::Fade(group, 0, lifeTime * 0.5f).SetDelay(lifeTime * 0.5f).SetUpdate(true).OnComplete([ref] {
    if (ref) eng::Destroy(ref.get());
  });
}
