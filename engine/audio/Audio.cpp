/*
 * Opens, reopens and closes the mixer output and keeps its state in static members. Init tries the
 * requested driver and, on failure, goes through FallBack, which retries silently or settles for
 * no device. In that last case initialised_ is true while mixerOpen_ is false, so code needing a
 * device must ask HasMixer().
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/Resources.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // device buffer: about 23 ms of latency at 44.1 kHz
}  // namespace

bool Audio::Init(bool silent, int channels) {
  // After a fallback silent_ is true, so a repeated Init(false) does not match here and tries the
  // sound card again.
  if (initialised_ && silent == silent_) {
    SetChannelCount(channels);
    return mixerOpen_;
  }
  if (initialised_) Shutdown();
  initialised_ = true;
  silent_ = silent;
  channels_ = std::max(1, channels);

  // The override priority beats a driver set in the environment. The hint is reset right after use
  // so a later Init(false) can pick a real driver.
  if (silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!subsystem) {
    Log::Warn("audio: no audio driver ({})", SDL_GetError());
    return FallBack(channels);
  }
  ownsSubsystem_ = true;
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; OGG clips fail to load without one
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    Log::Warn("audio: cannot open the {} output ({})", silent ? "silent" : "audio", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return FallBack(channels);
  }
  mixerOpen_ = true;
  Uint16 format = 0;
  // The device may differ from what was requested, so the actual format is read back; 16-bit
  // samples give 2 bytes.
  Mix_QuerySpec(&frequency_, &format, &outputChannels_);
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(channels_);
  Log::Info("audio: {} output at {} Hz, {} voices", silent ? "silent" : SDL_GetCurrentAudioDriver(), frequency_,
            channels_);
  return true;
}

bool Audio::FallBack(int channels) {
  if (!silent_) {
    // No sound card: play on the silent output rather than not at all.
    initialised_ = false;
    // This recursion ends after one step, since silent_ is then true. Its result is dropped
    // because the requested output did fail.
    Init(true, channels);
  } else {
    Log::Warn("audio: running without an output; sounds are timed but not played");
  }
  return false;
}

void Audio::Shutdown() {
  if (!initialised_) return;
  if (mixerOpen_) {
    // Voices stop first, then chunks are freed, then the device closes: a playing chunk must not
    // be freed, and freeing needs the open mixer.
    Mix_HaltChannel(-1);
    Resources::ReleaseAudioData();  // chunks belong to this device's format
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerOpen_ = ownsSubsystem_ = initialised_ = false;
  frequency_ = outputChannels_ = bytesPerSample_ = 0;
}

void Audio::SetChannelCount(int channels) {
  channels_ = std::max(1, channels);
  if (mixerOpen_) Mix_AllocateChannels(channels_);
}

void Audio::SetMasterVolume(float v) { masterVolume_ = std::clamp(v, 0.f, 1.f); }

}  // namespace eng
