#include "game/audio/SoundOptions.h"

#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "game/save/PlayerInfo.h"

void SoundOptions::SoundOn(bool playClick) {
  PlayerInfo::Instance()->SoundOn();
  AudioManager::Instance()->SFXStart();
  if (playClick) AudioManager::PlayButtonClick();
}

void SoundOptions::SoundOff() {
  PlayerInfo::Instance()->SoundOff();
  AudioManager::Instance()->SFXStop();
}

bool SoundOptions::MusicOn(const std::function<void()>& startPlaceTrack) {
  PlayerInfo::Instance()->MusicOn();
  if (BGMManager::Instance()->UnPauseBGM()) return true;
  if (startPlaceTrack) startPlaceTrack();
  return false;
}

void SoundOptions::MusicOff() {
  PlayerInfo::Instance()->MusicOff();
  BGMManager::Instance()->PauseBGM();
}
