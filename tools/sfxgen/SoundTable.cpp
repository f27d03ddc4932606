/*
 * Binds each sound name to the function that synthesises it, and gives each loudness family its
 * decibel offset. The two tables only store the recipes and run none of them, so a caller can walk
 * the names cheaply and render what it picks. Each table is built on the first call to its
 * accessor and handed out by const reference, so references stay valid until static destruction at
 * program exit.
 */
#include "tools/sfxgen/SoundTable.h"

#include "tools/sfxgen/MusicTracks.h"

namespace sfx {

// The result is added to kEffectLoudnessDb: a Heavy effect aims for -13 + 1 = -12 dB, a Ui or Coin
// one for -13 - 1.5 = -14.5 dB.
double CategoryOffsetDb(ECategory category) {
  switch (category) {
    case ECategory::Impact:
      return 0.0;
    // Every family within a decibel and a half of the common level: a player hears one
    // consistent game; how loud each plays in a scene is the callers' volume.
    case ECategory::Heavy:
      return 1.0;  // explosions and thunder may stand out a little
    case ECategory::Hero:
      return -1.0;  // heard on nearly every input
    case ECategory::Magic:
      return 0.0;
    case ECategory::Ui:    // menus stay polite
    case ECategory::Coin:  // coins arrive in bursts of many
      return -1.5;
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn when a new family lacks a case.
  return 0.0;
}

const std::vector<EffectEntry>& Effects() {
  using C = ECategory;
  // The names are views of string literals, which live as long as the program; a name built at run
  // time would dangle here. The category sets only the loudness target, not the sound.
  static const std::vector<EffectEntry> table = {
      {"building_down", C::Heavy, BuildingDown},
      {"fireworks_bomb1", C::Heavy, FireworksBomb1},
      {"fireworks_bomb2", C::Heavy, FireworksBomb2},
      {"fireworks_bomb3", C::Heavy, FireworksBomb3},
      {"fireworks_bomb4", C::Heavy, FireworksBomb4},
      {"fireworks_ready", C::Magic, FireworksReady},
      {"forest_mushroom_hit", C::Impact, MushroomHit},
      {"player_critical3", C::Impact, Critical3},
      {"magic_bomb", C::Heavy, MagicBomb},
      {"player_hit", C::Impact, PlayerHit},
      {"player_jump", C::Hero, Jump},
      {"player_land", C::Hero, Land},
      {"player_lightning", C::Magic, Lightning},
      {"player_move", C::Hero, Move},
      {"player_shield", C::Hero, Shield},
      {"player_skill_active", C::Magic, SkillActive},
      {"player_skill_left", C::Hero, SkillLeft},
      {"player_skill_thunder", C::Heavy, SkillThunder},
      {"player_skill_thunder_bomb", C::Heavy, SkillThunderBomb},
      {"player_weapon1", C::Hero, Weapon1},
      {"player_weapon2", C::Hero, Weapon2},
      {"poison_explosion", C::Heavy, PoisonExplosion},
      {"slime_break", C::Impact, SlimeBreak},
      {"slime_hit1", C::Impact, SlimeHit1},
      {"slime_hit2", C::Impact, SlimeHit2},
      {"slime_hit3", C::Impact, SlimeHit3},
      {"stage_iron_hit", C::Impact, IronHit},
      {"tiger", C::Heavy, Tiger},
      {"wood_break1", C::Impact, WoodBreak1},
      {"wood_hit1", C::Impact, WoodHit},
      {"ui_box_itemout01", C::Ui, UiBoxItemOut1},
      {"ui_box_itemout02", C::Ui, UiBoxItemOut2},
      {"ui_card_select", C::Ui, UiCardSelect},
      {"ui_click", C::Ui, UiClick},
      {"ui_equip", C::Ui, UiEquip},
      {"ui_equipment_upgrade", C::Ui, UiEquipmentUpgrade},
      {"ui_gamestart", C::Ui, UiGameStart},
      {"ui_inapp_buy", C::Ui, UiInAppBuy},
      {"ui_money_increase", C::Coin, UiMoneyIncrease},
      {"ui_payment_cost", C::Coin, UiPaymentCost},
      {"ui_menu_move", C::Ui, UiMenuMove},
      {"ui_popup_close", C::Ui, UiPopupClose},
      {"ui_slot_change", C::Ui, UiSlotChange},
      // Loaded on first use.
      {"devil_boss_spawn", C::Heavy, DevilBossSpawn},
      {"fire", C::Magic, Fire},
      {"player_critical", C::Impact, Critical},
      {"player_skill_active3", C::Magic, SkillActive3},
      {"ui_gacha_next_weapon", C::Ui, UiGachaNextWeapon},
      {"wood_break2", C::Impact, WoodBreak2},
  };
  return table;
}

// Music entries carry no category, since every loop shares the single target kMusicLoudnessDb.
// Their recipes take no random generator, unlike the effect recipes.
const std::vector<MusicEntry>& Music() {
  static const std::vector<MusicEntry> table = {
      {"horror_01_loop", PlayLoop}, {"promotion_001", LobbyHomeLoop},    {"rpg_16_loop", LobbyPagesLoop},
      {"clear", ClearLoop},         {"Hollywood_Traffic_Jam", HellLoop},
  };
  return table;
}

}  // namespace sfx
