#pragma once
// The reveal screen of won weapons: the closed box, then one GetItemSlot at a time in draw order
// (ShowNextWeapon), with a count ("3 / 11") and a strip of the weapons already shown. Shown, it
// clears the previous batch's slots, blocks the lobby's page dragging and shows the closed box;
// hidden, it lets the dragging go.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/content/Enums.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class GetItemSlot;

class GachaSystem : public eng::Behaviour {
 public:
  static constexpr float kStripIcon = 100;    // canvas units of a weapon in the strip
  static constexpr float kStripPitch = 106;   // between their centres
  static constexpr float kStripWidth = 1180;  // the strip's usable width

  std::string woodBoxSprite = "icon/box_wood";
  std::string silverBoxSprite = "icon/box_silver";
  std::string goldBoxSprite = "icon/box_gold";

  eng::Ref<eng::RectTransform> content;  // where revealed slots go
  eng::Ref<eng::RectTransform> strip;    // the weapons already shown
  eng::Ref<eng::Image> boxImage;
  eng::Ref<eng::GameObject> tapText;
  eng::Ref<eng::Text> countText;
  std::function<GetItemSlot*(eng::RectTransform* parent)> slotSrc;  // builds one revealed slot
  std::vector<eng::Ref<GetItemSlot>> slotList;                      // this batch's slots, in order
  eng::Ref<GetItemSlot> prevSlot;
  int revealTotal = 0;  // weapons in the batch, for the count

  // Hides the box and the previous slot, and shows `key` in a new slot.
  void ShowNextWeapon(EWeapon key);
  void SetWoodBox();
  void SetSilverBox();
  void SetGoldBox();
  // The weapons shown so far, in order.
  std::vector<EWeapon> Revealed() const;

  void OnEnable() override;
  void OnDisable() override;
};
