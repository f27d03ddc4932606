#pragma once
// Builders of the play core's scene objects for the play scene: the hero, the camera rig and the
// game manager with its effect templates. Each returns the root object, already awake.
//
// Typical assembly (the buildings and the play screen come from their own builders):
//   eng::GameObject* hero = BuildHero();                       // Character, PlayerController, weapon
//   eng::GameObject* rig = BuildCameraRig(hero->transform());  // CameraFollow + Camera
//   BuildGameManager(rig->transform());                        // GameManager + effects
//   EquipSelectedWeapon();                                     // the inventory's weapon in his hand
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/play/HeroRig.h"

namespace eng {
class Transform;
}  // namespace eng
class PlayerController;

namespace PlayTemplates {
inline constexpr float kRigStartY = 3.4f;  // camera rig height: the view spans −4.6 … 11.4
inline constexpr float kRigZ = -10;        // the camera sits in front of the sprites
inline constexpr float kHeroWidth = 0.9f;  // the body's box (units)
inline constexpr float kHeroHeight = 1.5f;

// The effect templates, registered with eng::TemplateRegistry under "play/<field>" (the field of
// GameManager, PlayerController or Character that holds them): "play/hitSrc", "play/fireHitSrc",
// "play/criticalHitSrc", "play/skillActiveSrc", "play/skillActiveDustSrc", "play/skillActiveRedSrc",
// "play/skillActiveRedDustSrc", "play/shieldBounceEffectSrc", "play/warningObj",
// "play/floorDustLeftParticleObjSrc", "play/floorDustRightParticleObjSrc", "play/jumpParticleSrc",
// "play/hitParticle01Src" … "play/hitParticle03Src", and the skills' (SkillEffects.h):
// "play/thunderParticleObj", "play/thunderBombSrc", "play/thunderDustSrc", "play/dragonHeadObj",
// "play/redSparkSrc01" … 03, "play/axeMan01Src" … 04, "play/superExplosionSrc", "play/magicCircleSrc",
// "play/magicBombSrc", "play/spellHitSrc", "play/skillEffectSrc", "play/attack01Src" … 04, "play/dragonEffect",
// "play/attack01EffectObj". Idempotent.
void Register();
// The registered template of that name ("play/hitSrc"), registering first when needed.
eng::Template Get(std::string_view name);
}  // namespace PlayTemplates

// The hero, named "Character", standing on the ground line in the middle lane: a kinematic body of
// mass 169.6 with a trigger box, Character and PlayerController, the dressed rig under "Model" (with
// the animator), the WeaponBase on the rig's weapon part, the shield look, the blink overlay and
// the dust, spark and lightning templates. Without a weapon equipped MyDamage is 0.
eng::GameObject* BuildHero(eng::Transform* parent = nullptr, const HeroLook& look = HeroLook::FromSave());

// Puts the inventory's selected weapon in the hero's hand (WeaponBase::EquipSelected, which also
// sets its picture). False when there is no hero, weapon or inventory. A weapon left without data
// does this by itself when the scene starts.
bool EquipSelectedWeapon(PlayerController* hero = nullptr);

// The camera rig at (0, 3.4, −10) following `target` on physics steps (CameraFollow), with the
// view's camera (tagged "MainCamera", orthographic size 8) on its child "Model".
eng::GameObject* BuildCameraRig(eng::Transform* target, eng::Transform* parent = nullptr);

// The game manager, wired to the rig (cameraTrans) and its "Model" child (cameraModelTrans): coin,
// diamond and red-glow emitters, the skill backdrop's white flash and black dimmer (children of the
// camera, covering the view), and every effect template of PlayTemplates.
eng::GameObject* BuildGameManager(eng::Transform* cameraRig, eng::Transform* parent = nullptr);
