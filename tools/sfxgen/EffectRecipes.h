#pragma once
// Every effect recipe: each renders one named sound, raw (the mastering stage levels it).
// The generator gives each recipe a generator seeded from the sound's name.
#include "tools/sfxgen/Buffer.h"
#include "tools/sfxgen/Rng.h"

namespace sfx {

using Recipe = Buffer (*)(Rng& rng);

// Hits and breaks of floors, the building landing, the hero's weapon and hurt (ImpactSounds).
Buffer WoodHit(Rng& rng);
Buffer WoodBreak1(Rng& rng);
Buffer WoodBreak2(Rng& rng);
Buffer MushroomHit(Rng& rng);
Buffer SlimeHit1(Rng& rng);
Buffer SlimeHit2(Rng& rng);
Buffer SlimeHit3(Rng& rng);
Buffer SlimeBreak(Rng& rng);
Buffer IronHit(Rng& rng);
Buffer BuildingDown(Rng& rng);
Buffer PlayerHit(Rng& rng);
Buffer Weapon1(Rng& rng);
Buffer Weapon2(Rng& rng);
Buffer Critical(Rng& rng);
Buffer Critical3(Rng& rng);

// The hero's movement (HeroSounds).
Buffer Jump(Rng& rng);
Buffer Land(Rng& rng);
Buffer Move(Rng& rng);
Buffer Shield(Rng& rng);
Buffer SkillLeft(Rng& rng);

// Explosions, thunder, magic, fire, fireworks, roars (BlastSounds).
Buffer Lightning(Rng& rng);
Buffer SkillThunder(Rng& rng);
Buffer SkillThunderBomb(Rng& rng);
Buffer MagicBomb(Rng& rng);
Buffer PoisonExplosion(Rng& rng);
Buffer Fire(Rng& rng);
Buffer FireworksReady(Rng& rng);
Buffer FireworksBomb1(Rng& rng);
Buffer FireworksBomb2(Rng& rng);
Buffer FireworksBomb3(Rng& rng);
Buffer FireworksBomb4(Rng& rng);
Buffer Tiger(Rng& rng);
Buffer DevilBossSpawn(Rng& rng);
Buffer SkillActive(Rng& rng);
Buffer SkillActive3(Rng& rng);

// Menus, money and rewards (UiSounds).
Buffer UiClick(Rng& rng);
Buffer UiCardSelect(Rng& rng);
Buffer UiPopupClose(Rng& rng);
Buffer UiEquip(Rng& rng);
Buffer UiEquipmentUpgrade(Rng& rng);
Buffer UiGachaNextWeapon(Rng& rng);
Buffer UiPaymentCost(Rng& rng);
Buffer UiMoneyIncrease(Rng& rng);
Buffer UiMenuMove(Rng& rng);
Buffer UiSlotChange(Rng& rng);
Buffer UiBoxItemOut1(Rng& rng);
Buffer UiBoxItemOut2(Rng& rng);
Buffer UiGameStart(Rng& rng);
Buffer UiInAppBuy(Rng& rng);

}  // namespace sfx
