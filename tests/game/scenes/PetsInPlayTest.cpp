// The equipped pet in whole play scenes, built as the program builds them: it follows the hero, and
// each of its bonuses changes the run by exactly its rule. Driven through the play screen's named
// controls, headless with a fixed dt and seed.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/buildings/BuildingManager.h"
#include "game/content/DataManager.h"
#include "game/content/EnumText.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/Pet.h"
#include "game/play/PetSpawner.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/play/UIGameManager.h"
#include "tests/game/ui/PlaySceneFixture.h"

namespace {

using nlohmann::json;

class PetsInPlay : public play_screen_test::PlaySceneTest {
 protected:
  PetsInPlay() { readDump = true; }

  // Boots, equips `pet` (owned) in the save, then opens a run at `stage`.
  void Start(EPet pet, int stage, std::uint32_t seed = 11) {
    Boot("lobby", stage, "ready", seed);  // the run starts from the lobby, as a player's does
    // The lobby is up once its start-up cover has faded.
    auto covered = [] {
      const FrontUI* front = FrontUI::Instance();
      return !front || !front->gamestartLoadingGroup || front->gamestartLoadingGroup->gameObject()->activeSelf();
    };
    for (int i = 0; i < 300 && covered(); ++i) Frames(1);
    ASSERT_FALSE(covered());
    PlayerInfo* info = PlayerInfo::GetOrCreate();
    if (pet != EPet::NONE) info->GetPet(pet);
    info->myData.myPet = pet;
    info->SaveData();
    eng::SceneManager::LoadScene(GameScenes::kPlay);
    Frames(1);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    connections.emplace_back(PlayEvents::Current().damageDealt.Connect([this](const BigInteger& d, eng::Vec3) {
      hits.push_back({'d', d, eng::Time::FrameCount()});
    }));
    connections.emplace_back(PlayEvents::Current().criticalDamageDealt.Connect([this](const BigInteger& d, eng::Vec3) {
      hits.push_back({'c', d, eng::Time::FrameCount()});
    }));
    connections.emplace_back(PlayEvents::Current().bonusDamageDealt.Connect([this](const BigInteger& d, eng::Vec3) {
      hits.push_back({'b', d, eng::Time::FrameCount()});
    }));
    connections.emplace_back(
        PlayEvents::Current().shieldCoolDownStarted.Connect([this] { coolDownStart = eng::Time::TimeSinceStart(); }));
    connections.emplace_back(PlayEvents::Current().petHeartFlying.Connect([this](eng::Vec3) { ++heartsFlying; }));
  }
  void TearDown() override {
    connections.clear();
    PlaySceneTest::TearDown();
  }
  void UntilRunStarts() {
    PlaySceneTest::UntilRunStarts();
    if (!HasFatalFailure()) Ui().invincible = true;
  }
  // Attacks until `strikes` hits landed (or a long time passed).
  void Strike(std::size_t strikes) {
    for (int i = 0; i < 20000 && Count('d') + Count('c') < strikes; ++i) Tap("attack");
  }
  std::size_t Count(char kind) const {
    std::size_t n = 0;
    for (const Hit& h : hits) n += h.kind == kind;
    return n;
  }
  std::vector<int> FloorCoins() const {
    std::vector<int> coins;
    for (const json& e : events)
      if (e["type"] == "floorBroken") coins.push_back(e["coins"].get<int>());
    return coins;
  }

