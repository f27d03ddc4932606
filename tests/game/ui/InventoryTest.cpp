// The weapon page through its named controls: upgrades pay the price and copies of the progression
// rules (or, short of coins, say so and change nothing), equipping is saved, the slots show what
// the inventory holds, and the legendary STORMFANG is granted once when the four class-S weapons
// reach level 5, across restarts too.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/WeaponBase.h"
#include "game/ui/lobby/CharacterWeapon.h"
#include "game/ui/lobby/EquipmentSlot.h"
#include "game/ui/lobby/EquipmentSlotManager.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/SelectedWeaponMiniSlot.h"
#include "game/ui/lobby/WeaponInfoPopup.h"
#include "tests/game/ui/PagesFixture.h"

namespace pages_test {
namespace {

// Sets weapons and balances directly in the live inventory, then upgrades and equips through the
// page's slots and popup. Results are checked both in memory and in the saved records, since a
// change that is only in memory would be lost at the next start. Own is the usual way in: it
// writes the weapon, saves and redraws, so the slot shows the new state before it is tapped.
// Reopen stands for a restart and leaves only what was saved.
class Inventory : public PagesTest {
 protected:
  void SetUp() override {
    // Has to come before the base setup, which builds the page and would otherwise have run with
    // the flag's old value.
    storeFirst = false;
    PagesTest::SetUp();
  }
  // Gives a weapon `level` and `copies` (saved) and redraws the page.
  void Own(EWeapon key, int level, int copies) {
    MyWeaponData& w = Weapon(key);
    w.IsHave = true;
    w.Level = level;
    w.HaveCount = copies;
    w.isNew = false;
    // Saved before the redraw, so the page and the store agree from the first tap on.
    Inv().SaveData();
    inventory->WeaponScrollOn();
  }
  // A missing label reads as a question mark, which fails the comparison instead of crashing the
  // test.
  static std::string Label(const eng::Ref<eng::Text>& t) { return t ? t->text() : "?"; }
  static std::string Slot(std::string_view key) { return "slot_" + std::string(key); }
};

TEST_F(Inventory, AnUpgradeTakesItsPriceAndCopiesOrSaysThereAreNotEnoughCoins) {
  // The price is what the popup must show, even when the upgrade is refused; copiesAfter then
  // equals copies.
  struct Case {
    EWeapon key;
    int level, copies, coins;
    bool upgrades;
    int price, copiesAfter;
  };
  const Case cases[] = {
      {EWeapon::AXE_01, 4, 3, 4500, true, 4500, 0},       // class C at 4 needs 3 copies and 4,500 coins
      {EWeapon::AXE_01, 4, 3, 4499, false, 4500, 3},      // one coin short
      {EWeapon::SPEAR_02, 10, 7, 20000, true, 12000, 1},  // class B at 10: 12,000 coins, 6 copies
      {EWeapon::STICK_04, 6, 3, 30000, true, 30000, 0},   // class S at 6: 3 copies
      {EWeapon::SWORD_03, 2, 1, 999999, false, 7500, 1},  // copies short: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.key)) + " with " + std::to_string(c.coins) + " coins");
    Own(c.key, c.level, c.copies);
    SetBalance(c.coins, 0);
    // Emptied for each case, because the list is compared as a whole and an earlier message would
    // spoil the next case.
    messages.clear();
    Tap(Slot(ToString(c.key)));
    WeaponInfoPopup& popup = *inventory->weaponInfoPopup;
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(Label(popup.upgradePrice), LobbyUi::N0(c.price));
    EXPECT_EQ(popup.upgradeBtn->activeSelf(), c.upgrades);
    // The disabled state has a control of its own. It is tapped on purpose, since that tap is what
    // brings up the message about money.
    Tap(c.upgrades ? "popupUpgrade" : "popupUpgradeDisabled");
    const MyWeaponData& w = Weapon(c.key);
    EXPECT_EQ(w.Level, c.upgrades ? c.level + 1 : c.level);
    EXPECT_EQ(w.HaveCount, c.copiesAfter);
    EXPECT_EQ(Player().myData.coin, c.upgrades ? c.coins - c.price : c.coins);
    // The message is due only when coins are the sole obstacle. AXE_01 with 4,499 coins has its 3
    // copies and gets it; SWORD_03 with 999,999 coins lacks copies and stays silent.
    const bool shortOfCoins =
        !c.upgrades && c.coins < c.price && c.copies >= MyWeaponData::NeedCountAt(w.baseData.weaponClass, c.level);
    EXPECT_EQ(messages, shortOfCoins ? std::vector<std::string>{"notEnoughMoney"} : std::vector<std::string>{});
    if (c.upgrades) {
      EXPECT_EQ(Label(popup.levelText), "Lv." + std::to_string(c.level + 1));
      EXPECT_EQ(SavedRecord()->coin, c.coins - c.price);
      const auto ups = Events("upgrade");
      ASSERT_FALSE(ups.empty());
      EXPECT_EQ(ups.back()["key"], ToString(c.key));
      EXPECT_EQ(ups.back()["level"], c.level + 1);
      EXPECT_EQ(ups.back()["price"], c.price);
    }
    // The popup is closed so that the next case's tap can reach its slot.
    Tap("popupClose");
  }
}

TEST_F(Inventory, AWeaponAtTheCapShowsMaxAndOffersNoUpgrade) {
  // Copies and coins are both plentiful, so only the level cap can be what blocks the upgrade.
  Own(EWeapon::SWORD_02, 30, 40);
  SetBalance(1000000, 0);
  Tap(Slot("SWORD_02"));
  WeaponInfoPopup& popup = *inventory->weaponInfoPopup;
  EXPECT_EQ(Label(popup.levelText), "Lv. 30 (MAX)");
  EXPECT_EQ(Label(popup.haveCount), "MAX");
  EXPECT_EQ(Label(popup.upgradePrice), "MAX");
  EXPECT_FALSE(popup.upgradeBtn->activeSelf());
  EXPECT_FLOAT_EQ(popup.topBar->fillAmount(), 1);
  EquipmentSlot* slot = inventory->equipmentSlotManager->GetWeaponSlot(EWeapon::SWORD_02);
  EXPECT_EQ(Label(slot->levelText), "Lv.30 (MAX)");
  EXPECT_EQ(Label(slot->haveCount), "MAX");
  Tap("popupUpgradeDisabled");
  EXPECT_EQ(Weapon(EWeapon::SWORD_02).Level, 30);
  EXPECT_EQ(Player().myData.coin, 1000000);
}

TEST_F(Inventory, EquippingIsSavedAndALockedSlotCannotBeTapped) {
  Own(EWeapon::AXE_02, 3, 0);
  // Own clears this mark, so it is set again and saved to give the tap something to clear.
  Weapon(EWeapon::AXE_02).isNew = true;
  Inv().SaveData();
  inventory->WeaponScrollOn();
  Tap(Slot("AXE_02"));
  EXPECT_FALSE(Weapon(EWeapon::AXE_02).isNew);
  // Read back from the store, not from memory, to prove that opening the popup alone already
  // saves.
  const auto saved = SavedInventory();
  ASSERT_TRUE(saved);
  for (const auto& w : saved->myWeaponDataList) {
    if (w->baseData.weaponKey == EWeapon::AXE_02) {
      EXPECT_FALSE(w->isNew) << "the cleared mark is saved at once";
    }
  }
  Tap("popupEquip");
  EXPECT_FALSE(inventory->weaponInfoPopup->IsShown());
  EXPECT_EQ(SavedInventory()->selectWeaponKey, EWeapon::AXE_02);
  EXPECT_TRUE(inventory->equipmentSlotManager->GetWeaponSlot(EWeapon::AXE_02)->equippedObj->activeSelf());
  // SWORD_01 is the weapon equipped at the start, so its mark has to go when AXE_02 takes over.
  EXPECT_FALSE(inventory->equipmentSlotManager->GetWeaponSlot(EWeapon::SWORD_01)->equippedObj->activeSelf());
  EXPECT_EQ(Label(inventory->infoName), "Iron Cleaver");

  EquipmentSlot* locked = inventory->equipmentSlotManager->GetWeaponSlot(EWeapon::SPEAR_03);
  EXPECT_EQ(Label(locked->lockText), "Locked");
  Tap(Slot("SPEAR_03"));
  EXPECT_FALSE(inventory->weaponInfoPopup->IsShown());
}

TEST_F(Inventory, TheLegendaryIsGrantedOnceWhenTheFourClassSWeaponsReachLevelFive) {
  // All four start at level 4 with copies for an upgrade, and SWORD_04 is then put straight at 5.
  // Two upgrades make three of four, and STICK_04 completes the set.
  for (EWeapon w : EquipmentSlotManager::kLegendaryParts) Own(w, 4, 2);
  Own(EWeapon::SWORD_04, 5, 0);
  SetBalance(100000, 0);
  for (EWeapon w : {EWeapon::AXE_04, EWeapon::SPEAR_04}) {
    Tap(Slot(ToString(w)));
    Tap("popupUpgrade");
    Tap("popupClose");
  }
  EXPECT_FALSE(Weapon(EWeapon::STORMFANG).IsHave) << "three of four";
  Tap(Slot("STICK_04"));
  Tap("popupUpgrade");
  // Checked while the popup is still open: the upgrade itself grants the weapon, without waiting
  // for a page change or restart.
  EXPECT_TRUE(Weapon(EWeapon::STORMFANG).IsHave);
  EXPECT_EQ(Weapon(EWeapon::STORMFANG).HaveCount, 1);
  EXPECT_EQ(SavedCopies(*SavedInventory(), EWeapon::STORMFANG), 1);
  EXPECT_EQ(Events("legendary").size(), 1u);

  for (int i = 0; i < 2; ++i) {
    Reopen();
    inventory->WeaponScrollOn();
    EXPECT_EQ(Weapon(EWeapon::STORMFANG).HaveCount, 1) << "granted once, also after a restart";
  }
}

TEST_F(Inventory, AStoredInventoryThatMeetsTheRuleGetsTheLegendaryAtTheNextShowOnlyOnce) {
  // Written straight into the data without Own, which would redraw the page. The grant can then be
  // seen to come from showing a stored inventory, and level 7 shows that the rule accepts more
  // than 5.
  for (EWeapon w : EquipmentSlotManager::kLegendaryParts) {
    Weapon(w).IsHave = true;
    Weapon(w).Level = 7;
  }
  Inv().SaveData();
  Reopen();
  EXPECT_TRUE(Weapon(EWeapon::STORMFANG).IsHave);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(
        inventory->equipmentSlotManager->checkTextActives[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
  // Leaving the page, coming back and restarting are each a new chance to grant it; the count and
  // the single event show that none does.
  Tap("pageStore");
  Tap("pageWeapons");
  Reopen();
  EXPECT_EQ(Weapon(EWeapon::STORMFANG).HaveCount, 1);
  EXPECT_EQ(Events("legendary").size(), 1u);
}

TEST_F(Inventory, TheLobbyHeroAndTheMiniSlotFollowTheEquippedWeapon) {
  // The hero and the mini slot are made by hand and wired to the page here, including the two text
  // fields that the mini slot fills.
  auto* hero = eng::GameObject::Create("LobbyHero")->AddComponent<CharacterWeapon>();
  inventory->characterWeapon = hero;
  auto* mini = eng::GameObject::Create("MiniSlot")->AddComponent<SelectedWeaponMiniSlot>();
  eng::RectTransform* label = eng::RectTransform::Create("MiniName");
  mini->nameText = label->gameObject()->AddComponent<eng::Text>();
  eng::RectTransform* bonus = eng::RectTransform::Create("MiniBonus");
  mini->bonusDamageText = bonus->gameObject()->AddComponent<eng::Text>();
  mini->Refreash();
  Frames(1);
  ASSERT_TRUE(hero->weaponBase);
  EXPECT_EQ(hero->weaponBase->weaponData.baseData.weaponKey, EWeapon::SWORD_01);

  Own(EWeapon::SWORD_04, 2, 0);  // class S at level 2: 490 damage, +8 % for every weapon
  Tap(Slot("SWORD_04"));
  Tap("popupEquip");
  EXPECT_EQ(hero->weaponBase->weaponData.baseData.weaponKey, EWeapon::SWORD_04);
  const int bonusPercent = Inv().GetBonusPercent();
  // The bonus is worked out on the base damage, multiplied before the division so that whole
  // numbers do not lose it. With 8 percent, 490 × 8 / 100 gives 39 and the total is 529.
  EXPECT_EQ(hero->weaponBase->MyDamage(),
            BigInteger(490) + BigInteger(490) * BigInteger(bonusPercent) / BigInteger(100));
  EXPECT_EQ(mini->nameText->text(), "Dawnbreaker");
  EXPECT_EQ(mini->bonusDamageText->text(),
            "+" + (BigInteger(490) * BigInteger(bonusPercent) / BigInteger(100)).ToString() + " (" +
                std::to_string(bonusPercent) + "%)");
}

}  // namespace
}  // namespace pages_test
