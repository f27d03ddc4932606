// The dressing room in its own scene, through its named controls: try-on, paying with coins or
// diamonds, unlocking by rewarded videos that count only when watched, wearing, and the worn
// outfit dressing the hero of the next run.
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/EnumText.h"
#include "game/play/CharacterCostume.h"
#include "game/play/PlayerController.h"
#include "game/services/ADManager.h"
#include "game/services/LocalAdProvider.h"
#include "game/services/LocalAdScreen.h"
#include "game/ui/lobby/CostumeBuyPopup.h"
#include "game/ui/lobby/CostumeSlot.h"
#include "game/ui/lobby/CostumeSlotManager.h"
#include "game/ui/lobby/UI_DressingRoom.h"
#include "tests/game/ui/LobbyPageFixture.h"

namespace {

using lobby_test::LobbyPageTest;

// Plays the dressing room through its controls and checks the same action in several places: the
// figure, the popup, the balances, the saved costume data and the event log. Tapping an unowned
// costume tries it on and opens an offer, which is then bought, watched for or closed, while
// tapping an owned one wears it at once. Slots sit in a scrolling list, so the tap helpers first
// bring the slot into view. Start must run before any helper, since they all reach the room
// through its live instance.
class DressingRoom : public LobbyPageTest {
 protected:
  UI_DressingRoom& Room() { return *UI_DressingRoom::Instance(); }
  bool PopupShown() { return Room().buyPopupObj->activeSelf(); }
  std::string PopupPrice() { return Room().buyPopup->priceText->text(); }
  // The picture the page's figure wears on its head.
  std::string FigureHead() {
    // A bare head gives an empty name, so a comparison fails with a readable message instead of a
    // crash.
    const eng::Sprite* s = Room().characterCostume->headSR.sprite();
    return s ? s->name : "";
  }
  // Scrolls the list until the slot of that costume lies wholly inside it, as a finger would.
  void ShowSlot(ECostumeType category, int key) {
    CostumeSlot* slot = Room().slotManager->Find(category, key);
    ASSERT_NE(slot, nullptr);
    auto* scroll = Room().slotManager->gameObject()->GetComponent<eng::ScrollRect>();
    const eng::Rect view = eng::RectTransform::Of(scroll->gameObject())->WorldRect();
    // Tries 41 positions from 1 down to 0 in steps of 0.025 and stops at the first where the
    // slot's bottom and top both lie within the view. A partly hidden slot does not count.
    for (int i = 0; i <= 40; ++i) {
      ScrollTo(scroll, 1 - i / 40.f);
      const eng::Rect r = eng::RectTransform::Of(slot->gameObject())->WorldRect();
      if (r.y >= view.y && r.y + r.h <= view.y + view.h) return;
    }
    FAIL() << "the slot never came into view";
  }
  // The number finds the slot to scroll to and the text names the control to press, so both must
  // stand for the same costume.
  void TapSlot(ECostumeType category, const char* key, int value) {
    ShowSlot(category, value);
    Tap(CostumeSlot::ControlName(category, key));
  }
  void TapHead(ECostumeHead key) { TapSlot(ECostumeType::Head, ToString(key).data(), static_cast<int>(key)); }
  // Waits for the running rewarded video to end by itself.
  void WatchToTheEnd() {
    // Gives up after 600 frames, 10 s at the fixed step, so a video that never ends cannot hang
    // the test. With no ad screen the loop ends at once. The two frames after it let the closing
    // and its reward take effect before the caller checks.
    for (int i = 0; i < 600 && LocalAdScreen::Instance() && LocalAdScreen::Instance()->IsShowing(); ++i) Frames(1);
    Frames(2);
  }
};

// One costume the player cannot afford. The other currency is set far above any need, which shows
// that the room does not fall back on it: 1499 coins with 500 diamonds still fails for a coin
// costume.
struct UnpaidCase {
  ECostumeHead head;
  const char* key;
  int coins, diamonds;  // one short of its price in its own currency
  const char* message;
};

// The test framework finds this overload by the argument's type and uses it to describe the case
// in its output instead of dumping raw bytes.
void PrintTo(const UnpaidCase& c, std::ostream* os) {
  *os << c.key << " with " << c.coins << " coins, " << c.diamonds << " diamonds";
}

class DressingRoomUnpaid : public DressingRoom, public ::testing::WithParamInterface<UnpaidCase> {};

TEST_P(DressingRoomUnpaid, ACostumeThatCannotBePaidChangesNothing) {
  const UnpaidCase& c = GetParam();
  Start("dressing", c.coins, c.diamonds);
  TapHead(c.head);
  ASSERT_TRUE(PopupShown());
  // The try-on happens on the tap, before any payment, so the figure already wears the head while
  // the worn costume in the data is still Normal.
  EXPECT_EQ(FigureHead(), std::string("costume/head/") + c.key + "/head") << "tried on";
  Tap("costumeBuy");
  EXPECT_EQ(CenterToast::Showing(), c.message);
  EXPECT_EQ(Info().myData.coin, c.coins);
  EXPECT_EQ(Info().myData.crystal, c.diamonds);
  // The key text is parsed back into its enum value because ownership is stored by category and
  // number.
  const int key = static_cast<int>(*Parse<ECostumeHead>(c.key));
  EXPECT_FALSE(CostumeSave::IsHave(ECostumeType::Head, key));
  EXPECT_EQ(Info().myData.myCostumeHead, ECostumeHead::Normal);
  EXPECT_TRUE(PopupShown()) << "the offer stays open";
  Tap("costumeBuyClose");
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(FigureHead(), "costume/head/Normal/head") << "the try-on ends with the popup";
  EXPECT_TRUE(Events("costume").empty());
}

// Each case is one short of its price: 1499 of 1500 coins, and 59 of 60 diamonds. The expected
// message names the currency that is lacking.
INSTANTIATE_TEST_SUITE_P(Kinds, DressingRoomUnpaid,
                         ::testing::Values(UnpaidCase{ECostumeHead::Purple, "Purple", 1499, 500, "Not enough coins!"},
                                           UnpaidCase{ECostumeHead::PIERO, "PIERO", 90000, 59,
                                                      "Not enough diamonds!"}));

TEST_F(DressingRoom, ExactlyThePriceBuysWearsAndLeavesNothing) {
  // Exactly the two prices, so both balances must land on 0; a check that demanded more than the
  // price would refuse the purchase.
  Start("dressing", 1500, 60);
  TapHead(ECostumeHead::Purple);
  Tap("costumeBuy");
  EXPECT_EQ(Info().myData.coin, 0);
  EXPECT_TRUE(Info().IsHaveCostume(ECostumeHead::Purple));
  EXPECT_EQ(Info().myData.myCostumeHead, ECostumeHead::Purple);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(FigureHead(), "costume/head/Purple/head");
  EXPECT_EQ(Room().headSlot.myImage->sprite()->name, "costume/head/Purple/icon");
  // Both slots are looked up because wearing must set the mark on the new costume and also clear
  // it on the one worn before.
  CostumeSlot* bought = Room().slotManager->Find(ECostumeType::Head, static_cast<int>(ECostumeHead::Purple));
  CostumeSlot* old = Room().slotManager->Find(ECostumeType::Head, static_cast<int>(ECostumeHead::Normal));
  EXPECT_TRUE(bought->equippedTextObj->activeSelf());
  EXPECT_FALSE(old->equippedTextObj->activeSelf()) << "the worn mark moved";
  // Diamonds the same way; owned costumes are worn by a tap, without a popup or a price.
  TapHead(ECostumeHead::PIERO);
  Tap("costumeBuy");
  EXPECT_EQ(Info().myData.crystal, 0);
  EXPECT_EQ(Info().myData.myCostumeHead, ECostumeHead::PIERO);
  TapHead(ECostumeHead::Purple);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Info().myData.myCostumeHead, ECostumeHead::Purple);
  const auto costume = Events("costume");
  // Three actions are expected at least: two purchases and the later change back to Purple. The
  // first entry is the coin purchase, while the last line shows the state after all three, which
  // is why its head is Purple and not PIERO.
  ASSERT_GE(costume.size(), 3u);
  EXPECT_EQ(costume[0]["paid"], "coin");
  EXPECT_EQ(costume[0]["price"], 1500);
  EXPECT_EQ(lastLine["hero"]["costume"]["head"], "Purple");
  EXPECT_EQ(lastLine["balances"]["coin"], 0);
}

