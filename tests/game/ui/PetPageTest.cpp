// The pet page in its own scene, through its named controls: hatching for diamonds with its
// chances, equipping and taking off, PEGASUS granted by its parents, the paid egg kept.
#include <map>
#include <set>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EnumText.h"
#include "game/play/Pet.h"
#include "game/play/PetSpawner.h"
#include "game/ui/lobby/PetGacha.h"
#include "game/ui/lobby/UI_Pet.h"
#include "tests/game/ui/LobbyPageFixture.h"

namespace {

using lobby_test::LobbyPageTest;

// Plays the pet page through its named controls and checks each step against the save, the page's
// objects and the state dump. A hatch runs from petHatch, which takes the price and shows the egg,
// through taps on petEgg that lower the count, to petGachaClose once its wait is over. Pets given
// directly through Info() bypass the page, so a test has to refresh or restart the page before
// relying on what it shows. The helpers look the page up on every call, so they still work after
// Restart() has replaced it.
class PetPage : public LobbyPageTest {
 protected:
  PetGacha* Gacha() { return UI_Pet::Instance()->gachaObject->GetComponent<PetGacha>(); }
  bool EggShown() { return UI_Pet::Instance()->gachaObject->activeInHierarchy(); }
  // Taps the egg until it hatches; the taps it took.
  int TapUntilHatched() {
    int taps = 0;
    // A tap lowers the count by at least 1, so 1000 taps are enough and the cap of 2000 only ends
    // an egg that stopped reacting. The caller's average would then be 1000 / 2000 = 0.5 and fail.
    while (Gacha()->count > 0 && taps < 2000) {
      Tap("petEgg");
      ++taps;
    }
    return taps;
  }
  std::set<EPet> Owned() {
    std::set<EPet> owned;
    // Goes through every enum entry, not just the hatchable pets, so a set of size 1 also proves
    // that no other pet came along.
    for (const auto& e : EnumEntries<EPet>())
      if (Info().IsHavePet(e.value)) owned.insert(e.value);
    return owned;
  }
};

TEST_F(PetPage, AHatchTakesItsPriceOnceAndGivesAPetNotOwned) {
  // 650 leaves 350 after one hatch, enough to pay for a second, so an unwanted second charge would
  // show in the balance instead of being refused for lack of diamonds.
  Start("pets", 0, 650);
  Tap("petHatch");
  EXPECT_EQ(Info().myData.crystal, 350);
  EXPECT_TRUE(Info().myData.petGachaPlaying);
  ASSERT_TRUE(EggShown());
  EXPECT_EQ(Gacha()->count, PetGacha::kStartCount);
  const int taps = TapUntilHatched();
  // 1000 at most 5 a tap; 2.6 a tap on average (1 nine times in 25, 2 … 5 four times each).
  EXPECT_GE(taps, 200);
  // The mean is (9 × 1 + 4 × (2 + 3 + 4 + 5)) / 25 = 65 / 25 = 2.6, or about 385 taps; the
  // tolerance accepts roughly 345 to 434.
  EXPECT_NEAR(1000.0 / taps, 2.6, 0.3);
  const std::set<EPet> owned = Owned();
  ASSERT_EQ(owned.size(), 1u);
  const EPet pet = *owned.begin();
  EXPECT_GE(static_cast<int>(pet), 1);
  EXPECT_LE(static_cast<int>(pet), 10);
  EXPECT_FALSE(Info().myData.petGachaPlaying);
  const auto hatches = Events("hatch");
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_EQ(hatches[0]["pet"], ToString(pet));
  // Presses on the hatched egg (and where the hatch button lies under it) take nothing more.
  Tap("petHatch");
  Tap("petEgg");
  EXPECT_EQ(Info().myData.crystal, 350);
  EXPECT_EQ(Owned().size(), 1u);
  EXPECT_FALSE(eng::Input::HasControl("petGachaClose")) << "the close button waits 1.5 s";
  Frames(90);
  Tap("petGachaClose");
  EXPECT_FALSE(EggShown());
  // The dump has to report the same balance as the save.
  EXPECT_EQ(lastLine["balances"]["diamond"], 350);
}

TEST_F(PetPage, TooFewDiamondsHatchNothing) {
  // One diamond short of the price; the next test has exactly 300, so together they pin the
  // comparison at the boundary.
  Start("pets", 0, 299);
  Tap("petHatch");
  EXPECT_EQ(Info().myData.crystal, 299);
  EXPECT_FALSE(Info().myData.petGachaPlaying);
  EXPECT_FALSE(EggShown());
  EXPECT_EQ(CenterToast::Showing(), "Not enough diamonds!");
}

TEST_F(PetPage, WithExactlyThePriceTheHatchStartsAndLeavesNothing) {
  Start("pets", 0, 300);
  Tap("petHatch");
  EXPECT_EQ(Info().myData.crystal, 0);
  EXPECT_TRUE(EggShown());
}

// Each draw hatches at the first tap (isTapToDamage false) and is forgotten again before the next,
// so every draw is made from the same pets not owned.
struct DrawCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::vector<EPet> owned;  // owned before every draw
  int draws;
};

