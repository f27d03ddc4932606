// The weapon's four skills under the skill backdrop, the jump-gauge slash and the ends of a skill
// when the run ends or the stage changes: a small play scene with a fixed seed, pushed frame by
// frame at 1/60 s, skills fired through the hero as the controls fire them.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildingManager.h"
#include "game/play/SkillSlash.h"
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

// Adds to the play scene a BuildingManager and listeners on the play signals, so a test can
// compare the damage numbers shown with the hit points floors really lost. The usual path is
// Listed() for a target, Equip(), Fire(), then RunSkillOut() or a fixed wait.
class WeaponSkillTest : public PlayTest {
 protected:
  void SetUp() override {
    // The base set-up goes first: it creates the engine and the scene in which the spawner is
    // instantiated.
    PlayTest::SetUp();
    spawner = eng::Instantiate([] {
                eng::GameObject* go = eng::GameObject::Create("BuildingManager");
                go->AddComponent<BuildingManager>();
                return go;
              })->GetComponent<BuildingManager>();
    ev = &PlayEvents::Current();
    connections.emplace_back(ev->damageDealt.Connect([this](const BigInteger& d, eng::Vec3) { plain.push_back(d); }));
    connections.emplace_back(
        ev->criticalDamageDealt.Connect([this](const BigInteger& d, eng::Vec3) { critical.push_back(d); }));
    connections.emplace_back(ev->skillFired.Connect([this](ESkill, EObjectClass) { ++fired; }));
  }
  void TearDown() override {
    // The handlers capture this test, so they are cut off before the base tears the engine down.
    connections.clear();
    PlayTest::TearDown();
  }

  WeaponBase* weapon() const { return hero->myWeapon.get(); }
  void Equip(ESkill skill, EObjectClass tier, int damage = 1000) {
    MyWeaponData w;
    w.baseData.weaponClass = tier;
    w.baseData.weaponSkill = skill;
    w.baseData.weaponDefaultDamage = 10;
    w.Level = 1;
    weapon()->SetWeaponBaseData(w);
    weapon()->SetMyDamage(damage);
  }
  // Fills the gauge and fires as the skill control does.
  void Fire() {
    weapon()->skillGaugeNow = weapon()->skillGauge;
    hero->Skill();
  }
  // Frames until the skill has fully ended; the real seconds it took.
  double RunSkillOut(double limit = 20) {
    // Unscaled time, because skills hold the time scale at 0 and a scaled clock would never reach
    // the limit. Reaching the limit raises no failure here.
    const double t0 = eng::Time::UnscaledTime();
    while (weapon()->SkillInFlight() && eng::Time::UnscaledTime() - t0 < limit) Frames(1);
    return eng::Time::UnscaledTime() - t0;
  }
  // Also registers the building with the BuildingManager, which SpawnBuilding alone does not do.
  Building* Listed(float y, BuildingSetup s = {}) {
    Building* b = SpawnBuilding(y, s);
    spawner->AddBuilding(b);
    return b;
  }

  BuildingManager* spawner = nullptr;
  PlayEvents* ev = nullptr;
  std::vector<BigInteger> plain, critical;  // floating numbers in the order shown
  int fired = 0;
  std::vector<eng::ScopedConnection> connections;
};

TEST_F(WeaponSkillTest, SameTimeSkillsStartATenthAfterFiringAndTheBuffsSixTenths) {
  struct Case {
    ESkill skill;
    double start;  // real seconds from firing to the body
  };
  for (const Case c : {Case{ESkill::ONEPUNCHMAN, 0.1}, Case{ESkill::SPELL_FLAME, 0.1}, Case{ESkill::CRITICAL_BUFF, 0.6},
                       Case{ESkill::GIGANTIC, 0.6}}) {
    SCOPED_TRACE(ToString(c.skill));
    Equip(c.skill, EObjectClass::C);
    const double t0 = eng::Time::UnscaledTime();
    Fire();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(weapon()->skillGaugeNow, 0) << "firing empties the gauge";
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_TRUE(RunState::Current().isTouchBlock);
    // Every body locks the gauge as its first step.
    ASSERT_TRUE(RunUntil([&] { return weapon()->skillGaugeStop; }, 120));
    EXPECT_NEAR(eng::Time::UnscaledTime() - t0, c.start, 1.5 * kDt);
    RunSkillOut();
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(RunState::Current().isTouchBlock);
    EXPECT_FALSE(weapon()->skillGaugeStop);
    // The counter runs across cases; without the reset the second case would read 2.
    fired = 0;
  }
}

