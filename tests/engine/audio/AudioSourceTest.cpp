// Audio sources on the silent output: clip lengths, overlapping one-shots, pause, loops, priority.
#include <SDL_mixer.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Resources.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/ToneWav.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// A 44.1 kHz tone lasting `ms` milliseconds.
void WriteWav(const fs::path& file, int ms) { WriteToneWav(file, ms / 1000.0, 44100, 8000, 0.06); }

// Builds the clips once per process, on first use; the process id in the folder name keeps test
// processes that run at the same time apart. At 60 frames a second beep lasts 6 frames and long
// 30, the numbers the tests below count with.
fs::path AssetDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("sf_audio_test_" + std::to_string(::getpid()));
    fs::remove_all(d);
    WriteWav(d / "Sound/SFX/beep.wav", 100);
    WriteWav(d / "Sound/SFX/long.wav", 500);
    WriteWav(d / "Sound/BGM/theme.wav", 250);
    WriteWav(d / "Sound/BGM/score.wav", 12000);  // longer than AudioClip::kResidentSeconds
    return d;
  }();
  return dir;
}

class AudioSources : public EngineTest {
 protected:
  // Returns a value just so that it can initialise a member, and so run before the members
  // declared after it.
  static bool Prepare() {
    Audio::Init(true);
    Resources::SetAssetDir(AssetDir().string());
    return true;
  }
  // Channel count and master volume are static and would carry over into the next test.
  void TearDown() override {
    Audio::SetChannelCount(Audio::kDefaultChannels);
    Audio::SetMasterVolume(1);
    EngineTest::TearDown();
  }
  AudioSource* Source(const char* name, int priority = AudioSource::kDefaultPriority) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->SetPriority(priority);
    return s;
  }
  bool prepared = Prepare();  // before the clips below load
  AudioClip* beep = Resources::LoadAudio("Sound/SFX/beep");
  AudioClip* longClip = Resources::LoadAudio("Sound/SFX/long");
};

TEST_F(AudioSources, ClipsLoadByResourcePathWithTheirLengthAndAreCached) {
  ASSERT_NE(beep, nullptr);
  EXPECT_NEAR(beep->length(), 0.1f, 0.001f);
  EXPECT_EQ(beep->name(), "Sound/SFX/beep");
  EXPECT_EQ(Resources::LoadAudio("Sound/SFX/beep"), beep);
  AudioClip* theme = Resources::LoadAudio("Sound/BGM/theme.wav");
  ASSERT_NE(theme, nullptr);
  EXPECT_NEAR(theme->length(), 0.25f, 0.001f);
}

TEST_F(AudioSources, AMissingClipIsLoggedOnceReturnsNullAndIsLookedForAgain) {
  std::vector<std::string> lines;
  auto token = Log::OnLine().Subscribe([&](ELogLevel, const std::string& l) { lines.push_back(l); });
  // The memory of names already logged and the file written below both outlast one run of the
  // test, so a repeat in the same process needs a new name.
  static int run = 0;  // a fresh name on every run of the test
  const std::string name = "Sound/SFX/late_" + std::to_string(::getpid()) + "_" + std::to_string(++run);
  EXPECT_EQ(Resources::LoadAudio(name), nullptr);
  EXPECT_EQ(Resources::LoadAudio(name), nullptr);
  // Unsubscribed before the ASSERT, which may return early and leave the callback holding a
  // reference to a dead vector.
  Log::OnLine().Unsubscribe(token);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(name), std::string::npos);
  // The file appears after two failed loads; finding it now shows that a miss is not cached.
  WriteWav(AssetDir() / (name + ".wav"), 50);
  AudioClip* late = Resources::LoadAudio(name);
  ASSERT_NE(late, nullptr);
  EXPECT_NEAR(late->length(), 0.05f, 0.001f);
}

TEST_F(AudioSources, PlayingLastsTheClipsLengthOnRealTime) {
  AudioSource* s = Source("sfx");
  s->SetClip(beep);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Time::SetTimeScale(0);  // sound runs on real time
  // Five frames are 5/60 = 0.083 s of the 0.1 s clip; the sixth reaches the end and frees the
  // channel, although scaled time stands still.
  Frames(5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 5 / 60.f, 1e-4);
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(VoicePool::Instance().BusyChannels(), 0);
}

