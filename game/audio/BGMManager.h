#pragma once
// The single music player: looping tracks by name, switched at once or cross-faded between two
// looping channels. audio0 is the current track, audio1 the one fading out; a new cross-fade swaps
// the two (with their fade levels), so a fade started during another picks up where the channels
// stand. Every frame the current channel's level rises by the frame's game time ÷ crossFadeTime up to
// 1 and the other's falls by the same step to 0 (where it stops); both play at level × masterVolume.
// While the time scale is 0 the levels hold still.
//
// Lifetime: created on first use of GetOrCreate() as the object "_BGMManager", kept across scene loads
// until the program ends; a later BGMManager destroys its own object. Creating it preloads kPreload
// from "Sound/BGM/". A track missing from the table is loaded from "BGM/<name>" when first asked for.
//
// Which track plays where, and at which masterVolume, is decided by the callers (lobby, play screen,
// spawner); this class only plays.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSingleton.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class BGMManager : public eng::Behaviour, public eng::ServiceSingleton<BGMManager> {
 public:
  static constexpr std::string_view kObjectName = "_BGMManager";
  static constexpr std::string_view kFolder = "Sound/BGM/";  // preloads
  static constexpr std::string_view kLateFolder = "BGM/";    // tracks asked for but not in the table
  // Loaded when the player is created, in this order.
  static constexpr std::array<std::string_view, 5> kPreload{"horror_01_loop", "promotion_001", "rpg_16_loop", "clear",
                                                            "Hollywood_Traffic_Jam"};

  float crossFadeTime = 5;  // seconds a fade takes (the last CrossFadeBGM's value); 0 or less: at once
  float masterVolume = 1;   // overall music volume 0..1, set by callers

  // The one music player comes from GetOrCreate(), which creates it on first use; Instance() is null
  // before that.

  // Switches to the track at once (full level, the other channel silenced). Nothing when the track
  // is already on audio0, even if paused, or when there is no such clip.
  void PlayBGM(std::string_view bgmName);
  // Fades to the track over `crossFadeTime` seconds of game time. Nothing when the track is already
  // on audio0, even if paused, or when there is no such clip.
  void CrossFadeBGM(std::string_view bgmName, float crossFadeTime);
  // Stops each channel that holds a clip, playing or paused, and clears the clip (so nothing resumes
  // after a stop); true when a channel was playing.
  bool StopBGM();
  // Pauses each playing channel; true when a channel was playing.
  bool PauseBGM();
  // Resumes each channel that holds a clip; true when audio0 holds one (so there was music to resume).
  bool UnPauseBGM();
  // Preloads "Sound/BGM/<name>" into bgmTable unless the name is there already or has no clip.
  void LoadBGM(std::string_view name);

  eng::AudioSource* AUDIOSOURCE() const { return audio0.get(); }

  // --- state (read freely; written by this class) ---
  eng::Ref<eng::AudioSource> audio0;                             // current track
  eng::Ref<eng::AudioSource> audio1;                             // track fading out
  float volume0 = 0;                                             // fade level of audio0, 0..1
  float volume1 = 0;                                             // fade level of audio1, 0..1
  std::map<std::string, eng::AudioClip*, std::less<>> bgmTable;  // loaded tracks by name

  void Awake() override;
  void Update() override;

 private:
  friend class eng::ServiceSingleton<BGMManager>;
  // The creation steps of the registered copy: two silent looping channels and the preload list.
  void Init();
  // The table's clip, else the one under kLateFolder (added to the table); null when none exists.
  eng::AudioClip* Track(std::string_view bgmName);
};