TEST_F(WeaponSkillTest, TimeStandsStillWhileTheOnePunchAndTheSpellRunAndRunsAfter) {
  struct Case {
    ESkill skill;
    double length;  // one-punch C: 0.1 + 0.2 + 10 blows (2.425 s) + 0.4; spell: the backdrop's 5.3 s
  };
  for (const Case c : {Case{ESkill::ONEPUNCHMAN, 3.125}, Case{ESkill::SPELL_FLAME, 5.3}}) {
    SCOPED_TRACE(ToString(c.skill));
    Building* b = Listed(1.f);
    Frames(1);
    Equip(c.skill, EObjectClass::C);
    Fire();
    const double t0 = eng::Time::UnscaledTime();
    int frozenFrames = 0;
    // Steps by hand instead of calling RunSkillOut() so that the freeze and the touch block are
    // checked in every frame, not just at the end.
    while (weapon()->SkillInFlight() && eng::Time::UnscaledTime() - t0 < 10) {
      EXPECT_EQ(eng::Time::TimeScale(), 0);
      EXPECT_TRUE(RunState::Current().isTouchBlock);
      ++frozenFrames;
      Frames(1);
    }
    EXPECT_NEAR(eng::Time::UnscaledTime() - t0, c.length, 2 * kDt);
    // Guards against a skill that ends at once, which would pass the loop almost unchecked: even
    // the shorter run, 3.125 s, is about 187 frames.
    EXPECT_GT(frozenFrames, 100);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(RunState::Current().isTouchBlock);
    EXPECT_GT(Lost(b->floorList[0].get()), 0) << "the floor in view was struck";
    b->DestroyBuilding();
    Frames(2);
  }
}

// n shown blows of P ÷ n ÷ 2 that deal nothing, then one blow that deals P and shows P ÷ 2.
TEST_F(WeaponSkillTest, TheOnePunchShowsItsBlowsAndDealsOnlyTheFinalOne) {
  struct Case {
    EObjectClass tier;
    // power multiplies the weapon's damage of 1000, which rolls between 80 % and 119 %: power 10
    // gives 8000 to 11900 for the final blow.
    int hits, power;
  };
  for (const Case c :
       {Case{EObjectClass::C, 10, 10}, Case{EObjectClass::S, 26, 30}, Case{EObjectClass::NOBLE, 10, 0}}) {
    SCOPED_TRACE(ToString(c.tier));
    Building* b = Listed(1.f, {.floors = 3});
    Frames(1);
    Floor* struck = b->floorList[0].get();
    Floor* other = b->floorList[2].get();
    const int order = struck->spriteRenderer.front()->sortingOrder();
    Equip(ESkill::ONEPUNCHMAN, c.tier);
    plain.clear();
    critical.clear();
    Fire();
    // For C the blows start about 0.3 s in and last 2.425 s, so this stops in the middle of them,
    // before the final blow can hurt the floor.
    Seconds(1.5);
    EXPECT_EQ(Lost(struck), 0) << "the shown blows deal nothing";
    EXPECT_EQ(other->spriteRenderer.front()->color().r, 0) << "the building's other floors go black";
    EXPECT_EQ(struck->spriteRenderer.front()->sortingOrder(), order + 100) << "the struck floor is lifted to the light";
    RunSkillOut();
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(c.hits));
    // The roll is random, so P is read back from the hit points lost. With P = 30000 and 26 blows
    // each shown number is 30000 / 26 = 1153, halved to 576. For NOBLE P is 0 and so are all ten
    // numbers.
    const BigInteger p = Lost(struck);
    for (const BigInteger& n : plain) EXPECT_EQ(n, p / c.hits / 2);
    if (c.power > 0) {
      EXPECT_GE(p, BigInteger(800 * c.power));
      EXPECT_LE(p, BigInteger(1190 * c.power));
      ASSERT_EQ(critical.size(), 1u);
      EXPECT_EQ(critical.front(), p * 50 / 100) << "the final number is half the blow";
    } else {
      EXPECT_EQ(p, 0) << "NOBLE: ten blows and no final damage";
      EXPECT_TRUE(critical.empty());
    }
    EXPECT_EQ(other->spriteRenderer.front()->color().r, 1);
    EXPECT_EQ(struck->spriteRenderer.front()->sortingOrder(), order);
    EXPECT_FALSE(body->rigidbody2D->isKinematic()) << "he drops back in";
    EXPECT_EQ(hero->spriteRenderers.front()->color().a, 1);
    EXPECT_FALSE(CameraFollow::Instance()->isPause);
    b->DestroyBuilding();
    // He falls back in after the skill; the next case has to begin with him on the ground.
    RunUntil([&] { return !body->isJump(); });
  }
}

