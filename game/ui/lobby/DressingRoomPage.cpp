/*
 * Builds the dressing room from its layout: a scrolling costume list, a costumed figure, one
 * worn-item box and one tab per category, and a purchase popup. The layout supplies the node tree;
 * the code adds components to it and hands them references to its nodes. UI_DressingRoom ties the
 * parts together and is added last, because it takes the figure, the list manager and the popup as
 * finished objects. One category index picks the node names, the box, the tab markers and the
 * ECostumeType, so their orders must agree. Taps come back through references that are tested
 * before use.
 */
#include "game/ui/lobby/DressingRoomPage.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/play/CharacterCostume.h"
#include "game/services/RewardedVideoOffer.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/CostumeBuyPopup.h"
#include "game/ui/lobby/CostumeFigure.h"
#include "game/ui/lobby/CostumeSlotManager.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/UI_DressingRoom.h"

namespace {

using LobbyUi::OnClick;
using EPart = LayoutNeed::EPart;

// The five categories as the layout names their nodes, in ECostumeType order.
constexpr std::array<const char*, 5> kCategories{"Head", "Clothes", "Pants", "Hat", "Shield"};

// The colour sets of the list and the popup (outline, inside when owned, inside when not). Each is
// named for the field the list reads; the kinds that use them are in the comments.
constexpr SlotColor kGoldColor{{0.93f, 0.42f, 0.45f, 1}, {1, 0.93f, 0.93f, 1}, {0.55f, 0.4f, 0.45f, 1}};  // videos
constexpr SlotColor kDiamondColor{{1, 0.8f, 0.3f, 1}, {1, 0.97f, 0.85f, 1}, {0.55f, 0.5f, 0.4f, 1}};      // coins
constexpr SlotColor kAdColor{{0.45f, 0.85f, 1, 1}, {0.9f, 0.98f, 1, 1}, {0.38f, 0.5f, 0.58f, 1}};         // diamonds

}  // namespace

namespace DressingRoomPage {
// Names the nodes the builder looks up, with the part it expects on them where one is given. There
// are 20 fixed entries and six per category, so five categories make 50. A node that the builder
// starts to use must be added here too, as this list is what goes to ScreenLibrary::Get with the
// layout's name.
std::vector<LayoutNeed> Needs() {
  std::vector<LayoutNeed> needs = {{"CostumeList", EPart::Image},
                                   {"CostumeListContent"},
                                   {"GridGold"},
                                   {"GridAD"},
                                   {"GridDia"},
                                   {"CharacterLightBulb", EPart::Image},
                                   {"CharacterTransform"},
                                   {"BuyPopup"},
                                   {"BuyPanel", EPart::Image},
                                   {"BuyName", EPart::Text},
                                   {"BuySlotBg", EPart::Image},
                                   {"BuySlotInside", EPart::Image},
                                   {"BuyIcon", EPart::Image},
                                   {"BuyCoin"},
                                   {"BuyDiamond"},
                                   {"BuyAds"},
                                   {"BuyPrice", EPart::Text},
                                   {"BuyButton", EPart::Button},
                                   {"BuyButtonText", EPart::Text},
                                   {"BuyClose", EPart::Button}};
  // The node names are put together from the category name, the same way as in the builder: "Hat"
  // gives HatBox, HatBoxIcon, HatBoxStandby, TabHat, TabHatOn and TabHatOff. A change to a prefix
  // or suffix has to be made in both places and in the layout.
  for (const char* c : kCategories) {
    const std::string n = c;
    needs.push_back({n + "Box"});
    needs.push_back({n + "BoxIcon", EPart::Image});
    needs.push_back({n + "BoxStandby"});
    needs.push_back({"Tab" + n, EPart::Button});
    needs.push_back({"Tab" + n + "On"});
    needs.push_back({"Tab" + n + "Off"});
  }
  return needs;
}
}  // namespace DressingRoomPage

