#pragma once
// The stage popup of the lobby: one button per start point, the later ones locked until the boss
// ending the stage before has been beaten (PlayerInfo::IsClearStage). A stage button stores its
// start point and starts the run; the close button and the back key hide the popup.
//
// Shown: the buttons are refreshed, the popup fades in over 0.15 s while the panel grows from 0.9 to
// 1 (out-back, 0.2 s), "ui_card_select" plays and the lobby's back key closes it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace eng

class GameStartPopup : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> gameStartPopupTrans;  // the panel
  eng::Ref<eng::CanvasGroup> canvasGroup;            // its fade (own object's when not set)
  // For stages 1..5 in order: the button that starts the stage, and its locked look.
  std::vector<eng::Ref<eng::GameObject>> activeBtnObjs, inActiveBtnObjs;

  // Bound to each stage button with its stage number (-1: the in-play tutorial).
  void SetStage(int num);
  void Close();
  void Refresh();

  void Awake() override;
  void OnEnable() override;
};
