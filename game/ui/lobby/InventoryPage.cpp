/*
 * Assembles the weapon page from layouts: lists of needs say which nodes a layout must offer, the
 * builders make the nodes, add the behaviours and hand them references to those nodes.
 * BuildInventoryPage makes the page and its pop-up inside one construction bracket, so that
 * nothing wakes with half its fields set. The slots are not made there; the grid's manager
 * receives BuildSlot as a function instead. Clicks are subscribed once the behaviours exist and go
 * through references that are tested at each click.
 */
#include "game/ui/lobby/InventoryPage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/EquipmentSlot.h"
#include "game/ui/lobby/EquipmentSlotManager.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/UI_Inventory.h"
#include "game/ui/lobby/WeaponInfoPopup.h"

namespace {

using LobbyUi::OnClick;

using EPart = LayoutNeed::EPart;

// Makes one slot in `row`. The key only goes into the control's name, "slot_" followed by the
// weapon's key; no weapon is assigned to the slot here.
EquipmentSlot* BuildSlot(eng::RectTransform* row, EWeapon key) {
  eng::Engine::Get().BeginConstruction();  // the slot wakes once bound
  const BuiltScreen s =
      ScreenBuilder::Build(ScreenLibrary::Get(EquipmentSlot::kLayout, InventoryPage::SlotNeeds()), row);
  s.root()->AddComponent<eng::NamedControl>(std::string(EquipmentSlot::kControlPrefix) + std::string(ToString(key)));
  auto* slot = s.root()->AddComponent<EquipmentSlot>();
  // The button and the background sit on the root node itself. The parts below are found by the
  // names that SlotNeeds lists, so a renamed node has to change in the layout, in that list and
  // here.
  slot->button = s.root()->GetComponent<eng::Button>();
  slot->bg = s.root()->GetComponent<eng::Image>();
  slot->weaponImage = s.Get<eng::Image>("SlotWeapon");
  slot->skillIcon = s.Get<eng::Image>("SlotSkill");
  slot->expBar = s.Get<eng::Image>("SlotBarFill");
  slot->tierText = s.Get<eng::Text>("SlotTier");
  slot->levelText = s.Get<eng::Text>("SlotLevel");
  slot->haveCount = s.Get<eng::Text>("SlotCopies");
  slot->expBarObj = s.Find("SlotBar");
  slot->expFullObj = s.Find("SlotFull");
  slot->lockObj = s.Find("SlotLock");
  slot->lockText = s.Get<eng::Text>("SlotLockText");
  slot->newObj = s.Find("SlotNew");
  slot->equippedObj = s.Find("SlotEquipped");
  eng::Ref<EquipmentSlot> ref = slot;
  slot->button->onClick.Subscribe([ref] {
    if (ref) ref->SelectThis();
  });
  // Brackets nest: if the caller has one open, the slot wakes when that one closes, otherwise
  // here.
  eng::Engine::Get().EndConstruction();
  return slot;
}

}  // namespace

// BuildInventoryPage looks the nodes up by these same strings. Any stands where only the node or
// its rectangle is used; the other values name the component that is fetched from the node or
// clicked on it.
std::vector<LayoutNeed> InventoryPage::Needs() {
  std::vector<LayoutNeed> needs = {{"InfoFrame", EPart::Image},
                                   {"InfoWeapon", EPart::Image},
                                   {"InfoSkill", EPart::Image},
                                   {"InfoFlash", EPart::Image},
                                   {"InfoName", EPart::Text},
                                   {"InfoTier", EPart::Text},
                                   {"InfoLevel", EPart::Text},
                                   {"InfoBarFill", EPart::Image},
                                   {"InfoCopies", EPart::Text},
                                   {"InfoFull", EPart::Any},
                                   {"InfoAtk", EPart::Text},
                                   {"InfoNobleAtk", EPart::Text},
                                   {"InfoNoblePower", EPart::Text},
                                   {"InfoUpgrade", EPart::Button},
                                   {"InfoUpgradePrice", EPart::Text},
                                   {"InfoUpgradeInactive", EPart::Button},
                                   {"InfoUpgradeInactivePrice", EPart::Text},
                                   {"WeaponScroll", EPart::Any},
                                   {"NobleInfo", EPart::Any},
                                   {"NobleInfoButton", EPart::Button},
                                   {"NobleInfoOk", EPart::Button},
                                   {"NobleInfoBackdrop", EPart::Button}};
  // Each of the four rows has its own pair of captions: i = 2 asks for GridRow2, CheckActive2 and
  // CheckInActive2. The binding loop in BuildInventoryPage runs over the same four, so the two
  // counts must change together.
  for (int i = 0; i < 4; ++i) {
    needs.push_back({"GridRow" + std::to_string(i), EPart::Any});
    needs.push_back({"CheckActive" + std::to_string(i), EPart::Text});
    needs.push_back({"CheckInActive" + std::to_string(i), EPart::Text});
  }
  return needs;
}

