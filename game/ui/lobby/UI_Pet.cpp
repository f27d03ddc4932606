/*
 * Fills the pet page with slots, shows the equipped pet and starts a hatch for diamonds. Awake
 * builds the slots once from the content data, and each OnEnable redraws the info panel, the hatch
 * buttons and the legend arrows from PlayerInfo. PetRefresh also grants PEGASUS when its two
 * partner pets are owned, so it can change the player's data as well as draw it. The
 * petGachaPlaying flag links PetGaCha to OnEnable: while it is set, opening the page brings the
 * hatch object back.
 */
#include "game/ui/lobby/UI_Pet.h"

#include <string>

#include "engine/app/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/DataManager.h"
#include "game/content/EnumText.h"
#include "game/content/myColor.h"
#include "game/i18n/Translate.h"
#include "game/play/PetSpawner.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/PageHooks.h"
#include "game/ui/lobby/PetGacha.h"
#include "game/ui/lobby/PetSlot.h"

namespace {

// A slot made from its layout under `parent`, wired to its nodes.
PetSlot* MakeSlot(std::string_view layout, eng::RectTransform* parent, const PetData& data) {
  const BuiltScreen built = ScreenBuilder::Build(ScreenLibrary::Get(layout), parent);
  eng::GameObject* root = built.root();
  auto* slot = root->AddComponent<PetSlot>();
  // A layout without a separate frame node uses its root as both the background and the place to
  // look for the button.
  eng::GameObject* frame = built.Find("PetSlotFrame");
  if (!frame) frame = root;
  slot->slotBackGround = frame->GetComponent<eng::Image>();
  slot->petIcon = built.Get<eng::Image>("PetSlotIcon");
  slot->eggIconObj = built.Find("PetSlotEgg");
  slot->selectedObj = built.Find("PetSlotSelected");
  slot->nameText = built.Get<eng::Text>("PetSlotName");
  if (auto* button = frame->GetComponent<eng::Button>()) {
    // The handler keeps a reference and tests it on each click, so it does not call into a slot
    // that has been destroyed.
    eng::Ref<PetSlot> ref = slot;
    button->onClick.Subscribe([ref] {
      if (ref) ref->SelectThis();
    });
    // The control is named after the pet's key and not its place in the list, so the name holds
    // when slots are added or reordered.
    frame->AddComponent<eng::NamedControl>(std::string(PetSlot::kControlPrefix) + std::string(ToString(data.key)));
  }
  // Comes after the wiring, so the slot already has its image and text references when the data
  // arrives.
  slot->SetPetData(data);
  return slot;
}

}  // namespace

// Walks the EPet values from first to last, both included, and stops at the first pet missing.
// This relies on the hatchable pets being consecutive in the enum.
bool UI_Pet::AllHatchableOwned() {
  const PlayerInfo* info = PlayerInfo::GetOrCreate();
  for (int k = PetGacha::kFirstHatchable; k <= PetGacha::kLastHatchable; ++k)
    if (!info->IsHavePet(static_cast<EPet>(k))) return false;
  return true;
}

void UI_Pet::Awake() {
  RegisterInstance();
  BuildSlots();
}

void UI_Pet::BuildSlots() {
  const DataManager* data = DataManager::Instance();
  if (!data) return;
  // Starts at 1 and ends with PEGASUS, so petSlotList follows the enum's order across all three
  // sections.
  for (int k = 1; k <= static_cast<int>(EPet::PEGASUS); ++k) {
    const PetData pet = data->GetPetData(static_cast<EPet>(k));
    if (pet.key != static_cast<EPet>(k)) continue;  // no record for it
    const bool legend = pet.grade == EObjectClass::S;
    // Grade S goes to the legendary section with its own layout, grade A to the unique section,
    // and every other grade to the common one. A pet whose section is not set gets no slot.
    eng::RectTransform* parent = legend                         ? contentLegendaryTrans.get()
                                 : pet.grade == EObjectClass::A ? contentUniqueTrans.get()
                                                                : contentTrans.get();
    if (!parent) continue;
    petSlotList.emplace_back(MakeSlot(legend ? kLegendSlotLayout : kSlotLayout, parent, pet));
  }
}