TEST_F(WeaponSkillTest, AOnePunchWithNoFloorInViewShowsSevenAvatarsAndDealsNothing) {
  Building* far = Listed(30.f);  // above the view's top edge (11.4) and the ray's half unit past it
  Frames(1);
  int avatars = 0;
  for (eng::Template* t :
       {&weapon()->axeMan01Src, &weapon()->axeMan02Src, &weapon()->axeMan03Src, &weapon()->axeMan04Src}) {
    // Each template is copied before it is replaced; the wrapper counts the avatar and builds it
    // through the copy. Calling through the pointer would make it call itself.
    eng::Template inner = *t;
    *t = [inner, &avatars] {
      ++avatars;
      return inner();
    };
  }
  Equip(ESkill::ONEPUNCHMAN, EObjectClass::S);
  Fire();
  RunSkillOut();
  // S lands 26 blows on a floor in view; with nothing to strike the skill goes through seven
  // avatars instead.
  EXPECT_EQ(avatars, 7);
  EXPECT_TRUE(plain.empty() && critical.empty()) << "no number shows";
  EXPECT_EQ(Lost(far->floorList[0].get()), 0);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_EQ(hero->spriteRenderers.front()->color().a, 1);
}

TEST_F(WeaponSkillTest, TheSpellStrikesEveryBuildingByTierAndNeverForLessThanOne) {
  struct Case {
    EObjectClass tier;
    int strikes;
  };
  for (const Case c : {Case{EObjectClass::C, 15}, Case{EObjectClass::S, 40}, Case{EObjectClass::NOBLE, 5}}) {
    SCOPED_TRACE(ToString(c.tier));
    Building* near = Listed(-2.f, {.floors = 2});
    Building* high = Listed(20.f, {.floors = 1});  // far out of view: the spell reaches it all the same
    Frames(1);
    Equip(ESkill::SPELL_FLAME, c.tier, 1);  // a fifth of 1 is 0: each strike still does 1
    Fire();
    RunSkillOut();
    // Both floors of the near building are checked, since a strike hits every floor and not just
    // the lowest. At 1 per strike the loss equals the count, 15 for C.
    for (Floor* f : {near->floorList[0].get(), near->floorList[1].get(), high->floorList[0].get()})
      EXPECT_EQ(Lost(f), c.strikes);
    near->DestroyBuilding();
    high->DestroyBuilding();
    Frames(2);
  }
}

TEST_F(WeaponSkillTest, TheSpellSkipsABuildingDestroyedWhileItRuns) {
  Building* stays = Listed(-2.f, {.floors = 1});
  Building* goes = Listed(4.f, {.floors = 1});
  Frames(1);
  Equip(ESkill::SPELL_FLAME, EObjectClass::C);
  Fire();
  // The strikes start 1.8 s in and come every 1/6 s: a few have landed by 2.5 s.
  Seconds(2.5);
  const std::size_t before = plain.size() + critical.size();
  ASSERT_GT(before, 2u);
  goes->DestroyBuilding();
  RunSkillOut();
  const BigInteger perStrike = Lost(stays->floorList[0].get()) / 15;
  // The division drops any remainder, so the product matches only if the total is a multiple of
  // 15, as fifteen equal strikes make it.
  EXPECT_EQ(Lost(stays->floorList[0].get()), perStrike * 15) << "every strike rolls the same";
  EXPECT_GE(perStrike, BigInteger(160));  // (1000 − 20 %) ÷ 5 … (1000 + 19 %) ÷ 5
  EXPECT_LE(perStrike, BigInteger(238));
  const std::size_t shown = plain.size() + critical.size();
  // The surviving building accounts for 15 numbers. More than that shows the other was struck
  // before it went; 30 would mean it was struck to the end.
  EXPECT_GT(shown, 15u);
  EXPECT_LT(shown, 30u) << "the destroyed building took only the strikes before it went";
}

