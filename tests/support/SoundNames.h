/*
 * Holds two fixed lists of sound names and builds the path of the folder that goes with them. The
 * names and the folder are kept apart: an entry is a bare name with no folder or extension, so a
 * caller adds those itself. Nothing here opens a file or keeps state, and there is no order of
 * calls. The folder comes from the SF_ASSET_DIR macro, which the build has to define for any file
 * that calls for it to compile.
 */
#pragma once
// Every sound the game plays, by the name it asks for: the effects and the five music tracks. Both
// the sound generator's output and the game's sound players are checked against this one list.
#include <filesystem>
#include <string_view>

namespace sound_names {

// The array takes its length from the initializer, so a name can be added or removed without
// touching a count; loop over it with a range-for. The entries are not sorted, which rules out a
// binary search. Each view points at a string literal, so it stays valid for the whole run and can
// be stored freely.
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
// Kept apart from the effects so that a caller can treat music differently. Comparison of string
// views is exact, and one entry has capitals, so the spelling here must match the file or request
// letter for letter.
constexpr std::string_view kTracks[] = {"horror_01_loop", "promotion_001", "rpg_16_loop", "clear",
                                        "Hollywood_Traffic_Jam"};

// Where the sound generator writes them (SFX/, BGM/ and manifest.json).
inline std::filesystem::path SoundDir() { return std::filesystem::path(SF_ASSET_DIR) / "Sound"; }

}  // namespace sound_names
