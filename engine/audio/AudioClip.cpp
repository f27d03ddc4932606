/*
 * Measures or decodes a sound file and hands its samples to the voices on demand. Load settles
 * whether the clip is resident; Chunk and ChunkWithoutWaiting later fill chunk_ when it is empty,
 * and ReleaseChunk empties it again. A pending decoding_ is collected by Chunk or ReleaseChunk,
 * never by the worker itself.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {

AudioClip::~AudioClip() { ReleaseChunk(); }

std::unique_ptr<AudioClip> AudioClip::Load(std::string name, std::string file) {
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(name), std::move(file)));
  if (!clip->Decode()) return nullptr;
  return clip;
}

bool AudioClip::Measure() {
  Mix_Music* music = Mix_LoadMUS(file_.c_str());
  if (!music) return false;
  const double seconds = Mix_MusicDuration(music);
  Mix_FreeMusic(music);
  // The duration is negative when unknown; Decode then loads the whole file and the clip stays
  // resident whatever its length.
  if (seconds <= 0) return false;
  length_ = static_cast<float>(seconds);
  return true;
}

bool AudioClip::Decode() {
  if (Audio::HasMixer()) {
    if (Measure() && length_ > kResidentSeconds) {
      resident_ = false;  // decoded when a voice starts it
      return true;
    }
    chunk_ = Mix_LoadWAV(file_.c_str());
    if (!chunk_) {
      Log::Warn("audio: cannot decode '{}': {}", file_, Mix_GetError());
      return false;
    }
    // Stereo at 2 bytes a sample makes 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
    const int frameBytes = Audio::OutputChannels() * Audio::OutputBytesPerSample();
    length_ = frameBytes > 0
                  ? static_cast<float>(static_cast<double>(chunk_->alen) / frameBytes / Audio::OutputFrequency())
                  : 0.f;
    return true;
  }
  // Device-less: SDL still parses WAV files, which is all a length needs.
  SDL_AudioSpec wav;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file_.c_str(), &wav, &buffer, &bytes)) {
    Log::Warn("audio: cannot read '{}' without an audio device: {}", file_, SDL_GetError());
    return false;
  }
  const int frameBytes = wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
  length_ =
      frameBytes > 0 && wav.freq > 0 ? static_cast<float>(static_cast<double>(bytes) / frameBytes / wav.freq) : 0.f;
  // Only the length was wanted; chunk_ stays null.
  SDL_FreeWAV(buffer);
  return true;
}

Mix_Chunk* AudioClip::Chunk() {
  if (decoding_.valid()) {
    // get() leaves the future invalid, so each decoding is collected once. It blocks while the
    // worker is still running.
    chunk_ = decoding_.get();
    if (!chunk_) {
      Log::Warn("audio: cannot decode '{}'", file_);
      undecodable_ = true;
    }
  }
  if (!chunk_ && !undecodable_ && Audio::HasMixer()) {
    chunk_ = Mix_LoadWAV(file_.c_str());
    if (!chunk_) Log::Warn("audio: cannot decode '{}': {}", file_, Mix_GetError());
  }
  return chunk_;
}

Mix_Chunk* AudioClip::ChunkWithoutWaiting() {
  if (chunk_ || undecodable_ || !Audio::HasMixer()) return chunk_;
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the track is decoded here, on the calling thread.
  return Chunk();
#else
  // The worker gets its own copy of the path and returns the chunk through the future, so it never
  // touches the clip's members.
  if (!decoding_.valid()) {
    // Reads the file and converts to the open mixer's format: nothing the audio thread shares.
    decoding_ = std::async(std::launch::async, [file = file_] { return Mix_LoadWAV(file.c_str()); });
    return nullptr;
  }
  // A zero wait only polls, so Chunk() below finds the result ready and does not block.
  if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return Chunk();
#endif
}

void AudioClip::ReleaseChunk() {
  // Waits for a running worker, as its chunk has no other owner and would otherwise be lost.
  if (decoding_.valid()) {
    Mix_Chunk* late = decoding_.get();
    if (late && Audio::HasMixer()) Mix_FreeChunk(late);
  }
  if (chunk_ && Audio::HasMixer()) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace eng