TEST_F(AudioSources, ALongClipHoldsSamplesOnlyWhileAVoicePlaysIt) {
  AudioClip* score = Resources::LoadAudio("Sound/BGM/score");
  ASSERT_NE(score, nullptr);
  EXPECT_NEAR(score->length(), 12.f, 0.001f);  // measured without decoding
  EXPECT_FALSE(score->IsDecoded());
  EXPECT_TRUE(beep->IsDecoded());  // short clips stay ready to play
  AudioSource* current = Source("current");
  AudioSource* fading = Source("fading");
  // Two sources share one clip, so the samples must stay until the last voice on it stops.
  for (AudioSource* s : {current, fading}) {
    s->SetClip(score);
    s->SetLoop(true);
    s->Play();
  }
  Frames(2);
  EXPECT_TRUE(score->IsDecoded());
  EXPECT_TRUE(current->isPlaying()) << "the voice runs on the engine's clock while it decodes";
  // Decoded on a worker thread, the device joins in on a later frame (generous bound: 2 s).
  const int channel = current->Voices().at(0).channel;
  // Up to 400 rounds of 5 ms; each needs a Frames call, because the device voice starts from an
  // engine frame and not from the worker.
  for (int i = 0; i < 400 && !Mix_Playing(channel); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  EXPECT_TRUE(Mix_Playing(channel));
  fading->Stop();
  Frames(1);
  EXPECT_TRUE(score->IsDecoded()) << "still playing on the other source";
  // The last voice goes, and the samples with it, without waiting for a frame.
  current->Stop();
  EXPECT_FALSE(score->IsDecoded());
  current->Play();  // decoded again on demand
  EXPECT_TRUE(score->IsDecoded());
  current->Stop();
  // A short clip ignores the release even with no voice on it.
  beep->ReleaseIfNotResident();
  EXPECT_TRUE(beep->IsDecoded());
}

TEST_F(AudioSources, OneShotsOverlapOnOneSourceAtVolumeTimesScale) {
  AudioSource* s = Source("sfx");
  s->SetVolume(0.5f);
  s->SetClip(longClip);
  s->Play();
  // Voice volume is the source's volume times the one-shot's scale, 0.5 × 0.6 = 0.3; the master
  // volume of 0.5 set below halves voices already playing, to 0.15.
  s->PlayOneShot(beep, 0.6f);
  Frames(3);
  s->PlayOneShot(beep, 1);
  std::vector<VoicePool::VoiceInfo> voices = s->Voices();
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_NEAR(voices[1].volume, 0.3f, 1e-5);
  Audio::SetMasterVolume(0.5f);
  EXPECT_NEAR(s->Voices()[1].volume, 0.15f, 1e-5);
  // The one-shots start at frames 0 and 3 and last 6, so they end at 6 and 9; the main clip would
  // run to 30.
  Frames(3);  // the first one-shot ends, the second runs on
  EXPECT_EQ(s->Voices().size(), 2u);
  Frames(3);
  EXPECT_EQ(s->Voices().size(), 1u);
  EXPECT_TRUE(s->isPlaying());
  s->Play();  // restarts the main clip only
  EXPECT_NEAR(s->time(), 0, 1e-6);
  s->PlayOneShot(beep);
  // Unlike Play, Stop ends the one-shots as well.
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->Voices().empty());
}

