// The effects player: its object tree, what loads when, which channel each effect takes, what a
// busy channel and a full mixer do, muting, and names without a file.
#include <set>
#include <string>
#include <vector>

#include "engine/audio/VoicePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/game/audio/SoundFixture.h"

namespace sound_test {
namespace {

using eng::AudioSource;

class AudioManagerTest : public SoundTest {};

TEST_F(AudioManagerTest, CreatedOnFirstUseWithThreeQuietChildrenAndOnlyThePreloadList) {
  // Instance() only looks the player up, while GetOrCreate() makes it when there is none. The
  // order matters: this check has to come before the first GetOrCreate().
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  AudioManager* am = AudioManager::GetOrCreate();
  ASSERT_NE(am, nullptr);
  EXPECT_EQ(AudioManager::GetOrCreate(), am);
  EXPECT_EQ(am->gameObject()->name(), "_AudioMananger");
  eng::Transform* root = am->transform();
  for (auto [child, loops] : {std::pair{"_SFXSource", false}, {"_SFXSource2", false}, {"_BGMSource", true}}) {
    eng::Transform* t = root->Find(child);
    ASSERT_NE(t, nullptr) << child;
    auto* s = t->gameObject()->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr) << child;
    EXPECT_EQ(s->loop(), loops) << child;
    EXPECT_FALSE(s->playOnAwake()) << child;
    EXPECT_FALSE(s->isPlaying()) << child;
  }
  EXPECT_EQ(am->sfxSource.get(), root->Find("_SFXSource")->gameObject()->GetComponent<AudioSource>());
  EXPECT_EQ(am->sfxSource2.get(), root->Find("_SFXSource2")->gameObject()->GetComponent<AudioSource>());
  // A lower number is more important to the mixer, which is why channel one can take a voice from
  // channel two when none is free.
  EXPECT_EQ(am->sfxSource->priority(), 10);
  EXPECT_EQ(am->sfxSource2->priority(), 128);

  std::set<std::string> loaded;
  for (const auto& [name, sfx] : am->sfxMap) {
    loaded.insert(name);
    EXPECT_NE(sfx.clip, nullptr) << name;
  }
  // An exact count, so adding a name to the preload list or taking one away means changing it here
  // too.
  EXPECT_EQ(loaded.size(), 43u);
  // These names must stay out of the map until they are played for the first time.
  for (auto name : AudioManager::kLoadedOnFirstUse) EXPECT_EQ(loaded.count(std::string(name)), 0u) << name;

  // It survives a scene change; a second player placed in a scene removes itself.
  eng::SceneManager::AddScene(0, "Other", [] { eng::GameObject::Create("copy")->AddComponent<AudioManager>(); });
  eng::SceneManager::LoadSceneImmediate(0);
  // The extra copy is looked for only after a frame, which gives its removal time to take effect.
  Frames(1);
  EXPECT_EQ(AudioManager::GetOrCreate(), am);
  EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
}

// The expected routing of one effect: channel 1 is sfxSource and channel 2 is sfxSource2.
struct ChannelCase {
  const char* name;
  int channel;   // 1 or 2
  float volume;  // of the one-shot
};

TEST_F(AudioManagerTest, EachEffectPlaysOnceOnItsChannelAtItsVolume) {
  const ChannelCase cases[] = {
      {"player_lightning", 1, 1}, {"player_weapon1", 2, 0.3f}, {"player_weapon2", 2, 0.3f},
      {"building_down", 2, 0.5f}, {"player_shield", 2, 0.5f},  {"player_skill_thunder", 2, 0.7f},
      {"ui_click", 2, 1},         {"player_hit", 2, 1},        {"devil_boss_spawn", 2, 1},  // first use
  };
  AudioManager* am = AudioManager::GetOrCreate();
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(c.name);
    am->PlaySFX(c.name);
    const AudioSource* used = c.channel == 1 ? am->sfxSource.get() : am->sfxSource2.get();
    const AudioSource* other = c.channel == 1 ? am->sfxSource2.get() : am->sfxSource.get();
    ASSERT_EQ(Voices(used), 1u);
    EXPECT_EQ(Voices(other), 0u);
    const auto voice = used->Voices()[0];
    EXPECT_TRUE(voice.oneShot);
    EXPECT_EQ(voice.clip, am->sfxMap.at(c.name).clip);
    // The volume belongs to the voice, not to the source, so effects of different loudness can
    // share a channel.
    EXPECT_NEAR(voice.volume, c.volume, 1e-5);
    // Both channels are emptied between cases. One-shots overlap, so a voice left over from the
    // previous case would break the count of exactly one.
    am->sfxSource->Stop();
    am->sfxSource2->Stop();
  }
  // The static call finds the player by itself and takes the same route as playing "ui_click" by
  // name.
  AudioManager::PlayButtonClick();
  ASSERT_EQ(Voices(am->sfxSource2.get()), 1u);
  EXPECT_EQ(am->sfxSource2->Voices()[0].clip, am->sfxMap.at("ui_click").clip);
}

TEST_F(AudioManagerTest, OneShotsOverlapOnABusyChannelAndEachEndsWithItsClip) {
  AudioManager* am = AudioManager::GetOrCreate();
  am->PlaySFX("player_weapon1");
  // A quarter of a second passes, so the next two effects start halfway through the first.
  Frames(15);
  am->PlaySFX("player_weapon1");
  am->PlaySFX("player_weapon2");
  EXPECT_EQ(Voices(am->sfxSource2.get()), 3u);
  Frames(16);  // the first (0.5 s) has ended, the two later ones play on
  EXPECT_EQ(Voices(am->sfxSource2.get()), 2u);
  // Frame 46 in total: the two later effects have now had 31 frames, just over half a second, and
  // are finished as well.
  Frames(15);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 0u);
}