// The slash of 100 against floors of 30, 50 and 40: it pays 31 and 51, striking those two with its
// full 100, and ends in the third with the 18 left.
TEST_F(WeaponSkillTest, TheSlashCutsWhileItCanPayAndEndsInTheFloorItCannot) {
  Building* b = Listed(3.f, {.floors = 3});
  Frames(1);
  const int hps[] = {30, 50, 40};
  for (int i = 0; i < 3; ++i) b->floorList[i]->SetHp(BigInteger(hps[i]));
  // A reference that can be tested later: the third floor must still exist after the slash.
  eng::Ref<Floor> third = b->floorList[2];
  weapon()->SetMyDamage(1);  // his closing strike does 1
  hero->jumpGauge = 3;
  hero->isJumpSlideMode = true;
  hero->SlideJumpSkill();
  SkillSlash* slash = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        // While the slash runs the camera follows it, so the slash is found through the camera's
        // target; the target going back to the hero below marks its end.
        eng::Transform* target = CameraFollow::Instance()->targetTrans.get();
        slash = target ? target->gameObject()->GetComponent<SkillSlash>() : nullptr;
        return slash != nullptr;
      },
      30));
  EXPECT_EQ(slash->startHp, 8) << "MyDamage × 8";
  // Replaces the 8 so the sums are known: 100 - 31 = 69, 69 - 51 = 18, and 18 cannot pay the 41
  // for the third floor.
  slash->SetPower(BigInteger(100));
  EXPECT_TRUE(RunState::Current().isTouchBlock);
  EXPECT_TRUE(spawner->buildingSpawnPause);
  EXPECT_EQ(hero->spriteRenderers.front()->color().a, 0);
  ASSERT_TRUE(RunUntil([&] { return CameraFollow::Instance()->targetTrans.get() == heroObj->transform(); }, 60));
  ASSERT_GE(plain.size() + critical.size(), 3u);
  std::vector<BigInteger> numbers = plain;
  ASSERT_GE(numbers.size(), 3u);
  // The hero's closing strike may add numbers of its own, so only the first three are compared.
  numbers.resize(3);
  EXPECT_EQ(numbers, (std::vector<BigInteger>{100, 100, 18}));
  ASSERT_TRUE(third);
  EXPECT_FALSE(third->IsBroken());
  EXPECT_GE(Lost(third.get()), 18);
  EXPECT_LE(Lost(third.get()), 19) << "18 from the slash and at most his closing strike";
  EXPECT_FALSE(RunState::Current().isTouchBlock);
  EXPECT_FALSE(spawner->buildingSpawnPause);
  EXPECT_EQ(hero->spriteRenderers.front()->color().a, 1);
  EXPECT_TRUE(body->isJump()) << "thrown up from where the slash ended";
  EXPECT_FALSE(body->rigidbody2D->isKinematic());
}

