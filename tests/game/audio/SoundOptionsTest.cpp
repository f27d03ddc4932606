// The sound and music switches: the save record's options and what the two players do with them.
#include "game/audio/SoundOptions.h"
#include "game/save/PlayerInfo.h"
#include "tests/game/audio/SoundFixture.h"

namespace sound_test {
namespace {

// Drives the sound and music switches and looks at both the saved option and what the players then
// do. An effect leaves a voice on the effect source, so counting voices tells silence from a
// click. Music is followed through the track source and a callback that counts how often the
// place's own track is started.
class SoundOptionsTest : public SoundTest {};

TEST_F(SoundOptionsTest, SoundOffSavesTheOptionAndSilencesEffectsUntilSoundOn) {
  AudioManager* am = AudioManager::GetOrCreate();
  SoundOptions::SoundOff();
  EXPECT_FALSE(PlayerInfo::GetOrCreate()->myData.isSoundOn);
  am->PlaySFX("player_jump");
  EXPECT_EQ(Voices(am->sfxSource2.get()), 0u);

  SoundOptions::SoundOn(false);  // a screen's first call: no click
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.isSoundOn);
  EXPECT_EQ(Voices(am->sfxSource2.get()), 0u);
  SoundOptions::SoundOn(true);
  ASSERT_EQ(Voices(am->sfxSource2.get()), 1u);
  EXPECT_EQ(am->sfxSource2->Voices()[0].clip, am->sfxMap.at("ui_click").clip);
}

TEST_F(SoundOptionsTest, MusicOnResumesPausedMusicElseStartsThePlacesTrack) {
  BGMManager* bgm = BGMManager::GetOrCreate();
  int placeTrackStarts = 0;
  auto placeTrack = [&] {
    ++placeTrackStarts;
    bgm->PlayBGM("rpg_16_loop");
  };
  bgm->PlayBGM("promotion_001");
  // Switching off pauses the track rather than dropping it, which is what lets the next call
  // resume it.
  SoundOptions::MusicOff();
  EXPECT_FALSE(PlayerInfo::GetOrCreate()->myData.isMusicOn);
  EXPECT_FALSE(bgm->audio0->isPlaying());

  // True means paused music was resumed, so the callback must not have run.
  EXPECT_TRUE(SoundOptions::MusicOn(placeTrack));
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.isMusicOn);
  EXPECT_EQ(placeTrackStarts, 0);
  EXPECT_TRUE(bgm->audio0->isPlaying());
  EXPECT_EQ(bgm->audio0->clip(), bgm->bgmTable.at("promotion_001"));

  // A stop leaves nothing to resume, so the next call returns false and runs the callback once,
  // although the music option is already on.
  bgm->StopBGM();
  EXPECT_FALSE(SoundOptions::MusicOn(placeTrack));
  EXPECT_EQ(placeTrackStarts, 1);
  EXPECT_EQ(bgm->audio0->clip(), bgm->bgmTable.at("rpg_16_loop"));
}

}  // namespace
}  // namespace sound_test