  std::vector<eng::ScopedConnection> connections;
  struct Hit {
    char kind;  // 'd' plain, 'c' critical, 'b' bonus
    BigInteger damage;
    long long frame;
  };
  std::vector<Hit> hits;  // in order
  double coolDownStart = -1;
  int heartsFlying = 0;
};

TEST_F(PetsInPlay, TheEquippedPetFollowsTheHeroAndLendsHimItsRecord) {
  Start(EPet::DRAGON, 0);
  UntilRunStarts();
  PlayerController* hero = PlayerController::Instance();
  auto* spawner = hero->gameObject()->GetComponentInChildren<PetSpawner>();
  ASSERT_NE(spawner, nullptr);
  Pet* pet = spawner->pet();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->myData.key, EPet::DRAGON);
  EXPECT_EQ(hero->myPetData.key, EPet::DRAGON);
  EXPECT_FLOAT_EQ(hero->petAttackPowerPercent, 0.1f);
  const eng::Vec3 place = hero->transform()->position() + spawner->petOffset;
  EXPECT_NEAR(pet->transform()->position().x, place.x, 0.05f);
  EXPECT_NEAR(pet->transform()->position().y, place.y, 0.05f);
  EXPECT_EQ(pet->pose(), Pet::EPose::Idle);
  // A lane change leaves it behind for a moment, flying after him, then it settles at his side.
  Tap("right");
  Frames(6);
  EXPECT_EQ(pet->pose(), Pet::EPose::Follow);
  EXPECT_FALSE(pet->facingLeft());
  const std::string frame = pet->spriteRenderer->sprite()->name;
  EXPECT_TRUE(frame.rfind("pet/DRAGON/follow", 0) == 0) << frame;
  Frames(120);
  const eng::Vec3 moved = hero->transform()->position() + spawner->petOffset;
  EXPECT_NEAR(pet->transform()->position().x, moved.x, 0.05f);
  EXPECT_EQ(pet->pose(), Pet::EPose::Idle);
  EXPECT_EQ(lastLine["hero"]["pet"], "DRAGON");
}

TEST_F(PetsInPlay, WithoutAPetNothingFollowsAndNoBonusApplies) {
  Start(EPet::NONE, 3);
  UntilRunStarts();
  PlayerController* hero = PlayerController::Instance();
  EXPECT_EQ(hero->gameObject()->GetComponentInChildren<PetSpawner>()->pet(), nullptr);
  Strike(60);
  EXPECT_EQ(Count('b'), 0u);
  EXPECT_EQ(Count('c'), 0u);
  EXPECT_EQ(RunState::Current().characterHp, 3);
  EXPECT_EQ(lastLine["hero"]["pet"], "NONE");
}

// Floors of wave 31 outlast a strike (unless the building rests on the hero, when a strike breaks
// the floor at once), so a strike is followed by its bonus hit unless it broke its floor.
TEST_F(PetsInPlay, TheAttackBonusFollowsEveryStrikeThatLeavesTheFloorStanding) {
  Start(EPet::DRAGON, 3);
  UntilRunStarts();
  Strike(80);
  ASSERT_GE(Count('d'), 80u);
  std::set<long long> breaks;
  for (const json& e : events)
    if (e["type"] == "floorBroken") breaks.insert(e["frame"].get<long long>());
  std::size_t bonuses = 0;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (hits[i].kind == 'b') {
      ASSERT_GT(i, 0u);
      ASSERT_EQ(hits[i - 1].kind, 'd') << "a bonus hit follows its strike";
      EXPECT_EQ(hits[i].damage, hits[i - 1].damage * 10 / 100);
      ++bonuses;
    } else if (i + 1 == hits.size() || hits[i + 1].kind != 'b') {
      EXPECT_TRUE(breaks.count(hits[i].frame)) << "a strike without its bonus broke its floor";
    }
  }
  EXPECT_GT(bonuses, Count('d') / 2);
}

TEST_F(PetsInPlay, TheCriticalChanceDoublesAboutThatShareOfStrikes) {
  Start(EPet::REAPER, 3);  // 8 %
  UntilRunStarts();
  Strike(600);
  const BigInteger damage = PlayerController::Instance()->MyDamage();
  const double share = static_cast<double>(Count('c')) / static_cast<double>(Count('c') + Count('d'));
  EXPECT_NEAR(share, 0.08, 0.035);
  for (const Hit& h : hits) {
    if (h.kind != 'c') continue;
    const BigInteger& d = h.damage;
    // Doubled after the −20 % … +19 % roll.
    EXPECT_GE(d, damage * 160 / 100);
    EXPECT_LE(d, damage * 238 / 100);
  }
}

