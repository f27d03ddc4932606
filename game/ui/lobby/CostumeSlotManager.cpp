/*
 * Fills the dressing room's list with a slot for each costume record and arranges the category
 * being viewed. Awake builds all five categories at once; afterwards OpenSlot only switches slots
 * on and off, and Refresh only redraws them. A slot is held in the list of its category and
 * parented to the grid of its way of getting, and Layout combines the two to place the visible
 * ones. It must therefore run after each change of category.
 */
#include "game/ui/lobby/CostumeSlotManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/EnumText.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/CostumeSlot.h"

namespace {
constexpr float kGridGap = 36;  // between two grids of the list, canvas units
constexpr float kTopGap = 24;   // above the first grid (room for the worn mark)
}  // namespace

void CostumeSlotManager::Awake() {
  const DataManager* data = DataManager::Instance();
  // The gold grid is required because every slot is built under it first, even those moved to
  // another grid afterwards.
  if (!data || !gridTransGold) return;
  // Only the head slots start active; the others are built now and wait for OpenSlot.
  AddSlots(data->costumeHeadDataList, headSlotList, true);
  AddSlots(data->costumeClothesDataList, clothesSlotList, false);
  AddSlots(data->costumePantsDataList, pantsSlotList, false);
  AddSlots(data->costumeHatDataList, hatSlotList, false);
  AddSlots(data->costumeShieldDataList, shieldSlotList, false);
  Layout();
}

const SlotColor* CostumeSlotManager::ColorOf(EGetCostumeType type) const {
  switch (type) {
    case EGetCostumeType::ADVERTISEMENT:
      return &goldColor;
    case EGetCostumeType::GOLD:
      return &diamondColor;
    case EGetCostumeType::DIAMOND:
      return &adColor;
  }
  return nullptr;
}

// Builds, wires and files one slot per record, in record order, which Layout later keeps on
// screen.
template <typename Record>
void CostumeSlotManager::AddSlots(const std::vector<Record>& records, std::vector<eng::Ref<CostumeSlot>>& list,
                                  bool shown) {
  for (const Record& r : records) {
    const BuiltScreen built = ScreenBuilder::Build(ScreenLibrary::Get(kSlotLayout), gridTransGold.get());
    eng::GameObject* root = built.root();
    auto* slot = root->AddComponent<CostumeSlot>();
    slot->mySlotBgImage = root->GetComponent<eng::Image>();
    slot->myInsideImage = built.Get<eng::Image>("SlotInside");
    slot->myImage = built.Get<eng::Image>("SlotIcon");
    slot->myNameText = built.Get<eng::Text>("SlotName");
    slot->priceTextObj = built.Find("SlotPriceRow");
    slot->priceText = built.Get<eng::Text>("SlotPrice");
    slot->coinObj = built.Find("SlotCoin");
    slot->diamondObj = built.Find("SlotDiamond");
    slot->adsObj = built.Find("SlotAds");
    slot->equippedTextObj = built.Find("SlotEquipped");
    // Also sets mySlotType, which Check and the control name below depend on.
    slot->SetCostumeData(r);
    eng::RectTransform* grid = r.type == EGetCostumeType::ADVERTISEMENT ? gridTransAD.get()
                               : r.type == EGetCostumeType::GOLD        ? gridTransGold.get()
                               : r.type == EGetCostumeType::DIAMOND     ? gridTransDia.get()
                                                                        : gridTransGold.get();
    // The parent is what Layout uses to tell which grid a slot belongs to. If the chosen grid is
    // absent, the slot stays in the gold one.
    if (grid) root->transform()->SetParent(grid->transform(), false);
    if (const SlotColor* set = ColorOf(r.type)) slot->SetColor(*set);
    // Comes after SetColor, since it tints the inside from the stored colours.
    slot->Check();
    if (auto* button = root->GetComponent<eng::Button>()) {
      // The handler holds a Ref and tests it before use, instead of keeping a raw pointer to the
      // slot.
      eng::Ref<CostumeSlot> ref = slot;
      button->onClick.Subscribe([ref] {
        if (ref) ref->SelectThis();
      });
    }
    root->AddComponent<eng::NamedControl>(CostumeSlot::ControlName(slot->mySlotType, ToString(r.key)));
    root->SetActive(shown);
    list.emplace_back(slot);
  }
}

