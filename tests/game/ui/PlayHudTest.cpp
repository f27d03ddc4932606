// The play screen's heads-up feedback in a whole play scene: the floor bar, the combo banner, the
// floating numbers, the flashes on real time, the side-move buttons, the shield's cool-down and
// overlapping reward bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/PlayerController.h"
#include "game/ui/play/CustomButton.h"
#include "game/ui/play/DamageText.h"
#include "game/ui/play/GetItemDirection.h"
#include "game/ui/play/GetItemDirectionMove.h"
#include "tests/game/ui/PlaySceneFixture.h"

namespace play_screen_test {
namespace {

using PlayHud = PlaySceneTest;

TEST_F(PlayHud, TheFloorBarMovesInWholePercentsAndRedrawsOnlyOnAChange) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  ui.FloorHp(BigInteger(617), BigInteger(1000));
  // 617 of 1000 is 61.7 percent, and the bar drops the fraction: 0.61, not 0.62.
  EXPECT_FLOAT_EQ(ui.floorHpTopImage->fillAmount(), 0.61f);
  EXPECT_EQ(ui.floorHpText->text(), "617/1,000");
  const int pops = ui.floorBarPops;
  ui.FloorHp(BigInteger(617), BigInteger(1000));
  EXPECT_EQ(ui.floorBarPops, pops) << "unchanged hit points: no redraw, no pop";
  ui.FloorHp(BigInteger(0), BigInteger(1000));
  ui.FloorHp(BigInteger(617), BigInteger(1000));  // the next floor happens to have the same value
  // The bar compares with the last value it was given, not with the values seen before. Going from
  // 617 to 0 is one change and back to 617 is another, hence two pops.
  EXPECT_EQ(ui.floorBarPops, pops + 2);
}

TEST_F(PlayHud, TheFloorBarsTextFitsTheBarAtTheLastBoss) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  BigInteger hp = 20;
  // 20 doubled 59 times is 11,529,215,046,068,469,760, beyond a signed 64-bit integer, so the
  // value has to stay a BigInteger. The label shows it twice, which makes 53 characters with the
  // commas and the slash.
  for (int i = 0; i < 59; ++i) hp = hp * 2;  // a wave-60 boss floor
  ui.FloorHp(hp, hp);
  eng::Text* label = ui.floorHpText.get();
  // The text is measured at the size really drawn, not at the size the label was set up with.
  const float width = eng::Text::Measure(label->text(), label->font(), label->shownFontSize()).x;
  EXPECT_LE(width, eng::RectTransform::Of(label->gameObject())->size().x);
  // Shows that the label did shrink. Without this, a bar wide enough for the full size would pass
  // the check above and prove nothing about fitting.
  EXPECT_LT(label->shownFontSize(), label->fontSize());
}

TEST_F(PlayHud, EachNewComboCountPopsTheBannerOnce) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  const int pops = ui.comboPops;
  for (int c : {1, 2, 3, 3, 0}) ui.SetCombo(c);
  // 1, 2 and the first 3 pop. The repeated 3 and the reset to 0 do not, and the reset leaves the
  // last text standing.
  EXPECT_EQ(ui.comboPops, pops + 3);
  EXPECT_EQ(ui.comboTextPro->text(), "3 Combo");
  ui.SetCombo(3);  // after a reset the same count is new again
  EXPECT_EQ(ui.comboPops, pops + 4);
}

TEST_F(PlayHud, TheThreeKindsOfNumbersFloatAndGoAwayWhilePlayIsFrozen) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  eng::Transform* parent = ui.damagePosTrans->transform();
  const int before = parent->childCount();
  ui.DamageUI({0, 2, 0}, BigInteger(1234));
  ui.CriticalDamageUI({0, 2, 0}, BigInteger(5678));
  ui.BonusDamageUI({0, 2, 0}, BigInteger(90));
  ASSERT_EQ(parent->childCount(), before + 3);
  std::vector<std::pair<std::string, int>> shown;
  // New numbers are appended to the parent, so those from index `before` on are the three just
  // made, in call order: normal, critical, bonus.
  for (int i = before; i < parent->childCount(); ++i) {
    const auto* label = parent->GetChild(i)->gameObject()->GetComponent<DamageText>();
    ASSERT_NE(label, nullptr);
    shown.emplace_back(label->myTextPro->text(), label->myTextPro->fontSize());
  }
  EXPECT_EQ(shown[0].first, "1,234");
  EXPECT_EQ(shown[1].first, "5,678");
  EXPECT_EQ(shown[2].first, "90");
  EXPECT_GT(shown[1].second, shown[0].second) << "critical is larger";
  EXPECT_LT(shown[2].second, shown[0].second) << "bonus is smaller";
  eng::Time::SetTimeScale(0);
  // With the time scale at 0, numbers that ran on scaled time would never finish and would still
  // be counted below.
  Seconds(1.2);
  EXPECT_EQ(parent->childCount(), before);
}