TEST_F(PetsInPlay, TheGoldBonusAddsItsShareOfEveryFloorsCoins) {
  std::vector<int> plain, withCat;
  for (EPet pet : {EPet::NONE, EPet::CAT}) {
    Start(pet, 0, 5);
    UntilRunStarts();
    for (int i = 0; i < 4000 && FloorCoins().size() < 8; ++i) Tap("attack");
    (pet == EPet::NONE ? plain : withCat) = FloorCoins();
    TearDown();
    events.clear();
    hits.clear();
  }
  ASSERT_GE(plain.size(), 8u);
  ASSERT_GE(withCat.size(), 8u);
  // The same seed and taps break the same floors with the same draws.
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(withCat[i], plain[i] + static_cast<int>(std::trunc(0.1 * plain[i]))) << "floor " << i;
}

struct ShieldCase {
  EPet pet;
  float coolTime;  // 1.3 s − the pet's bonus
};

void PrintTo(const ShieldCase& c, std::ostream* os) { *os << ToString(c.pet) << " " << c.coolTime << " s"; }

class PetShield : public PetsInPlay, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(PetShield, TheShieldIsBackAfterItsCoolTimeLessTheBonus) {
  Start(GetParam().pet, 0);
  UntilRunStarts();
  PlayerController* hero = PlayerController::Instance();
  Tap("shield");  // raised and lowered: the cool-down starts with the release
  ASSERT_TRUE(hero->isShieldBlock);
  ASSERT_GE(coolDownStart, 0);
  for (int i = 0; i < 200 && hero->isShieldBlock; ++i) Frames(1);
  // Cleared in the first frame whose counted time reaches the cool time.
  const double took = eng::Time::TimeSinceStart() - coolDownStart;
  EXPECT_GE(took, GetParam().coolTime - 1e-4);
  EXPECT_LT(took, GetParam().coolTime + kDt + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Pets, PetShield,
                         ::testing::Values(ShieldCase{EPet::NONE, 1.3f}, ShieldCase{EPet::GHOST, 1.1f},
                                           ShieldCase{EPet::ANGEL, 1.0f}, ShieldCase{EPet::PEGASUS, 0.9f}));

TEST_F(PetsInPlay, ABonusHeartPetBringsAFourthHeartOnceTheHeroHasLanded) {
  Start(EPet::FAIRY, 0);
  UntilRunStarts();
  EXPECT_EQ(RunState::Current().characterHp, 3) << "not before the heart has flown";
  Frames(300);
  EXPECT_EQ(heartsFlying, 1);
  EXPECT_EQ(RunState::Current().characterHp, 4);
  EXPECT_EQ(lastLine["run"]["hearts"], 4);
  Frames(300);
  EXPECT_EQ(RunState::Current().characterHp, 4) << "one heart, once";
}

TEST_F(PetsInPlay, PegasusLendsTheHeroWingsThatHoldStillInTheAir) {
  for (EPet pet : {EPet::CAT, EPet::PEGASUS}) {
    Start(pet, 0);
    UntilRunStarts();
    eng::Transform* wings = PlayerController::Instance()->transform()->Find("Model/butt/body/Wings");
    ASSERT_NE(wings, nullptr);
    EXPECT_EQ(wings->gameObject()->activeSelf(), pet == EPet::PEGASUS);
    if (pet == EPet::PEGASUS) {
      auto* anim = wings->gameObject()->GetComponent<eng::Animator>();
      Frames(1);
      EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Play"));
      Tap("jump");
      Frames(10);
      ASSERT_TRUE(PlayerController::Instance()->character->isJump());
      EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Off"));
      for (int i = 0; i < 300 && PlayerController::Instance()->character->isJump(); ++i) Frames(1);
      Frames(1);
      EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Play"));
    }
    TearDown();
  }
}

}  // namespace