TEST_F(WeaponSkillTest, CriticalModeTriplesAndShakesAndFlashesOnlyWhenAFloorIsInReach) {
  Building* b = Listed(-2.f, {.floors = 4});
  Frames(1);
  Equip(ESkill::CRITICAL_BUFF, EObjectClass::C);
  PlayEventLog log;
  Fire();
  // Time running again marks the end of the frozen opening; the buff goes on in game time.
  ASSERT_TRUE(RunUntil([] { return eng::Time::TimeScale() == 1; }, 200));
  EXPECT_TRUE(weapon()->isCriticalMode());
  // The thunder's bomb struck at three times the damage on top of critical mode's three.
  const BigInteger thunder = Lost(b->floorList[0].get());
  // 1000 rolled between 800 and 1190, times 3 and times 3 again: 7200 to 10710.
  EXPECT_GE(thunder, BigInteger(7200));
  EXPECT_LE(thunder, BigInteger(10710));
  Seconds(0.5);  // the thunder's shakes are over

  b->transform()->SetPosition({0, 8, 0});  // out of reach
  Frames(1);
  const int flashes = log.whiteFlashes;
  hero->AttackFloorRayCast(1, 1);
  EXPECT_EQ(log.whiteFlashes, flashes);
  EXPECT_FALSE(eng::Tweens::IsTweening(gm->cameraModelTrans.get()));

  b->transform()->SetPosition({0, -2, 0});
  Frames(1);
  const BigInteger before = b->floorList[0]->nowHp();
  sounds.clear();
  hero->AttackFloorRayCast(1, 1);
  const BigInteger dealt = before - b->floorList[0]->nowHp();
  EXPECT_GE(dealt, BigInteger(2400));
  EXPECT_LE(dealt, BigInteger(3570));
  EXPECT_EQ(log.whiteFlashes, flashes + 1);
  EXPECT_TRUE(eng::Tweens::IsTweening(gm->cameraModelTrans.get()));
  // The floors stand at -2, -0.5, 1 and 2.5; a plain reach ends at 1.4, which leaves the fourth
  // untouched.
  EXPECT_EQ(SoundCount("player_lightning"), 9) << "three sparks for each of the three floors struck";
  EXPECT_GT(log.criticalDamage, 0);

  Seconds(3);  // a C buff lasts 3 s of game time
  EXPECT_FALSE(weapon()->isCriticalMode());
  EXPECT_FALSE(weapon()->SkillInFlight());
}

TEST_F(WeaponSkillTest, DragonModeReachesFivePointSixFurtherAndHitsHalfAsHardAgain) {
  Building* b = Listed(5.f, {.floors = 2});  // floors at 5 and 6.5: past the 1.4 of a plain reach
  Frames(1);
  Equip(ESkill::GIGANTIC, EObjectClass::C);
  const eng::Sprite* plainLook = weapon()->spriteRenderer->sprite();
  Fire();
  ASSERT_TRUE(RunUntil([] { return eng::Time::TimeScale() == 1; }, 200));
  ASSERT_TRUE(weapon()->IsDragonMode());
  // 5.6 more takes the reach from 1.4 up to 7.0, past the foot of the upper floor at 6.5.
  EXPECT_FLOAT_EQ(hero->attackRange, 4.8f + 5.6f);
  EXPECT_EQ(weapon()->spriteRenderer->sprite(), weapon()->dragonSprite);
  hero->AttackFloorRayCast(1, 1);
  for (Floor* f : {b->floorList[0].get(), b->floorList[1].get()}) {
    EXPECT_GE(Lost(f), BigInteger(1200));
    EXPECT_LE(Lost(f), BigInteger(1785));
  }
  Seconds(3);
  EXPECT_FALSE(weapon()->IsDragonMode());
  EXPECT_FLOAT_EQ(hero->attackRange, 4.8f);
  EXPECT_EQ(weapon()->spriteRenderer->sprite(), plainLook);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_FALSE(RunState::Current().isTouchBlock);
}

TEST_F(WeaponSkillTest, ASkillFiredInTheFrameTheLastHeartGoesLeavesTimeRunning) {
  for (const ESkill skill : {ESkill::CRITICAL_BUFF, ESkill::GIGANTIC, ESkill::ONEPUNCHMAN, ESkill::SPELL_FLAME}) {
    SCOPED_TRACE(ToString(skill));
    // The previous case ended the run, so the flag and the heart are set afresh; with one heart
    // left a single hit is the last.
    gm->isGameOver = false;
    RunState::Current().characterHp = 1;
    ui->isWatchedOnemore = true;  // no continue offer: the loss ends the run at once
    Building* b = Listed(1.f);
    Frames(1);
    Equip(skill, EObjectClass::S);
    Fire();
    ui->HitCharacter();  // the same frame: the run ends
    ASSERT_TRUE(gm->isGameOver);
    // 420 frames are 7 s, longer than the 5.3 s of the spell's backdrop. Checking every frame
    // catches a skill step that freezes time late, when its delay of 0.1 s or 0.6 s runs out after
    // the run has ended.
    for (int i = 0; i < 420; ++i) {
      Frames(1);
      ASSERT_EQ(eng::Time::TimeScale(), 1) << "frame " << i;
    }
    EXPECT_FALSE(weapon()->SkillInFlight());
    EXPECT_FALSE(weapon()->isCriticalMode() || weapon()->IsDragonMode());
    EXPECT_TRUE(gm->isGameOver) << "the skill's end does not undo the run's end";
    EXPECT_EQ(hero->spriteRenderers.front()->color().a, 1);
    b->DestroyBuilding();
    RunState::Current().isTouchBlock = false;
  }
}

