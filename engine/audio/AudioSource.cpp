/*
 * Holds the settings of one emitter and forwards playback to the shared VoicePool, passing itself
 * as the key to its voices. Playing state and time are asked from the pool, not stored here. Only
 * Play and PlayOneShot require an active source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }
// A value of 300 becomes 256, the least important.
void AudioSource::SetPriority(int p) { priority_ = std::clamp(p, kHighestPriority, kLowestPriority); }

bool AudioSource::Ready(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warn("audio: {} on the inactive source of '{}' is ignored", what, gameObject() ? gameObject()->name() : "?");
  return false;
}

void AudioSource::Play() {
  if (!Ready("Play")) return;
  VoicePool& pool = VoicePool::Instance();
  // Comes before the clip check, so Play() without a clip still ends the earlier sound.
  pool.StopMain(this);
  if (!clip_) {
    Log::Warn("audio: Play on '{}' without a clip", gameObject()->name());
    return;
  }
  pool.Start(this, clip_, 1, false);
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
  if (!Ready("PlayOneShot")) return;
  if (!c) {
    Log::Warn("audio: PlayOneShot on '{}' without a clip", gameObject()->name());
    return;
  }
  // A negative scale becomes 0; there is no upper limit here, so 2 is passed on as it is.
  VoicePool::Instance().Start(this, c, std::max(0.f, volumeScale), true);
}

void AudioSource::Stop() { VoicePool::Instance().StopAll(this); }
void AudioSource::Pause() { VoicePool::Instance().SetPaused(this, true); }
void AudioSource::UnPause() { VoicePool::Instance().SetPaused(this, false); }
bool AudioSource::isPlaying() const { return VoicePool::Instance().IsPlaying(this); }
float AudioSource::time() const { return static_cast<float>(VoicePool::Instance().MainTime(this)); }
std::vector<VoicePool::VoiceInfo> AudioSource::Voices() const { return VoicePool::Instance().VoicesOf(this); }

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

// Stop() skips the Ready check, so it still takes effect while the source is going inactive.
void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
