/*
 * Each switch saves the option through PlayerInfo first and then applies it to the effects or
 * music player.
 */
#include "game/audio/SoundOptions.h"

#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "game/save/PlayerInfo.h"

void SoundOptions::SoundOn(bool playClick) {
  PlayerInfo::GetOrCreate()->SoundOn();
  AudioManager::GetOrCreate()->SFXStart();
  // The click has to follow SFXStart, since PlaySFX returns early while effects are muted.
  if (playClick) AudioManager::PlayButtonClick();
}

void SoundOptions::SoundOff() {
  PlayerInfo::GetOrCreate()->SoundOff();
  AudioManager::GetOrCreate()->SFXStop();
}

bool SoundOptions::MusicOn(const std::function<void()>& startPlaceTrack) {
  PlayerInfo::GetOrCreate()->MusicOn();
  if (BGMManager::GetOrCreate()->UnPauseBGM()) return true;
  if (startPlaceTrack) startPlaceTrack();
  return false;
}

void SoundOptions::MusicOff() {
  PlayerInfo::GetOrCreate()->MusicOff();
  BGMManager::GetOrCreate()->PauseBGM();
}
