#pragma once
// The lobby's pet page: the list of the eleven pets in slots (PetSlot) by tier, the equipped pet on
// its stage (a PetSpawner) with its icon, name and bonus, the hatch button and the egg overlay
// (PetGacha). Hatching costs kGachaPrice diamonds; PEGASUS is never hatched but granted once both
// DRAGONREAPER and ANGELCAT are owned (the first PetRefresh after that).
//
// Lifetime: the page builds its slot list when it awakes; each time it is enabled it refreshes and,
// when a paid egg has not hatched yet (the save's petGachaPlaying), shows the egg again.
// Scene-bound singleton: Instance() is the live page or null.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/content/DataRecords.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class PetSlot;
class PetSpawner;

class UI_Pet : public eng::Behaviour, public eng::SceneSingleton<UI_Pet> {
 public:
  static constexpr int kGachaPrice = 300;  // diamonds per egg
  static constexpr std::string_view kSlotLayout = "ui/petslot.json";
  static constexpr std::string_view kLegendSlotLayout = "ui/petlegendslot.json";

  // --- scene references ---
  eng::Ref<eng::RectTransform> contentTrans, contentUniqueTrans, contentLegendaryTrans;
  eng::Ref<eng::Image> selectedPetIconImage;
  eng::Ref<eng::Text> selectedPetNameText, selectedPetContentText;
  eng::Ref<eng::GameObject> infoObj;     // shown while a pet is equipped
  eng::Ref<eng::GameObject> messageObj;  // shown while none is
  eng::Ref<eng::Image> legendLeftArrowImage, legendRightArrowImage;
  eng::Ref<eng::GameObject> gachaObject;  // the egg overlay
  eng::Ref<eng::GameObject> getButtonObj, getFullButtonObj;
  eng::Ref<PetSpawner> petSpawner;

  // --- run time ---
  std::vector<eng::Ref<PetSlot>> petSlotList;
  PetData selectedPetData;

  void PetRefresh();
  void SetPetData(const PetData& data);
  void PetFullCheck();
  void PetSlotRefresh();
  // The hatch button: pays the egg and shows it, or says "notEnoughDiamond".
  void PetGaCha();
  // Every hatchable pet (1 … 10) is owned.
  static bool AllHatchableOwned();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void BuildSlots();
};