TEST_F(PlayHud, TheFlashesFadeOnRealTime) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  eng::Time::SetTimeScale(0);
  ui.HitBloodScreen();
  ui.FlashScreen(0.2f, 0.2f);
  EXPECT_TRUE(Shown(ui.bloodScreenImage->gameObject()));
  EXPECT_FLOAT_EQ(ui.bloodScreenImage->color().a, 0.3f);
  // The white flash takes 0.2 s of delay and 0.2 s of fade. At 0.3 s it is halfway through the
  // fade, and at 0.45 s, after the next wait, both stages are over.
  Seconds(0.3);
  EXPECT_TRUE(Shown(ui.whiteScreenImage->gameObject())) << "its delay and fade are not over";
  Seconds(0.15);
  EXPECT_FALSE(Shown(ui.bloodScreenImage->gameObject()));
  EXPECT_FALSE(Shown(ui.whiteScreenImage->gameObject()));
}

TEST_F(PlayHud, TheSideButtonsComeInOnceAndGoOutOnlyWhenIn) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  const int lane = PlayerController::Instance()->positionIndex;
  ui.SideMoveOff();  // not in: nothing
  EXPECT_EQ(eng::Time::TimeScale(), 1.f);
  // -400 is the resting place off the screen. A SideMoveOff that acted anyway would show up here
  // or in the time scale.
  EXPECT_FLOAT_EQ(ui.leftMoveBtnTrans->anchoredPosition().x, -400);
  ui.SideMoveOn();
  EXPECT_EQ(eng::Time::TimeScale(), 0.f);
  // Stops in the middle of the slide from -400 to 192, where a restart would be visible.
  Seconds(0.2);
  const float x = ui.leftMoveBtnTrans->anchoredPosition().x;
  ui.SideMoveOn();  // already in: the slide goes on where it is
  // No frame runs between the two readings, so a second SideMoveOn that started the slide over
  // would show as a jump in x.
  EXPECT_FLOAT_EQ(ui.leftMoveBtnTrans->anchoredPosition().x, x);
  Seconds(0.6);
  EXPECT_NEAR(ui.leftMoveBtnTrans->anchoredPosition().x, 192, 1e-3);
  EXPECT_NEAR(ui.rightMoveBtnTrans->anchoredPosition().x, -192, 1e-3);
  // Bringing the buttons in offers a side move but does not make one: the hero keeps its lane.
  EXPECT_EQ(PlayerController::Instance()->positionIndex, lane);
}

TEST_F(PlayHud, TheShieldButtonIsBlockedWhileItCoolsDown) {
  Start(0);
  UntilRunStarts();
  UIGameManager& ui = Ui();
  eng::Input::SetControl("shield", true);
  Frames(2);
  eng::Input::SetControl("shield", false);
  Frames(2);
  // The block has to be seen first. Otherwise the wait below would return at once for a button
  // that was never blocked.
  ASSERT_TRUE(ui.shieldCustomButton->isButtonBlock);
  EXPECT_TRUE(Shown(ui.shieldCooltimeImage->gameObject()));
  ASSERT_TRUE(Until([&] { return !ui.shieldCustomButton->isButtonBlock; }, 3));
  EXPECT_FALSE(Shown(ui.shieldCooltimeImage->gameObject()));
  EXPECT_GE(PlayerController::Instance()->SHIELDCOOLTIMERATIO(), 1.f);
}

TEST_F(PlayHud, OverlappingBurstsEachMoveAndReleaseOnlyTheirOwnIcons) {
  Start(0);
  UntilRunStarts();
  GetItemDirection* items = Ui().getItemDirectionManager.get();
  auto snapshot = [items] {
    // The snapshot holds plain pointers used only to tell icons apart. They are never followed,
    // since a burst may have released its icons by then.
    std::vector<GetItemDirectionMove*> v;
    for (auto& m : items->moveList) v.push_back(m.get());
    return v;
  };
  items->GetCoin();
  const auto first = snapshot();
  Seconds(1);
  items->GetDiamond();
  auto second = snapshot();
  // One second in, the first burst still holds its icons at the front of the list. Cutting off
  // that many leaves the second burst alone.
  second.erase(second.begin(), second.begin() + static_cast<long>(first.size()));
  for (const auto& burst : {first, second}) {
    EXPECT_GE(burst.size(), 18u);
    EXPECT_LE(burst.size(), 23u);
  }
  // The first burst is now 2.45 s old and the second 1.45 s, so exactly one of them has passed 2.4
  // s.
  Seconds(1.45);  // the first burst's 2.4 s are over, the second's are not
  for (auto& m : items->moveList) {
    EXPECT_EQ(std::count(first.begin(), first.end(), m.get()), 0) << "the first burst let go of its own";
    EXPECT_EQ(std::count(second.begin(), second.end(), m.get()), 1);
  }
  // The loop above checks nothing on an empty list, so this makes sure there was something to
  // check.
  EXPECT_FALSE(items->moveList.empty()) << "the second burst still holds its icons";
  // The second burst reaches 2.65 s, past its own 2.4 s.
  Seconds(1.2);
  EXPECT_TRUE(items->moveList.empty());
  // The list only tracks the icons. The child count shows that their objects are gone as well.
  EXPECT_EQ(items->transform()->childCount(), 0) << "every icon arrived and went";
}

}  // namespace
}  // namespace play_screen_test
