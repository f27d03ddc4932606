#pragma once
// The voices of the current engine: every clip an AudioSource is playing, each on one of the
// Audio::ChannelCount() mixer channels.
//
// Playback state is kept here on the engine's real-time clock (Time::UnscaledDeltaTime(): sound, like
// a sound card, does not slow with the time scale), advanced once per frame in the AfterUpdate phase;
// a voice started during a frame is first advanced in the next one. A voice ends when its time
// reaches its clip's length (a looping voice wraps instead). The device is only told to follow.
//
// Out of channels: the newcomer takes the channel of the least important voice playing (the
// largest priority number; among equals the oldest), provided that voice is not more important
// than the newcomer (its number is not smaller). Otherwise the newcomer yields and does not play.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class AudioClip;
class AudioSource;

class VoicePool {
 public:
  // What a source is playing, for inspection (tests, state dumps).
  struct VoiceInfo {
    const AudioClip* clip = nullptr;
    int channel = -1;
    double time = 0;   // seconds into the clip
    float volume = 0;  // resulting gain 0..1: source volume × one-shot scale × master (0 when muted)
    bool oneShot = false;
    bool paused = false;
  };

  static VoicePool& Instance();

  // Starts `clip` for `source`; returns false when it yielded for want of a channel.
  bool Start(AudioSource* source, AudioClip* clip, float volumeScale, bool oneShot);
  void StopAll(const AudioSource* source);
  void StopMain(const AudioSource* source);  // the voice started by Play(), not the one-shots
  void SetPaused(const AudioSource* source, bool paused);

  bool IsPlaying(const AudioSource* source) const;  // any voice that is not paused
  double MainTime(const AudioSource* source) const;
  std::vector<VoiceInfo> VoicesOf(const AudioSource* source) const;
  int BusyChannels() const;

 private:
  struct Voice {
    bool used = false;
    AudioSource* source = nullptr;
    std::shared_ptr<ObjectLife> sourceLife;
    AudioClip* clip = nullptr;
    double time = 0;
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;
    bool deviceLoops = false;    // how the device channel was last started
    bool deviceStarted = false;  // the device plays it (a long clip may still be decoding)
    std::uint64_t serial = 0;    // start order
    long long startFrame = 0;
  };

  VoicePool() = default;
  void Update();
  void Free(int channel);
  int Acquire(int priority);
  void Fit();  // follows Audio::ChannelCount()
  void Play(int channel);
  void ApplyVolume(int channel);
  float Gain(const Voice& v) const;
  bool Alive(const Voice& v) const { return v.used && v.sourceLife && v.sourceLife->alive; }

  std::vector<Voice> voices_;  // index = mixer channel
  std::uint64_t nextSerial_ = 1;
  std::weak_ptr<void> engineAlive_;
};

}  // namespace eng