// Works from the inside out: list, figure and popup first, then the room that refers to them, then
// the tab and close handlers that need the room. The root is switched on as the last step before
// it is returned.
eng::GameObject* BuildDressingRoomPage(eng::RectTransform* parent) {
  const BuiltScreen s =
      ScreenBuilder::Build(ScreenLibrary::Get(DressingRoomPage::kLayout, DressingRoomPage::Needs()), parent);
  eng::GameObject* root = s.root();
  root->SetActive(false);  // wakes once wired

  // The list node carries the mask, the scrolling and the slot manager together. ScrollRect and
  // the manager get the same content node, so the height the manager's grids take up is the height
  // that scrolls.
  eng::RectTransform* list = s.Rect("CostumeList");
  list->gameObject()->AddComponent<eng::RectMask2D>();
  auto* scroll = list->gameObject()->AddComponent<eng::ScrollRect>();
  scroll->SetContent(s.Rect("CostumeListContent"));

  auto* slots = list->gameObject()->AddComponent<CostumeSlotManager>();
  slots->gridTransGold = s.Rect("GridGold");
  slots->gridTransAD = s.Rect("GridAD");
  slots->gridTransDia = s.Rect("GridDia");
  slots->content = s.Rect("CostumeListContent");
  // These are set while the page is still inactive, so the grids, the content and the colours are
  // in place before the manager wakes and builds its slots from them.
  slots->goldColor = kGoldColor;
  slots->diamondColor = kDiamondColor;
  slots->adColor = kAdColor;

  CharacterCostume* figure = BuildCostumeFigure(s.Rect("CharacterTransform"), DressingRoomPage::kFigureScale);

  eng::GameObject* popupObj = s.Find("BuyPopup");
  auto* popup = popupObj->AddComponent<CostumeBuyPopup>();
  popup->costumeIconImage = s.Get<eng::Image>("BuyIcon");
  popup->mySlotBgImage = s.Get<eng::Image>("BuySlotBg");
  popup->mySlotInsideBgImage = s.Get<eng::Image>("BuySlotInside");
  popup->coinObj = s.Find("BuyCoin");
  popup->diamondObj = s.Find("BuyDiamond");
  popup->adsObj = s.Find("BuyAds");
  popup->nameText = s.Get<eng::Text>("BuyName");
  popup->priceText = s.Get<eng::Text>("BuyPrice");
  popup->buyButtonText = s.Get<eng::Text>("BuyButtonText");
  popup->panelTrans = s.Rect("BuyPanel");
  // The video offer sits on the popup's own object, so it shares the popup's lifetime and active
  // state.
  popup->videoOffer = popupObj->AddComponent<RewardedVideoOffer>();
  // The handler holds a reference it can test instead of a bare pointer, so a tap after the popup
  // is gone does nothing.
  eng::Ref<CostumeBuyPopup> popupRef = popup;
  OnClick(s, "BuyButton", [popupRef] {
    if (popupRef) popupRef->Buy();
  });

  auto* room = root->AddComponent<UI_DressingRoom>();
  room->characterCostume = figure;
  room->slotManager = slots;
  room->buyPopupObj = popupObj;
  room->buyPopup = popup;
  room->characterLightBulbTrans = s.Rect("CharacterLightBulb");
  room->characterTransform = s.Rect("CharacterTransform");
  // The order must match kCategories: entry 3 is hatSlot because name 3 is "Hat". A swap here
  // would put one category's icon in another's box with no compile error.
  SelectedSlot* boxes[] = {&room->headSlot, &room->clothesSlot, &room->pantsSlot, &room->hatSlot, &room->shieldSlot};
  // Fills the box, its standby icon and the two tab markers of one category under one index. For i
  // = 1 that is clothesSlot with ClothesBoxIcon, and activeButtons[1] with TabClothesOn.
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    const std::string n = kCategories[i];
    boxes[i]->myImage = s.Get<eng::Image>(n + "BoxIcon");
    boxes[i]->oriIconObj = s.Find(n + "BoxStandby");
    room->slotRectTrans[i] = s.Rect(n + "Box");
    room->activeButtons[i] = s.Find("Tab" + n + "On");
    room->inActiveButtons[i] = s.Find("Tab" + n + "Off");
  }
  // The weapon stands up beside the head: out of the way while hats are chosen.
  if (figure && figure->gameObject()->transform()->Find("weapon"))
    room->hatDisableObjs = {figure->gameObject()->transform()->Find("weapon")->gameObject()};
  eng::Ref<UI_DressingRoom> roomRef = room;
  eng::Ref<CostumeSlotManager> slotsRef = slots;
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    // The cast holds only while kCategories follows the enum's order; i = 4 has to be SHIELD,
    // since the handler opens that category's slots.
    const auto category = static_cast<ECostumeType>(i);
    OnClick(s, std::string("Tab") + kCategories[i], [roomRef, slotsRef, category] {
      if (!roomRef || !slotsRef) return;
      slotsRef->OpenSlot(category);
      // The tab markers are reset before the chosen one is set, so the tab that was lit before
      // needs no remembering. The enum value doubles as the index into the marker arrays filled
      // above.
      roomRef->AllInActiveButtons();
      roomRef->ActiveButton(static_cast<int>(category));
    });
  }
  OnClick(s, "BuyClose", [roomRef] {
    if (roomRef) roomRef->CloseBuyPopup();
  });
  // Index 0 is Head, the category the slot manager starts with, so the lit tab agrees with the
  // list when the page first shows. The markers are set directly, without going through a tap.
  room->AllInActiveButtons();
  room->activeButtons[0]->SetActive(true);
  room->inActiveButtons[0]->SetActive(false);
  root->SetActive(true);
  return root;
}
