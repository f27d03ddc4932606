// In-app products through the sandbox provider, as a player buys them: the store card, the
// confirmation, the sandbox dialog that charges nothing (BUY or CANCEL), and the store's answer as
// --iap sets it. Grants follow the product table; one-time products are kept by the sandbox
// account so that a restore on a wiped save grants them again, and never twice.
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/PagesFixture.h"

namespace pages_test {
namespace {

using Purchase = PagesTest;
using EAnswer = LocalPurchaseProvider::EAnswer;
constexpr int kAnswerFrames = 60;  // past the sandbox store's answer

TEST_F(Purchase, ThePackGrantsItsTableOrNothingWhenTheStoreSaysNo) {
  struct Case {
    const char* name;
    EAnswer answer;
    bool cancel;  // the player backs out of the sandbox dialog
    bool granted;
    const char* message;  // the centred message's key
  };
  const Case cases[] = {
      {"approved", EAnswer::Approve, false, true, nullptr},
      {"declined", EAnswer::Decline, false, false, "ui_purchaseFailed"},
      {"failed", EAnswer::Fail, false, false, "ui_purchaseFailed"},
      {"cancelled", EAnswer::Approve, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    answer = c.answer;
    SetUp();
    SetBalance(100, 10);
    const int copies = TotalCopies();
    Tap("tabPacks");
    Tap("packKnight");
    Tap("storeBuy");
    ASSERT_TRUE(LocalPurchaseDialog::Instance()->IsShowing());
    EXPECT_NE(LocalPurchaseDialog::Instance()->priceText->text().find("not be charged"), std::string::npos);
    Tap(c.cancel ? "iapCancel" : "iapBuy");
    Frames(kAnswerFrames);
    EXPECT_FALSE(LocalPurchaseDialog::Instance()->IsShowing());
    const auto purchase = Events("purchase");
    ASSERT_EQ(purchase.size(), 1u);
    EXPECT_EQ(purchase[0]["product"], "stormfang_pack_knight");
    if (c.granted) {
      EXPECT_EQ(purchase[0]["result"], "granted");
      EXPECT_EQ(Player().myData.coin, 100 + 75000);
      EXPECT_EQ(Player().myData.crystal, 10 + 150);
      EXPECT_EQ(TotalCopies() - copies, 6);
      EXPECT_TRUE(store->packKnight.soldout->activeSelf());
      EXPECT_FALSE(store->packKnight.btn->activeSelf());
      EXPECT_TRUE(SavedRecord().has_value());
      EXPECT_TRUE(OnDisk("KNIGHTBOUGHT").has_value()) << "the bought flag is on the disk with the grant";
      EXPECT_EQ(SavedRecord()->coin, 100 + 75000);
      EXPECT_FALSE(store->gachaDirectionObj->activeSelf()) << "the reveal waits two seconds";
      Frames(2 * 60 + 2);
      EXPECT_TRUE(store->gachaDirectionObj->activeSelf());
    } else {
      EXPECT_NE(purchase[0]["result"], "granted");
      EXPECT_EQ(Player().myData.coin, 100);
      EXPECT_EQ(Player().myData.crystal, 10);
      EXPECT_EQ(TotalCopies(), copies);
      EXPECT_FALSE(Player().IsBoughtPackge(EStorePack::KNIGHT));
      EXPECT_FALSE(store->packKnight.soldout->activeSelf());
      EXPECT_TRUE(sandbox->Owned().empty());
      EXPECT_TRUE(Logged(eng::ELogLevel::Info, "The purchase of product stormfang_pack_knight has failed."));
      if (c.message) {
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(eng::GameObject::Find("ToastText")->GetComponent<eng::Text>()->text(),
                  "The purchase did not go through. Nothing was charged.");
      } else {
        EXPECT_TRUE(messages.empty());
      }
    }
  }
}

TEST_F(Purchase, ADiamondBundleIsGrantedEveryTimeItIsBought) {
  Tap("tabCoins");
  for (int i = 1; i <= 2; ++i) {
    Tap("diamondSmall");
    Tap("iapBuy");
    Frames(kAnswerFrames);
    EXPECT_EQ(Player().myData.crystal, 250 * i);
  }
  EXPECT_TRUE(sandbox->Owned().empty()) << "a consumable is not kept by the account";
}

TEST_F(Purchase, RestoreGrantsOwnedOneTimeProductsOnAFreshStoreAndNeverTwice) {
  Tap("tabPacks");
  for (const char* card : {"noAds", "coinDouble"}) {
    Tap(card);
    Tap("iapBuy");
    Frames(kAnswerFrames);
  }
  Tap("packNoble");
  Tap("storeBuy");
  Tap("iapBuy");
  Frames(kAnswerFrames);
  EXPECT_TRUE(Player().myData.isRemoveADS);
  EXPECT_TRUE(Player().myData.isDoubleCoin);
  EXPECT_EQ(Player().myData.coin, 100000);
  EXPECT_EQ(sandbox->Owned(), (std::set<std::string>{"stormfang_coinx2", "stormfang_noads", "stormfang_pack_noble"}));

  // A second purchase of a one-time product is refused by the account.
  messages.clear();
  Tap("packNoble");
  EXPECT_FALSE(eng::GameObject::Find("StorePopup")) << "a sold-out card does not open";
  sandbox->InitiatePurchase("stormfang_pack_noble");
  EXPECT_EQ(messages, std::vector<std::string>{"ui_purchaseOwned"});
  EXPECT_EQ(Player().myData.coin, 100000);

  // The save is wiped (the account keeps its purchases): a fresh store owns nothing.
  eng::PlayerPrefs::DeleteAll();
  eng::PlayerPrefs::Save();
  Reopen();
  EXPECT_FALSE(Player().myData.isRemoveADS);
  EXPECT_EQ(Player().myData.coin, 0);
  Tap("tabPacks");
  EXPECT_FALSE(store->packNoble.soldout->activeSelf());
  const int copies = TotalCopies();
  Tap("restore");
  EXPECT_TRUE(Player().myData.isRemoveADS);
  EXPECT_TRUE(Player().myData.isDoubleCoin);
  EXPECT_EQ(Player().myData.coin, 100000);
  EXPECT_EQ(Player().myData.crystal, 250);
  EXPECT_EQ(TotalCopies() - copies, 8);
  EXPECT_TRUE(store->packNoble.soldout->activeSelf());
  EXPECT_TRUE(store->noAds.soldout->activeSelf());

  Tap("restore");
  Reopen();
  Tap("tabPacks");
  Tap("restore");
  EXPECT_EQ(Player().myData.coin, 100000) << "restored once, never twice";
  EXPECT_EQ(Player().myData.crystal, 250);
  EXPECT_EQ(TotalCopies() - copies, 8);
  int granted = 0;
  for (const auto& e : Events("purchase"))
    granted += e["result"] == "granted" && e["product"] == "stormfang_pack_noble";
  EXPECT_EQ(granted, 2);  // the purchase and the first restore
}

}  // namespace
}  // namespace pages_test
