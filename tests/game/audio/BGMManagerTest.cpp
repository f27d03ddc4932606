// The music player: creation and preloads, switching at once, cross-fades that swap the two
// channels (levels at mid-fade, a fade started during another, the game clock), pause, resume and
// stop, the overall volume.
#include <string>

#include "engine/core/GameObject.h"
#include "tests/game/audio/SoundFixture.h"

namespace sound_test {
namespace {

using eng::AudioSource;

class BGMManagerTest : public SoundTest {
 protected:
  BGMManager* bgm = nullptr;
  void SetUp() override {
    SoundTest::SetUp();
    bgm = BGMManager::GetOrCreate();
  }
  eng::AudioClip* Clip(const char* name) const { return bgm->bgmTable.at(name); }
};

TEST_F(BGMManagerTest, CreatedOnFirstUseWithTwoSilentLoopingChannelsAndTheFiveTracks) {
  EXPECT_EQ(BGMManager::GetOrCreate(), bgm);
  EXPECT_EQ(bgm->gameObject()->name(), "_BGMManager");
  ASSERT_NE(bgm->audio0.get(), nullptr);
  ASSERT_NE(bgm->audio1.get(), nullptr);
  EXPECT_NE(bgm->audio0.get(), bgm->audio1.get());
  EXPECT_EQ(bgm->AUDIOSOURCE(), bgm->audio0.get());
  for (AudioSource* s : {bgm->audio0.get(), bgm->audio1.get()}) {
    EXPECT_EQ(s->gameObject(), bgm->gameObject());
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->volume(), 0);
    EXPECT_FALSE(s->isPlaying());
  }
  EXPECT_EQ(bgm->bgmTable.size(), 5u);
  for (const char* track : {"horror_01_loop", "promotion_001", "rpg_16_loop", "clear", "Hollywood_Traffic_Jam"})
    EXPECT_NE(bgm->bgmTable.count(track), 0u) << track;
  EXPECT_EQ(bgm->crossFadeTime, 5);
  EXPECT_EQ(bgm->masterVolume, 1);
}

TEST_F(BGMManagerTest, PlayStartsAtFullLevelTimesMasterAndLeavesTheCurrentTrackAlone) {
  bgm->masterVolume = 0.2f;
  bgm->PlayBGM("promotion_001");
  EXPECT_EQ(bgm->audio0->clip(), Clip("promotion_001"));
  EXPECT_TRUE(bgm->audio0->isPlaying());
  Frames(1);
  EXPECT_EQ(bgm->volume0, 1);
  EXPECT_EQ(bgm->volume1, 0);
  EXPECT_NEAR(bgm->audio0->volume(), 0.2f, 1e-6);
  EXPECT_EQ(bgm->audio1->volume(), 0);
  Frames(150);  // longer than the track: it loops
  EXPECT_TRUE(bgm->audio0->isPlaying());

  // The same track again neither restarts it nor wakes it from a pause.
  const float at = bgm->audio0->time();
  bgm->PlayBGM("promotion_001");
  EXPECT_NEAR(bgm->audio0->time(), at, 1e-6);
  bgm->PauseBGM();
  bgm->PlayBGM("promotion_001");
  EXPECT_FALSE(bgm->audio0->isPlaying());

  // The overall volume is applied every frame, paused or not.
  bgm->masterVolume = 0.5f;
  Frames(1);
  EXPECT_NEAR(bgm->audio0->volume(), 0.5f, 1e-6);
}

TEST_F(BGMManagerTest, ACrossFadeSwapsTheChannelsAndMovesBothLevelsOnGameTime) {
  bgm->masterVolume = 0.2f;
  bgm->PlayBGM("promotion_001");
  Frames(1);
  AudioSource* lobby = bgm->audio0.get();
  AudioSource* other = bgm->audio1.get();
  bgm->CrossFadeBGM("rpg_16_loop", 0.8f);
  EXPECT_EQ(bgm->crossFadeTime, 0.8f);
  EXPECT_EQ(bgm->audio0.get(), other);
  EXPECT_EQ(bgm->audio1.get(), lobby);
  EXPECT_EQ(bgm->audio0->clip(), Clip("rpg_16_loop"));
  EXPECT_EQ(bgm->volume0, 0);
  EXPECT_EQ(bgm->volume1, 1);

  Frames(24);  // 0.4 s: half way
  EXPECT_NEAR(bgm->volume0, 0.5f, 1e-4);
  EXPECT_NEAR(bgm->volume1, 0.5f, 1e-4);
  EXPECT_NEAR(bgm->audio0->volume(), 0.1f, 1e-4);
  EXPECT_NEAR(bgm->audio1->volume(), 0.1f, 1e-4);
  EXPECT_TRUE(lobby->isPlaying());

  // Frozen game time holds the fade where it is.
  eng::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(bgm->volume0, 0.5f, 1e-4);
  EXPECT_NEAR(bgm->volume1, 0.5f, 1e-4);
  eng::Time::SetTimeScale(1);

  Frames(25);
  EXPECT_EQ(bgm->volume0, 1);
  EXPECT_EQ(bgm->volume1, 0);
  EXPECT_FALSE(lobby->isPlaying());
  EXPECT_EQ(lobby->clip(), Clip("promotion_001"));
  EXPECT_TRUE(bgm->audio0->isPlaying());
  EXPECT_NEAR(bgm->audio0->volume(), 0.2f, 1e-6);
}

TEST_F(BGMManagerTest, AFadeDuringAFadeGivesTheFadingChannelTheNewTrackFromItsPresentLevel) {
  bgm->PlayBGM("promotion_001");
  Frames(1);
  bgm->CrossFadeBGM("rpg_16_loop", 1);
  Frames(15);                               // 0.25 s
  AudioSource* first = bgm->audio1.get();   // promotion_001, at 0.75
  AudioSource* second = bgm->audio0.get();  // rpg_16_loop, at 0.25
  bgm->CrossFadeBGM("clear", 1);
  EXPECT_EQ(bgm->audio0.get(), first);
  EXPECT_EQ(bgm->audio1.get(), second);
  EXPECT_EQ(first->clip(), Clip("clear"));
  EXPECT_EQ(second->clip(), Clip("rpg_16_loop"));
  EXPECT_NEAR(bgm->volume0, 0.75f, 1e-4);
  EXPECT_NEAR(bgm->volume1, 0.25f, 1e-4);
  Frames(16);  // a quarter second and a frame: rounding leaves no trace
  EXPECT_EQ(bgm->volume0, 1);
  EXPECT_EQ(bgm->volume1, 0);
  EXPECT_FALSE(second->isPlaying());
  EXPECT_TRUE(first->isPlaying());
}

TEST_F(BGMManagerTest, AFadeToTheCurrentTrackDoesNothingEvenWhilePaused) {
  bgm->PlayBGM("horror_01_loop");
  Frames(1);
  bgm->PauseBGM();
  AudioSource* current = bgm->audio0.get();
  bgm->CrossFadeBGM("horror_01_loop", 1);
  EXPECT_EQ(bgm->audio0.get(), current);
  EXPECT_EQ(bgm->crossFadeTime, 5);
  EXPECT_EQ(bgm->volume0, 1);
  Frames(5);
  EXPECT_FALSE(current->isPlaying());
}

TEST_F(BGMManagerTest, PauseResumeAndStop) {
  EXPECT_FALSE(bgm->UnPauseBGM());  // nothing ever played
  bgm->PlayBGM("promotion_001");
  bgm->CrossFadeBGM("rpg_16_loop", 1);
  Frames(10);
  EXPECT_TRUE(bgm->PauseBGM());
  EXPECT_FALSE(bgm->audio0->isPlaying());
  EXPECT_FALSE(bgm->audio1->isPlaying());
  const float level = bgm->volume0;
  Frames(10);
  EXPECT_EQ(bgm->volume0, level);  // a paused fade does not move
  EXPECT_FALSE(bgm->PauseBGM());

  EXPECT_TRUE(bgm->UnPauseBGM());
  EXPECT_TRUE(bgm->audio0->isPlaying());
  EXPECT_TRUE(bgm->audio1->isPlaying());

  EXPECT_TRUE(bgm->StopBGM());
  EXPECT_EQ(bgm->audio0->clip(), nullptr);
  EXPECT_EQ(bgm->audio1->clip(), nullptr);
  EXPECT_FALSE(bgm->UnPauseBGM());
  EXPECT_FALSE(bgm->audio0->isPlaying());

  // A stop while paused is a stop too: nothing is left to resume.
  bgm->PlayBGM("clear");
  bgm->PauseBGM();
  bgm->StopBGM();
  EXPECT_FALSE(bgm->UnPauseBGM());
  EXPECT_FALSE(bgm->audio0->isPlaying());
}

TEST_F(BGMManagerTest, ATrackMissingFromTheTableIsLookedForUnderBGM) {
  const std::string name = FreshName("extra");
  WriteWav(AssetDir() / BGMManager::kFolder / (name + ".wav"), 1);
  bgm->PlayBGM(name);  // not preloaded, so not looked for in Sound/BGM
  EXPECT_EQ(bgm->audio0->clip(), nullptr);
  EXPECT_EQ(bgm->bgmTable.count(name), 0u);

  WriteWav(AssetDir() / BGMManager::kLateFolder / (name + ".wav"), 1);
  bgm->CrossFadeBGM(name, 1);
  ASSERT_EQ(bgm->bgmTable.count(name), 1u);
  EXPECT_EQ(bgm->audio0->clip(), bgm->bgmTable.at(name));
  EXPECT_TRUE(bgm->audio0->isPlaying());
}

TEST_F(BGMManagerTest, ASecondMusicPlayerRemovesItself) {
  auto* copy = eng::GameObject::Create("copy")->AddComponent<BGMManager>();
  EXPECT_EQ(BGMManager::GetOrCreate(), bgm);
  Frames(1);
  EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
  (void)copy;
}

}  // namespace
}  // namespace sound_test
