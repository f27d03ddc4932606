// What play raises for the screen: one strike's signals in the order the run produces them, the
// screen's operations at the other end, and a screen that is gone hearing nothing.
#include <string>
#include <vector>

#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

class PlayEventsTest : public PlayTest {
 protected:
  // Records the name of every signal of one strike, in the order they are raised.
  void Record() {
    PlayEvents& ev = PlayEvents::Current();
    auto note = [this](const char* name) { return [this, name](auto&&...) { order.emplace_back(name); }; };
    connections.emplace_back(ev.damageDealt.Connect(note("damage")));
    connections.emplace_back(ev.criticalDamageDealt.Connect(note("critical")));
    connections.emplace_back(ev.bonusDamageDealt.Connect(note("bonus")));
    connections.emplace_back(ev.coinsDropped.Connect(note("coins")));
    connections.emplace_back(ev.diamondsDropped.Connect(note("diamonds")));
    connections.emplace_back(ev.skillGaugeChanged.Connect(note("gauge")));
    connections.emplace_back(ev.comboChanged.Connect(note("combo")));
    connections.emplace_back(ev.whiteFlash.Connect(note("flash")));
  }
  std::vector<std::string> order;
  std::vector<eng::ScopedConnection> connections;
};

TEST_F(PlayEventsTest, AStrikeRaisesItsNumberThePayTheGaugeAndTheComboInThatOrder) {
  struct Case {
    const char* name;
    bool breaks, item, pet;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a floor that stands", false, false, false, {"damage", "gauge", "combo"}},
      {"with the pet's bonus hit", false, false, true, {"damage", "bonus", "gauge", "combo"}},
      {"a floor that breaks", true, false, true, {"damage", "coins", "gauge", "combo"}},
      {"an item floor that breaks", true, true, false, {"damage", "coins", "diamonds", "gauge", "combo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->petAttackPowerPercent = c.pet ? 0.5 : 0;
    Building* b = SpawnBuilding(-2.0f, {.floors = 2});
    Floor* lowest = b->floorList[0].get();
    if (c.item) lowest->myType = EFloorType::ITEM;
    if (c.breaks) lowest->SetHp(BigInteger(1));
    Frames(1);
    const int combo = gm->combo();
    Record();
    hero->FloorAttack(lowest, BigInteger(1000));
    EXPECT_EQ(order, c.expected);
    EXPECT_EQ(ui->shownCombo, combo + 1) << "the screen's SetCombo is what the signal reaches";
    connections.clear();
    order.clear();
    b->DestroyBuilding();
    Frames(1);
  }
}

TEST_F(PlayEventsTest, AScreenThatIsGoneHearsNothingAndPlayGoesOn) {
  gm->AddCombo();
  ASSERT_EQ(ui->shownCombo, 1);
  eng::Destroy(ui->gameObject());
  gm->AddCombo();  // the same frame: the screen's memory still lives, but it is no longer told
  EXPECT_EQ(ui->shownCombo, 1);
  Frames(1);
  EXPECT_EQ(UIGameManager::Instance(), nullptr);
  Building* b = SpawnBuilding(-2.0f, {.floors = 1});
  Frames(1);
  PlayEventLog log;
  hero->Attack();
  EXPECT_EQ(log.damage, 1) << "play raises its signals with no screen to hear them";
  EXPECT_EQ(gm->combo(), 3);
  EXPECT_LT(b->floorList[0]->nowHp(), b->floorList[0]->maxHp);
}

}  // namespace
}  // namespace play_test
