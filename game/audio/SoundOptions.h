#pragma once
// The sound and music switches shared by the play screen and the lobby: each one saves the option
// in the save record (PlayerInfo: MyData.isSoundOn / isMusicOn) and applies it to the players. A
// screen calls them when it is created, with the saved option, and from its option buttons; the
// icons and the click-on-first-call rule stay with the screen.
#include <functional>

class SoundOptions {
 public:
  // PlayerInfo::SoundOn, AudioManager::SFXStart, then the button click when `playClick`.
  static void SoundOn(bool playClick);
  // PlayerInfo::SoundOff, AudioManager::SFXStop.
  static void SoundOff();
  // PlayerInfo::MusicOn, then BGMManager::UnPauseBGM; when there was no music to resume, calls
  // `startPlaceTrack` (the screen starts the track of the place it shows). True when music resumed.
  static bool MusicOn(const std::function<void()>& startPlaceTrack);
  // PlayerInfo::MusicOff, BGMManager::PauseBGM.
  static void MusicOff();
};
