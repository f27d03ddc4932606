#pragma once
// The single sound-effects player. Effects are addressed by name only: a name is the file
// "Sound/SFX/<name>" under the asset folder. Two one-shot channels play them: channel 1 (voice
// priority 10, for the few effects that must never be cut) and channel 2 (voice priority 128, every
// other effect); one-shots overlap on a channel, and when the mixer runs out of voices the engine
// lets a channel-1 effect take the voice of a channel-2 one, never the reverse.
//
// Lifetime: created on first use of GetOrCreate() as the object "_AudioMananger" (children
// "_SFXSource", "_SFXSource2", "_BGMSource"), kept across scene loads until the program ends. A later
// AudioManager (for example one placed in a scene) destroys its own object. Creating it loads the
// preload list (kPreload) so that the first hit of a run does not wait for a file; every other
// name loads on its first PlaySFX and stays loaded.
//
// Muting: SFXStop / SFXStart. The flag is not saved here; each screen applies the saved option
// (MyData.isSoundOn) when it is created, see SoundOptions.h.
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

class AudioManager : public eng::Behaviour, public eng::ServiceSingleton<AudioManager> {
 public:
  // One loaded effect.
  struct Audio {
    eng::AudioClip* clip = nullptr;  // owned by eng::Resources, lives until the program ends
    float volume = 1;                // one-shot volume scale, 0..1
    int priority = 2;                // channel: 1 or 2 (any other value plays nothing)
  };
  // An entry of the preload list.
  struct Preload {
    std::string_view name;
    float volume = 1;
    int priority = 2;
  };

  static constexpr std::string_view kObjectName = "_AudioMananger";
  static constexpr std::string_view kSource1Name = "_SFXSource";
  static constexpr std::string_view kSource2Name = "_SFXSource2";
  static constexpr std::string_view kBGMSourceName = "_BGMSource";
  static constexpr std::string_view kFolder = "Sound/SFX/";
  static constexpr int kChannel1VoicePriority = 10;  // lower is more important
  static constexpr int kChannel2VoicePriority = 128;
  static constexpr float kFirstUseVolume = 1;  // names outside the preload list
  static constexpr int kFirstUsePriority = 2;

  // Loaded when the player is created, in this order (volume 1, channel 2 unless listed otherwise).
  static const std::array<Preload, 43> kPreload;
  // Names the game plays that load on their first use (volume 1, channel 2).
  static constexpr std::array<std::string_view, 6> kLoadedOnFirstUse{
      "devil_boss_spawn", "fire", "player_critical", "player_skill_active3", "ui_gacha_next_weapon", "wood_break2"};

  // The one effects player comes from GetOrCreate(), which creates it on first use; Instance() is
  // null before that.
  // PlaySFX("ui_click") on GetOrCreate(): every button click.
  static void PlayButtonClick();

  // Plays the effect once on its channel. Muted: nothing (and nothing is loaded). A name not loaded
  // yet loads now with volume 1 on channel 2; a name without a file plays nothing and is looked for
  // again on the next call.
  void PlaySFX(std::string_view name);
  // Loads "Sound/SFX/<name>" into sfxMap. False when the name is already loaded (the entry is kept
  // as it is) or when there is no such clip.
  bool ReadySFX(std::string_view name, float volume, int priority);
  // Mutes effects: stops what channel 1 plays; one-shots already playing on channel 2 finish.
  void SFXStop();
  // Unmutes effects.
  void SFXStart();

  // --- state (read freely; written by this class) ---
  eng::Ref<eng::AudioSource> sfxSource;              // channel 1
  eng::Ref<eng::AudioSource> sfxSource2;             // channel 2
  std::map<std::string, Audio, std::less<>> sfxMap;  // loaded effects by name
  bool sfxOff = false;                               // effects muted

  void Awake() override;

 private:
  friend class eng::ServiceSingleton<AudioManager>;
  // The object GetOrCreate() makes: the player with its three child sources.
  static AudioManager* CreateService();
  // The creation steps of the registered copy: its channels and the preload list.
  void Init();
  eng::AudioSource* ChildSource(std::string_view name, bool loop);
};