TEST_F(DressingRoom, AVideoCostumeCountsOnlyVideosWatchedToTheEndForIt) {
  Start("dressing", 0, 0);
  const int baseball = static_cast<int>(ECostumeHead::BASEBALL);  // 3 videos
  TapHead(ECostumeHead::BASEBALL);
  EXPECT_EQ(PopupPrice(), "3 LEFT");
  Tap("costumeBuy");
  ASSERT_TRUE(LocalAdScreen::Instance()->IsShowing());
  WatchToTheEnd();
  EXPECT_EQ(PopupPrice(), "2 LEFT");
  EXPECT_EQ(CostumeSave::ADCount(ECostumeType::Head, baseball), 1);
  // Closed before its end: nothing counts.
  Tap("costumeBuy");
  Frames(30);
  Tap("adClose");
  Frames(2);
  EXPECT_EQ(CostumeSave::ADCount(ECostumeType::Head, baseball), 1);
  EXPECT_EQ(PopupPrice(), "2 LEFT");
  // A video watched while the popup is closed is not for this costume.
  Tap("costumeBuyClose");
  // Shown straight through the provider, with no offer open, so its reward has no costume to go
  // to.
  ADManager::GetOrCreate()->provider().ShowRewardedVideo();
  WatchToTheEnd();
  EXPECT_EQ(CostumeSave::ADCount(ECostumeType::Head, baseball), 1);
  TapHead(ECostumeHead::BASEBALL);
  EXPECT_EQ(PopupPrice(), "2 LEFT");
  // The second and third counted videos. The label goes from 2 to 1 without granting anything, and
  // the third one grants the costume, wears it and closes the popup in one go.
  Tap("costumeBuy");
  WatchToTheEnd();
  EXPECT_EQ(PopupPrice(), "1 LEFT");
  EXPECT_FALSE(Info().IsHaveCostume(ECostumeHead::BASEBALL));
  Tap("costumeBuy");
  WatchToTheEnd();
  EXPECT_TRUE(Info().IsHaveCostume(ECostumeHead::BASEBALL));
  EXPECT_EQ(Info().myData.myCostumeHead, ECostumeHead::BASEBALL) << "worn at once";
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Info().myData.coin, 0);
  EXPECT_EQ(Info().myData.crystal, 0);
  // The full count of 3 must be read back from the store, together with the ownership it earned.
  Restart("dressing");
  EXPECT_EQ(CostumeSave::ADCount(ECostumeType::Head, baseball), 3);
  EXPECT_TRUE(Info().IsHaveCostume(ECostumeHead::BASEBALL));
}

