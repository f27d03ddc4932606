#pragma once
// The effect templates of the weapon skills, the jump-gauge slash and the attack strikes. Those
// that play while a skill has frozen time run their animations and particles on real time and
// remove themselves on real time (UnscaledDestroy); the attack strikes and the dragon strike play
// in normal time.
//
// Registered by PlayTemplates under "play/<field>", the field of WeaponBase, ThunderParticle,
// HeroAttackSync, EffectController or PlayerController that holds them.
#include "engine/core/GameObject.h"

namespace SkillEffects {
// WeaponBase
eng::GameObject* ThunderObject();        // thunderParticleObj: the bolt onto the hero, with ThunderParticle events
eng::GameObject* DragonHead();           // dragonHeadObj: the dragon's head roaring over the view
eng::GameObject* RedSpark(int variant);  // redSparkSrc01…03: red bolts, variants 0…2
eng::GameObject* Avatar(int variant);    // axeMan01Src…04Src: a striking avatar, variants 0…3
eng::GameObject* SuperExplosion();       // superExplosionSrc: the one-punch finale
eng::GameObject* MagicCircle();          // magicCircleSrc: two turning rings (MagicCircle)
eng::GameObject* MagicBomb();            // magicBombSrc: the spell's fireball, states "Idle" and "End"
eng::GameObject* SpellHit();             // spellHitSrc: a fire burst where a spell strike lands
// ThunderParticle
eng::GameObject* ThunderBurst();  // thunderBombSrc: where the bolt lands
eng::GameObject* ThunderDust();   // thunderDustSrc: sparks raining over the view
// PlayerController
eng::GameObject* Slash();  // skillEffectSrc: the slash wave, a trigger with SkillSlash
// HeroAttackSync
eng::GameObject* Strike(int variant);  // attack01Src…04Src: the swing's crescent above the hero
eng::GameObject* DragonStrike();       // dragonEffect: the dragon's claw far above him
// EffectController
eng::GameObject* SwingGlint();  // a glint at the hand as a swing starts
}  // namespace SkillEffects
