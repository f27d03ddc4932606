#include "engine/audio/VoicePool.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr double kEndEpsilon = 1e-6;  // frame times summed to a clip's length count as reaching it
constexpr int kSystemOrder = 100;     // after the tweens, so a tweened volume is heard the same frame
}  // namespace

VoicePool& VoicePool::Instance() {
  static std::unique_ptr<VoicePool> current;
  // The token dies with the engine's systems, so a new Engine (even at the old address) starts clean.
  if (!current || current->engineAlive_.expired()) {
    if (current && Audio::HasMixer()) Mix_HaltChannel(-1);
    if (current)
      for (Voice& v : current->voices_)
        if (v.used) v.clip->ReleaseIfNotResident();
    current.reset(new VoicePool());
    auto token = std::make_shared<char>(0);
    current->engineAlive_ = token;
    VoicePool* self = current.get();
    Engine::Get().AddSystem(
        EPhase::AfterUpdate, [self, token] { self->Update(); }, kSystemOrder);
  }
  return *current;
}

void VoicePool::Fit() {
  Audio::EnsureInit();
  const auto n = static_cast<std::size_t>(Audio::ChannelCount());
  for (std::size_t i = n; i < voices_.size(); ++i)
    if (voices_[i].used) Free(static_cast<int>(i));
  voices_.resize(n);
}

float VoicePool::Gain(const Voice& v) const {
  if (!Alive(v) || v.source->mute()) return 0;
  return v.source->volume() * v.volumeScale * Audio::MasterVolume();
}

void VoicePool::ApplyVolume(int channel) {
  if (!Audio::HasMixer()) return;
  const Voice& v = voices_[static_cast<std::size_t>(channel)];
  const float gain = Audio::IsSilent() ? 0.f : Gain(v);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void VoicePool::Play(int channel) {
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v.deviceLoops = !v.oneShot && v.source->loop();
  v.deviceStarted = false;
  if (!Audio::HasMixer()) return;
  ApplyVolume(channel);
  // A resident clip plays at once; a long one may still be decoding (Update starts it when ready).
  Mix_Chunk* chunk = v.clip->resident() ? v.clip->Chunk() : v.clip->ChunkWithoutWaiting();
  if (!chunk) return;
  Mix_PlayChannel(channel, chunk, v.deviceLoops ? -1 : 0);
  v.deviceStarted = true;
  if (v.paused) Mix_Pause(channel);
}

void VoicePool::Free(int channel) {
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  if (v.used && Audio::HasMixer() && channel < Audio::ChannelCount()) Mix_HaltChannel(channel);
  AudioClip* clip = v.used ? v.clip : nullptr;
  v = Voice{};
  // A long clip's samples live only while some voice plays it (see AudioClip.h).
  if (clip && std::none_of(voices_.begin(), voices_.end(), [clip](const Voice& o) { return o.used && o.clip == clip; }))
    clip->ReleaseIfNotResident();
}

int VoicePool::Acquire(int priority) {
  Fit();
  int victim = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (!Alive(v)) {
      if (v.used) Free(static_cast<int>(i));
      return static_cast<int>(i);
    }
    if (victim < 0) {
      victim = static_cast<int>(i);
      continue;
    }
    const Voice& w = voices_[static_cast<std::size_t>(victim)];
    const int vp = v.source->priority(), wp = w.source->priority();
    if (vp > wp || (vp == wp && v.serial < w.serial)) victim = static_cast<int>(i);
  }
  if (victim < 0 || voices_[static_cast<std::size_t>(victim)].source->priority() < priority) return -1;
  Free(victim);
  return victim;
}

bool VoicePool::Start(AudioSource* source, AudioClip* clip, float volumeScale, bool oneShot) {
  const int channel = Acquire(source->priority());
  if (channel < 0) return false;
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v.used = true;
  v.source = source;
  v.sourceLife = source->Life();
  v.clip = clip;
  v.volumeScale = volumeScale;
  v.oneShot = oneShot;
  v.serial = nextSerial_++;
  // Started between frames, it counts from the next frame; started within one, from the one after.
  v.startFrame = Engine::Get().InFrame() ? Time::FrameCount() : Time::FrameCount() - 1;
  Play(channel);
  return true;
}

void VoicePool::StopAll(const AudioSource* source) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && voices_[i].source == source) Free(static_cast<int>(i));
}

void VoicePool::StopMain(const AudioSource* source) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && voices_[i].source == source && !voices_[i].oneShot) Free(static_cast<int>(i));
}

void VoicePool::SetPaused(const AudioSource* source, bool paused) {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.used || v.source != source || v.paused == paused) continue;
    v.paused = paused;
    if (Audio::HasMixer()) paused ? Mix_Pause(static_cast<int>(i)) : Mix_Resume(static_cast<int>(i));
  }
}

bool VoicePool::IsPlaying(const AudioSource* source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return Alive(v) && v.source == source && !v.paused; });
}

double VoicePool::MainTime(const AudioSource* source) const {
  for (const Voice& v : voices_)
    if (Alive(v) && v.source == source && !v.oneShot) return v.time;
  return 0;
}

std::vector<VoicePool::VoiceInfo> VoicePool::VoicesOf(const AudioSource* source) const {
  std::vector<VoiceInfo> out;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (Alive(v) && v.source == source)
      out.push_back({v.clip, static_cast<int>(i), v.time, Gain(v), v.oneShot, v.paused});
  }
  return out;
}

int VoicePool::BusyChannels() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return Alive(v); }));
}

void VoicePool::Update() {
  Fit();
  const double dt = Time::UnscaledDeltaTime();
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    const int channel = static_cast<int>(i);
    if (!v.used) continue;
    if (!Alive(v)) {
      Free(channel);
      continue;
    }
    if (!v.paused && v.startFrame != Time::FrameCount()) v.time += dt;
    const double length = v.clip->length();
    const bool loops = !v.oneShot && v.source->loop();
    if (v.time + kEndEpsilon >= length) {
      if (!loops || length <= 0) {
        Free(channel);
        continue;
      }
      v.time = std::fmod(v.time, length);
    }
    // Samples decoded since the voice began: the device joins in (the voice's clock ran on meanwhile).
    if (!v.deviceStarted && Audio::HasMixer() && v.clip->ChunkWithoutWaiting()) Play(channel);
    // The loop flag may have changed since the device channel started: restart it to match.
    if (v.deviceStarted && loops != v.deviceLoops && Audio::HasMixer()) {
      if (loops || !Mix_Playing(channel))
        Play(channel);
      else
        v.deviceLoops = false;  // it finishes its pass; our clock ends it at the length
    }
    ApplyVolume(channel);
  }
}

}  // namespace eng
