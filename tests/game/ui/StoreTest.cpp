// The store page through its named controls: the boxes' class chances, payments that cannot be
// made, the ten-box reveal in draw order, what is saved before the reveal shows it, the free
// rewards' cool-downs across a restart, and the lobby tutorial's box step.
#include <map>

#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/ui/lobby/GachaSystem.h"
#include "tests/game/ui/PagesFixture.h"

namespace pages_test {
namespace {

using Store = PagesTest;

// The chances are tested by counting: each box is drawn from many times, and the share of every
// class, then of every weapon, is compared with the table.
TEST_F(Store, EachBoxDrawsTheClassesAtItsChances) {
  // `draw` is a pointer to a const member function of the store page, so one loop can run all
  // three draw functions.
  struct Case {
    const char* table;
    EWeapon (UI_Store::*draw)() const;
    std::map<EObjectClass, double> percent;
  };
  // The percentages of a row add up to 100, for example 4.5 + 25.5 + 70. A class left out of a row
  // must never be drawn from that box.
  const Case cases[] = {
      {"C/B/A",
       &UI_Store::GetRandomWeapon_C_A,
       {{EObjectClass::A, 4.5}, {EObjectClass::B, 25.5}, {EObjectClass::C, 70}}},
      {"B/A/S", &UI_Store::GetRandomWeapon_B_S, {{EObjectClass::S, 3}, {EObjectClass::A, 32}, {EObjectClass::B, 65}}},
      {"S", &UI_Store::GetRandomWeapon_S, {{EObjectClass::S, 100}}},
  };
  // With 40000 draws the standard deviation of a 32% share is about 0.23 percentage points, so the
  // tolerance of 0.6 leaves room for chance. Fewer draws would need a wider tolerance.
  constexpr int kDraws = 40000;
  constexpr double kTolerance = 0.6;  // percentage points; a table off by one step of the rule fails
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::map<EObjectClass, int> classes;
    std::map<EWeapon, int> weapons;
    for (int i = 0; i < kDraws; ++i) {
      const EWeapon w = (store->*c.draw)();
      ++classes[DataManager::Instance()->GetWeaponData(w).weaponClass];
      ++weapons[w];
    }
    EXPECT_EQ(classes.count(EObjectClass::NOBLE), 0u);
    int total = 0;
    for (const auto& [cls, n] : classes) {
      // This stops the test before `at` can throw for a class that is missing from the row. The
      // weapon loop below relies on it too, since it looks up the same classes.
      ASSERT_TRUE(c.percent.count(cls)) << "class " << ToString(cls) << " is not in the table";
      EXPECT_NEAR(100.0 * n / kDraws, c.percent.at(cls), kTolerance) << ToString(cls);
      total += n;
    }
    EXPECT_EQ(total, kDraws);
    // Within a class every weapon has the same chance: four weapons to a class.
    for (const auto& [w, n] : weapons) {
      const double share = c.percent.at(DataManager::Instance()->GetWeaponData(w).weaponClass) / 4;
      // The tolerance is a tenth of the expected share but at least 0.3 points. A class B weapon
      // of the second box is expected at 65 / 4 = 16.25% and may be off by 1.625, while a class A
      // weapon of the first, at 4.5 / 4 = 1.125%, gets the 0.3.
      EXPECT_NEAR(100.0 * n / kDraws, share, std::max(0.3, share * 0.1)) << ToString(w);
    }
  }
}

// Accepted and refused purchases run through the same steps, so a refusal is held to the same
// checks: both balances, the number of weapon copies, the reveal and the message.
TEST_F(Store, APaymentThatCannotBeMadeChangesNothing) {
  struct Case {
    const char* card;
    int coins, diamonds;
    bool paid;
    int coinsAfter, diamondsAfter, weapons;
    const char* message;  // the key of the centred message of a refusal
  };
  // The rows sit on the edges of the prices: 1000 coins buy a wood box and leave 0, while 999 are
  // refused even with 5 diamonds at hand. Gold boxes take diamonds and leave the 7 coins alone. A
  // ten-box yields 11 weapons.
  const Case cases[] = {
      {"woodBox", 1000, 0, true, 0, 0, 1, nullptr},
      {"woodBox", 999, 5, false, 999, 5, 0, "notEnoughMoney"},
      {"silver10Box", 50000, 0, true, 0, 0, 11, nullptr},
      {"silverBox", 4999, 0, false, 4999, 0, 0, "notEnoughMoney"},
      {"goldBox", 0, 99, false, 0, 99, 0, "notEnoughDiamond"},
      {"gold10Box", 7, 1000, true, 7, 0, 11, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.coins) + " coins");
    SetBalance(c.coins, c.diamonds);
    // Balances, messages and weapons carry over from one case to the next. The first two are reset
    // here, and the copies are compared with a count taken just before the purchase.
    messages.clear();
    const int copies = TotalCopies();
    Tap(c.card);
    Tap("storeBuy");
    EXPECT_EQ(Player().myData.coin, c.coinsAfter);
    EXPECT_EQ(Player().myData.crystal, c.diamondsAfter);
    EXPECT_GE(Player().myData.coin, 0);
    EXPECT_GE(Player().myData.crystal, 0);
    EXPECT_EQ(TotalCopies() - copies, c.weapons);
    EXPECT_EQ(store->gachaDirectionObj->activeSelf(), c.paid);
    if (c.message)
      EXPECT_EQ(messages, std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(messages.empty());
    // One tap is needed for each weapon and one more to leave, so 2 taps for a single box and 12
    // for a ten-box. A refused case makes none. The reveal has to be closed again before the next
    // case taps a card.
    for (int i = 0; i <= c.weapons && c.paid; ++i) Tap("gachaNext");  // through the reveal and out
    EXPECT_FALSE(store->gachaDirectionObj->activeSelf());
  }
}

TEST_F(Store, TheCoinExchangePaysDiamondsForCoinsOrRefuses) {
  Tap("tabCoins");
  // The exchange costs 100 diamonds, so 109 pay for it once and leave 9, too few for the second
  // attempt.
  SetBalance(100, 109);
  Tap("goldMiddle");
  Tap("storeBuy");
  EXPECT_EQ(Player().myData.coin, 100 + 55000);
  EXPECT_EQ(Player().myData.crystal, 9);
  Tap("goldMiddle");
  Tap("storeBuy");
  EXPECT_EQ(Player().myData.coin, 100 + 55000);
  EXPECT_EQ(Player().myData.crystal, 9);
  // The whole list is compared, which also shows that the successful first exchange raised no
  // message.
  EXPECT_EQ(messages, std::vector<std::string>{"notEnoughDiamond"});
  Frames(200);  // the flying coins arrive and the count settles on the balance
  EXPECT_EQ(Player().SHOWCOIN(), 100 + 55000);
}

TEST_F(Store, ATenBoxRevealsElevenWeaponsInDrawOrderAndSavesThemFirst) {
  // This is exactly the price of the box, so the saved coins must come out as 0.
  SetBalance(10000, 0);
  // The saved inventory is copied before the purchase, so that the copies in the later save can be
  // compared with it.
  const MyInventoryData before = *SavedInventory();
  Tap("wood10Box");
  Tap("storeBuy");
  // The logged event lists the drawn weapons in order. It serves as the reference for both the
  // save and the reveal.
  const auto gacha = Events("gacha");
  ASSERT_EQ(gacha.size(), 1u);
  EXPECT_EQ(gacha[0]["box"], "wood10");
  std::vector<EWeapon> drawn;
  for (const auto& k : gacha[0]["keys"]) drawn.push_back(*Parse<EWeapon>(k.get<std::string>()));
  ASSERT_EQ(drawn.size(), 11u);

  // Killed now, before the first tap, the next start finds the price paid and every copy.
  const auto record = SavedRecord();
  const auto saved = SavedInventory();
  ASSERT_TRUE(record && saved);
  EXPECT_EQ(record->coin, 0);
  // The same weapon can be drawn more than once, so the draws are counted per weapon first: two of
  // a kind must raise its saved copies by 2.
  std::map<EWeapon, int> won;
  for (EWeapon w : drawn) ++won[w];
  for (const auto& [w, n] : won) EXPECT_EQ(SavedCopies(*saved, w), SavedCopies(before, w) + n) << ToString(w);

  // Eleven taps show the eleven weapons and leave the reveal open on the last one. Only the
  // twelfth closes it.
  for (int i = 0; i < 11; ++i) Tap("gachaNext");
  EXPECT_EQ(store->gachaSystem->Revealed(), drawn);
  EXPECT_TRUE(store->gachaDirectionObj->activeSelf());
  Tap("gachaNext");
  EXPECT_FALSE(store->gachaDirectionObj->activeSelf());
}

TEST_F(Store, AFreeRewardIsRefusedDuringItsCoolDownAlsoAfterARestart) {
  const int copies = TotalCopies();
  Tap("freeWoodBox");
  ASSERT_TRUE(AdShowing());
  WatchAd();
  // The reward is checked while the reveal is still closed to view of its last weapon: the copies
  // are owned as soon as the video ends, before any tap.
  EXPECT_EQ(TotalCopies() - copies, UI_Store::kFreeWoodCount);
  EXPECT_EQ(store->indexads(), 0);
  for (int i = 0; i <= UI_Store::kFreeWoodCount; ++i) Tap("gachaNext");
  // The objects with "freeGoldBox" in their names are the ones that follow the free wood box here:
  // the button gives way to the countdown.
  EXPECT_FALSE(store->freeGoldBoxBtnObj->activeSelf());
  EXPECT_TRUE(store->freeGoldBoxCoolObj->activeSelf());
  Tap("freeWoodBox");
  EXPECT_FALSE(AdShowing()) << "refused during the cool-down";

  eng::LocalDateTime::SetNowForTests(kNow.AddMinutes(6));
  Reopen();
  EXPECT_FALSE(store->freeGoldBoxBtnObj->activeSelf());
  EXPECT_TRUE(store->freeGoldBoxCoolObj->activeSelf());
  Frames(1);
  // The cool-down ends 10 minutes and 2 seconds after the reward, so with 6 minutes gone 4:02 are
  // left.
  EXPECT_EQ(eng::GameObject::Find("FreeGoldBoxCoolText")->GetComponent<eng::Text>()->text(), "04:02");
  Tap("freeWoodBox");
  EXPECT_FALSE(AdShowing()) << "the cool-down survives the restart";
  EXPECT_EQ(TotalCopies() - copies, UI_Store::kFreeWoodCount);

  // One second past the end of the cool-down. The frames that follow let the page notice the new
  // time.
  eng::LocalDateTime::SetNowForTests(kNow.AddMinutes(10).AddSeconds(3));
  Frames(2);
  EXPECT_TRUE(store->freeGoldBoxBtnObj->activeSelf()) << "the button is back at 00:00";
  Tap("freeWoodBox");
  EXPECT_TRUE(AdShowing());
}

TEST_F(Store, FreeDiamondsComeBackTwoSecondsLaterAndNoVideoPaysNothing) {
  Tap("freeDiamond");
  WatchAd();
  EXPECT_EQ(Player().myData.crystal, UI_Store::kFreeDiamonds);
  EXPECT_EQ(SavedRecord()->crystal, UI_Store::kFreeDiamonds);
  EXPECT_FALSE(store->freeDiaBtnObj->activeSelf());
  // The clock is moved by 2.5 seconds, just past the two-second wait, and frames are run so that
  // the button can return.
  eng::LocalDateTime::SetNowForTests(kNow.AddSeconds(2.5));
  Frames(2);
  EXPECT_TRUE(store->freeDiaBtnObj->activeSelf());

  // Casting to a reference throws if the provider is of another type, so the test cannot go on
  // with a setting that has no effect.
  dynamic_cast<LocalAdProvider&>(ADManager::GetOrCreate()->provider()).videoReady = false;
  Tap("freeDiamond");
  EXPECT_FALSE(AdShowing());
  // Going through the motions of watching with no video showing must not pay the reward a second
  // time.
  WatchAd();
  EXPECT_EQ(Player().myData.crystal, UI_Store::kFreeDiamonds);
}

TEST_F(Store, TheTutorialsBoxStepPaysOneSwordAndAdvancesTheChain) {
  // The flag is set before the page is reopened, because the box step is expected to be showing
  // when the page comes up.
  Player().myData.isShowSecondTutorialsGacha = true;
  SetBalance(2000, 0);
  Reopen();
  ASSERT_TRUE(store->tutorial2GaCha->activeSelf());
  const int swords = Weapon(EWeapon::SWORD_01).HaveCount;
  Tap("tutorialBox");
  EXPECT_EQ(Player().myData.coin, 1000);
  EXPECT_EQ(Weapon(EWeapon::SWORD_01).HaveCount, swords + 1);
  EXPECT_FALSE(store->tutorial2GaCha->activeSelf());
  // The chain's progress is read from the save before the reveal is tapped: the box step is
  // already cleared and the inventory step set, so a restart at this point would not offer the
  // sword again.
  const auto saved = SavedRecord();
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->isShowSecondTutorialsGacha);
  EXPECT_TRUE(saved->isShowSecondTutorialsGoInventory);

  Tap("gachaNext");  // the sword
  EXPECT_EQ(store->gachaSystem->Revealed(), std::vector<EWeapon>{EWeapon::SWORD_01});
  EXPECT_FALSE(eng::GameObject::Find("TutorialGoInven"));
  Tap("gachaNext");  // out: the inventory step's guidance
  EXPECT_TRUE(eng::GameObject::Find("TutorialGoInven"));

  Reopen();
  EXPECT_FALSE(store->tutorial2GaCha->activeSelf()) << "the chain resumes past the box step";
}

}  // namespace
}  // namespace pages_test
