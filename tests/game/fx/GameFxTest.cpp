// The game's own presentation helpers: the lobby's backdrop by the best wave, the fireworks' burst
// sounds, the wall clock and the Pegasus' wings.
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "game/fx/BackbroundBG.h"
#include "game/fx/Clock.h"
#include "game/fx/ParticleCollisionTest.h"
#include "game/play/WingControl.h"
#include "game/save/PlayerInfo.h"
#include "tests/game/save/SaveFixture.h"

namespace save_test {
namespace {

using GameFx = SaveTest;

TEST_F(GameFx, TheLobbyBackdropFollowsTheBestWave) {
  auto* root = eng::GameObject::Create("Background");
  // The root stays inactive while the slots are filled, so the component first runs with all six
  // looks in place.
  root->SetActive(false);
  auto* bg = root->AddComponent<BackbroundBG>();
  // The order gives each look its index, forest 0 to hell 5, which the column "shown" below refers
  // to.
  eng::Ref<eng::GameObject>* slots[] = {&bg->forestBGObj, &bg->aquaBGObj,  &bg->skyBGObj,
                                        &bg->desertBGObj, &bg->steamBGObj, &bg->hellBGObj};
  std::vector<eng::GameObject*> looks;
  for (auto* slot : slots) {
    looks.push_back(eng::GameObject::Create("Look", root->transform()));
    *slot = looks.back();
  }
  struct Case {
    int bestWave, shown;
  };
  // The looks change after every tenth wave: 10 is still look 0 and 11 is look 1. For waves above
  // zero the cases fit (wave - 1) / 10 in whole numbers, so 35 gives 3, 50 gives 4 and 51 gives 5.
  for (const Case c : {Case{0, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{21, 2}, Case{35, 3}, Case{50, 4},
                       Case{51, 5}, Case{60, 5}}) {
    PlayerInfo::GetOrCreate()->myData.myBestWave = c.bestWave;
    root->SetActive(true);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(looks[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown)
          << "wave " << c.bestWave << " look " << i;
    // Switched off again so that the next round's SetActive(true) is a real activation, which is
    // when the look is chosen.
    root->SetActive(false);
  }
}

TEST_F(GameFx, EveryNewFireworkSchedulesItsBurstAtTheEndOfItsLife) {
  auto* g = eng::GameObject::Create("Fireworks");
  auto* p = g->AddComponent<eng::ParticleSystem>();
  // With no start on awake and a rate of 0, the three particles from Emit are the only ones to
  // count.
  p->playOnAwake = false;
  p->rateOverTime = 0;
  p->startLifetime = 0.5f;
  auto* fireworks = g->AddComponent<ParticleCollisionTest>();
  Frames(2);
  p->Emit(3);
  Frames(1);
  EXPECT_EQ(fireworks->burstsScheduled, 3);
  Frames(10);
  EXPECT_EQ(fireworks->burstsScheduled, 3) << "each particle is counted once";
  // At 60 frames a second the 41 frames since Emit make about 0.68 s, longer than the 0.5 s
  // lifetime, so the particles have died by the last check.
  Frames(30);
  EXPECT_EQ(fireworks->burstsScheduled, 3) << "a particle that dies is not taken for a new one";
}

TEST_F(GameFx, TheClockShowsTheLocalTime) {
  eng::LocalDateTime::SetNowForTests(eng::LocalDateTime::FromUtc(2024, 5, 1, 12, 34, 56));
  // The local hour depends on the time zone of the machine, so the expected angles come from this
  // value and not from the 12:34:56 above.
  const eng::LocalDateTime now = eng::LocalDateTime::Now();
  // A seconds hand that was never turned also reads 0, so at second 0 the check below would prove
  // nothing.
  ASSERT_NE(now.Second(), 0);
  auto* face = eng::GameObject::Create("Clock");
  face->SetActive(false);
  auto* clock = face->AddComponent<Clock>();
  clock->secondsTrans = eng::GameObject::Create("S", face->transform())->transform();
  clock->minuteTrans = eng::GameObject::Create("M", face->transform())->transform();
  clock->hourTrans = eng::GameObject::Create("H", face->transform())->transform();
  face->SetActive(true);
  // A full turn of 360 degrees over 60 steps is 6 per step, negative for clockwise: second 56
  // gives -336. The hour hand takes 30 per hour and ignores the minutes, and its expected angle is
  // not wrapped: hour 15 would be -450.
  EXPECT_FLOAT_EQ(clock->secondsTrans->localRotation(), -6.f * now.Second());
  EXPECT_FLOAT_EQ(clock->minuteTrans->localRotation(), -6.f * now.Minute());
  EXPECT_FLOAT_EQ(clock->hourTrans->localRotation(), -30.f * now.Hour());
  eng::LocalDateTime::SetNowForTests(now.AddSeconds(1));
  Frames(1);
  EXPECT_FLOAT_EQ(clock->secondsTrans->localRotation(), -6.f * now.AddSeconds(1).Second());
}

TEST_F(GameFx, ThePegasusWingsShowOnlyWithThePegasus) {
  for (const EPet pet : {EPet::NONE, EPet::DRAGON, EPet::PEGASUS}) {
    // The pet is set before the component is added, because no frame runs before the check.
    PlayerInfo::GetOrCreate()->myData.myPet = pet;
    auto* wings = eng::GameObject::Create("Wings");
    wings->AddComponent<WingControl>();
    EXPECT_EQ(wings->activeSelf(), pet == EPet::PEGASUS) << static_cast<int>(pet);
    eng::Destroy(wings);
  }
}

}  // namespace
}  // namespace save_test