TEST_F(AudioSources, PauseHoldsTheTimeUnPauseResumesStopEndsForGood) {
  AudioSource* s = Source("music");
  s->SetClip(longClip);
  s->Play();
  Frames(10);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  Frames(60);
  EXPECT_NEAR(s->time(), 10 / 60.f, 1e-4);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  // 10 frames ran before the pause and the 60 paused ones do not count, so 19 more make 29 and the
  // next one ends the 30-frame clip.
  Frames(19);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  s->Stop();
  s->UnPause();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, ALoopingClipPlaysOnUntilTheLoopIsSwitchedOff) {
  AudioSource* s = Source("music");
  s->SetClip(beep);
  s->SetLoop(true);
  s->Play();
  Frames(63);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 3 / 60.f, 1e-3);  // 63 frames is three frames into the eleventh pass
  // The pass under way has run 3 of its 6 frames, so it still plays after 2 more and ends on the
  // third.
  s->SetLoop(false);
  Frames(2);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);  // the pass under way ends, no further one starts
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSources, OutOfVoicesTheLeastImportantYields) {
  // Three channels, filled by one low and two mid shots; a lower priority number is more
  // important.
  Audio::SetChannelCount(3);
  AudioSource* low = Source("low", 200);
  AudioSource* mid = Source("mid", 128);
  AudioSource* high = Source("high", 10);
  low->PlayOneShot(longClip);
  mid->PlayOneShot(longClip);  // the older of the two mid voices
  Frames(1);
  mid->PlayOneShot(longClip);
  high->PlayOneShot(longClip);  // takes the low voice's channel
  EXPECT_FALSE(low->isPlaying());
  EXPECT_EQ(mid->Voices().size(), 2u);
  low->PlayOneShot(longClip);  // less important than everything playing: yields
  EXPECT_FALSE(low->isPlaying());
  mid->PlayOneShot(longClip);  // an equal takes the oldest equal's channel
  ASSERT_EQ(mid->Voices().size(), 2u);
  // The voice that had played a frame is the one gone; both left have just started.
  EXPECT_NEAR(mid->Voices()[0].time + mid->Voices()[1].time, 0, 1e-6);
  EXPECT_TRUE(high->isPlaying());
  EXPECT_EQ(VoicePool::Instance().BusyChannels(), 3);
}

TEST_F(AudioSources, DisablingOrDestroyingTheSourceStopsItsSounds) {
  AudioSource* a = Source("a");
  AudioSource* b = Source("b");
  a->PlayOneShot(longClip);
  b->PlayOneShot(longClip);
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  a->PlayOneShot(longClip);  // ignored while inactive
  EXPECT_TRUE(a->Voices().empty());
  Destroy(b->gameObject());
  // Destroy takes effect at the end of a frame, so b's voice needs this call; a's went at once.
  Frames(1);
  EXPECT_EQ(VoicePool::Instance().BusyChannels(), 0);
}

TEST_F(AudioSources, PlayOnAwakeStartsTheClipWhenEnabled) {
  GameObject* go = GameObject::Create("ambience");
  // AddComponent on an active object enables the source at once, before there is a clip to play;
  // on an inactive one it can be set up first.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(beep);
  s->SetPlayOnAwake(true);
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSources, TheSilentDeviceFollowsTheClockAtZeroVolume) {
  if (!Audio::HasMixer()) GTEST_SKIP() << "no SDL dummy audio driver: device-less mode";
  AudioSource* s = Source("sfx");
  s->SetClip(longClip);
  s->SetLoop(true);
  s->Play();
  const int channel = s->Voices().at(0).channel;
  EXPECT_NE(Mix_Playing(channel), 0);
  // -1 asks for the volume without setting it.
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  s->Stop();
  EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(AudioSources, ReopeningTheOutputKeepsLoadedClipsPlayable) {
  AudioSource* s = Source("sfx");
  s->PlayOneShot(longClip);
  Audio::Shutdown();
  EXPECT_FALSE(Audio::HasMixer());
  Audio::Init(true);
  EXPECT_EQ(Resources::LoadAudio("Sound/SFX/long"), longClip);
  EXPECT_NEAR(longClip->length(), 0.5f, 0.001f);
  // Clears what the first shot left, so that the count of 1 below is the new shot's.
  s->Stop();
  s->PlayOneShot(longClip);
  ASSERT_EQ(s->Voices().size(), 1u);
  // Without a mixer there is no device channel to ask; the voice's timing is still checked below.
  if (Audio::HasMixer()) {
    EXPECT_NE(Mix_Playing(s->Voices()[0].channel), 0);
  }
  Frames(30);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace eng::test
