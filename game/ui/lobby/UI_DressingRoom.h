#pragma once
// The lobby's dressing room page: the figure in the current outfit (a CharacterCostume), the five
// boxes of what is worn, a tab per category and the list (CostumeSlotManager), and the purchase
// popup (CostumeBuyPopup) in which the figure tries the offered costume on.
//
// Staging: while the popup is open the spotlight and the figure step from left of centre
// (kAsideX) to the centre over 0.8 s (out-quad) and the boxes slide to kBoxesOpenX over 0.5 s
// (out-cubic); closing puts them back (the boxes to where they were when the page was created).
// Scene-bound singleton: Instance() is the live page or null.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/content/Enums.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng
class CharacterCostume;
class CostumeBuyPopup;
class CostumeSlot;
class CostumeSlotManager;

// A box of what is worn: the worn costume's icon, or the stand-by picture when it has none.
struct SelectedSlot {
  eng::Ref<eng::Image> myImage;
  eng::Ref<eng::GameObject> oriIconObj;
};

class UI_DressingRoom : public eng::Behaviour, public eng::SceneSingleton<UI_DressingRoom> {
 public:
  static constexpr float kAsideX = -435;     // the figure and its spotlight while browsing
  static constexpr float kBoxesOpenX = 300;  // the boxes while a costume is offered
  static constexpr float kStepTime = 0.8f;
  static constexpr float kBoxesTime = 0.5f;

  // --- scene references ---
  eng::Ref<CharacterCostume> characterCostume;
  eng::Ref<CostumeSlotManager> slotManager;
  eng::Ref<eng::GameObject> buyPopupObj;
  eng::Ref<CostumeBuyPopup> buyPopup;
  std::array<eng::Ref<eng::GameObject>, 5> activeButtons, inActiveButtons;  // tab looks by category
  SelectedSlot headSlot, clothesSlot, pantsSlot, hatSlot, shieldSlot;
  eng::Ref<eng::RectTransform> characterLightBulbTrans;
  std::array<eng::Ref<eng::RectTransform>, 5> slotRectTrans;  // the five boxes
  eng::Ref<eng::RectTransform> characterTransform;
  std::vector<eng::Ref<eng::GameObject>> hatDisableObjs;  // hidden while the hat tab is open

  // --- run time ---
  std::array<eng::Vec2, 5> prevPos{};
  eng::Ref<CostumeSlot> selectedCostumeSlot;

  void AllInActiveButtons();
  void ActiveButton(int num);
  void OpenBuyPopup(CostumeSlot* slot);
  void CloseBuyPopup();
  void SelectedSlotRefresh();
  void CharacterMoveOn();
  void CharacterMoveOff();

 protected:
  void Awake() override;
  void OnEnable() override { SelectedSlotRefresh(); }
};
