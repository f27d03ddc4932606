// Every sound the game plays by name exists among the generated assets and decodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Resources.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"

namespace {

// The names the game's callers use, as the sound design lists them.
constexpr std::string_view kEffects[] = {"building_down",
                                         "fireworks_bomb1",
                                         "fireworks_bomb2",
                                         "fireworks_bomb3",
                                         "fireworks_bomb4",
                                         "fireworks_ready",
                                         "forest_mushroom_hit",
                                         "player_critical3",
                                         "magic_bomb",
                                         "player_hit",
                                         "player_jump",
                                         "player_land",
                                         "player_lightning",
                                         "player_move",
                                         "player_shield",
                                         "player_skill_active",
                                         "player_skill_left",
                                         "player_skill_thunder",
                                         "player_skill_thunder_bomb",
                                         "player_weapon1",
                                         "player_weapon2",
                                         "poison_explosion",
                                         "slime_break",
                                         "slime_hit1",
                                         "slime_hit2",
                                         "slime_hit3",
                                         "stage_iron_hit",
                                         "tiger",
                                         "wood_break1",
                                         "wood_hit1",
                                         "ui_box_itemout01",
                                         "ui_box_itemout02",
                                         "ui_card_select",
                                         "ui_click",
                                         "ui_equip",
                                         "ui_equipment_upgrade",
                                         "ui_gamestart",
                                         "ui_inapp_buy",
                                         "ui_money_increase",
                                         "ui_payment_cost",
                                         "ui_menu_move",
                                         "ui_popup_close",
                                         "ui_slot_change",
                                         "devil_boss_spawn",
                                         "fire",
                                         "player_critical",
                                         "player_skill_active3",
                                         "ui_gacha_next_weapon",
                                         "wood_break2"};
constexpr std::string_view kTracks[] = {"horror_01_loop", "promotion_001", "rpg_16_loop", "clear",
                                        "Hollywood_Traffic_Jam"};

TEST(SoundAssets, ThePlayersKnowExactlyTheNamesTheGamePlays) {
  std::set<std::string_view> known;
  for (const auto& p : AudioManager::kPreload) EXPECT_TRUE(known.insert(p.name).second) << p.name;
  for (auto name : AudioManager::kLoadedOnFirstUse) EXPECT_TRUE(known.insert(name).second) << name;
  EXPECT_EQ(known, std::set<std::string_view>(std::begin(kEffects), std::end(kEffects)));
  EXPECT_EQ(std::set<std::string_view>(BGMManager::kPreload.begin(), BGMManager::kPreload.end()),
            std::set<std::string_view>(std::begin(kTracks), std::end(kTracks)));
}

TEST(SoundAssets, EveryNameResolvesToAGeneratedFileThatDecodes) {
  const std::filesystem::path dir = SF_ASSET_DIR;
  if (!std::filesystem::is_directory(dir / "Sound"))
    GTEST_SKIP() << "no generated sounds in " << dir << " (build the 'assets' target first)";
  eng::Audio::EnsureInit();
  const std::string previous = eng::Resources::AssetDir();
  eng::Resources::SetAssetDir(dir.string());
  for (auto name : kEffects) {
    const eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(AudioManager::kFolder) + std::string(name));
    EXPECT_NE(clip, nullptr) << name;
    if (clip) {
      EXPECT_GT(clip->length(), 0) << name;
    }
  }
  for (auto name : kTracks) {
    const eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(BGMManager::kFolder) + std::string(name));
    EXPECT_NE(clip, nullptr) << name;
    if (clip) {
      EXPECT_GT(clip->length(), 1) << name;  // a loop, not a blip
    }
  }
  eng::Resources::SetAssetDir(previous);
}

}  // namespace
