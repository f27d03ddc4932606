/*
 * Plays the entrance through tweens alone: OnEnable starts one delayed fade per group and no later
 * step is needed.
 */
#include "game/ui/play/ScoreScene.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace {
void FadeIn(eng::CanvasGroup* group, float delay) {
  // Stops a fade left from an earlier showing, or two fades would drive the same alpha.
  eng::Tweens::Kill(group);
  group->SetAlpha(0);
  eng::UiTweens::Fade(group, 1, ScoreScene::kFadeTime).SetDelay(delay);
}
}  // namespace

void ScoreScene::OnEnable() {
  if (characterTrans) FadeIn(characterTrans.get(), kCharacterDelay);
  for (std::size_t i = 0; i < canvasGroups.size(); ++i) {
    eng::CanvasGroup* block = canvasGroups[i].get();
    // A skipped block keeps its place in the count, so later ones do not move up: block 4 still
    // waits 1.5 s.
    if (!block || !block->gameObject()->activeSelf()) continue;
    FadeIn(block, kFirstBlockDelay + kBlockStep * static_cast<float>(i));
  }
}
