#pragma once
// The process's audio output over SDL_mixer: opened once by the program, shared by every engine.
//
// Init(false) opens the default device; Init(true) opens SDL's "dummy" driver, which consumes the
// mix without a sound card (headless runs and tests). Either way clips load the same, sources play,
// report isPlaying and time, and end after their clip's length, because playback state is kept by
// the engine's clock (engine/audio/VoicePool.h), not read back from the device. When the sound
// card cannot be opened, Init falls back to the silent output; if even that fails, audio carries on
// device-less: WAV clips still load (for their lengths), OGG clips do not, nothing sounds.
// Anything that needs audio before Init opens the silent output on its own.
namespace eng {

class Audio {
 public:
  static constexpr int kDefaultChannels = 32;  // voices mixed at once; the least important yields beyond

  // Opens (or reopens in another mode) the output with `channels` voices. Returns false when the
  // output asked for could not be opened (then it fell back as described above).
  static bool Init(bool silent, int channels = kDefaultChannels);
  static void Shutdown();
  static void EnsureInit() {
    if (!initialised_) Init(true);
  }

  static bool IsInitialised() { return initialised_; }
  static bool IsSilent() { return silent_; }
  static bool HasMixer() { return mixerOpen_; }  // an SDL_mixer device (real or dummy) is open
  static int ChannelCount() { return channels_; }
  // Sets the voice count (at least 1); voices above a lowered count stop.
  static void SetChannelCount(int channels);

  // Scales every voice, 0..1 (default 1).
  static float MasterVolume() { return masterVolume_; }
  static void SetMasterVolume(float v);

  // Output format of the open mixer (0 when none).
  static int OutputFrequency() { return frequency_; }
  static int OutputChannels() { return outputChannels_; }
  static int OutputBytesPerSample() { return bytesPerSample_; }

 private:
  static bool FallBack(int channels);

  static inline bool initialised_ = false;
  static inline bool silent_ = true;
  static inline bool mixerOpen_ = false;
  static inline bool ownsSubsystem_ = false;
  static inline int channels_ = kDefaultChannels;
  static inline float masterVolume_ = 1;
  static inline int frequency_ = 0;
  static inline int outputChannels_ = 0;
  static inline int bytesPerSample_ = 0;
};

}  // namespace eng
