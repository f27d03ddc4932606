/*
 * Plays a sound by name, then raises an event created on first use.
 */
#include "game/play/PlaySfx.h"

#include "game/audio/AudioManager.h"

void PlaySfx(std::string_view name) {
  AudioManager::GetOrCreate()->PlaySFX(name);
  SfxPlayed().Raise(name);
}

eng::Event<std::string_view>& SfxPlayed() {
  static eng::Event<std::string_view> played;
  return played;
}