// PopupUpgradeDisabled has to be a real button because it takes clicks like the active one.
// PopupEquipDisabled gets no handler and is only handed over as an object, so any node will do.
std::vector<LayoutNeed> InventoryPage::PopupNeeds() {
  return {{"PopupPanel", EPart::Image},
          {"PopupName", EPart::Text},
          {"PopupClose", EPart::Button},
          {"PopupFrame", EPart::Image},
          {"PopupWeapon", EPart::Image},
          {"PopupSkill", EPart::Image},
          {"PopupFlash", EPart::Image},
          {"PopupTier", EPart::Text},
          {"PopupLevel", EPart::Text},
          {"PopupBarFill", EPart::Image},
          {"PopupCopies", EPart::Text},
          {"PopupAtk", EPart::Text},
          {"PopupPower", EPart::Text},
          {"PopupNextAtk", EPart::Text},
          {"PopupNextPower", EPart::Text},
          {"PopupArrow", EPart::Any},
          {"PopupEquip", EPart::Button},
          {"PopupEquipDisabled", EPart::Any},
          {"PopupUpgrade", EPart::Button},
          {"PopupUpgradePrice", EPart::Text},
          {"PopupUpgradeDisabled", EPart::Button},
          {"PopupUpgradeDisabledPrice", EPart::Text},
          {"WeaponPopup", EPart::Group}};
}

// Passed with each slot that BuildSlot makes; the first entry is the button that the slot's click
// is subscribed to.
std::vector<LayoutNeed> InventoryPage::SlotNeeds() {
  return {{"EquipmentSlot", EPart::Button}, {"SlotWeapon", EPart::Image},  {"SlotSkill", EPart::Image},
          {"SlotBarFill", EPart::Image},    {"SlotTier", EPart::Text},     {"SlotLevel", EPart::Text},
          {"SlotCopies", EPart::Text},      {"SlotBar", EPart::Any},       {"SlotFull", EPart::Any},
          {"SlotLock", EPart::Any},         {"SlotLockText", EPart::Text}, {"SlotNew", EPart::Any},
          {"SlotEquipped", EPart::Any}};
}

// Runs over the enum's values from 0 up to, but not including, STORMFANG, and joins prefix and key
// just as BuildSlot does, so the names match the controls. No slot has to exist for this. A weapon
// placed after STORMFANG in the enum would not be listed.
std::vector<std::string> InventoryPage::SlotControls() {
  std::vector<std::string> names;
  for (int key = 0; key < static_cast<int>(EWeapon::STORMFANG); ++key)
    names.push_back(std::string(EquipmentSlot::kControlPrefix) + std::string(ToString(static_cast<EWeapon>(key))));
  return names;
}

