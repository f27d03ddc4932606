#pragma once
// The dressing room's list: one slot per costume of every category, in the order of the content's
// lists, each in the grid of its kind (coins, videos, diamonds) and tinted by it — the pairing is
// the game's own: ADVERTISEMENT slots take goldColor, GOLD slots diamondColor, DIAMOND slots
// adColor. Only the slots of the category shown (myLastSelectType, Head at first) are visible; the
// three grids are stacked one under the other in the scroll view's content, each as tall as its
// rows of that category.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/content/DataRecords.h"
#include "game/content/Enums.h"

namespace eng {
class RectTransform;
}
class CostumeSlot;

class CostumeSlotManager : public eng::Behaviour {
 public:
  static constexpr std::string_view kSlotLayout = "ui/costumeslot.json";  // costumeSlotSrc
  static constexpr int kColumns = 4;
  static constexpr float kCellW = 260, kCellH = 300, kSpacing = 24;

  // --- scene references ---
  eng::Ref<eng::RectTransform> gridTransGold, gridTransAD, gridTransDia;
  eng::Ref<eng::RectTransform> content;  // the scroll view's content holding the three grids
  SlotColor diamondColor, goldColor, adColor;

  // --- run time ---
  std::vector<eng::Ref<CostumeSlot>> headSlotList, clothesSlotList, pantsSlotList, hatSlotList, shieldSlotList;
  ECostumeType myLastSelectType = ECostumeType::Head;

  void OpenHead() { OpenSlot(ECostumeType::Head); }
  void OpenClothes() { OpenSlot(ECostumeType::Clothes); }
  void OpenPants() { OpenSlot(ECostumeType::Pants); }
  void OpenHat() { OpenSlot(ECostumeType::HAT); }
  void OpenShield() { OpenSlot(ECostumeType::SHIELD); }
  void OpenSlot(ECostumeType category);
  // Checks every slot of the category again.
  void Refresh(ECostumeType category);
  std::vector<eng::Ref<CostumeSlot>>& SlotsOf(ECostumeType category);
  // The slot of that category and key, or null.
  CostumeSlot* Find(ECostumeType category, int key);
  // The colour set of a kind, by the pairing above (null for another kind).
  const SlotColor* ColorOf(EGetCostumeType type) const;

 protected:
  void Awake() override;

 private:
  template <typename Record>
  void AddSlots(const std::vector<Record>& records, std::vector<eng::Ref<CostumeSlot>>& list, bool shown);
  void Layout();
};