TEST_F(WeaponSkillTest, AStageChangeEndsAFrozenSkillAndLeavesItsBlockInPlace) {
  for (const ESkill skill : {ESkill::ONEPUNCHMAN, ESkill::SPELL_FLAME}) {
    SCOPED_TRACE(ToString(skill));
    // The one-punch takes hold of the hero's body while it runs; the spell leaves him standing.
    const bool heldHisBody = skill == ESkill::ONEPUNCHMAN;
    Building* b = Listed(1.f, {.floors = 2});
    Frames(1);
    Equip(skill, EObjectClass::S);
    Fire();
    Seconds(1.2);
    ASSERT_EQ(eng::Time::TimeScale(), 0);
    // What the spawner's stage change raises as a boss falls.
    ev->stageChangeStarted.Emit();
    // Raised after the change has been announced, this block belongs to the stage change; the
    // ended skill must not lift it.
    ev->touchBlockChanged.Emit(true);
    Frames(1);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(weapon()->SkillInFlight());
    EXPECT_EQ(hero->spriteRenderers.front()->color().a, 1);
    // After the one-punch he must be falling, not kinematic; after the spell he is still
    // kinematic, as he was when standing.
    EXPECT_EQ(body->rigidbody2D->isKinematic(), !heldHisBody) << "a held body drops back in, a free one is untouched";
    EXPECT_EQ(b->floorList[1]->spriteRenderer.front()->color().r, 1) << "no floor left painted black";
    EXPECT_FALSE(CameraFollow::Instance()->isPause);
    // Longer than the whole 5.3 s spell, so a step left over from the ended skill would show up as
    // a lifted block or a changed time scale.
    Seconds(6);
    EXPECT_TRUE(RunState::Current().isTouchBlock) << "the stage change lifts its own block";
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    RunState::Current().isTouchBlock = false;
    b->DestroyBuilding();
    RunUntil([&] { return !body->isJump(); });
  }
}

TEST_F(WeaponSkillTest, TheSkillAndSlashControlsFireUnlessTheTouchBlockIsUp) {
  Equip(ESkill::CRITICAL_BUFF, EObjectClass::C);
  weapon()->skillGaugeNow = weapon()->skillGauge;
  RunState::Current().isTouchBlock = true;
  eng::Input::SetControl("skill", true);
  Frames(2);
  EXPECT_EQ(fired, 0);
  // The control is let go for a frame with the block down, so that what follows is a fresh press
  // and not the one that was refused.
  eng::Input::SetControl("skill", false);
  RunState::Current().isTouchBlock = false;
  Frames(1);
  eng::Input::SetControl("skill", true);
  Frames(2);
  eng::Input::SetControl("skill", false);
  EXPECT_EQ(fired, 1);
  // The skill raises the touch block when it fires, so it has to end before the slash key is
  // tried.
  RunSkillOut();

  // The slash key, only with a full jump gauge.
  eng::Input::InjectKey("C", true);
  Frames(2);
  eng::Input::InjectKey("C", false);
  EXPECT_EQ(SoundCount("player_skill_left"), 0);
  hero->jumpGauge = 3;
  hero->isJumpSlideMode = true;
  eng::Input::InjectKey("C", true);
  Frames(2);
  eng::Input::InjectKey("C", false);
  EXPECT_EQ(SoundCount("player_skill_left"), 1);
  EXPECT_EQ(hero->jumpGauge, 0);
}

}  // namespace
}  // namespace play_test