// The order of the steps matters: the page's nodes come first because the pop-up hangs under them,
// then the grid's manager and the pop-up's behaviour because the page points to both, and the
// clicks last because they need the finished page.
UI_Inventory* BuildInventoryPage(eng::RectTransform* parent) {
  eng::Engine& engine = eng::Engine::Get();
  engine.BeginConstruction();
  const BuiltScreen s =
      ScreenBuilder::Build(ScreenLibrary::Get(InventoryPage::kLayout, InventoryPage::Needs()), parent);
  eng::RectTransform* pageRect = eng::RectTransform::Of(s.root());
  // The pop-up is a child of the page, so whoever moves or scales the page moves and scales the
  // pop-up with it.
  const BuiltScreen p =
      ScreenBuilder::Build(ScreenLibrary::Get(InventoryPage::kPopupLayout, InventoryPage::PopupNeeds()), pageRect);

  auto* grid = s.Find("WeaponScroll")->AddComponent<EquipmentSlotManager>();
  // Row i fills index i of all three arrays, which keeps a row and its two captions together.
  for (int i = 0; i < 4; ++i) {
    grid->gridTrans[static_cast<std::size_t>(i)] = s.Rect("GridRow" + std::to_string(i));
    grid->checkTextActives[static_cast<std::size_t>(i)] = s.Get<eng::Text>("CheckActive" + std::to_string(i));
    grid->checkTextInActives[static_cast<std::size_t>(i)] = s.Get<eng::Text>("CheckInActive" + std::to_string(i));
  }
  // The manager gets a function rather than a hidden template object, so it can make slots without
  // knowing their layout or node names.
  grid->equipmentSlotSrc = BuildSlot;

  auto* popup = p.root()->AddComponent<WeaponInfoPopup>();
  popup->group = p.root()->GetComponent<eng::CanvasGroup>();
  popup->panel = p.Rect("PopupPanel");
  popup->topBar = p.Get<eng::Image>("PopupBarFill");
  popup->weaponImage = p.Get<eng::Image>("PopupWeapon");
  popup->skillIcon = p.Get<eng::Image>("PopupSkill");
  popup->bg = p.Get<eng::Image>("PopupFrame");
  popup->flash = p.Get<eng::Image>("PopupFlash");
  popup->nameText = p.Get<eng::Text>("PopupName");
  popup->tierText = p.Get<eng::Text>("PopupTier");
  popup->levelText = p.Get<eng::Text>("PopupLevel");
  popup->haveCount = p.Get<eng::Text>("PopupCopies");
  popup->atkText = p.Get<eng::Text>("PopupAtk");
  popup->powerText = p.Get<eng::Text>("PopupPower");
  popup->nextAtkText = p.Get<eng::Text>("PopupNextAtk");
  popup->nextPowerText = p.Get<eng::Text>("PopupNextPower");
  popup->upgradePrice = p.Get<eng::Text>("PopupUpgradePrice");
  popup->upgradeInactivePrice = p.Get<eng::Text>("PopupUpgradeDisabledPrice");
  popup->upArrow = p.Find("PopupArrow");
  popup->upgradeBtn = p.Find("PopupUpgrade");
  popup->upgradeInactiveBtn = p.Find("PopupUpgradeDisabled");
  popup->equipBtn = p.Find("PopupEquip");
  popup->equipInactiveBtn = p.Find("PopupEquipDisabled");
  // Switched off while the bracket is still open, so the pop-up starts hidden instead of showing
  // together with the page.
  p.root()->SetActive(false);

  auto* page = s.root()->AddComponent<UI_Inventory>();
  page->equipmentSlotManager = grid;
  page->weaponInfoPopup = popup;
  page->weaponScrollObj = s.Find("WeaponScroll");
  page->nobleInfoObj = s.Find("NobleInfo");
  page->infoBg = s.Get<eng::Image>("InfoFrame");
  page->infoWeapon = s.Get<eng::Image>("InfoWeapon");
  page->infoSkill = s.Get<eng::Image>("InfoSkill");
  page->infoBar = s.Get<eng::Image>("InfoBarFill");
  page->infoFlash = s.Get<eng::Image>("InfoFlash");
  page->infoName = s.Get<eng::Text>("InfoName");
  page->infoTier = s.Get<eng::Text>("InfoTier");
  page->infoLevel = s.Get<eng::Text>("InfoLevel");
  page->infoCopies = s.Get<eng::Text>("InfoCopies");
  page->upgradePrice = s.Get<eng::Text>("InfoUpgradePrice");
  page->upgradeInactivePrice = s.Get<eng::Text>("InfoUpgradeInactivePrice");
  page->atkValueText = s.Get<eng::Text>("InfoAtk");
  page->noblePowerText = s.Get<eng::Text>("InfoNoblePower");
  page->nobleAtkValueText = s.Get<eng::Text>("InfoNobleAtk");
  page->upgradeBtn = s.Find("InfoUpgrade");
  page->upgradeInactiveBtn = s.Find("InfoUpgradeInactive");
  page->expFullObj = s.Find("InfoFull");

  eng::Ref<UI_Inventory> ref = page;
  // Turns a member function into a click handler: call(&UI_Inventory::UpgradeMyWeapon) gives a
  // function that runs it on the page as long as the page exists. It fits only members that take
  // no arguments and return nothing.
  const auto call = [ref](void (UI_Inventory::*fn)()) {
    return [ref, fn] {
      if (ref) (ref.get()->*fn)();
    };
  };
  OnClick(s, "InfoUpgrade", call(&UI_Inventory::UpgradeMyWeapon));
  // The info button, its OK and the backdrop share one handler, so the handler itself has to tell
  // open from closed.
  OnClick(s, "NobleInfoButton", call(&UI_Inventory::NobleInfoToggle));
  OnClick(s, "NobleInfoOk", call(&UI_Inventory::NobleInfoToggle));
  OnClick(s, "NobleInfoBackdrop", call(&UI_Inventory::NobleInfoToggle));
  OnClick(p, "PopupEquip", call(&UI_Inventory::EquipSelectedEquipment));
  OnClick(p, "PopupUpgrade", call(&UI_Inventory::UpgradeSelectWeapon));
  // The grey twins answer too: with the copies but short of coins, the upgrade says so.
  OnClick(s, "InfoUpgradeInactive", call(&UI_Inventory::UpgradeMyWeapon));
  OnClick(p, "PopupUpgradeDisabled", call(&UI_Inventory::UpgradeSelectWeapon));
  // Close belongs to the pop-up and not to the page, so `call` does not fit and this handler tests
  // a reference of its own.
  eng::Ref<WeaponInfoPopup> popupRef = popup;
  OnClick(p, "PopupClose", [popupRef] {
    if (popupRef) popupRef->Close();
  });
  engine.EndConstruction();
  return page;
}
