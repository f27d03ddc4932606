/*
 * Builds the page in three steps: lay out the screen, attach the components and hand them their
 * nodes by name, then switch the root on. The root stays inactive in between, so PetSpawner,
 * PetGacha and UI_Pet are complete before they wake. UI_Pet is the centre: it receives the slot
 * containers, the detail texts, the spawner and the egg overlay, and a press on the hatch button
 * goes to its PetGaCha. Presses on the overlay go to PetGacha instead. The names in Needs, the
 * layout and the lookups in BuildPetPage have to agree.
 */
#include "game/ui/lobby/PetPage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/play/PetSpawner.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/PetGacha.h"
#include "game/ui/lobby/UI_Pet.h"

namespace {

using LobbyUi::OnClick;
using EPart = LayoutNeed::EPart;

// Width and height of one slot; the three tier grids share it and differ only in column spacing.
constexpr eng::Vec2 kSlotCell{300, 330};

// Three fixed columns, so the width used is 3 × 300 plus two gaps: 1020 with a spacing of 60, 1080
// with 90. A missing container is skipped.
void Grid(eng::RectTransform* rt, float spacingX) {
  if (!rt) return;
  auto* grid = rt->gameObject()->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = kSlotCell;
  grid->spacing = {spacingX, 30};
  grid->constraint = eng::GridLayoutGroup::EConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = eng::ETextAnchor::UpperCenter;
}

}  // namespace

namespace PetPage {
// The nodes handed to ScreenLibrary::Get along with the layout, with the part expected on a node
// where the code fetches one. A node that is dereferenced without a check below, such as
// PetSpawnPoint, should stay in this list.
std::vector<LayoutNeed> Needs() {
  return {{"ContentCommon"},
          {"ContentUnique"},
          {"ContentLegendary"},
          {"SelectedPetIcon", EPart::Image},
          {"SelectedPetName", EPart::Text},
          {"SelectedPetContent", EPart::Text},
          {"PetInfo"},
          {"PetMessage"},
          {"LegendLeftArrow", EPart::Image},
          {"LegendRightArrow", EPart::Image},
          {"PetGacha"},
          {"PetHatchButton", EPart::Button},
          {"PetHatchFull"},
          {"PetSpawnPoint"},
          {"PetList", EPart::Image},
          {"PetListContent"},
          {"PetEgg", EPart::Image},
          {"PetGachaBackdrop", EPart::Button},
          {"PetGachaCount", EPart::Text},
          {"PetGachaNumbers"},
          {"PetGachaSpawn"},
          {"PetGachaName", EPart::Text},
          {"PetGachaBurst", EPart::Image},
          {"PetGachaClose", EPart::Button},
          {"PetHatchPrice", EPart::Text}};
}
}  // namespace PetPage

eng::GameObject* BuildPetPage(eng::RectTransform* parent) {
  const BuiltScreen s = ScreenBuilder::Build(ScreenLibrary::Get(PetPage::kLayout, PetPage::Needs()), parent);
  eng::GameObject* root = s.root();
  root->SetActive(false);  // wakes once wired

  // The list scrolls inside its panel.
  eng::RectTransform* list = s.Rect("PetList");
  list->gameObject()->AddComponent<eng::RectMask2D>();
  auto* scroll = list->gameObject()->AddComponent<eng::ScrollRect>();
  scroll->SetContent(s.Rect("PetListContent"));
  scroll->movementType = eng::ScrollRect::EMovementType::Elastic;
  Grid(s.Rect("ContentCommon"), 60);
  Grid(s.Rect("ContentUnique"), 60);
  Grid(s.Rect("ContentLegendary"), 90);
  // The label is written from UI_Pet's constant, so a change of price there shows here without
  // editing the layout.
  if (auto* price = s.Get<eng::Text>("PetHatchPrice")) price->SetText(std::to_string(UI_Pet::kGachaPrice));

  // The equipped pet on its stage.
  eng::GameObject* spawnPoint = s.Find("PetSpawnPoint");
  // The component's settings follow directly because the inactive root keeps it from waking on
  // AddComponent.
  auto* spawner = spawnPoint->AddComponent<PetSpawner>();
  spawner->view = PetTemplates::EView::Canvas;
  spawner->parentSetThis = true;

  // The egg overlay.
  eng::GameObject* overlay = s.Find("PetGacha");
  auto* gacha = overlay->AddComponent<PetGacha>();
  gacha->eggTrans = s.Rect("PetEgg");
  gacha->eggImage = s.Get<eng::Image>("PetEgg");
  gacha->numberParentTrans = s.Rect("PetGachaNumbers");
  gacha->countText = s.Get<eng::Text>("PetGachaCount");
  gacha->petSpawnParentTrans = s.Rect("PetGachaSpawn");
  // PetGachaCount is listed here as well as bound to countText, so the number belongs to the group
  // that goes away with the egg.
  gacha->petSpawnDisableObjs = {s.Find("PetEgg"), s.Find("PetGachaCount"), s.Find("PetGachaHint")};
  gacha->getPetNameText = s.Get<eng::Text>("PetGachaName");
  gacha->getPetParticle = s.Find("PetGachaBurst");
  gacha->closeBtnObj = s.Find("PetGachaClose");
  gacha->shellTopTrans = s.Rect("PetShellTop");
  gacha->shellBottomTrans = s.Rect("PetShellBottom");
  // The handlers keep a Ref and test it at the moment of the press, since a button may be pressed
  // when the component is no longer there.
  eng::Ref<PetGacha> gachaRef = gacha;
  OnClick(s, "PetGachaBackdrop", [gachaRef] {
    if (gachaRef) gachaRef->Tap();
  });
  OnClick(s, "PetGachaClose", [gachaRef] {
    if (gachaRef) gachaRef->Close();
  });

  auto* page = root->AddComponent<UI_Pet>();
  page->contentTrans = s.Rect("ContentCommon");
  page->contentUniqueTrans = s.Rect("ContentUnique");
  page->contentLegendaryTrans = s.Rect("ContentLegendary");
  page->selectedPetIconImage = s.Get<eng::Image>("SelectedPetIcon");
  page->selectedPetNameText = s.Get<eng::Text>("SelectedPetName");
  page->selectedPetContentText = s.Get<eng::Text>("SelectedPetContent");
  page->infoObj = s.Find("PetInfo");
  page->messageObj = s.Find("PetMessage");
  page->legendLeftArrowImage = s.Get<eng::Image>("LegendLeftArrow");
  page->legendRightArrowImage = s.Get<eng::Image>("LegendRightArrow");
  // UI_Pet gets the overlay's object, not its PetGacha component: showing the object is what
  // starts a fresh egg, through PetGacha::OnEnable.
  page->gachaObject = overlay;
  page->getButtonObj = s.Find("PetHatchButton");
  page->getFullButtonObj = s.Find("PetHatchFull");
  page->petSpawner = spawner;
  eng::Ref<UI_Pet> pageRef = page;
  OnClick(s, "PetHatchButton", [pageRef] {
    AudioManager::PlayButtonClick();
    if (pageRef) pageRef->PetGaCha();
  });
  // Must stay after the last assignment: anything wired below this would be missing when the
  // components wake.
  root->SetActive(true);
  return root;
}