TEST_F(AudioManagerTest, WithAllVoicesTakenChannelOneDisplacesChannelTwoNeverTheReverse) {
  AudioManager* am = AudioManager::GetOrCreate();
  // One voice for the whole mixer, so each further effect has to displace the one playing or stay
  // silent.
  eng::Audio::SetChannelCount(1);
  am->PlaySFX("player_weapon1");
  EXPECT_EQ(Voices(am->sfxSource2.get()), 1u);
  am->PlaySFX("player_lightning");
  // Priority 10 beats 128, so the playing effect of channel two is cut off.
  EXPECT_EQ(Voices(am->sfxSource.get()), 1u);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 0u);
  am->PlaySFX("player_weapon2");  // yields to the more important voice
  EXPECT_EQ(Voices(am->sfxSource.get()), 1u);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 0u);
}

TEST_F(AudioManagerTest, ANameOutsideThePreloadListLoadsOnItsFirstPlayOnceWithVolumeOneOnChannelTwo) {
  AudioManager* am = AudioManager::GetOrCreate();
  // The name must not be loaded yet, or the play below would not exercise loading on demand.
  ASSERT_EQ(am->sfxMap.count("wood_break2"), 0u);
  am->PlaySFX("wood_break2");
  ASSERT_EQ(am->sfxMap.count("wood_break2"), 1u);
  // A copy, not a reference, so the later comparison still has the original clip even if the entry
  // were replaced.
  const AudioManager::Audio first = am->sfxMap.at("wood_break2");
  EXPECT_EQ(first.volume, 1);
  EXPECT_EQ(first.priority, 2);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 1u);
  // Loaded once: a later ready keeps the entry as it is.
  EXPECT_FALSE(am->ReadySFX("wood_break2", 0.2f, 1));
  // False means the name was already there, and the volume and priority passed in are ignored.
  EXPECT_FALSE(am->ReadySFX("player_weapon1", 1, 1));
  EXPECT_EQ(am->sfxMap.at("wood_break2").volume, 1);
  EXPECT_EQ(am->sfxMap.at("player_weapon1").priority, 2);
  am->PlaySFX("wood_break2");
  EXPECT_EQ(am->sfxMap.at("wood_break2").clip, first.clip);
  // No frame has run since the first play, so both voices are still sounding.
  EXPECT_EQ(Voices(am->sfxSource2.get()), 2u);
}

TEST_F(AudioManagerTest, AnEntryOnNeitherChannelPlaysNothing) {
  AudioManager* am = AudioManager::GetOrCreate();
  // The values just outside the two valid ones, 1 and 2. Such an entry is accepted and stored; it
  // just has no source to play on.
  for (int priority : {0, 3}) {
    // A new name each time, because ReadySFX refuses one that is already in the map.
    const std::string name = FreshName("odd");
    WriteWav(AssetDir() / AudioManager::kFolder / (name + ".wav"), 0.1);
    ASSERT_TRUE(am->ReadySFX(name, 1, priority));
    am->PlaySFX(name);
    EXPECT_EQ(Voices(am->sfxSource.get()) + Voices(am->sfxSource2.get()), 0u) << priority;
  }
}

TEST_F(AudioManagerTest, MutingStopsChannelOneLetsChannelTwoFinishAndLoadsNothing) {
  AudioManager* am = AudioManager::GetOrCreate();
  am->PlaySFX("player_lightning");
  am->PlaySFX("ui_click");
  // Channel one is cut at once, while the click already sounding on channel two may run out.
  am->SFXStop();
  EXPECT_TRUE(am->sfxOff);
  EXPECT_EQ(Voices(am->sfxSource.get()), 0u);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 1u);
  am->PlaySFX("ui_click");
  am->PlaySFX("player_lightning");
  am->PlaySFX("fire");
  EXPECT_EQ(Voices(am->sfxSource.get()), 0u);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 1u);
  // While effects are off, PlaySFX gives up before it loads anything, so a muted game does not
  // fill the map.
  EXPECT_EQ(am->sfxMap.count("fire"), 0u);

  am->SFXStart();
  EXPECT_FALSE(am->sfxOff);
  am->PlaySFX("fire");
  EXPECT_EQ(am->sfxMap.count("fire"), 1u);
  // The click from before the mute is still sounding, as no frame has passed, and "fire" joins it.
  // The effects requested while muted were dropped, not queued.
  EXPECT_EQ(Voices(am->sfxSource2.get()), 2u);
}

TEST_F(AudioManagerTest, ANameWithoutAFilePlaysNothingAndIsLookedForAgainOnEveryCall) {
  AudioManager* am = AudioManager::GetOrCreate();
  const std::string name = FreshName("late");
  am->PlaySFX(name);
  // The second call shows that a failed lookup leaves no empty entry behind and can be repeated
  // without harm.
  am->PlaySFX(name);
  EXPECT_EQ(am->sfxMap.count(name), 0u);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 0u);
  WriteWav(AssetDir() / AudioManager::kFolder / (name + ".wav"), 0.1);
  // The file exists now and the same call succeeds, because the earlier failures were not
  // remembered.
  am->PlaySFX(name);
  EXPECT_EQ(am->sfxMap.count(name), 1u);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 1u);
}

}  // namespace
}  // namespace sound_test