TEST_F(DressingRoom, AVideoCountSurvivesARestart) {
  Start("dressing", 0, 0);
  TapHead(ECostumeHead::BASEBALL);
  Tap("costumeBuy");
  WatchToTheEnd();
  Restart("dressing");
  TapHead(ECostumeHead::BASEBALL);
  EXPECT_EQ(PopupPrice(), "2 LEFT");
  // The slot in the list shows the remaining count too, so it is checked apart from the popup's
  // label after the restart.
  CostumeSlot* slot = Room().slotManager->Find(ECostumeType::Head, static_cast<int>(ECostumeHead::BASEBALL));
  EXPECT_EQ(slot->priceText->text(), "2 LEFT");
}

TEST_F(DressingRoom, WithNoVideoReadyTheVideoButtonDoesNothing) {
  Start("dressing", 0, 0);
  // Only the local provider has the switch for readiness, so the cast must succeed before the test
  // can go on.
  auto* local = dynamic_cast<LocalAdProvider*>(&ADManager::GetOrCreate()->provider());
  ASSERT_NE(local, nullptr);
  local->videoReady = false;
  TapHead(ECostumeHead::BASEBALL);
  Tap("costumeBuy");
  // The ad screen may not exist at all when no video was ever shown, hence the null test before
  // asking whether it is showing.
  EXPECT_FALSE(LocalAdScreen::Instance() && LocalAdScreen::Instance()->IsShowing());
  EXPECT_EQ(PopupPrice(), "3 LEFT");
  EXPECT_TRUE(PopupShown());
}

TEST_F(DressingRoom, TheWornOutfitSurvivesARestartAndDressesTheHeroOfTheNextRun) {
  // Purple costs 1500 and STRAW 3000, so 5000 coins leave the 500 asserted below. A wrong price on
  // either purchase would show there.
  Start("dressing", 3000 + 2000, 0);
  TapHead(ECostumeHead::Purple);
  Tap("costumeBuy");
  Tap("tabHat");
  TapSlot(ECostumeType::HAT, "STRAW", static_cast<int>(ECostumeHat::STRAW));
  Tap("costumeBuy");
  ASSERT_EQ(Info().myData.coin, 500);
  // A full restart into play means the outfit can reach the hero only through the saved data, not
  // through objects left from the dressing room.
  Restart("play");
  Frames(2);
  PlayerController* hero = PlayerController::Instance();
  ASSERT_NE(hero, nullptr);
  auto* costume = hero->gameObject()->GetComponent<CharacterCostume>();
  ASSERT_NE(costume, nullptr);
  EXPECT_EQ(costume->headSR.sprite()->name, "costume/head/Purple/head");
  EXPECT_EQ(costume->hatSR.sprite()->name, "costume/hat/STRAW/hat");
  EXPECT_TRUE(costume->hatSR.gameObject()->activeSelf());
  EXPECT_EQ(lastLine["hero"]["costume"]["head"], "Purple");
  EXPECT_EQ(lastLine["hero"]["costume"]["hat"], "STRAW");
  EXPECT_EQ(lastLine["hero"]["costume"]["clothes"], "Normal");
}