void UI_Pet::OnEnable() {
  PetRefresh();
  if (PlayerInfo::GetOrCreate()->myData.petGachaPlaying && gachaObject) gachaObject->SetActive(true);
}

void UI_Pet::PetRefresh() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  // Runs before anything is drawn, so the spawner, the panel and the arrows below already see the
  // new pet. The test that PEGASUS is not yet owned keeps the grant and its event from repeating
  // on later refreshes.
  if (info->IsHavePet(EPet::DRAGONREAPER) && info->IsHavePet(EPet::ANGELCAT) && !info->IsHavePet(EPet::PEGASUS)) {
    info->GetPet(EPet::PEGASUS);
    eng::StateDump::Event("hatch", {{"pet", "PEGASUS"}, {"granted", true}});
  }
  if (petSpawner) petSpawner->Refresh();
  const EPet equipped = info->myData.myPet;
  const DataManager* data = DataManager::Instance();
  if (equipped != EPet::NONE && equipped != EPet::END && data) {
    if (infoObj) infoObj->SetActive(true);
    if (messageObj) messageObj->SetActive(false);
    SetPetData(data->GetPetData(equipped));
  } else {
    if (selectedPetIconImage) {
      selectedPetIconImage->SetSprite(static_cast<const eng::Sprite*>(nullptr));
      // Clearing the sprite is paired with zero alpha; SetPetData sets the colour back to white
      // when a pet is equipped again.
      selectedPetIconImage->SetColor({1, 1, 1, 0});
    }
    if (selectedPetNameText) selectedPetNameText->SetText("");
    if (selectedPetContentText) selectedPetContentText->SetText("");
    if (infoObj) infoObj->SetActive(false);
    if (messageObj) messageObj->SetActive(true);
  }
  PetFullCheck();
  // Each arrow turns white once its own pet is owned: with DRAGONREAPER but not ANGELCAT, the left
  // one is white and the right one keeps the locked colour.
  const eng::Color locked = myColor::GetColor(35, 28, 56, 255);
  if (legendLeftArrowImage)
    legendLeftArrowImage->SetColor(info->IsHavePet(EPet::DRAGONREAPER) ? eng::Color::White() : locked);
  if (legendRightArrowImage)
    legendRightArrowImage->SetColor(info->IsHavePet(EPet::ANGELCAT) ? eng::Color::White() : locked);
}

void UI_Pet::SetPetData(const PetData& data) {
  selectedPetData = data;
  if (selectedPetIconImage) {
    selectedPetIconImage->SetSprite(data.icon);
    selectedPetIconImage->SetColor(eng::Color::White());
  }
  SetTranslatedText(selectedPetNameText.get(), Translate(data.name));
  SetTranslatedText(selectedPetContentText.get(), Translate(data.content));
}

// Exactly one of the two buttons is switched on: the hatch button while a hatchable pet is
// missing, the full button afterwards.
void UI_Pet::PetFullCheck() {
  const bool full = AllHatchableOwned();
  if (getButtonObj) getButtonObj->SetActive(!full);
  if (getFullButtonObj) getFullButtonObj->SetActive(full);
}

// PetRefresh does not call this, so the slots need their own call after a change to what they
// show.
void UI_Pet::PetSlotRefresh() {
  for (const eng::Ref<PetSlot>& slot : petSlotList)
    if (slot) slot->Refresh();
}

void UI_Pet::PetGaCha() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  // The full button stands in for this one; a press that still arrives has nothing to hatch.
  if (AllHatchableOwned()) return;
  // Having exactly the price is enough. This comes after the ownership test, so a full collection
  // gives no message about diamonds.
  if (info->myData.crystal < kGachaPrice) {
    PageHooks::CenterMessage(Translate("notEnoughDiamond"));
    return;
  }
  // Set only once both tests have passed, so a refused press does not make OnEnable show the hatch
  // object.
  info->myData.petGachaPlaying = true;
  info->AddDiamond(-kGachaPrice, true, 0, 0.2f);
  if (gachaObject) gachaObject->SetActive(true);
}
