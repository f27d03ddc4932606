#include "game/audio/BGMManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

eng::AudioSource* AddChannel(eng::GameObject* go) {
  auto* s = go->AddComponent<eng::AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetLoop(true);
  s->SetVolume(0);
  return s;
}

}  // namespace

// ---- Creation ----

void BGMManager::Awake() { BringUp(); }

void BGMManager::Init() {
  bgmTable.clear();
  audio0 = AddChannel(gameObject());
  audio1 = AddChannel(gameObject());
  volume0 = volume1 = 0;
  for (std::string_view name : kPreload) LoadBGM(name);
}

// ---- Tracks ----

void BGMManager::LoadBGM(std::string_view name) {
  if (bgmTable.find(name) != bgmTable.end()) return;
  if (eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(kFolder) + std::string(name)))
    bgmTable.emplace(std::string(name), clip);
}

eng::AudioClip* BGMManager::Track(std::string_view bgmName) {
  if (auto it = bgmTable.find(bgmName); it != bgmTable.end()) return it->second;
  eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(kLateFolder) + std::string(bgmName));
  if (clip) bgmTable.emplace(std::string(bgmName), clip);
  return clip;
}

void BGMManager::PlayBGM(std::string_view bgmName) {
  eng::AudioClip* clip = Track(bgmName);
  if (!clip || !audio0 || audio0->clip() == clip) return;
  audio0->SetClip(clip);
  audio0->Play();
  volume0 = 1;
  volume1 = 0;
}

void BGMManager::CrossFadeBGM(std::string_view bgmName, float fadeTime) {
  eng::AudioClip* clip = Track(bgmName);
  if (!clip || !audio0 || !audio1 || audio0->clip() == clip) return;
  crossFadeTime = fadeTime;
  // The current track becomes the fading one at the level it has reached; the channel that was
  // fading takes the new track and rises from its own level.
  std::swap(audio0, audio1);
  std::swap(volume0, volume1);
  audio0->SetClip(clip);
  audio0->Play();
}

// ---- Every frame ----

void BGMManager::Update() {
  if (!audio0 || !audio1) return;
  if (audio0->isPlaying()) {
    // A fade time of 0 (or less) switches within the frame instead of dividing by zero.
    const float step = crossFadeTime > 0 ? eng::Time::DeltaTime() / crossFadeTime : 1.f;
    volume0 = std::min(volume0 + step, 1.f);
    if (volume1 > 0) {
      volume1 -= step;
      if (volume1 <= 0) {
        volume1 = 0;
        audio1->Stop();
      }
    }
  }
  audio0->SetVolume(volume0 * masterVolume);
  audio1->SetVolume(volume1 * masterVolume);
}

// ---- Stop, pause, resume ----

bool BGMManager::StopBGM() {
  bool any = false;
  for (eng::AudioSource* s : {audio0.get(), audio1.get()}) {
    // A paused channel is stopped too, so nothing can resume after a stop.
    if (!s || !s->clip()) continue;
    any = any || s->isPlaying();
    s->Stop();
    s->SetClip(nullptr);
  }
  return any;
}

bool BGMManager::PauseBGM() {
  bool any = false;
  for (eng::AudioSource* s : {audio0.get(), audio1.get()}) {
    if (!s || !s->isPlaying()) continue;
    s->Pause();
    any = true;
  }
  return any;
}

bool BGMManager::UnPauseBGM() {
  for (eng::AudioSource* s : {audio0.get(), audio1.get()})
    if (s && s->clip()) s->UnPause();
  return audio0 && audio0->clip();
}
