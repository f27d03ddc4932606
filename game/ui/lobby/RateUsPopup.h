#pragma once
// The rating prompt: "rate now" opens the game's page in the platform's store
// ("market://details?id=" and the application's identifier) and closes; "later" closes.
// Shown: fades in over 0.3 s while the panel grows from 0.95 to 1 (out-elastic).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class RectTransform;
}  // namespace eng

class RateUsPopup : public eng::Behaviour {
 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;
  eng::Ref<eng::RectTransform> popupTrans;
  std::string applicationId = "com.stormfang.game";

  void RateUsYes();
  void RateUsClose();

  void Awake() override;
  void OnEnable() override;
};
