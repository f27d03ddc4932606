/*
 * Animates the completion panel whenever it is enabled, scaling up its content and fading in its
 * group.
 */
#include "game/ui/lobby/TutorialIngameComplete.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void TutorialIngameComplete::Awake() {
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
}

void TutorialIngameComplete::OnEnable() {
  if (contentTrans) {
    eng::Transform* t = contentTrans->transform();
    // The start values are set on each enable, so a second showing plays from the beginning again.
    t->SetLocalScale({0, 0, 1});
    eng::Tweens::Scale(t, 1, 0.6f).SetDelay(0.1f);
  }
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(canvasGroup.get(), 1, 0.3f);
  }
}