TEST_F(DressingRoom, TabsShowTheirCategoryAndTheHatTabPutsTheWeaponAway) {
  Start("dressing", 0, 0);
  CostumeSlotManager& list = *Room().slotManager;
  // Adds each active flag as 0 or 1, which counts the visible slots of a category. Hidden
  // categories keep their slots in the list, so the list's size alone would not show which tab is
  // open.
  auto shown = [](const std::vector<eng::Ref<CostumeSlot>>& slots) {
    int n = 0;
    for (const auto& s : slots) n += s->gameObject()->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(list.headSlotList), 23);
  EXPECT_EQ(shown(list.hatSlotList), 0);
  Tap("tabHat");
  EXPECT_EQ(list.myLastSelectType, ECostumeType::HAT);
  EXPECT_EQ(shown(list.headSlotList), 0);
  EXPECT_EQ(shown(list.hatSlotList), 9);
  EXPECT_FALSE(Room().hatDisableObjs.front()->activeSelf());
  EXPECT_TRUE(Room().activeButtons[3]->activeSelf());
  EXPECT_FALSE(Room().activeButtons[0]->activeSelf());
  Tap("tabHat");  // open already: the same list
  EXPECT_EQ(shown(list.hatSlotList), 9);
  Tap("tabShield");
  EXPECT_TRUE(Room().hatDisableObjs.front()->activeSelf());
  EXPECT_EQ(shown(list.shieldSlotList), 13);
  // Clothes dress eight parts at once, for the try-on as for the outfit.
  Tap("tabClothes");
  TapSlot(ECostumeType::Clothes, "ADVENTURER", static_cast<int>(ECostumeClothes::ADVENTURER));
  const CharacterCostume& figure = *Room().characterCostume;
  // Searching backwards from position 0 can match only at the start, so this checks that each
  // part's sprite name begins with the costume's folder.
  for (const CostumeRenderer* r : {&figure.bodySR, &figure.neckSR, &figure.leftArmSR, &figure.leftElbowSR,
                                   &figure.leftHandSR, &figure.rightArmSR, &figure.rightElbowSR, &figure.rightHandSR})
    EXPECT_EQ(r->sprite()->name.rfind("costume/clothes/ADVENTURER/", 0), 0u) << r->sprite()->name;
  // Trousers are a category of their own and must not change with clothes; closing the popup then
  // puts the clothes back as well.
  EXPECT_EQ(figure.buttSR.sprite()->name, "costume/pants/Normal/butt");
  Tap("costumeBuyClose");
  EXPECT_EQ(figure.rightArmSR.sprite()->name, "costume/clothes/Normal/right_arm");
  // The list keeps the content's order within each kind's grid.
  std::vector<std::string> coinShields;
  // Only coin costumes are picked, as the order is promised within one kind and not across the
  // whole list.
  for (const auto& s : list.shieldSlotList)
    if (s->Entry().type == EGetCostumeType::GOLD) coinShields.push_back(s->Entry().keyName);
  EXPECT_EQ(coinShields, (std::vector<std::string>{"DEFAULT", "WOOD", "BIGWOOD", "BASEBALL", "PURPLE"}));
}

TEST_F(DressingRoom, TheToastSpeaksTheChosenLanguageInItsFont) {
  // Forced before Start so the scene is built in Korean from the beginning; the same shortage
  // gives an English text in the unpaid cases.
  LanguageManager::ForceLanguage("ko");
  Start("dressing", 0, 0);
  TapHead(ECostumeHead::Purple);
  Tap("costumeBuy");
  EXPECT_EQ(CenterToast::Showing(), "코인이 부족해요!");
  // The toast is found by its object name because the font sits on its label component, which the
  // text check above does not reach.
  eng::GameObject* toast = eng::GameObject::Find(CenterToast::kObjectName);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->GetComponent<CenterToast>()->label->font(), "NanumGothicBold");
}

}  // namespace
