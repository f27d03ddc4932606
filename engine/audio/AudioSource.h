#pragma once
// A sound emitter on an object: one clip played with Play() (looping if asked) plus any number of
// overlapping one-shots. Each sound takes one mixer voice; see VoicePool.h for the clock it runs on
// and for which sound yields when all voices are taken. Disabling the source (or deactivating or
// destroying its object) stops everything it plays. Calls while it is not active and enabled are
// ignored with a log line, as nothing could play.
#include <vector>

#include "engine/audio/VoicePool.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
 public:
  static constexpr int kHighestPriority = 0;
  static constexpr int kLowestPriority = 256;
  static constexpr int kDefaultPriority = 128;

  AudioClip* clip() const { return clip_; }
  void SetClip(AudioClip* c) { clip_ = c; }
  bool loop() const { return loop_; }  // read every frame: switching it affects the playing clip
  void SetLoop(bool l) { loop_ = l; }
  float volume() const { return volume_; }
  void SetVolume(float v);  // 0..1, applies to what is playing at once
  int priority() const { return priority_; }
  void SetPriority(int p);  // 0 (most important) … 256 (least)
  bool mute() const { return mute_; }
  void SetMute(bool m) { mute_ = m; }  // muted sounds keep playing and timing, silently
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool p) { playOnAwake_ = p; }  // Play() each time the source is enabled

  // Plays `clip` from its start, replacing what an earlier Play() started (one-shots go on).
  void Play();
  // Plays `c` once, over whatever else this source plays, at volume × volumeScale.
  void PlayOneShot(AudioClip* c, float volumeScale = 1);
  void Stop();     // everything this source plays
  void Pause();    // everything; isPlaying() turns false and times stand still
  void UnPause();  // resumes what Pause() held (nothing after Stop)

  bool isPlaying() const;
  float time() const;  // seconds into the clip started by Play() (0 when none)
  std::vector<VoicePool::VoiceInfo> Voices() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Ready(const char* what) const;

  AudioClip* clip_ = nullptr;
  bool loop_ = false;
  float volume_ = 1;
  int priority_ = kDefaultPriority;
  bool mute_ = false;
  bool playOnAwake_ = false;
};

}  // namespace eng
