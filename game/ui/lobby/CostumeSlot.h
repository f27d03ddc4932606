#pragma once
// One costume of the dressing room's list: its icon, its name while owned or its price while not
// (coins, diamonds, or the rewarded videos still to watch followed by " LEFT"), tinted by its kind,
// and the worn mark. Tapping it wears an owned costume at once and offers one not owned in the
// purchase popup. Its button is the named control "costume_<category>_<KEY>" (ControlName).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/DataRecords.h"
#include "game/content/Enums.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// What the records of the five categories have in common, read off the one a slot holds.
struct CostumeEntry {
  ECostumeType category = ECostumeType::Head;
  int key = 0;          // the value of the category's enumeration
  std::string keyName;  // its member name ("Purple")
  EGetCostumeType type = EGetCostumeType::GOLD;
  int price = 0;
  std::string name;  // translator key
  std::string icon;  // sprite name; empty: none
};

class CostumeSlot : public eng::Behaviour {
 public:
  // --- scene references ---
  eng::Ref<eng::Image> myImage;  // the icon
  eng::Ref<eng::Image> mySlotBgImage;
  eng::Ref<eng::Image> myInsideImage;
  eng::Ref<eng::Text> myNameText;
  eng::Ref<eng::GameObject> priceTextObj;
  eng::Ref<eng::Text> priceText;
  eng::Ref<eng::GameObject> coinObj, diamondObj, adsObj;
  eng::Ref<eng::GameObject> equippedTextObj;
  SlotColor myColor;

  // --- the record (only the one of its category is filled) ---
  CostumeHeadData myHeadData;
  CostumeClothesData myClothesData;
  CostumePantsData myPantsData;
  CostumeHatData myHatData;
  CostumeShieldData myShieldData;
  ECostumeType mySlotType = ECostumeType::Head;

  void SetCostumeData(const CostumeHeadData& data);
  void SetCostumeData(const CostumeClothesData& data);
  void SetCostumeData(const CostumePantsData& data);
  void SetCostumeData(const CostumeHatData& data);
  void SetCostumeData(const CostumeShieldData& data);
  void SetColor(const SlotColor& set);
  // The worn mark, the owned / not-owned look, and the price again (so a video count is current).
  void Check();
  // Wears an owned costume; offers one not owned.
  void SelectThis();
  // Marks it owned (saved), then wears it.
  void BuyThis();

  CostumeEntry Entry() const;
  bool IsOwned() const;
  bool IsWorn() const;
  int VideosWatched() const;
  // "costume_head_Purple".
  static std::string ControlName(ECostumeType category, std::string_view keyName);

 protected:
  void OnEnable() override { Check(); }

 private:
  void Fill(const CostumeEntry& e);
};

// "head", "clothes", "pants", "hat", "shield".
std::string_view CostumeCategoryName(ECostumeType category);
// Text of the videos still to watch: "2 LEFT".
std::string VideosLeftText(int price, int watched);
// Ownership, the video count and the worn key of a costume, by category and key value.
namespace CostumeSave {
bool IsHave(ECostumeType category, int key);
void Buy(ECostumeType category, int key);
bool ShowAD(ECostumeType category, int key);
int ADCount(ECostumeType category, int key);
int Worn(ECostumeType category);
void Wear(ECostumeType category, int key);
}  // namespace CostumeSave