// Returns the list itself, not a copy; an unknown category falls back to the head list.
std::vector<eng::Ref<CostumeSlot>>& CostumeSlotManager::SlotsOf(ECostumeType category) {
  switch (category) {
    case ECostumeType::Head:
      return headSlotList;
    case ECostumeType::Clothes:
      return clothesSlotList;
    case ECostumeType::Pants:
      return pantsSlotList;
    case ECostumeType::HAT:
      return hatSlotList;
    case ECostumeType::SHIELD:
      return shieldSlotList;
  }
  return headSlotList;
}

// Keys repeat between categories, so the search stays within one list; null when no slot has the
// key.
CostumeSlot* CostumeSlotManager::Find(ECostumeType category, int key) {
  for (const eng::Ref<CostumeSlot>& s : SlotsOf(category))
    if (s && s->Entry().key == key) return s.get();
  return nullptr;
}

void CostumeSlotManager::OpenSlot(ECostumeType category) {
  // Reopening the current category would change nothing, so the layout is skipped too.
  if (category == myLastSelectType) return;
  // The old category must be hidden before myLastSelectType moves on, as that field is the only
  // record of what is showing.
  for (const eng::Ref<CostumeSlot>& s : SlotsOf(myLastSelectType))
    if (s) s->gameObject()->SetActive(false);
  myLastSelectType = category;
  for (const eng::Ref<CostumeSlot>& s : SlotsOf(category))
    if (s) s->gameObject()->SetActive(true);
  Layout();
}

void CostumeSlotManager::Refresh(ECostumeType category) {
  for (const eng::Ref<CostumeSlot>& s : SlotsOf(category))
    if (s) s->Check();
}

// Each grid is placed under the one before it and as tall as its rows of the category shown; the
// slots sit in rows of kColumns, centred, in list order; the content is as tall as the grids.
void CostumeSlotManager::Layout() {
  // Distance from the content's top to the next grid; it grows downwards and is negated when used
  // as a position.
  float y = kTopGap;
  for (const eng::Ref<eng::RectTransform>& grid : {gridTransGold, gridTransAD, gridTransDia}) {
    if (!grid) continue;
    std::vector<eng::RectTransform*> cells;
    // Slots of the viewed category that sit in this grid, still in list order.
    for (const eng::Ref<CostumeSlot>& s : SlotsOf(myLastSelectType))
      if (s && s->transform()->parent() == grid->transform()) cells.push_back(eng::RectTransform::Of(s->gameObject()));
    // Rounds up: with 3 columns, 7 cells give (7 + 2) / 3 = 3 rows, and none give 0.
    const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
    const float height = rows > 0 ? rows * kCellH + (rows - 1) * kSpacing : 0;
    // A grid without slots in this category is hidden, and since y is left alone below, the next
    // grid takes its place.
    grid->gameObject()->SetActive(rows > 0);
    grid->SetAnchoredPosition({0, -y});
    grid->SetSizeDelta({kColumns * kCellW + (kColumns - 1) * kSpacing, height});
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int row = static_cast<int>(i) / kColumns, col = static_cast<int>(i) % kColumns;
      // Full rows hold kColumns cells and the last one what remains: 7 cells in 3 columns leave 1.
      const int inRow = std::min(kColumns, static_cast<int>(cells.size()) - row * kColumns);
      // Centres the row on the grid's middle: 3 cells stand at -1, 0 and 1 steps, 2 cells at -0.5
      // and 0.5, a step being a cell's width plus the spacing.
      const float x = (col - (inRow - 1) / 2.f) * (kCellW + kSpacing);
      eng::RectTransform* c = cells[i];
      // Anchor and pivot are both top centre, so x counts from the middle and rows go down with
      // negative y.
      c->SetAnchors({0.5f, 1}, {0.5f, 1});
      c->SetPivot({0.5f, 1});
      c->SetSizeDelta({kCellW, kCellH});
      c->SetAnchoredPosition({x, -row * (kCellH + kSpacing)});
    }
    if (rows > 0) y += height + kGridGap;
  }
  // Keeps the width and sets the height only. The gap added after the last grid stays in as a
  // bottom margin: one grid of 200 gives 24 + 200 + 36 = 260.
  if (content) content->SetSizeDelta({content->sizeDelta().x, std::max(0.f, y)});
}