// GoogleTest finds this by argument-dependent lookup and prints the case readably instead of as
// raw bytes; it has to stay in DrawCase's namespace.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name << ", " << c.draws << " draws"; }

class PetDraws : public PetPage, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PetDraws, EachPetNotOwnedIsAsLikelyAndNoOtherComes) {
  const DrawCase& c = GetParam();
  Start("pets", 0, 0);
  std::set<EPet> candidates;
  for (int k = 1; k <= 10; ++k) candidates.insert(static_cast<EPet>(k));
  for (EPet p : c.owned) candidates.erase(p);
  std::map<EPet, int> drawn;
  for (int i = 0; i < c.draws; ++i) {
    // Forgetting comes before the owned pets are given back, or they would be wiped too. The range
    // runs one past the ten hatchable pets, so that key is cleared as well.
    for (int k = 1; k <= 11; ++k) eng::PlayerPrefs::DeleteKey(PlayerInfo::PetKey(static_cast<EPet>(k)));
    for (EPet p : c.owned) Info().GetPet(p);
    // Pays for exactly one hatch from a balance of 0, which is why the balance must be 0 again
    // after the loop.
    Info().AddDiamond(UI_Pet::kGachaPrice, false, 0, 0);
    Tap("petHatch");
    Gacha()->isTapToDamage = false;
    Tap("petEgg");
    for (EPet p : candidates)
      if (Info().IsHavePet(p)) ++drawn[p];
    Frames(90);
    Tap("petGachaClose");
  }
  EXPECT_EQ(Info().myData.crystal, 0) << "each draw paid once";
  int total = 0;
  for (const auto& [pet, n] : drawn) total += n;
  EXPECT_EQ(total, c.draws) << "every draw gave one pet not owned";
  // Equal chances give 300 / 10 = 30 per pet with none owned, 150 / 2 = 75 with two left and 200 /
  // 8 = 25 with the parents owned. The tolerance is 3.5 times the square root, so 30 accepts 11 to
  // 49.
  const double expected = static_cast<double>(c.draws) / static_cast<double>(candidates.size());
  // Indexing the map gives 0 for a pet that was never drawn, so its absence fails here instead of
  // being passed over.
  for (EPet p : candidates) EXPECT_NEAR(drawn[p], expected, 3.5 * std::sqrt(expected)) << ToString(p);
  EXPECT_EQ(drawn.count(EPet::PEGASUS), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hatch, PetDraws,
                         ::testing::Values(DrawCase{"none_owned", {}, 300},
                                           DrawCase{"two_left",
                                                    {EPet::DRAGON, EPet::GHOST, EPet::FAIRY, EPet::BIGDRAGON,
                                                     EPet::ANGEL, EPet::GOLDCAT, EPet::DRAGONREAPER, EPet::ANGELCAT},
                                                    150},
                                           DrawCase{
                                               "pegasus_parents_owned", {EPet::DRAGONREAPER, EPet::ANGELCAT}, 200}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(PetPage, TappingAnOwnedPetEquipsItAndTappingItAgainTakesItOff) {
  Start("pets", 0, 0);
  Info().GetPet(EPet::DRAGON);
  // The slots were built before DRAGON was owned, so they are refreshed before the tap.
  UI_Pet::Instance()->PetSlotRefresh();
  Tap("pet_DRAGON");
  EXPECT_EQ(Info().myData.myPet, EPet::DRAGON);
  // This pointer belongs to the running engine's page and must not be used after the Restart
  // below.
  PetSpawner* spawner = UI_Pet::Instance()->petSpawner.get();
  ASSERT_NE(spawner->pet(), nullptr);
  EXPECT_EQ(spawner->pet()->myData.key, EPet::DRAGON);
  EXPECT_TRUE(UI_Pet::Instance()->infoObj->activeSelf());
  EXPECT_EQ(UI_Pet::Instance()->selectedPetNameText->text(), "Baby Dragon");
  EXPECT_EQ(lastLine["hero"]["pet"], "DRAGON");
  Tap("pet_DRAGON");
  EXPECT_EQ(Info().myData.myPet, EPet::NONE);
  EXPECT_EQ(spawner->pet(), nullptr);
  EXPECT_TRUE(UI_Pet::Instance()->messageObj->activeSelf());
  // A pet not owned says so and leaves the choice as it was.
  Tap("pet_DRAGON");
  Tap("pet_CAT");
  EXPECT_EQ(Info().myData.myPet, EPet::DRAGON);
  EXPECT_EQ(CenterToast::Showing(), "You don't have this pet yet. Hatch an egg!");
  Restart("pets");
  EXPECT_EQ(Info().myData.myPet, EPet::DRAGON) << "the choice is saved";
}

TEST_F(PetPage, OwningBothParentsGrantsPegasusWithoutAnEgg) {
  Start("pets", 0, 0);
  Info().GetPet(EPet::DRAGONREAPER);
  Info().GetPet(EPet::ANGELCAT);
  // Owning both parents grants nothing by itself; PEGASUS is there only after the page has started
  // again.
  EXPECT_FALSE(Info().IsHavePet(EPet::PEGASUS));
  Restart("pets");
  EXPECT_TRUE(Info().IsHavePet(EPet::PEGASUS));
  EXPECT_EQ(UI_Pet::Instance()->legendLeftArrowImage->color(), eng::Color::White());
  // Tap fails on a control that is not on screen, so the list is scrolled to its bottom first.
  ScrollTo(UI_Pet::Instance()->gameObject()->GetComponentInChildren<eng::ScrollRect>(), 0);
  Tap("pet_PEGASUS");
  EXPECT_EQ(Info().myData.myPet, EPet::PEGASUS);
}

TEST_F(PetPage, WithEveryHatchablePetOwnedTheHatchButtonGivesWay) {
  // 900 would pay for three hatches, so the button goes because no pet is left, not because the
  // price is out of reach.
  Start("pets", 0, 900);
  for (int k = 1; k <= 10; ++k) Info().GetPet(static_cast<EPet>(k));
  UI_Pet::Instance()->PetRefresh();
  EXPECT_FALSE(UI_Pet::Instance()->getButtonObj->activeSelf());
  EXPECT_TRUE(UI_Pet::Instance()->getFullButtonObj->activeSelf());
  EXPECT_FALSE(eng::Input::HasControl("petHatch"));
  EXPECT_EQ(Info().myData.crystal, 900);
}

TEST_F(PetPage, APaidEggWaitsWholeAcrossARestart) {
  Start("pets", 0, 300);
  Tap("petHatch");
  // Twenty taps take between 20 and 100 off 1000, so the egg is worn but cannot hatch. That wear
  // is lost in the restart, while the payment is kept.
  for (int i = 0; i < 20; ++i) Tap("petEgg");
  ASSERT_LT(Gacha()->count, PetGacha::kStartCount);
  Restart("pets");
  ASSERT_TRUE(EggShown());
  EXPECT_EQ(Gacha()->count, PetGacha::kStartCount);
  EXPECT_EQ(Info().myData.crystal, 0) << "not paid again";
  TapUntilHatched();
  EXPECT_EQ(Owned().size(), 1u);
}

}  // namespace
