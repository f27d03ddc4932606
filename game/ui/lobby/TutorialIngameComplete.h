#pragma once
// The panel that ends the in-play tutorial (content/ui/tutorial_complete.json), shown by the play
// flow: when shown, its content grows from 0 to full size over 0.6 s after 0.1 s while the panel
// fades in over 0.3 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class RectTransform;
}  // namespace eng

class TutorialIngameComplete : public eng::Behaviour {
 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;  // own when not set
  eng::Ref<eng::RectTransform> contentTrans;

  void Awake() override;
  void OnEnable() override;
};
